#include "archivedocuments/RecoveryConfirm.h"

#include "ConfirmationFixture.h"

#include "DocumentHead.h"
#include "ModuleDatabase.h"

#include "EntryStart.h"
#include "FixedToday.h"
#include "PageEntries.h"

#include "KestrionReport.h"

#include "TestMain.h"

#include <QImage>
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

// The first page a list offers while it is read, as the document page
// takes it, and what the document's table held then.
struct Offered
{
    int offers = 0;
    bool whole = false;
    Kestrion::ReportContent content;
    qint64 tableRows = -1;
};

// The entries of the values listed while the document page waits for the first one.
PageEntries listed(Document &document, const Document::Values &values, Offered &offered)
{
    const EntryStart start([&](const Kestrion::ReportContent &content, bool whole) {
        ++offered.offers;
        offered.whole = whole;
        offered.content = content;
        offered.tableRows = ModuleDatabase::scalar(QStringLiteral("SELECT count(*) FROM t__recovery_confirm"))
                                    .toLongLong();
        return true;
    });
    return document.entries(values);
}

// Sheet 1 of a report laid out on the sheet, painted on white.
QImage firstSheet(Kestrion::Report &report)
{
    report.layout(Sheet);
    return DocumentHead::firstSheet(report, Sheet);
}

} // namespace

// The confirmations of recovery list the period's first confirmation by a
// reading of its own before the others, so that the document page shows its
// first page while the rest of the period is still read: the confirmation
// first in the page order, whichever of its keys sets it first.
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

    // The page first in the order is offered once, whole, while the
    // document's table held its confirmation's records alone; its first
    // sheet is the page's as listed; the pages keep their order.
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
        Offered offered;
        const PageEntries pages = listed(document, periodOf(First, Last), offered);
        QCOMPARE(pages.size(), other.isEmpty() ? 1 : 2);
        // The confirmation of many wastes has 140 rows of section 1 out of
        // 142 records, the other 2 of 2; each copy shows them.
        const int manyRows = 140;
        const int fewRows = 2;
        QCOMPARE(int(pages.markup(0).count(Row)), 3 * (manyFirst ? manyRows : fewRows));
        if (pages.size() > 1)
            QCOMPARE(int(pages.markup(1).count(Row)), 3 * (manyFirst ? fewRows : manyRows));

        QCOMPARE(offered.offers, 1);
        QVERIFY(offered.whole);
        QCOMPARE(offered.tableRows, qint64(manyFirst ? manyRows + 2 : fewRows));
        Kestrion::Report shown;
        shown.setContent(offered.content);
        Kestrion::Report whole;
        pages.setOn(whole, 0);
        QVERIFY(firstSheet(shown) == firstSheet(whole));
    }

    // A period of no confirmation lists nothing and offers nothing; the
    // blank form's one page is held, not offered.
    void nothingOffered_data()
    {
        QTest::addColumn<bool>("blank");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<int>("pages");
        QTest::newRow("a period of no records") << false << QDate(2013, 1, 1) << 0;
        QTest::newRow("the blank form") << true << First << 1;
    }

    void nothingOffered()
    {
        QFETCH(bool, blank);
        QFETCH(QDate, from);
        QFETCH(int, pages);
        QVERIFY(ModuleDatabase::run(manyWastes(QStringLiteral("A"))));
        RecoveryConfirm document(blank);
        Offered offered;
        QCOMPARE(listed(document, periodOf(from, QDate(from.year(), 12, 31)), offered).size(), pages);
        QCOMPARE(offered.offers, 0);
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
};

VESTRANO_TEST_MAIN(tst_ConfirmationHead)
#include "tst_confirmationhead.moc"
