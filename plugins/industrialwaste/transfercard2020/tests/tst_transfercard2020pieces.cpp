/*
 * Checks the building blocks of a waste transfer card by writing each block to a page of its own
 * and reading the resulting markup back. Fixture records for the company and for owners go through
 * TakeWasteCard2020, which turns them into a CardParties2020, and those texts are compared field
 * by field. Separately, parties filled with markers, single values or nothing are written through
 * PageContent, and the markup is split into tables, rows and cells whose text, width, spans and
 * shading are compared with short form strings. The tests share no state: each builds its own
 * records and page, so they can run in any order.
 */
#include "transfercard2020/TakeWasteCard2020.h"
#include "testing/CardFixtures.h"
#include "frame/SourceText.h"

#include "CellForms.h"
#include "PageContent.h"
#include "TestMain.h"

#include <QRegularExpression>
#include <QSqlField>
#include <QXmlStreamReader>

#include <functional>

using namespace CardFixtures;

namespace {

// The program user's company.
QSqlRecord company()
{
    // The values differ from field to field so that a swapped column shows up in a comparison. The
    // registered address has both numbers, while the place has its number in placeLocaleNumberB
    // and an empty placeLocaleNumberA, which must give "Polna 12" without a slash. The empty
    // iscommunal has to be present as well, because communalPlace() overwrites it and
    // QSqlRecord::setValue ignores a field the record lacks.
    return textRecord({{"baseName", "Firma <Eko> & syn"}, {"baseStreet", "Lipowa"}, {"baseLocaleNumberA", "5"},
                   {"baseLocaleNumberB", "2"}, {"baseCode", "26-600"}, {"baseCity", "Radom"},
                   {"baseNip", "5250001009"}, {"baseNipEu", "PL5250001009"}, {"baseNumber1", "000012345"},
                   {"placeStreet", "Polna"}, {"placeLocaleNumberB", "12"}, {"placeLocaleNumberA", ""},
                   {"placeCode", "90-001"}, {"placeCity", text("Łódź")}, {"iscommunal", ""},
                   {"bdoPlaceName", "Zakład"}, {"bdoPlaceNumber", "Z-1"}, {"bdoPlaceAditional", "hala 2"},
                   {"linniowy", "mazowieckie, Radom"}});
}

QSqlRecord owner(const char *name)
{
    // Most values are built from the name, so the text alone tells which owner and which column it
    // came from: owner("Eko") has the number "Eko nr" and the place name "Eko miejsce". The
    // conversion from UTF-8 matters because the callers pass names with Polish letters.
    const QString prefix = QString::fromUtf8(name);
    return textRecord({{"name", prefix}, {"street", prefix + " ul."}, {"postalCode", "00-001"},
                   {"city", "Warszawa"}, {"taxpayerNumber", prefix + " nip"},
                   {"taxpayerNumberEu", prefix + " eu"}, {"ownerNumber", prefix + " nr"},
                   {"placeStreet", prefix + " plac"}, {"placeCode", "00-002"}, {"placeCity", "Kielce"},
                   {"bdoPlaceName", prefix + " miejsce"}, {"bdoPlaceNumber", prefix + " numer"}});
}

// The tables of a card's header: its heading, its number, the parties, the
// heading of the wastes and the wastes' table.
enum HeaderTable { CardHeadingTable, NumberTable, PartiesTable, WastesHeadingTable, WastesTable };

// A party's text as the parties hold it: plain, its cell writes it in a
// small paragraph.
QString small(const QString &value)
{
    return value;
}

// A party's texts, in the order of CardParty's fields.
QStringList partyTexts(const CardParty &party)
{
    // companyParty() and ownerParty() list their expected texts in this same order. The lists are
    // compared by position, so a change here has to be made in both of them too.
    return {party.name,         party.address,        party.placeNumber, party.placeName,
            party.placeAddress, party.registerNumber, party.nip,         party.nipEu};
}

// The company's texts as a party of a card (company()).
QStringList companyParty()
{
    // The registered address joins street, house and flat as "Lipowa 5/2", then a line break, then
    // the postal code and city. The name keeps its "<" and "&" as they are, since the parties hold
    // plain text and not markup.
    return {small("Firma <Eko> & syn"), small("Lipowa 5/2\n26-600 Radom"), small("Z-1"),
            small(text("Zakład")),            text("Polna 12\n90-001 Łódź"),   small("000012345"),
            small("5250001009"),              small("PL5250001009")};
}

// An owner's texts as a party of a card (owner(name)).
QStringList ownerParty(const QString &name)
{
    // An owner's street already contains everything before the line break, so unlike the company's
    // address there is no separate house or flat number to join.
    return {small(name),
            small(name + QStringLiteral(" ul.\n00-001 Warszawa")),
            small(name + QStringLiteral(" numer")),
            small(name + QStringLiteral(" miejsce")),
            name + QStringLiteral(" plac\n00-002 Kielce"),
            small(name + QStringLiteral(" nr")),
            small(name + QStringLiteral(" nip")),
            small(name + QStringLiteral(" eu"))};
}

// Parties whose every text is its own marker, "M01" to "M23".
CardParties2020 markedParties()
{
    // The markers follow the order of the pointer list and not that of the struct: sender.name is
    // "M01", receiver.placeNumber is "M23". The rows of headerPutsEachValueIntoItsCell_data() rely
    // on this numbering, so a new field belongs at the end, and it must not reuse "M24" or "M25",
    // which the tests use for the card number and the year.
    CardParties2020 p;
    QString *fields[] = {&p.sender.name, &p.sender.address, &p.transporter.name, &p.transporter.address,
                         &p.receiver.name, &p.receiver.address, &p.sender.placeAddress, &p.receiver.placeAddress,
                         &p.sender.nip, &p.sender.nipEu, &p.transporter.nip, &p.transporter.nipEu, &p.receiver.nip,
                         &p.receiver.nipEu, &p.sender.registerNumber, &p.transporter.registerNumber,
                         &p.receiver.registerNumber, &p.sender.placeName, &p.receiver.placeName,
                         &p.sender.placeNumber, &p.wasteGenerationPlaceInfo, &p.wasteGenerationPlace,
                         &p.receiver.placeNumber};
    int number = 1;
    // The number is padded to two digits, so 1 becomes "M01". With equal lengths no marker is part
    // of another, which the test needs when it counts occurrences; an unpadded "M1" would also be
    // found in "M10".
    for (QString *field : fields)
        *field = QStringLiteral("M%1").arg(number++, 2, 10, QLatin1Char('0'));
    return p;
}

// The cells of each row of the n-th table of the markup, as (colspan, rowspan).
QList<QList<QPair<int, int>>> tableCells(const QString &markup, int n)
{
    // The count n starts at 1, unlike the HeaderTable values, which start at 0. A row holds just
    // the cells that begin in it; a cell reaching down from an earlier row is not repeated.
    QList<QList<QPair<int, int>>> rows;
    // The wrapping element gives the reader the single root that XML demands, as the markup can
    // hold several tables side by side. A bare "&" would stop the reader with an error, so it is
    // escaped in a copy first.
    QXmlStreamReader reader(QStringLiteral("<c>") + QString(markup).replace('&', "&amp;") + "</c>");
    int table = 0;
    int depth = 0;
    // atEnd() also turns true after a parse error, so broken markup ends the loop with the rows
    // read so far and cannot make it run forever.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("table")) {
            ++table;
            ++depth;
        } else if (reader.isEndElement() && reader.name() == QLatin1String("table")) {
            // The depth tells the wanted table from one nested in a cell: rows and cells are
            // collected at depth 1 only.
            --depth;
        } else if (table == n && depth == 1 && reader.isStartElement()) {
            // A missing span attribute converts to 0, and qMax raises it to 1, the span that a
            // plain cell has. A cell is added to the last row, so a "tr" has to come before the
            // first "td".
            if (reader.name() == QLatin1String("tr"))
                rows.append(QList<QPair<int, int>>());
            else if (reader.name() == QLatin1String("td"))
                rows.last().append({qMax(1, reader.attributes().value("colspan").toInt()),
                                    qMax(1, reader.attributes().value("rowspan").toInt())});
        }
    }
    return rows;
}

// The markup read as the renderer reads it: every "&" taken literally.
bool wellFormed(const QString &markup)
{
    QXmlStreamReader reader(QStringLiteral("<content>") + QString(markup).replace('&', "&amp;")
                            + QStringLiteral("</content>"));
    // An error appears only when the reader reaches the faulty spot, so the whole markup has to be
    // read before hasError() can answer.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// The markup of what `write` writes on a typed page of its own.
QString written(const std::function<void(PageContent &)> &write)
{
    // The page is local and its body is taken after the callback has returned, so no content
    // carries over from one call to the next.
    PageContent page;
    write(page);
    return page.takeBody().contentMarkup();
}

QString cardHeader(const CardParties2020 &parties, const QVariant &number, const QVariant &year)
{
    // Capturing by reference is enough here and in the helpers below, because written() runs the
    // callback before it returns and does not keep it.
    return written([&](PageContent &page) { TakeWasteCard2020::cardHeaderAndParties(page, parties, number, year); });
}

QString wasteTables(const QString &code, const QString &kind)
{
    return written([&](PageContent &page) { TakeWasteCard2020::wasteCodeTable2020(page, code, kind); });
}

QString request(const QString &caption, const QStringList &labels, const QList<int> &values)
{
    return written([&](PageContent &page) { TakeWasteCard2020::yesNoTable(page, caption, labels, values); });
}

// The mass and transport tables after the table the card begins for them.
QString massAndTransport(const CardTransport2020 &transport)
{
    return written([&](PageContent &page) {
        // The mass row goes into a table that is already open, so the table has to be begun before
        // the call. This opening tag is counted in massAndTransportWithoutValues().
        page.beginTable();
        TakeWasteCard2020::massAndTransportTables(page, transport);
    });
}

} // namespace

// Qt Test calls the private slots one after another. A slot whose name ends in "_data" fills the
// table for the slot of the same name, which then runs once for each row.
class tst_TransferCard2020Pieces : public QObject
{
    Q_OBJECT

private slots:
    // Each value in its cell: the table, row and cell of the header that
    // hold it and what the cell is (text, width, spans, alignment).
    void headerPutsEachValueIntoItsCell_data()
    {
        // Rows and cells are counted from 0, and a cell's index counts just the cells that begin
        // in its row. The receiver's address is therefore cell 1 of row 4 although it stands in
        // the third column: the transporter's name begins in row 2, spans eight rows and so still
        // fills the middle through row 9.
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("form");
        // The helper fixes the table to the parties table and decodes the expected form as text,
        // which leaves just the position and the form to give in each line.
        const auto party = [](const char *name, int row, int cell, const char *summary) {
            QTest::newRow(name) << int(PartiesTable) << row << cell << text(summary);
        };
        party("sender.name", 2, 0, "M01|span 4 left");
        party("transporter.name", 2, 1, "M03|span 4 rows 8 left");
        party("receiver.name", 2, 2, "M05|span 4 left");
        party("sender.address", 4, 0, "M02|span 4 left");
        party("receiver.address", 4, 1, "M06|span 4 rows 6 left");
        party("wasteGenerationPlace", 7, 0, "M22|span 4 left");
        party("wasteGenerationPlaceInfo", 9, 0, "M21|span 4 left");
        party("sender.placeNumber", 11, 1, "M20|span 2 16%");
        // This cell spans rows 11 to 13, so rows 12 and 13 have no cell of their own for the
        // transporter. That is why the receiver's value is cell 4 in row 11 but cell 3 in the two
        // rows after it, and cell 5 from row 14 on, where all three parties have a caption and a
        // value.
        party("transporter.address", 11, 2, "M04|span 4 rows 3 34%");
        party("receiver.placeNumber", 11, 4, "M23|span 2 17%");
        party("sender.placeName", 12, 1, "M18|span 2");
        party("receiver.placeName", 12, 3, "M19|span 2");
        party("sender.placeAddress", 13, 1, "M07|span 2");
        party("receiver.placeAddress", 13, 3, "M08|span 2");
        party("sender.registerNumber", 14, 1, "M15|span 2");
        party("transporter.registerNumber", 14, 3, "M16|span 2");
        party("receiver.registerNumber", 14, 5, "M17|span 2");
        party("sender.nip", 15, 1, "M09|span 2 16%");
        party("transporter.nip", 15, 3, "M11|span 2 17%");
        party("receiver.nip", 15, 5, "M13|span 2 17%");
        party("sender.nipEu", 16, 1, "M10|span 2 16%");
        party("transporter.nipEu", 16, 3, "M12|span 2 17%");
        party("receiver.nipEu", 16, 5, "M14|span 2 17%");
        // The card number and the year are not part of the parties. They are passed to the header
        // separately and stand in the table before the parties, in the cells after their captions.
        QTest::newRow("transferCardNumber") << int(NumberTable) << 0 << 1 << QStringLiteral("M24|20%");
        QTest::newRow("calendarYear") << int(NumberTable) << 0 << 5 << QStringLiteral("M25|22%");
    }

    void headerPutsEachValueIntoItsCell()
    {
        // The names and types fetched here have to match the columns added in the data slot; Qt
        // Test looks them up by name at run time.
        QFETCH(int, table);
        QFETCH(int, row);
        QFETCH(int, cell);
        QFETCH(QString, form);
        const QString header = cardHeader(markedParties(), QStringLiteral("M24"),
                                                                       QStringLiteral("M25"));
        // value() returns an empty default for an index out of range, so a missing table, row or
        // cell shows as a failed comparison and not as a crash.
        QCOMPARE(CellForms::tables(header).value(table).value(row).value(cell), form);
        // Every value in the paragraph of the card's type, once.
        const QString marker = form.left(3);
        QCOMPARE(header.count(marker), 1);
        QVERIFY(header.contains(QStringLiteral("<p font-size='9'>") + marker + QStringLiteral("</p>")));
    }

    // The captions of the parties table, shaded, in the card's type, and
    // never bold.
    void headerCaptions()
    {
        const QString header = cardHeader(markedParties(), QStringLiteral("M24"),
                                                                       QStringLiteral("M25"));
        const QList<CellForms::Rows> tables = CellForms::tables(header, CellForms::HeadRows);
        const CellForms::Rows rows = tables.value(PartiesTable);
        const QString column = QStringLiteral("|shade span 4 left");
        // A header row's form starts with the extra entry "head", so this row has four entries for
        // three captions. The other rows start directly with their first cell.
        QCOMPARE(rows.value(0), QStringList({QStringLiteral("head"), text("DANE PRZEKAZUJĄCEGO ODPADY") + column,
                                             text("DANE TRANSPORTUJĄCEGO ODPADY") + column,
                                             text("DANE PRZEJMUJĄCEGO ODPADY") + column}));
        QCOMPARE(rows.value(1), QStringList(3, text("Nazwa lub Imię i Nazwisko") + column));
        // Two captions and not three: the middle column is still filled by the transporter's name,
        // which reaches down from row 2.
        QCOMPARE(rows.value(3), QStringList(2, QStringLiteral("Adres") + column));
        QCOMPARE(rows.value(10), QStringList({text("MIEJSCE PROWADZENIA DZIAŁALNOŚCI") + column,
                                              QStringLiteral("Adres") + column,
                                              text("MIEJSCE PROWADZENIA DZIAŁALNOŚCI") + column}));
        QCOMPARE(rows.value(11).value(0), text("Numer miejsca prowadzenia działalności|shade span 2 16%"));
        QCOMPARE(rows.value(12).value(0), text("Nazwa miejsca prowadzenia działalności|shade span 2"));
        QCOMPARE(rows.value(15).value(2), QStringLiteral("NIP|shade span 2 17%"));
        // The status has a caption but no value, so its cell stays empty even when the number and
        // the year are given.
        QCOMPARE(tables.value(NumberTable).value(0),
                 QStringList({"Numer karty|shade 12%", "M24|20%", "Status karty|shade 12%", "|22%",
                              "Rok kalendarzowy|shade 12%", "M25|22%"}));
        for (const MarkupCells::Table &table : MarkupCells::tables(header)) {
            for (const MarkupCells::Row &row : table) {
                for (const MarkupCells::Cell &cell : row.cells) {
                    // Shaded cells without a paragraph are skipped, as they hold no text that
                    // could be bold.
                    if (cell.shaded && cell.paragraphs > 0)
                        QVERIFY(!cell.bold);
                }
            }
        }
    }

    void headerWithoutValues()
    {
        const QString header = cardHeader(CardParties2020(), QVariant(), QVariant());
        QVERIFY(wellFormed(header));
        // Five tables, one for each value of HeaderTable; the enumerators serve as indexes into
        // the lists below, so their order has to stay that of the tables on the card.
        QCOMPARE(header.count(QStringLiteral("<table")), 5);
        QCOMPARE(header.count(QStringLiteral("</table>")), 5);
        const QList<MarkupCells::Table> tables = MarkupCells::tables(header);
        const QList<CellForms::Rows> forms = CellForms::tables(header, CellForms::HeadRows);
        QCOMPARE(forms.value(CardHeadingTable), CellForms::Rows({{text("KARTA PRZEKAZANIA ODPADÓW|shade 100%")}}));
        QCOMPARE(forms.value(WastesHeadingTable),
                 CellForms::Rows({{text("INFORMACJE DOTYCZĄCE ODPADÓW|shade 100%")}}));
        QCOMPARE(forms.value(WastesTable),
                 CellForms::Rows(
                         {{text("Rodzaj procesu przetwarzania, któremu powinny zostać poddane odpady|shade 32%"), "|68%"},
                          {text("Numer certyfikatu oraz numery pojemników|shade 32%"), "|68%"}}));
        // The border attribute may be missing or use either quote character, but the first row has
        // to follow the table tag directly.
        QVERIFY(header.contains(QRegularExpression(QStringLiteral("<table( border=['\"]1['\"])?><tr>"))));
        QVERIFY(header.endsWith(QLatin1String("</table>")));
        QCOMPARE(MarkupCells::texts(tables.value(NumberTable).value(0)).value(3), QString());
        // Row 6: a check box before the official caption, its dashes en dashes.
        const MarkupCells::Cell linear = tables.value(PartiesTable).value(5).cells.value(0);
        QCOMPARE(linear.checks, QList<bool>({false}));
        QCOMPARE(linear.colSpan, 4);
        QVERIFY(linear.shaded);
        QVERIFY(linear.text.startsWith(text("Wytwarzanie odpadów – w wyniku")));
        QVERIFY(linear.text.endsWith(text("art. 3 pkt 3a ustawy – Prawo budowlane)")));
        // The box has to be a check element of the markup, so this character must not stand in the
        // text in its place.
        QVERIFY(!header.contains(QChar(0xA671)));

        // Seventeen rows, each filling the twelve columns of the grid
        // together with the cells that reach down from rows above.
        const auto parties = tableCells(header, 3);
        QCOMPARE(parties.size(), 17);
        // Holds for each column how many rows, counting the current one, are still filled by the
        // cell last placed there. After row 2 the middle columns 4 to 7 go from 8 to 7, so in row
        // 3 the second cell skips them and starts at column 8.
        QList<int> coveredBelow(12, 0);
        for (int r = 0; r < parties.size(); ++r) {
            int column = 0;
            for (const auto &cell : parties.at(r)) {
                while (column < 12 && coveredBelow.at(column) > 0)
                    ++column;
                // This has to come before the loop that marks the columns: a failed check leaves
                // the test, so the loop below never writes past the twelve entries.
                QVERIFY2(column + cell.first <= 12, qPrintable(QStringLiteral("row %1 too wide").arg(r + 1)));
                for (int c = column; c < column + cell.first; ++c)
                    coveredBelow[c] = cell.second;
                column += cell.first;
            }
            // Once the row's cells are placed no column may be left at 0, since that would be a
            // hole in the grid. Each count then drops by one, because this row is used up. The
            // message counts rows from 1 and columns from 0.
            for (int c = 0; c < 12; ++c) {
                QVERIFY2(coveredBelow.at(c) > 0, qPrintable(QStringLiteral("row %1 leaves column %2").arg(r + 1).arg(c)));
                --coveredBelow[c];
            }
        }
    }

    void wasteSection()
    {
        const QString table = wasteTables(QString(), QString());
        const QList<MarkupCells::Table> tables = MarkupCells::tables(table);
        QCOMPARE(tables.size(), 2);
        const QList<CellForms::Rows> forms = CellForms::tables(table, CellForms::HeadRows);
        // The value cell holds a single blank and not an empty text: code and kind are joined by a
        // blank, which remains when both are empty. With "150101" and "Opakowania" the same cell
        // reads "150101 Opakowania", as checked further down.
        QCOMPARE(forms.first(), CellForms::Rows({{text("Kod i rodzaj odpadów|shade 32%"), " |68%"}}));
        // "Kod ex" and the change of status: real check boxes, never filled.
        QCOMPARE(forms.last(),
                 CellForms::Rows({{"Kod ex|32%", "Rodzaj odpadu ex|shade 11%", "|57%"},
                                  {text("Zmiana statusu odpadów niebezpiecznych na odpady inne niż niebezpieczne|32%"),
                                   "Rodzaj odpadu|shade 11%", "|57%"}}));
        QCOMPARE(tables.last().value(0).cells.value(0).checks, QList<bool>({false}));
        QCOMPARE(tables.last().value(1).cells.value(0).checks, QList<bool>({false}));
        // Eight is also the number of cells: two in the first table and two rows of three in the
        // second.
        QCOMPARE(table.count(QRegularExpression(QStringLiteral("<p font-size=['\"]9['\"]>"))), 8);
        QVERIFY(!table.contains(QChar(0xA671)));
        QCOMPARE(MarkupCells::texts(
                         MarkupCells::tables(wasteTables(QStringLiteral("150101"),
                                                                                   text("Opakowania")))
                                 .value(0)
                                 .value(0))
                         .value(1),
                 QStringLiteral("150101 Opakowania"));
        QVERIFY(wellFormed(table));
    }

    void requestTable_data()
    {
        // The columns "yes" and "no" hold "1" for a ticked box and "0" for an empty one. An empty
        // text in "yes" stands for the case in which no table is written at all.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        QTest::newRow("no ticked") << QStringList({"TAK", "NIE"}) << QList<int>({0, 1}) << "0" << "1";
        QTest::newRow("third ignored") << QStringList({"a", "b", "c"}) << QList<int>({1, 0, 1}) << "1" << "0";
        // Equal lists shorter than the two boxes leave a box empty.
        QTest::newRow("none of each") << QStringList() << QList<int>() << "0" << "0";
        // Two labels with one value do not fit together, so the error mark "!!!" is expected in
        // place of the table.
        QTest::newRow("mismatch") << QStringList({"TAK", "NIE"}) << QList<int>({1}) << "" << "";
    }

    void requestTable()
    {
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, values);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        const QString table = request(QStringLiteral("Wniosek"), labels, values);
        // The error mark is a lone paragraph, and the anchors of the pattern make sure that
        // nothing else is written. The test has to return here, as there is no table to examine.
        if (yes.isEmpty()) {
            QVERIFY(QRegularExpression(QStringLiteral("^<p font-size=['\"]9['\"]>!!!</p>$")).match(table).hasMatch());
            return;
        }
        // The caption, the two boxes under "TAK" and "NIE", two empty cells;
        // the frame round the caption and the last cell only.
        QVERIFY(QRegularExpression(QStringLiteral("^<table( border=['\"]1['\"])?><tr>")).match(table).hasMatch());
        const QList<MarkupCells::Table> tables = MarkupCells::tables(table);
        QCOMPARE(tables.size(), 1);
        // The expected captions are the same for all data rows, also for the labels "a", "b", "c"
        // and for no labels: the boxes read "TAK" and "NIE" whatever labels are passed.
        QCOMPARE(CellForms::rows(tables.first(), CellForms::HeadRows),
                 CellForms::Rows({{"Wniosek|shade 32%", "TAK|33% center", "NIE|34% center", "|1% center", "|center"}}));
        const MarkupCells::Row &row = tables.first().first();
        QCOMPARE(row.cells.value(1).checks, QList<bool>({yes == QLatin1String("1")}));
        QCOMPARE(row.cells.value(2).checks, QList<bool>({no == QLatin1String("1")}));
        QStringList borders;
        for (const MarkupCells::Cell &cell : row.cells)
            borders.append(cell.attributes.value(QStringLiteral("border")));
        QCOMPARE(borders, QStringList({"1", "0", "0", "0", "1"}));
        // Three paragraphs for five cells: the caption and the two box texts. The last two cells
        // are written without one.
        QCOMPARE(table.count(QRegularExpression(QStringLiteral("<p font-size=['\"]9['\"]>"))), 3);
    }

    void massAndTransportWithoutValues()
    {
        const QString tables = massAndTransport(CardTransport2020());
        QVERIFY(tables.startsWith(QLatin1String("<table><tr>")));
        const QList<MarkupCells::Table> read = MarkupCells::tables(tables);
        QCOMPARE(read.size(), 11);
        // The mass closes the table the card opened before it.
        const QList<CellForms::Rows> forms = CellForms::tables(tables, CellForms::HeadRows);
        QCOMPARE(forms.value(0), CellForms::Rows({{"Masa odpadów [Mg]|shade 32%", "|68%"}}));
        // The four blanks before each date and time are part of the cell's text and stay when the
        // value is missing.
        QCOMPARE(forms.value(3).value(1), QStringList(4, QStringLiteral("    |25%")));
        // The first cell keeps the blank that separates first name and surname, while the middle
        // one, with a single name, is truly empty.
        QCOMPARE(forms.value(8).value(2), QStringList({" |33%", "|34%", "|33%"}));
        // The pattern has no attributes, so together with the count of eleven tables above it
        // shows that none of these tables has a border or another attribute on its tag.
        QCOMPARE(tables.count(QStringLiteral("<table>")), 11);
        QCOMPARE(tables.count(QStringLiteral("</table>")), 11);
        // The captions of transport, acceptance and the confirmations head
        // their tables.
        QCOMPARE(tables.count(QStringLiteral("<tr>")), 12);
        QCOMPARE(tables.count(QStringLiteral("<tr header='1'>")), 5);
        // The closing tags match the sum of both kinds of row: 12 plain and 5 header rows make 17.
        QCOMPARE(tables.count(QStringLiteral("</tr>")), 17);
        QVERIFY(wellFormed(tables));
        QCOMPARE(forms.last(), CellForms::Rows({{"INFORMACJE DODATKOWE|shade 100%"}, {"|100%"}}));
        QVERIFY(tables.endsWith(QLatin1String("</table>")));
    }

    void massAndTransportValues()
    {
        // Only actualStartDate is given as a date here; the mass, the times and the other dates
        // are ready texts. This lets one run cover both ways a value is printed.
        CardTransport2020 transport;
        transport.approvalDate = QStringLiteral("2020-05-07");
        transport.wasteMass = QStringLiteral("1,2346");
        transport.transportPerson = QStringLiteral("Adam Nowak");
        transport.vehicleNumber = QStringLiteral("KR 777");
        transport.approverFirstName = QStringLiteral("Jan");
        transport.approverSecondName = QStringLiteral("Kowalski");
        transport.actualStartTime = QStringLiteral("08:15");
        transport.actualStartDate = QDate(2020, 5, 8);
        transport.startDate = QStringLiteral("2020-05-07");
        transport.approvalTime = QStringLiteral("07:30");
        transport.startTime = QStringLiteral("08:00");
        const QString tables = massAndTransport(transport);
        const QList<CellForms::Rows> forms = CellForms::tables(tables, CellForms::HeadRows);
        const auto row = [&forms](int table, int row) { return forms.value(table).value(row); };
        // The mass arrives as formatted text and is printed unchanged, decimal comma and all four
        // decimals included.
        QCOMPARE(row(0, 0).value(1), QStringLiteral("1,2346|68%"));
        QCOMPARE(row(2, 0).value(1), QStringLiteral("KR 777|68%"));
        // A date value prints as dd-MM-yyyy; texts print as they are.
        QCOMPARE(row(3, 1), QStringList({"    2020-05-07|25%", "    08:00|25%", "    08-05-2020|25%",
                                         "    08:15|25%"}));
        QCOMPARE(row(8, 2).mid(0, 2), QStringList({"Jan Kowalski|33%", "Adam Nowak|34%"}));
        // The approval's date and time fill the first two cells, and the third stays empty. mid()
        // leaves the rest of the row out of the comparison.
        QCOMPARE(row(9, 1).mid(0, 3), QStringList({"2020-05-07|11%", "07:30|22%", "|11%"}));
        QVERIFY(tables.contains(QLatin1String("<p font-size='9'>Jan Kowalski</p>")));
    }

    void partiesOfACardHandedOver()
    {
        // The arguments stand in the order sender, transporter, receiver, so the company's record
        // comes first here but last in takenOverParties(). All three are plain records, and the
        // compiler would not notice a swap.
        const CardParties2020 p =
                TakeWasteCard2020::handedOverParties(company(), owner("Przewoźnik"), owner("Odbiorca"));
        QCOMPARE(partyTexts(p.sender), companyParty());
        // The place comes from the company's "linniowy" column and the additional information from
        // "bdoPlaceAditional".
        QCOMPARE(p.wasteGenerationPlace, small("mazowieckie, Radom"));
        QCOMPARE(p.wasteGenerationPlaceInfo, small("hala 2"));
        QCOMPARE(p.transporter.name, small(text("Przewoźnik")));
        QCOMPARE(p.transporter.address, small(text("Przewoźnik ul.\n00-001 Warszawa")));
        QCOMPARE(p.transporter.registerNumber, small(text("Przewoźnik nr")));
        QCOMPARE(p.transporter.nip, small(text("Przewoźnik nip")));
        QCOMPARE(p.transporter.nipEu, small(text("Przewoźnik eu")));
        QCOMPARE(partyTexts(p.receiver), ownerParty(QStringLiteral("Odbiorca")));
    }

    void partiesOfACardTakenOver()
    {
        const CardParties2020 p =
                TakeWasteCard2020::takenOverParties(owner("Nadawca"), owner("Przewoźnik"), company());
        QCOMPARE(partyTexts(p.sender), ownerParty(QStringLiteral("Nadawca")));
        // The company's place of waste generation describes the receiver.
        QCOMPARE(p.wasteGenerationPlace, small(""));
        // Unlike the place itself, the additional information is still taken from the company when
        // it is the receiver.
        QCOMPARE(p.wasteGenerationPlaceInfo, small("hala 2"));
        QCOMPARE(p.transporter.name, small(text("Przewoźnik")));
        QCOMPARE(p.transporter.nipEu, small(text("Przewoźnik eu")));
        QCOMPARE(partyTexts(p.receiver), companyParty());
    }

    void missingParties()
    {
        // A field missing from a record reads as an empty text, but the separators of an address
        // remain: street, line break, code, blank, city become "\n ".
        const QString empty = small("");
        const QString emptyAddress = small("\n ");
        CardParties2020 p = TakeWasteCard2020::handedOverParties(company(), QSqlRecord(), QSqlRecord());
        QCOMPARE(QStringList({p.transporter.name, p.transporter.address, p.transporter.registerNumber,
                              p.transporter.nip, p.transporter.nipEu}),
                 QStringList({empty, emptyAddress, empty, empty, empty}));
        QCOMPARE(QStringList({p.receiver.name, p.receiver.address, p.receiver.placeNumber, p.receiver.placeName,
                              p.receiver.placeAddress, p.receiver.registerNumber, p.receiver.nip, p.receiver.nipEu}),
                 QStringList({empty, emptyAddress, empty, empty, "\n ", empty, empty, empty}));
        QCOMPARE(p.sender.name, small("Firma <Eko> & syn"));
        // A company that gives the place of its services or linear works ticks their box.
        QVERIFY(p.servicesOrLinear);
        QVERIFY(cardHeader(p, QVariant(), QVariant())
                        .contains(text("<check checked='1'/><p font-size='9'>Wytwarzanie odpadów – ")));

        p = TakeWasteCard2020::takenOverParties(QSqlRecord(), owner("Przewoźnik"), company());
        // The box depends on the company handing the waste over. The same company record, with its
        // "linniowy" text filled, leaves it unticked when the company is the receiver.
        QVERIFY(!p.servicesOrLinear);
        QCOMPARE(QStringList({p.sender.name, p.sender.address, p.sender.placeNumber, p.sender.placeName,
                              p.sender.placeAddress, p.sender.registerNumber, p.sender.nip, p.sender.nipEu}),
                 QStringList({empty, emptyAddress, empty, empty, "\n ", empty, empty, empty}));
        QCOMPARE(p.wasteGenerationPlaceInfo, small("hala 2"));

        // Without the company record its address keeps the blanks of its form.
        p = TakeWasteCard2020::takenOverParties(owner("Nadawca"), owner("Przewoźnik"), QSqlRecord());
        // One blank more than in an owner's empty address: the company's street and house number
        // are separate fields joined by a blank, which stands before the line break.
        QCOMPARE(p.receiver.address, small(" \n "));
        QCOMPARE(p.receiver.placeAddress, QStringLiteral(" \n "));
        QCOMPARE(p.wasteGenerationPlaceInfo, empty);
    }

    void communalPlace()
    {
        QSqlRecord user = company();
        // The angle brackets check that this text, too, reaches the party without being escaped.
        user.setValue(QStringLiteral("iscommunal"), text("gmina <Iłża>"));
        // Handed over, the company's place is its communal text ...
        QCOMPARE(TakeWasteCard2020::handedOverParties(user, QSqlRecord(), QSqlRecord()).sender.placeAddress,
                 text("gmina <Iłża>"));
        // ... taken over, its place of business all the same.
        QCOMPARE(TakeWasteCard2020::takenOverParties(QSqlRecord(), QSqlRecord(), user).receiver.placeAddress,
                 text("Polna 12\n90-001 Łódź"));
    }

    void registeredAddress_data()
    {
        // House and flat are QVariant columns so that a null flat can be told from an empty one.
        // Both have to drop the slash together with the flat, giving "Lipowa 5" and not "Lipowa
        // 5/".
        QTest::addColumn<QVariant>("house");
        QTest::addColumn<QVariant>("flat");
        QTest::addColumn<QString>("address");
        QTest::newRow("house and flat") << QVariant("5") << QVariant("2") << small("Lipowa 5/2\n26-600 Radom");
        QTest::newRow("no flat") << QVariant("5") << QVariant("") << small("Lipowa 5\n26-600 Radom");
        QTest::newRow("null flat") << QVariant("5") << QVariant() << small("Lipowa 5\n26-600 Radom");
    }

    void registeredAddress()
    {
        QFETCH(QVariant, house);
        QFETCH(QVariant, flat);
        QFETCH(QString, address);
        QSqlRecord user = company();
        // setValue changes only fields that exist, and both are present in company(). The code and
        // the city keep their fixture values, so the second line of the address is the same in all
        // cases.
        user.setValue(QStringLiteral("baseLocaleNumberA"), house);
        user.setValue(QStringLiteral("baseLocaleNumberB"), flat);
        QCOMPARE(TakeWasteCard2020::handedOverParties(user, QSqlRecord(), QSqlRecord()).sender.address, address);
    }

    void oneOwnerInTwoRoles()
    {
        // One record serves both roles, so the texts that transporter and receiver have in common
        // must come out equal. The place name is checked for the receiver alone, whose place is
        // printed on the card.
        const QSqlRecord both = owner("Eko");
        const CardParties2020 p = TakeWasteCard2020::handedOverParties(company(), both, both);
        QCOMPARE(QStringList({p.transporter.name, p.transporter.address, p.transporter.registerNumber,
                              p.transporter.nip, p.transporter.nipEu}),
                 QStringList({p.receiver.name, p.receiver.address, p.receiver.registerNumber, p.receiver.nip,
                              p.receiver.nipEu}));
        QCOMPARE(p.receiver.placeName, small("Eko miejsce"));
    }
};

// The class with Q_OBJECT is defined in a source file, so the code that moc generates for it has
// to be included below, after the class definition it refers to.
VESTRANO_TEST_MAIN(tst_TransferCard2020Pieces)
#include "tst_transfercard2020pieces.moc"
