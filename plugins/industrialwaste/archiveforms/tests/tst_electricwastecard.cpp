/*
 * Checks the used-equipment waste card from its smallest written parts up to complete pages. The
 * first tests call the card's writers directly through WrittenMarkup and compare the parsed cells.
 * The later ones open a database dated 31 December 2013, run prepare() on it and read the
 * resulting pages back as rows of text. Helpers in the unnamed namespace hold the expected layout,
 * the parameters and the SQL, so most expected values can be traced to a line of fixture(). The
 * last test feeds generated data of two sizes to prepare() and compares the database work each one
 * takes.
 */
#include "archiveforms/ElectricWasteCard.h"
#include "testing/DatedFixture.h"
#include "testing/PlainRows.h"
#include "frame/SourceText.h"

#include "CardMarkup.h"
#include "CellForms.h"
#include "PageContent.h"
#include "StatementSteps.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

#include <QRegularExpression>

namespace {

// Compared letter for letter with the first cell of the card head, so a change of wording in the
// card has to be repeated here.
const char *const Title = "KARTA EWIDENCJI ZUŻYTEGO SPRZĘTU ELEKTRYCZNEGO I ELEKTRONICZNEGO";

// The card's tables: their cells closer together than a table's default.
bool tight(const QString &table)
{
    // Anchored at the start, so the markup has to begin with the table itself; a tight table
    // further down does not count. Either quote style matches, but a further attribute in the tag
    // would not.
    static const QRegularExpression opening(QStringLiteral("^<table padding=['\"]3['\"]>"));
    return opening.match(table).hasMatch();
}

// The card head written with the values given.
QString header(const QVariant &processor, const QVariant &number, const QVariant &code, const QVariant &kind,
               const QVariant &equipmentKind, const QVariant &equipmentGroup, const QDate &from, const QDate &to)
{
    // The writer takes the equipment kind before the group, while checkHeader() takes the group
    // before the kind. Both are plain strings in the tests, so the compiler does not notice when
    // they are exchanged.
    return WrittenMarkup::of([&](PageContent &page) {
        // The blank flag is false here, yet empty values can still be passed, since this writer
        // takes its values from the arguments.
        ElectricWasteCard(false).equipmentCardHeader(page, processor, number, code, kind, equipmentKind,
                                                     equipmentGroup, from, to);
    });
}

// A table of the card: its head, the rows the writer adds, its end.
QString table(void (ElectricWasteCard::*head)(PageContent &) const,
              const std::function<void(PageContent &)> &rows = {})
{
    // The head is a pointer to a const member, so one helper serves both the collection and the
    // processing table. The head writer leaves its table open; rows have to be added between it
    // and endTable().
    return WrittenMarkup::of([&](PageContent &page) {
        const ElectricWasteCard card(true);
        (card.*head)(page);
        // The default argument is an empty std::function, and calling one throws, so a table
        // without rows has to skip the call.
        if (rows)
            rows(page);
        page.endTable();
    });
}

// The card head's cells, row by row, with the values in place; the card's
// tight spacing.
void checkHeader(const QString &page, const QString &processor, const QString &number, const QString &code,
                 const QString &kind, const QString &equipmentGroup, const QString &equipmentKind,
                 const QString &period)
{
    // A failed check returns from this helper alone. The calling test goes on to its next
    // statement, although it is already marked as failed.
    QVERIFY(tight(page));
    // The head has three columns: the first row fills them with three cells, the rows below with
    // two, of which the second takes two columns.
    const QString wide = QStringLiteral("|span 2");
    // value(0) yields an empty table when the page has none, so a page without a head fails the
    // comparison and does not crash. Each expected cell is its text, then a bar and its format,
    // for example "Nr karty|25%".
    QCOMPARE(CellForms::tables(page).value(0),
             CellForms::Rows({{text(Title) + QStringLiteral("|bold 50% center"), QStringLiteral("Nr karty|25%"),
                               period + QStringLiteral("|25%")},
                              {QStringLiteral("Kod odpadu ") + code, QStringLiteral("Rodzaj odpadu ") + kind + wide},
                              {text("Numer i nazwa grupy sprzętu ") + equipmentGroup,
                               text("Numer i nazwa rodzaju sprzętu ") + equipmentKind + wide},
                              {text("Prowadzący zakład przetwarzania\n") + processor,
                               QStringLiteral("Nr rejestrowy\n") + number + wide}}));
}

// An empty waste list does not mean no wastes: prepare() then makes cards for every waste with
// suitable records in the period, as the first row of cards_data() expects.
Document::Values period(const QDate &from, const QDate &to, const QList<int> &wastes = {})
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to},
            {QStringLiteral("wastes"), QVariant::fromValue(wastes)}};
}

// The fixture has a record dated 2012-12-31, one day before this period, which must stay out of
// its cards.
Document::Values year2013(const QList<int> &wastes = {})
{
    return period(QDate(2013, 1, 1), QDate(2013, 12, 31), wastes);
}

// Gives the same form as plainRows(), so whole rows compare as strings. Thirteen cells make twelve
// bars, and empty cells have to be listed too, or the later ones shift to the left.
QString row(const QStringList &cells)
{
    return cells.join(QLatin1Char('|'));
}

// Two program users; equipment kinds with and without a group; records of
// wastes 3, 4 and 5 with their produced wastes and managements.
QStringList fixture()
{
    // Records 1 and 2 share waste, kind and user and so meet on one card, where record 2 leads by
    // its earlier date despite the higher id. Template 0 counts like NULL, while record 7 with 1
    // is left out; record 6 has no kind and record 8 is a day too early. Entry 12 has no
    // management and gives no row. The UPDATE statements rely on users and wastes already in the
    // database: one that matches no row changes nothing and raises no error.
    return {
        text("UPDATE users SET baseName='Drugi', personFirstName=NULL, personSecondName=NULL WHERE id=1"),
        text("INSERT INTO users (id, baseName, baseNumber, baseProvince, baseCommune, baseCity, basePhone, "
             "baseFax, baseStreet, baseLocaleNumberA, baseLocaleNumberB, baseCode, placeProvince, "
             "placeCommune, placeCity, placeStreet, placeCode, baseProduction, basePicking, baseRecycling, "
             "baseDisposal, personFirstName, personSecondName) VALUES (7, 'Elektro <Recykling>', 'E-12', "
             "'łódzkie', 'Zgierz', 'Zgierz', '42 1', '42 2', 'Długa', '3', '1a', '95-100', 'śląskie', "
             "'Gliwice', 'Gliwice', 'Krótka', '44-100', 1, 0, 1, NULL, 'Jan', 'Kowalski')"),
        text("UPDATE wastes SET name='Odpady <skalne>' WHERE id=3"),
        text("UPDATE wastes SET name='Rudy' WHERE id=4"),
        text("UPDATE wastes SET name='Inne' WHERE id=5"),
        text("INSERT INTO electronic_products (id, \"index\", name, parent_id) VALUES "
             "(901, '3A', 'Grupa <A>', NULL), (902, '3.1', 'Komputery', 901), (903, '9.9', 'Bez grupy', NULL)"),
        text("INSERT INTO industrial_wastes (id, waste_id, electronicProduct_id, user_id, originDate, "
             "template) VALUES "
             "(1, 3, 902, 7, '2013-02-10', NULL), (2, 3, 902, 7, '2013-01-05', 0), "
             "(3, 3, 902, 1, '2013-03-01', NULL), (4, 5, 903, 7, '2013-04-01', NULL), "
             "(5, 4, 902, 7, '2013-04-01', NULL), (6, 3, NULL, 7, '2013-04-01', NULL), "
             "(7, 3, 902, 7, '2013-04-01', 1), (8, 3, 902, 7, '2012-12-31', NULL), "
             "(9, 3, 902, NULL, '2013-05-01', NULL)"),
        text("INSERT INTO industrial_waste_electronics (id, industrialWaste_id, waste_id, date, weight) "
             "VALUES (11, 1, 632, '2013-02-10', 2), (12, 1, 632, '2013-02-11', 9), (21, 2, 3, '2013-01-05', 1.5), "
             "(31, 3, 632, '2013-03-01', 0.75), (81, 8, 632, '2012-12-31', 4), (91, 9, 632, '2013-05-01', 0.5)"),
        text("INSERT INTO industrial_waste_managements (industrialWasteElectronic_id, "
             "industrialWasteManagementType_id, date, weight, weightPartA, weightPartB, otherNumberA, "
             "otherNumberB, neutralizationMethod_id) VALUES "
             // The earlier record's entry: a transfer, then recovery in March of two years.
             "(21, 1, '2013-03-05', 0.4, NULL, NULL, 12, 'A<1>', NULL), "
             "(21, 4, '2013-03-10', 0.1, 0.05, 0.01, NULL, NULL, 3), "
             "(21, 4, '2013-03-25', 0.2, 0.05, NULL, NULL, NULL, 3), "
             "(21, 4, '2014-03-02', 0.3, NULL, NULL, NULL, NULL, 3), "
             // The later record's entry: disposal, storage and own processing.
             "(11, 3, '2013-04-02', 0.5, NULL, 0.2, NULL, 'K7', 15), "
             "(11, 7, '2013-05-03', 0.25, NULL, NULL, NULL, NULL, NULL), "
             "(11, 13, '2013-06-01', 0.125, NULL, NULL, NULL, NULL, NULL), "
             "(31, 4, '2013-07-01', 0.75, NULL, NULL, NULL, NULL, 3), "
             "(81, 1, '2013-01-10', 4, NULL, NULL, NULL, NULL, NULL), "
             "(91, 13, '2013-08-01', 0.5, NULL, NULL, NULL, NULL, NULL)"),
    };
}

// Cards of one waste and one user, each of its own kind of equipment with
// one record of the year, whose one entry of produced waste has one
// recovery: a card and a row per kind.
QStringList cardsOfKinds(int kinds)
{
    // One list of value tuples per table, joined at the end into a single INSERT each. The number
    // of statements therefore stays at four however many kinds are asked for.
    QStringList products;
    QStringList records;
    QStringList entries;
    QStringList managements;
    // The number of the kind doubles as the id of its record and of its entry, so entry 7 belongs
    // to record 7, and that record to product 1007.
    for (int kind = 1; kind <= kinds; ++kind) {
        // The remainder keeps the offset between 0 and 364, which never leaves 2013. Kind 1 falls
        // on 2 January and kind 100 on 11 April; up to kind 364 the dates rise with the number.
        const QString date = QDate(2013, 1, 1).addDays(kind % 365).toString(Qt::ISODate);
        // The offset of 1000 keeps these ids apart from lower ones that the table may hold. The
        // marker %2 occurs twice and arg() fills both places, so kind 5 becomes (1005, '5',
        // 'Rodzaj 5', NULL).
        products.append(QStringLiteral("(%1, '%2', 'Rodzaj %2', NULL)").arg(1000 + kind).arg(kind));
        // Waste 3 and user 1 are the same in all records, so the kind of equipment alone separates
        // the cards.
        records.append(QStringLiteral("(%1, 3, %2, 1, '%3')").arg(kind).arg(1000 + kind).arg(date));
        entries.append(QStringLiteral("(%1, %1, 632, '%2', 1)").arg(kind).arg(date));
        // Type 4 with method 3 is the pair that fixture() uses for its recoveries, which print as
        // R3. Half of the entry's mass of 1 is recovered, so the two mass columns of the row
        // differ.
        managements.append(QStringLiteral("(%1, 4, '%2', 0.5, 3)").arg(kind).arg(date));
    }
    // Rows that others refer to are inserted first: products, records, entries, managements. With
    // no kinds at all the text would end at VALUES, which is not valid SQL, so the count has to be
    // at least 1.
    return {QStringLiteral("INSERT INTO electronic_products (id, \"index\", name, parent_id) VALUES ")
                    + products.join(QLatin1Char(',')),
            QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, electronicProduct_id, user_id, originDate) "
                           "VALUES ")
                    + records.join(QLatin1Char(',')),
            QStringLiteral("INSERT INTO industrial_waste_electronics (id, industrialWaste_id, waste_id, date, weight) "
                           "VALUES ")
                    + entries.join(QLatin1Char(',')),
            QStringLiteral("INSERT INTO industrial_waste_managements (industrialWasteElectronic_id, "
                           "industrialWasteManagementType_id, date, weight, neutralizationMethod_id) VALUES ")
                    + managements.join(QLatin1Char(','))};
}

} // namespace

// One object runs all the slots, so the fixture member is shared between them. A test that needs
// data has to open it itself and must not count on what an earlier slot left behind.
class tst_ElectricWasteCard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when a check has failed.
    // It also runs after tests that never opened the fixture, so close() has to cope with that.
    void cleanup() { m_fixture.close(); }

    // Writes the head alone, without prepare(), so a failure here points to the layout and not to
    // the reading of records.
    void cardHeader()
    {
        const QString kind = QStringLiteral("3.1 Komputery");
        const QString group = QStringLiteral("3A Grupa");
        // The fifth argument is the kind, the sixth the group; the group is written first.
        const QString markup = header(text("Zakład"), "R-1", "160214", text("Zużyte urządzenia"), kind, group,
                                      QDate(2014, 1, 1), QDate(2014, 12, 31));
        // The head must be a single table, because the page tests find the other tables by their
        // position after it.
        QCOMPARE(CellForms::tables(markup).size(), 1);
        checkHeader(markup, text("Zakład"), "R-1", "160214", text("Zużyte urządzenia"), group, kind,
                    QStringLiteral("od 01-01-2014 do 31-12-2014"));
        // The same two texts exchanged: now "3A Grupa" is passed as the kind and has to appear
        // under the kind's caption. This shows that the cells follow the argument positions and
        // not what the texts look like.
        checkHeader(header(text("Zakład"), "R-1", "160214", text("Zużyte urządzenia"), group, kind,
                           QDate(2014, 1, 1), QDate(2014, 12, 31)),
                    text("Zakład"), "R-1", "160214", text("Zużyte urządzenia"), kind, group,
                    QStringLiteral("od 01-01-2014 do 31-12-2014"));
        // Null values leave the captions alone in their cells. Invalid dates print as nothing,
        // which leaves "od", two spaces, "do" and a trailing space.
        checkHeader(header({}, {}, {}, {}, {}, {}, QDate(), QDate()), {}, {}, {}, {}, {}, {},
                    QStringLiteral("od  do "));
        // The values print as they stand.
        checkHeader(header("<a> & b", {}, "<k>", {}, {}, {}, QDate(), QDate()), "<a> & b", {}, "<k>", {}, {}, {},
                    QStringLiteral("od  do "));
    }

    // Mixes texts, numbers, a date and nulls in one row, since the writer formats a cell by the
    // type of its value.
    void collectionRow()
    {
        const ElectricWasteCard card(false);
        const CellForms::Rows row = CellForms::table(WrittenMarkup::of(
                [&card](PageContent &page) {
                    card.equipmentCollectionRow(page, text("Styczeń"), "K/1", 1.5, {}, 2, QDate(2014, 2, 3), {},
                                                "<x>");
                },
                true));
        // The fraction 1.5 becomes "1,50" while the whole number 2 stays "2", and the date is
        // turned to day, month, year. A null keeps its cell, so later values stay in their
        // columns. The widths add up to 16 + 7 × 12 = 100 percent.
        QCOMPARE(row, CellForms::Rows({{text("Styczeń|16%"), "K/1|12%", "1,50|12%", "|12%", "2|12%", "03-02-2014|12%",
                                        "|12%", "<x>|12%"}}));
        // Ties the constant to the cells really written. The cast is needed because QCOMPARE wants
        // the same type on both sides.
        QCOMPARE(row.value(0).size(), int(ElectricWasteCard::CollectionColumnCount));
    }

    // Checks the heads without any data rows; the page tests can then use the same writers to
    // build their expected tables.
    void tableHeads()
    {
        const QString collectionHead = table(&ElectricWasteCard::equipmentCollectionTableHead);
        QVERIFY(tight(collectionHead));
        // Parsed a second time in raw form, because the column span as a number and the head flag
        // of a row are read from there.
        const MarkupCells::Table collection = MarkupCells::tables(collectionHead).value(0);
        const QString cardNumber = QStringLiteral("Nr karty");
        const QString mass = QStringLiteral("Masa [Mg]");
        // The second row covers 1 + 4 + 2 + 1 = 8 columns. The month cell reaches down three rows,
        // so the last row lists seven cells and still fills eight columns.
        QCOMPARE(CellForms::table(collectionHead),
                 CellForms::Rows({{QStringLiteral("Zbieranie|bold span 8 center")},
                                  {text("Miesiąc|rows 3"), text("Przyjęte|span 4"),
                                   text("Przekazanie do innego zakładu przetwarzania|span 2 rows 2"),
                                   text("Przetwarzanie we własnym zakresie|rows 2")},
                                  {text("od innego zbierającego zużyty sprzęt|span 2"), text("od użytkownika sprzętu|span 2")},
                                  {cardNumber, mass, cardNumber, mass, cardNumber, mass, mass}}));
        // The title has to span the whole table, so a column added to the rows needs a wider title
        // as well.
        QCOMPARE(collection.value(0).cells.value(0).colSpan, int(ElectricWasteCard::CollectionColumnCount));
        // Every row of the head heads each sheet the table runs over.
        for (const MarkupCells::Row &row : collection)
            QVERIFY(row.head);

        const QString processingHead = table(&ElectricWasteCard::equipmentProcessingTableHead);
        QVERIFY(tight(processingHead));
        const MarkupCells::Table processing = MarkupCells::tables(processingHead).value(0);
        // Every row of the head heads every sheet the table runs over.
        QCOMPARE(CellForms::rows(processing, CellForms::HeadRows),
                 CellForms::Rows(
                         {{"head", text("Wytwarzanie odpadów w wyniku przetworzenia zużytego sprzętu|span 4"),
                           text("Gospodarowanie odpadami powstałymi w wyniku przetworzenia zużytego sprzętu|span 9")},
                          {"head", text("Miesiąc|rows 2 7%"), QStringLiteral("Kod odpadu|rows 2 7%"),
                           QStringLiteral("Rodzaj odpadu|rows 2 14%"), text("Masa wytworzonych odpadów [Mg]|rows 2 7%"),
                           text("we własnym zakresie|span 5"), text("przekazanie innemu posiadaczowi odpadów|span 3"),
                           text("Imię i nazwisko osoby sporządzającej|rows 2 9%")},
                          {"head", mass + QStringLiteral("|7%"), QStringLiteral("Metoda odzysku R|7%"),
                           QStringLiteral("Metoda unieszkodliwiania D|7%"),
                           text("masa zużytego sprzętu przeznaczonego do ponownego użycia [Mg]|7%"),
                           text("masa części składowych pochodzących ze zużytego sprzętu przeznaczonych do "
                                "ponownego użycia [Mg]|7%"),
                           text("Data przekazania odpadów wytworzonych ze zużytego sprzętu|7%"), mass + QStringLiteral("|7%"),
                           QStringLiteral("Nr karty przekazania odpadu")}}));
        // The first head row holds two cells that span 4 and 9 columns. Their sum of 13 must equal
        // the constant, which also sets the row length that plainRows() is asked for.
        int columns = 0;
        for (const MarkupCells::Cell &cell : processing.value(0).cells)
            columns += cell.colSpan;
        QCOMPARE(columns, int(ElectricWasteCard::ProcessingColumnCount));
    }

    // The fixture is filled although the template shows nothing from it; without records the test
    // could not tell an ignored value from a missing one.
    void blankTemplate()
    {
        QVERIFY(m_fixture.open(QDate(2013, 12, 31), fixture()));
        ElectricWasteCard card(true);
        const Document::PageList pages = card.prepare({});
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
        // Wastes 3 and 5 do have records in 2013, so equal pages prove that the blank mode
        // disregards the parameters.
        QCOMPARE(card.prepare(year2013({3, 5})), pages);
        const QString page = pages.first().second;
        // Every value written by hand in its caption's line or in the empty
        // paragraph under it.
        checkHeader(page, QString(), QString(), QString(), QString(), QString(), QString(), QStringLiteral("od  do "));
        const MarkupCells::Table header = MarkupCells::tables(page).value(0);
        // Checks the period's exact text once more, including the trailing space that leaves room
        // for the second date.
        QCOMPARE(header.value(0).cells.value(2).text, QStringLiteral("od  do "));
        QCOMPARE(header.value(3).cells.value(0).paragraphs, 2);
        QCOMPARE(header.value(3).cells.value(1).paragraphs, 2);
        // The nine values of an address are all present but empty, so the captions are there to be
        // filled in by hand.
        QCOMPARE(addressValues(page, text("Adres posiadacza odpadów")), QStringList(9, QString()));
        QCOMPARE(addressValues(page, text("Miejsce prowadzenia działalności")), QStringList(9, QString()));
        QCOMPARE(activityMarks(page), QStringList({"0", "0", "0", "0"}));
        // The head, the two addresses, the activities, the collection table
        // of three empty rows and the processing table of three.
        const QList<CellForms::Rows> tables = CellForms::tables(page, CellForms::HeadRows);
        // By index: 0 is the head, 1 and 2 the addresses, 3 the activities, 4 the collection table
        // and 5 the processing table. companyOfTheCard() relies on the same order.
        QCOMPARE(tables.size(), 6);
        // The expected table comes from the card's own writers, so this checks that the page puts
        // them together with three rows; the cell formats themselves are covered by
        // collectionRow() and tableHeads().
        QCOMPARE(tables.value(4), CellForms::table(table(&ElectricWasteCard::equipmentCollectionTableHead,
                                                         [&card](PageContent &written) {
                                                             for (int row = 0; row < 3; ++row)
                                                                 card.equipmentCollectionRow(written, {}, {}, {}, {},
                                                                                             {}, {}, {}, {});
                                                         }),
                                                   CellForms::HeadRows));
        // A QVariantList built from a count holds that many invalid values, here 13, which print
        // as empty cells.
        QCOMPARE(tables.value(5), CellForms::table(table(&ElectricWasteCard::equipmentProcessingTableHead,
                                                         [](PageContent &written) {
                                                             for (int row = 0; row < 3; ++row)
                                                                 written.plainRow(QVariantList(
                                                                         ElectricWasteCard::ProcessingColumnCount));
                                                         }),
                                                   CellForms::HeadRows));
        // Every table but the activities' sets its cells closer together.
        QCOMPARE(page.count(QRegularExpression(QStringLiteral("<table padding=['\"]3['\"]>"))), 5);
        // Thirteen empty cells joined give twelve bars, and the template has three such rows.
        QCOMPARE(plainRows(page, ElectricWasteCard::ProcessingColumnCount),
                 QStringList(3, QString(ElectricWasteCard::ProcessingColumnCount - 1, QLatin1Char('|'))));
    }

    // Each expected head is six fields joined by bars: company, register number, waste code, waste
    // name, equipment group, equipment kind. The list also fixes the order of the cards: those of
    // waste 3 come first, even the one whose record dates from May, ahead of the April records of
    // wastes 4 and 5.
    void cards_data()
    {
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QStringList>("heads");

        // The code comes from the waste already in the database, the name from the fixture's
        // UPDATE. The angle brackets have to reach the reader as text.
        const QString code3 = QStringLiteral("010180|Odpady <skalne>");
        const QString computers = QStringLiteral("3A Grupa <A>|3.1 Komputery");
        // Records without a kind, templates and records out of the period make no card.
        QTest::newRow("the year, every waste")
                << year2013()
                << QStringList({text("Elektro <Recykling>|E-12|") + code3 + QLatin1Char('|') + computers,
                                text("Drugi||") + code3 + QLatin1Char('|') + computers,
                                QStringLiteral("||") + code3 + QLatin1Char('|') + computers,
                                text("Elektro <Recykling>|E-12|010304|Rudy|") + computers,
                                text("Elektro <Recykling>|E-12|010305|Inne| |9.9 Bez grupy")});
        // The same list without the card of waste 4. The others keep their order, and a kind
        // without a parent still shows a single blank as its group.
        QTest::newRow("wastes 3 and 5")
                << year2013({3, 5})
                << QStringList({text("Elektro <Recykling>|E-12|") + code3 + QLatin1Char('|') + computers,
                                text("Drugi||") + code3 + QLatin1Char('|') + computers,
                                QStringLiteral("||") + code3 + QLatin1Char('|') + computers,
                                text("Elektro <Recykling>|E-12|010305|Inne| |9.9 Bez grupy")});
        // The fixture has no record dated 2011, so the result is no page at all, not a page with
        // empty values.
        QTest::newRow("no record names a kind")
                << period(QDate(2011, 1, 1), QDate(2011, 12, 31)) << QStringList();
    }

    // Reads back the heads of the prepared pages in the form that cards_data() describes.
    void cards()
    {
        QFETCH(Document::Values, values);
        QFETCH(QStringList, heads);
        QVERIFY(m_fixture.open(QDate(2013, 12, 31), fixture()));
        const Document::PageList pages = ElectricWasteCard(false).prepare(values);
        QStringList shown;
        for (int i = 0; i < pages.size(); ++i) {
            // Page titles count from 1 while the list counts from 0, so the page at index 0 is
            // "Dokument 1".
            QCOMPARE(pages.at(i).first, QStringLiteral("Dokument %1").arg(i + 1));
            // The head's values after their captions.
            const QList<QStringList> head = MarkupCells::texts(MarkupCells::tables(pages.at(i).second).value(0));
            // Fixed to 2013 for all data rows: the row for 2011 has no pages and never enters this
            // loop.
            QCOMPARE(head.value(0).value(2), QStringLiteral("od 01-01-2013 do 31-12-2013"));
            // An unescaped "<" would read as a tag and lose the text after it.
            const auto after = [&head](int row, int cell, const QString &caption) {
                // Out of range, value() returns an empty text, which does not start with the
                // caption. The result is then "missing" and the caption, so the final comparison
                // names the cell that went wrong.
                const QString value = head.value(row).value(cell);
                return value.startsWith(caption) ? value.mid(caption.size()) : QStringLiteral("missing ") + caption;
            };
            // The company stands in the last row of the head but comes first in the expected text,
            // so the cells are not read from top to bottom.
            shown.append(QStringList({after(3, 0, text("Prowadzący zakład przetwarzania\n")),
                                      after(3, 1, QStringLiteral("Nr rejestrowy\n")),
                                      after(1, 0, QStringLiteral("Kod odpadu ")),
                                      after(1, 1, QStringLiteral("Rodzaj odpadu ")),
                                      after(2, 0, text("Numer i nazwa grupy sprzętu ")),
                                      after(2, 1, text("Numer i nazwa rodzaju sprzętu "))})
                                 .join(QLatin1Char('|')));
        }
        // One comparison of the whole list covers the number of cards, their order and their
        // contents.
        QCOMPARE(shown, heads);
    }

    // Waste 3 has records of user 7, of user 1 and of no user, which gives three cards in this
    // order. Each card has to show the company of its own records, whoever is using the program.
    void companyOfTheCard()
    {
        QVERIFY(m_fixture.open(QDate(2013, 12, 31), fixture()));
        const Document::PageList pages = ElectricWasteCard(false).prepare(year2013({3}));
        QCOMPARE(pages.size(), 3);
        const QString own = pages.at(0).second;
        QCOMPARE(addressValues(own, text("Adres posiadacza odpadów")),
                 QStringList({text("łódzkie"), "Zgierz", "Zgierz", "42 1", "42 2", text("Długa"), "3", "1a",
                              "95-100"}));
        // The fixture sets no phone, fax or house numbers for the place of business. They stay
        // empty and are not taken over from the company address.
        QCOMPARE(addressValues(own, text("Miejsce prowadzenia działalności")),
                 QStringList({text("śląskie"), "Gliwice", "Gliwice", QString(), QString(), text("Krótka"),
                              QString(), QString(), "44-100"}));
        // The fixture gives user 7 two activities set to 1, one to 0 and one to NULL; NULL shows
        // the same mark as 0.
        QCOMPARE(activityMarks(own), QStringList({"1", "0", "1", "0"}));
        // The collection table has its head only.
        QCOMPARE(CellForms::tables(own, CellForms::HeadRows).value(4),
                 CellForms::table(table(&ElectricWasteCard::equipmentCollectionTableHead), CellForms::HeadRows));
        // Four rows are exactly the head of the collection table, so no row of data follows it.
        QCOMPARE(MarkupCells::tableWith(own, QStringLiteral("Zbieranie")).size(), 4);
        const QString other = pages.at(1).second;
        // User 1 gets a name in the fixture but no address, so empty values here show that nothing
        // leaked over from user 7 on the card before.
        QCOMPARE(addressValues(other, text("Adres posiadacza odpadów")), QStringList(9, QString()));
        QCOMPARE(activityMarks(other), QStringList({"0", "0", "0", "0"}));
        // The produced mass has two decimals and the managed mass three: 0.75 appears as "0,75"
        // and "0,750". With neither a first nor a second name, the person is the single blank that
        // would stand between them.
        QCOMPARE(plainRows(other, ElectricWasteCard::ProcessingColumnCount), QStringList({row({text("Lipiec"), "150101",
                                                          "Opakowania z papieru i tektury", "0,75", "0,750",
                                                          "R3", "", "", "", "", "", "", " "})}));
    }

    // Managements of one entry that share method, month and year are added into one row. The
    // recoveries of 10 and 25 March 2013 give 0.1 + 0.2 = "0,300", with parts 0.05 + 0.05 =
    // "0,100" and 0.01 + NULL = "0,010". Rows without a method precede those with one, so in the
    // later entry May and June stand before the disposal of April. A transfer number is its two
    // parts around a slash, "12/A<1>", and a missing first part leaves "/K7".
    void processingRows()
    {
        QVERIFY(m_fixture.open(QDate(2013, 12, 31), fixture()));
        const Document::PageList pages = ElectricWasteCard(false).prepare(year2013({3}));
        QCOMPARE(pages.size(), 3);
        const QString person = QStringLiteral("Jan Kowalski");
        // The entries of the earlier record first; within an entry by method, then date. Code,
        // kind and produced mass on an entry's first row only; an entry without managements
        // gives no row.
        QCOMPARE(plainRows(pages.at(0).second, ElectricWasteCard::ProcessingColumnCount), QStringList({
                row({"Marzec", "010180", "Odpady <skalne>", "1,50", "", "", "", "", "", "2013-03-05",
                     "0,400", "12/A<1>", person}),
                row({"Marzec", "", "", "", "0,300", "R3", "", "0,100", "0,010", "", "", "", person}),
                // The same month of the next year is a row of its own.
                row({"Marzec", "", "", "", "0,300", "R3", "", "", "", "", "", "", person}),
                row({"Maj", "150101", "Opakowania z papieru i tektury", "2,00", "0,250", "", "", "", "", "",
                     "", "", person}),
                row({"Czerwiec", "", "", "", "0,125", "", "", "", "", "", "", "", person}),
                row({text("Kwiecień"), "", "", "", "0,500", "", "D1", "", "0,200", "", "", "/K7", person}),
        }));
        // A record without a user still lists its rows; its person is a blank.
        QCOMPARE(plainRows(pages.at(2).second, ElectricWasteCard::ProcessingColumnCount),
                 QStringList({row({"Sierpień", "150101", "Opakowania z papieru i tektury", "0,50", "0,500",
                                   "", "", "", "", "", "", "", " "})}));
    }

    // The transfers of a month under one card number are one row, dated by
    // the first of them, whatever order they were entered in.
    void aMonthsTransfersShowTheirFirstDay()
    {
        // The added transfer is entered last but dated 1 March, before the fixture's transfer of 5
        // March. Taking the date of the first row entered would therefore give the wrong day.
        QStringList statements = fixture();
        statements.append(QStringLiteral("INSERT INTO industrial_waste_managements (industrialWasteElectronic_id, "
                                         "industrialWasteManagementType_id, date, weight, otherNumberA, otherNumberB) "
                                         "VALUES (21, 1, '2013-03-01', 0.1, 12, 'A<1>')"));
        QVERIFY(m_fixture.open(QDate(2013, 12, 31), statements));
        const Document::PageList pages = ElectricWasteCard(false).prepare(year2013({3}));
        // The masses add up to 0.4 + 0.1 = "0,500", and the date is the earlier of the two. Both
        // transfers carry the number 12/A<1>, without which they would not share this row.
        QCOMPARE(plainRows(pages.at(0).second, ElectricWasteCard::ProcessingColumnCount).value(0),
                 row({"Marzec", "010180", "Odpady <skalne>", "1,50", "", "", "", "", "", "2013-03-01", "0,500",
                      "12/A<1>", QStringLiteral("Jan Kowalski")}));
    }

    // Every card's rows come from one reading of the period, not one per
    // card: ten times the cards read about ten times as much (a statement
    // per card reads the period once per card: a hundred times as much).
    void cardsReadThePeriodOnce()
    {
        // A factor of ten between the sizes sets linear growth, about 10 times the steps, well
        // apart from quadratic growth, about 100 times.
        const int kinds[2] = {10, 100};
        qint64 steps[2] = {};
        for (int i = 0; i < 2; ++i) {
            QVERIFY(m_fixture.open(QDate(2013, 12, 31), cardsOfKinds(kinds[i])));
            // Created after the fixture is open, so the inserts are not part of the count. The
            // count is read right after prepare(), before anything else can add to it.
            const StatementSteps counted;
            const Document::PageList pages = ElectricWasteCard(false).prepare(year2013());
            steps[i] = counted.count();
            QCOMPARE(pages.size(), kinds[i]);
            // Each card its own row, of its own record's date.
            const ElectricWasteCard card(false);
            // Steps of 9 from 1 land on the last card in both runs: 1 and 10 of ten, and 1, 10, 19
            // up to 100 of a hundred. Both ends of the list are thus checked without reading all
            // pages.
            for (int kind = 1; kind <= kinds[i]; kind += 9) {
                const QStringList rows = plainRows(pages.at(kind - 1).second, ElectricWasteCard::ProcessingColumnCount);
                QCOMPARE(rows.size(), 1);
                const QString month = card.monthName(QDate(2013, 1, 1).addDays(kind).month());
                // The last expected cell is empty, so the text ends with a bar and startsWith()
                // leaves the person open. This data does not set the names of user 1, unlike
                // fixture().
                QVERIFY2(rows.first().startsWith(row({month, "150101", "Opakowania z papieru i tektury", "1,00",
                                                      "0,500", "R3", "", "", "", "", "", "", ""})),
                         qPrintable(rows.first()));
            }
            // The next size has to start from a fresh database; otherwise its ids would collide
            // with those of the first run.
            m_fixture.close();
        }
        const QString figures = QStringLiteral("%1 and %2 steps").arg(steps[0]).arg(steps[1]);
        // The margin above 10 allows for work that grows slightly faster than the cards. If 10
        // cards took 1000 steps, 100 cards could take up to 13000, while one reading per card
        // would come near 100000.
        QVERIFY2(steps[1] <= 13 * steps[0], qPrintable(figures));
        qInfo().noquote() << figures;
    }

private:
    // Opened by the tests that need data and closed in cleanup(), so its contents last for one
    // test function or data row.
    DatedFixture m_fixture;
};

// The class is declared in a source file, so the moc output has to be included below for its
// meta-object to be built.
VESTRANO_TEST_MAIN(tst_ElectricWasteCard)
#include "tst_electricwastecard.moc"
