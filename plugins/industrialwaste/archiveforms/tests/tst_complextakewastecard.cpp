/*
 * Tests the collective waste transfer card against a fixture database that is opened before each
 * test and released after it. A test changes the records with SQL statements, runs the card
 * through prepare() or entries(), and then reads tables, captions or messages back from the pages.
 * The helpers at the top find a page by its text or card number and take single cells out of its
 * markup. Expected weights, numbers and vehicles follow from the fixture's March 2014 records plus
 * what the test adds, so a change to the fixture shifts many of them. The last tests cover the
 * first card, which is offered while the rest are still being listed, and the export to PDF.
 */
#include "archiveforms/ArchiveTransferPieces.h"
#include "archiveforms/ComplexTakeWasteCard.h"
#include "documents/Documents.h"
#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "testing/ArchiveCardFixture.h"
#include "testing/TemporaryTables.h"

#include "EntryStart.h"
#include "FixedToday.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "CellForms.h"
#include "MarkupCells.h"
#include "ToolOutput.h"
#include "WrittenMarkup.h"

#include "archiveforms/ArchiveCardParties.h"

#include "TestMain.h"

#include <QTemporaryDir>

using namespace CardFixtures;
using ArchiveCardFixture::Waste;
using ArchiveCardFixture::march;

namespace {

// The page whose body holds the text; empty when none does.
QString pageWith(const Document::PageList &pages, const QString &part)
{
    // The first match in page order wins, so the text passed has to occur on one page only for the
    // result to mean a particular card.
    for (const auto &page : pages) {
        if (page.second.contains(part))
            return page.second;
    }
    return QString();
}

// The cells of a card's number and year, "Nr karty\nnumber", "Rok ewidencji\nyear".
QString numberCell(const QString &page)
{
    // Table 0, row 0, cell 1 holds the number. Each value() falls back to an empty default, so an
    // empty page gives an empty string instead of an out-of-range access. The cell's format suffix
    // is cut at the first "|": "Nr karty\n12/2014|center" becomes "Nr karty\n12/2014".
    return CellForms::tables(page).value(0).value(0).value(1).section(QLatin1Char('|'), 0, 0);
}

QString yearCell(const QString &page)
{
    // The year stands in the same row as the number, one cell further, and loses its suffix in the
    // same way.
    return CellForms::tables(page).value(0).value(0).value(2).section(QLatin1Char('|'), 0, 0);
}

// The page of the card of the number; empty when none is.
QString pageNumbered(const Document::PageList &pages, const QString &number)
{
    // The whole cell is compared, label included, so "12/" does not match a card numbered
    // "12/2014". An empty number finds the first card whose number was left blank.
    for (const auto &page : pages) {
        if (numberCell(page.second) == QStringLiteral("Nr karty\n") + number)
            return page.second;
    }
    return QString();
}

// Whether the page's mass table holds the row of the three centred values.
bool hasRow(const QString &page, const QString &first, const QString &second, const QString &third)
{
    // CellForms writes a centred cell as its text followed by "|center". An empty value therefore
    // becomes "|center" and matches only a cell that is centred and empty.
    const CellForms::Rows row{{first + QStringLiteral("|center"), second + QStringLiteral("|center"),
                               third + QStringLiteral("|center")}};
    // Whole rows are compared, so a row with a fourth cell or another alignment does not count as
    // found. All tables of the page are searched, not just the mass table.
    for (const CellForms::Rows &table : CellForms::tables(page)) {
        for (const QStringList &cells : table) {
            if (cells == row.constFirst())
                return true;
        }
    }
    return false;
}

// The values with an id list of the form's ("owners", "wastes").
Document::Values withList(Document::Values values, const char *key, const QList<int> &ids)
{
    // The map is taken by value, so the caller's values stay as they were, and an id list already
    // stored under the key is replaced.
    values.insert(QString::fromLatin1(key), QVariant::fromValue(ids));
    return values;
}

// The pages of the values listed where the first page is waited for, and
// the whole pages offered while they were listed.
PageEntries listedWaited(const Document::Values &values, QList<Kestrion::ReportContent> &offered)
{
    // The object is named so that it lives until entries() has returned; an unnamed temporary
    // would be destroyed before the listing began. Calls with whole set to false are passed over,
    // which lets the tests count finished pages only.
    const EntryStart start([&offered](const Kestrion::ReportContent &page, bool whole) {
        if (whole)
            offered.append(page);
        return true;
    });
    return ComplexTakeWasteCard().entries(values);
}

// The card joins the two number fields with a slash, here numberA 12 and numberB 2014. The same
// rule gives "5/X" and "12/" in later tests.
const QString ReceiptNumber = QStringLiteral("12/2014");

// The table a card finds its group again in when its page is made.
const QString PageTable = QStringLiteral("t__complex_take_waste_card_page");

} // namespace

// Qt Test runs each private slot as a test, except init() and cleanup(), which frame every run,
// and the slots ending in _data, which supply rows to the test of the same name. Each data row
// gets its own init() and cleanup().
class tst_ComplexTakeWasteCard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // When this check fails, Qt Test skips the test function instead of running it without its
        // records.
        QVERIFY(ArchiveCardFixture::open(m_database));
    }

    void cleanup()
    {
        // Releasing the database here keeps the records one test inserts or updates away from the
        // next, which counts on the plain fixture.
        m_database.reset();
    }

    void frame()
    {
        ComplexTakeWasteCard card;
        QCOMPARE(card.name(), text("Zbiorcza karta przekazania odpadów"));
        QCOMPARE(card.orientation(), 0);
        // The groups are compared as an exact set of flags, so an additional group on the form
        // fails as much as a missing one.
        QCOMPARE(card.formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Period);
    }

    void cardsOfMarch()
    {
        // Created before the card runs, so that messages raised during prepare() are recorded and
        // the check at the end can show there were none.
        MessageAnswers answers;
        const Document::PageList pages = ComplexTakeWasteCard().prepare(march());
        // The receipts make one card, the transfer another; templates and
        // production none.
        QCOMPARE(captions(pages), QStringList({"Dokument 1: 010100", "Dokument 2: 010100"}));

        // Both captions carry the same waste code, so the cards are told apart by content: the
        // receipts by their number, the transfer by its receiving party.
        const QString receipts = pageNumbered(pages, ReceiptNumber);
        const ArchiveCardParties parties = ArchiveCardFixture::receiptParties();
        const QString expected = WrittenMarkup::of([&parties](PageContent &page) {
            ArchiveTransferPieces::collectiveCardHeader(page, parties, QStringLiteral("12/2014"), 2014);
            ArchiveTransferPieces::recoveryRequest(page, 0);
            ArchiveTransferPieces::wasteCodeTable(page, QStringLiteral("010100"), QStringLiteral("Nowa nazwa"));
            ArchiveTransferPieces::collectiveMassTableHead(page);
            ArchiveTransferPieces::centeredRow3(page, QStringLiteral("od 01-03-2014 do 31-03-2014"),
                                                QStringLiteral("3,750"), QStringLiteral("KR 9, WA 123"));
            ArchiveTransferPieces::signatureRow(page);
        });
        // Both sides are reduced to their tables before the comparison, so differences in the
        // markup that CellForms::tables does not report are not noticed here.
        QCOMPARE(CellForms::tables(receipts), CellForms::tables(expected));

        // The transfer: the keeper sends, no carrier, the request ticked.
        const QString transfer = pageWith(pages, QStringLiteral("Gmina Kutno"));
        const ArchiveCardParties sent = ArchiveCardFixture::transferParties();
        const QString expectedTransfer = WrittenMarkup::of([&sent](PageContent &page) {
            ArchiveTransferPieces::collectiveCardHeader(page, sent, QString(), 2014);
            ArchiveTransferPieces::recoveryRequest(page, 1);
            ArchiveTransferPieces::wasteCodeTable(page, QStringLiteral("010100"), QStringLiteral("Nowa nazwa"));
            ArchiveTransferPieces::collectiveMassTableHead(page);
            ArchiveTransferPieces::centeredRow3(page, QStringLiteral("od 01-03-2014 do 31-03-2014"),
                                                QStringLiteral("4,000"), QString());
            ArchiveTransferPieces::signatureRow(page);
        });
        QCOMPARE(CellForms::tables(transfer), CellForms::tables(expectedTransfer));
        // These texts are spelled out rather than written with ArchiveTransferPieces, so a wrong
        // label in those helpers shows up too. The carrier's cell ends right after the line break
        // because the transfer has no carrier, and "A <B> & C" must come back as plain text
        // although its characters have a meaning in markup.
        QCOMPARE(MarkupCells::texts(MarkupCells::tableWith(transfer, text("Posiadacz odpadów, który przekazuje"))
                                            .value(0)),
                 QStringList({text("Posiadacz odpadów, który przekazuje odpad\nFirma"),
                              text("Transportujący odpad\n"),
                              text("Posiadacz odpadów, który przyjmuje odpad\nA <B> & C")}));
        // The check boxes are gathered from all cells in reading order. The comparison below thus
        // also fixes their number: two on the page, the first ticked.
        QList<bool> boxes;
        for (const MarkupCells::Table &table : MarkupCells::tables(transfer)) {
            for (const MarkupCells::Row &row : table) {
                for (const MarkupCells::Cell &cell : row.cells)
                    boxes += cell.checks;
            }
        }
        QCOMPARE(boxes, QList<bool>({true, false}));
        QVERIFY(hasRow(transfer, "od 01-03-2014 do 31-03-2014", "4,000", QString()));
        // The transfer's number is blank because its record has none. That alone raises no
        // message, unlike the conflicting numbers in differingNumbers().
        QVERIFY(answers.asked().isEmpty());
    }

    void filters_data()
    {
        // An empty id list means no restriction: holder 7 with no wastes picked still gives both
        // cards, and so does the picked waste with no owners. Ids within one list are
        // alternatives, so adding waste 1 to the list takes nothing away.
        QTest::addColumn<QList<int>>("owners");
        QTest::addColumn<QList<int>>("wastes");
        QTest::addColumn<int>("cards");
        QTest::addColumn<bool>("receipts");
        QTest::newRow("holder 7: receipts and the transfer") << QList<int>{7} << QList<int>() << 2 << true;
        QTest::newRow("carrier 8: the receipts") << QList<int>{8} << QList<int>() << 1 << true;
        QTest::newRow("another owner") << QList<int>{1} << QList<int>() << 0 << false;
        QTest::newRow("the waste") << QList<int>() << QList<int>{Waste, 1} << 2 << true;
        QTest::newRow("another waste") << QList<int>() << QList<int>{632} << 0 << false;
    }

    void filters()
    {
        QFETCH(QList<int>, owners);
        QFETCH(QList<int>, wastes);
        QFETCH(int, cards);
        QFETCH(bool, receipts);
        Document::Values values = march();
        values.insert(QStringLiteral("owners"), QVariant::fromValue(owners));
        values.insert(QStringLiteral("wastes"), QVariant::fromValue(wastes));
        const Document::PageList pages = ComplexTakeWasteCard().prepare(values);
        QCOMPARE(pages.size(), cards);
        // The count alone would not tell which card was left. For carrier 8 one card remains, and
        // this makes sure it is the one of the receipts.
        QCOMPARE(!pageNumbered(pages, ReceiptNumber).isEmpty(), receipts);
    }

    // Every card of a period shows the year of its consignments, as the
    // cards group them, and the whole period.
    void yearOfTheConsignments()
    {
        // The arguments of registerEntry are the id, the waste, the operation type, the date and
        // the other holder. The last text names extra columns before the "|" and their values
        // after it. The two entries differ in year and weight only.
        QVERIFY(ModuleDatabase::run({registerEntry(20, Waste, 2, "2014-12-20", 7, ", originWeight|, 1"),
                                     registerEntry(21, Waste, 2, "2015-01-05", 7, ", originWeight|, 2")}));
        const Document::PageList pages =
                ComplexTakeWasteCard().prepare(period(QDate(2014, 12, 1), QDate(2015, 1, 31)));
        QCOMPARE(pages.size(), 2);
        for (const auto &page : pages)
            QVERIFY(page.second.contains(QStringLiteral("od 01-12-2014 do 31-01-2015")));
        // The weights 1,000 and 2,000 serve as marks to find each year's card, so the test does
        // not depend on the order of the pages.
        QCOMPARE(yearCell(pageWith(pages, QStringLiteral("1,000"))), QStringLiteral("Rok ewidencji\n2014"));
        QCOMPARE(yearCell(pageWith(pages, QStringLiteral("2,000"))), QStringLiteral("Rok ewidencji\n2015"));
    }

    void differingNumbers()
    {
        // Record 2 now reads 13/2014 while the rest of its group keeps 12/2014, so the receipts'
        // card has two candidate numbers. The added transfer does the same to the other card,
        // where a blank number counts as different from "4/".
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("UPDATE industrial_wastes SET numberA=13 WHERE id=2"),
                // An unnumbered and a numbered transfer: "" and "4/".
                transferEntry(3, 4, "2014-03-06", 7, 0, 1, ", otherConfirm, place_id, otherNumberA|, 1, 3, 4"),
        }));
        MessageAnswers answers;
        const Document::PageList pages = ComplexTakeWasteCard().prepare(march());
        QCOMPARE(pages.size(), 2);
        for (const auto &page : pages)
            QCOMPARE(numberCell(page.second), QStringLiteral("Nr karty\n"));
        // Two cards stay without a number, yet the user is told once for the whole run, not once
        // per card.
        QCOMPARE(answers.asked().size(), 1);
        const Message::Request request = answers.asked().constFirst();
        QCOMPARE(request.title, QStringLiteral("Vestrano"));
        QCOMPARE(request.icon, QMessageBox::Information);
        QCOMPARE(request.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(request.text, text("Program nie mógł nadać numerów wszystkim dokumentom. Aby nadać numer, należy "
                                    "ujednolicić dane w polach „nr karty przekazania odpadu”."));
    }

    // A number without its second part ends in "/".
    void numberWithoutSecondPart()
    {
        // The update has no WHERE on purpose: all receipts lose the second part together and still
        // agree on one number. Changing a single record would make the numbers differ and leave
        // the cell blank.
        QVERIFY(ModuleDatabase::run({QStringLiteral("UPDATE industrial_wastes SET numberB=NULL")}));
        QVERIFY(!pageNumbered(ComplexTakeWasteCard().prepare(march()), QStringLiteral("12/")).isEmpty());
    }

    // Reversed dates are put in order, on the card too.
    void reversedDates()
    {
        const Document::PageList pages =
                ComplexTakeWasteCard().prepare(period(QDate(2014, 3, 31), QDate(2014, 3, 6)));
        // From 6 March on only the receipts' card remains. Its weight is 2,250 against 3,750 for
        // the whole month, so 1,500 falls on the days before, which shows that the swapped dates
        // really limit the records.
        QCOMPARE(pages.size(), 1);
        QVERIFY(hasRow(pages.first().second, "od 06-03-2014 do 31-03-2014", "2,250", "KR 9, WA 123"));
        QCOMPARE(yearCell(pages.first().second), QStringLiteral("Rok ewidencji\n2014"));
    }

    void emptyPeriod()
    {
        MessageAnswers answers;
        QVERIFY(ComplexTakeWasteCard().prepare(period(QDate(2014, 4, 1), QDate(2014, 4, 30))).isEmpty());
        // A period without consignments is an ordinary result: no pages, and no message either.
        QVERIFY(answers.asked().isEmpty());
    }

    // Older managements leave the request NULL, newer ones 0: one card; a
    // record without a waste keeps its vehicles and number.
    void nullAndZeroAreOneCard()
    {
        // Transfer 1 gets NULL and transfer 3 gets 0 as its request, with all else meant to fall
        // into one group. The third statement adds a receipt without a waste, which needs a card
        // of its own, hence three pages.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("UPDATE industrial_waste_managements SET otherConfirm=NULL WHERE id=1"),
                transferEntry(3, 4, "2014-03-07", 7, 0, 0.5, ", otherConfirm, place_id, otherCarNumber|, 0, 3, "
                                                            "'GD 3'"),
                QStringLiteral("INSERT INTO industrial_wastes (id, industrialWasteOperationType_id, originDate, "
                               "user_id, originWeight, numberA, numberB, carNumber) VALUES "
                               "(30, 2, '2014-03-20', 1, 1, 5, 'X', 'xy 1')"),
        }));
        MessageAnswers answers;
        const Document::PageList pages = ComplexTakeWasteCard().prepare(march());
        QCOMPARE(pages.size(), 3);
        const QString transfer = pageWith(pages, QStringLiteral("Gmina Kutno"));
        // 4,000 from the fixture plus 0,500 from the added transfer gives 4,500. If NULL and 0
        // were grouped apart, the sum would be split over two cards.
        QVERIFY(hasRow(transfer, "od 01-03-2014 do 31-03-2014", "4,500", "GD 3"));
        const QString withoutWaste = pageNumbered(pages, QStringLiteral("5/X"));
        // The vehicle was stored as "xy 1" and is expected in capitals.
        QVERIFY(hasRow(withoutWaste, "od 01-03-2014 do 31-03-2014", "1,000", "XY 1"));
        QVERIFY(answers.asked().isEmpty());
    }

    void firstCardListedFirst_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("one waste") << QStringList()
                                   << QStringList({"Dokument 1: 010100", "Dokument 2: 010100"});
        // The card order starts with the lowest waste, not with the first
        // record or the first day.
        QTest::newRow("a lower waste later, a higher one first")
                << QStringList({QStringLiteral("INSERT INTO wastes (id, code, name) VALUES (8999, '990899', 'A'), "
                                               "(9001, '990901', 'B')"),
                                registerEntry(40, 9001, 2, "2014-03-01", 7, ", originWeight|, 1"),
                                registerEntry(41, 8999, 2, "2014-03-30", 8, ", originWeight|, 2"),
                                transferEntry(3, 41, "2014-03-31", 8, 0, 1)})
                << QStringList({"Dokument 1: 990899", "Dokument 2: 990899", "Dokument 3: 010100",
                                "Dokument 4: 010100", "Dokument 5: 990901"});
        // Records of no waste and of waste 0 make one card, before every waste's.
        QTest::newRow("no waste first")
                << QStringList({QStringLiteral("INSERT INTO industrial_wastes (id, industrialWasteOperationType_id, "
                                               "originDate, user_id, originWeight) VALUES (30, 2, '2014-03-20', 1, 1), "
                                               "(31, 2, '2014-03-21', 1, 2)"),
                                QStringLiteral("UPDATE industrial_wastes SET waste_id=0 WHERE id=31")})
                << QStringList({"Dokument 1: ", "Dokument 2: 010100", "Dokument 3: 010100"});
    }

    // The cards of the lowest waste (or of none) are listed by a reading of
    // their own before the others: the list keeps the card order of the
    // whole period, and its first card is made as soon as it is listed,
    // once, equal to the first page.
    void firstCardListedFirst()
    {
        QFETCH(QStringList, statements);
        QFETCH(QStringList, captions);
        // The row without changes passes an empty list, which has to count as success.
        QVERIFY(ModuleDatabase::run(statements));
        MessageAnswers answers;
        QList<Kestrion::ReportContent> offered;
        const PageEntries pages = listedWaited(march(), offered);
        QStringList listed;
        for (int row = 0; row < pages.size(); ++row)
            listed.append(pages.caption(row));
        // Order goes by waste id, not by code. With wastes 8999 and 9001 added, 990899 comes first
        // although 010100 is the smaller code, then the two fixture cards, then 990901. Waste 8999
        // has two captions because its receipt and its transfer make separate cards.
        QCOMPARE(listed, captions);
        // One whole page in all: the first card must not be offered again when the remaining cards
        // are listed.
        QCOMPARE(offered.size(), 1);
        QVERIFY(offered.constFirst() == pages.content(0));
        QVERIFY(answers.asked().isEmpty());
    }

    // The first card shown before the others are listed is the first page,
    // made once from its listed group row, equal to the card made from its
    // group found again: a card without a waste comes first, a lower waste with no
    // consignment in the period is passed over, the filters and the
    // completed period hold.
    void firstCardAlone_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<Document::Values>("values");
        // Its id 8000 lies below the fixture's waste, so a card of this waste has to come first as
        // soon as it has a consignment in the period.
        const QString lowerWaste = QStringLiteral("INSERT INTO wastes (id, code, name, oldName) VALUES "
                                                  "(8000, 'X8000', 'Inny', 'Inny dawniej')");
        QTest::newRow("March") << QStringList() << march();
        QTest::newRow("without a waste and of waste 0")
                << QStringList({QStringLiteral("INSERT INTO industrial_wastes (id, industrialWasteOperationType_id, "
                                               "originDate, user_id, ownerB_id, originWeight, numberA, numberB, "
                                               "carNumber) VALUES (30, 2, '2014-03-20', 1, 8, 1, 5, 'X', 'xy 1')"),
                                registerEntry(31, 0, 8, "2014-03-21", 7, ", originWeight, carNumber|, 2, 'GD 3'")})
                << march();
        QTest::newRow("of waste 0 alone")
                << QStringList({registerEntry(31, 0, 8, "2014-03-21", 7, ", originWeight, carNumber|, 2, 'GD 3'")})
                << march();
        // Each entry of waste 8000 is left out for a different reason: 32 is dated in April, 33
        // has operation type 5, which makes no card, and 34 is a template. The first card must
        // then be one of the fixture's waste.
        QTest::newRow("a lower waste without a consignment in the period")
                << QStringList({lowerWaste, registerEntry(32, 8000, 2, "2014-04-02", 7),
                                registerEntry(33, 8000, 5, "2014-03-02", 0),
                                registerEntry(34, 8000, 2, "2014-03-03", 7, ", template|, 1")})
                << march();
        // The register entry itself is from February, so only its transfer of 20 March brings
        // waste 8000 into the period.
        QTest::newRow("a lower waste's transfer")
                << QStringList({lowerWaste, registerEntry(35, 8000, 5, "2014-02-02", 0, ", originWeight|, 9"),
                                transferEntry(3, 35, "2014-03-20", 8, 7, 3.5, ", otherConfirm|, 1")})
                << march();
        // In SQL, NULL is not equal to NULL, so a plain comparison would lose records without a
        // holder when the group is looked up again. Entry 40 holds 0 and entry 41 names no holder,
        // and both belong to the same group.
        QTest::newRow("other holders none and 0, one card")
                << QStringList({registerEntry(40, Waste, 2, "2014-03-25", 0, ", originWeight|, 1"),
                                QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, "
                                               "industrialWasteOperationType_id, originDate, user_id, originWeight) "
                                               "VALUES (41, 9000, 8, '2014-03-26', 1, 2)")})
                << march();
        QTest::newRow("a lower other holder")
                << QStringList({registerEntry(42, Waste, 9, "2014-03-27", 1, ", originWeight|, 5")}) << march();
        QTest::newRow("the carrier picked") << QStringList() << withList(march(), "owners", {8});
        QTest::newRow("another owner picked") << QStringList() << withList(march(), "owners", {1});
        QTest::newRow("the waste picked")
                << QStringList({lowerWaste, registerEntry(36, 8000, 2, "2014-03-04", 7)})
                << withList(march(), "wastes", {Waste});
        QTest::newRow("reversed dates") << QStringList() << period(QDate(2014, 3, 31), QDate(2014, 3, 6));
        QTest::newRow("no dates: from 1 January to today") << QStringList() << Document::Values();
        QTest::newRow("an empty period") << QStringList() << period(QDate(2014, 4, 1), QDate(2014, 4, 30));
    }

    void firstCardAlone()
    {
        QFETCH(QStringList, statements);
        QFETCH(Document::Values, values);
        QVERIFY(ModuleDatabase::run(statements));
        // The row without dates ends its period today. Pinning the day to 20 March 2014 keeps its
        // result independent of the clock.
        FixedToday today(QDate(2014, 3, 20));
        MessageAnswers answers;
        QList<Kestrion::ReportContent> offered;
        // The table is dropped first so that its absence after the listing proves the listing did
        // not create it.
        QVERIFY(dropTemporaryTable(PageTable));
        const PageEntries pages = listedWaited(values, offered);
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(offered.size(), pages.isEmpty() ? 0 : 1);
        // The first card is made from its group row as listed, without its
        // group found again; made anew from the group found again, it is
        // the same page.
        QVERIFY(!temporaryTableHeld(PageTable));
        if (!pages.isEmpty()) {
            // Calling content(0) makes the page anew and creates the table in doing so. The check
            // for its absence therefore has to stand before this call, and the check for its
            // presence after it.
            QVERIFY(offered.constFirst() == pages.content(0));
            QCOMPARE(pages.content(0).contentMarkup(), offered.constFirst().contentMarkup());
            QVERIFY(temporaryTableHeld(PageTable));
        }
        // The same pages as listed where none is waited for.
        QCOMPARE(pages.size(), ComplexTakeWasteCard().prepare(values).size());
    }

    // Printed from the document page: the texts of a card in their order.
    void printed()
    {
        // The folder and the PDF in it are removed when this object goes out of scope.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("karta.pdf"));
        MessageAnswers answers;
        Documents page;
        page.showDocument(new ComplexTakeWasteCard, march());
        ListedPages list(&page);
        QCOMPARE(list.count(), 2);
        // The receipts' card is selected wherever it is listed. Choosing between rows 0 and 1 is
        // enough because the count was checked just before.
        list.setCurrentRow(page.content(0).contains(ReceiptNumber) ? 0 : 1);
        QVERIFY(page.exportTo(file, QString()));
        // Two cards are listed but the file has one page: only the selected card is exported, and
        // it fits on a single sheet.
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        QVERIFY(!ToolOutput::landscape(file));
        const QString printed = ToolOutput::pdfText(file, false);
        // The signature caption is given three times because the card ends in three signature
        // fields. On failure the extracted text is printed, since the result alone would not tell
        // which piece is missing or out of place.
        QVERIFY2(ToolOutput::inOrder(printed,
                                     {text("ZBIORCZA KARTA PRZEKAZANIA ODPADÓW"), QStringLiteral("12/2014"),
                                      QStringLiteral("A <B> & C"), text("Wnioskuję o wydanie dokumentu"),
                                      QStringLiteral("Okres"), QStringLiteral("od 01-03-2014 do 31-03-2014"),
                                      QStringLiteral("3,750"), QStringLiteral("KR 9, WA 123"),
                                      text("data, pieczęć i podpis"), text("data, pieczęć i podpis"),
                                      text("data, pieczęć i podpis")}),
                 qPrintable(printed));
        QVERIFY(answers.asked().isEmpty());
    }

private:
    // Set by init() and cleared by cleanup(), so it is filled while a test runs. The tests never
    // use it directly but reach the records through the static ModuleDatabase::run().
    QScopedPointer<ModuleDatabase> m_database;
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included here, after the class definition; without it the test would not link.
VESTRANO_TEST_MAIN(tst_ComplexTakeWasteCard)
#include "tst_complextakewastecard.moc"
