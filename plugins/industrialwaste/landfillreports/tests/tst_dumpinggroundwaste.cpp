/*
 * Checks the landfill waste list with its fees at three levels: static helpers of
 * DumpingGroundWaste called on their own, the markup prepare() returns for a period, and the PDF
 * that Documents exports. The markup tests share one path: init() renews the database, the test
 * inserts its records, prepare() returns pairs of a page's name and its markup, and the helpers at
 * the top pick one table out of that markup by its head or by a text in it. Expected cells are
 * written as they print, with decimal commas, so rounding and number format are tested together
 * with the sums. Records must be in the database before prepare() runs, and a MessageAnswers must
 * already exist when a rate is missing, because the message comes up during that call.
 */
#include "landfillreports/DumpingGroundWaste.h"
#include "documents/Documents.h"
#include "frame/SourceText.h"

#include "FixedToday.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "StatementSteps.h"
#include "CellForms.h"
#include "PageContent.h"
#include "TableCell.h"
#include "ToolOutput.h"
#include "WrittenMarkup.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The keys are the ones prepare() and showDocument() are given their period under. The dates go in
// as they come, without sorting, which lets fees() hand over a reversed period.
Document::Values periodOf(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

// The texts of the cells of a table, row by row.
QStringList cellTexts(const MarkupCells::Table &table)
{
    // Flattening loses the row borders, so callers find their place by counting: mid(9) skips the
    // nine head cells of a fee table, mid(3) the three of the communes' table.
    QStringList texts;
    for (const QStringList &row : MarkupCells::texts(table))
        texts += row;
    return texts;
}

// The fee table of the wastes placed selectively, or not: the first or
// the second table of the page whose head repeats on every sheet.
MarkupCells::Table feeTable(const QString &page, bool selective)
{
    // Tables whose first row is a head row are collected in page order. A table without rows is
    // passed over first, since first() must not be called on an empty list.
    QList<MarkupCells::Table> fees;
    for (const MarkupCells::Table &table : MarkupCells::tables(page)) {
        if (!table.isEmpty() && table.first().head)
            fees.append(table);
    }
    // Exactly two such tables are expected. With one or three the position would no longer tell
    // selective from non-selective, so an empty table is returned and the caller's comparison
    // fails instead of reading the wrong one.
    return fees.size() == 2 ? fees.value(selective ? 0 : 1) : MarkupCells::Table();
}

// The table of the holder and the places of use.
MarkupCells::Table usePlacesTable(const QString &page)
{
    return MarkupCells::tableWith(page, text("ODPADY UMIESZCZONE NA SKŁADOWISKU"));
}

// The attributes of the paragraph outside the tables that reads the text,
// with "after" the text of the paragraph before it; none when no such
// paragraph stands there.
QMap<QString, QString> paragraphOf(const QString &page, const QString &paragraphText, QString &after)
{
    // The text part takes no "<", so only paragraphs without inner tags match. A paragraph with a
    // span inside it is not seen, neither as the one looked for nor as the one before.
    static const QRegularExpression paragraph(QStringLiteral("<p( [^>]*)?>([^<]*)</p>"));
    // Everything from the first table on is cut away, so a paragraph between or below tables does
    // not count either.
    const QString outside = page.section(QStringLiteral("<table"), 0, 0);
    QString before;
    for (const QRegularExpressionMatch &match : paragraph.globalMatch(outside)) {
        if (match.captured(2) == paragraphText) {
            // Set only on a match. When the paragraph is missing, the caller's string keeps its
            // old value; when it is the first on the page, the string becomes empty.
            after = before;
            // The leading "<" is dropped and the rest cut at the first ">", which leaves the tag's
            // name and attributes for MarkupCells to split.
            return MarkupCells::attributes(match.captured(0).mid(1).section(QLatin1Char('>'), 0, 0));
        }
        before = match.captured(2);
    }
    // An empty map makes value("bold") an empty string, so a missing paragraph fails the same
    // comparison as one that is not bold.
    return {};
}

// The table of the communes' fees.
MarkupCells::Table communeTable(const QString &page)
{
    return MarkupCells::tableWith(page, text("Suma opłat za składowanie"));
}

// The table of the landfill's decisions.
MarkupCells::Table decisionTable(const QString &page)
{
    return MarkupCells::tableWith(page, text("UMIESZCZENIE ODPADÓW NA SKŁADOWISKU"));
}

} // namespace

// Qt Test runs the private slots: a slot ending in _data supplies the rows for the slot of the
// same name, and init() and cleanup() run around each row, not once per slot. The helper
// fillFees() stands in a plain private section so that it is not run as a test. Tests share only
// the members at the end, and init() and cleanup() renew all of those but the folder.
class tst_DumpingGroundWaste : public QObject
{
    Q_OBJECT

private:
    // Landfill 3 in 2013: 010304 (rate 100) selective 2 Mg at P1 and 3 Mg
    // at P2, non-selective 0.5 Mg at P2; 010309 (rate 50, hydrated) 1 Mg
    // at P1 with 60 % water; and records that must not count.
    void fillFees()
    {
        // Selective fees: 9101 has 2 + 3 = 5 Mg × 100 = 500, 9102 has 1 × 50 × 0.44 = 22, together
        // 522. Non-selective: 0.5 × 100 = 50. Kept out are 9105 (its waste record is a template),
        // 9106 (management type 4, not 3 or 7), 9107 (a method with dump 0) and 9108 (the day
        // before the period). Each of these weighs 9 Mg, so counting one by mistake shifts the
        // sums visibly. The rate of 1000 for 2012 does the same if a rate is taken from the wrong
        // year.
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO wastes (id, code, name, oldName, `index`) VALUES "
                     "(9101, 'X 01', 'Odpad A', 'Odpad A', 0), (9102, 'X 02', 'Odpad B', 'Odpad B', 1)"),
                QStringLiteral("DELETE FROM waste_prices WHERE year=2013"),
                QStringLiteral("INSERT INTO waste_prices (waste_id, year, price) VALUES (9101, 2013, 100), "
                               "(9102, 2013, 50), (9101, 2012, 1000)"),
                QStringLiteral("INSERT INTO neutralization_methods (id, name, dump) VALUES (901, 'D1', 1), "
                               "(902, 'R1', 0)"),
                text("INSERT INTO places (id, address, commune, district) VALUES (901, 'P1', 'Gmina X', 'Pow'), "
                     "(902, 'P2', 'Gmina <Y> & Z', 'Pow')"),
                QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, water, nonselective, template) VALUES "
                               "(9101, 9101, NULL, 0, 0), (9102, 9102, 60, 0, NULL), (9103, 9101, NULL, 1, 0), "
                               "(9104, 9101, NULL, 0, 1)"),
                QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, dumpingGround_id, "
                               "industrialWasteManagementType_id, neutralizationMethod_id, recoveryDate, weight, "
                               "recoveryPlace) VALUES "
                               "(9101, 9101, 3, 3, 901, '2013-03-01', 2.0, 901), "
                               "(9102, 9101, 3, 7, 901, '2013-04-01', 3.0, 902), "
                               "(9103, 9102, 3, 3, 901, '2013-05-01', 1.0, 901), "
                               "(9104, 9103, 3, 3, 901, '2013-06-01', 0.5, 902), "
                               "(9105, 9104, 3, 3, 901, '2013-06-01', 9, 901), "
                               "(9106, 9101, 3, 4, 901, '2013-06-01', 9, 901), "
                               "(9107, 9101, 3, 3, 902, '2013-06-01', 9, 901), "
                               "(9108, 9101, 3, 3, 901, '2012-12-31', 9, 901)"),
        }));
    }

private slots:
    // The folder is checked first because the PDF tests write into it. The date is then fixed, so
    // nothing a page prints can depend on the day the tests run.
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        m_today.reset(new FixedToday(QDate(2014, 3, 31)));
    }

    // Taken down in the reverse of the order they were made: the shown document first, then the
    // fixed date, and the database last, so that the page never outlives the data it was made
    // from.
    void cleanup()
    {
        m_page.reset();
        m_today.reset();
        m_database.reset();
    }

    void hydrationFactor_data()
    {
        QTest::addColumn<float>("water");
        QTest::addColumn<float>("factor");
        // The factor is the dry part of the waste times a multiplier that steps up with the water
        // content. Below 60 % it is the dry part alone, 100 - 59.9 = 40.1 %. At 60 % it is 0.40 ×
        // 1.1 = 0.44, so the factor jumps up there although the waste is wetter. The next rows
        // give 0.30 × 1.2, 0.25 × 1.4, 0.20 × 1.6, 0.16 × 1.8, 0.12 × 2 and 0.08 × 2.4.
        QTest::newRow("59.9") << 59.9f << 0.401f;
        QTest::newRow("60") << 60.0f << 0.44f;
        QTest::newRow("70") << 70.0f << 0.36f;
        QTest::newRow("75") << 75.0f << 0.35f;
        QTest::newRow("80") << 80.0f << 0.32f;
        QTest::newRow("84") << 84.0f << 0.288f;
        QTest::newRow("88") << 88.0f << 0.24f;
        QTest::newRow("92") << 92.0f << 0.192f;
        // The two ends: pure water leaves no dry part to pay for, and a dry waste is charged in
        // full.
        QTest::newRow("100") << 100.0f << 0.0f;
        QTest::newRow("0") << 0.0f << 1.0f;
    }

    void hydrationFactor()
    {
        QFETCH(float, water);
        QFETCH(float, factor);
        // Compared with a tolerance, since values such as 0.288 have no exact float. The margin of
        // 0.00001 is still far smaller than the gap between two steps of the multiplier.
        QVERIFY2(qAbs(DumpingGroundWaste::hydrationFactor(water) - factor) < 1e-5f,
                 qPrintable(QString::number(DumpingGroundWaste::hydrationFactor(water))));
    }

    void fees()
    {
        fillFees();
        MessageAnswers answers;
        // The period is handed over with its ends swapped. prepare() has to put them in order, or
        // it would find no placement between them; the last check of this test reads the ordered
        // dates from the page.
        const auto pages = DumpingGroundWaste().prepare(periodOf(QDate(2013, 12, 31), QDate(2013, 1, 1)));
        // Every placement that counts has its rate for 2013, so no message may come up.
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument 1"));
        const QString page = pages.first().second;
        // The two placements of X 01 at P1 and P2 merge into one row of 5,000 Mg. X 01 has index 0
        // and no water content, so those cells stay empty, while X 02 shows 60,00 and 0,44.
        QCOMPARE(cellTexts(feeTable(page, true)).mid(9),
                 QStringList({"1", "X 01", "Odpad A", "5,000", "", "", "", text("100,00 zł"), text("500,00 zł"),
                              "2", "X 02", "Odpad B", "1,000", "60,00", "0,44", "", text("50,00 zł"),
                              text("22,00 zł"), text("Wysokość opłaty ogółem [zł]"), text("522,00 zł")}));
        // The same waste X 01 gets a row of its own here, because the non-selective placement is
        // kept apart from the selective ones.
        QCOMPARE(cellTexts(feeTable(page, false)).mid(9),
                 QStringList({"1", "X 01", "Odpad A", "0,500", "", "", "", text("100,00 zł"), text("50,00 zł"),
                              text("Wysokość opłaty ogółem [zł]"), text("50,00 zł")}));
        // Two communes of three cells each and a total row of two make eight. Gmina X pays 2 × 100
        // + 22 = 222, the other 3 × 100 + 0.5 × 100 = 350, so this table adds up selective and
        // non-selective fees: 572 = 522 + 50.
        const QStringList communes = cellTexts(communeTable(page)).mid(3);
        QCOMPARE(communes.size(), 8);
        QStringList sums = {communes.at(1) + "=" + communes.at(2), communes.at(4) + "=" + communes.at(5)};
        // Sorting leaves the order of the communes open, so the test fixes only which sum belongs
        // to which commune. "<" sorts before "X".
        sums.sort();
        QCOMPARE(sums, QStringList({"Gmina <Y> & Z=350,00", "Gmina X=222,00"}));
        // The places by their districts, communes and addresses, their texts as they print.
        const QList<QStringList> places = CellForms::rows(usePlacesTable(page));
        // Three head rows and one row for each place. The first two cells of a place's row belong
        // to the holder, hence mid(2) below.
        QCOMPARE(places.size(), 5);
        // P2 comes before P1 because the commune is compared before the address. The commune's
        // name also shows that "<" and "&" from the database are escaped in the markup and read
        // back whole.
        QCOMPARE(places.at(3).mid(2), QStringList({"1|center", "P2", "Gmina <Y> & Z", "Pow"}));
        QCOMPARE(places.at(4).mid(2), QStringList({"2|center", "P1", "Gmina X", "Pow"}));
        QCOMPARE(communes.mid(6), QStringList({text("Wysokość opłaty ogółem [zł]"), "572,00"}));
        // The heads shaded, of their widths; the amounts to the right.
        QCOMPARE(CellForms::rows(communeTable(page), CellForms::HeadRows).first(),
                 QStringList({"Lp|shade 8%", "Gmina|shade 52%",
                              text("Suma opłat za składowanie odpadów w poszczególnych gminach [zł]|shade 40%")}));
        QCOMPARE(CellForms::rows(communeTable(page), CellForms::HeadRows).last(),
                 QStringList({text("Wysokość opłaty ogółem [zł]|span 2"), "572,00|right"}));
        QCOMPARE(CellForms::rows(feeTable(page, true), CellForms::HeadRows).value(1),
                 QStringList({"1|center", "X 01|center", "Odpad A", "5,000|right", "|right", "|right", "|right",
                              text("100,00 zł|right"), text("500,00 zł|right")}));
        // The period as given the wrong way round, in order.
        QCOMPARE(places.first().last(), text("półrocze/rok\n01-01-2013 31-12-2013|span 2"));
    }

    // A fee the database has no rate for is never printed as 0,00 zł: the
    // page and a message say which year lacks its rates (the shipped rates
    // end with 2019), the row reads "brak stawki" and the totals it belongs
    // to "nie obliczono".
    void missingRates_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QStringList>("selective");
        QTest::addColumn<QStringList>("nonselective");
        QTest::addColumn<QStringList>("communes");

        const QString noRate = text("brak stawki");
        const QString none = text("nie obliczono");
        const QString total = text("Wysokość opłaty ogółem [zł]");
        // Removing all rates of 2013 still leaves the 2012 rate of 1000 for waste 9101. It must
        // not stand in for the missing one, so even X 01 reads "brak stawki".
        QTest::newRow("a year without rates")
                << "DELETE FROM waste_prices WHERE year=2013"
                << text("Baza danych nie zawiera stawek opłat za składowanie odpadów za rok 2013. "
                        "Opłat za odpady bez stawki („brak stawki”) nie obliczono.")
                << QStringList{ "1", "X 01", "Odpad A", "5,000", "", "", "", noRate, none,
                                "2", "X 02", "Odpad B", "1,000", "60,00", "0,44", "", noRate, none, total, none }
                << QStringList{ "1", "X 01", "Odpad A", "0,500", "", "", "", noRate, none, total, none }
                << QStringList{ "Gmina <Y> & Z=" + none, "Gmina X=" + none, total, none };
        // Only X 02 loses its rate, which shows how far the gap spreads. The selective total,
        // Gmina X and the overall total contain its fee and are not computed. The non-selective
        // total of 50,00 and the other commune's 350,00 do not contain it and keep their figures.
        QTest::newRow("a waste without its rate")
                << "DELETE FROM waste_prices WHERE year=2013 AND waste_id=9102"
                << text("Baza danych nie zawiera stawek opłat za składowanie niektórych odpadów za rok "
                        "ich umieszczenia na składowisku. Opłat za odpady bez stawki („brak stawki”) "
                        "nie obliczono.")
                << QStringList{ "1", "X 01", "Odpad A", "5,000", "", "", "", text("100,00 zł"),
                                text("500,00 zł"), "2", "X 02", "Odpad B", "1,000", "60,00", "0,44", "",
                                noRate, none, total, none }
                << QStringList{ "1", "X 01", "Odpad A", "0,500", "", "", "", text("100,00 zł"),
                                text("50,00 zł"), total, text("50,00 zł") }
                << QStringList{ "Gmina <Y> & Z=350,00", "Gmina X=" + none, total, none };
    }

    void missingRates()
    {
        QFETCH(QString, statement);
        QFETCH(QString, note);
        QFETCH(QStringList, selective);
        QFETCH(QStringList, nonselective);
        QFETCH(QStringList, communes);
        fillFees();
        // The rates are deleted after fillFees(), which inserts them.
        QVERIFY(ModuleDatabase::run({ statement }));

        // Must exist before prepare() is called, as the message is raised inside that call.
        MessageAnswers answers;
        const auto pages = DumpingGroundWaste().prepare(periodOf(QDate(2013, 1, 1), QDate(2013, 12, 31)));
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first().second;
        // The note a bold paragraph right under the heading.
        QString above;
        // Checks the wording and the bold attribute together, and fills "above" with the paragraph
        // before the note, which the next line compares with the heading.
        QCOMPARE(paragraphOf(page, note, above).value(QStringLiteral("bold")), QStringLiteral("1"));
        QCOMPARE(above, text("Wykaz zawierający informacje o umieszczonych odpadach na składowisku"));
        // The lookbehind keeps amounts such as 100,00 zł or 500,00 zł from matching, since both
        // end in "0,00 zł". Only a zero that stands as the whole amount is refused.
        QVERIFY(!page.contains(QRegularExpression(text("(?<![0-9])0,00 zł"))));
        QCOMPARE(cellTexts(feeTable(page, true)).mid(9), selective);
        QCOMPARE(cellTexts(feeTable(page, false)).mid(9), nonselective);
        const QStringList cells = cellTexts(communeTable(page)).mid(3);
        QCOMPARE(cells.size(), 8);
        QStringList sums = { cells.at(1) + "=" + cells.at(2), cells.at(4) + "=" + cells.at(5) };
        sums.sort();
        // The two sorted sums followed by the label and the value of the total row give the four
        // strings of the expected list.
        QCOMPARE(sums + cells.mid(6), communes);

        // One message for the whole list, titled "Uwaga", naming the catalogue to complete.
        QCOMPARE(answers.asked().size(), 1);
        // Two wastes lack their rate in the first case and several totals are left out, yet the
        // user is asked once.
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QCOMPARE(answers.texts().first(),
                 note + text(" Stawki można uzupełnić w katalogu „Stawki za składowanie odpadów”."));
    }

    // A fee is the product of the figures its row prints, rounded once to
    // the grosz: the mass with every decimal it has (at least the user's
    // three), the rate in złoty and grosze, the coefficient of the water
    // content whole; whatever decimals the user prints masses with.
    void feeOfThePrintedFigures_data()
    {
        // Mass, rate and water are strings because they are put into the SQL text as they stand:
        // "NULL" can then mean no water content, and no decimals are lost on the way through a
        // float.
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("water");
        QTest::addColumn<int>("index");
        // The row's mass, water content, coefficient, rate and fee.
        QTest::addColumn<QStringList>("cells");
        // Not 10,001 at 140,83 zł for 1408,37 zł (10,001 × 140,83 is 1408,44).
        QTest::newRow("10,0005 × 140,83") << "10.0005" << "140.83" << "NULL" << 0
                                          << QStringList{"10,0005", "", "", text("140,83 zł"), text("1408,37 zł")};
        // The rate is rounded to 140,83 before it is multiplied: 10,001 × 140,83 = 1408,44083.
        // With the stored 140,834 the fee would be 1408,48 and would not agree with the row.
        QTest::newRow("a rate stored finer than grosze")
                << "10.001" << "140.834" << "NULL" << 0
                << QStringList{"10,001", "", "", text("140,83 zł"), text("1408,44 zł")};
        // (100 - 65,555) % × 1,1: 1,2345 × 50,00 × 0,378895 is 23,387293875.
        QTest::newRow("a coefficient of a water content")
                << "1.2345" << "50" << "65.555" << 1
                << QStringList{"1,2345", "65,555", "0,378895", text("50,00 zł"), text("23,39 zł")};
        // The coefficient prints without padding zeros, 0,44, while the mass is filled up to three
        // decimals: 2 × 100 × 0,44 = 88,00.
        QTest::newRow("a whole coefficient") << "2" << "100" << "60" << 1
                                             << QStringList{"2,000", "60,00", "0,44", text("100,00 zł"),
                                                            text("88,00 zł")};
        // The water content of a waste whose fee it does not change.
        QTest::newRow("no coefficient of a waste of index 0")
                << "2" << "100" << "60" << 0 << QStringList{"2,000", "60,00", "", text("100,00 zł"), text("200,00 zł")};
    }

    void feeOfThePrintedFigures()
    {
        QFETCH(QString, mass);
        QFETCH(QString, rate);
        QFETCH(QString, water);
        QFETCH(int, index);
        QFETCH(QStringList, cells);
        // One waste, one rate and one placement, so the table has a single row and the total must
        // repeat that row's fee. No place of use is given, since only the fee table is read.
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO wastes (id, code, name, `index`) VALUES (9301, 'Y 01', 'Odpad Y', %1)").arg(index),
                QStringLiteral("INSERT INTO waste_prices (waste_id, year, price) VALUES (9301, 2013, %1)").arg(rate),
                QStringLiteral("INSERT INTO neutralization_methods (id, name, dump) VALUES (901, 'D1', 1)"),
                QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, water, nonselective) VALUES "
                               "(9301, 9301, %1, 0)")
                        .arg(water),
                QStringLiteral("INSERT INTO industrial_waste_managements (industrialWaste_id, dumpingGround_id, "
                               "industrialWasteManagementType_id, neutralizationMethod_id, recoveryDate, weight) "
                               "VALUES (9301, 3, 3, 901, '2013-03-01', %1)")
                        .arg(mass)}));
        MessageAnswers answers;
        const auto pages = DumpingGroundWaste().prepare(periodOf(QDate(2013, 1, 1), QDate(2013, 12, 31)));
        QCOMPARE(pages.size(), 1);
        // The seventh cell, the number of days, stays empty in every case.
        QCOMPARE(cellTexts(feeTable(pages.first().second, true)).mid(9),
                 QStringList({"1", "Y 01", "Odpad Y", cells.at(0), cells.at(1), cells.at(2), "", cells.at(3),
                              cells.at(4), text("Wysokość opłaty ogółem [zł]"), cells.at(4)}));
    }

    void pages()
    {
        // Runs before anything is inserted: a period without placements gives no page at all,
        // rather than a page with empty tables.
        QVERIFY(DumpingGroundWaste().prepare(periodOf(QDate(2013, 1, 1), QDate(2013, 12, 31))).isEmpty());
        fillFees();
        // 9101 loses its landfill to NULL and 9102 to 0, while 9103 and 9104 stay on landfill 3.
        // Two pages are expected, so NULL and 0 must not make a page each.
        QVERIFY(ModuleDatabase::run({QStringLiteral("UPDATE industrial_waste_managements SET dumpingGround_id=NULL "
                                                    "WHERE id=9101"),
                                     QStringLiteral("UPDATE industrial_waste_managements SET dumpingGround_id=0 "
                                                    "WHERE id=9102")}));
        QCOMPARE(DumpingGroundWaste().prepare(periodOf(QDate(2013, 1, 1), QDate(2013, 12, 31))).size(), 2);
    }

    // What the list reads grows with its placements, not with their product
    // by its pages or by the rates: the register is read once for every
    // landfill, and the rates once for each year without one. Counted in
    // SQLite's steps, the same on every machine.
    void readsItsPlacementsOnce_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<int>("growth");
        // The 2,000 placements move from 2 landfills to 20, so there are far more pages over the
        // same placements. Reading the register anew for each page would multiply the steps about
        // as much, well beyond the factor of 2 allowed.
        QTest::newRow("ten times the landfills")
                << QStringList{QStringLiteral("UPDATE industrial_waste_managements SET dumpingGround_id=1+id%20 "
                                              "WHERE id>=100000")}
                << 2;
        // Without a rate for 2013 each placement is one whose rate is missing. Looking the year up
        // again for every such placement would show as growth.
        QTest::newRow("no placement with a rate")
                << QStringList{QStringLiteral("DELETE FROM waste_prices WHERE year=2013")} << 2;
        // The placements are found among their methods' managements, not
        // among every disposal and storage of the register.
        QTest::newRow("fifty times the disposals and storage by other methods")
                << QStringList{QStringLiteral(
                           "WITH RECURSIVE n(i) AS (SELECT 200000 UNION ALL SELECT i+1 FROM n WHERE i<299999) "
                           "INSERT INTO industrial_waste_managements (id, industrialWaste_id, dumpingGround_id, "
                           "industrialWasteManagementType_id, neutralizationMethod_id, recoveryDate, weight, "
                           "recoveryPlace) SELECT i, 100000+i%2000, 1+i%2, 3+4*(i%2), 902, '2013-06-01', 1, 901 "
                           "FROM n")}
                << 2;
    }

    void readsItsPlacementsOnce()
    {
        QFETCH(QStringList, change);
        QFETCH(int, growth);
        fillFees();
        // 2,000 placements of two wastes at two places over the year, on two landfills.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100000 UNION ALL SELECT i+1 FROM n WHERE i<101999) "
                               "INSERT INTO industrial_wastes (id, waste_id, water, nonselective, template) "
                               "SELECT i, 9101+i%2, CASE WHEN i%3=0 THEN 40+i%50 END, i%5=0, 0 FROM n"),
                QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, dumpingGround_id, "
                               "industrialWasteManagementType_id, neutralizationMethod_id, recoveryDate, weight, "
                               "recoveryPlace) SELECT id, id, 1+id%2, 3, 901, date('2013-01-01', '+' || (id%365) || "
                               "' days'), 0.001*(id%997), 901+id%2 FROM industrial_wastes WHERE id>=100000"),
        }));
        const Document::Values period = periodOf(QDate(2013, 1, 1), QDate(2013, 12, 31));
        // Needed for the case without rates, where prepare() raises its message.
        MessageAnswers answers;
        qint64 before = 0;
        {
            // The inner block ends this counter before the change runs. The second counter is made
            // after the change, so the inserted or deleted rows are in neither count.
            const StatementSteps steps;
            // Landfills 1 and 2 from the bulk records and landfill 3 from fillFees().
            QCOMPARE(DumpingGroundWaste().prepare(period).size(), 3);
            before = steps.count();
        }
        QVERIFY(ModuleDatabase::run(change));
        const StatementSteps steps;
        QVERIFY(!DumpingGroundWaste().prepare(period).isEmpty());
        // A bound relative to the first run, not a fixed number, so the test holds when the
        // queries change as long as their cost does not grow with the added data.
        QVERIFY2(steps.count() <= growth * before,
                 qPrintable(QStringLiteral("%1 steps, then %2").arg(before).arg(steps.count())));
    }

    void decisions_data()
    {
        QTest::addColumn<int>("decisions");
        QTest::addColumn<int>("permits");
        // Decisions and permits stand side by side in the same rows, so the longer list sets the
        // number of rows. Both directions are tested because either side may be the one that runs
        // out.
        QTest::newRow("3 and 1") << 3 << 1;
        QTest::newRow("1 and 3") << 1 << 3;
        QTest::newRow("none") << 0 << 0;
    }

    void decisions()
    {
        QFETCH(int, decisions);
        QFETCH(int, permits);
        fillFees();
        // The permits are emptied first so that only those inserted below are counted; the case
        // "none" depends on it.
        QStringList statements = {QStringLiteral("DELETE FROM permissions")};
        // The number fills both %1 marks, since arg() replaces every occurrence of the lowest one.
        // As the day is written "0%1", at most nine decisions give valid dates.
        for (int i = 1; i <= decisions; ++i)
            statements.append(QStringLiteral("INSERT INTO dumping_ground_decisions (dumpingGround_id, aboutA, "
                                             "publisherA, dateA, dateB, dateC) VALUES (3, 'D%1', 'Org', "
                                             "'2010-01-01', '2020-01-01', '2009-12-0%1')").arg(i));
        for (int i = 1; i <= permits; ++i)
            statements.append(QStringLiteral("INSERT INTO permissions (ownerPermission, aboutDecision, "
                                             "publisherName, dateFrom, dateTo) VALUES (1, 'Z%1', 'Urz', "
                                             "'2011-01-01', '2021-01-01')").arg(i));
        QVERIFY(ModuleDatabase::run(statements));
        const auto pages = DumpingGroundWaste().prepare(periodOf(QDate(2013, 1, 1), QDate(2013, 12, 31)));
        QCOMPARE(pages.size(), 1);
        const QString page = pages.first().second;
        const QStringList cells = cellTexts(decisionTable(page)).mid(1);
        // With the first cell dropped, six head cells come before the body, then four cells for
        // each row. Without decisions and permits only those six remain.
        QCOMPARE(cells.size(), 6 + 4 * qMax(decisions, permits));
        for (int row = 0; row < qMax(decisions, permits); ++row) {
            // Cells one and two belong to the decision, three and four to the permit. Past the end
            // of its list a side prints empty cells, which keeps the other side in its columns.
            const QStringList four = cells.mid(6 + 4 * row, 4);
            QCOMPARE(four.at(0), row < decisions ? QStringLiteral("D%1 z dnia 0%1-12-2009\nOrg").arg(row + 1)
                                                 : QString());
            QCOMPARE(four.at(1), row < decisions ? QStringLiteral("01-01-2010 - 01-01-2020") : QString());
            QCOMPARE(four.at(2), row < permits ? QStringLiteral("Z%1\nUrz").arg(row + 1) : QString());
            QCOMPARE(four.at(3), row < permits ? QStringLiteral("01-01-2011 - 01-01-2021") : QString());
        }
    }

    // A record's own "%2" or "%1" is text, not a place for the next value.
    void decisionTextsKeepPercentSigns()
    {
        fillFees();
        // Chained arg() calls would search text already filled in: once "Nr %2/%1" is in the
        // pattern, the next call would put the date in place of its "%1". Each text field carries
        // such a mark, so a single chained call is enough to change a cell.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM permissions"),
                QStringLiteral("INSERT INTO dumping_ground_decisions (dumpingGround_id, aboutA, publisherA, dateA, "
                               "dateB, dateC) VALUES (3, 'Nr %2/%1', 'Org %3', '2010-01-01', '2020-01-01', "
                               "'2009-12-01')"),
                QStringLiteral("INSERT INTO permissions (ownerPermission, aboutDecision, publisherName, dateFrom, "
                               "dateTo) VALUES (1, 'Z %2', 'Urz %1', '2011-01-01', '2021-01-01')"),
        }));
        const auto pages = DumpingGroundWaste().prepare(periodOf(QDate(2013, 1, 1), QDate(2013, 12, 31)));
        QCOMPARE(pages.size(), 1);
        const QStringList cells = cellTexts(decisionTable(pages.first().second)).mid(1);
        QCOMPARE(cells.mid(6), QStringList({QStringLiteral("Nr %2/%1 z dnia 01-12-2009\nOrg %3"),
                                            QStringLiteral("01-01-2010 - 01-01-2020"),
                                            QStringLiteral("Z %2\nUrz %1"),
                                            QStringLiteral("01-01-2011 - 01-01-2021")}));
    }

    // The places of environment use beside the holder: the first on the
    // row of its numbers, each further one on a row of its own, the
    // holder's name and address running down beside them.
    void placesTable_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<QList<QStringList>>("expected");
        // Each string is a cell's text, then its form after "|". Every row covers six columns: 4 +
        // 2 in the first, 2 + 4 in the second. The third lists only four cells, because the
        // holder's head reaches down over the first two columns.
        const QList<QStringList> head{{"ODPADY UMIESZCZONE NA SKŁADOWISKU|shade bold span 4", "półrocze/rok\n01-01-2013 30-06-2013|span 2"},
                                      {"Podmiot korzystający ze środowiska|span 2 rows 2", "Miejsce/miejsca korzystania ze środowiska|span 4"},
                                      {"Lp|6% center", "Adres|22%", "Gmina|18%", "Powiat|18%"}};
        const QStringList numbers{"Regon\nR|18%", "Telefon / Fax\nT|18%"};
        // Even with no place a row numbered 1 is printed with empty cells. It spans two rows,
        // since the holder always takes two: the numbers, then the name and address.
        QTest::newRow("0") << 0
                           << head + QList<QStringList>{numbers + QStringList{"1|rows 2 center", "|rows 2", "|rows 2", "|rows 2"},
                                                        {"Nazwa\nN", "Adres\nA"}};
        QTest::newRow("1") << 1
                           << head + QList<QStringList>{numbers + QStringList{"1|rows 2 center", "a1|rows 2", "c1|rows 2", "d1|rows 2"},
                                                        {"Nazwa\nN", "Adres\nA"}};
        // The second place moves up beside the name and address, so nothing needs to span.
        QTest::newRow("2") << 2
                           << head + QList<QStringList>{numbers + QStringList{"1|center", "a1", "c1", "d1"},
                                                        {"Nazwa\nN", "Adres\nA", "2|center", "a2", "c2", "d2"}};
        // From the third place on the name and address must reach down: with four places over 4 -
        // 1 = 3 rows, the first of which they share with place 2.
        QTest::newRow("4") << 4
                           << head + QList<QStringList>{numbers + QStringList{"1|center", "a1", "c1", "d1"},
                                                        {"Nazwa\nN|rows 3", "Adres\nA|rows 3", "2|center", "a2", "c2", "d2"},
                                                        {"3|center", "a3", "c3", "d3"},
                                                        {"4|center", "a4", "c4", "d4"}};
    }

    void placesTable()
    {
        QFETCH(int, places);
        QFETCH(QList<QStringList>, expected);
        QStringList addresses, communes, districts;
        for (int i = 1; i <= places; ++i) {
            addresses.append(QStringLiteral("a%1").arg(i));
            communes.append(QStringLiteral("c%1").arg(i));
            districts.append(QStringLiteral("d%1").arg(i));
        }
        // The table is written straight from texts, without a database, so the count of places can
        // be set freely.
        const QString markup = WrittenMarkup::of([&](PageContent &page) {
            DumpingGroundWaste::environmentUsePlacesTable(page, QDate(2013, 1, 1), QDate(2013, 6, 30), "R", "T", "N",
                                                          "A", addresses, communes, districts);
        });
        const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
        QCOMPARE(tables.size(), 1);
        QCOMPARE(CellForms::rows(tables.first(), CellForms::HeadRows), expected);
        // Every row as wide as the grid of six columns, with the cells
        // that reach down from rows above.
        QList<int> coveredBelow(6, 0);
        for (int row = 0; row < tables.first().size(); ++row) {
            int column = 0;
            for (const MarkupCells::Cell &cell : tables.first().at(row).cells) {
                // Columns held by a cell from above are skipped, as a browser does when it places
                // the cells of a row.
                while (column < 6 && coveredBelow.at(column) > 0)
                    ++column;
                // The bound of 6 keeps an overlong row from writing past the list; the width check
                // after the loop reports it.
                for (int c = column; c < column + cell.colSpan && c < 6; ++c)
                    coveredBelow[c] = cell.rowSpan;
                column += cell.colSpan;
            }
            QVERIFY2(column <= 6, qPrintable(QStringLiteral("row %1 too wide").arg(row + 1)));
            for (int c = 0; c < 6; ++c) {
                // A column at 0 here was reached neither by this row nor by a cell from above,
                // which would be a hole in the grid.
                QVERIFY2(coveredBelow.at(c) > 0, qPrintable(QStringLiteral("row %1 leaves column %2").arg(row + 1).arg(c)));
                --coveredBelow[c];
            }
        }
        // The lists passed in are left as they were, also with no places, where the table prints a
        // row that is in none of them.
        QCOMPARE(addresses.size(), places);
    }

    void tablePieces()
    {
        const auto forms = [](const WrittenMarkup::Writer &write) {
            return CellForms::table(WrittenMarkup::of(write, true), CellForms::HeadRows);
        };
        // The head: the title a heading outside the table, the table's one row a head row.
        const QString head = WrittenMarkup::of([](PageContent &page) {
            DumpingGroundWaste::feeTableHead(page, QStringLiteral("Tytuł tabeli"));
            page.endTable();
        });
        QCOMPARE(MarkupCells::tables(head).size(), 1);
        QVERIFY(!cellTexts(MarkupCells::tables(head).first()).contains(text("Tytuł tabeli")));
        QVERIFY(ToolOutput::inOrder(head, {text("Tytuł tabeli"), QStringLiteral("Lp.")}));
        QCOMPARE(CellForms::table(head, CellForms::HeadRows),
                 QList<QStringList>({{"head", "Lp.|shade 6% center", "Kod odpadów|shade 9%", "Rodzaj odpadów|shade 23%",
                                      "Masa [Mg]|shade 10%", "Stan uwodnienia [%]|shade 10%", text("Współczynnik|shade 12%"),
                                      text("Liczba dób|shade 9%"), text("Jednostkowa stawka opłaty [zł/Mg]|shade 11%"),
                                      text("Wysokość opłaty [zł]|shade 10%")}}));
        // The total rows end their tables: a table begun after one stands beside it, not in it.
        const auto endsItsTable = [](const WrittenMarkup::Writer &total) {
            return CellForms::tables(WrittenMarkup::of([&total](PageContent &page) {
                page.beginTable();
                total(page);
                page.beginTable();
                page.cellRow(TableCell(), QStringLiteral("po"));
                page.endTable();
            }));
        };
        // The spans fill the grid of each table: 8 + 1 for the nine fee columns, 2 + 1 for the
        // three of the communes. The fee total carries "zł" in its cell, while the communes' total
        // does not, as their column head already names the unit.
        const auto feeTotal = [](PageContent &page) { DumpingGroundWaste::feeTotalRow(page, 1000.5); };
        QCOMPARE(endsItsTable(feeTotal),
                 QList<CellForms::Rows>({{{text("Wysokość opłaty ogółem [zł]|span 8"), text("1000,50 zł|right")}},
                                         {{"po"}}}));
        const auto communeTotal = [](PageContent &page) { DumpingGroundWaste::communeFeeTotalRow(page, 1000.5); };
        QCOMPARE(endsItsTable(communeTotal),
                 QList<CellForms::Rows>({{{text("Wysokość opłaty ogółem [zł]|span 2"), "1000,50|right"}}, {{"po"}}}));
        // A null value prints as an empty cell that keeps its centring, and "<1>" comes back as
        // text and not as a tag.
        QCOMPARE(forms([](PageContent &page) {
                     DumpingGroundWaste::landfillDecisionsRow(page, "D <1>", "2010", "Z", QVariant());
                 }),
                 QList<QStringList>({{"D <1>", "2010|center", "Z", "|center"}}));
        // The signatures: two dotted lines of 57 dots over what each is for.
        const QString dots(57, QLatin1Char('.'));
        QCOMPARE(CellForms::table(WrittenMarkup::of(&DumpingGroundWaste::feeListSignatures)),
                 QList<QStringList>({{dots + "|50% center", dots + "|50% center"},
                                     {"(data)|center", text("(podpis osoby wypełniającej)|center")}}));
    }

    void printed()
    {
        fillFees();
        m_page.reset(new Documents);
        m_page->showDocument(new DumpingGroundWaste, periodOf(QDate(2013, 1, 1), QDate(2013, 12, 31)));
        // One listed page stands for one landfill, not one sheet: the same page fills at least two
        // sheets of the PDF below.
        QCOMPARE(ListedPages(&*m_page).count(), 1);
        ListedPages(&*m_page).setCurrentRow(0);
        MessageAnswers answers;
        // The folder lasts for the whole run, so each exporting test uses a file name of its own
        // and cannot read another test's PDF.
        const QString file = m_folder.filePath(QStringLiteral("wykaz.pdf"));
        QVERIFY(m_page->exportTo(file, QString()));
        QVERIFY(ToolOutput::pdfPageCount(file) >= 2);
        const QString pages = ToolOutput::pdfText(file);
        // Compares the order as well as the presence of the texts: heading, selective fees with
        // their total, non-selective fees, communes, and the overall total last.
        QVERIFY2(ToolOutput::inOrder(pages, {text("Wykaz zawierający informacje o umieszczonych odpadach na "
                                                  "składowisku"),
                                           text("Odpady składowane selektywnie"), text("522,00 zł"),
                                           text("Odpady składowane nieselektywnie"), text("Gmina <Y> & Z"),
                                           text("572,00")}),
                 qPrintable(pages));
    }

    // Printed, the note stands under the heading and no fee reads 0,00 zł.
    void printedWithoutRates()
    {
        fillFees();
        QVERIFY(ModuleDatabase::run({QStringLiteral("DELETE FROM waste_prices WHERE year=2013")}));
        // Made before showDocument(), because showing the document is what raises the message. In
        // printed() all rates are present, so there it can come later.
        MessageAnswers answers;
        m_page.reset(new Documents);
        m_page->showDocument(new DumpingGroundWaste, periodOf(QDate(2013, 1, 1), QDate(2013, 12, 31)));
        QCOMPARE(answers.asked().size(), 1);
        ListedPages(&*m_page).setCurrentRow(0);
        const QString file = m_folder.filePath(QStringLiteral("bez-stawek.pdf"));
        QVERIFY(m_page->exportTo(file, QString()));
        // The note is longer than a line on paper. simplified() turns line breaks into single
        // spaces, so a wrapped sentence is still found as one string.
        const QString pages = ToolOutput::pdfText(file, false).simplified();
        QVERIFY2(ToolOutput::inOrder(pages, {text("na składowisku"),
                                           text("Baza danych nie zawiera stawek opłat za składowanie "
                                                "odpadów za rok 2013."),
                                           text("Odpady składowane selektywnie"), text("brak stawki"),
                                           text("nie obliczono")}),
                 qPrintable(pages));
        QVERIFY(!pages.contains(QRegularExpression(text("(?<![0-9])0,00 zł"))));
    }

private:
    // Removed with its contents when the test object is destroyed, so the exported files last
    // until the end of the run.
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
    QScopedPointer<Documents> m_page;
};

// The include after this line is needed because a class with Q_OBJECT is declared in a .cpp file;
// without it the class's meta-object code would be missing at link time.
VESTRANO_TEST_MAIN(tst_DumpingGroundWaste)
#include "tst_dumpinggroundwaste.moc"
