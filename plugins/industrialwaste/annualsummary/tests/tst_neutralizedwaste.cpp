/*
 * Runs the section against a small database and reads the markup it produces back as plain rows,
 * so that expectations are strings such as "SUMA|1,000|0,500". The fixture's wastes, owners and
 * records are loaded anew for each data row; a test then adds its own managements, calls prepare()
 * and passes the page through tableRows() for table A and for table B. The managements refer to
 * ids that init() inserts, so the two have to change together.
 */
#include "SectionFixture.h"
#include "annualsummary/NeutralizedWaste.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"

#include "testing/PageReading.h"
#include "testing/PlainRows.h"

#include "MarkupCells.h"
#include "TestMain.h"


namespace {

// The data rows of the table that starts at the caption, each as the
// texts of its leading cells of one paragraph, set apart by nothing but the
// sum's span of three, joined by "|"; a "SUMA" row as "SUMA|mass|dry mass".
QStringList tableRows(const QString &page, const QString &caption)
{
    // A missing table must not look like a table without rows, which gives an empty list.
    if (!page.contains(caption))
        return {QStringLiteral("no table")};
    const auto dataCell = [](const MarkupCells::Cell &cell) {
        return cell.paragraphs == 1
                && (cell.attributes.isEmpty()
                    || cell.attributes == QMap<QString, QString>({{QStringLiteral("colspan"), QStringLiteral("3")}}));
    };
    QStringList rows;
    // value(0) takes the first table after the caption, or an empty one if there is none, so the
    // loop then simply gives no rows.
    for (const MarkupCells::Row &row : MarkupCells::tables(tableAfter(page, caption)).value(0)) {
        QStringList texts;
        // Reading stops at the first cell that is not plain data, so a closing cell with other
        // attributes ends the "SUMA" row after its two masses. A head row is never entered and
        // leaves texts empty.
        for (int cell = 0; !row.head && cell < row.cells.size() && dataCell(row.cells.at(cell)); ++cell)
            texts.append(row.cells.at(cell).text);
        if (!texts.isEmpty())
            rows.append(texts.join(QLatin1Char('|')));
    }
    return rows;
}

// Only the common start of the captions; the part after it differs between the tables and is
// compared whole in headingsAndWithoutSums().
const char *const CaptionA = "Tabela A. Zbiorcze zestawienie";
const char *const CaptionB = "Tabela B. Zbiorcze zestawienie";

} // namespace

class tst_NeutralizedWaste : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each data row, so managements inserted by one row never add to the
    // sums of the next.
    void init()
    {
        // The rows cover the values a flag can take: company is 0, NULL and 1, template is 0, NULL
        // and 1. Record 9003 shares waste 9001 with record 9001, so only its template flag can
        // keep it out. The name "Nowa <1>" shows that markup characters in a name come back as
        // text.
        QVERIFY(m_fixture.open({
                text("INSERT INTO wastes (id, code, name, oldName) VALUES "
                     "(9001, '01 01 01', 'Nowa <1>', 'Stara 1'), (9002, '02 02 02', 'Nowa 2', 'Stara 2')"),
                text("INSERT INTO owners (id, name, company) VALUES (9100, 'Firma', 0), "
                     "(9101, 'Bez znacznika', NULL), (9102, 'Osoba', 1)"),
                text("INSERT INTO neutralization_methods (id, name) VALUES (9029, 'DX')"),
                text("INSERT INTO industrial_wastes (id, waste_id, template) VALUES "
                     "(9001, 9001, 0), (9002, 9002, NULL), (9003, 9001, 1)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    void tables_data()
    {
        QTest::addColumn<QString>("managements");
        QTest::addColumn<QStringList>("tableA");
        QTest::addColumn<QStringList>("tableB");

        // Columns: record, type, process, owner, outside, date, weight, dry weight, number.
        QTest::newRow("inside, outside and neither")
                << "(9001, 3, 29, 9100, 0, '2024-01-01', 1, 0.5, NULL),"
                   "(9001, 3, 29, 9100, 1, '2024-12-31', 2, NULL, '3'),"
                   "(9001, 3, 29, 9100, 1, '2024-06-01', 1, NULL, '4'),"
                   "(9001, 3, 29, 9100, NULL, '2024-06-01', 9, 9, NULL)"
                << QStringList(
                           {text("1|01 01 01|Nowa <1>|1,000|0,500|D15"), "SUMA|1,000|0,500"})
                << QStringList({text("1|01 01 01|Nowa <1>|3,000||D15|7,000"),
                                "SUMA|3,000|0,000"});
        // Type 7 counts under process 29 only, so its weight 5 under 9029 is left out. Type 3
        // counts under 9029 and without a process, and the row without one comes first within its
        // waste. The sum is 1 + 0.25 + 2 = 3,250. Table B has no rows here, yet keeps its sum row
        // of zeros.
        QTest::newRow("storage only under D15, disposal under any or no process")
                << "(9001, 7, 29, 0, 0, '2024-02-01', 1, NULL, NULL),"
                   "(9001, 7, 9029, 0, 0, '2024-02-01', 5, NULL, NULL),"
                   "(9002, 3, 9029, 0, 0, '2024-02-01', 2, 1, NULL),"
                   "(9002, 3, NULL, 0, 0, '2024-02-01', 0.25, NULL, NULL)"
                << QStringList({text("1|01 01 01|Nowa <1>|1,000||D15"),
                                "2|02 02 02|Nowa 2|0,250||", "3|02 02 02|Nowa 2|2,000|1,000|DX",
                                "SUMA|3,250|1,000"})
                << QStringList({"SUMA|0,000|0,000"});
        // The weights are powers of two, so a total tells which owners it holds. Here 3 = 1 + 2
        // joins company 0 with company NULL, and 8 is the row of owner 0 by itself. The person
        // (4), the id without an owner (16) and the NULL owner (32) are left out, which leaves 11.
        QTest::newRow("owners: entrepreneur, unmarked, person, none, missing, null")
                << "(9001, 3, 29, 9100, 0, '2024-02-01', 1, NULL, NULL),"
                   "(9001, 3, 29, 9101, 0, '2024-02-01', 2, NULL, NULL),"
                   "(9001, 3, 29, 9102, 0, '2024-02-01', 4, NULL, NULL),"
                   "(9001, 3, 29, 0, 0, '2024-02-01', 8, NULL, NULL),"
                   "(9001, 3, 29, 9999, 0, '2024-02-01', 16, NULL, NULL),"
                   "(9001, 3, 29, NULL, 0, '2024-02-01', 32, NULL, NULL)"
                << QStringList({text("1|01 01 01|Nowa <1>|3,000||D15"),
                                text("2|01 01 01|Nowa <1>|8,000||D15"), "SUMA|11,000|0,000"})
                << QStringList({"SUMA|0,000|0,000"});
        // The dates lie one day before and one day after 2024, and the only record inside the year
        // is a template. Two empty lists stand for no page at all.
        QTest::newRow("templates and dates outside")
                << "(9003, 3, 29, 0, 0, '2024-02-01', 1, NULL, NULL),"
                   "(9001, 3, 29, 0, 0, '2023-12-31', 1, NULL, NULL),"
                   "(9001, 3, 29, 0, 0, '2025-01-01', 1, NULL, NULL)"
                << QStringList() << QStringList();
    }

    void tables()
    {
        QFETCH(QString, managements);
        QFETCH(QStringList, tableA);
        QFETCH(QStringList, tableB);
        // Process 29 gets a fixed name, so the expected "D15" does not depend on what the database
        // calls it. The column list has to keep the order in which the data rows write their
        // values.
        QVERIFY(ModuleDatabase::run({
                text("UPDATE neutralization_methods SET name='D15' WHERE id=29"),
                QStringLiteral(
                        "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                        "industrialWasteManagementType_id, neutralizationMethod_id, ownerB_id, "
                        "recoveryCheckB, date, weight, dryWeight, recoverySomeNumber) VALUES ")
                        + managements,
        }));
        // No dates are passed, so the expected rows rest on the default period being the year
        // 2024.
        const Document::PageList pages
                = NeutralizedWaste().prepare({{QStringLiteral("sum"), true}});
        // A page without rows would still carry its sum rows, so two empty expectations can only
        // mean that no page was made.
        if (tableA.isEmpty() && tableB.isEmpty()) {
            QVERIFY(pages.isEmpty());
            return;
        }
        // Has to come before first(), which needs a list that is not empty; a failed comparison
        // leaves the test here.
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString page = pages.first().second;
        QCOMPARE(tableRows(page, text(CaptionA)), tableA);
        QCOMPARE(tableRows(page, text(CaptionB)), tableB);
    }

    void headingsAndWithoutSums_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("kind");

        // A period of exactly one calendar year is headed by the year alone; the other two rows
        // give both dates. The period ending in 2014 also expects the waste's oldName.
        QTest::newRow("whole 2019") << QDate(2019, 1, 1) << QDate(2019, 12, 31)
                                    << text("Informacja za rok: 2019") << text("Nowa 2");
        QTest::newRow("February 2019")
                << QDate(2019, 2, 1) << QDate(2019, 2, 28)
                << text("Informacja za okres: od 01-02-2019 do 28-02-2019") << text("Nowa 2");
        QTest::newRow("ending in 2014")
                << QDate(2013, 6, 1) << QDate(2014, 12, 31)
                << text("Informacja za okres: od 01-06-2013 do 31-12-2014") << text("Stara 2");
    }

    void headingsAndWithoutSums()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, period);
        QFETCH(QString, kind);
        // One record lies in 2019 and one in 2014, and each period holds just one of them, so the
        // mass is 1,000 in all three cases. Both have recoveryCheckB 1 and land in table B; dry
        // weight, process and number are not set, hence the three empty cells at the end of the
        // expected row.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral(
                        "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                        "industrialWasteManagementType_id, ownerB_id, recoveryCheckB, date, weight) "
                        "VALUES (9002, 3, 0, 1, '2019-02-01', 1), (9002, 3, 0, 1, '2014-02-01', 1)"),
        }));
        const Document::PageList pages = NeutralizedWaste().prepare(
                {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}});
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first().second;
        // The heading, the period line, then table A's caption and table B's.
        QCOMPARE(pageReading(page),
                 QStringList({text("Dział 6. Zbiorcze zestawienie danych o rodzajach i ilościach unieszkodliwionych "
                                   "odpadów"),
                              period,
                              text("Tabela A. Zbiorcze zestawienie danych o rodzajach i ilościach unieszkodliwionych "
                                   "odpadów w instalacjach lub urządzeniach"),
                              text("Tabela B. Zbiorcze zestawienie danych o rodzajach i ilościach unieszkodliwionych "
                                   "odpadów poza instalacjami i urządzeniami")}));
        // Table A is present with its caption but has no rows; were it absent, tableRows() would
        // return "no table".
        QCOMPARE(tableRows(page, text(CaptionA)), QStringList());
        QCOMPARE(tableRows(page, text(CaptionB)),
                 QStringList({"1|02 02 02|" + kind + "|1,000|||"}));
        QVERIFY(!page.contains(QStringLiteral("SUMA")));
    }

    void startAfterEnd()
    {
        QVERIFY(ModuleDatabase::run({
                QStringLiteral(
                        "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                        "industrialWasteManagementType_id, ownerB_id, recoveryCheckB, date, weight) "
                        "VALUES (9002, 3, 0, 0, '2024-02-01', 1)"),
        }));
        // Shows first that the record is found under the default period. Without this, the empty
        // result for the reversed dates would prove nothing.
        QCOMPARE(NeutralizedWaste().prepare({}).size(), 1);
        QVERIFY(NeutralizedWaste()
                        .prepare({{QStringLiteral("dateFrom"), QDate(2024, 12, 31)},
                                  {QStringLiteral("dateTo"), QDate(2024, 1, 1)},
                                  {QStringLiteral("sum"), true}})
                        .isEmpty());
    }

    void identity()
    {
        NeutralizedWaste section;
        // The two spaces after "Dział" belong to the expected name.
        QCOMPARE(section.name(), text("Dział  6. Rodzaje i ilości unieszkodliwionych odpadów"));
        QCOMPARE(section.formGroups(), WasteForm::Period | WasteForm::Options | WasteForm::SumOption
                 | WasteForm::AnnualReportNote | WasteForm::PreviousYearNote);
        QCOMPARE(section.orientation(), 0);
    }

private:
    SectionFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_NeutralizedWaste)
#include "tst_neutralizedwaste.moc"
