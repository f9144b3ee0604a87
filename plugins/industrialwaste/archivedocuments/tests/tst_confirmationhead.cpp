#include "archivedocuments/RecoveryConfirm.h"

#include "ConfirmationFixture.h"

#include "DocumentHead.h"
#include "DocumentWork.h"
#include "ModuleDatabase.h"

#include "FixedToday.h"
#include "PageEntries.h"
#include "TableMarkup.h"

#include "TestMain.h"

#include <QScopedPointer>
#include <QStringList>

namespace {

const QDate First(2014, 1, 1);
const QDate Last(2014, 12, 31);

// A portrait A4 sheet at the screen's resolution, as the document page lays it out.
const QSize Sheet(792, 1121);

// The ids of the wastes and methods the register gets, past the template's;
// FirstWaste itself is a waste the register lacks.
const int FirstWaste = 90000;
const int R1 = 90001;

// The text of every row of section 1.
const QString Row = QStringLiteral("Próbny odpad ");

// The confirmation of many wastes: owner 5, number `number`, user 1,
// permission 1. Its wastes 1 to `wastes` give a row each, the first `twice`
// two (R1 and R2), so that section 1 has wastes + twice rows; it has a
// record of no waste and one of a waste the register lacks, and its records
// are entered from the last waste to the first, the second processes last
// of all.
QStringList manyWastes(const QString &number, int wastes = 100, int twice = 40)
{
    QStringList values;
    QStringList managements;
    int id = 1000;
    const auto record = [&](const QString &waste, int method) {
        ++id;
        values.append(QStringLiteral("(%1, %2, 9, '2014-03-01', 1.5, 1, 5, '%3', 1, 1, 0)").arg(id).arg(waste, number));
        managements.append(QStringLiteral("(%1, %1, 4, %2)").arg(id).arg(method));
    };
    record(QStringLiteral("NULL"), R1);
    record(QString::number(FirstWaste), R1);
    for (int waste = wastes; waste >= 1; --waste)
        record(QString::number(FirstWaste + waste), R1);
    for (int waste = twice; waste >= 1; --waste)
        record(QString::number(FirstWaste + waste), R1 + 1);

    QStringList codes;
    for (int waste = 1; waste <= 100; ++waste)
        codes.append(QStringLiteral("(%1, 'Y %2', 'Próbny odpad %2')").arg(FirstWaste + waste).arg(waste, 3, 10, QLatin1Char('0')));
    return {QStringLiteral("INSERT INTO wastes (id, code, name) VALUES ") + codes.join(QLatin1Char(',')),
            QStringLiteral("INSERT INTO neutralization_methods (id, name) VALUES (%1, 'R1'), (%2, 'R2')").arg(R1).arg(R1 + 1),
            QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                           "originDate, originWeightOrCount, originUnit, ownerB_id, otherRecyklingNumber, user_id, "
                           "permission_id, template) VALUES ")
                    + values.join(QLatin1Char(',')),
            QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                           "industrialWasteManagementType_id, neutralizationMethod_id) VALUES ")
                    + managements.join(QLatin1Char(','))};
}

// A confirmation of two wastes entered after the one of many, its keys
// (owner, number, user, permission) as given: NULL where so written.
QString fewWastes(const QString &keys)
{
    return QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDate, "
                          "originWeightOrCount, originUnit, ownerB_id, otherRecyklingNumber, user_id, permission_id, "
                          "template) VALUES (2001, %2, 10, '2014-05-01', 2, 1, %1, 0), "
                          "(2002, %3, 9, '2014-06-01', 3, 1, %1, 0)")
            .arg(keys)
            .arg(FirstWaste + 1)
            .arg(FirstWaste + 2);
}

} // namespace

// The confirmations of recovery show their first sheet from a head: the
// period's first confirmation, found in one reading of the period's records,
// its copy A up to the first rows of its section 1 where that section runs
// on, read from the records of its lowest wastes alone.
class tst_ConfirmationHead : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        m_today.reset(new FixedToday(Last));
    }

    void cleanup()
    {
        m_today.reset();
        m_database.reset();
    }

    void firstConfirmation_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("other");
        QTest::addColumn<bool>("manyFirst");

        QTest::newRow("alone") << QStringLiteral("A") << QString() << true;
        QTest::newRow("a lower owner") << QStringLiteral("A") << QStringLiteral("4, 'A', 1, 1") << false;
        QTest::newRow("a higher owner") << QStringLiteral("A") << QStringLiteral("6, 'A', 1, 1") << true;
        QTest::newRow("no owner counts 0") << QStringLiteral("A") << QStringLiteral("NULL, 'Z', 9, 9") << false;
        QTest::newRow("no number is the empty one") << QStringLiteral("A") << QStringLiteral("5, NULL, 1, 1") << false;
        QTest::newRow("a later number") << QStringLiteral("A") << QStringLiteral("5, 'B', 1, 1") << true;
        // By the bytes of UTF-8 as SQLite compares text: U+FF21 before
        // U+1F600, which UTF-16 orders the other way.
        QTest::newRow("numbers by their bytes") << QString::fromUtf8("\xef\xbc\xa1")
                                                << QString::fromUtf8("5, '\xf0\x9f\x98\x80', 1, 1") << true;
        QTest::newRow("a lower user") << QStringLiteral("A") << QStringLiteral("5, 'A', 0, 1") << false;
        QTest::newRow("the number before the user") << QStringLiteral("A") << QStringLiteral("5, 'B', 0, 1") << true;
        QTest::newRow("no permission counts 0") << QStringLiteral("A") << QStringLiteral("5, 'A', 1, NULL") << false;
        QTest::newRow("a higher permission") << QStringLiteral("A") << QStringLiteral("5, 'A', 1, 2") << true;
    }

    // The head is that of the period's first confirmation: the start of the
    // first page, cut in section 1, where the confirmation of many wastes
    // comes first; none where the first confirmation is short.
    void firstConfirmation()
    {
        QFETCH(QString, number);
        QFETCH(QString, other);
        QFETCH(bool, manyFirst);
        QStringList statements = manyWastes(number);
        if (!other.isEmpty())
            statements.append(fewWastes(other));
        QVERIFY(ModuleDatabase::run(statements));

        RecoveryConfirm document(false);
        const Document::Values values = periodOf(First, Last);
        const QString head = document.headPage(values, DocumentWork::DocumentHeadRows);
        const PageEntries pages = document.entries(values);
        QCOMPARE(pages.size(), other.isEmpty() ? 1 : 2);
        QCOMPARE(head.isEmpty(), !manyFirst);
        if (!manyFirst)
            return;
        const QString whole = pages.markup(0);
        QVERIFY(DocumentHead::isStartOf(head, whole));
        // Copy A alone, its section 1 cut after the head's rows.
        QVERIFY(!head.contains(QStringLiteral("<break/>")));
        QCOMPARE(int(head.count(Row)), 64);
        QVERIFY(head.endsWith(TableMarkup::tableClose()));
        QString why;
        QVERIFY2(DocumentHead::sameFirstSheet(document, values, Sheet, &why), qPrintable(why));
    }

    // A head holds 64 rows of section 1: a first confirmation of no more
    // shows with its whole page, as does the period's only one of no more
    // wastes; a period of none has no head.
    void rowsOfSection1_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("wastes");
        QTest::addColumn<int>("twice");
        QTest::addColumn<bool>("alone");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("held");
        const int head = DocumentWork::DocumentHeadRows;
        QTest::newRow("a period of no records") << QDate(2013, 1, 1) << 100 << 40 << false << head << 0;
        QTest::newRow("64 wastes") << First << 64 << 0 << false << head << 0;
        QTest::newRow("65 wastes") << First << 65 << 0 << false << head << 64;
        QTest::newRow("64 rows of 40 wastes") << First << 40 << 24 << false << head << 0;
        QTest::newRow("65 rows of 40 wastes") << First << 40 << 25 << false << head << 64;
        QTest::newRow("a head asked for 10 rows") << First << 40 << 0 << false << 10 << 10;
        QTest::newRow("the only one, of 65 wastes") << First << 65 << 0 << true << head << 0;
        QTest::newRow("the only one, of 66 wastes") << First << 66 << 0 << true << head << 64;
    }

    void rowsOfSection1()
    {
        QFETCH(QDate, from);
        QFETCH(int, wastes);
        QFETCH(int, twice);
        QFETCH(bool, alone);
        QFETCH(int, rows);
        QFETCH(int, held);
        QStringList statements = manyWastes(QStringLiteral("A"), wastes, twice);
        if (!alone)
            statements.append(fewWastes(QStringLiteral("6, 'A', 1, 1")));
        QVERIFY(ModuleDatabase::run(statements));
        RecoveryConfirm document(false);
        const Document::Values values = periodOf(from, QDate(from.year(), 12, 31));
        const QString head = document.headPage(values, rows);
        QCOMPARE(int(head.count(Row)), held);
        if (held > 0)
            QVERIFY(DocumentHead::isStartOf(head, document.entries(values).markup(0)));
    }

    // The blank form has no head.
    void blank()
    {
        QVERIFY(ModuleDatabase::run(manyWastes(QStringLiteral("A"))));
        QVERIFY(RecoveryConfirm(true).headPage(periodOf(First, Last), DocumentWork::DocumentHeadRows).isEmpty());
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
};

VESTRANO_TEST_MAIN(tst_ConfirmationHead)
#include "tst_confirmationhead.moc"
