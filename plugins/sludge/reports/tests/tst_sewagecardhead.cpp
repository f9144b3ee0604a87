#include "reports/SewageCard.h"

#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "DocumentHead.h"
#include "DocumentWork.h"

#include "FixedToday.h"
#include "PageEntries.h"
#include "Session.h"

#include "TestMain.h"

#include <QFile>
#include <QSqlQuery>

namespace {

// The registers: two of the even shape ten times apart, and one of the
// shape large users keep.
const int SmallRegister = 2000;
const int LargeRegister = 10 * SmallRegister;

// The records of the first card, whatever the register's size: more than a
// head holds. The other records go to the other producers.
const int FirstCard = 700;
// The records of %1 make the first card; the others go to the other
// producers.
const char *const Regrouped =
        "UPDATE sewages SET ownerA_id = CASE WHEN %1 THEN 1 ELSE 2 + id % 39 END, "
        "sewageType_id = CASE WHEN %1 THEN 1 ELSE sewageType_id END, "
        "treatment_id = CASE WHEN %1 THEN 1 ELSE treatment_id END, "
        "sewageTreatmentPlant_id = CASE WHEN %1 THEN 1 ELSE sewageTreatmentPlant_id END";
// The records of the first card of a register whose first card grows with
// it: every third, through the year.
const char *const EveryThird = "id % 3 = 0";

// How much more the head may read of the larger register.
const int Growth = 3;

// A portrait A4 sheet at the screen's resolution.
const QSize Sheet(792, 1121);

} // namespace

// The sludge record card shows its first sheet from a head made of the first
// card's records alone: the same sheet as the whole card's, with groups of
// no producer or no treatment, and read at about the same cost from a
// register ten times larger whose first card is as large.
class tst_SewageCardHead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_registers.create(Small, SmallRegister));
        QVERIFY(m_registers.create(Large, LargeRegister));
        QVERIFY(m_registers.create(Real, SmallRegister, BenchDatabase::Shape::Real));
        QVERIFY(QFile::copy(m_registers.path(Small), m_registers.path(GrowingSmall)));
        QVERIFY(QFile::copy(m_registers.path(Large), m_registers.path(GrowingLarge)));
        for (const int shape : {Small, Large, Real, GrowingSmall, GrowingLarge}) {
            QVERIFY(BenchDatabase::open(m_registers.path(shape)));
            const bool growing = shape == GrowingSmall || shape == GrowingLarge;
            QSqlQuery regroup;
            const QString first = growing ? QLatin1String(EveryThird) : QStringLiteral("id <= %1").arg(FirstCard);
            QVERIFY(regroup.exec(QString::fromLatin1(Regrouped).arg(first)));
        }
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void headGivesTheFirstSheet_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("change");
        const QString first = QStringLiteral(" WHERE id <= %1").arg(FirstCard);
        for (const int shape : {Small, Real}) {
            const char *name = shape == Small ? "even" : "real";
            QTest::addRow("%s", name) << shape << QString();
            QTest::addRow("%s, no producer", name) << shape << QStringLiteral("UPDATE sewages SET ownerA_id = NULL") + first;
            QTest::addRow("%s, no treatment", name)
                    << shape << QStringLiteral("UPDATE sewages SET treatment_id = NULL") + first;
            QTest::addRow("%s, records of no sludge type before", name)
                    << shape << QStringLiteral("UPDATE sewages SET sewageType_id = NULL WHERE id <= 100");
            QTest::addRow("%s, another plant", name)
                    << shape << QStringLiteral("UPDATE sewages SET sewageTreatmentPlant_id = 2 WHERE id <= 50");
        }
    }

    // The head's first sheet, laid out as the document page lays it out
    // first, is the whole first card's first sheet; its table is the card's
    // up to its first rows.
    void headGivesTheFirstSheet()
    {
        QFETCH(int, shape);
        QFETCH(QString, change);
        QVERIFY(BenchDatabase::open(m_registers.path(shape)));
        const FixedToday today(BenchDatabase::today());
        QVERIFY(QSqlQuery().exec(QStringLiteral("SAVEPOINT head_case")));
        if (!change.isEmpty())
            QVERIFY(QSqlQuery().exec(change));

        SewageCard card(false);
        QString why;
        const bool same = DocumentHead::sameFirstSheet(card, BenchDatabase::year(), Sheet, &why);
        const QString head = card.headPage(BenchDatabase::year(), DocumentWork::DocumentHeadRows);
        const QString whole = card.entries(BenchDatabase::year()).markup(0);
        QVERIFY(QSqlQuery().exec(QStringLiteral("ROLLBACK TO head_case")));
        QVERIFY(QSqlQuery().exec(QStringLiteral("RELEASE head_case")));

        QVERIFY2(same, qPrintable(why));
        const QString table = QStringLiteral("</table>");
        QVERIFY(whole.startsWith(head.chopped(table.size())));
        QVERIFY(head.size() < whole.size());
    }

    // A card of no more records than the head holds is the head whole.
    void headOfAShortCardIsTheCard()
    {
        QVERIFY(BenchDatabase::open(m_registers.path(Small)));
        const FixedToday today(BenchDatabase::today());
        SewageCard card(false);
        QCOMPARE(card.headPage(BenchDatabase::year(), FirstCard + 1), card.entries(BenchDatabase::year()).markup(0));
        QCOMPARE(card.headPage(BenchDatabase::year(), FirstCard), card.entries(BenchDatabase::year()).markup(0));
    }

    // Nothing in the period, no head; nor for the blank template. A first
    // card too short to be cut for the first sheet is the head whole, so that
    // its first sheet does not wait for the whole list of cards.
    void headOfNoCard()
    {
        QVERIFY(BenchDatabase::open(m_registers.path(Small)));
        const FixedToday today(BenchDatabase::today());
        SewageCard card(false);
        const Document::Values lastYear{{QStringLiteral("dateFrom"), QDate(2024, 1, 1)},
                                        {QStringLiteral("dateTo"), QDate(2024, 12, 31)}};
        QVERIFY(card.entries(lastYear).isEmpty());
        QCOMPARE(card.headPage(lastYear, DocumentWork::DocumentHeadRows), QString());

        QVERIFY(QSqlQuery().exec(QStringLiteral("SAVEPOINT short_card")));
        QVERIFY(QSqlQuery().exec(QStringLiteral("UPDATE sewages SET ownerA_id = 0 WHERE id BETWEEN %1 AND %2")
                                         .arg(FirstCard + 1)
                                         .arg(FirstCard + DocumentWork::HeadRows)));
        const QString shortHead = card.headPage(BenchDatabase::year(), DocumentWork::DocumentHeadRows);
        const PageEntries entries = card.entries(BenchDatabase::year());
        const QString firstCard = entries.isEmpty() ? QString() : entries.markup(0);
        QString why;
        const bool same = DocumentHead::sameFirstSheet(card, BenchDatabase::year(), Sheet, &why);
        QVERIFY(QSqlQuery().exec(QStringLiteral("ROLLBACK TO short_card")));
        QVERIFY(QSqlQuery().exec(QStringLiteral("RELEASE short_card")));
        QVERIFY(!firstCard.isEmpty());
        QCOMPARE(shortHead, firstCard);
        QVERIFY2(same, qPrintable(why));

        QCOMPARE(SewageCard(true).headPage(BenchDatabase::year(), DocumentWork::DocumentHeadRows), QString());
    }

    // SQLite's steps while the head is made, on a register ten times larger
    // with a first card as large, or ten times as large: about as many,
    // since the head reads only the card's first records.
    void headCostDoesNotFollowTheRegister_data()
    {
        QTest::addColumn<int>("smaller");
        QTest::addColumn<int>("larger");
        QTest::addColumn<int>("rows");
        QTest::newRow("first card as large") << int(Small) << int(Large) << DocumentWork::DocumentHeadRows;
        QTest::newRow("first card growing") << int(GrowingSmall) << int(GrowingLarge)
                                            << DocumentWork::DocumentHeadRows;
        // Of few rows, the head's cost is what it reads to find them.
        QTest::newRow("first card growing, 16 rows") << int(GrowingSmall) << int(GrowingLarge) << 16;
    }

    void headCostDoesNotFollowTheRegister()
    {
        QFETCH(int, smaller);
        QFETCH(int, larger);
        QFETCH(int, rows);
        const FixedToday today(BenchDatabase::today());
        SewageCard card(false);
        QString why;
        QVERIFY2(DocumentHead::stepsGrowAtMost(card, BenchDatabase::year(), m_registers.path(smaller),
                                               m_registers.path(larger), Growth, &why, rows),
                 qPrintable(why));
        qInfo().noquote() << why;
    }

private:
    enum Register { Small, Large, Real, GrowingSmall, GrowingLarge };


    BenchRegisters m_registers;
};

VESTRANO_TEST_MAIN(tst_SewageCardHead)

#include "tst_sewagecardhead.moc"
