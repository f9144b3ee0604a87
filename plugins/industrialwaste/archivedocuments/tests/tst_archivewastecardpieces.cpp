/*
 * Checks the parts of the waste card by writing each one to markup, reading the markup back as
 * tables and comparing cells, widths, spans and alignment with forms spelled out here. The helpers
 * in the unnamed namespace do the writing and the reading; the tests supply values and the
 * expected cells. The last test renders a blank card through prepare and compares it, character
 * for character, with the same parts written one after another. No database is opened on the way,
 * so values reach the card as plain arguments.
 */
#include "archivedocuments/WasteCard.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"

#include "CellForms.h"
#include "WrittenMarkup.h"

#include "FormBlocks.h"
#include "PageContent.h"

#include "TestMain.h"

#include <QSqlDatabase>

namespace {

using Column = WasteCard::Column;

// The header's cells with the given period and the texts after the colons:
// a period of the year centred, "Rok kalendarzowy" not.
CellForms::Rows headerForms(const QString &period, bool centred, const QString &code, const QString &kind,
                            const QString &pcb, const QString &holder)
{
    // The first row has three cells, so each single-cell row below it must span three columns to
    // fill the table.
    const QString line = QStringLiteral("|span 3");
    // Only the first row carries widths, 50 + 25 + 25 = 100%; the rows below take theirs from it.
    return {{QStringLiteral("KARTA EWIDENCJI ODPADU|bold 50% center"), QStringLiteral("Nr karty|25%"),
             period + (centred ? QStringLiteral("|25% center") : QStringLiteral("|25%"))},
            {QStringLiteral("Kod odpadu: ") + code + line},
            {QStringLiteral("Rodzaj odpadu: ") + kind + line},
            {text("Procentowa zawartość PCB w odpadzie: ") + pcb + line},
            {text("Posiadacz odpadów: ") + holder + line}};
}

// The period expected for 2014-01-01 to 2014-12-31: day, month, year, with the last day named
// itself. Both constants hold plain characters and go through text() where they are used.
const char *const Year2014 = "od 01-01-2014 do 31-12-2014";
const char *const CalendarYear = "Rok kalendarzowy";

// The columns of a row by name and the alignment of each: counts centred,
// masses on the right.
const QMap<Column, QString> Alignments{
        {WasteCard::Month, "center"},           {WasteCard::ProducedMass, "right"},
        {WasteCard::CommunalMass, "right"},     {WasteCard::AcceptedMass, "right"},
        {WasteCard::AcceptanceCard, "center"},  {WasteCard::OwnMass, "right"},
        {WasteCard::RecoveryMethod, "center"},  {WasteCard::DisposalMethod, "center"},
        {WasteCard::TransferredMass, "right"},  {WasteCard::TransferCardNumber, "center"},
        {WasteCard::Author, "center"}};

// The last row of the table of markup read back.
MarkupCells::Row rowOf(const QString &table)
{
    // The markup must hold a table with at least one row, since last() has no fallback for an
    // empty one. rowMarkup meets this: it writes the head first, so the last row is the data row.
    return MarkupCells::tables(table).value(0).last();
}

// The row's texts, which must be aligned as their columns are.
QStringList checkedRow(const QString &markup)
{
    // QCOMPARE contains a bare return and cannot stand in a function with a result. A mismatch is
    // therefore returned as a list of one message, which differs from the expected texts and shows
    // up in the caller's failure output.
    const MarkupCells::Row row = rowOf(markup);
    // The count is checked first so that at(column) below stays within the row.
    if (row.cells.size() != WasteCard::ColumnCount)
        return {QStringLiteral("cells: %1").arg(row.cells.size())};
    for (int column = 0; column < WasteCard::ColumnCount; ++column) {
        // A column missing from Alignments is looked up as an empty string, so a new column with
        // an aligned cell fails here until its alignment is entered above.
        if (row.cells.at(column).align != Alignments.value(Column(column)))
            return {QStringLiteral("column %1 aligned %2").arg(column).arg(row.cells.at(column).align)};
    }
    return MarkupCells::texts(row);
}

// The markup of the header table of the values.
QString headerMarkup(const QDate &from, const QDate &to, const QString &code, const QString &kind,
                     const QVariant &pcb, const QString &holder)
{
    // The lambda captures the arguments by reference, and the card takes the whole header from
    // them rather than from any stored state set up here.
    return WrittenMarkup::of([&](PageContent &page) {
        WasteCard(false).archiveWasteCardHeader(page, from, to, code, kind, pcb, holder);
    });
}

// The markup of the monthly table's head, the table left open.
QString tableHeadMarkup()
{
    // The caller has to append the closing table tag before reading this markup back as a table.
    return WrittenMarkup::openTable([](PageContent &page) { WasteCard::columns().writeHead(page.writer()); });
}

// The markup of the monthly table with one row of the cells under its head.
QString rowMarkup(const WasteCard::Cells &cells)
{
    // The order matters: the head opens the table, the rows go into it, and endTable closes it.
    // One ColumnTable serves both head and rows, so the two agree on the columns.
    return WrittenMarkup::of([&cells](PageContent &page) {
        const ColumnTable columns = WasteCard::columns();
        columns.writeHead(page.writer());
        // The values are passed by position, so Cells must stand in the order of the Column enum.
        columns.rows(page.writer()).write(QVariantList(cells.cbegin(), cells.cend()));
        page.endTable();
    });
}

} // namespace

// Every test builds its own card, so the tests share no state and can run alone or in any order.
class tst_ArchiveWasteCardPieces : public QObject
{
    Q_OBJECT

private slots:
    // The form groups are compared as an exact set: an added group fails just as a missing one
    // does. The blank card must offer none, as it takes nothing from the form.
    void frame()
    {
        const WasteCard card(false);
        QCOMPARE(card.name(), QStringLiteral("Karta ewidencji odpadu"));
        // Orientation 1 is landscape; the print test checks the same on the exported PDF.
        QCOMPARE(card.orientation(), 1);
        QCOMPARE(card.formGroups(), WasteForm::Wastes | WasteForm::Period | WasteForm::Options
                 | WasteForm::SumOption | WasteForm::Regions | WasteForm::Places | WasteForm::FiltersOption);
        QVERIFY(!WasteCard(true).formGroups());
    }

    // Each row gives the two dates and the content as input, then the period and the text after
    // the PCB colon as the header must print them.
    void header_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QVariant>("pcb");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("content");

        const QDate first(2014, 1, 1);
        const QDate last(2014, 12, 31);
        // A null variant stands for an unknown content and must stay apart from a known content of
        // zero.
        QTest::newRow("null content: nothing after the colon")
                << first << last << QVariant() << text(Year2014) << QString();
        // Zero is a value and is printed, with two decimals, a decimal comma and the percent sign
        // attached; 12.5 in the next row becomes "12,50%".
        QTest::newRow("content 0.0") << first << last << QVariant(0.0) << text(Year2014) << QStringLiteral("0,00%");
        QTest::newRow("content 12.5") << first << last << QVariant(12.5) << text(Year2014) << QStringLiteral("12,50%");
        // One invalid date is enough to replace the whole period by the calendar-year caption; a
        // period with a single end is not printed. The next row checks the same for the other end.
        QTest::newRow("invalid start") << QDate() << last << QVariant() << text(CalendarYear) << QString();
        QTest::newRow("invalid end") << first << QDate() << QVariant() << text(CalendarYear) << QString();
    }

    void header()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QVariant, pcb);
        QFETCH(QString, period);
        QFETCH(QString, content);
        // The holder contains <, > and & to show that markup characters in a value come back as
        // text.
        const QString markup = headerMarkup(from, to, QStringLiteral("150101"), QStringLiteral("Opakowania"), pcb,
                                            QStringLiteral("Firma <Eko> & syn"));
        // The period is centred just when both dates are valid, so the flag is worked out from the
        // same dates that choose its text.
        QCOMPARE(CellForms::table(markup),
                 headerForms(period, from.isValid() && to.isValid(), QStringLiteral("150101"),
                             QStringLiteral("Opakowania"), content, QStringLiteral("Firma <Eko> & syn")));
        // The comparison above works on texts already read back, so the escaping is checked in the
        // raw markup: the angle brackets are escaped, while the ampersand stands as it is.
        QVERIFY(markup.contains(QStringLiteral("Firma &lt;Eko&gt; & syn")));
    }

    // The head has three rows over eleven columns. Five cells span all three rows and one spans
    // six columns, 5 + 6 = 11. The second row splits those six into 3 + 2 + 1. The third has five
    // cells, because the author's cell reaches down into it. The widths add up to 100%: 10 + 4 x 9
    // on the left and 6 x 9 on the right.
    void tableHead()
    {
        const QString head = tableHeadMarkup();
        const MarkupCells::Table table = MarkupCells::tables(head + QStringLiteral("</table>")).value(0);
        // This caption stands twice in the last head row, once for the waste handled by the holder
        // and once for the waste passed on.
        const QString mass = QStringLiteral("Masa [Mg]|9%");
        // The caption names two different columns, AcceptanceCard on the left and
        // TransferCardNumber on the right, so a column cannot be found by its heading alone.
        const QString cardNumber = QStringLiteral("Nr karty przekazania odpadu");
        // Every row of the head heads every sheet the table runs over.
        QCOMPARE(CellForms::rows(table, CellForms::HeadRows),
                 CellForms::Rows({{"head", text("Miesiąc|rows 3 10%"), text("Masa wytworzonych odpadów [Mg]|rows 3 9%"),
                                   text("Masa odebranych odpadów komunalnych [Mg]|rows 3 9%"),
                                   text("Masa przyjętych odpadów [Mg]|rows 3 9%"), cardNumber + QStringLiteral("|rows 3 9%"),
                                   QStringLiteral("Gospodarowanie odpadami|span 6 center")},
                                  {"head", text("We własnym zakresie|span 3 center"),
                                   QStringLiteral("Odpady przekazane|span 2 center"),
                                   text("Imię i nazwisko osoby sporządzającej|rows 2 9%")},
                                  {"head", mass, QStringLiteral("Metoda odzysku R|9%"),
                                   QStringLiteral("Metoda unieszkodliwiania D|9%"), mass, cardNumber + QStringLiteral("|9%")}}));
        // The columns under "Gospodarowanie odpadami" are the form's last six.
        QCOMPARE(table.value(0).cells.value(5).colSpan, WasteCard::ColumnCount - WasteCard::OwnMass);
    }

    // Data rows are checked for text and alignment together, from a row without values to one that
    // mixes numbers, texts and a null.
    void rows()
    {
        // Empty strings and default-made cells must both print as empty cells. An empty text in a
        // mass column in particular must not turn into "0,000".
        WasteCard::Cells empty;
        empty.fill(QString());
        QCOMPARE(checkedRow(rowMarkup(empty)), QStringList(WasteCard::ColumnCount));
        QCOMPARE(checkedRow(rowMarkup(WasteCard::Cells())), QStringList(WasteCard::ColumnCount));
        // Each value in its own column, line feeds kept, markup characters
        // escaped; a mass printed with the user's decimals.
        WasteCard::Cells cells;
        cells[WasteCard::Month] = QStringLiteral("Luty");
        // Masses arrive as different types and must print alike with three decimals: the integer 1
        // as "1,000", the text "2" as "2,000", the double 2.9995 rounded to "3,000". The null
        // between them stays empty.
        cells[WasteCard::ProducedMass] = 1;
        cells[WasteCard::CommunalMass] = QVariant();
        cells[WasteCard::AcceptedMass] = QStringLiteral("2");
        cells[WasteCard::AcceptanceCard] = QStringLiteral("12/2014\n<pilne>");
        cells[WasteCard::OwnMass] = 2.9995;
        cells[WasteCard::RecoveryMethod] = QStringLiteral("R1");
        cells[WasteCard::DisposalMethod] = QStringLiteral("D10");
        cells[WasteCard::TransferredMass] = 4.0;
        cells[WasteCard::TransferCardNumber] = QStringLiteral("7");
        // The "%1" would be replaced if the row were filled by chained calls of QString::arg, so
        // it must come out unchanged.
        cells[WasteCard::Author] = QStringLiteral("Anna %1 Nowak");
        const QString row = rowMarkup(cells);
        QCOMPARE(checkedRow(row),
                 QStringList({QStringLiteral("Luty"), QStringLiteral("1,000"), QString(), QStringLiteral("2,000"),
                              QStringLiteral("12/2014\n<pilne>"), QStringLiteral("3,000"), QStringLiteral("R1"),
                              QStringLiteral("D10"), QStringLiteral("4,000"), QStringLiteral("7"),
                              QStringLiteral("Anna %1 Nowak")}));
        // The brackets around the text belong to the cell's tags, which shows that the line feed
        // is kept as a raw character inside one cell.
        QVERIFY(row.contains(QStringLiteral(">12/2014\n&lt;pilne&gt;<")));
    }

    // The template needs no database and whatever the parameters hold.
    void blankPageWithoutDatabase()
    {
        // The false keeps the lookup from opening the connection itself, so the check does not
        // bring about what it rules out.
        QVERIFY(!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
        // The same card prepares both pages below, so the second pass also shows that an earlier
        // prepare leaves nothing behind.
        WasteCard card(true);
        const Document::Values values = {{QStringLiteral("dateFrom"), QDate(2014, 1, 1)},
                                         {QStringLiteral("dateTo"), QDate(2014, 12, 31)},
                                         {QStringLiteral("sum"), true},
                                         {QStringLiteral("filters"), true}};
        // Once without parameters and once with a full year, sum and filters. Both must give the
        // same page, so the dates may not reach the header's period.
        for (const Document::Values &parameters : {Document::Values(), values}) {
            const Document::PageList pages = card.prepare(parameters);
            QCOMPARE(pages.size(), 1);
            QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
            const QString page = pages.first().second;
            // Fixes what a header without values looks like, including the calendar-year caption,
            // before the same call is used to build the expected page.
            QCOMPARE(CellForms::tables(headerMarkup(QDate(), QDate(), QString(), QString(), QVariant(), QString()))
                             .value(0),
                     headerForms(text(CalendarYear), false, QString(), QString(), QString(), QString()));
            // The parts must be written in the order of the page: header, two addresses,
            // activities, monthly table. That order also makes the monthly table number 4, counted
            // from zero.
            const QString expected = WrittenMarkup::of([&card](PageContent &blank) {
                card.archiveWasteCardHeader(blank, QDate(), QDate(), QString(), QString(), QVariant(), QString());
                FormBlocks::address(blank, text("Adres posiadacza odpadów"), QString(), QString(), QString(),
                                    QString(), QString(), QString(), QString(), QString(), QString());
                FormBlocks::address(blank, text("Miejsce prowadzenia działalności"), QString(), QString(),
                                    QString(), QString(), QString(), QString(), QString(), QString(), QString());
                // One zero for each of the five activity letters; the two lists must stay equally
                // long.
                FormBlocks::activities(blank, text("Działalność w zakresie:"), {"W", "Zb", "Od", "Un", "Ok"},
                                       {0, 0, 0, 0, 0}, false);
                const ColumnTable columns = WasteCard::columns();
                columns.writeHead(blank.writer());
                ColumnTable::Rows rows = columns.rows(blank.writer());
                // An empty list still has to yield a full row of eleven empty cells, as the check
                // of the page below confirms.
                for (int row = 0; row < 10; ++row)
                    rows.write(QVariantList());
                blank.endTable();
            });
            // Ten empty rows to fill by hand.
            const MarkupCells::Table rows = MarkupCells::tables(page).value(4);
            // Three head rows and ten blank ones make 13, so the data rows start at index 3.
            QCOMPARE(rows.size(), 3 + 10);
            for (int row = 3; row < rows.size(); ++row)
                QCOMPARE(MarkupCells::texts(rows.at(row)), QStringList(WasteCard::ColumnCount));
            QCOMPARE(pages.first().second, expected);
        }
    }
};

// The class is declared in a source file, so its moc output has to be included after it, at the
// end.
VESTRANO_TEST_MAIN(tst_ArchiveWasteCardPieces)
#include "tst_archivewastecardpieces.moc"
