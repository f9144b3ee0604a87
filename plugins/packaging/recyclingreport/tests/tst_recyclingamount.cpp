/*
 * Builds the recycling report from a few register records and compares the markup it writes with
 * the expected cells. Most tests go the same way: SQL changes fill a renewed database, prepare()
 * makes the single page "Dokument", and the helpers cut one table out of its markup and flatten
 * its rows to texts joined by "|". The changes must run before the report is built. The data
 * functions hold the records and the rows they should give, so a case can be checked by hand. The
 * remaining tests cover the head, the sums called directly, the blank form without a database, and
 * the printed PDF.
 */
#include "documents/PackagingForm.h"
#include "documents/tests/PrintedReport.h"
#include "productfee/ProductionPriceAmount.h"
#include "recyclingreport/RecyclingAmount.h"

#include "CellForms.h"
#include "FixedToday.h"
#include "MarkupCells.h"
#include "PageContent.h"
#include "Paragraph.h"
#include "WrittenMarkup.h"
#include "ToolOutput.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

namespace {

// These texts must equal the names the test database holds for its products: 150 is plastics, 410
// and 450 are both paper, 320 is steel and 2430 is the tyres. The shared name of 410 and 450 is
// what the cases about merging rows rest on.
const QString Plastics = QStringLiteral("Opakowania z tworzyw sztucznych");
const QString Paper = QStringLiteral("Opakowania z papieru i tektury");
const QString Steel = QStringLiteral("Opakowania ze stali, w tym z blachy stalowej");
const QString Tyres = QStringLiteral("opony nowe pneumatyczne z gumy, w rodzaju stosowanych w autobusach i samochodach "
                                     "ciężarowych, o współczynniku obciążenia <=121");
// Seven separators make eight cells, the number of values in a row of the table by material. This
// is a group without recovery records; Zeros is what the metals' sum and the total show when
// nothing was recovered.
const QString Empty = QStringLiteral("|||||||");
const QString Zeros = QStringLiteral("0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00");

// Register records of 2014: product, operation, date, weightA, weightB, weightC.
QString records(const QString &values)
{
    // The records get the ids 1, 2, 3 and so on in the order of the values, as the table starts
    // empty in each test. The recovery and income rows inserted later point to them by these
    // numbers, so changing the order of the values changes what those rows belong to.
    return QStringLiteral("INSERT INTO packaging_wastes(packagingProduct_id, packagingWasteOperation_id, date, weightA, "
                          "weightB, weightC) VALUES ")
            + values;
}

// The default is the whole of 2014, so a case needs to give its records dates in that year to have
// them counted.
QString report(const QDate &from = QDate(2014, 1, 1), const QDate &to = QDate(2014, 12, 31))
{
    // The dateYear of 2000 is there to show that it does not set the period: with both dates null
    // the report is still expected to cover the current year, not 2000.
    RecyclingAmount document(false);
    const Document::PageList pages = document.prepare({{QStringLiteral("dateFrom"), from},
                                                       {QStringLiteral("dateTo"), to},
                                                       {QStringLiteral("dateYear"), 2000}});
    // Another number of pages or another title gives an empty text, which then fails the
    // comparison in the calling test.
    return pages.size() == 1 && pages.first().first == QLatin1String("Dokument") ? pages.first().second : QString();
}

// The report of 2014 after the changes; empty when a change failed.
QString reportAfter(const QStringList &changes)
{
    // A failed change gives empty markup, and for that shownRows returns an empty list. A case
    // that expects no rows therefore needs a further check on the markup, as the table tests make
    // with their contains().
    return ModuleDatabase::run(changes) ? report() : QString();
}

// The rows of the first table of the markup after a text; one row of a
// cell "no …" when the text is not there.
MarkupCells::Table rowsAfter(const QString &markup, const QString &from)
{
    // The callers' texts begin with ">", the end of a tag, so that they match a heading at the
    // start of its paragraph and not the same words within a sentence.
    const qsizetype start = markup.indexOf(from);
    if (start < 0) {
        // The made-up row lets a failed comparison of cells name the heading that was looked for.
        MarkupCells::Cell missing;
        missing.text = QStringLiteral("no ") + from;
        return {MarkupCells::Row{false, {missing}}};
    }
    // The search starts at the heading, so the tables before it are not counted; value(0) gives an
    // empty table instead of failing when none follows.
    return MarkupCells::tables(markup.mid(start)).value(0);
}

// The body rows of a table with a head of three rows, each as the texts of
// its cells joined by "|", a cell whose paragraph is aligned left out; with
// a count, only the row's last cells.
QStringList shownRows(const QString &markup, const QString &heading, int last = 0)
{
    // With a count, cells at the start of a row are dropped. The table by material needs this
    // because the metals' group cell spans three rows and stands only in the first of them: the
    // last eight cells are the figures in any row, the last nine add the label.
    QStringList shown;
    // The first three rows are the column heads. When the heading was not found, the single
    // made-up row is skipped here too and the result is an empty list.
    for (const MarkupCells::Row &row : rowsAfter(markup, heading).mid(3)) {
        QStringList texts;
        for (const MarkupCells::Cell &cell : row.cells) {
            // The count is tested first because first() must not be called on an empty list. Only
            // the first paragraph's attributes decide whether the cell is kept.
            if (cell.paragraphs > 0 && !cell.paragraphAttributes.first().contains(QStringLiteral("align")))
                texts.append(cell.text);
        }
        shown.append((last > 0 ? texts.mid(texts.size() - last) : texts).join(QLatin1Char('|')));
    }
    return shown;
}

// The markup of what the writer writes into a typed page, as the page's
// list writes it.
QString written(const WrittenMarkup::Writer &write)
{
    return WrittenMarkup::of(write);
}

QString reportHead(const QVariant &from, const QVariant &to)
{
    // A lambda is needed to bind the period, since a writer takes the page alone;
    // recyclingSignatures has just that parameter and is passed directly below.
    return written([&](PageContent &page) { RecyclingAmount::recyclingReportHead(page, from, to); });
}

// The test head() has a local variable of the same name, which hides this function there; it is
// called as ::signatures() for that reason.
QString signatures()
{
    return written(&RecyclingAmount::recyclingSignatures);
}

} // namespace

// The recycling report "Sprawozdanie OŚ-OP2" and its blank form.
class tst_RecyclingAmount : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each of its data rows, so no case sees the
    // records of another and the record ids start again at 1.
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
    }

    void cleanup()
    {
        // Harmless after blankForm(), which has already released the database itself: resetting an
        // empty pointer does nothing.
        m_database.reset();
    }

    void document()
    {
        RecyclingAmount report(false);
        RecyclingAmount form(true);
        QCOMPARE(report.name(), QStringLiteral("Osiągnięta wielkość odzysku i recyklingu"));
        QCOMPARE(form.name(), report.name());
        // The value 1 stands for landscape, and the blank form has to share it.
        QCOMPARE(report.orientation(), 1);
        QCOMPARE(form.orientation(), 1);
        QCOMPARE(report.formGroups(), Document::FormGroups(PackagingForm::Dates));
        // The blank form asks for no period, as it would not print one.
        QVERIFY(!form.formGroups());
    }

    void head()
    {
        const QString head = reportHead(QDate(2014, 1, 1), QDate(2014, 12, 31));
        // After the last "|" stand a cell's spans and width. The title covers both rows, so the
        // second row has two cells, the empty one under the marshal's box and the deadline; the
        // widths 33, 34 and 33 percent make up the whole table.
        QCOMPARE(CellForms::table(head),
                 CellForms::Rows(
                         {{QStringLiteral("Marszałek województwa\n...........................\n"
                                          "..........................."),
                           QStringLiteral("Sprawozdanie OŚ-OP2\no wielkości wprowadzonych na rynek krajowy opakowań i "
                                          "produktów, osiągniętych wielkościach odzysku i recyklingu odpadów "
                                          "opakowaniowych i poużytkowych oraz wpływach z opłat produktowych za okres "
                                          "od 01-01-2014 do 31-12-2014|rows 2 34%"),
                           QStringLiteral("Adresat:\n1) Minister Środowiska\n2) Narodowy Fundusz Ochrony Środowiska i "
                                          "Gospodarki Wodnej")},
                          {QStringLiteral("|33%"),
                           QStringLiteral("Przekazać w terminie do dnia 30 kwietnia roku kalendarzowego następującego "
                                          "po roku, którego sprawozdanie dotyczy|33%")}}));
        // A null start gives dots while the end is still printed, so the two dates are handled
        // independently. The day and month differ here, 3 February, which shows that the day comes
        // first. Replacing the period in the earlier head proves that nothing else changes.
        QCOMPARE(reportHead(QVariant(), QDate(2014, 2, 3)),
                 QString(head).replace(QLatin1String("od 01-01-2014 do 31-12-2014"),
                                       QLatin1String("od ........ do 03-02-2014")));
        // Three dotted lines over their captions, centred, a third each, unframed.
        const QString signatures = ::signatures();
        // The signatures are laid out as a table too, and the border attribute is what keeps its
        // lines from showing.
        QVERIFY(signatures.startsWith(QLatin1String("<table border='0'>")));
        const QString dots = QStringLiteral("..............|33% center");
        QCOMPARE(CellForms::table(signatures),
                 CellForms::Rows({{dots, dots, dots},
                                  {QStringLiteral("(imię, nazwisko i telefon osoby, która sporządziła "
                                                  "sprawozdanie)|33% center"),
                                   QStringLiteral("(miejscowość, data)|33% center"),
                                   QStringLiteral("(marszałek województwa)|33% center")}}));
    }

    // The period: ordered, and from 1 January of this year to today where missing.
    void period_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("shown");
        // The same period is expected for the given and the reversed dates: the two are swapped,
        // not refused.
        QTest::newRow("given") << QDate(2014, 1, 1) << QDate(2014, 12, 31) << "od 01-01-2014 do 31-12-2014";
        QTest::newRow("reversed") << QDate(2014, 12, 31) << QDate(2014, 1, 1) << "od 01-01-2014 do 31-12-2014";
        QTest::newRow("none") << QDate() << QDate() << "od 01-01-2024 do 20-05-2024";
    }

    void period()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, shown);
        // Fixes today at 20 May 2024 for the whole test; without it the row "none" would change
        // its result from day to day.
        FixedToday today(QDate(2024, 5, 20));
        // One record lies in 2014 and one on the fixed day itself. The first table thus shows 7,00
        // or 5,00 depending on the period, and the second also proves that the last day is
        // included.
        QVERIFY(ModuleDatabase::run({records("(150, 1, '2014-06-01', 7, NULL, NULL), (150, 1, '2024-05-20', 5, "
                                             "NULL, NULL)")}));
        const QString markup = report(from, to);
        QVERIFY(markup.startsWith(QLatin1String("<table>")));
        // The closing tag is part of the text looked for, so nothing may follow the end date.
        QVERIFY(markup.contains(QStringLiteral("za okres ") + shown + QStringLiteral("</p>")));
        // The fields count from 0: number, name, then the mass placed on the market.
        QCOMPARE(shownRows(markup, QStringLiteral(">1.1 Opakowania")).value(0).section(QLatin1Char('|'), 2, 2),
                 from.isValid() ? QStringLiteral("7,00") : QStringLiteral("5,00"));
    }

    // Table 1.1: a row per run of packaging of one name, in the order of the ids.
    void packagingTable_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("rows");
        // Operation 1 gives the first two figures (1000 and 100), 2 the recovery (300, 250) and 3
        // the recycling (100, 100); operation 4 does not enter the row. The levels are 300 / 1000
        // = 30,00 and 100 / 1000 = 10,00. The first and last day of the year count, while the 5000
        // on the days just outside would show at once.
        QTest::newRow("operations")
                << QStringList{records("(150, 1, '2014-01-01', 1000, 100, NULL), (150, 2, '2014-12-31', 300, NULL, "
                                       "250), (150, 3, '2014-06-01', 100, NULL, 100), (150, 4, '2014-06-01', 200, "
                                       "NULL, 150), (150, 1, '2015-01-01', 5000, NULL, NULL), (150, 2, '2013-12-31', "
                                       "5000, NULL, NULL)")}
                << QStringList{"1|" + Plastics
                               + "|1000,00|100,00|-|-|300,00|250,00|100,00|100,00|30,00|10,00|-|-"};
        // The products 410 and 450 follow each other and share a name, so they become one row: 100
        // + 300 = 400 placed, and 200 / 400 gives the level 50,00.
        QTest::newRow("one name, two products")
                << QStringList{records("(410, 1, '2014-02-01', 100, NULL, NULL), (450, 1, '2014-02-01', 300, 20, "
                                       "NULL), (450, 2, '2014-02-01', 200, NULL, NULL)")}
                << QStringList{"1|" + Paper + "|400,00|20,00|-|-|200,00|0,00|0,00|0,00|50,00|0,00|-|-"};
        // Product 430 comes between the two paper products by id and breaks the run, so paper
        // takes two rows and is not merged across it. The angle brackets in the name must come
        // back as text.
        QTest::newRow("another name between")
                << QStringList{"INSERT OR REPLACE INTO packaging_products(id, name, parent_id, packaging) "
                               "VALUES (430, 'Opakowania <inne>', 40, 1)",
                               records("(410, 1, '2014-02-01', 100, NULL, NULL), (430, 1, '2014-02-01', 10, NULL, "
                                       "NULL), (450, 1, '2014-02-01', 300, NULL, NULL)")}
                << QStringList{"1|" + Paper + "|100,00|0,00|-|-|0,00|0,00|0,00|0,00|0,00|0,00|-|-",
                               "2|Opakowania <inne>|10,00|0,00|-|-|0,00|0,00|0,00|0,00|0,00|0,00|-|-",
                               "3|" + Paper + "|300,00|0,00|-|-|0,00|0,00|0,00|0,00|0,00|0,00|-|-"};
        // The limit is strict: 100 of 100 still prints as 100,00, whereas 100.5 of 100 prints as
        // >100. The next case swaps the two levels, so both columns are tested on both sides of
        // the limit.
        QTest::newRow("recovery at, recycling above the mass placed")
                << QStringList{records("(150, 1, '2014-02-01', 100, NULL, NULL), (150, 2, '2014-02-01', 100, NULL, "
                                       "NULL), (150, 3, '2014-02-01', 100.5, NULL, NULL)")}
                << QStringList{"1|" + Plastics + "|100,00|0,00|-|-|100,00|0,00|100,50|0,00|100,00|>100|-|-"};
        QTest::newRow("recovery above, recycling at the mass placed")
                << QStringList{records("(150, 1, '2014-02-01', 100, NULL, NULL), (150, 2, '2014-02-01', 150, NULL, "
                                       "NULL), (150, 3, '2014-02-01', 100, NULL, NULL)")}
                << QStringList{"1|" + Plastics + "|100,00|0,00|-|-|150,00|0,00|100,00|0,00|>100|100,00|-|-"};
        // With no mass placed on the market there is nothing to divide by, and both levels are
        // 0,00 while the recovered and recycled masses are still shown.
        QTest::newRow("nothing placed")
                << QStringList{records("(150, 2, '2014-02-01', 50, NULL, 40), (150, 3, '2014-02-01', 20, NULL, 10)")}
                << QStringList{"1|" + Plastics + "|0,00|0,00|-|-|50,00|40,00|20,00|10,00|0,00|0,00|-|-"};
        QTest::newRow("only placing on the market")
                << QStringList{records("(150, 1, '2014-02-01', 500, NULL, NULL)")}
                << QStringList{"1|" + Plastics + "|500,00|0,00|-|-|0,00|0,00|0,00|0,00|0,00|0,00|-|-"};
        // A missing name counts as a name of its own: products 220 and 610 get rows with an empty
        // name and are not joined to the row before. The figures must not leak between neighbours
        // either, so the masses differ: 5, 10, 20 and 40.
        QTest::newRow("a product without a name")
                << QStringList{"UPDATE packaging_products SET name=NULL WHERE id IN (220, 610)",
                               records("(150, 1, '2014-02-01', 5, NULL, NULL), (220, 1, '2014-02-01', 10, NULL, "
                                       "NULL), (220, 2, '2014-02-01', 10, NULL, NULL), (320, 1, '2014-02-01', 20, "
                                       "NULL, NULL), (610, 1, '2014-02-01', 40, NULL, NULL)")}
                << QStringList{"1|" + Plastics + "|5,00|0,00|-|-|0,00|0,00|0,00|0,00|0,00|0,00|-|-",
                               "2||10,00|0,00|-|-|10,00|0,00|0,00|0,00|100,00|0,00|-|-",
                               "3|" + Steel + "|20,00|0,00|-|-|0,00|0,00|0,00|0,00|0,00|0,00|-|-",
                               "4||40,00|0,00|-|-|0,00|0,00|0,00|0,00|0,00|0,00|-|-"};
        // Product 2430 is not packaging, so its record must leave table 1.1 without a single row.
        QTest::newRow("no records") << QStringList{records("(2430, 1, '2014-02-01', 5, NULL, NULL)")}
                                    << QStringList();
    }

    void packagingTable()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, rows);
        const QString markup = reportAfter(changes);
        // The order of the rows is compared as well, and with it the running numbers in the first
        // cell.
        QCOMPARE(shownRows(markup, QStringLiteral(">1.1 Opakowania")), rows);
        // The table is closed before the table by material.
        QVERIFY(markup.contains(QStringLiteral("</tr></table><break/>")
                                + WrittenMarkup::openTable(&ProductionPriceAmount::packagingRecoveryTableHead)));
        // The head and table 1.1 follow each other directly, with no break, so that they can share
        // the first sheet.
        QVERIFY(markup.startsWith(reportHead(QDate(2014, 1, 1), QDate(2014, 12, 31))
                                  + WrittenMarkup::openTable(&RecyclingAmount::packagingSectionHead)));
    }

    // The table by material: the sums of the recovery records per packaging group.
    void materialTable_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("rows");
        const QString paper = QStringLiteral("500,00|300,00|50,00|350,00|100,00||20,00|470,00");
        // Products 450 and 410 belong to one group, whatever the operation of their records: the
        // mass is 400 + 100 = 500, the recycling 300 + 50 = 350 and the whole recovery 350 + 60 +
        // 40 + 20 = 470. The sixth figure is null in both records and stays empty in the group's
        // row, but the total row prints it as 0,00.
        QTest::newRow("paper")
                << QStringList{records("(450, 1, '2014-01-01', 1, NULL, NULL), (410, 2, '2014-12-31', 1, NULL, "
                                       "NULL)"),
                               "INSERT INTO packaging_waste_recaptures(packagingWaste_id, recoveryMass, "
                               "recoveryRecycling, recoveryOtherRecycling, recoveryThermalA, recoveryThermalB, "
                               "recoveryOther) VALUES (1, 400, 300, NULL, 60, NULL, 20), (2, 100, NULL, 50, 40, "
                               "NULL, NULL)"}
                << QStringList{Empty, Empty, paper, Empty, Empty, Zeros, Empty,
                               "500,00|300,00|50,00|350,00|100,00|0,00|20,00|470,00"};
        // Product 220 fills the aluminium row, 320 the steel row, and the metals' row adds them:
        // 10 + 20 = 30 and 15 + 30 = 45. The total is also 30 and 45, so the metals are not
        // counted twice. Product 520 has a record with nothing but nulls: its figures stay empty,
        // yet the two computed sums print 0,00, unlike a group without records.
        QTest::newRow("metals and empty figures")
                << QStringList{records("(220, 1, '2014-03-01', 1, NULL, NULL), (320, 1, '2014-03-01', 1, NULL, "
                                       "NULL), (520, 1, '2014-03-01', 1, NULL, NULL)"),
                               "INSERT INTO packaging_waste_recaptures(packagingWaste_id, recoveryMass, "
                               "recoveryRecycling, recoveryOtherRecycling, recoveryThermalA, recoveryThermalB, "
                               "recoveryOther) VALUES (1, 10, 1, 2, 3, 4, 5), (2, 20, 2, 4, 6, 8, 10), "
                               "(3, NULL, NULL, NULL, NULL, NULL, NULL)"}
                << QStringList{"|||0,00||||0,00", Empty, Empty,
                               "10,00|1,00|2,00|3,00|3,00|4,00|5,00|15,00",
                               "20,00|2,00|4,00|6,00|6,00|8,00|10,00|30,00",
                               "30,00|3,00|6,00|9,00|9,00|12,00|15,00|45,00", Empty,
                               "30,00|3,00|6,00|9,00|9,00|12,00|15,00|45,00"};
        // 10,004 and 20,004 print 10,00 and 20,00: the metals' and the whole
        // sums are 30,00, the sum of the printed rows (not 30,01).
        QTest::newRow("sums of the printed figures")
                << QStringList{records("(220, 1, '2014-03-01', 1, NULL, NULL), (320, 1, '2014-03-01', 1, NULL, "
                                       "NULL), (520, 1, '2014-03-01', 1, NULL, NULL)"),
                               "INSERT INTO packaging_waste_recaptures(packagingWaste_id, recoveryMass, "
                               "recoveryRecycling, recoveryOtherRecycling, recoveryThermalA, recoveryThermalB, "
                               "recoveryOther) VALUES (1, 10.004, 1, 2, 3, 4, 5), (2, 20.004, 2, 4, 6, 8, 10), "
                               "(3, NULL, NULL, NULL, NULL, NULL, NULL)"}
                << QStringList{"|||0,00||||0,00", Empty, Empty,
                               "10,00|1,00|2,00|3,00|3,00|4,00|5,00|15,00",
                               "20,00|2,00|4,00|6,00|6,00|8,00|10,00|30,00",
                               "30,00|3,00|6,00|9,00|9,00|12,00|15,00|45,00", Empty,
                               "30,00|3,00|6,00|9,00|9,00|12,00|15,00|45,00"};
        // Outside the period, a product that is not packaging, a group outside the six.
        QTest::newRow("nothing that counts")
                << QStringList{"UPDATE packaging_products SET packaging=0 WHERE id=150",
                               "INSERT OR REPLACE INTO packaging_products(id, name, parent_id, packaging) "
                               "VALUES (990, 'Inne', 999, 1)",
                               records("(450, 1, '2013-12-31', 1, NULL, NULL), (450, 1, '2015-01-01', 1, NULL, "
                                       "NULL), (150, 1, '2014-03-01', 1, NULL, NULL), (990, 1, '2014-03-01', 1, "
                                       "NULL, NULL)"),
                               "INSERT INTO packaging_waste_recaptures(packagingWaste_id, recoveryMass) VALUES "
                               "(1, 1), (2, 2), (3, 3), (4, 4)"}
                << QStringList{Empty, Empty, Empty, Empty, Empty, Zeros, Empty, Zeros};
    }

    void materialTable()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, rows);
        const QString markup = reportAfter(changes);
        // Eight cells from the end leave out the labels and the metals' group cell, so the rows
        // compare alike.
        QCOMPARE(shownRows(markup, QStringLiteral(">Tabela 2"), 8), rows);
        // The product fee report's rows: the labels, the metals' group cell.
        const MarkupCells::Table shown = rowsAfter(markup, QStringLiteral(">Tabela 2"));
        // Index 6 is the fourth body row after three head rows, that is aluminium, the first of
        // the three rows the metals' cell spans.
        QCOMPARE(CellForms::form(shown.value(6).cells.value(0)), QStringLiteral("Opakowania z metali|rows 3 10%"));
        // Index 10 is the eighth and last body row; its label takes the place of both the group
        // and the material cell.
        QCOMPARE(CellForms::form(shown.value(10).cells.value(0)), QStringLiteral("Razem:|span 2"));
        // The products table must start behind a break, right after the table by material is
        // closed.
        QVERIFY(markup.contains(QStringLiteral("</tr></table><break/>") + WrittenMarkup::openTable(&RecyclingAmount::productRecoveryTableHead)));
    }

    void recaptureSums()
    {
        // Just the mass is filled, so the sums of the other figures have nothing but nulls to add.
        QVERIFY(ModuleDatabase::run({records("(450, 1, '2014-01-01', 1, NULL, NULL)"),
                                     "INSERT INTO packaging_waste_recaptures(packagingWaste_id, recoveryMass, "
                                     "recoveryThermalB) VALUES (1, 7, NULL)"}));
        std::array<QVariant, 8> values;
        // Filling the array beforehand shows that the call overwrites all eight values; a 1 left
        // standing would be found below.
        values.fill(1);
        // The period is a single day, the record's own, so both ends must be inclusive. Group 40
        // is the parent of product 450.
        RecyclingAmount::recaptureSums(values, QDate(2014, 1, 1), QDate(2014, 1, 1), 40);
        QCOMPARE(values[0], QVariant(7.0));
        // A sum over nulls alone stays null and is not turned into zero; the two computed values,
        // at 3 and 7, are 0,00 instead.
        QVERIFY(values[1].isNull());
        QCOMPARE(Document::valueText(values[3]), QStringLiteral("0,00"));
        QVERIFY(values[5].isNull());
        QCOMPARE(Document::valueText(values[7]), QStringLiteral("0,00"));
        // Figures of 1,005 print 1,01 (the decimal typed, whatever real holds
        // it): the whole recycling and recovery are the sums of the printed
        // figures, 2,02 and 5,05.
        QVERIFY(ModuleDatabase::run({"UPDATE packaging_waste_recaptures SET recoveryRecycling=1.005, "
                                     "recoveryOtherRecycling=1.005, recoveryThermalA=1.005, recoveryThermalB=1.005, "
                                     "recoveryOther=1.005"}));
        RecyclingAmount::recaptureSums(values, QDate(2014, 1, 1), QDate(2014, 1, 1), 40);
        QCOMPARE(Document::valueText(values[3]), QStringLiteral("2,02"));
        QCOMPARE(Document::valueText(values[7]), QStringLiteral("5,05"));
        // The day after has no records. The array still holds the figures of the previous call, so
        // this also checks that they are replaced by empty texts.
        RecyclingAmount::recaptureSums(values, QDate(2014, 1, 2), QDate(2014, 1, 2), 40);
        for (const QVariant &value : values)
            QCOMPARE(value, QVariant(QString()));
    }

    // Table 3: products, the packaging flag empty.
    void productTable_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("rows");
        // Operations 4 and 6 carry 999, a figure that would stand out if they were counted. The
        // levels are 50 / 200 = 25,00 and 30 / 200 = 15,00, and the packaging record of product
        // 150 gets no row here.
        QTest::newRow("tyres")
                << QStringList{records("(2430, 1, '2014-02-01', 200, NULL, NULL), (2430, 2, '2014-02-01', 50, "
                                       "NULL, 40), (2430, 3, '2014-02-01', 30, NULL, 30), (2430, 4, '2014-02-01', "
                                       "999, NULL, 999), (2430, 6, '2014-02-01', 999, NULL, 999), (150, 1, "
                                       "'2014-02-01', 1, NULL, NULL)")}
                << QStringList{"1|" + Tyres
                               + "|25.11.13-55.00|szt.|200,00|-|-|50,00|40,00|30,00|30,00|25,00|15,00|-|-"};
        // Recovering 20 of 10 gives >100. Product 2440 has a record of the same day but its flag
        // is 0 and not empty, so it is missing from the table.
        QTest::newRow("recovered above the mass placed, then a product of the flag 0")
                << QStringList{"UPDATE packaging_products SET packaging=0 WHERE id=2440",
                               records("(2420, 1, '2014-02-01', 10, NULL, NULL), (2420, 2, '2014-02-01', 20, NULL, "
                                       "NULL), (2440, 1, '2014-02-01', 10, NULL, NULL)")}
                << QStringList{"1|opony nowe pneumatyczne z gumy, w rodzaju stosowanych w samochodach osobowych|"
                               "25.11.11|szt.|10,00|-|-|20,00|0,00|0,00|0,00|>100|0,00|-|-"};
        // The name and the symbol hold characters that mean something in markup. Written as they
        // are, "<b>" would be a tag and not part of the cell's text.
        QTest::newRow("name and symbol escaped, the level not")
                << QStringList{"UPDATE packaging_products SET name='Opony <R15> & felgi', pkwiu='22.11<b>' "
                               "WHERE id=2420",
                               records("(2420, 1, '2014-02-01', 10, NULL, NULL), (2420, 2, '2014-02-01', 20, NULL, "
                                       "NULL)")}
                << QStringList{"1|Opony <R15> & felgi|22.11<b>|szt.|10,00|-|-|20,00|0,00|0,00|0,00|>100|"
                               "0,00|-|-"};
        QTest::newRow("none") << QStringList{records("(150, 1, '2014-02-01', 1, NULL, NULL)")} << QStringList();
    }

    void productTable()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, rows);
        const QString markup = reportAfter(changes);
        QCOMPARE(shownRows(markup, QStringLiteral(">Tabela 3 - Produkty")), rows);
        // Section 2 has its own heading before the caption of table 2.1, so it is written here
        // apart from the table head.
        const QString heading = written([](PageContent &page) {
            page.paragraph(Paragraph().heading(2), QStringLiteral("Dział 2. Wpływy z opłaty produktowej"));
        });
        // The break stands before the section heading, not between it and the table, which keeps
        // the heading on the sheet of its table.
        QVERIFY(markup.contains(QStringLiteral("</table><break/>") + heading + WrittenMarkup::openTable([](PageContent &page) {
                                    RecyclingAmount::incomeTableHead(page, QStringLiteral("2.1 Opakowania"));
                                })));
    }

    // Section 2: a row per income record, the total "RAZEM".
    void incomeTables_data()
    {
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("packaging");
        QTest::addColumn<QStringList>("products");
        const QString zeros = QStringLiteral("RAZEM|0,00|0,00|0,00|0,00|0,00");
        // Without income records the tables are not left out: both print their total row, with
        // zeros.
        QTest::newRow("none") << QStringList() << QStringList{zeros} << QStringList{zeros};
        // Two incomes of one record give two rows with their own numbers; the second holds nulls,
        // prints empty cells and adds nothing to the total. The columns show cashAmount before
        // cashInterest, 110 then 10, the reverse of the order inserted. The incomes of records 3
        // (flag 0) and 4 (dated 2015) must appear in neither table.
        QTest::newRow("income records")
                << QStringList{"UPDATE packaging_products SET packaging=0 WHERE id=2440",
                               records("(150, 1, '2014-03-01', 1, NULL, NULL), (2430, 1, '2014-03-01', 1, NULL, "
                                       "NULL), (2440, 1, '2014-03-01', 1, NULL, NULL), (150, 1, '2015-03-01', 1, "
                                       "NULL, NULL)"),
                               "INSERT INTO packaging_waste_incomes(packagingWaste_id, incomeAll, incomeRecovery, "
                               "incomeRecycling, cashInterest, cashAmount) VALUES (1, 1000, 600, 400, 10, 110), "
                               "(1, NULL, NULL, NULL, NULL, NULL), (2, 5, 3, 2, 1, 4), (3, 9, 9, 9, 9, 9), "
                               "(4, 9, 9, 9, 9, 9)"}
                << QStringList{"1|" + Plastics + "|1000,00|600,00|400,00|110,00|10,00", "2|" + Plastics + "|||||",
                               "RAZEM|1000,00|600,00|400,00|110,00|10,00"}
                << QStringList{"1|" + Tyres + "|5,00|3,00|2,00|4,00|1,00", "RAZEM|5,00|3,00|2,00|4,00|1,00"};
    }

    void incomeTables()
    {
        QFETCH(QStringList, changes);
        QFETCH(QStringList, packaging);
        QFETCH(QStringList, products);
        const QString markup = reportAfter(changes);
        QCOMPARE(shownRows(markup, QStringLiteral(">2.1 Opakowania")), packaging);
        QCOMPARE(shownRows(markup, QStringLiteral(">2.2 Produkty")), products);
        // No break within section 2 or before the signatures.
        const QString section = markup.mid(markup.indexOf(QStringLiteral(">Dział 2.")));
        // The text from the section heading to the end of the report is searched, so both income
        // tables and the signatures are covered.
        QVERIFY(!section.contains(QLatin1String("<break/>")));
        QVERIFY(section.endsWith(QStringLiteral("</tr></table>") + signatures()));
    }

    // The blank form reads no database: it builds with none open.
    void blankForm()
    {
        // The database must be released before its connection is removed, since Qt expects no user
        // of a connection to be left at that point. init() renews it for the test that follows.
        m_database.reset();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        RecyclingAmount form(true);
        // The dates are passed on purpose: the form has to ignore them, which the search for
        // "2014" below confirms.
        const Document::PageList pages = form.prepare({{QStringLiteral("dateFrom"), QDate(2014, 1, 1)},
                                                       {QStringLiteral("dateTo"), QDate(2014, 12, 31)}});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
        const QString markup = pages.first().second;
        // Two null dates give the head with dots in place of the whole period.
        QVERIFY(markup.startsWith(reportHead(QVariant(), QVariant())));
        QVERIFY(!markup.contains(QLatin1String("2014")));
        // Thirteen separators are fourteen cells: the number, the name and the twelve figures, in
        // six empty rows.
        QCOMPARE(shownRows(markup, QStringLiteral(">1.1 Opakowania")), QStringList(6, QStringLiteral("|||||||||||||")));
        QCOMPARE(shownRows(markup, QStringLiteral(">Tabela 2"), 8), QStringList(8, Empty));
        // Nine cells from the end add the label, so the materials are printed on the blank form
        // although the figures are empty.
        QCOMPARE(shownRows(markup, QStringLiteral(">Tabela 2"), 9).at(3),
                 QStringLiteral("Opakowania z aluminium|") + Empty);
        // Fifteen cells: number, name, symbol, unit and eleven figures. The unit is empty too, as
        // it is written only for a row with a number.
        QCOMPARE(shownRows(markup, QStringLiteral(">Tabela 3 - Produkty")),
                 QStringList(6, QStringLiteral("||||||||||||||")));
        for (const char *caption : {">2.1 Opakowania", ">2.2 Produkty"}) {
            // Seven empty rows, then the total. Its five values are blank here, not the 0,00 that
            // the report prints without records.
            QCOMPARE(shownRows(markup, QLatin1String(caption)),
                     QStringList(7, QStringLiteral("||||||")) << QStringLiteral("RAZEM|||||"));
        }
        // The column heads of the tables that run over many sheets head
        // every sheet: their three rows, and no other, are head rows.
        for (const char *caption :
             {">1.1 Opakowania", ">Tabela 3 - Produkty", ">2.1 Opakowania", ">2.2 Produkty"}) {
            QList<bool> heads;
            for (const MarkupCells::Row &row : rowsAfter(markup, QLatin1String(caption)))
                heads.append(row.head);
            // The fourth row must already be a body row; the count below then rules out a head row
            // further down.
            QCOMPARE(heads.mid(0, 4), QList<bool>({true, true, true, false}));
            QCOMPARE(heads.count(true), 3);
        }
        // The breaks stand after table 1.1, after the table by material and after the products
        // table.
        QCOMPARE(markup.count(QLatin1String("<break/>")), 3);
        QVERIFY(markup.endsWith(QStringLiteral("</table>") + signatures()));
    }

    void printed()
    {
        QVERIFY(ModuleDatabase::run({records("(150, 1, '2014-02-01', 1000, NULL, NULL), (2430, 1, '2014-02-01', 200, "
                                             "NULL, NULL)")}));
        // The folder and the PDF in it are deleted when this object goes out of scope, so the file
        // has to be read within the test.
        QTemporaryDir folder;
        const QString file = printedReport(new RecyclingAmount(false),
                                           {{QStringLiteral("dateFrom"), QDate(2014, 1, 1)},
                                            {QStringLiteral("dateTo"), QDate(2014, 12, 31)}},
                                           folder);
        QVERIFY(!file.isEmpty());
        QVERIFY(ToolOutput::landscape(file));
        // The white space is collapsed so that a text wrapped over several lines in a narrow cell
        // can still be found as one phrase.
        const QString text = ToolOutput::pdfText(file, false).simplified();
        QVERIFY2(ToolOutput::inOrder(text, {"Sprawozdanie OŚ-OP2", "za okres od 01-01-2014 do 31-12-2014",
                                            "1.1 Opakowania", "1000,00", "Tabela 2", "Tabela 3 - Produkty", "200,00",
                                            "Dział 2.", "2.1 Opakowania", "2.2 Produkty", "(marszałek województwa)"}),
                 qPrintable(text));
        // No stray letter in the head: nothing but the texts of the form
        // before the deadline.
        const QString head = text.left(text.indexOf(QLatin1String("Przekazać w terminie")));
        // A lone "a" between spaces is looked for as a word of its own, so the letter inside the
        // words of the form does not count. The head must not be empty, or the check would pass
        // without having seen any text.
        QVERIFY2(!head.isEmpty() && !head.split(QLatin1Char(' ')).contains(QLatin1String("a")),
                 qPrintable(head));
        // The table by material, the products and section 2 each start a page.
        const QStringList pages = ToolOutput::pdfText(file).split(QLatin1Char('\f'));
        // The pages are separated by form feeds. The number is checked first because at() must not
        // be called beyond the end of the list.
        QVERIFY(pages.size() >= 4);
        QVERIFY(pages.at(1).simplified().startsWith(QLatin1String("Tabela 2")));
        QVERIFY(pages.at(2).simplified().startsWith(QLatin1String("Tabela 3 - Produkty")));
        QVERIFY(pages.at(3).simplified().startsWith(QStringLiteral("Dział 2.")));
        // Together with the check of the second page, this shows that the table by material starts
        // behind its break and does not begin on the first page.
        QVERIFY(!pages.at(0).contains(QLatin1String("Tabela 2")));
    }

private:
    // Renewed by init() and released by cleanup(); the tests reach the database through the static
    // ModuleDatabase::run() and touch this pointer just in blankForm().
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_RecyclingAmount)
#include "tst_recyclingamount.moc"
