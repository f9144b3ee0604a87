/*
 * Checks the three mass reports from their stored records to the printed PDF. Each test starts
 * from a fresh database filled with Fixture, builds a report by its class name through create, and
 * mostly compares the markup that page returns. Small helpers read that markup back: row gives one
 * material row as text, forms gives cells with their attributes, and title gives the words before
 * the first table. The expected numbers follow from Fixture, so a changed record there means new
 * values in sums_data.
 */
#include "documents/PackagingForm.h"
#include "documents/tests/PrintedReport.h"
#include "massreports/MassCreated.h"
#include "massreports/MassInside.h"
#include "massreports/MassOutside.h"

#include "FixedToday.h"
#include "CellForms.h"
#include "KestrionTextStyle.h"
#include "ReportEnvelope.h"
#include "ToolOutput.h"

#include "ModuleDatabase.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QTemporaryDir>

#include <memory>

namespace {

// A dozen packaging records of 2024 and round it: paper of both kinds,
// aluminium with a content, multi-material, a material outside the groups,
// plastics of no kind, glass on both bounds of the year and a day before it,
// one import and three exports.
const QStringList Fixture{
    "INSERT INTO packagings(date, packagingMaterial_id, packagingType_id, packagingOperation_id, weightA, "
    "weightB, weightC) VALUES"
    "('2024-03-01', 10, 1, 1, 1500, NULL, NULL), ('2024-03-02', 10, 2, 1, 500, NULL, NULL), "
    "('2024-04-01', 90, 1, 1, 2000, 100, 50), ('2024-05-01', 120, 2, 1, 3000, NULL, NULL), "
    "('2024-05-02', 999, 1, 1, 7000, NULL, NULL), ('2024-06-01', 20, NULL, 1, 4000, 250, 100), "
    "('2024-01-01', 130, 1, 1, 1000, NULL, NULL), ('2024-12-31', 130, 1, 1, 1000, NULL, NULL), "
    "('2023-12-31', 130, 1, 1, 5000, NULL, NULL), ('2024-07-01', 10, 1, 2, 800, NULL, NULL), "
    "('2024-07-02', 100, 1, 3, 600, NULL, NULL), ('2024-07-03', 80, 2, 4, 400, NULL, NULL), "
    "('2024-08-01', 20, NULL, 3, 900, NULL, NULL)",
};

// Any name other than the two tested gives a MassCreated, so a misspelt name in a data row would
// not fail here. The caller owns the returned object.
Document *create(const QString &report, bool blank)
{
    if (report == QLatin1String("MassInside"))
        return new MassInside(blank);
    if (report == QLatin1String("MassOutside"))
        return new MassOutside(blank);
    return new MassCreated(blank);
}

// The one page of a report for 2024 (or the period given).
QString page(const QString &report, const QDate &from = QDate(2024, 1, 1), const QDate &to = QDate(2024, 12, 31))
{
    const std::unique_ptr<Document> document(create(report, false));
    const Document::PageList pages =
            document->prepare({{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}});
    // Anything but a single page named "Dokument" turns into an empty text, so the comparisons
    // that follow fail on missing content instead of reading a page that is not there.
    return pages.size() == 1 && pages.first().first == QLatin1String("Dokument") ? pages.first().second
                                                                                  : QString();
}

// The table of the material rows: the second of the page.
MarkupCells::Table massTable(const QString &markup)
{
    // The header table is number 0. On markup with fewer tables, value() gives an empty table,
    // which the callers see as a missing row.
    return MarkupCells::tables(markup).value(1);
}

// The value cells of the row with the label, joined by "|"; the grey cell
// reads as empty. "no row" for none, "not on the right" where a value cell
// is not aligned right.
QString row(const QString &markup, const QString &label)
{
    for (const MarkupCells::Row &row : massTable(markup)) {
        // Head rows are passed over, as are rows with a label but no value cell. The first row
        // with the label wins, which is enough because the labels are all different.
        if (row.head || row.cells.value(0).text != label || row.cells.size() < 2)
            continue;
        QStringList values;
        for (const MarkupCells::Cell &cell : row.cells.mid(1)) {
            // The grey cell of the total row goes through this check too, so it must be aligned
            // right although it is empty.
            if (cell.align != QLatin1String("right"))
                return QStringLiteral("not on the right");
            values.append(cell.text);
        }
        return values.join(QLatin1Char('|'));
    }
    return QStringLiteral("no row");
}

// The labels of the material rows in print order.
QStringList labels(const QString &markup)
{
    QStringList found;
    // Skips the two head rows; the total row stays in, so "RAZEM" is the last label found.
    for (const MarkupCells::Row &row : massTable(markup).mid(2))
        found.append(row.cells.value(0).text);
    return found;
}

// The rows of a table of the page, each its cells' forms, every attribute
// told but the report's own type size, which the page's markup states on
// every paragraph.
QList<QStringList> forms(const QString &markup, int table)
{
    // The report's own type size is passed in so that it can be left out of the forms. A size that
    // differs, such as the 10 of the form's symbol, still shows up as font-size=10.
    return CellForms::tables(markup, CellForms::EveryAttribute | CellForms::HeadRows,
                             ReportEnvelope::paragraphStyle().fontSize())
            .value(table);
}

// The rows of the header table.
QList<QStringList> header(const QString &markup)
{
    return forms(markup, 0);
}

// The title of a page: the words of what stands before its first table.
QString title(const QString &markup)
{
    // Only the tags are removed; escaped characters stay as the markup writes them. Without a
    // table the whole markup counts as the title, and the comparison then fails.
    return markup.left(markup.indexOf(QLatin1String("<table"))).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
}

// The texts as the markup writes them: "<" and ">" escaped.
QString escaped(QString text)
{
    // Ampersands are left alone, so a text with "&" is searched for with a bare "&" in the markup.
    return text.replace(QLatin1Char('<'), QLatin1String("&lt;")).replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

} // namespace

// The reports on the mass of packaging produced, imported and exported.
class tst_MassReports : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row as well as every plain test, so records or users that one case
    // inserts never reach the next. If either step fails, the test itself is not run.
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(ModuleDatabase::run(Fixture));
    }

    void cleanup()
    {
        // Lets go of the database after each case. The pointer may already be empty here, since
        // blankForms drops it early.
        m_database.reset();
    }

    void documents_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("name");
        QTest::newRow("produced") << "MassCreated" << "Masa wytworzonych opakowań";
        QTest::newRow("imported") << "MassInside" << "Masa opakowań przywiezionych z zagranicy";
        QTest::newRow("exported") << "MassOutside" << "Masa opakowań wywiezionych za granicę";
    }

    void documents()
    {
        QFETCH(QString, report);
        QFETCH(QString, name);
        // The filled and the blank variant share name and orientation and differ in the form
        // groups: only the filled one asks for a period.
        const std::unique_ptr<Document> filled(create(report, false));
        const std::unique_ptr<Document> blank(create(report, true));
        QCOMPARE(filled->name(), name);
        QCOMPARE(blank->name(), name);
        QCOMPARE(filled->orientation(), 1);
        QCOMPARE(blank->orientation(), 1);
        // The expected value is wrapped in FormGroups because QCOMPARE needs both sides to have
        // the same type.
        QCOMPARE(filled->formGroups(), Document::FormGroups(PackagingForm::Dates));
        QVERIFY(!blank->formGroups());
    }

    void sums_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("values");
        // Single-use, reusable, total, not meeting the limits, highest content.
        QTest::newRow("paper of both kinds") << "MassCreated" << "Papier i tektura"
                                             << "1,500|0,500|2,000|0,000|0,000";
        // The 4000 kg of material 20 have no kind, so none of the three masses counts them. The
        // same record still gives its 250 kg as 0,250 Mg and its content of 100.
        QTest::newRow("plastics of no kind only in the last two")
                << "MassCreated" << "Tworzywa sztuczne" << "0,000|0,000|0,000|0,250|100,000";
        // 1000 kg on 1 January and 1000 kg on 31 December make 2,000. The 5000 kg of 31 December
        // 2023 would turn this into 7,000 if the lower bound were off by a day.
        QTest::newRow("glass on both bounds, not the day before")
                << "MassCreated" << "Szkło" << "2,000|0,000|2,000|0,000|0,000";
        // Material 90 is the only metal produced, so the group and its part show the same numbers:
        // 2000 kg as 2,000, 100 kg as 0,100 and the content 50.
        QTest::newRow("aluminium among the metals") << "MassCreated" << "Metale - ogółem"
                                                    << "2,000|0,000|2,000|0,100|50,000";
        QTest::newRow("aluminium in its own row") << "MassCreated" << "W tym: Aluminium"
                                                  << "2,000|0,000|2,000|0,100|50,000";
        // Material 100 does have a record, but under operation 3, so this also shows that exports
        // stay out of the produced masses.
        QTest::newRow("no steel") << "MassCreated" << "Stal" << "0,000|0,000|0,000|0,000|0,000";
        QTest::newRow("multi-material among the others")
                << "MassCreated" << "Inne - ogółem" << "0,000|3,000|3,000|0,000|0,000";
        QTest::newRow("multi-material in its own row")
                << "MassCreated" << "Wielomateriałowe" << "0,000|3,000|3,000|0,000|0,000";
        // Single-use is 1,5 paper, 2 glass and 2 aluminium, reusable 0,5 paper and 3
        // multi-material. Counting the parts again would add 2 and 3 more. The fourth value is
        // 0,250 and 0,100, and the fifth is the empty grey cell.
        QTest::newRow("each record once in the total, material 999 nowhere")
                << "MassCreated" << "RAZEM" << "5,500|3,500|9,000|0,350|";
        // Paper has three records in the fixture. Only the 800 kg under operation 2 belong here,
        // not the 1500 and 500 kg under operation 1.
        QTest::newRow("imports only") << "MassInside" << "Papier i tektura" << "0,800|0,000|0,800|0,000|0,000";
        QTest::newRow("imports total") << "MassInside" << "RAZEM" << "0,800|0,000|0,800|0,000|";
        QTest::newRow("exported steel") << "MassOutside" << "Stal" << "0,600|0,000|0,600";
        // This record has operation 4 and the steel one operation 3, so the two rows together show
        // that both operations are summed.
        QTest::newRow("exported as packaging of products") << "MassOutside" << "W tym: Drewno"
                                                           << "0,000|0,400|0,400";
        // The 900 kg under operation 3 have no kind. Unlike MassCreated, this report has no
        // further columns in which such a record could appear.
        QTest::newRow("exports of no kind nowhere") << "MassOutside" << "Tworzywa sztuczne" << "0,000|0,000|0,000";
        // 600 kg of steel and 400 kg of wood; "Metale - ogółem" and "Inne - ogółem" bring them
        // into the total, not their own rows.
        QTest::newRow("exports total") << "MassOutside" << "RAZEM" << "0,600|0,400|1,000";
        QTest::newRow("no paper exported") << "MassOutside" << "Papier i tektura"
                                                       << "0,000|0,000|0,000";
    }

    void sums()
    {
        QFETCH(QString, report);
        QFETCH(QString, label);
        QFETCH(QString, values);
        QCOMPARE(row(page(report), label), values);
    }

    // Masses of 0,6 kg print 0,001 Mg each: every row's total is the sum of
    // its printed single-use and reusable masses (0,002, not 0,001 of the
    // unrounded 1,2 kg), every row of every report.
    void totalsOfPrintedMasses()
    {
        // Dated 2025 so that the records of Fixture stay outside the period asked for. Every
        // operation gets both kinds or shares them with its partner: steel is single-use under
        // operation 3 and reusable under 4. The extra wood makes the export total 0,001, 0,002 and
        // 0,003.
        QVERIFY(ModuleDatabase::run({"INSERT INTO packagings(date, packagingMaterial_id, packagingType_id, "
                                     "packagingOperation_id, weightA) VALUES ('2025-02-01', 10, 1, 1, 0.6), "
                                     "('2025-02-01', 10, 2, 1, 0.6), ('2025-02-01', 20, 1, 2, 0.6), "
                                     "('2025-02-01', 20, 2, 2, 0.6), ('2025-02-01', 100, 1, 3, 0.6), "
                                     "('2025-02-01', 100, 2, 4, 0.6), ('2025-02-01', 80, 2, 4, 0.6)"}));
        // Reads a printed mass as a whole number, "0,002" as 2, so the sums are compared exactly
        // and without floating point. This relies on the three decimals that the masses print
        // with.
        const auto thousandths = [](const QString &printed) {
            return QString(printed).remove(QLatin1Char(',')).toLongLong();
        };
        for (const QString report : {"MassCreated", "MassInside", "MassOutside"}) {
            const QString markup = page(report, QDate(2025, 1, 1), QDate(2025, 12, 31));
            // The total row is checked by the same rule as the nine groups.
            QStringList labels{QStringLiteral("RAZEM")};
            for (const MassReport::MaterialGroup &group : MassReport::materialGroups())
                labels.append(group.label);
            int nonZero = 0;
            for (const QString &label : std::as_const(labels)) {
                const QStringList values = row(markup, label).split(QLatin1Char('|'));
                // A missing row reads "no row" and splits into a single part, so this stops the
                // test before at(2) would go past the end.
                QVERIFY2(values.size() >= 3, qPrintable(report + QLatin1Char(' ') + label));
                QVERIFY2(thousandths(values.at(2)) == thousandths(values.at(0)) + thousandths(values.at(1)),
                         qPrintable(report + QLatin1Char(' ') + label + QLatin1Char(' ')
                                    + values.join(QLatin1Char('|'))));
                nonZero += thousandths(values.at(2)) != 0 ? 1 : 0;
            }
            // A report of nothing but zeros would pass the check above, as 0 is 0 plus 0. At least
            // one row must therefore hold a mass.
            QVERIFY(nonZero > 0);
        }
        // Pins the printed numbers themselves, because the rule in the loop would also hold for
        // wrong masses that happen to add up.
        QCOMPARE(row(page(QStringLiteral("MassCreated"), QDate(2025, 1, 1), QDate(2025, 12, 31)),
                     QStringLiteral("Papier i tektura")),
                 QStringLiteral("0,001|0,001|0,002|0,000|0,000"));
    }

    void emptyPeriod()
    {
        // Fixture has no record in 2022. The rows must still be there and print zeros; empty cells
        // are kept for the blank form.
        for (const QString report : {"MassCreated", "MassOutside"}) {
            const QString markup = page(report, QDate(2022, 1, 1), QDate(2022, 12, 31));
            const bool five = report == QLatin1String("MassCreated");
            const QString zeros = five ? QStringLiteral("0,000|0,000|0,000|0,000|0,000")
                                       : QStringLiteral("0,000|0,000|0,000");
            for (const MassReport::MaterialGroup &group : MassReport::materialGroups())
                QCOMPARE(row(markup, group.label), zeros);
            // The fifth cell of the wider total row is the grey one and stays empty, hence the
            // trailing separator.
            QCOMPARE(row(markup, QStringLiteral("RAZEM")), five ? QStringLiteral("0,000|0,000|0,000|0,000|")
                                                                : zeros);
        }
    }

    void labelsInOrder()
    {
        // The nine groups in print order, followed by the total row as a tenth label.
        const QStringList nine{"Papier i tektura", "Tworzywa sztuczne", "Szkło", "Metale - ogółem",
                               "W tym: Aluminium", "Stal", "Inne - ogółem", "W tym: Drewno", "Wielomateriałowe",
                               "RAZEM"};
        QCOMPARE(labels(page(QStringLiteral("MassCreated"))), nine);
        QCOMPARE(labels(page(QStringLiteral("MassOutside"))), nine);
        // Parts of a main group stand on the right, the main groups on the left.
        QStringList aligned;
        // Read from the cells directly, because the row helper reports only the value cells and
        // not the label's side.
        for (const MarkupCells::Row &row : massTable(page(QStringLiteral("MassOutside"))).mid(2))
            aligned.append(row.cells.value(0).align);
        // An empty text means that the cell states no alignment, which is how a left label is
        // written. The four on the right are aluminium, steel, wood and multi-material.
        QCOMPARE(aligned, QStringList({"", "", "", "", "right", "right", "", "right", "right", ""}));
    }

    void period_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("period");
        // Today is fixed at 2024-05-20.
        QTest::newRow("no dates") << QDate() << QDate() << "od 01-01-2024 do 20-05-2024";
        QTest::newRow("only the end") << QDate() << QDate(2024, 3, 31) << "od 01-01-2024 do 31-03-2024";
        QTest::newRow("only the start") << QDate(2024, 2, 1) << QDate() << "od 01-02-2024 do 20-05-2024";
        // The dates are swapped, so a reversed period prints the same way as one entered in the
        // right order.
        QTest::newRow("reversed") << QDate(2024, 3, 31) << QDate(2024, 2, 1) << "od 01-02-2024 do 31-03-2024";
    }

    void period()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, period);
        // Has to be in place before the page is built, as the missing dates are filled in at that
        // time. It holds until the end of the function.
        FixedToday today(QDate(2024, 5, 20));
        // Null dates from the data row are passed on as they are; the defaults of page apply only
        // when the arguments are left out.
        const QString markup = page(QStringLiteral("MassCreated"), from, to);
        QCOMPARE(title(markup), QStringLiteral("Sprawozdanie o masie wytworzonych opakowań za okres ") + period);
        // The same period appears a second time in the header's second cell. There the line break
        // parts the two paragraphs, and after the bar the cell's form and the second paragraph's
        // form are parted by " / ".
        QCOMPARE(header(markup).value(0).value(1),
                 QStringLiteral("Sprawozdanie o masie wytworzonych opakowań za okres ") + period
                         + QStringLiteral("\nOPAK - 1|rows 2 25% left spacing-bottom=10 / bold center font-size=10"));
    }

    void company_data()
    {
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("regon");
        QTest::addColumn<QString>("phone");
        // The shared start of the insert; each data row appends its own values in this order of
        // columns.
        const QString row = QStringLiteral("INSERT INTO users(id, baseName, baseStreet, baseLocaleNumberA, "
                                           "baseLocaleNumberB, baseCode, baseCity, basePhone, baseRegon) VALUES");
        // The flat is stored as "/3" here and as "3" in the next row, and both must print "12/3",
        // with one slash and not two or none.
        QTest::newRow("flat with its slash")
                << QStringList{row + "(1, 'Firma', 'Polna', '12', '/3', '00-950', 'Warszawa', '22 123', '123456785')"}
                << "Firma\nPolna 12/3\n00-950 Warszawa" << "123456785" << "22 123";
        QTest::newRow("flat without a slash")
                << QStringList{row + "(1, 'Firma', 'Polna', '12', '3', '00-950', 'Warszawa', NULL, NULL)"}
                << "Firma\nPolna 12/3\n00-950 Warszawa" << "" << "";
        // The user with id 7 is taken over the one with id 1. With no flat number the street line
        // ends after "5", without a slash.
        QTest::newRow("the later of two users")
                << QStringList{row + "(1, 'Stara', 'A', '1', NULL, '1', 'B', '1', '1')",
                               row + "(7, 'Nowa', 'Leśna', '5', NULL, '30-001', 'Kraków', '12 34', '987')"}
                << "Nowa\nLeśna 5\n30-001 Kraków" << "987" << "12 34";
        // With no user the page is still built. The cell keeps its three lines, of which the last
        // two hold just the space between their empty values.
        QTest::newRow("no user") << QStringList() << "\n \n " << "" << "";
        // Angle brackets in the company's data must come out as text, in the name and street as
        // well as in the phone and REGON cells.
        QTest::newRow("markup in the texts")
                << QStringList{row + "(1, 'Firma <Test> & Syn', '<b>', '1', NULL, '2', 'C', '<1>', '<2>')"}
                << "Firma <Test> & Syn\n<b> 1\n2 C" << "<2>" << "<1>";
    }

    void company()
    {
        QFETCH(QStringList, users);
        QFETCH(QString, party);
        QFETCH(QString, regon);
        QFETCH(QString, phone);
        // Deletes first so that the users of the data row are the only ones, and the case without
        // a user really has none.
        QVERIFY(ModuleDatabase::run(QStringList{"DELETE FROM users"} + users));
        const QString markup = page(QStringLiteral("MassOutside"));
        const QList<QStringList> rows = header(markup);
        QCOMPARE(rows.size(), 2);
        // The label and the company's three lines share one cell over two columns, above the REGON
        // and phone cells of the second row.
        QCOMPARE(rows.at(0).value(0), QStringLiteral("Eksporter opakowań lub eksporter produktów w opakowaniach (imię i "
                                                     "nazwisko lub nazwa oraz adres zamieszkania lub siedziby):\n")
                         + party + QStringLiteral("|span 2"));
        QCOMPARE(rows.at(1),
                 QStringList({QStringLiteral("Numer identyfikacyjny REGON jednostki sprawozdawczej:\n") + regon
                                      + QStringLiteral("|25% left"),
                              QStringLiteral("Telefon/fax:\n") + phone + QStringLiteral("|25% left")}));
        // The forms compared above give the texts as read back, with plain brackets. This looks
        // into the raw markup to see that they are written escaped. An empty text is found in any
        // markup and checks nothing.
        for (const QString &text : {party, regon, phone})
            QVERIFY2(markup.contains(escaped(text)), qPrintable(text));
    }

    void fragments()
    {
        using Rows = QList<QStringList>;
        // A head opens its own table.
        const auto head = [](const WrittenMarkup::Writer &write) {
            return forms(WrittenMarkup::of(write), 0);
        };
        // A row does not open a table itself, unlike a head, so the writer is called with true
        // here.
        const auto row = [](const WrittenMarkup::Writer &write) {
            return forms(WrittenMarkup::of(write, true), 0);
        };
        // The widths fill the table: 20% for the material, three times 10% and twice 25%. The
        // spans 3 and 2 of the first row cover the five cells of the second.
        QCOMPARE(head([](PageContent &page) { MassCreated(false).massTableHead(page); }),
                 Rows({{"head", "Rodzaj materiału z jakiego zostało wykonane opakowanie|rows 2 20%",
                        "Masa wytworzonych opakowań|span 3",
                        "Informacja o przestrzeganiu ograniczeń dotyczących maksymalnej sumy zawartości ołowiu, kadmu, "
                        "rtęci i chromu sześciowartościowego w opakowaniu|span 2"},
                       {"head", "Jednorazowych [Mg]|10%", "Wielokrotnego użytku [Mg]|10%",
                        "Ogółem [Mg]|10%", "Masa opakowań nie spełniających ograniczeń [Mg]|25%",
                        "Najwyższa rzeczywista wartość sumy zawartości [mg/kg]|25%"}}));
        // Position 0 of a row is the word "head" and 1 the material cell, so 2 is the heading over
        // the masses. It must carry the import report's own words in the layout it inherits.
        QCOMPARE(head([](PageContent &page) { MassInside(false).massTableHead(page); }).value(0).value(2),
                 QStringLiteral("Masa przywiezionych z zagranicy opakowań|span 3"));
        // Without the two columns on the metals the rest is wider: 40% for the material and three
        // times 20%.
        QCOMPARE(head([](PageContent &page) { MassOutside::exportMassTableHead(page); }),
                 Rows({{"head", "Rodzaj materiału z jakiego zostało wykonane opakowanie|rows 2 40%",
                        "Masa wywiezionych za granicę opakowań|span 3"},
                       {"head", "Jednorazowych [Mg]|20%", "Wielokrotnego użytku [Mg]|20%",
                        "Ogółem [Mg]|20%"}}));
        // Two empty lines stand between the header and the mass table.
        for (const QString report : {"MassCreated", "MassOutside"}) {
            const QString markup = page(report);
            // 8 is the length of "</table>", so the text examined starts right after the header
            // table.
            const qsizetype first = markup.indexOf(QLatin1String("</table>")) + 8;
            const QString between = markup.mid(first, markup.indexOf(QLatin1String("<table"), first) - first);
            // Both counts matter: there must be exactly two paragraphs, and below they must hold
            // no visible text.
            QCOMPARE(between.count(QLatin1String("<p")), 2);
            QVERIFY2(QString(between).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).trimmed().isEmpty(),
                     qPrintable(between));
        }
        const QString right = QStringLiteral("|right");
        // A null between two numbers keeps its own cell, empty but aligned right, so the 2,000
        // does not move into the wrong column.
        QCOMPARE(row([](PageContent &page) {
                     MassReport::massRow(page, false, QStringLiteral("Stal"), {1.5, QVariant(), 2.0});
                 }),
                 Rows({{"Stal" + right, "1,500" + right, right, "2,000" + right}}));
        // Five totals go in but only four are printed. The last, 5.0, must not appear, and its
        // place is taken by the shaded cell.
        QCOMPARE(row([](PageContent &page) { MassCreated::massTotalRow(page, {1.0, 2.0, 3.0, 4.0, 5.0}); }),
                 Rows({{"RAZEM", "1,000" + right, "2,000" + right, "3,000" + right, "4,000" + right,
                        QStringLiteral("|shade right")}}));
        QCOMPARE(row([](PageContent &page) { MassOutside::exportMassTotalRow(page, {1.0, 2.0, 3.0}); }),
                 Rows({{"RAZEM", "1,000" + right, "2,000" + right, "3,000" + right}}));
    }

    void blankForms_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("code");
        QTest::newRow("produced") << "MassCreated" << "Sprawozdanie o masie wytworzonych opakowań" << "OPAK - 1";
        QTest::newRow("imported") << "MassInside" << "Sprawozdanie o masie przywiezionych z zagranicy opakowań"
                                  << "OPAK - 2";
        QTest::newRow("exported") << "MassOutside" << "Sprawozdanie o masie wywiezionych za granicę opakowań"
                                  << "OPAK - 3";
    }

    // The blank forms read no database: they build with none open.
    void blankForms()
    {
        QFETCH(QString, report);
        QFETCH(QString, title);
        QFETCH(QString, code);
        // The database object goes first and the default connection after it, because Qt warns
        // when a connection is removed while still in use. From here on a query on the default
        // connection would fail.
        m_database.reset();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
        const std::unique_ptr<Document> document(create(report, true));
        // No dates are passed, as the blank form neither asks for a period nor reads one.
        const Document::PageList pages = document->prepare({});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString markup = pages.first().second;
        // The leading colons are needed: the fetched variable of the same name hides the helper
        // function.
        QCOMPARE(::title(markup), title);
        // The period of dots with the form's symbol, the addressee; the
        // company's cells with their labels over empty values.
        const QList<QStringList> rows = header(markup);
        QCOMPARE(rows.size(), 2);
        // Starts at the second cell because the company's label differs between the reports; the
        // first cell is checked by its ending below.
        QCOMPARE(rows.at(0).mid(1),
                 QStringList({title + QStringLiteral(" za okres od .......... do ..........\n") + code
                                      + QStringLiteral("|rows 2 25% left spacing-bottom=10 / bold center font-size=10"),
                              QStringLiteral("Adresat:\nMarszałek Województwa|rows 2 25% left")}));
        // All three company labels end in the same word, so one check covers them: after it come
        // the empty name and two lines with only their space.
        QVERIFY2(rows.at(0).value(0).endsWith(QLatin1String(" siedziby):\n\n \n |span 2")), qPrintable(rows.at(0).value(0)));
        QCOMPARE(rows.at(1),
                 QStringList({QStringLiteral("Numer identyfikacyjny REGON jednostki sprawozdawczej:\n|25% left"),
                              QStringLiteral("Telefon/fax:\n|25% left")}));
        const bool five = report != QLatin1String("MassOutside");
        // Five empty cells join with four separators and three cells with two. Zeros here would
        // mean that the form was filled.
        const QString empty = five ? QStringLiteral("||||") : QStringLiteral("||");
        QCOMPARE(row(markup, QStringLiteral("Szkło")), empty);
        QCOMPARE(row(markup, QStringLiteral("RAZEM")), five ? QStringLiteral("||||") : empty);
        // The markup must end with the closed mass table, so nothing may follow the total row and
        // the table must not be left open.
        QVERIFY(markup.endsWith(QLatin1String("</tr></table>")));
    }

    void printed_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("code");
        QTest::newRow("produced") << "MassCreated" << "OPAK - 1";
        QTest::newRow("imported") << "MassInside" << "OPAK - 2";
        QTest::newRow("exported") << "MassOutside" << "OPAK - 3";
    }

    void printed()
    {
        QFETCH(QString, report);
        QFETCH(QString, code);
        // Leaves one user whose name contains brackets and an ampersand, so the printed text also
        // shows whether such characters survive the whole way to the PDF.
        QVERIFY(ModuleDatabase::run({"DELETE FROM users", "INSERT INTO users(id, baseName) "
                                                          "VALUES(1, 'Firma <Test> & Syn')"}));
        QTemporaryDir folder;
        const QString file = printedReport(create(report, false), {{QStringLiteral("dateFrom"), QDate(2024, 1, 1)},
                                                                   {QStringLiteral("dateTo"), QDate(2024, 12, 31)}},
                                           folder);
        QVERIFY(!file.isEmpty());
        // The header, two head rows and ten rows must fit on one sheet; wider texts or larger type
        // could push the total row onto a second.
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        QVERIFY(ToolOutput::landscape(file));
        // Raw output keeps the order in which the text was written. simplified() then turns line
        // breaks and runs of spaces into single spaces, so a phrase that wraps inside a cell can
        // still be found.
        const QString text = ToolOutput::run(QStringLiteral("pdftotext"),
                                             {QStringLiteral("-raw"), file, QStringLiteral("-")})
                                     .simplified();
        // The order follows the page: title with the period, company, form's symbol, the nine
        // groups and the total row. The brackets must be readable here, not escaped.
        QVERIFY2(ToolOutput::inOrder(text, {"Sprawozdanie o masie", "za okres od 01-01-2024 do 31-12-2024",
                                            "Firma <Test> & Syn", code, "Papier i tektura", "Tworzywa sztuczne",
                                            "Szkło", "Metale - ogółem", "W tym: Aluminium", "Stal",
                                            "Inne - ogółem", "W tym: Drewno", "Wielomateriałowe", "RAZEM"}),
                 qPrintable(text));
    }

private:
    // Filled by init and emptied by cleanup, so it is valid only while a test runs.
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_MassReports)
#include "tst_massreports.moc"
