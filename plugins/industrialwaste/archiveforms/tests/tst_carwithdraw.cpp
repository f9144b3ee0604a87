/*
 * Checks the record card of vehicles withdrawn from use, first its header and table heads written
 * on their own, then whole pages made by prepare(). A card constructed with true is the blank
 * template; one constructed with false takes the company from the database and the period from the
 * values. The page tests open a fixture with a set date and their own user rows, and cleanup()
 * closes it again. checkHeader() serves both levels, so a header inside a page has to meet the
 * same expectations as one written alone.
 */
#include "archiveforms/CarWithdraw.h"
#include "testing/DatedFixture.h"
#include "testing/PlainRows.h"
#include "frame/SourceText.h"

#include "CardMarkup.h"
#include "CellForms.h"
#include "PageContent.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

#include <QRegularExpression>

namespace {

// The strip of the operator's kind: its own table, no frame, no padding.
QString operatorStrip(const QString &markup)
{
    // The strip is a table nested in a cell of the header table, found by the attributes of its
    // opening tag, with either kind of quote accepted. It ends at the first closing tag after
    // that, which holds as long as the strip has no table inside it; 8 is the length of
    // "</table>".
    static const QRegularExpression opening(QStringLiteral("<table border=['\"]0['\"] padding=['\"]0['\"]>"));
    const QString from = markup.mid(markup.indexOf(opening));
    return from.left(from.indexOf(QStringLiteral("</table>")) + 8);
}

// The title is printed twice, as the heading above the header table and as the text of that
// table's first cell, and checkHeader() looks for both.
const char *const Title = "KARTA EWIDENCJI POJAZDÓW WYCOFANYCH Z EKSPLOATACJI";

// The header's cells as the form prints them, with the values in place: the
// cells' forms; and the two boxes of the kind of operator.
void checkHeader(const QString &markup, const QString &number, const QString &period,
                 const QString &operatorText, bool station, bool point)
{
    // The heading, centred, before the header table.
    const QRegularExpression heading(QStringLiteral("^<p [^>]*align='center'[^>]*>") + text(Title)
                                     + QStringLiteral("</p><table>"));
    // The pattern is anchored at the start, so nothing may come before the heading, and the header
    // table must follow it directly. Other attributes may stand on either side of the alignment.
    // On failure the first 200 characters of the markup are shown.
    QVERIFY2(heading.match(markup).hasMatch(), qPrintable(markup.left(200)));
    const MarkupCells::Table table = MarkupCells::tables(markup).value(0);
    // The header has three columns, 50 + 25 + 25 = 100, and the spans of the later rows fill them:
    // 2 + 1, then 3, then 3. The captions of the nested strip appear here as lines of the third
    // row's one cell.
    QCOMPARE(CellForms::rows(table),
             CellForms::Rows({{text(Title) + QStringLiteral("|bold 50%"), QStringLiteral("Nr karty ") + number + QStringLiteral("|25%"),
                               period + QStringLiteral("|25%")},
                              {text("Kod odpadu przyjętego do stacji demontażu lub punktu zbierania pojazdów|span 2"),
                               QStringLiteral("Rodzaj odpadu")},
                              {text("Rodzaj działalności:\nProwadzący stację demontażu\nProwadzący punkt "
                                    "zbierania pojazdów|span 3")},
                              {text("Prowadzący stację demontażu lub punkt zbierania pojazdów\n") + operatorText
                               + QStringLiteral("|span 3")}}));
    // Seen from the header table, both boxes belong to the one cell of the third row, the
    // station's first and the collection point's second.
    QCOMPARE(table.value(2).cells.value(0).checks, QList<bool>({station, point}));
    // The kind of operator: a strip of its own, no frame, the boxes apart from their captions.
    const QString strip = operatorStrip(markup);
    // Read on its own, the strip has five cells: the label, a box, its caption, a box, its
    // caption. The cells of the boxes have no text, hence the two empty strings expected.
    const MarkupCells::Table boxes = MarkupCells::tables(strip).value(0);
    QCOMPARE(MarkupCells::texts(boxes),
             QList<QStringList>({{text("Rodzaj działalności:"), QString(), text("Prowadzący stację demontażu"),
                                  QString(), text("Prowadzący punkt zbierania pojazdów")}}));
    QCOMPARE(boxes.value(0).cells.value(1).checks, QList<bool>({station}));
    QCOMPARE(boxes.value(0).cells.value(3).checks, QList<bool>({point}));
    // The captions' room beside the boxes.
    const auto spacing = [&boxes](int cell) {
        // Only the first paragraph of the cell is looked at. An attribute that is not set reads as
        // "-", so "- 15" means no spacing on the left and 15 on the right.
        const QMap<QString, QString> attributes = boxes.value(0).cells.value(cell).paragraphAttributes.value(0);
        return attributes.value(QStringLiteral("spacing-left"), QStringLiteral("-")) + QLatin1Char(' ')
                + attributes.value(QStringLiteral("spacing-right"), QStringLiteral("-"));
    };
    QCOMPARE(spacing(0), QStringLiteral("- 15"));
    // The first caption has 5 on its left, towards its own box, and 45 on its right, which sets it
    // apart from the second box.
    QCOMPARE(spacing(2), QStringLiteral("5 45"));
    QCOMPARE(spacing(4), QStringLiteral("5 -"));
    // Only 1 ticks a box in the report.
    QCOMPARE(strip.count(QRegularExpression(QStringLiteral("<check checked=['\"]1['\"]/>"))), int(station) + int(point));
}

// Values a filled card could be asked for: a period, lists of ids, a flag and a year.
// blankTemplate() passes them to show that the template comes out the same as with no values.
Document::Values everyKey()
{
    return {{QStringLiteral("dateFrom"), QDate(2013, 2, 1)}, {QStringLiteral("dateTo"), QDate(2013, 3, 1)},
            {QStringLiteral("wastes"), QVariant::fromValue(QList<int>({1, 2}))},
            {QStringLiteral("owners"), QVariant::fromValue(QList<int>({3}))},
            {QStringLiteral("sum"), true}, {QStringLiteral("year"), 2013}};
}

} // namespace

class tst_CarWithdraw : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test and every data row, also when a check failed and left the test early,
    // so an open database is not carried over into the next one. cardHeader() and tableHeads()
    // open nothing, and the call is made for them as well.
    void cleanup() { m_fixture.close(); }

    // The expected period and operator have columns of their own, so the data spells out what
    // should be printed instead of repeating how it is made.
    void cardHeader_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("operatorText");
        QTest::addColumn<bool>("station");
        QTest::addColumn<bool>("point");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("operatorPrinted");

        // Null dates leave two blanks between "od" and "do" and one after it.
        QTest::newRow("nothing given") << QString() << QDate() << QDate() << QString() << false << false
                                       << QStringLiteral("od  do ") << QString();
        // The operator's name contains "<", ">" and "&" and is expected back exactly as given,
        // since the markup is parsed before the comparison. The dates print as day-month-year.
        QTest::newRow("the year 2014, a number, an operator")
                << QStringLiteral("7/2014") << QDate(2014, 1, 1) << QDate(2014, 12, 31)
                << text("Auto-Złom <Sp.> & syn") << false << false
                << QStringLiteral("od 01-01-2014 do 31-12-2014") << text("Auto-Złom <Sp.> & syn");
        // This row and the next tick one box each, so a header that mixed up its two boxes would
        // fail both.
        QTest::newRow("a station, not a collection point")
                << QString() << QDate() << QDate() << QString() << true << false << QStringLiteral("od  do ")
                << QString();
        QTest::newRow("a collection point") << QString() << QDate() << QDate() << QString() << false << true
                                            << QStringLiteral("od  do ") << QString();
    }

    void cardHeader()
    {
        QFETCH(QString, number);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, operatorText);
        QFETCH(bool, station);
        QFETCH(bool, point);
        QFETCH(QString, period);
        QFETCH(QString, operatorPrinted);
        // The card is constructed as the blank one, yet the number, period, operator and ticks
        // given here are expected in print: this method goes by its arguments.
        const QString markup = WrittenMarkup::of([&](PageContent &page) {
            CarWithdraw(true).vehicleCardHeader(page, number, from, to, operatorText, station, point);
        });
        // The parsed text alone would not prove the escaping, so the raw markup is searched as
        // well once this check is done.
        checkHeader(markup, number, period, operatorPrinted, station, point);
        // The operator's markup characters are escaped.
        QVERIFY(!markup.contains(QStringLiteral("<Sp.>")));
    }

    void tableHeads()
    {
        const CarWithdraw card(true);
        // The head methods open a table and leave it open for the rows. The test adds none and
        // ends the table itself, which makes the markup complete enough to parse.
        const QString collectionHead = WrittenMarkup::of([&card](PageContent &page) {
            card.vehicleCollectionTableHead(page);
            page.endTable();
        });
        const MarkupCells::Table collection = MarkupCells::tables(collectionHead).value(0);
        // These cells recur in the bottom row of the head. With the month's 9 the widths come to
        // 100: four masses and three counts are not the whole, as there are three masses of 11,
        // three counts of 8 and two card numbers of 17.
        const QString mass = QStringLiteral("Masa [Mg]|11%");
        const QString count = QStringLiteral("Liczba [szt.]|8%");
        const QString cardNumber = QStringLiteral("Nr karty przekazania odpadu|17%");
        // The cells of the bottom row fall under the groups above them in order: mass, count and
        // card number under the collection point's 3 columns, then card number, mass and count,
        // then mass and count under the owner. Together with the month, which runs down three
        // rows, that is 1 + 3 + 3 + 2 = 9 columns.
        QCOMPARE(CellForms::table(collectionHead),
                 CellForms::Rows({{QStringLiteral("Zbieranie|bold span 9 center")},
                                  {text("Miesiąc|rows 3 9%"), text("Pojazdy przyjęte do punktu zbierania pojazdów|span 3 rows 2"),
                                   text("Przyjęte do stacji demontażu pojazdów od|span 5")},
                                  {text("punktu zbierania pojazdów|span 3"), text("właściciela pojazdu|span 2")},
                                  {mass, count, cardNumber, cardNumber, mass, count, mass, count}}));
        // The bottom row of the head names every column but the month.
        QCOMPARE(collection.value(3).cells.size(), int(CarWithdraw::CollectionColumnCount) - 1);
        // The title cell has to span as many columns as the enum counts, so a column added to the
        // enum but not to the head fails here.
        QCOMPARE(collection.value(0).cells.value(0).colSpan, int(CarWithdraw::CollectionColumnCount));

        const QString processingHead = WrittenMarkup::of([&card](PageContent &page) {
            card.vehicleProcessingTableHead(page);
            page.endTable();
        });
        const MarkupCells::Table processing = MarkupCells::tables(processingHead).value(0);
        // The second row divides the 12 columns into 1 + 3 + 8. The eight are split again into 4
        // for the holder's own scope, 3 for the transfer and 1 for the person, and since that last
        // cell runs down two rows, the bottom row has only 4 + 3 = 7 cells.
        QCOMPARE(CellForms::table(processingHead),
                 CellForms::Rows(
                         {{QStringLiteral("Przetwarzanie|bold span 12 center")},
                          {text("Miesiąc|rows 3"), text("Wytwarzanie odpadów w wyniku demontażu pojazdów wycofanych z "
                                                        "eksploatacji|span 3"),
                           text("Gospodarowanie odpadami powstałymi w wyniku demontażu pojazdów wycofanych z "
                                "eksploatacji|span 8")},
                          {QStringLiteral("Kod odpadu|rows 2"), QStringLiteral("Rodzaj odpadu|rows 2"),
                           text("Masa wytworzonych odpadów [Mg]|rows 2"), text("We własnym zakresie|span 4"),
                           text("Odpady przekazane innemu posiadaczowi odpadów|span 3"),
                           text("Imię i nazwisko osoby sporządzającej|rows 2")},
                          {QStringLiteral("Masa [Mg]"), QStringLiteral("Metoda odzysku R"),
                           QStringLiteral("Metoda unieszkodliwiania D"),
                           text("Masa przeznaczonych do ponownego użycia przedmiotów, wyposażenia i części [Mg]"),
                           text("Data przekazania odpadów wytworzonych z demontażu pojazdów"),
                           QStringLiteral("Masa [Mg]"), QStringLiteral("Nr karty przekazania odpadu")}}));
        QCOMPARE(processing.value(0).cells.value(0).colSpan, int(CarWithdraw::ProcessingColumnCount));
        // Every row of both heads heads each sheet its table runs over.
        for (const MarkupCells::Table &head : {collection, processing}) {
            for (const MarkupCells::Row &row : head)
                QVERIFY(row.head);
        }
    }

    void blankTemplate()
    {
        // The user row is given a name, a city and a set activity flag on purpose. If the template
        // read the company, they would show up in the header, the address or the first box, all of
        // which are expected empty below.
        QVERIFY(m_fixture.open(QDate(2025, 4, 2), {
                text("UPDATE users SET baseName='Stacja', baseCity='Łódź', baseProduction=1 WHERE id=1")}));
        CarWithdraw card(true);
        const Document::PageList pages = card.prepare({});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
        // The template reads neither the values nor the company.
        QCOMPARE(card.prepare(everyKey()), pages);
        const QString page = pages.first().second;
        checkHeader(page, QString(), QStringLiteral("od  do "), QString(), false, false);
        // Nine labelled cells, each without a value. addressValues() returns the single word
        // "missing" when it does not find the table, so a lost address table cannot pass for an
        // empty one.
        QCOMPARE(addressValues(page, text("Adres prowadzącego stację demontażu lub punktu zbierania "
                                          "pojazdów")),
                 QStringList(9, QString()));
        QCOMPARE(addressValues(page, text("Miejsce prowadzenia działalności")), QStringList(9, QString()));
        // The activities: a title and four boxes, none ticked.
        QCOMPARE(CellForms::rows(MarkupCells::tableWith(page, text("Działalność w zakresie:"))),
                 CellForms::Rows({{text("Działalność w zakresie:|21%"), "W|bold 21% center", "Zb|bold 21% center",
                                   "Od|bold 21% center", "Un|bold 21% center"}}));
        // The marks come in the order of the cells, W, Zb, Od and Un, with "0" for a box that is
        // not ticked.
        QCOMPARE(activityMarks(page), QStringList({"0", "0", "0", "0"}));
        // The last two tables: each its head and one empty row.
        const QList<CellForms::Rows> tables = CellForms::tables(page, CellForms::HeadRows);
        // The expected tables are written here with the card's own head methods, so this
        // comparison covers what the page puts under the heads. The texts of the heads themselves
        // are checked in tableHeads().
        QCOMPARE(tables.mid(tables.size() - 2), CellForms::tables(WrittenMarkup::of([&card](PageContent &written) {
                     card.vehicleCollectionTableHead(written);
                     // A list made from a number holds that many invalid values, which gives one
                     // row of empty cells, one for each column.
                     written.plainRow(QVariantList(CarWithdraw::CollectionColumnCount));
                     written.endTable();
                     card.vehicleProcessingTableHead(written);
                     written.plainRow(QVariantList(CarWithdraw::ProcessingColumnCount));
                     written.endTable();
                 }), CellForms::HeadRows));
        // The cells of a row are joined with bars, so an empty row of nine columns reads as eight
        // bars. The list has one entry, so a second row of this kind would fail too.
        QCOMPARE(plainRows(page, CarWithdraw::CollectionColumnCount),
                 QStringList(QString(CarWithdraw::CollectionColumnCount - 1, QLatin1Char('|'))));
        QCOMPARE(plainRows(page, CarWithdraw::ProcessingColumnCount),
                 QStringList(QString(CarWithdraw::ProcessingColumnCount - 1, QLatin1Char('|'))));
    }

    void companyCard()
    {
        // User 7 is added beside the existing user 1, and the card must take its texts from user
        // 7. The zero and the NULL among the activity flags, and the NULL flat number of the
        // place, are there for the checks below.
        QVERIFY(m_fixture.open(QDate(2025, 4, 2), {
                text("INSERT INTO users (id, baseName, baseProvince, baseCommune, baseCity, basePhone, "
                     "baseFax, baseStreet, baseLocaleNumberA, baseLocaleNumberB, baseCode, placeProvince, "
                     "placeCommune, placeCity, placePhone, placeFax, placeStreet, placeLocaleNumberA, "
                     "placeLocaleNumberB, placeCode, baseProduction, basePicking, baseRecycling, "
                     "baseDisposal) VALUES (7, 'Auto <Demontaż>', 'łódzkie', 'Zgierz', 'Zgierz', '42 1', "
                     "'42 2', 'Długa', '3', '1a', '95-100', 'śląskie', 'Gliwice', 'Gliwice', '32 1', "
                     "'32 2', 'Krótka', '8', NULL, '44-100', 0, 1, 1, NULL)"),
                // An older user of a lower id is not the company.
                text("UPDATE users SET baseName='Inny' WHERE id=1")}));
        CarWithdraw card(false);
        // The start given is later than the end, 31 December against 1 March 2013, and the header
        // has to print the earlier date first.
        const Document::PageList pages = card.prepare(
                {{QStringLiteral("dateTo"), QDate(2013, 3, 1)}, {QStringLiteral("dateFrom"), QDate(2013, 12, 31)}});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument"));
        const QString page = pages.first().second;
        // Reversed dates come in order; the operator is the company, the boxes stay for hand entries.
        checkHeader(page, QString(), QStringLiteral("od 01-03-2013 do 31-12-2013"), text("Auto <Demontaż>"), false,
                    false);
        // The order of the cells is province, commune, city, phone, fax, street, house, flat and
        // postal code, taken from the user's "base" columns.
        QCOMPARE(addressValues(page, text("Adres prowadzącego stację demontażu lub punktu zbierania "
                                          "pojazdów")),
                 QStringList({text("łódzkie"), "Zgierz", "Zgierz", "42 1", "42 2", text("Długa"), "3", "1a",
                              "95-100"}));
        // The place of business comes from the "place" columns. Its NULL flat number leaves an
        // empty cell in eighth position, so the postal code stays the ninth value.
        QCOMPARE(addressValues(page, text("Miejsce prowadzenia działalności")),
                 QStringList({text("śląskie"), "Gliwice", "Gliwice", "32 1", "32 2", text("Krótka"), "8",
                              QString(), "44-100"}));
        // The boxes follow production, picking, recycling and disposal, stored as 0, 1, 1 and
        // NULL: a NULL leaves its box empty just as a zero does.
        QCOMPARE(activityMarks(page), QStringList({"0", "1", "1", "0"}));
        // Even with the company filled in, each of the two tables keeps a single empty row, as in
        // the template.
        QCOMPARE(plainRows(page, CarWithdraw::CollectionColumnCount),
                 QStringList(QString(CarWithdraw::CollectionColumnCount - 1, QLatin1Char('|'))));
        QCOMPARE(plainRows(page, CarWithdraw::ProcessingColumnCount),
                 QStringList(QString(CarWithdraw::ProcessingColumnCount - 1, QLatin1Char('|'))));

        // Without dates, the year to date.
        const QString yearToDate = card.prepare({}).first().second;
        // The third cell of the header's first row holds the period. It runs from 1 January of the
        // fixture's year to the fixture's day, 2 April 2025, so the expected text does not depend
        // on the day the test is run.
        QCOMPARE(MarkupCells::tables(yearToDate).value(0).value(0).cells.value(2).text,
                 QStringLiteral("od 01-01-2025 do 02-04-2025"));
    }

private:
    // Shared by the tests that make whole pages. Each of them opens it with its own date and
    // statements before calling prepare(), and cleanup() closes it.
    DatedFixture m_fixture;
};

// As the class is declared in this source file, its meta-object code is included after it; without
// that the test would not link.
VESTRANO_TEST_MAIN(tst_CarWithdraw)
#include "tst_carwithdraw.moc"
