/*
 * Checks the sewage sludge record card: how records of a period are split into cards, what the
 * cards' rows print, and what the blank template holds. Tests add records to a database filled
 * from the fixture, have SewageCard prepare pages, and compare the pages by their cells' texts,
 * spans and check boxes, not by raw markup. The helpers find a table by the text one of its cells
 * begins with and reduce it to strings. The database has to be renewed and filled before records
 * are added, and the number precision is put back after each test because it outlives the card.
 */
#include "PeriodForm.h"
#include "reports/SewageCard.h"
#include "testing/SludgeTest.h"

#include "FixedToday.h"
#include "PageEntries.h"
#include "PageContent.h"
#include "WrittenMarkup.h"

#include "CellForms.h"
#include "TestMain.h"

using namespace SludgeTest;

namespace {

// The keys must match those the card reads its period from; period() below spells them out again
// because there either date may be left out.
Document::Values period(const QDate &from, const QDate &to)
{
    return { { QStringLiteral("dateFrom"), from }, { QStringLiteral("dateTo"), to } };
}

// Both end days belong to the period, so records of 1 January and 31 December 2024 are listed.
const Document::Values Year2024 = period(QDate(2024, 1, 1), QDate(2024, 12, 31));

// The application rows of a card, each its cells' texts: the rows after
// the table's head.
QList<QStringList> applicationRows(const QString &card)
{
    QList<QStringList> rows;
    for (const MarkupCells::Row &row : MarkupCells::tableWith(card, QStringLiteral("Stosowanie komunalnych"))) {
        // The application table has three head rows (title, captions, units). Without this test
        // they would be listed as records, and first() in the tests would give the title row.
        if (!row.head)
            rows.append(MarkupCells::texts(row));
    }
    return rows;
}

// The first cell of each application row.
QStringList months(const QString &card)
{
    QStringList names;
    // value() gives an empty string for a row that is too short, so a broken row shows up as a
    // failed comparison and not as an assertion in the list.
    for (const QStringList &row : applicationRows(card))
        names.append(row.value(SewageCard::Month));
    return names;
}

// The texts of the composition table's row that begins with the label.
QStringList compositionRow(const QString &card, const QString &label)
{
    for (const MarkupCells::Row &row : MarkupCells::tableWith(card, QStringLiteral("Rodzaj obróbki"))) {
        // Matching by the beginning is needed because a label's cell can also hold a value or a
        // second label after a line break, as in "Rodzaj obróbki ...\n<T>".
        if (row.cells.value(0).text.startsWith(label))
            return MarkupCells::texts(row);
    }
    // With no matching row the empty list makes the caller's comparison fail.
    return QStringList();
}

// The texts of the header table's cells, row by row.
QList<QStringList> headerRows(const QString &card)
{
    QList<QStringList> rows;
    for (const MarkupCells::Row &row : MarkupCells::tableWith(card, QStringLiteral("KARTA EWIDENCJI")))
        rows.append(MarkupCells::texts(row));
    return rows;
}

// The tables' cells by what they print (CellForms), of each table of the
// markup.
QList<QList<QStringList>> tableForms(const QString &markup)
{
    QList<QList<QStringList>> forms;
    for (const MarkupCells::Table &table : MarkupCells::tables(markup))
        forms.append(CellForms::rows(table, CellForms::HeadRows));
    return forms;
}

// The states of the check boxes of the table, in order: 1 for one ticked.
QString boxesOf(const MarkupCells::Table &table)
{
    QString states;
    for (const MarkupCells::Row &row : table) {
        for (const MarkupCells::Cell &cell : row.cells) {
            // One cell may hold several boxes, so the order is row, then cell, then box within the
            // cell: "010" means that the second of three is ticked.
            for (const bool ticked : cell.checks)
                states += ticked ? QLatin1Char('1') : QLatin1Char('0');
        }
    }
    return states;
}

// The states of the check boxes of the table with a cell that begins with
// the text.
QString boxesAfter(const QString &markup, const QString &title)
{
    // The boxes of the whole table are read, not just those following the title. The Salmonella
    // findings (two boxes) and the sludge form (three) come out apart because they are different
    // tables.
    return boxesOf(MarkupCells::tableWith(markup, title));
}

// The states of every check box of the page, in order.
QString allBoxes(const QString &markup)
{
    QString states;
    for (const MarkupCells::Table &table : MarkupCells::tables(markup))
        states += boxesOf(table);
    return states;
}

} // namespace

// Qt Test runs init and cleanup around each test function and each of its data rows, so records
// and settings of one row don't reach the next. A slot named with _data supplies the rows for the
// slot of the same name.
class tst_SewageCard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The fixture's statements need the open database, so renew comes first. A failed QVERIFY
        // here makes Qt Test skip the test function itself.
        QVERIFY(ModuleDatabase::renew(m_database));
        QVERIFY(ModuleDatabase::run(documentFixture()));
    }

    void cleanup()
    {
        // cleanup also runs after a failed test, so the precision that valuesIgnoreThePrecision
        // sets to 1 can't leak into later tests.
        setPrecision(3);
        // Resetting an empty pointer does nothing, which blankTemplate relies on, having dropped
        // the database itself.
        m_database.reset();
    }

    void document_data()
    {
        QTest::addColumn<bool>("blank");
        QTest::addColumn<Document::FormGroups>("editor");
        // The report asks for a period; the blank template has no groups to fill in, as nothing in
        // it depends on dates.
        QTest::newRow("report") << false << Document::FormGroups(PeriodForm::Period);
        QTest::newRow("blank template") << true << Document::FormGroups();
    }

    void document()
    {
        QFETCH(bool, blank);
        QFETCH(Document::FormGroups, editor);
        SewageCard card(blank);
        QCOMPARE(card.name(), QStringLiteral("Karta ewidencji osadów"));
        QCOMPARE(card.formGroups(), editor);
        QCOMPARE(card.orientation(), 0);
    }

    void noTypedRecordsNoCards()
    {
        // The record's date lies within the period, so the missing sewage type alone is what keeps
        // it off the cards.
        QVERIFY(addRecord(1, "2024-03-01", { { "sewageType_id", QVariant() } }));
        QVERIFY(SewageCard(false).prepare(Year2024).isEmpty());
    }

    void oneCardPerGroupMonthByMonth()
    {
        // The June record is added before the March one, so the expected order Marzec, Czerwiec
        // has to come from the dates and not from the order of insertion or the ids.
        QVERIFY(addRecord(1, "2024-06-10"));
        QVERIFY(addRecord(2, "2024-03-05"));
        // This has to stand before prepare, which writes the message. Qt Test also fails the test
        // if the announced message never comes.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^daty"));
        const Document::PageList pages = SewageCard(false).prepare(Year2024);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Dokument 1"));
        QCOMPARE(months(pages.first().second), (QStringList{ "Marzec", "Czerwiec" }));
        const QString card = pages.first().second;
        QCOMPARE(headerRows(card).value(0).value(2), QStringLiteral("Rok kalendarzowy\n2024"));
        QCOMPARE(headerRows(card).value(1),
                 QStringList{QStringLiteral("Wytwórca komunalnych osadów ściekowych\nWodociągi")});
        // The record's cells in the order of the head.
        QCOMPARE(applicationRows(card).first(),
                 QStringList({"Marzec", "10,00", "2,50", "8,00", "2,00", "1. W rolnictwie", "Rolnik Nowak",
                              "Polna 2 05-100 Nowa Wieś", "K1", "mazowieckie/warszawski/Wola", "1,50",
                              "Gliniasta"}));
    }

    void plantsMakeCards()
    {
        QVERIFY(ModuleDatabase::run({ "INSERT INTO sewage_treatment_plants(id, name) VALUES(2, 'Południe')" }));
        // Records 1 and 3 share a plant while the record dated between them has another. The cards
        // must therefore gather Marzec and Maj on one page and leave Kwiecień to the second,
        // instead of starting a new card at each change of plant.
        QVERIFY(addRecord(1, "2024-03-05"));
        QVERIFY(addRecord(2, "2024-04-05", { { "sewageTreatmentPlant_id", 2 } }));
        QVERIFY(addRecord(3, "2024-05-05"));
        const Document::PageList pages = SewageCard(false).prepare(Year2024);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).first, QStringLiteral("Dokument 1"));
        QCOMPARE(pages.at(1).first, QStringLiteral("Dokument 2"));
        QCOMPARE(months(pages.at(0).second), (QStringList{ "Marzec", "Maj" }));
        QCOMPARE(months(pages.at(1).second), QStringList{ "Kwiecień" });
    }

    void nullKeysKeepTheirOwnRecords_data()
    {
        QTest::addColumn<QString>("column");
        QTest::newRow("treatment") << "treatment_id";
        QTest::newRow("producer") << "ownerA_id";
        QTest::newRow("plant") << "sewageTreatmentPlant_id";
    }

    void nullKeysKeepTheirOwnRecords()
    {
        QFETCH(QString, column);
        // The three records differ in one key: the fixture's value, null and 0. Three pages are
        // expected, so null must neither drop a record nor be taken for 0, which a conversion of
        // null to a number would do.
        QVERIFY(addRecord(1, "2024-03-05"));
        QVERIFY(addRecord(2, "2024-04-05", { { column, QVariant() } }));
        QVERIFY(addRecord(3, "2024-05-05", { { column, 0 } }));
        const Document::PageList pages = SewageCard(false).prepare(Year2024);
        QCOMPARE(pages.size(), 3);
        QStringList listed;
        // Months of one card are joined with a comma, so two records landing on the same card
        // would give an entry such as "Marzec,Maj" and fail the comparison.
        for (const Document::Page &page : pages)
            listed.append(months(page.second).join(','));
        // The order of the cards among themselves is not part of this test, so the list is sorted
        // before it is compared.
        listed.sort();
        QCOMPARE(listed, (QStringList{ "Kwiecień", "Maj", "Marzec" }));
    }

    // Each card's entry keeps its group, not its markup, and is made as
    // prepare makes it, the group of a null key too.
    void cardsAreKeptAndMadeWhenShown()
    {
        QVERIFY(addRecord(1, "2024-03-05"));
        QVERIFY(addRecord(2, "2024-04-05", { { "treatment_id", QVariant() } }));
        QVERIFY(addRecord(3, "2024-05-05", { { "ownerA_id", QVariant() } }));
        // The pages made in one go are the reference that the pages made from the kept entries are
        // compared with.
        const Document::PageList made = SewageCard(false).prepare(Year2024);
        SewageCard card(false);
        const PageEntries entries = card.entries(Year2024);
        QCOMPARE(entries.size(), 3);
        // Asked before toList calls for the pages, so it tells the state of the entries as
        // entries() returned them.
        for (int row = 0; row < entries.size(); ++row)
            QVERIFY(entries.isKept(row));
        QCOMPARE(entries.toList(), made);
        // Equal lists alone could both lack a record, so the months are checked too: each of the
        // three records, two of them with a null key, has its own card.
        QStringList listed;
        for (const Document::Page &page : made)
            listed.append(months(page.second).join(','));
        listed.sort();
        QCOMPARE(listed, (QStringList{ "Kwiecień", "Maj", "Marzec" }));
    }

    void nullTreatmentShowsEmpty()
    {
        QVERIFY(addRecord(1, "2024-03-05", { { "treatment_id", QVariant() } }));
        const QString card = SewageCard(false).prepare(Year2024).first().second;
        // The label stays and its line break is followed by nothing; the row is a single cell.
        QCOMPARE(compositionRow(card, QStringLiteral("Rodzaj obróbki")),
                 QStringList{QStringLiteral("Rodzaj obróbki komunalnych osadów ściekowych przeprowadzonej przez "
                                            "ich wytwórcę\n")});
    }

    void period_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("year");
        // The ends given in reverse order still select the whole year, both end days included.
        QTest::newRow("swapped") << QDate(2024, 12, 31) << QDate(2024, 1, 1)
                                 << QStringList{ "Styczeń", "Grudzień" } << "2024";
        // A period of one day. The record of 2023-12-31, the day before, must stay out.
        QTest::newRow("first day") << QDate(2024, 1, 1) << QDate(2024, 1, 1)
                                   << QStringList{ "Styczeń" } << "2024";
        QTest::newRow("last day") << QDate(2024, 12, 31) << QDate(2024, 12, 31)
                                  << QStringList{ "Grudzień" } << "2024";
        // Records are listed by date, so Grudzień of 2024 stands before Luty of 2025 although its
        // month number is higher. The year printed is that of the period's end, and the record of
        // 2025-03-31 falls after it.
        QTest::newRow("into the next year") << QDate(2024, 12, 1) << QDate(2025, 2, 28)
                                            << QStringList{ "Grudzień", "Luty" } << "2025";
        // Today is fixed at 2025-03-31.
        QTest::newRow("no dates") << QDate() << QDate() << QStringList{ "Luty", "Marzec" } << "2025";
    }

    void period()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, listed);
        QFETCH(QString, year);
        // The date stays fixed while this object lives, so it has to be in scope when prepare is
        // called.
        FixedToday today(QDate(2025, 3, 31));
        QVERIFY(addRecord(1, "2024-01-01"));
        QVERIFY(addRecord(2, "2024-12-31"));
        QVERIFY(addRecord(3, "2025-02-01"));
        QVERIFY(addRecord(4, "2025-03-31"));
        QVERIFY(addRecord(5, "2023-12-31"));
        Document::Values values;
        // An invalid date is left out altogether, so the "no dates" row tests missing keys and not
        // keys holding invalid dates.
        if (from.isValid())
            values.insert(QStringLiteral("dateFrom"), from);
        if (to.isValid())
            values.insert(QStringLiteral("dateTo"), to);
        const Document::PageList pages = SewageCard(false).prepare(values);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(months(pages.first().second), listed);
        QCOMPARE(headerRows(pages.first().second).value(0).value(2), QStringLiteral("Rok kalendarzowy\n") + year);
    }

    void valuesIgnoreThePrecision()
    {
        // With one decimal 12.5 would print as "12,5". The expected "12,50" and "7,00" show that
        // the card keeps two decimals whatever the setting.
        setPrecision(1);
        QVERIFY(addRecord(1, "2024-03-05", { { "weightA", 12.5 } }));
        const QString card = SewageCard(false).prepare(Year2024).first().second;
        // Just the first two cells matter here; the row goes on with the heading of the heavy
        // metals.
        QCOMPARE(compositionRow(card, QStringLiteral("Odczyn pH")).mid(0, 2),
                 QStringList({"Odczyn pH", "7,00"}));
        QCOMPARE(applicationRows(card).first().value(SewageCard::ProducedMass), QStringLiteral("12,50"));
        QCOMPARE(compositionRow(card, QStringLiteral("Łączna liczba żywych jaj")),
                 QStringList({"Łączna liczba żywych jaj pasożytów [liczba/ kg s. m. osadu]", "12,50", "Chrom",
                              "20,00"}));
        // A pair of values shares one cell, in the order of the two labels and divided by the same
        // line break: 4,50 for total nitrogen, 1,25 for ammonium nitrogen.
        QCOMPARE(compositionRow(card, QStringLiteral("Zawartość azotu ogólnego")),
                 QStringList({"Zawartość azotu ogólnego [% s.m.]\nw tym: azotu amonowego [% s.m.]", "4,50\n1,25",
                              "Nikiel", "5,00"}));
    }

    void boxes_data()
    {
        QTest::addColumn<QString>("flags");  // formA, formB, formC, isolationA, isolationB
        QTest::addColumn<QString>("salmonella");
        QTest::addColumn<QString>("form");   // Płynna, Ziarnista, Mazista
        // The form boxes do not follow the order of the columns: formC ticks the first box, formA
        // the second and formB the third. Hence "10000" gives "010" and "00100" gives "100".
        QTest::newRow("only formA") << "10000" << "00" << "010";
        QTest::newRow("only formC") << "00100" << "00" << "100";
        QTest::newRow("both findings") << "00011" << "11" << "000";
        // Here formB and isolationA are set, giving "001" for the form and "10" for the findings.
        QTest::newRow("pasty, isolated") << "01010" << "10" << "001";
    }

    void boxes()
    {
        QFETCH(QString, flags);
        QFETCH(QString, salmonella);
        QFETCH(QString, form);
        const QStringList columns{ "formA", "formB", "formC", "isolationA", "isolationB" };
        // The statement has no WHERE, so the flags reach whichever type the added record uses. All
        // five columns are written, zeros too, so nothing from the fixture remains: "01010" sets
        // formB and isolationA to 1 and the rest to 0.
        for (int i = 0; i < columns.size(); ++i)
            QVERIFY(ModuleDatabase::run({ QStringLiteral("UPDATE sewage_types SET %1=%2")
                                                  .arg(columns.at(i), flags.at(i)) }));
        QVERIFY(addRecord(1, "2024-03-05"));
        const QString card = SewageCard(false).prepare(Year2024).first().second;
        QCOMPARE(boxesAfter(card, QStringLiteral("Bakterie z rodzaju Salmonella")), salmonella);
        QCOMPARE(boxesAfter(card, QStringLiteral("Postać komunalnych")), form);
    }

    void missingHolderAndPlace()
    {
        // Owner 99 does not exist and the place is null, two ways for a lookup to come up empty.
        // The record must still be listed.
        QVERIFY(addRecord(1, "2024-03-05", { { "ownerB_id", 99 }, { "sewagePlace_id", QVariant() },
                                             { "date", "2024-03-05" } }));
        const QStringList row = applicationRows(SewageCard(false).prepare(Year2024).first().second).first();
        // The five cells from the purpose on are purpose, holder, address, card number and place.
        // Empty parts keep their separators: three address parts joined by spaces leave two
        // spaces, and three place parts leave "//".
        QCOMPARE(row.mid(SewageCard::Purpose, 5), QStringList({"1. W rolnictwie", "", "  ", "K1", "//"}));
    }

    void purposeByName_data()
    {
        // The rows and their columns, "printed" among them, come from this shared function and not
        // from this class.
        purposeRows();
    }

    void purposeByName()
    {
        // A null result means that no record was added, so the test stops here before first() is
        // called on a list that may be empty.
        QVERIFY(!addPurposeRecord().isNull());
        QFETCH(QString, printed);
        const QStringList row = applicationRows(SewageCard(false).prepare(Year2024).first().second).first();
        QCOMPARE(row.value(SewageCard::Purpose), printed);
    }

    void escapedTexts()
    {
        // Markup characters are tried from different sources: names in the owner and treatment
        // tables here, and the card number and purpose of the record itself below.
        QVERIFY(ModuleDatabase::run({ "UPDATE owners SET name='A<B & C' WHERE id=1",
                                      "UPDATE treatments SET name='<T>' WHERE id=1" }));
        QVERIFY(addRecord(1, "2024-03-05", { { "cardNumber", "<K>" }, { "target", "<1>" } }));
        const QString card = SewageCard(false).prepare(Year2024).first().second;
        // Texts print as they stand, whatever they hold.
        QCOMPARE(headerRows(card).value(1),
                 QStringList{QStringLiteral("Wytwórca komunalnych osadów ściekowych\nA<B & C")});
        QCOMPARE(compositionRow(card, QStringLiteral("Rodzaj obróbki")),
                 QStringList{QStringLiteral("Rodzaj obróbki komunalnych osadów ściekowych przeprowadzonej przez "
                                            "ich wytwórcę\n<T>")});
        const QStringList row = applicationRows(card).first();
        QCOMPARE(row.value(SewageCard::CardNumber), QStringLiteral("<K>"));
        // A target that is no known purpose is printed unchanged, where the fixture's record
        // prints "1. W rolnictwie".
        QCOMPARE(row.value(SewageCard::Purpose), QStringLiteral("<1>"));
    }

    void blankTemplate()
    {
        QVERIFY(addRecord(1, "2024-03-05"));
        // The database is dropped before the card is made, so the template has to come out without
        // any records or lookups.
        m_database.reset();
        const Document::PageList pages = SewageCard(true).prepare(Year2024);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
        QVERIFY(SewageCard(true).entries(Year2024).isTyped(0));
        const QString blank = pages.first().second;
        // The five boxes are the two findings and the three forms, none ticked.
        QCOMPARE(allBoxes(blank), QStringLiteral("00000"));
        QCOMPARE(applicationRows(blank).size(), 5);
        // The expected row is a list of that many empty strings, one for each column, not a list
        // with one item.
        QCOMPARE(applicationRows(blank).first(), QStringList(SewageCard::ApplicationColumnCount));
        // The form's tables as the card writes them, without values.
        const QList<QList<QStringList>> tables = tableForms(blank);
        // The expected forms come from the functions that build the card's tables, called with
        // null values, so a change to the card's layout that misses the template fails here.
        QCOMPARE(tables.value(0), tableForms(WrittenMarkup::of([](PageContent &page) {
                                      SewageCard::headerTable(page, QVariant(), QVariant());
                                  })).value(0));
        const QList<QStringList> composition = tableForms(WrittenMarkup::of([](PageContent &page) {
                                                   SewageCard::compositionHead(page, QVariant(), QVariant());
                                                   // compositionHead leaves the table open for the rows
                                                   // that follow it, so the table has to be closed
                                                   // here; headerTable above needs no such call.
                                                   page.endTable();
                                               })).value(0);
        // An empty head would equal the first zero rows of any table, and the search below would
        // then succeed without proving anything.
        QVERIFY(!composition.isEmpty());
        // The table is searched for, so its place on the page is left open. Its first rows alone
        // are compared, because the template goes on with property rows after the head.
        const auto withComposition = std::find_if(tables.begin(), tables.end(), [&composition](const auto &table) {
            return table.mid(0, composition.size()) == composition;
        });
        QVERIFY(withComposition != tables.end());
        const QList<QStringList> application = tableForms(WrittenMarkup::of([](PageContent &page) {
                                                   SewageCard::applicationHead(page);
                                                   page.endTable();
                                               })).value(0);
        // The application table must be the last of the page; the five empty rows after its head
        // are cut off before comparing.
        QCOMPARE(tables.last().mid(0, application.size()), application);
    }

    // The tables' cells by what they print: text, width, spans, alignment,
    // weight and whether the row heads the table.
    void heads_data()
    {
        // "built" holds the markup and "expected" one list per row. Behind the bar of a cell stand
        // its weight, spans, width and alignment, as far as it has them, and a leading "head"
        // marks a row of the table's head.
        QTest::addColumn<QString>("built");
        QTest::addColumn<QList<QStringList>>("expected");
        QTest::newRow("header") << WrittenMarkup::of([](PageContent &page) {
            SewageCard::headerTable(page, QVariant(), QVariant());
        })
                                << QList<QStringList>{
                                           {"KARTA EWIDENCJI KOMUNALNYCH OSADÓW ŚCIEKOWYCH|bold 70% center",
                                            "Nr karty|15% left", "Rok kalendarzowy\n|15% left"},
                                           {"Wytwórca komunalnych osadów ściekowych\n|span 3"}};
        // The value 6.5 prints as "6,50". The last row's label, value and heading spanning two
        // fill the same four columns as the cells above them.
        QTest::newRow("composition")
                << WrittenMarkup::of([](PageContent &page) {
                       SewageCard::compositionHead(page, QStringLiteral("A"), 6.5);
                       page.endTable();
                   })
                << QList<QStringList>{
                           {"Rodzaj obróbki komunalnych osadów ściekowych przeprowadzonej przez ich wytwórcę\nA|span 4"},
                           {"Skład i właściwości komunalnych osadów ściekowych|bold span 4 center"},
                           {"Odczyn pH", "6,50|right", "Zawartość metali ciężkich [mg/kg s.m.]|bold span 2 center"}};
        // The lambda writes bare rows and closes no table, unlike the other entries, yet heads()
        // demands exactly one; the table around them comes from WrittenMarkup::of, called here
        // with true.
        QTest::newRow("property")
                << WrittenMarkup::of(
                           [](PageContent &page) {
                               SewageCard::propertyRow(page, "Zawartość wapnia [% s.m.]", 3.0, "Cynk", QVariant());
                               // A null second value leaves its line empty, as in "1,50\n", so the
                               // first value stays level with its own label.
                               SewageCard::pairRow(page, "a <1>", "b", 1.5, QVariant(), "Ołów", 2.0);
                           },
                           true)
                << QList<QStringList>{{"Zawartość wapnia [% s.m.]|35%", "3,00|15% right", "Cynk|35%", "|15% right"},
                                      {"a <1>\nb|35%", "1,50\n|15% right", "Ołów|35%", "2,00|15% right"}};
        // The spans have to add up to the title's 12: eight captions reach over two rows, and the
        // two mass captions span two columns each, with the four units below them. The widths add
        // up to 100%: six columns of 8% and two of 10%, plus four units of 8%.
        QTest::newRow("application")
                << WrittenMarkup::of([](PageContent &page) {
                       SewageCard::applicationHead(page);
                       page.endTable();
                   })
                << QList<QStringList>{
                           {"head", "Stosowanie komunalnych osadów ściekowych|bold span 12 center"},
                           {"head", "Miesiąc|rows 2 8%", "Masa wytworzonych osadów|span 2", "Masa zastosowanych osadów|span 2",
                            "Cel zastosowania osadów|rows 2 8%", "Podmiot władający nieruchomością gruntową|rows 2 10%",
                            "Adres|rows 2 10%", "Nr karty przekazania odpadu|rows 2 8%", "Miejsce zastosowania osadów|rows 2 8%",
                            "Powierzchnia zastosowania osadów [ha]|rows 2 8%", "Typ gleby|rows 2 8%"},
                           {"head", "[Mg]|8%", "[Mg s.m.]|8%", "[Mg]|8%", "[Mg s.m.]|8%"}};
    }

    void heads()
    {
        QFETCH(QString, built);
        QFETCH(QList<QStringList>, expected);
        const QList<MarkupCells::Table> tables = MarkupCells::tables(built);
        // A different count ends the test here, so first() below is not called on an empty list.
        QCOMPARE(tables.size(), 1);
        QCOMPARE(CellForms::rows(tables.first(), CellForms::HeadRows), expected);
    }

private:
    // Owned by the test object and filled by renew in init; it is null between tests.
    QScopedPointer<ModuleDatabase> m_database;
};

// The class is declared in a .cpp with Q_OBJECT, so the moc output has to be included after it, or
// its meta-object code would be missing when linking.
VESTRANO_TEST_MAIN(tst_SewageCard)
#include "tst_sewagecard.moc"
