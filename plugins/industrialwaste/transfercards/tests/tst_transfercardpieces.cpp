/*
 * Checks the pieces the waste transfer cards share by writing them on a page, taking the page's
 * markup and reading that back as tables, rows, cells and paragraphs. Small builders make the
 * records of the company, an owner and a consignment; the header texts are drawn from them and go
 * through the 2015 or the 2019 layout, while addresses and card numbers are compared as plain
 * strings. An expected cell is one string, its text and its form words (shade, span, width,
 * alignment) joined by a bar. The tests share no state, since each builds the records and the
 * markup it needs.
 */
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "testing/CardCells.h"
#include "transfercards/TakeWasteCard2015.h"
#include "transfercards/TakeWasteCard2019.h"
#include "transfercards/TransferCardPieces.h"

#include "CellForms.h"
#include "MarkupCells.h"
#include "TestMain.h"

#include <QRegularExpression>
#include "WrittenMarkup.h"

#include <QSqlField>

namespace {

// A record of text columns with the given values; a null QVariant stays null.
QSqlRecord record(const QList<QPair<QString, QVariant>> &columns)
{
    QSqlRecord result;
    for (const auto &column : columns) {
        // The field is typed as text whatever the value, so a column with a null still exists
        // under its name and differs from a column that is missing, as in an empty QSqlRecord.
        QSqlField field(column.first, QMetaType(QMetaType::QString));
        field.setValue(column.second);
        result.append(field);
    }
    return result;
}

// The house number goes into the column ending in B and the flat into the one ending in A, the
// reverse of the registered office's columns in company(). With "12" and "3" the address reads
// "Polna 12/3"; swapping the two here would give "Polna 3/12".
QSqlRecord placeOfBusiness(const QVariant &house, const QVariant &flat)
{
    return record({{"placeStreet", "Polna"}, {"placeLocaleNumberB", house}, {"placeLocaleNumberA", flat},
                   {"placeCode", "90-001"}, {"placeCity", text("Łódź")}, {"iscommunal", QVariant()}});
}

// The holders of a consignment: the program user's company, a carrier and a partner.
QSqlRecord company()
{
    // The registered office has its house in A and its flat in B, so it prints "Lipowa 5/2". The
    // place of business has an empty flat and prints "Polna 12" without a slash. The name carries
    // markup characters, so each header test also shows that they come back from the markup
    // unchanged.
    return record({{"baseName", "Firma <Eko> & syn"}, {"baseStreet", "Lipowa"}, {"baseLocaleNumberA", "5"},
                   {"baseLocaleNumberB", "2"}, {"baseCode", "26-600"}, {"baseCity", "Radom"},
                   {"baseRegon", "012345678"}, {"baseNip", "5250001009"}, {"baseNumber1", "000012345"},
                   {"placeStreet", "Polna"}, {"placeLocaleNumberB", "12"}, {"placeLocaleNumberA", ""},
                   {"placeCode", "90-001"}, {"placeCity", text("Łódź")}, {"iscommunal", ""}});
}

// Each text that could be mistaken for another carries the owner's name and a suffix of its own:
// owner("Partner") has the street "Partner ul." and the place "Partner plac". A value from the
// wrong owner or the wrong column therefore shows up in a comparison. The two postal codes and
// towns differ as well, 00-001 Warszawa against 00-002 Kielce.
QSqlRecord owner(const char *name)
{
    const QString prefix = QString::fromUtf8(name);
    return record({{"name", prefix}, {"street", prefix + " ul."}, {"postalCode", "00-001"},
                   {"city", "Warszawa"}, {"regonNumber", prefix + " regon"},
                   {"taxpayerNumber", prefix + " nip"}, {"ownerNumber", prefix + " nr"},
                   {"placeStreet", prefix + " plac"}, {"placeCode", "00-002"}, {"placeCity", "Kielce"}});
}

// A consignment with the card number "12/2018". With type 2 the company receives the waste and the
// partner hands it over; with type 1 the two change places. The carrier stands in the middle
// either way.
QSqlRecord consignment(int type)
{
    QSqlRecord row = record({{"numberA", "12"}, {"numberB", "2018"}});
    // The type is appended by hand because record() makes text columns, and this one has to be an
    // integer.
    QSqlField kind(QStringLiteral("industrialWasteOperationType_id"), QMetaType(QMetaType::Int));
    kind.setValue(type);
    row.append(kind);
    QSqlField date(QStringLiteral("originDate"), QMetaType(QMetaType::QString));
    date.setValue(QStringLiteral("2018-03-05"));
    row.append(date);
    return row;
}

using Rows = CellForms::Rows;
using CardCells::cell;
using CardCells::paragraphValues;
using CardCells::signatureRow;


// The carrier's confirmation and the caption under the room to sign, as the 2015 layout prints
// them. The 2019 layout words the caption differently and breaks the confirmation with a line
// feed, so its texts stand in the test itself.
const char *const Carrier2015 = "Potwierdzam przyjęcie odpadów do transportu i wykonanie usługi transportu";
const char *const Signature2015 = "data, pieczęć i podpis";

// The holder table of the cards before May 2019 and the two tables after
// it, as a card whose company receives the waste prints them.
QList<Rows> receivedHolderTables(const char *separator)
{
    // Joins a holder's cell by hand, as its text is put together from three parts. With two line
    // feeds as separator the partner's cell ends in "odpad\n\nPartner\nPartner ul.\n00-001
    // Warszawa|span 4 left".
    const auto holder = [separator](const char *caption, const char *name, const char *address,
                                    const char *form) {
        return text(caption) + QLatin1String(separator) + text(name) + QLatin1Char('\n') + text(address)
                + QLatin1Char('|') + QLatin1String(form);
    };
    // The label stands three times in the third row, once before each holder's number.
    const QString number = cell("Nr rejestrowy", "shade bold span 2");
    // One table of three rows on a grid of twelve columns. The first row fills it with three cells
    // of span 4; the carrier's cell reaches down two rows, so the second row has just two cells,
    // for the outer holders. The third row has six cells of span 2. The NIP row is missing here
    // because the layouts differ in it: the callers append it to the first table of the list.
    return {{{holder("Nazwa i adres posiadacza odpadów, który przekazuje odpad", "Partner",
                     "Partner ul.\n00-001 Warszawa", "span 4 left"),
              holder("Nazwa i adres posiadacza odpadów transportującego odpad", "Przewoźnik",
                     "Przewoźnik ul.\n00-001 Warszawa", "span 4 rows 2 left"),
              holder("Nazwa i adres posiadacza odpadów, który przejmuje odpad", "Firma <Eko> & syn",
                     "Lipowa 5/2\n26-600 Radom", "span 4 left")},
             {cell("Miejsce prowadzenia działalności\nPartner plac\n00-002 Kielce", "bold span 4 left"),
              cell("Miejsce prowadzenia działalności\nPolna 12\n90-001 Łódź", "bold span 4 left")},
             {number, cell("Partner nr", "span 2"), number, cell("Przewoźnik nr", "span 2"), number,
              cell("000012345", "span 2")}}};
}

// The two tables after the holders: the holder the waste goes to (the
// place of business of the value's second paragraph is left out by
// MarkupCells, which reads the paragraph it stands in as that of the name)
// and the empty processing cell.
QList<Rows> targetTables(const char *receiver)
{
    // Two tables of one row each, both split 32% to 68%. The first has a third cell with neither
    // text nor form words, which reads back as an empty string; leaving it out would make the row
    // one cell too short.
    return {{{cell("Posiadacz odpadów, któremu należy przekazać odpad", "shade 32%"), cell(receiver, "68%"),
              QString()}},
            {{cell("Rodzaj procesu przetwarzania, któremu powinien zostać poddany odpad", "shade 32%"),
              cell("", "68%")}}};
}

// The markup of a typed header of the layout, as the page's list writes it.
template<class Card>
QString writtenHeader(void (Card::*header)(PageContent &, const TransferCardHeaderTexts &) const,
                      const TransferCardHeaderTexts &texts)
{
    // The card type is deduced from the method pointer, so a caller names just the method. The
    // card is built with false, the filled kind as opposed to the blank form, and lives for this
    // one call. The brackets around the .* expression are needed, since a call binds tighter than
    // .* does.
    return WrittenMarkup::of([&](PageContent &page) { (Card(false).*header)(page, texts); });
}

// The company is fixed as the user's record, so a test varies the consignment, the carrier and the
// partner. An empty QSqlRecord stands for a consignment without a carrier.
QString typedHeader2015(const QSqlRecord &row, const QSqlRecord &carrier, const QSqlRecord &partner)
{
    return writtenHeader(&TakeWasteCard2015::transferCardHeader2015,
                         TransferCard::headerTexts(row, company(), carrier, partner));
}

QString typedHeader2019(const QSqlRecord &row, const QSqlRecord &carrier, const QSqlRecord &partner)
{
    // The texts come from the same headerTexts call as for 2015, so a difference between the two
    // results lies in the layout method and not in the choice of texts.
    return writtenHeader(&TakeWasteCard2019::transferCardHeader2019,
                         TransferCard::headerTexts(row, company(), carrier, partner));
}

// The signature row of a layout in the table it closes.
template<class Card>
QString writtenSignatureRow(void (Card::*row)(PageContent &) const)
{
    return WrittenMarkup::of([&](PageContent &page) {
        // The signature row needs an open table and closes it itself, so a table is begun here and
        // no endTable follows. Adding one would close a table that is no longer open.
        page.beginTable();
        (Card(false).*row)(page);
    });
}

// The rows of the last table of a page.
Rows lastTable(const QString &markup)
{
    // For markup without tables the index is -1, and value() then returns an empty list of rows
    // where at() would assert. A caller that goes on to last() still needs at least one row.
    return CellForms::tables(markup).value(CellForms::tables(markup).size() - 1);
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot of the same name without the ending, which then runs once for each row.
class tst_TransferCardPieces : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data()
    {
        // Two expectations per user: the plain address, and the address or communal text. They
        // differ just in the rows where "iscommunal" holds something.
        QTest::addColumn<QSqlRecord>("user");
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("placeOrCommunal");

        // Street, space, house, slash and flat make "Polna 12/3"; after the line feed come the
        // code, a space and the town.
        QTest::newRow("house and flat") << placeOfBusiness("12", "3") << text("Polna 12/3\n90-001 Łódź")
                                        << text("Polna 12/3\n90-001 Łódź");
        QTest::newRow("no flat") << placeOfBusiness("12", "") << text("Polna 12\n90-001 Łódź")
                                 << text("Polna 12\n90-001 Łódź");
        // The slash belongs to the flat and not to the house, so it prints even when the house is
        // empty, and the space after the street stays: "Polna /3".
        QTest::newRow("flat without a house") << placeOfBusiness("", "3") << text("Polna /3\n90-001 Łódź")
                                              << text("Polna /3\n90-001 Łódź");
        // A flat stored with its own slash keeps one.
        QTest::newRow("flat with a slash") << placeOfBusiness("12", "/4") << text("Polna 12/4\n90-001 Łódź")
                                           << text("Polna 12/4\n90-001 Łódź");
        // The communal text replaces the address in the third column alone, which shows that
        // placeAddressText pays no heed to "iscommunal". The angle brackets stay as they are
        // because these functions return unescaped text.
        QSqlRecord communal = placeOfBusiness("12", "3");
        communal.setValue(QStringLiteral("iscommunal"), text("mazowieckie, gmina <Iłża>"));
        QTest::newRow("communal text") << communal << text("Polna 12/3\n90-001 Łódź")
                                       << text("mazowieckie, gmina <Iłża>");
        // A single space counts as a communal text: the choice depends on the text being empty,
        // and it is not trimmed first. Trimming it would print the address in place of " " and
        // break this row.
        QSqlRecord blank = placeOfBusiness("12", "3");
        blank.setValue(QStringLiteral("iscommunal"), QStringLiteral(" "));
        QTest::newRow("communal blank") << blank << text("Polna 12/3\n90-001 Łódź") << " ";
        // Without columns each part is empty but the separators remain: the space between street
        // and house, the line feed, and the space between code and town. That gives " \n ", not an
        // empty string, so a caller can't use isEmpty() to recognise a missing user.
        QTest::newRow("no user") << QSqlRecord() << " \n " << " \n ";
    }

    void addresses()
    {
        // The names and types fetched must match the columns added in addresses_data, or the fetch
        // fails at run time and not when compiling.
        QFETCH(QSqlRecord, user);
        QFETCH(QString, place);
        QFETCH(QString, placeOrCommunal);
        QCOMPARE(TransferCardPieces::placeAddressText(user), place);
        QCOMPARE(TransferCardPieces::placeAddressOrCommunalText(user), placeOrCommunal);
    }

    void registeredOffice()
    {
        QCOMPARE(TransferCardPieces::baseAddressText(company()), QStringLiteral("Lipowa 5/2\n26-600 Radom"));
        QCOMPARE(TransferCardPieces::baseAddressText(QSqlRecord()), QStringLiteral(" \n "));
        QSqlRecord markup = company();
        // A street that looks like a tag comes back untouched. Escaping is left to the page that
        // writes the text; doing it here too would escape it twice.
        markup.setValue(QStringLiteral("baseStreet"), QStringLiteral("<b>"));
        // A null flat drops the slash just as an empty one does, leaving "<b> 5".
        markup.setValue(QStringLiteral("baseLocaleNumberB"), QString());
        QCOMPARE(TransferCardPieces::baseAddressText(markup), QStringLiteral("<b> 5\n26-600 Radom"));
    }

    void tables()
    {
        // Record texts print as they are.
        QCOMPARE(CellForms::table(WrittenMarkup::of([](PageContent &page) {
                     // Empty texts still give four cells with their labels and widths, so the row
                     // keeps its shape with nothing to print.
                     TransferCardPieces::wasteCodeKindTable(page, QString(), QString());
                 })),
                 Rows({{cell("Kod odpadu", "shade 10%"), cell("", "23%"), cell("Rodzaj odpadu", "shade 10%"),
                        cell("", "58%")}}));
        // The page escapes the text and the reader decodes it, so "<a> & b" must return whole.
        // Were it written unescaped, "<a>" would be taken for a tag and lost from the cell.
        QCOMPARE(CellForms::table(WrittenMarkup::of([](PageContent &page) {
                     TransferCardPieces::wasteCodeKindTable(page, QStringLiteral("15 01 01"), QStringLiteral("<a> & b"));
                 })),
                 Rows({{cell("Kod odpadu", "shade 10%"), cell("15 01 01", "23%"), cell("Rodzaj odpadu", "shade 10%"),
                        cell("<a> & b", "58%")}}));
        // The consignments' column heads, shaded, bold and centred, head
        // every sheet.
        const QString head = WrittenMarkup::openTable([](PageContent &page) {
            // The head leaves its table open for the mass rows. It is therefore written through
            // openTable, and the end tag is added by hand below before the markup is read.
            TransferCardPieces::transferMassTableHead(page);
        });
        const MarkupCells::Table masses = MarkupCells::tables(head + QStringLiteral("</table>")).value(0);
        // QCOMPARE leaves the test function when it fails, so the at(0) calls below are reached
        // only when the row is there.
        QCOMPARE(masses.size(), 1);
        QVERIFY(masses.at(0).head);
        QCOMPARE(MarkupCells::texts(masses.at(0)),
                 QStringList({text("Data/miesiąc"), text("Masa przekazanych odpadów [Mg]"),
                              text("Numer rejestracyjny pojazdu, przyczepy lub naczepy"),
                              text("Numer certyfikatu oraz numery pojemników")}));
        // The widths follow the order of the heads and add up to 100: 33 + 33 + 17 + 17.
        QCOMPARE(MarkupCells::widths(masses.at(0)), QList<int>({33, 33, 17, 17}));
        for (const MarkupCells::Cell &cell : masses.at(0).cells) {
            QVERIFY(cell.shaded);
            QVERIFY(cell.bold);
            QCOMPARE(cell.align, QStringLiteral("center"));
        }
        QCOMPARE(CellForms::table(WrittenMarkup::of([](PageContent &page) {
                     page.beginTable();
                     // The mass 2.5 prints as "2,50", with a decimal comma and two places, while
                     // the date goes through as given. A null vehicle leaves an empty centred
                     // cell. The fourth cell has no form words at all, hence the bare QString() in
                     // the expected row.
                     TransferCardPieces::transferMassRow(page, QStringLiteral("05.03.2018"), 2.5, QVariant());
                     page.endTable();
                 })),
                 Rows({{cell("05.03.2018", "center"), cell("2,50", "center"), cell("", "center"), QString()}}));
    }

    void requests_data()
    {
        // The last two columns hold the expected state of the "TAK" and the "NIE" box, taken from
        // the first and the second value.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("no");
        QTest::newRow("yes") << QStringList({"TAK", "NIE"}) << QList<int>({1, 0}) << true << false;
        QTest::newRow("neither") << QStringList({"TAK", "NIE"}) << QList<int>({0, 0}) << false << false;
        // The answers "a" and "b" appear nowhere in the output: the boxes keep their fixed labels,
        // and the answers matter by their number alone. Nothing makes the two boxes exclude each
        // other, so two values of 1 tick both.
        QTest::newRow("both") << QStringList({"a", "b"}) << QList<int>({1, 1}) << true << true;
        // Shorter lists than the two boxes: a missing value is 0.
        QTest::newRow("one each") << QStringList({"TAK"}) << QList<int>({1}) << true << false;
        // Two empty lists agree in number, so the table is still written, with both boxes empty,
        // and not the "!!!" paragraph.
        QTest::newRow("none") << QStringList() << QList<int>() << false << false;
    }

    void requests()
    {
        QFETCH(QStringList, answers);
        QFETCH(QList<int>, values);
        QFETCH(bool, yes);
        QFETCH(bool, no);
        const QString table = WrittenMarkup::of([&](PageContent &page) {
            // The line feed within the request must come back inside the one request cell, not as
            // a second row or cell.
            TransferCardPieces::requestTable(page, QStringLiteral("Wniosek\ndrugi"), answers, values);
        });
        // A table of one row, framed by its first and last cells.
        QCOMPARE(MarkupCells::tables(table).size(), 1);
        QCOMPARE(MarkupCells::tables(table).value(0).size(), 1);
        // The request shaded, the two boxes centred under their answers, two
        // narrow cells closing the frame.
        QCOMPARE(CellForms::table(table),
                 Rows({{cell("Wniosek\ndrugi", "shade 32%"), cell("TAK", "33% center"), cell("NIE", "34% center"),
                        cell("", "1% center"), cell("", "center")}}));
        const MarkupCells::Row row = MarkupCells::tables(table).value(0).value(0);
        // Each answer cell must hold exactly one box. The lists compare by length as well as by
        // state, so a missing or doubled box fails too.
        QCOMPARE(row.cells.at(1).checks, QList<bool>({yes}));
        QCOMPARE(row.cells.at(2).checks, QList<bool>({no}));
        QStringList borders;
        for (const MarkupCells::Cell &cell : row.cells)
            borders.append(cell.attributes.value(QStringLiteral("border")));
        // The frame comes from the outer cells alone: the first and the last have a border, the
        // three between have none.
        QCOMPARE(borders, QStringList({"1", "0", "0", "0", "1"}));
        // The form string of the last cell shows no width, so its 0% is read from the raw
        // attribute. With it the row adds up to 32 + 33 + 34 + 1 + 0 = 100.
        QCOMPARE(row.cells.at(4).attributes.value(QStringLiteral("width")), QStringLiteral("0%"));
    }

    void requestWithMismatchedLists()
    {
        const QString written = WrittenMarkup::of([](PageContent &page) {
            // Three answers against two values: the numbers differ, so no pairing of answers and
            // values is attempted.
            TransferCardPieces::requestTable(page, QStringLiteral("W"), {"TAK", "NIE", "?"}, {0, 0});
        });
        // One paragraph "!!!", no table.
        QVERIFY(MarkupCells::tables(written).isEmpty());
        QCOMPARE(written.count(QStringLiteral("<p")), 1);
        // The tags are removed from a copy, since remove() changes the string it is called on.
        // What is left must be "!!!" alone, so the request "W" is not printed either.
        QCOMPARE(QString(written).remove(QRegularExpression(QStringLiteral("<[^>]*>"))), QStringLiteral("!!!"));
    }

    // The confirmations over the room to sign, in small print on the cards
    // of 2019.
    void signatureRows()
    {
        const QString older = writtenSignatureRow(&TakeWasteCard2015::transferSignatureRow2015);
        QCOMPARE(CellForms::table(older), signatureRow(Carrier2015, Signature2015));
        // One room per signature, in the order of the holders, with the smaller one in the middle
        // for the carrier. The confirmations add no value to the list, as they have no room above
        // them.
        QCOMPARE(paragraphValues(older, "spacing-top"), QList<int>({83, 70, 83}));
        // The page's type; small print on none.
        QCOMPARE(paragraphValues(older, "font-size").count(7), 0);
        const QString newer = writtenSignatureRow(&TakeWasteCard2019::transferSignatureRow2019);
        QCOMPARE(CellForms::table(newer),
                 signatureRow("Potwierdzam przyjęcie odpadów do transportu i wykonanie\nusługi transportu",
                              "data i podpis"));
        QCOMPARE(paragraphValues(newer, "spacing-top"), QList<int>({93, 83, 93}));
        // Six paragraphs in small print: a confirmation and a caption for each of the three
        // signatures.
        QCOMPARE(paragraphValues(newer, "font-size"), QList<int>({7, 7, 7, 7, 7, 7}));
    }

    void receivedHeader2015()
    {
        const QString header = typedHeader2015(consignment(2), owner("Przewoźnik"), owner("Partner"));
        // The partner stands in the first column and the company in the third, as the company
        // receives here.
        QList<Rows> holders = receivedHolderTables("\n\n");
        // Twelve single cells fill the grid of twelve columns, two labels with their values for
        // each holder. The widths differ slightly from holder to holder so that they add up to
        // 100.
        holders.first().append({cell("NIP", "shade 7%"), cell("Partner nip", "10%"), cell("REGON", "shade 7%"),
                                cell("Partner regon", "8%"), cell("NIP", "shade 7%"),
                                cell("Przewoźnik nip", "10%"), cell("REGON", "shade 7%"),
                                cell("Przewoźnik regon", "9%"), cell("NIP", "shade 7%"), cell("5250001009", "11%"),
                                cell("REGON", "shade 8%"), cell("012345678", "9%")});
        // The title table is written out here, since receivedHolderTables starts at the holders.
        // Comparing whole lists of tables also fixes their number and order.
        QCOMPARE(CellForms::tables(header),
                 QList<Rows>({{{cell("KARTA PRZEKAZANIA ODPADÓW", "shade bold 60% center"),
                                cell("Nr karty", "shade bold 10%"), cell("12/2018", "10%"),
                                cell("Rok kalendarzowy", "shade bold 10%"), cell("2018", "10%")}}})
                         + holders + targetTables("Firma <Eko> & syn\nPolna 12\n90-001 Łódź"));
        // The receiver's name and place each a paragraph of their own.
        QCOMPARE(MarkupCells::tables(header).at(2).at(0).cells.at(1).paragraphs, 2);
        // The processing cell's frame ends in a cell without one.
        QCOMPARE(MarkupCells::tables(header).at(2).at(0).cells.at(2).attributes.value(QStringLiteral("border")),
                 QStringLiteral("0"));
    }

    void transferredHeader2015()
    {
        const QString header = typedHeader2015(consignment(1), owner("Przewoźnik"), owner("Partner"));
        const QList<MarkupCells::Table> tables = MarkupCells::tables(header);
        // The title, the holders, the holder the waste goes to and the processing cell make four
        // tables, which the indexes below rely on.
        QCOMPARE(tables.size(), 4);
        const MarkupCells::Table holders = tables.at(1);
        // The company transfers: first column; the partner takes over: third.
        QCOMPARE(MarkupCells::texts(holders.at(0)),
                 QStringList({text("Nazwa i adres posiadacza odpadów, który przekazuje odpad\n\nFirma <Eko> & syn\n"
                                   "Lipowa 5/2\n26-600 Radom"),
                              text("Nazwa i adres posiadacza odpadów transportującego odpad\n\nPrzewoźnik\n"
                                   "Przewoźnik ul.\n00-001 Warszawa"),
                              text("Nazwa i adres posiadacza odpadów, który przejmuje odpad\n\nPartner\n"
                                   "Partner ul.\n00-001 Warszawa")}));
        // The second row has two cells, as the carrier's cell above reaches into it: index 0 is
        // the holder who transfers and index 1 the one who receives.
        QCOMPARE(CellForms::forms(holders.at(1)),
                 QStringList({cell("Miejsce prowadzenia działalności\nPolna 12\n90-001 Łódź", "bold span 4 left"),
                              cell("Miejsce prowadzenia działalności\nPartner plac\n00-002 Kielce",
                                   "bold span 4 left")}));
        // Index 3 is the REGON value of the first holder. It is 8% wide for the company here as it
        // is for the partner in receivedHeader2015: a width belongs to the column, not to the
        // holder.
        QCOMPARE(CellForms::form(holders.at(3).cells.at(3)), cell("012345678", "8%"));
        // The waste goes to the partner's place of business, "Partner plac" in Kielce, and not to
        // the address "Partner ul." in Warszawa that stands under the name.
        QCOMPARE(MarkupCells::texts(tables.at(2).at(0)).at(1), QStringLiteral("Partner\nPartner plac\n00-002 Kielce"));
        QCOMPARE(MarkupCells::tables(header).at(2).at(0).cells.at(1).paragraphs, 2);
    }

    // Without a carrier its name, address, number and NIP are empty and its
    // REGON cell keeps its width.
    void headerWithoutCarrier()
    {
        const QString header = typedHeader2015(consignment(2), QSqlRecord(), owner("Partner"));
        const MarkupCells::Table holders = MarkupCells::tables(header).value(1);
        QCOMPARE(holders.size(), 4);
        // The four line feeds add up from the parts: two after the caption, one after the empty
        // name and one inside the empty address, whose space between code and town ends the text.
        QCOMPARE(holders.at(0).cells.at(1).text,
                 text("Nazwa i adres posiadacza odpadów transportującego odpad\n\n\n\n "));
        QCOMPARE(CellForms::form(holders.at(2).cells.at(3)), cell("", "span 2"));
        // The carrier's cells are 4 to 7 of the NIP row; these three are its empty NIP value, the
        // REGON label and the empty REGON value. The cells stay, so the receiver's columns do not
        // shift.
        QCOMPARE(CellForms::forms(holders.at(3)).mid(5, 3),
                 QStringList({cell("", "10%"), cell("REGON", "shade 7%"), cell("", "9%")}));
    }

    // The header pieces print the texts of a consignment as they are,
    // whoever transfers, with no carrier, with texts that are markup
    // characters; the captions in small print where asked.
    void headerPiecesPrintTheTexts_data()
    {
        QTest::addColumn<QSqlRecord>("row");
        QTest::addColumn<QSqlRecord>("carrier");
        QTest::addColumn<QSqlRecord>("partner");
        // The caption kind travels through the table as an int and is turned back into the
        // enumeration after the fetch.
        QTest::addColumn<int>("caption");
        QTest::newRow("receipt") << consignment(2) << owner("Przewoźnik") << owner("Partner")
                                 << int(TransferCard::HolderCaption::WithName);
        QTest::newRow("transfer, small captions") << consignment(1) << owner("Przewoźnik") << owner("Partner")
                                                  << int(TransferCard::HolderCaption::Small);
        QTest::newRow("no carrier") << consignment(2) << QSqlRecord() << owner("Partner")
                                    << int(TransferCard::HolderCaption::WithName);
        // The carrier's name already contains "&amp;". It must read back as those five characters,
        // which holds only if the page escapes the ampersand once more and the reader decodes it
        // once.
        QSqlRecord marked = consignment(1);
        marked.setValue(QStringLiteral("numberA"), QStringLiteral("<1>&"));
        QTest::newRow("markup characters") << marked << owner("<b>P&amp;</b>") << owner("A < B & C")
                                           << int(TransferCard::HolderCaption::WithName);
    }

    void headerPiecesPrintTheTexts()
    {
        QFETCH(QSqlRecord, row);
        QFETCH(QSqlRecord, carrier);
        QFETCH(QSqlRecord, partner);
        QFETCH(int, caption);
        const auto holderCaption = TransferCard::HolderCaption(caption);
        // The expected values come from the same texts that are printed, so this test covers how
        // the pieces print them. Which holder's data lands in which field is fixed by the header
        // tests with literal texts.
        const TransferCardHeaderTexts texts = TransferCard::headerTexts(row, company(), carrier, partner);
        const QString typed = WrittenMarkup::of([&](PageContent &page) {
            // The title is a table of its own, the next three pieces write rows and need an open
            // table, and the receiving cell needs an open row. The pieces open none of these
            // themselves, so the begin and end calls around them must stay.
            TransferCard::titleTable(page, texts);
            page.beginTable();
            TransferCard::holderRow(page, texts, holderCaption);
            TransferCard::placeAndNumberRows(page, texts);
            TransferCard::nipRow(page, texts);
            page.endTable();
            page.beginTable();
            page.beginRow();
            TransferCard::receivingCell(page, texts);
            page.endRow();
            page.endTable();
        });
        const QList<MarkupCells::Table> tables = MarkupCells::tables(typed);
        QCOMPARE(tables.size(), 3);
        // The card number is the third cell of the title. mid() yields an empty list when the row
        // is too short, so the comparison fails without an index out of range.
        QCOMPARE(MarkupCells::texts(tables.at(0).value(0)).mid(2, 1), QStringList({texts.cardNumber}));
        const auto holder = [](const char *title, const QString &name, const QString &address) {
            return text(title) + QStringLiteral("\n\n") + name + QLatin1Char('\n') + address;
        };
        QCOMPARE(MarkupCells::texts(tables.at(1).value(0)),
                 QStringList({holder("Nazwa i adres posiadacza odpadów, który przekazuje odpad",
                                     texts.transferringName, texts.transferringAddress),
                              holder("Nazwa i adres posiadacza odpadów transportującego odpad", texts.carrierName,
                                     texts.carrierAddress),
                              holder("Nazwa i adres posiadacza odpadów, który przejmuje odpad", texts.receivingName,
                                     texts.receivingAddress)}));
        QCOMPARE(MarkupCells::texts(tables.at(1).value(2)),
                 QStringList({QStringLiteral("Nr rejestrowy"), texts.transferringNumber, QStringLiteral("Nr rejestrowy"),
                              texts.carrierNumber, QStringLiteral("Nr rejestrowy"), texts.receivingNumber}));
        QCOMPARE(MarkupCells::texts(tables.at(1).value(3)),
                 QStringList({QStringLiteral("NIP"), texts.transferringNip, QStringLiteral("NIP"), texts.carrierNip,
                              QStringLiteral("NIP"), texts.receivingNip}));
        QCOMPARE(MarkupCells::texts(tables.at(2).value(0)),
                 QStringList({texts.receivingName + QLatin1Char('\n') + texts.receivingPlaceLine}));
        // The small kind sets exactly the three holder captions in size 7; the names, the
        // addresses and the other rows keep the page's type.
        QCOMPARE(paragraphValues(typed, "font-size").count(7),
                 holderCaption == TransferCard::HolderCaption::Small ? 3 : 0);
    }

    void cardNumbers_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("number");
        // The slash stands only between two parts that are both there; a single part prints alone,
        // and two empty ones give an empty number.
        QTest::newRow("both") << "12" << "2018" << "12/2018";
        QTest::newRow("only the second") << "" << "2018" << "2018";
        QTest::newRow("only the first") << "12" << "" << "12";
        QTest::newRow("none") << "" << "" << "";
    }

    void cardNumbers()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, number);
        QCOMPARE(TransferCard::cardNumber(a, b), number);
    }

    void header2019()
    {
        const QString header = typedHeader2019(consignment(2), owner("Przewoźnik"), owner("Partner"));
        // The label and the owners' values are looked for separately, as owner() writes "regon" in
        // small letters. The company's REGON is digits alone, so it is the comparison of the
        // tables below that would notice it.
        QVERIFY(!header.contains(QStringLiteral("REGON")));
        QVERIFY(!header.contains(QStringLiteral("regon")));
        // The holders' captions in small print, each name in a paragraph of
        // its own; the NIP row over two grid columns each.
        QList<Rows> holders = receivedHolderTables("\n\n");
        // Six cells of span 2 fill the same twelve columns that hold twelve single cells in 2015.
        // The widths add up to 16 + 16 + 4 × 17 = 100.
        holders.first().append({cell("NIP", "shade span 2 16%"), cell("Partner nip", "span 2 16%"),
                                cell("NIP", "shade span 2 17%"), cell("Przewoźnik nip", "span 2 17%"),
                                cell("NIP", "shade span 2 17%"), cell("5250001009", "span 2 17%")});
        // The title table is skipped here, so its form in the 2019 layout is not checked by this
        // test.
        QCOMPARE(CellForms::tables(header).mid(1), holders + targetTables("Firma <Eko> & syn\nPolna 12\n90-001 Łódź"));
        const MarkupCells::Row names = MarkupCells::tables(header).at(1).at(0);
        for (const MarkupCells::Cell &holder : names.cells)
            QCOMPARE(holder.paragraphs, 3);
        QCOMPARE(paragraphValues(header, "font-size").count(7), 3);
    }

    void blankForms()
    {
        // A card built with true is the blank form: it needs no input and gives a single page, a
        // pair of the title "Szablon" and the markup.
        const Document::PageList older = TakeWasteCard2015(true).prepare({});
        QCOMPARE(older.size(), 1);
        QCOMPARE(older.first().first, QStringLiteral("Szablon"));
        const QString form = older.first().second;
        // Room to write in by hand, two empty paragraphs, under the
        // sender's caption and the carrier's address; the receiver's REGON,
        // the waste's code and the date of the consignment are written in
        // their own line.
        const QList<Rows> tables = CellForms::tables(form);
        const MarkupCells::Row holders = MarkupCells::tables(form).value(1).value(0);
        // Each caption ends with a blank line, a paragraph of its own before
        // the room.
        QCOMPARE(tables.value(1).value(0).mid(0, 2),
                 QStringList({cell("Nazwa i adres posiadacza odpadów, który przekazuje odpad\n\n\n", "span 4 left"),
                              cell("Nazwa i adres posiadacza odpadów transportującego odpad\n\n\n\n",
                                   "span 4 rows 2 left")}));
        // The sender's cell counts three paragraphs and the carrier's four, as the carrier has an
        // address paragraph before the room.
        QCOMPARE(holders.cells.value(0).paragraphs, 3);
        QCOMPARE(holders.cells.value(1).paragraphs, 4);
        // The last two of the twelve cells, the receiver's REGON. "|9%" is a cell with a width and
        // no text.
        QCOMPARE(tables.value(1).value(3).mid(10), QStringList({cell("REGON", "shade 8%"), QStringLiteral("|9%")}));
        QCOMPARE(tables.value(4).value(0).value(0),
                 cell("Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling", "shade 32%"));
        QCOMPARE(CardCells::wasteCells(form),
                 QStringList({cell("Kod odpadu", "shade 10%"), QStringLiteral("|23%"),
                              cell("Rodzaj odpadu", "shade 10%"), QStringLiteral("|58%")}));
        QCOMPARE(CardCells::consignmentRows(form),
                 Rows({{QStringLiteral("|center"), QStringLiteral("|center"), QStringLiteral("|center"), QString()}}));
        // The signature row closes the last table, so it must be that table's last row. Comparing
        // it with the row written on its own checks that the form uses the same piece, whatever
        // rows stand above it.
        QCOMPARE(lastTable(form).last(),
                 CellForms::table(writtenSignatureRow(&TakeWasteCard2015::transferSignatureRow2015)).last());
        // The blank form asks the user for nothing, so its set of groups is empty; the filled card
        // asks for wastes, owners and a period with its shortcuts.
        QVERIFY(!TakeWasteCard2015(true).formGroups());
        QCOMPARE(TakeWasteCard2015(false).formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Period
                 | WasteForm::PreviousYearChoice | WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice
                 | WasteForm::PreviousMonthChoice | WasteForm::TodayChoice);

        // The 2019 form gets "comment9" switched on, and its last row must still be the signature
        // row.
        const Document::PageList newer = TakeWasteCard2019(true).prepare({{QStringLiteral("comment9"), true}});
        QCOMPARE(newer.size(), 1);
        QCOMPARE(lastTable(newer.first().second).last(),
                 CellForms::table(writtenSignatureRow(&TakeWasteCard2019::transferSignatureRow2019)).last());
        QVERIFY(!TakeWasteCard2019(true).formGroups());
        // The same groups as for 2015 and the card comment besides.
        QCOMPARE(TakeWasteCard2019(false).formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Period
                 | WasteForm::PreviousYearChoice | WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice
                 | WasteForm::PreviousMonthChoice | WasteForm::TodayChoice | WasteForm::CardCommentOption);
        QCOMPARE(TakeWasteCard2019(false).orientation(), 1);
        QCOMPARE(TakeWasteCard2019(false).name(), text("Karta przekazania odpadów do 31 grudnia 2019"));
        QCOMPARE(TakeWasteCard2015(false).name(), text("Karta przekazania odpadów przed 1 maja 2019"));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code is included after it. Without that include the test would not link.
VESTRANO_TEST_MAIN(tst_TransferCardPieces)
#include "tst_transfercardpieces.moc"
