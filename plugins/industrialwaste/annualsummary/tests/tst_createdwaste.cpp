/*
 * Checks the page that CreatedWaste().prepare() builds from a small waste register: which records
 * count, how their masses are grouped and added, and how the period, the sum row and the chosen
 * installations are printed. The fixture is opened with the same records before each case and
 * closed after it, so a case may change them. The data rows pair the form's values with the
 * expected texts; the page is then read back in parts, the numbered rows of the table, the lines
 * around it and the table's last row for the sum.
 */
#include "SectionFixture.h"
#include "annualsummary/CreatedWaste.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"

#include "testing/PageReading.h"
#include "testing/PlainRows.h"

#include "CellForms.h"
#include "TestMain.h"

namespace {

// The data rows of the page as "code|kind|mass|dry mass", checking that
// they are numbered 1, 2, 3 ...: number and code centred, the kind without
// alignment, the masses right.
QStringList wasteRows(const QString &page)
{
    QStringList rows;
    for (const QString &row : alignedRows(page, {QStringLiteral("center"), QStringLiteral("center"), QString(),
                                                 QStringLiteral("right"), QStringLiteral("right")})) {
        const QString number = row.section(QLatin1Char('|'), 0, 0);
        // A wrong number ends the reading with a single text that names it, so the comparison with
        // the expected rows fails and shows it. The third row, for example, is reached when two
        // are already kept, so it must carry 3.
        if (number != QString::number(rows.size() + 1))
            return {QStringLiteral("row number %1").arg(number)};
        // Drops the number just checked: "1|01 01 01|Nowa <1>|3,000|0,500" is kept from its second
        // field on.
        rows.append(row.section(QLatin1Char('|'), 1));
    }
    return rows;
}

} // namespace

class tst_CreatedWaste : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // For 2024 only the first four records count, and a template of NULL counts like 0. The
        // next three each break one condition: template 1, operation type 1 instead of 5, and no
        // waste. The last three lie in 2023 and 2014 for the cases with dates, one of them on 31
        // December to test the end of a period.
        QVERIFY(m_fixture.open({
                text("INSERT INTO wastes (id, code, name, oldName) VALUES (9001, '01 01 01', 'Nowa <1>', 'Stara 1'), "
                     "(9002, '02 02 02', 'Nowa 2', 'Stara 2'), (9003, '03 03 03', 'Nowa 3', 'Stara 3')"),
                text("INSERT INTO installation_which_produces_wastes (id, name) VALUES (901, 'Piec <A>'), "
                     "(902, 'Kocioł')"),
                text("INSERT INTO industrial_wastes (waste_id, industrialWasteOperationType_id, originDate, "
                     "originWeight, dryWeightA, template, installationWhichProducesWastes_id) VALUES "
                     "(9001, 5, '2024-03-01', 1.0, 0.5, NULL, 901), "
                     "(9001, 5, '2024-06-01', 2.0, NULL, 0, 902), "
                     "(9002, 5, '2024-07-01', 0.0004, NULL, 0, NULL), "
                     "(9003, 5, '2024-07-01', 0.0004, NULL, 0, 901), "
                     "(9001, 5, '2024-01-01', 100, 100, 1, 901), "
                     "(9001, 1, '2024-01-01', 100, 100, 0, 901), "
                     "(NULL, 5, '2024-01-01', 100, 100, 0, 901), "
                     "(9001, 5, '2023-12-31', 7.0, 7.0, 0, 902), "
                     "(9002, 5, '2023-06-01', 1.0, 1.0, 0, 902), "
                     "(9002, 5, '2014-05-05', 3.0, 3.0, 0, NULL)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    void prepare_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<bool>("sum");
        QTest::addColumn<QList<int>>("installations");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("sumRow");
        QTest::addColumn<QStringList>("installationNames");

        // Waste 9001 has 1.0 and 2.0 in 2024, hence 3,000, and its one missing dry mass adds
        // nothing to the 0.5 of the other record. The other two wastes have 0.0004 each, which
        // prints as 0,000; with no dry mass at all the cell stays empty.
        const QStringList lastYear{text("01 01 01|Nowa <1>|3,000|0,500"),
                                   text("02 02 02|Nowa 2|0,000|"), text("03 03 03|Nowa 3|0,000|")};
        const QString lastYearLine = text("Informacja za rok: 2024");
        // The sum adds the masses as rounded for the rows: 3,000 + 0,000 + 0,000. The stored
        // values would add up to 3.0008 and print as 3,001.
        QTest::newRow("no dates: the last year")
                << QDate() << QDate() << true << QList<int>() << lastYearLine << lastYear
                << "3,000|0,500" << QStringList();
        // One date alone is ignored, so the 2023 given here does not change the year.
        QTest::newRow("only from: the last year")
                << QDate(2023, 5, 1) << QDate() << false << QList<int>() << lastYearLine << lastYear
                << QString() << QStringList();
        QTest::newRow("only to: the last year")
                << QDate() << QDate(2023, 5, 1) << false << QList<int>() << lastYearLine << lastYear
                << QString() << QStringList();
        QTest::newRow("whole year 2023")
                << QDate(2023, 1, 1) << QDate(2023, 12, 31) << false << QList<int>()
                << text("Informacja za rok: 2023")
                << QStringList({text("01 01 01|Nowa <1>|7,000|7,000"),
                                text("02 02 02|Nowa 2|1,000|1,000")})
                << QString() << QStringList();
        // Ending a day before the year does drops waste 9001, whose record is dated 31 December,
        // and turns the period line from a year into two dates.
        QTest::newRow("2023 up to 30 December")
                << QDate(2023, 1, 1) << QDate(2023, 12, 30) << false << QList<int>()
                << text("Informacja za okres: od 01-01-2023 do 30-12-2023")
                << QStringList({text("02 02 02|Nowa 2|1,000|1,000")}) << QString() << QStringList();
        QTest::newRow("2014: the old names") << QDate(2014, 1, 1) << QDate(2014, 12, 31) << false
                                             << QList<int>() << text("Informacja za rok: 2014")
                                             << QStringList({text("02 02 02|Stara 2|3,000|3,000")})
                                             << QString() << QStringList();
        // Each 0.0004 is rounded before the sum is taken; 0.0008 added first would print as 0,001.
        // The dry sum prints 0,000 although both rows leave their dry mass empty.
        QTest::newRow("two groups of 0.0004")
                << QDate(2024, 7, 1) << QDate(2024, 7, 1) << true << QList<int>()
                << text("Informacja za okres: od 01-07-2024 do 01-07-2024")
                << QStringList({text("02 02 02|Nowa 2|0,000|"), text("03 03 03|Nowa 3|0,000|")})
                << "0,000|0,000" << QStringList();
        // Waste 9002 drops out because its record of 2024 names no installation. The names follow
        // the order given, 902 before 901, and not the order of the ids.
        QTest::newRow("chosen installations, in the list's order")
                << QDate() << QDate() << false << QList<int>({902, 901}) << lastYearLine
                << QStringList({text("01 01 01|Nowa <1>|3,000|0,500"),
                                text("03 03 03|Nowa 3|0,000|")})
                << QString() << QStringList({text("Kocioł"), text("Piec <A>")});
        // Installation 77 has no row of its own, yet it keeps its place among the names as an
        // empty text. The rows are those of 901 alone, so waste 9001 comes to 1,000 without the
        // 2.0 of 902.
        QTest::newRow("an installation without a row")
                << QDate() << QDate() << false << QList<int>({901, 77}) << lastYearLine
                << QStringList({text("01 01 01|Nowa <1>|1,000|0,500"),
                                text("03 03 03|Nowa 3|0,000|")})
                << QString() << QStringList({text("Piec <A>"), QString()});
        // Where no rows are expected the test ends before it looks at the period or the sum, so
        // both are left null.
        QTest::newRow("sum without rows")
                << QDate(2030, 1, 1) << QDate(2030, 12, 31) << true << QList<int>() << QString()
                << QStringList() << QString() << QStringList();
        QTest::newRow("from after to")
                << QDate(2024, 12, 31) << QDate(2024, 1, 1) << true << QList<int>() << QString()
                << QStringList() << QString() << QStringList();
        QTest::newRow("an installation without records")
                << QDate() << QDate() << true << QList<int>({902}) << QString() << QStringList()
                << QString() << QStringList();
    }

    void prepare()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(bool, sum);
        QFETCH(QList<int>, installations);
        QFETCH(QString, period);
        QFETCH(QStringList, rows);
        QFETCH(QString, sumRow);
        QFETCH(QStringList, installationNames);

        // Installation 902 has records in the fixture, so this case moves them to 901 first. The
        // condition compares the text of the data tag: if the row were renamed only where it is
        // defined, the records would stay and a page would appear.
        if (QByteArray(QTest::currentDataTag()) == "an installation without records")
            QVERIFY(ModuleDatabase::run({QStringLiteral(
                    "UPDATE industrial_wastes SET installationWhichProducesWastes_id=901 "
                    "WHERE installationWhichProducesWastes_id=902")}));

        // A QList<int> has no QVariant constructor of its own, hence fromValue().
        const Document::PageList pages = CreatedWaste().prepare(
                {{QStringLiteral("dateFrom"), from},
                 {QStringLiteral("dateTo"), to},
                 {QStringLiteral("sum"), sum},
                 {QStringLiteral("installations"), QVariant::fromValue(installations)}});
        // Without a matching record there is no page at all, even when the sum was asked for.
        if (rows.isEmpty()) {
            QVERIFY(pages.isEmpty());
            return;
        }
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString page = pages.first().second;
        // The heading, the period line, the table (its head rows first) and
        // the installations chosen, under their caption.
        QStringList reading{text("Dział 2.\tZbiorcze zestawienie danych o rodzajach i ilościach wytworzonych "
                                 "odpadów"),
                            period};
        if (!installationNames.isEmpty())
            reading += QStringList{text("\n\nInstalacje wytwarzające odpady: ")} + installationNames;
        QCOMPARE(pageReading(page), reading);
        QVERIFY(MarkupCells::tables(page).value(0).value(0).head);
        QCOMPARE(wasteRows(page), rows);

        // The sum closes the table: "SUMA:" bold across three columns, the
        // sums right.
        const CellForms::Rows table = CellForms::tables(page).value(0);
        // A null text, not merely an empty one, marks the cases without a sum; the last row of the
        // table must then be an ordinary one.
        if (sumRow.isNull()) {
            QVERIFY(!table.value(table.size() - 1).value(0).startsWith(QStringLiteral("SUMA")));
        } else {
            QCOMPARE(table.value(table.size() - 1),
                     QStringList({QStringLiteral("SUMA:|bold span 3"),
                                  sumRow.section(QLatin1Char('|'), 0, 0) + QStringLiteral("|right"),
                                  sumRow.section(QLatin1Char('|'), 1, 1) + QStringLiteral("|right")}));
        }
    }

    void identity()
    {
        CreatedWaste section;
        // The name has two spaces after the first word, while the heading on the page has one
        // there and a tab after the number.
        QCOMPARE(section.name(), text("Dział  2. Rodzaje i ilości wytworzonych odpadów"));
        QCOMPARE(section.formGroups(), WasteForm::Period | WasteForm::Options | WasteForm::SumOption
                 | WasteForm::Installations | WasteForm::AnnualReportNote | WasteForm::PreviousYearNote);
        QCOMPARE(section.orientation(), 0);
    }

private:
    SectionFixture m_fixture;
};

// A class with Q_OBJECT defined in a source file needs its moc output included in that same file,
// after the class.
VESTRANO_TEST_MAIN(tst_CreatedWaste)
#include "tst_createdwaste.moc"
