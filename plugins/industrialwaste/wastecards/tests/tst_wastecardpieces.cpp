/*
 * Checks the markup of the record cards piece by piece: the header tables, the head and rows of
 * the table of masses, the address tables, and the whole blank form in three layouts. The small
 * markup functions let a card write one piece and return the string; MarkupCells reads that back
 * into tables, rows and cells, and the check functions compare these with the form. The raw string
 * is searched only where parsing would hide the answer, as with escaping. No database is opened
 * here, and the blank form test relies on that.
 */
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "wastecards/WasteCard2015.h"
#include "wastecards/WasteCard2019.h"
#include "wastecards/WasteCard2020.h"

#include "CardLayout.h"
#include "CardColumn.h"
#include "MarkupCells.h"
#include "WrittenMarkup.h"

#include "TestMain.h"

#include <QSqlDatabase>
#include <memory>

namespace {

using Column = CardColumn;
using Table = MarkupCells::Table;

// The columns a row spans.
int spannedColumns(const MarkupCells::Row &row)
{
    // Columns held open by a cell of an earlier row aren't counted, since that cell isn't among
    // this row's own. The third head row therefore gives 9, not 13.
    int columns = 0;
    for (const MarkupCells::Cell &cell : row.cells)
        columns += cell.colSpan;
    return columns;
}

// A label cell, shaded, and a value cell, not, each of its width (0 for none).
void checkPair(const MarkupCells::Row &row, int at, const char *label, int labelWidth,
               const QString &value, int valueWidth)
{
    // Guards the two at() calls below. A failed check returns from this helper only, so the
    // calling test carries on with the failure recorded.
    QVERIFY(row.cells.size() >= at + 2);
    const MarkupCells::Cell &name = row.cells.at(at);
    const MarkupCells::Cell &held = row.cells.at(at + 1);
    QCOMPARE(name.text, text(label));
    QVERIFY(name.shaded);
    QCOMPARE(name.width, labelWidth);
    QCOMPARE(held.text, value);
    QVERIFY(!held.shaded);
    QCOMPARE(held.width, valueWidth);
}

// The two tables of a card's header with no values, as the blank form
// prints them: the identification and the holder.
void checkEmptyHeader(const QList<Table> &tables, bool regon)
{
    // At least two, not exactly two: the header written alone has just these tables, while the
    // blank form has four more after them.
    QVERIFY(tables.size() >= 2);
    const Table &identity = tables.at(0);
    QCOMPARE(identity.size(), 4);
    QCOMPARE(MarkupCells::texts(identity.at(0)), QStringList({text("KARTA EWIDENCJI ODPADÓW"), "Nr karty", "",
                                                 "Rok kalendarzowy", ""}));
    // The title spans two columns and four single cells follow, which makes the table six columns
    // wide.
    QCOMPARE(identity.at(0).cells.at(0).colSpan, 2);
    QVERIFY(identity.at(0).cells.at(0).bold);
    for (int cell = 1; cell < 5; ++cell)
        QCOMPARE(identity.at(0).cells.at(cell).width, 10);
    const char *const labels[] = {"Kod odpadu", "Rodzaj odpadu", "Procentowa zawartość PCB w odpadzie"};
    for (int row = 1; row < 4; ++row) {
        checkPair(identity.at(row), 0, labels[row - 1], 20, QString(), 0);
        // The code and kind labels are bold, the PCB label in the last row isn't.
        QCOMPARE(identity.at(row).cells.at(0).bold, row < 3);
        // One label and a value over five columns fill the same six columns as the first row.
        QCOMPARE(identity.at(row).cells.at(1).colSpan, 5);
    }

    const Table &holder = tables.at(1);
    QCOMPARE(holder.size(), 2);
    QCOMPARE(MarkupCells::texts(holder.at(0)), QStringList({text("Posiadacz odpadów"), QString()}));
    // The holder's value takes what its label leaves of the row below: 1 + 5 = 6 cells with REGON,
    // 1 + 3 = 4 without.
    QCOMPARE(holder.at(0).cells.at(1).colSpan, regon ? 5 : 3);
    if (regon) {
        QCOMPARE(holder.at(1).cells.size(), 6);
        // With REGON the six widths make up the full line: four of 17 and two of 16 are 100.
        checkPair(holder.at(1), 0, "Nr rejestrowy", 17, QString(), 17);
        checkPair(holder.at(1), 2, "NIP", 17, QString(), 17);
        checkPair(holder.at(1), 4, "REGON", 16, QString(), 16);
    } else {
        QCOMPARE(holder.at(1).cells.size(), 4);
        // Without REGON the two pairs share the line evenly, 21 + 29 = 50 each.
        checkPair(holder.at(1), 0, "Nr rejestrowy", 21, QString(), 29);
        checkPair(holder.at(1), 2, "NIP", 21, QString(), 29);
    }
}

// The three head rows of the table of masses: their captions, spans and
// widths, every cell shaded and centred, thirteen columns in all.
void checkTableHead(const Table &table, const QString &dateCaption)
{
    // More rows may follow, since the blank form passes its whole table here with the data rows
    // under the head.
    QVERIFY(table.size() >= 3);
    struct Expected
    {
        const char *caption;
        int colSpan;
        int rowSpan;
        int width;
    };
    // Each entry is caption, colSpan, rowSpan and width. A caption over several columns has width
    // 0, because the cells beneath it carry the widths. The first caption is left empty here and
    // comes from dateCaption.
    const QList<QList<Expected>> rows = {
        {{"", 1, 3, 10}, {"Masa wytworzonych odpadów [Mg]", 2, 2, 0},
         {"Masa odebranych odpadów komunalnych [Mg]", 1, 3, 8},
         {"Masa odpadów wydobytych ze składowiska [Mg]", 1, 3, 8},
         {"Odpady przyjęte przez posiadacza odpadów", 2, 2, 0}, {"Gospodarowanie odpadami", 6, 1, 0}},
        {{"We własnym zakresie", 3, 1, 0}, {"Odpady przekazane", 2, 1, 0},
         {"Imię i nazwisko osoby sporządzającej", 1, 2, 10}},
        {{"w związku z eksploatacją instalacji", 1, 1, 8}, {"poza instalacją", 1, 1, 8},
         {"Masa [Mg]", 1, 1, 7}, {"Nr karty przekazania odpadu", 1, 1, 8}, {"Masa [Mg]", 1, 1, 7},
         {"R/D", 1, 1, 4}, {"Sposób gospodarowania", 1, 1, 8}, {"Masa [Mg]", 1, 1, 7},
         {"Nr karty przekazania odpadu", 1, 1, 8}}};
    for (int row = 0; row < rows.size(); ++row) {
        const MarkupCells::Row &read = table.at(row);
        QVERIFY(read.head);
        // Equal sizes keep the lookup of the expected cell by the same index in range.
        QCOMPARE(read.cells.size(), rows.at(row).size());
        for (int at = 0; at < read.cells.size(); ++at) {
            const MarkupCells::Cell &cell = read.cells.at(at);
            const Expected &expected = rows.at(row).at(at);
            // Only the top left caption differs between layouts, so it is the one cell not taken
            // from the list above.
            QCOMPARE(cell.text, row == 0 && at == 0 ? dateCaption : text(expected.caption));
            QCOMPARE(cell.colSpan, expected.colSpan);
            QCOMPARE(cell.rowSpan, expected.rowSpan);
            QCOMPARE(cell.width, expected.width);
            QVERIFY(cell.shaded);
            QCOMPARE(cell.align, QStringLiteral("center"));
        }
    }
    // The first row spans every column; the third fills those that the
    // cells of three rows leave open (four of the first row).
    QCOMPARE(spannedColumns(table.at(0)), int(CardColumnCount));
    // The four open columns are the date, municipal and landfill ones, held for three rows from
    // the first, and the keeper's, held for two rows from the second: 9 + 4 = 13.
    QCOMPARE(spannedColumns(table.at(2)) + 4, int(CardColumnCount));
}

// The alignment of each column's paragraph in a data row.
QString alignmentOf(int column)
{
    // The masses fall to the default, so a text column added to CardColumn must be listed here or
    // it will be expected on the right.
    switch (Column(column)) {
    case DateColumn:
    case AcceptedCardNumber:
    case ManagementProcess:
    case ManagementKind:
    case TransferredCardNumber:
    case PreparedBy:
        return QStringLiteral("center");
    default:
        return QStringLiteral("right");
    }
}

// A data row of the table of masses with the texts by column; a column not
// given is empty.
void checkDataRow(const MarkupCells::Row &row, const QMap<Column, QString> &expected)
{
    QVERIFY(!row.head);
    // Checked before the loop, which reads a cell for each column by index.
    QCOMPARE(row.cells.size(), int(CardColumnCount));
    for (int column = 0; column < CardColumnCount; ++column) {
        const MarkupCells::Cell &cell = row.cells.at(column);
        // A column missing from the map yields a default QString, so an empty map stands for a
        // wholly empty row.
        QCOMPARE(cell.text, expected.value(Column(column)));
        QCOMPARE(cell.align, alignmentOf(column));
        QCOMPARE(cell.colSpan, 1);
        QVERIFY(!cell.shaded);
    }
}

// An address table with the title and the values, in the order of the
// form: province, commune, town, phone, e-mail, street, house, flat, code.
void checkAddress(const Table &table, const QString &title, const QStringList &values)
{
    // The caller must pass nine values, as they are read by index without a size check: 0 to 4 go
    // to the second row and 5 to 8 to the third.
    QCOMPARE(table.size(), 3);
    QCOMPARE(MarkupCells::texts(table.at(0)), QStringList({title}));
    QCOMPARE(table.at(0).cells.at(0).colSpan, 10);
    QVERIFY(table.at(0).cells.at(0).shaded);
    QVERIFY(table.at(0).cells.at(0).bold);
    const char *const first[] = {"Województwo", "Gmina", "Miejscowość", "Telefon służbowy", "E-mail"};
    // Each pair takes two cells, so the phone, fourth in the list, has its label in cell 6 and its
    // value in cell 7. Five pairs fill the ten columns under the title.
    for (int at = 0; at < 5; ++at)
        checkPair(table.at(1), 2 * at, first[at], 10, values.at(at), 10);
    const char *const second[] = {"Ulica", "Nr domu", "Nr lokalu", "Kod pocztowy"};
    // The widths are set in the row above, so none is expected here.
    for (int at = 0; at < 4; ++at)
        checkPair(table.at(2), 2 * at, second[at], 0, values.at(5 + at), 0);
    // Four pairs are only eight cells; the street's value spans three columns to bring the row up
    // to ten.
    QCOMPARE(table.at(2).cells.at(1).colSpan, 3);
}

// The scope of activities with no box ticked.
void checkEmptyActivities(const Table &table)
{
    QCOMPARE(table.size(), 1);
    QCOMPARE(MarkupCells::texts(table.at(0)),
             QStringList({text("Działalność w zakresie:"), "W", "Zb", "Od", "Un", "Ok"}));
    QVERIFY(table.at(0).cells.at(0).shaded);
    QCOMPARE(table.at(0).cells.at(0).width, 20);
    for (int at = 1; at < 6; ++at) {
        // The list must hold exactly one unticked box, so a cell with no box fails as well as a
        // ticked one.
        QCOMPARE(table.at(0).cells.at(at).checks, QList<bool>({false}));
        // With the label's 20 the five boxes of 16 fill the line: 20 + 5 * 16 = 100.
        QCOMPARE(table.at(0).cells.at(at).width, 16);
    }
}

// The markup of the card's identification and holder tables of the values.
QString headerMarkup(const WasteRecordCard &card, const QDate &from, const QDate &to, const QVariant &code,
                     const QVariant &name, const QVariant &pcb, const QVariant &holder,
                     const QVariant &registerNumber, const QVariant &nip, const QVariant &regon,
                     const QVariant &number)
{
    // The card writes its header into the page handed to the lambda, and the caller gets the
    // result as a string, to be searched raw or parsed.
    return WrittenMarkup::of([&](PageContent &page) {
        card.wasteCardHeader(page, from, to, code, name, pcb, holder, registerNumber, nip, regon, number);
    });
}

// Header markup with fixed waste and holder values, leaving only the dates, the PCB content and
// the number to vary. Tests repeat these constants in what they expect: the code 150101 is the
// middle part of a card number, and 012345678 is the REGON looked for in holderValues.
QString header(const WasteRecordCard &card, const QDate &from, const QDate &to, const QVariant &pcb,
               const QVariant &number)
{
    return headerMarkup(card, from, to, QStringLiteral("150101"), QStringLiteral("Opakowania"), pcb,
                        QStringLiteral("Eko"), QStringLiteral("000012345"), QStringLiteral("5250001009"),
                        QStringLiteral("012345678"), number);
}

// The markup of an address table of the values.
QString addressMarkup(const QString &title, const QVariant &province, const QVariant &commune,
                      const QVariant &town, const QVariant &phone, const QVariant &email, const QVariant &street,
                      const QVariant &house, const QVariant &flat, const QVariant &postalCode)
{
    // addressTable is called on the class, with no card made, so the result can't depend on a
    // layout.
    return WrittenMarkup::of([&](PageContent &page) {
        WasteRecordCard::addressTable(page, title, province, commune, town, phone, email, street, house, flat,
                                      postalCode);
    });
}

// The markup of one data row of the table of masses of a card.
QString massRow(const QVariantList &cells)
{
    // The head is written first and the table closed last, so callers find their data row as the
    // last row of the first table. The columns are those of the 2015 layout whatever the test.
    return WrittenMarkup::of([&cells](PageContent &page) {
        const ColumnTable columns = WasteCard2015(false).columns();
        columns.writeHead(page.writer());
        columns.rows(page.writer()).write(cells);
        page.writer().endTable();
    });
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for its namesake. Names and types in QFETCH must match the columns added there.
class tst_WasteCardPieces : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Document::FormGroups>("groups");
        // The two older layouts offer the same groups on the form; the current one adds only the
        // note on paper records.
        const Document::FormGroups olderCard = WasteForm::Wastes | WasteForm::Period | WasteForm::Options
                | WasteForm::SumOption | WasteForm::CardNumbering | WasteForm::Regions | WasteForm::Places
                | WasteForm::FiltersOption | WasteForm::PeriodOption | WasteForm::PreviousYearChoice
                | WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice | WasteForm::PreviousMonthChoice;
        QTest::newRow("2015") << 2015 << text("Karta ewidencji odpadów przed 1 maja 2019") << olderCard;
        QTest::newRow("2019") << 2019 << text("Karta ewidencji odpadów do 31 grudnia 2019") << olderCard;
        QTest::newRow("2020") << 2020 << text("Karta ewidencji odpadów")
                              << (olderCard | WasteForm::PaperRecordsNote);
    }

    void layouts()
    {
        QFETCH(int, layout);
        QFETCH(QString, name);
        QFETCH(Document::FormGroups, groups);
        QCOMPARE(cardOfLayout(layout, false)->name(), name);
        QCOMPARE(cardOfLayout(layout, false)->orientation(), 1);
        QCOMPARE(cardOfLayout(layout, false)->formGroups(), groups);
        // A blank card asks for nothing: its flags must be zero, whichever layout it has.
        QVERIFY(!cardOfLayout(layout, true)->formGroups());
    }

    void emptyHeaders()
    {
        const QString empty;
        for (int layout : {2015, 2019, 2020}) {
            // Null dates and empty texts must leave the header as bare as the blank form's, though
            // these cards aren't blank. Only the 2015 layout has the REGON pair, hence the last
            // argument.
            checkEmptyHeader(MarkupCells::tables(headerMarkup(*cardOfLayout(layout, false), QDate(), QDate(),
                                                              empty, empty, QVariant(), empty, empty, empty,
                                                              empty, empty)),
                             layout == 2015);
        }
    }

    void tableHeads()
    {
        const auto head = [](int layout) {
            // The card is destroyed at the end of this statement, so the columns must stay usable
            // without it.
            const ColumnTable columns = cardOfLayout(layout, false)->columns();
            // Only the head is written and endTable isn't called, unlike in massRow. If no table
            // is read back, value(0) gives an empty one and the size check in checkTableHead
            // fails.
            return MarkupCells::tables(
                           WrittenMarkup::openTable([&columns](PageContent &page) { columns.writeHead(page.writer()); }))
                    .value(0);
        };
        checkTableHead(head(2015), text("Miesiąc"));
        checkTableHead(head(2019), text("Miesiąc"));
        // The current layout heads its first column with a full date, the older two with the
        // month.
        checkTableHead(head(2020), text("data (dd-mm-rrrr)"));
    }

    void rowOfEmptyTexts()
    {
        // Takes the last row because massRow puts the three head rows before it.
        const auto row = [](const QVariantList &cells) {
            return MarkupCells::tables(massRow(cells)).value(0).last();
        };
        // Three ways of having no value must print alike: empty strings, null variants and a list
        // too short for the columns.
        checkDataRow(row(QVariantList(CardColumnCount, QString())), {});
        checkDataRow(row(QVariantList(CardColumnCount)), {});
        // Missing cells print empty.
        checkDataRow(row(QVariantList()), {});
    }

    void rowValues()
    {
        QVariantList cells(CardColumnCount, QString());
        // The cells take typed values, not ready texts: the date is expected as 15-03-2025 and the
        // mass 2.5 as 2,500, formatted by the table itself.
        cells[DateColumn] = QDate(2025, 3, 15);
        cells[AcceptedCardNumber] = QStringLiteral("12/2019\nFirma <Eko>");
        cells[ManagedMass] = 2.5;
        // If the markup were built with successive QString::arg calls, this %1 would be taken for
        // a place to fill and the name would change.
        cells[PreparedBy] = QStringLiteral("Jan %1 Kowalski");
        // Kept as a string because the parser returns texts unescaped; whether "<" was escaped
        // shows only in the raw markup.
        const QString row = massRow(cells);
        // Texts escaped: the markup holds no "<" of a value.
        QVERIFY(row.contains(QStringLiteral("Firma &lt;Eko&gt;")));
        // A marker in a value stays as it is.
        checkDataRow(MarkupCells::tables(row).value(0).last(),
                     {{DateColumn, QStringLiteral("15-03-2025")},
                      {AcceptedCardNumber, QStringLiteral("12/2019\nFirma <Eko>")},
                      {ManagedMass, QStringLiteral("2,500")},
                      {PreparedBy, QStringLiteral("Jan %1 Kowalski")}});
    }

    void addressOfNineEmptyTexts()
    {
        const QString empty;
        const QString title = text("Adres posiadacza odpadów");
        const QStringList none(9, QString());
        checkAddress(MarkupCells::tables(addressMarkup(title, empty, empty, empty, empty,
                                                                       empty, empty, empty, empty, empty))
                             .value(0),
                     title, none);
        // Null variants must give the same table as empty strings, with no "0" or other filler in
        // the cells.
        checkAddress(MarkupCells::tables(addressMarkup(
                                                 title, QVariant(), QVariant(), QVariant(), QVariant(),
                                                 QVariant(), QVariant(), QVariant(), QVariant(), QVariant()))
                             .value(0),
                     title, none);
    }

    void addressValues()
    {
        // Mixes types on purpose of the formatting: the phone is an integer and prints without
        // grouping, the street is 2.5 and prints as 2,50, with two decimals where a mass has
        // three, and the postal code is a date.
        const QString table = addressMarkup(
                QStringLiteral("Adres <A>"), QStringLiteral("mazowieckie"), QStringLiteral("<Gmina>"),
                QStringLiteral("Warszawa %2"), 221234567, QStringLiteral("a@b.pl"), 2.5,
                QStringLiteral("12"), QStringLiteral("4"), QDate(2025, 1, 2));
        QVERIFY(!table.contains(QStringLiteral("<Gmina>")));
        // The markup must have no line breaks of its own, and none of the values given here
        // contains one.
        QVERIFY(!table.contains(QLatin1Char('\n')));
        checkAddress(MarkupCells::tables(table).value(0), QStringLiteral("Adres <A>"),
                     {QStringLiteral("mazowieckie"), QStringLiteral("<Gmina>"), QStringLiteral("Warszawa %2"),
                      QStringLiteral("221234567"), QStringLiteral("a@b.pl"), QStringLiteral("2,50"),
                      QStringLiteral("12"), QStringLiteral("4"), QStringLiteral("02-01-2025")});
    }

    void blankForms_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("2015") << 2015;
        QTest::newRow("2019") << 2019;
        QTest::newRow("2020") << 2020;
    }

    // The blank form reads nothing: no database is open here.
    void blankForms()
    {
        QFETCH(int, layout);
        // The false argument keeps this lookup from opening a connection itself, which would spoil
        // the check.
        QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
        // Options that add to a filled card are passed to show that the blank form ignores them;
        // the row count and the ending below would change otherwise.
        const Document::PageList pages = cardOfLayout(layout, true)->prepare(
                {{QStringLiteral("sum"), true}, {QStringLiteral("showDates"), true},
                 {QStringLiteral("quarterValueA"), QStringLiteral("12")}});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));

        const QList<Table> tables = MarkupCells::tables(pages.first().second);
        // In order: identification, holder, holder's address, place of activity, scope of
        // activities and masses. The exact count makes the at() calls below valid.
        QCOMPARE(tables.size(), 6);
        checkEmptyHeader(tables, layout == 2015);
        checkAddress(tables.at(2), text("Adres posiadacza odpadów"), QStringList(9, QString()));
        checkAddress(tables.at(3), text("Miejsce prowadzenia działalności"), QStringList(9, QString()));
        checkEmptyActivities(tables.at(4));
        const Table &masses = tables.at(5);
        checkTableHead(masses, text(layout == 2020 ? "data (dd-mm-rrrr)" : "Miesiąc"));
        // Three head rows and ten empty ones to be filled in by hand.
        QCOMPARE(masses.size(), 3 + 10);
        for (int row = 3; row < masses.size(); ++row)
            checkDataRow(masses.at(row), {});
        // Nothing may follow the table of masses, even with the sum and the dates asked for.
        QVERIFY(pages.first().second.endsWith(QStringLiteral("</table>")));
    }

    void cardNumber_data()
    {
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("paragraph");
        // The texts that print no number are those QVariant::toBool takes for false: empty, "0"
        // and "false" in either case.
        QTest::newRow("empty") << QVariant(QString()) << QString() << false;
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << QString() << false;
        QTest::newRow("false in capitals") << QVariant(QStringLiteral("FALSE")) << QString() << false;
        QTest::newRow("no value") << QVariant() << QString() << false;
        // The number is joined from the number given, the waste code and the years of the period,
        // so the line break between the years passes into the cell.
        QTest::newRow("twelve") << QVariant(QStringLiteral("12")) << QStringLiteral("12/150101/2018\n2019")
                                << true;
        QTest::newRow("markup") << QVariant(QStringLiteral("<7>")) << QStringLiteral("<7>/150101/2018\n2019")
                                << true;
    }

    void cardNumber()
    {
        QFETCH(QVariant, number);
        QFETCH(QString, cell);
        QFETCH(bool, paragraph);
        // The period runs over a new year, so two years show both in the number and in the year
        // cell.
        const QString markup = header(*cardOfLayout(2019, false), QDate(2018, 7, 1), QDate(2019, 6, 30),
                                      QVariant(), number);
        const MarkupCells::Row first = MarkupCells::tables(markup).value(0).value(0);
        QCOMPARE(first.cells.size(), 5);
        QCOMPARE(first.cells.at(2).text, cell);
        QCOMPARE(first.cells.at(2).width, 10);
        // No number: a cell of no paragraph at all.
        QCOMPARE(first.cells.at(2).paragraphs == 0, !paragraph);
        // The years are printed whether or not the card has a number.
        QCOMPARE(first.cells.at(4).text, QStringLiteral("2018\n2019"));
        QCOMPARE(first.cells.at(4).align, QStringLiteral("center"));
    }

    void years_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("years");
        QTest::newRow("one year") << QDate(2025, 1, 1) << QDate(2025, 3, 15) << "2025";
        QTest::newRow("across new year") << QDate(2018, 7, 1) << QDate(2019, 6, 30) << "2018\n2019";
        // Calendar years touched are listed, not full years elapsed: a single day in 2017 and one
        // in 2019 are enough for three lines.
        QTest::newRow("three years") << QDate(2017, 12, 31) << QDate(2019, 1, 1) << "2017\n2018\n2019";
        QTest::newRow("reversed years") << QDate(2020, 1, 1) << QDate(2019, 12, 31) << "";
        // An invalid date reports year 0, so the list must come out empty and not count up from
        // there.
        QTest::newRow("no start") << QDate() << QDate(2019, 12, 31) << "";
    }

    void years()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, years);
        QCOMPARE(WasteRecordCard::yearList(from, to), years);
    }

    void yearCell()
    {
        const WasteCard2020 card(false);
        // Reversed years: an empty centred paragraph, the number ends with its slash.
        QString markup = header(card, QDate(2020, 1, 1), QDate(2019, 12, 31), QVariant(),
                                QStringLiteral("3"));
        MarkupCells::Row first = MarkupCells::tables(markup).value(0).value(0);
        // The slash after the code is written even when the list of years is empty.
        QCOMPARE(first.cells.at(2).text, QStringLiteral("3/150101/"));
        QCOMPARE(first.cells.at(4).text, QString());
        QCOMPARE(first.cells.at(4).align, QStringLiteral("center"));
        // One date missing: the year cell holds no paragraph at all.
        markup = header(card, QDate(2020, 1, 1), QDate(), QVariant(), QString());
        first = MarkupCells::tables(markup).value(0).value(0);
        // Both cases read as empty text, so the alignment, the paragraph count and the attributes
        // tell them apart: reversed dates leave a centred paragraph, a missing date leaves only
        // the cell's width.
        QCOMPARE(first.cells.at(4).align, QString());
        QCOMPARE(first.cells.size(), 5);
        QCOMPARE(first.cells.at(3).text, QStringLiteral("Rok kalendarzowy"));
        QCOMPARE(first.cells.at(4).paragraphs, 0);
        QCOMPARE(first.cells.at(4).attributes, (QMap<QString, QString>{{QStringLiteral("width"), QStringLiteral("10%")}}));
    }

    void pcbRow_data()
    {
        QTest::addColumn<QVariant>("pcb");
        QTest::addColumn<QString>("value");
        // A null content leaves the cell empty, while a measured zero is printed as 0,00%, so the
        // two stay distinct on the card.
        QTest::newRow("null") << QVariant(QMetaType::fromType<double>()) << "";
        QTest::newRow("zero") << QVariant(0.0) << "0,00%";
        QTest::newRow("seven and a half") << QVariant(7.5) << "7,50%";
    }

    void pcbRow()
    {
        QFETCH(QVariant, pcb);
        QFETCH(QString, value);
        const QString markup = header(WasteCard2019(false), QDate(2025, 1, 1), QDate(2025, 2, 1), pcb,
                                      QString());
        // The PCB content is the fourth and last row of the identification table.
        const MarkupCells::Row row = MarkupCells::tables(markup).value(0).value(3);
        QCOMPARE(MarkupCells::texts(row), QStringList({text("Procentowa zawartość PCB w odpadzie"), value}));
        QVERIFY(!row.cells.at(0).bold);
    }

    void holderValues()
    {
        // The same holder values go to an older and a newer layout: the first prints the REGON,
        // the second is given it and must leave it out.
        const Table older = MarkupCells::tables(
                header(WasteCard2015(false), QDate(), QDate(), QVariant(), QString())).value(1);
        QCOMPARE(MarkupCells::texts(older.at(0)), QStringList({text("Posiadacz odpadów"), "Eko"}));
        QCOMPARE(older.at(0).cells.at(1).colSpan, 5);
        checkPair(older.at(1), 0, "Nr rejestrowy", 17, QStringLiteral("000012345"), 17);
        checkPair(older.at(1), 2, "NIP", 17, QStringLiteral("5250001009"), 17);
        checkPair(older.at(1), 4, "REGON", 16, QStringLiteral("012345678"), 16);
        const QString newerMarkup = header(WasteCard2020(false), QDate(), QDate(), QVariant(), QString());
        // Searching the whole markup shows that the REGON is absent altogether, not merely moved
        // to another cell.
        QVERIFY(!newerMarkup.contains(QStringLiteral("012345678")));
        const Table newer = MarkupCells::tables(newerMarkup).value(1);
        QCOMPARE(newer.at(0).cells.at(1).colSpan, 3);
        QCOMPARE(newer.at(1).cells.size(), 4);
        checkPair(newer.at(1), 2, "NIP", 21, QStringLiteral("5250001009"), 29);

        const QString escaped = headerMarkup(
                WasteCard2019(false), QDate(), QDate(), QStringLiteral("15<01"), QStringLiteral("Odpady > 5 kg"), QVariant(),
                QStringLiteral("Firma <Eko> & syn"), QVariant(), QVariant(), QVariant(), QVariant());
        const QList<Table> tables = MarkupCells::tables(escaped);
        // Angle brackets in the values must not disturb the structure: still two tables, with each
        // text read back just as it was given.
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables.at(0).at(1).cells.at(1).text, QStringLiteral("15<01"));
        QCOMPARE(tables.at(0).at(2).cells.at(1).text, QStringLiteral("Odpady > 5 kg"));
        QCOMPARE(tables.at(1).at(0).cells.at(1).text, QStringLiteral("Firma <Eko> & syn"));
        QVERIFY(!escaped.contains(QStringLiteral("<Eko>")));
    }
};

VESTRANO_TEST_MAIN(tst_WasteCardPieces)
#include "tst_wastecardpieces.moc"
