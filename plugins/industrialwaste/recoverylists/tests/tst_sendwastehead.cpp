#include "recoverylists/SendWaste.h"

#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "DocumentHead.h"
#include "DocumentWork.h"

#include "FixedToday.h"
#include "MarkupCells.h"
#include "PageEntries.h"
#include "Session.h"

#include "TestMain.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// The registers of the shape large users keep, ten times apart, whose
// receivers are spread over 100,000 owners: the first page of the smaller
// (the first waste's transfers) has some 800 receivers, more than a head
// holds; and one of the even shape, whose 40 owners receive many transfers
// each.
const int SmallRegister = 20000;
const int LargeRegister = 10 * SmallRegister;
const int EvenRegister = 20000;

// How much more the head may read of the larger register: a head that reads
// the whole period reads ten times as much.
const int Growth = 3;

// A portrait A4 sheet at the screen's resolution, as the document page lays it out.
const QSize Sheet(792, 1121);

QVariant idList(const QList<int> &ids)
{
    return QVariant::fromValue(ids);
}

// The receiver rows of a page: the rows of its last table, the receivers',
// but its head row.
int receiverRows(const QString &markup)
{
    const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
    return tables.isEmpty() ? -1 : int(tables.last().size()) - 1;
}

} // namespace

// The wastes transferred show their first sheet from a head made of the
// first page's transfers to its first receivers alone: the sheet of the
// whole first page, with every filter and with transfers to no known
// owner, read at about the same cost from a register ten times larger.
class tst_SendWasteHead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_registers.create(Small, SmallRegister, BenchDatabase::Shape::Real));
        QVERIFY(m_registers.create(Large, LargeRegister, BenchDatabase::Shape::Real));
        QVERIFY(m_registers.create(Even, EvenRegister));
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void headGivesTheFirstSheet_data()
    {
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QString>("change");
        const QList<int> wastes = BenchDatabase::wastes();
        QTest::newRow("the year") << QVariantMap() << QString();
        QTest::newRow("the second waste") << QVariantMap{{QStringLiteral("wastes"), idList({wastes.at(1)})}}
                                          << QString();
        QTest::newRow("the last two wastes")
                << QVariantMap{{QStringLiteral("wastes"), idList({wastes.at(3), wastes.at(4)})}} << QString();
        // The first waste with PCB contents only: its page of the least comes first.
        QTest::newRow("PCB contents")
                << QVariantMap()
                << QStringLiteral("UPDATE industrial_wastes SET pcb = CASE WHEN id % 3 = 0 THEN 2.5 "
                                  "ELSE 0.5 END WHERE waste_id = %1")
                           .arg(wastes.constFirst());
        // Transfers to no owner, and to owners that are no more, below, among
        // and above the receivers the head shows: one row of them comes first.
        QTest::newRow("receivers unknown")
                << QVariantMap()
                << QStringLiteral("UPDATE industrial_waste_managements SET ownerB_id = CASE id % 4 "
                                  "WHEN 0 THEN NULL WHEN 1 THEN 0 ELSE ownerB_id END WHERE id % 97 = 0; "
                                  "DELETE FROM owners WHERE id % 1000 = 7");
    }

    // The head's first sheet, laid out as the document page lays it out
    // first, is the whole first page's first sheet; the head is that page
    // up to its first receivers.
    void headGivesTheFirstSheet()
    {
        QFETCH(QVariantMap, options);
        QFETCH(QString, change);
        QVERIFY(BenchDatabase::open(m_registers.path(Small)));
        const FixedToday today(BenchDatabase::today());
        QSqlDatabase database = QSqlDatabase::database();
        // Changed for this case alone: the next opens the file again.
        QVERIFY(database.transaction());
        for (const QString &statement : change.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            QVERIFY2(QSqlQuery().exec(statement), qPrintable(statement));

        SendWaste document;
        const Document::Values values = BenchDatabase::year(options);
        QString why;
        QVERIFY2(DocumentHead::sameFirstSheet(document, values, Sheet, &why), qPrintable(why));
        const QString head = document.headPage(values, DocumentWork::DocumentHeadRows);
        const QString whole = document.entries(values).markup(0);
        QVERIFY(DocumentHead::isStartOf(head, whole));
        QCOMPARE(receiverRows(head), DocumentWork::DocumentHeadRows);
        QVERIFY(receiverRows(whole) > DocumentWork::DocumentHeadRows);
        QVERIFY(database.rollback());
    }

    // A first page of no more receivers than a head holds, or of receivers
    // found only by reading many transfers each, has no head; nor has a
    // document of no pages.
    void noHead_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<bool>("pages");
        const QVariantMap half{{QStringLiteral("dateFrom"), QDate(2025, 7, 1)}};
        QTest::newRow("half a year's receivers") << int(Small) << half << true;
        QTest::newRow("forty receivers") << int(Even) << QVariantMap() << true;
        QTest::newRow("no transfer in the period")
                << int(Small) << QVariantMap{{QStringLiteral("dateFrom"), QDate(2024, 1, 1)},
                                             {QStringLiteral("dateTo"), QDate(2024, 12, 31)}}
                << false;
        QTest::newRow("no transfer of the waste") << int(Small)
                                                  << QVariantMap{{QStringLiteral("wastes"), idList({999999})}}
                                                  << false;
    }

    void noHead()
    {
        QFETCH(int, shape);
        QFETCH(QVariantMap, options);
        QFETCH(bool, pages);
        QVERIFY(BenchDatabase::open(m_registers.path(shape)));
        const FixedToday today(BenchDatabase::today());
        SendWaste document;
        const Document::Values values = BenchDatabase::year(options);
        QCOMPARE(document.headPage(values, DocumentWork::DocumentHeadRows), QString());
        const PageEntries entries = document.entries(values);
        QCOMPARE(!entries.isEmpty(), pages);
        if (pages)
            QVERIFY(receiverRows(entries.markup(0)) <= DocumentWork::DocumentHeadRows);
    }

    void headCostDoesNotFollowTheRegister_data()
    {
        QTest::addColumn<QVariantMap>("options");
        QTest::newRow("the year") << QVariantMap();
        QTest::newRow("the last waste")
                << QVariantMap{{QStringLiteral("wastes"), idList({BenchDatabase::wastes().constLast()})}};
    }

    // SQLite's steps while the head is made, on a register ten times larger:
    // about as many, where the whole document's grow tenfold.
    void headCostDoesNotFollowTheRegister()
    {
        QFETCH(QVariantMap, options);
        const FixedToday today(BenchDatabase::today());
        SendWaste document;
        QString why;
        QVERIFY2(DocumentHead::stepsGrowAtMost(document, BenchDatabase::year(options), m_registers.path(Small),
                                               m_registers.path(Large), Growth, &why),
                 qPrintable(why));
    }

private:
    enum Register { Small, Large, Even };

    BenchRegisters m_registers;
};

VESTRANO_TEST_MAIN(tst_SendWasteHead)
#include "tst_sendwastehead.moc"
