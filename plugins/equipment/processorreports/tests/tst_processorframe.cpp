#include "CellTexts.h"
#include "PeriodForm.h"
#include "ReportTest.h"

#include "processorreports/OtherRecycling.h"
#include "processorreports/Picked.h"
#include "processorreports/Recycling.h"
#include "processorreports/Taked.h"

#include "FixedToday.h"

#include "TestMain.h"

#include <memory>

using namespace ReportTest;

namespace {

// A new report of the class.
Document *create(const QString &report)
{
    // The caller owns the object. Any name not matched here ends as Picked, so a further report
    // needs its own branch before it is used in the data rows.
    if (report == QLatin1String("OtherRecycling"))
        return new OtherRecycling;
    if (report == QLatin1String("Recycling"))
        return new Recycling;
    if (report == QLatin1String("Taked"))
        return new Taked;
    return new Picked;
}

} // namespace

// The frame of the processor reports: header, part I and the closing part
// with each report's texts.
class tst_ProcessorFrame : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
    }

    void frame_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("person");

        // The titles carry the period in order although frame() passes it reversed. The closing
        // part is number III after a single section and VI for the processing plant, which has
        // sections II to V before it.
        QTest::newRow("other recovery") << "OtherRecycling"
                << "SPRAWOZDANIE O MASIE PRZYJĘTYCH ORAZ PODDANYCH INNYM NIŻ RECYKLING PROCESOM "
                   "ODZYSKU ODPADÓW POCHODZĄCYCH ZE ZUŻYTEGO SPRZĘTU OD 01-01-2015 DO 31-12-2015"
                << "I. DANE PROWADZĄCEGO DZIAŁALNOŚĆ W ZAKRESIE INNYCH NIŻ RECYKLING PROCESÓW "
                   "ODZYSKU"
                << "III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE";
        QTest::newRow("collector") << "Picked"
                << "SPRAWOZDANIE O MASIE ZEBRANEGO I PRZEKAZANEGO DO PROWADZĄCEGO ZAKŁAD "
                   "PRZETWARZANIA ZUŻYTEGO SPRZĘTU OD 01-01-2015 DO 31-12-2015"
                << "I. DANE ZBIERAJĄCEGO ZUŻYTY SPRZĘT"
                << "III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE";
        QTest::newRow("recycler") << "Recycling"
                << "SPRAWOZDANIE O MASIE PRZYJĘTYCH ORAZ PODDANYCH RECYKLINGOWI ODPADÓW "
                   "POCHODZĄCYCH ZE ZUŻYTEGO SPRZĘTU OD 01-01-2015 DO 31-12-2015"
                << "I. DANE PROWADZĄCEGO DZIAŁALNOŚĆ W ZAKRESIE RECYKLINGU"
                << "III. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE";
        QTest::newRow("processing plant") << "Taked"
                << "SPRAWOZDANIE O PRZETWORZONYM ZUŻYTYM SPRZĘCIE OD 01-01-2015 DO 31-12-2015"
                << "I. DANE PROWADZĄCEGO ZAKŁAD PRZETWARZANIA"
                << "VI. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE";
    }

    // Without a users row every label prints over an empty value; the
    // reversed period prints in order.
    void frame()
    {
        QFETCH(QString, report);
        QFETCH(QString, title);
        QFETCH(QString, party);
        QFETCH(QString, person);
        // With no company on record the parts must still be printed in full, which the comparisons
        // with party() and person() check.
        QVERIFY(ModuleDatabase::run({ "DELETE FROM users" }));

        const std::unique_ptr<Document> document(create(report));
        QCOMPARE(document->formGroups(), Document::FormGroups(PeriodForm::Period));
        QCOMPARE(document->orientation(), 0);
        // The later date is given first on purpose of the check: the title must still run from
        // January to December.
        const QList<Rows> parts = tables(page(*document, QDate(2015, 12, 31), QDate(2015, 1, 1)));
        // Header, part I, at least one section and the closing part; the exact number depends on
        // the report, so the last table is reached with last().
        QVERIFY(parts.size() >= 4);
        QCOMPARE(parts.first(), header(title));
        // Qualified because the fetched strings party and person hide the helpers of the same
        // names.
        QCOMPARE(parts.at(1), ReportTest::party(party));
        QCOMPARE(parts.last(), ReportTest::person(person));
    }

    // The company is the users row of the largest id, its texts escaped.
    void company_data()
    {
        // Borrows the rows of frame() for their report names; company() fetches that column and
        // leaves the texts alone.
        frame_data();
    }

    void company()
    {
        QFETCH(QString, report);
        // The larger id is inserted first, so a report that took the row added last would print
        // "Wcześniejsza" and fail.
        QVERIFY(ModuleDatabase::run(
                { "DELETE FROM users",
                  "INSERT INTO users(id, baseName, personSecondName) "
                  "VALUES(7, 'Firma <Test> & Syn', 'Nowak'), (3, 'Wcześniejsza', 'Kowal')" }));
        const std::unique_ptr<Document> document(create(report));
        const QString html = page(*document, QDate(2015, 1, 1), QDate(2015, 12, 31));
        const QList<Rows> parts = tables(html);
        // The third row of part I, compared as read back; the next line looks for the escaped form
        // in the raw markup.
        QCOMPARE(parts.at(1).value(2), QStringList("Firma przedsiębiorcy (nazwa)\nFirma <Test> & Syn|span 4"));
        QVERIFY(html.contains(QLatin1String("Firma &lt;Test&gt; & Syn")));
        QCOMPARE(parts.last().value(1).value(1), QStringLiteral("Nazwisko\nNowak|span 2"));
    }

    void period_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("dates");
        QTest::addColumn<bool>("counted");

        for (const char *report : { "OtherRecycling", "Picked", "Recycling", "Taked" }) {
            // A missing start becomes 1 January of the current year and a missing end becomes
            // today, which period() sets to 13 May 2026.
            QTest::addRow("%s: no dates, this year to today", report)
                    << report << QDate() << QDate() << "OD 01-01-2026 DO 13-05-2026" << true;
            QTest::addRow("%s: reversed dates are swapped", report)
                    << report << QDate(2026, 5, 13) << QDate(2026, 1, 1)
                    << "OD 01-01-2026 DO 13-05-2026" << true;
            // The missing end becomes 13 May, before the given start of 1 June. The dates stay in
            // that order in the title, and no operation is counted, hence false.
            QTest::addRow("%s: a start after today alone runs backwards", report)
                    << report << QDate(2026, 6, 1) << QDate() << "OD 01-06-2026 DO 13-05-2026"
                    << false;
        }
    }

    // The period in the title and in the rows: one operation of each
    // report's kind on the first day (1) and on today (2) counts, those of
    // the day after today (4) and of the last day of the year before (8) not.
    void period()
    {
        QFETCH(QString, report);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, dates);
        QFETCH(bool, counted);
        // Weights 1, 2, 4 and 8 give every choice of operations its own sum, so 3 can only be 1 +
        // 2; a day too many at the end would make 7, one too many at the start 11. Picked reads
        // the household weights and Taked the managements of operation 2.
        QVERIFY(ModuleDatabase::run(
                { "INSERT INTO electronics(id, electronicProduct_id, operationDate, houseWeight) "
                  "VALUES(1, 201, '2026-01-01', 1), (2, 201, '2026-05-13', 2), "
                  "(3, 201, '2026-05-14', 4), (4, 201, '2025-12-31', 8)",
                  "INSERT INTO electronic_managements(electronic_id, date, weight, "
                  "electronicManagementOperation_id) VALUES(1, '2026-01-01', 1, 2), "
                  "(2, '2026-05-13', 2, 2), (3, '2026-05-14', 4, 2), (4, '2025-12-31', 8, 2)",
                  "INSERT INTO electronic_wastes(id, electronic_id, waste_id) VALUES(21, 1, 1)",
                  "INSERT INTO electronic_waste_operations(electronicWaste_id, "
                  "electronicWasteOperationType_id, date, weight) VALUES"
                  "(21, 7, '2026-01-01', 1), (21, 7, '2026-05-13', 2), (21, 7, '2026-05-14', 4),"
                  "(21, 7, '2025-12-31', 8), (21, 8, '2026-01-01', 1), (21, 8, '2026-05-13', 2),"
                  "(21, 8, '2026-05-14', 4), (21, 8, '2025-12-31', 8)" }));
        // Three decimals, which the search for "3,000" below depends on.
        setPrecision(3);
        // Must be set before the page is built, since the default dates come from it.
        FixedToday today(QDate(2026, 5, 13));

        const std::unique_ptr<Document> document(create(report));
        const QString html = page(*document, from, to);
        QVERIFY2(joined(tables(html).first()).contains(dates), qPrintable(joined(tables(html).first())));
        const QStringList cells = CellTexts::all(html);
        // For the period that runs backwards the sum must be absent, so the same line checks both
        // outcomes.
        QCOMPARE(cells.contains(QStringLiteral("3,000")), counted);
        // No other sum than that of the two counted.
        QCOMPARE(cells.filter(QRegularExpression(QStringLiteral("^[1-9][0-9]*,000$"))).size(),
                 cells.count(QStringLiteral("3,000")));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_ProcessorFrame)
#include "tst_processorframe.moc"
