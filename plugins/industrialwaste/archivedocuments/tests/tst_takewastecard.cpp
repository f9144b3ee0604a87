/*
 * Checks TakeWasteCard, and beside it ComplexTakeWasteCard, from the prepared markup up to the
 * document page and its PDF. Each test starts from the database that ArchiveCardFixture opens,
 * whose March 2014 gives four single cards, and adds or changes records before it lists anything.
 * Pages are read back cell by cell or compared with markup written by the same pieces the cards
 * are made of. The entry tests catch the page offered during the reading and hold it against the
 * finished list. Tests of the document page first switch on the user's setting that shows the
 * archive groups.
 */
#include "archivedocuments/TakeWasteCard.h"
#include "archiveforms/ArchiveCardParties.h"
#include "archiveforms/ArchiveConsignments.h"
#include "archiveforms/ArchiveTransferPieces.h"
#include "archiveforms/ComplexTakeWasteCard.h"
#include "documents/Documents.h"
#include "recoverylists/TakeMetal.h"
#include "testing/ArchiveCardFixture.h"
#include "frame/SourceText.h"
#include "CellForms.h"
#include "documents/WasteForm.h"

#include "DateEdit.h"
#include "DocumentHead.h"
#include "FixedToday.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "ToolOutput.h"
#include "UserSettings.h"

#include "EntryStart.h"
#include "KestrionReport.h"
#include "PageEntries.h"
#include "TestMain.h"
#include "WrittenMarkup.h"
#include "transfercards/CardRecords.h"
#include "transfercards/Consignments.h"

#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTreeView>

#include <memory>
#include <tuple>

using namespace CardFixtures;
using ArchiveCardFixture::Waste;
using ArchiveCardFixture::march;

namespace {

// These texts are used in two ways: as keys of Documents::templates() and as the parent's text in
// the tree, where choose() compares them. A changed caption breaks both lookups.
const char *const DocumentsGroup = "A. Archiwalne dokumenty ewidencyjne (do 31.12.2014)";
const char *const TemplatesGroup = "A. Archiwalne szablony (do 31.12.2014)";

// The names of a group's documents, in list order; the documents are deleted.
QStringList groupNames(const char *group)
{
    Documents page;
    const QHash<QString, QList<Document *>> groups = page.templates();
    QStringList names;
    // A group that is absent gives an empty list here and so no names, which is what the test with
    // the setting off expects.
    for (const Document *document : groups.value(text(group)))
        names.append(document->name());
    // templates() returns the documents of all groups, so those of the other groups are deleted as
    // well. The names were copied before, so the list stays valid.
    for (const auto &documents : groups)
        qDeleteAll(documents);
    return names;
}

// The values with an id list of the form's ("owners", "wastes").
Document::Values withList(Document::Values values, const char *key, const QList<int> &ids)
{
    // The list is stored as QList<int> inside the variant. values is the function's own copy, so
    // the caller's set stays as it was.
    values.insert(QString::fromLatin1(key), QVariant::fromValue(ids));
    return values;
}

// The text of a page before its first table, its tags left out: the
// heading of a card.
QString heading(const QString &page)
{
    // On a page without a table indexOf gives -1, and left(-1) returns the whole text, so
    // everything on the page counts as heading.
    QString before = page.left(page.indexOf(QLatin1String("<table")));
    before.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return before.trimmed();
}

// The value under a caption in a card's tables: the text of the cell that
// the caption opens, after the caption's line.
QString underCaption(const QString &page, const QString &caption)
{
    for (const MarkupCells::Table &table : MarkupCells::tables(page)) {
        for (const MarkupCells::Row &row : table) {
            for (const MarkupCells::Cell &cell : row.cells) {
                // The line break belongs to the match, so that "Nr karty" doesn't hit a longer
                // caption that begins alike. With "Nr karty\n12/2014" the text after caption and
                // break is "12/2014".
                if (cell.text.startsWith(caption + QLatin1Char('\n')))
                    return cell.text.mid(caption.size() + 1);
            }
        }
    }
    // Differs from an empty value: a test that expects an empty cell must not pass because the
    // cell is gone.
    return QStringLiteral("(no cell)");
}

// The texts of the one row of a card's mass table.
QStringList massRow(const QString &page)
{
    // Row 0 is the table's head, row 1 the date, the mass and the vehicle.
    return MarkupCells::texts(MarkupCells::tableWith(page, text("Data/miesiąc")).value(1));
}

// A portrait A4 sheet at the screen's resolution, as the document page lays it out.
const QSize Sheet(792, 1121);

// Sheet 1 of a report laid out on the sheet, painted on white.
QImage firstSheet(Kestrion::Report &report)
{
    // Both reports of a comparison go through the same layout size, so their images can be
    // compared pixel by pixel.
    report.layout(Sheet);
    return DocumentHead::firstSheet(report, Sheet);
}

} // namespace

class tst_TakeWasteCard : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ArchiveCardFixture::open(m_database));
    }

    void cleanup()
    {
        // The page goes before the database, so no shown document outlives the data it was listed
        // from.
        m_page.reset();
        m_database.reset();
    }

    void frame()
    {
        TakeWasteCard card(false);
        QCOMPARE(card.name(), QStringLiteral("Karta przekazania odpadu"));
        QCOMPARE(card.orientation(), 0);
        // An equality, so a fourth group in the form would fail as well as a missing one; the
        // blank card asks for none.
        QCOMPARE(card.formGroups(), WasteForm::Wastes | WasteForm::Owners | WasteForm::Period);
        QVERIFY(!TakeWasteCard(true).formGroups());
    }

    // The blank card whatever the values, without touching the database.
    void blankCard()
    {
        // The same values give four cards in the filled form, so the single page shows that they
        // are passed over.
        const Document::PageList pages = TakeWasteCard(true).prepare(march());
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first().first, QStringLiteral("Szablon"));
        // Two empty lines to write in by hand under the sender's name, the
        // carrier's address and the destination; the REGON number, the waste
        // code and the date in their own line.
        const QString page = pages.first().second;
        QCOMPARE(heading(page), text("KARTA PRZEKAZANIA ODPADÓW"));
        // Each cell is written as its text, a bar, then width, span and style. "Nr karty\n|20%" is
        // a caption with one empty line below it in a cell of 20%; two breaks mean two empty
        // lines.
        const QList<CellForms::Rows> tables = CellForms::tables(page);
        // Guards the at() calls below, which must not be given an index past the end.
        QCOMPARE(tables.size(), 5);
        QCOMPARE(tables.at(0), CellForms::Rows({{QStringLiteral("KARTA PRZEKAZANIA ODPADU|60%"),
                                                 QStringLiteral("Nr karty\n|20%"), QStringLiteral("Rok ewidencji\n|20%")}}));
        QCOMPARE(tables.at(1),
                 CellForms::Rows({{text("Posiadacz odpadów, który przekazuje odpad\n\n|34% left"),
                                   text("Transportujący odpad|33% left"),
                                   text("Posiadacz odpadów, który przyjmuje odpad|33% left")},
                                  {"Adres|left", "Adres\n\n|left", "Adres|left"},
                                  {"Nr regon |left", "Nr regon |left", "Nr regon |left"},
                                  {text("Miejsce przeznaczenia odpadów\n\n|span 3")},
                                  {text("Rodzaj procesu przetwarzania, któremu powinien zostać poddany odpad|span 3")}}));
        QCOMPARE(tables.at(2),
                 CellForms::Rows({{text("Wnioskuję o wydanie dokumentu potwierdzającego odzysk lub recykling|50%"),
                                   "TAK|bold 25% center", "NIE|bold 25% center"}}));
        // The tick boxes aren't part of the cell texts compared above, so they are read from the
        // parsed table: neither TAK nor NIE is ticked.
        const MarkupCells::Table request = MarkupCells::tables(page).value(2);
        QCOMPARE(request.value(0).cells.value(1).checks, QList<bool>({false}));
        QCOMPARE(request.value(0).cells.value(2).checks, QList<bool>({false}));
        QCOMPARE(tables.at(3),
                 CellForms::Rows({{QStringLiteral("Kod odpadu\n|25%"), QStringLiteral("Rodzaj odpadu\n|75%")}}));
        QCOMPARE(tables.at(4),
                 CellForms::Rows({{text("Data/miesiąc|34%"), text("Masa przekazanych odpadów [Mg]|33%"),
                                   text("Numer rejestracyjny pojazdu, przyczepy lub naczepy|33%")},
                                  {"|center", "|center", "|center"},
                                  {text("Potwierdzam przekazanie odpadu\ndata, pieczęć i podpis|center"),
                                   text("Potwierdzam wykonanie usługi transportu\ndata, pieczęć i podpis|center"),
                                   text("Potwierdzam przyjęcie odpadu\ndata, pieczęć i podpis|center")}}));
        // No row in the temporary schema means that no working table was made; init gives a new
        // database, so none can be left from another test.
        QVERIFY(!ModuleDatabase::scalar(QStringLiteral("SELECT name FROM sqlite_temp_master")).isValid());
    }

    // One card per consignment: a transfer before a receipt of the same
    // waste, holder and day; the parties change places between the two.
    void cardsOfMarch()
    {
        const Document::PageList pages = TakeWasteCard(false).prepare(march());
        // All four cards are of the same waste code, so the captions differ by number alone and
        // the order has to be proved by the contents below.
        QCOMPARE(captions(pages), QStringList({"Dokument 1: 010100", "Dokument 2: 010100", "Dokument 3: 010100",
                                               "Dokument 4: 010100"}));
        // The transfer: the keeper sends, no carrier, the request ticked.
        const ArchiveCardParties sent = ArchiveCardFixture::transferParties();
        // The expected card is written piece by piece in the order of the printed one. The date is
        // day and month, the mass has three decimals after a comma, and with no carrier the card
        // number and the vehicle stay empty.
        const QString transfer = WrittenMarkup::of([&sent](PageContent &page) {
            ArchiveTransferPieces::takeCardHeader(page, sent, QString(), 2014);
            ArchiveTransferPieces::recoveryRequest(page, 1);
            ArchiveTransferPieces::wasteCodeTable(page, QStringLiteral("010100"), QStringLiteral("Stara nazwa"));
            ArchiveTransferPieces::takeMassTableHead(page);
            ArchiveTransferPieces::centeredRow3(page, QStringLiteral("05/03"), QStringLiteral("4,000"), QString());
            ArchiveTransferPieces::signatureRow(page);
        });
        // The receipt: the other holder sends through the carrier.
        const ArchiveCardParties received = ArchiveCardFixture::receiptParties();
        // Same waste and day as the transfer, but with a card number, the request not ticked and a
        // vehicle.
        const QString receipt = WrittenMarkup::of([&received](PageContent &page) {
            ArchiveTransferPieces::takeCardHeader(page, received, QStringLiteral("12/2014"), 2014);
            ArchiveTransferPieces::recoveryRequest(page, 0);
            ArchiveTransferPieces::wasteCodeTable(page, QStringLiteral("010100"), QStringLiteral("Stara nazwa"));
            ArchiveTransferPieces::takeMassTableHead(page);
            ArchiveTransferPieces::centeredRow3(page, QStringLiteral("05/03"), QStringLiteral("1,500"),
                                                QStringLiteral("wa 123"));
            ArchiveTransferPieces::signatureRow(page);
        });
        // Each card as its pieces write it.
        QCOMPARE(CellForms::tables(pages.at(0).second), CellForms::tables(transfer));
        QCOMPARE(CellForms::tables(pages.at(1).second), CellForms::tables(receipt));
        // Compared apart, because CellForms::tables covers the tables and the heading stands
        // before the first of them.
        QCOMPARE(heading(pages.at(0).second), text("KARTA PRZEKAZANIA ODPADÓW"));
        // The vehicle as entered, its spaces kept.
        QCOMPARE(massRow(pages.at(2).second), QStringList({"15/03", "2,250", " WA 123 "}));
        // The last card has no mass to show: its cell is empty, not "0,000", while date and
        // vehicles are still printed.
        QCOMPARE(massRow(pages.at(3).second), QStringList({"31/03", "", "WA 123,KR 9"}));
    }

    void cardNumber_data()
    {
        // The first column is the SET part of an UPDATE. Two filled parts are joined by a slash,
        // as 12 and 2014 to 12/2014; where one is NULL or empty the slash goes too. "<7>" must
        // arrive as text and not vanish as a tag.
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both parts") << "numberA=12, numberB='2014'" << "12/2014";
        QTest::newRow("second part alone") << "numberA=NULL, numberB='K7'" << "K7";
        QTest::newRow("first part alone") << "numberA=12, numberB=''" << "12";
        QTest::newRow("none") << "numberA=NULL, numberB=NULL" << "";
        QTest::newRow("markup") << "numberA=NULL, numberB='<7>'" << "<7>";
    }

    void cardNumber()
    {
        QFETCH(QString, numbers);
        QFETCH(QString, expected);
        QVERIFY(ModuleDatabase::run({QStringLiteral("UPDATE industrial_wastes SET %1 WHERE id=1").arg(numbers)}));
        // A period of one day narrows the list to the transfer and the receipt of 5 March. The
        // transfer comes first, so the receipt, record 1, is page 1.
        const Document::PageList pages = TakeWasteCard(false).prepare(period(QDate(2014, 3, 5), QDate(2014, 3, 5)));
        QCOMPARE(pages.size(), 2);
        QCOMPARE(underCaption(pages.at(1).second, QStringLiteral("Nr karty")), expected);
    }

    // The year and the waste's name follow each consignment's own date.
    void yearAndWasteName()
    {
        // In the last argument the columns stand before the bar and their values after it.
        // Compared as text, "2014-03-1" is above "2014-03-05", since 1 is above 0, and below
        // "2014-03-15", of which it is the beginning; so record 21 lands as page 2, after the two
        // cards of 5 March.
        QVERIFY(ModuleDatabase::run({registerEntry(20, Waste, 2, "2015-03-05", 7, ", originWeight|, 1"),
                                     registerEntry(21, Waste, 2, "2014-03-1", 7, ", originWeight|, 2")}));
        const Document::PageList pages = TakeWasteCard(false).prepare(period(QDate(2014, 3, 1), QDate(2015, 3, 31)));
        // The four cards of March 2014 and the two added; the one of 2015 is last.
        QCOMPARE(pages.size(), 6);
        QCOMPARE(underCaption(pages.at(1).second, QStringLiteral("Rok ewidencji")), QStringLiteral("2014"));
        QCOMPARE(underCaption(pages.at(1).second, QStringLiteral("Rodzaj odpadu")), QStringLiteral("Stara nazwa"));
        // "2014-03-1", sorted as stored, reads as no date: the year and the
        // date stay empty.
        QCOMPARE(underCaption(pages.at(2).second, QStringLiteral("Rok ewidencji")), QString());
        QCOMPARE(massRow(pages.at(2).second), QStringList({"", "2,000", ""}));
        const QString next = pages.at(5).second;
        QCOMPARE(underCaption(next, QStringLiteral("Rok ewidencji")), QStringLiteral("2015"));
        // The same waste goes by its new name on the card of 2015, while the card of 2014 in the
        // same list keeps the old one.
        QCOMPARE(underCaption(next, QStringLiteral("Rodzaj odpadu")), QStringLiteral("Nowa nazwa"));
        QCOMPARE(massRow(next), QStringList({"05/03", "1,000", ""}));
    }

    void filters_data()
    {
        // An empty list means no filter. Owner 8 is found on three of the four cards, so a picked
        // owner counts as carrier too, not just as the other holder.
        QTest::addColumn<QList<int>>("owners");
        QTest::addColumn<int>("cards");
        QTest::newRow("every owner") << QList<int>() << 4;
        QTest::newRow("holder 7") << QList<int>{7} << 4;
        QTest::newRow("carrier 8") << QList<int>{8} << 3;
        QTest::newRow("another owner") << QList<int>{1} << 0;
    }

    void filters()
    {
        QFETCH(QList<int>, owners);
        QFETCH(int, cards);
        // The key is set even for the empty list, so "every owner" tests a list that is there but
        // empty, not a missing one.
        Document::Values values = march();
        values.insert(QStringLiteral("owners"), QVariant::fromValue(owners));
        QCOMPARE(TakeWasteCard(false).prepare(values).size(), cards);
    }

    void completedPeriod_data()
    {
        // With no dates the period runs from 1 January to 20 March, which leaves out the card of
        // 31 March. A start of 10 March alone ends at today too and keeps just 15 March. Reversed
        // dates are swapped, and since the end is then given as 31 March, today no longer limits
        // it.
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QStringList>("dates");
        // Today is 20 March 2014.
        QTest::newRow("no dates: from 1 January to today")
                << Document::Values() << QStringList({"05/03", "05/03", "15/03"});
        QTest::newRow("only the start: to today")
                << period(QDate(2014, 3, 10), QDate()) << QStringList({"15/03"});
        QTest::newRow("reversed dates") << period(QDate(2014, 3, 31), QDate(2014, 3, 6))
                                        << QStringList({"15/03", "31/03"});
    }

    void completedPeriod()
    {
        QFETCH(Document::Values, values);
        QFETCH(QStringList, dates);
        // Has to exist before prepare, which fills in missing dates from today, and holds until
        // the test returns.
        FixedToday today(QDate(2014, 3, 20));
        const Document::PageList pages = TakeWasteCard(false).prepare(values);
        QCOMPARE(pages.size(), dates.size());
        for (int i = 0; i < dates.size(); ++i)
            QCOMPARE(MarkupCells::tableWith(pages.at(i).second, text("Data/miesiąc")).value(1).cells.value(0).text,
                     dates.at(i));
    }

    // The cards of the first group of the card order (no waste, else the
    // lowest waste of the period) are listed by a reading of their own
    // before the others: the first card is offered once, whole, while the
    // list is read, and its first sheet is the listed page's; the pages, in
    // their order, are those of one reading of the whole period. A card
    // without a waste comes first, a lower waste with no consignment in the
    // period is passed over, the filters and the completed period hold.
    void firstCardFirst_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<Document::Values>("values");
        // Waste 8000 is numbered below the fixture's waste, so a consignment of it within the
        // period has to become the first card.
        const QString lowerWaste = QStringLiteral("INSERT INTO wastes (id, code, name, oldName) VALUES "
                                                  "(8000, 'X8000', 'Inny', 'Inny dawniej')");
        // Each case names the records to add and the values to list. The traps lie in what must
        // not come first: waste 8000 with a record in April, one of type 5 and one marked as
        // template gives no first card, while its entry of February still does through a transfer
        // dated 20 March. Missing and zero wastes, and missing and zero other holders, are both
        // covered.
        const QList<std::tuple<const char *, QStringList, Document::Values>> cases = {
                {"March", {}, march()},
                {"without a waste and of waste 0",
                 {QStringLiteral("INSERT INTO industrial_wastes (id, industrialWasteOperationType_id, originDate, "
                                 "user_id, ownerB_id, originWeight, numberA, numberB, carNumber) VALUES "
                                 "(30, 2, '2014-03-20', 1, 8, 1, 5, 'X', 'xy 1')"),
                  registerEntry(31, 0, 8, "2014-03-21", 7, ", originWeight, carNumber|, 2, 'GD 3'")},
                 march()},
                {"a lower waste without a consignment in the period",
                 {lowerWaste, registerEntry(32, 8000, 2, "2014-04-02", 7), registerEntry(33, 8000, 5, "2014-03-02", 0),
                  registerEntry(34, 8000, 2, "2014-03-03", 7, ", template|, 1")},
                 march()},
                {"a lower waste's receipt", {lowerWaste, registerEntry(37, 8000, 2, "2014-03-30", 8)}, march()},
                {"a lower waste's transfer",
                 {lowerWaste, registerEntry(35, 8000, 5, "2014-02-02", 0, ", originWeight|, 9"),
                  transferEntry(3, 35, "2014-03-20", 8, 7, 3.5, ", otherConfirm|, 1")},
                 march()},
                {"other holders none and 0, one card",
                 {registerEntry(40, Waste, 2, "2014-03-25", 0, ", originWeight|, 1"),
                  QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                                 "originDate, user_id, originWeight) VALUES (41, 9000, 8, '2014-03-26', 1, 2)")},
                 march()},
                {"a lower other holder", {registerEntry(42, Waste, 9, "2014-03-27", 1, ", originWeight|, 5")},
                 march()},
                {"the carrier picked", {}, withList(march(), "owners", {8})},
                {"the waste picked", {lowerWaste, registerEntry(36, 8000, 2, "2014-03-04", 7)},
                 withList(march(), "wastes", {Waste})},
                {"reversed dates", {}, period(QDate(2014, 3, 31), QDate(2014, 3, 6))},
                {"no dates: from 1 January to today", {}, Document::Values()},
        };
        for (const auto &[name, statements, values] : cases)
            QTest::newRow(name) << statements << values;
    }

    void firstCardFirst()
    {
        QFETCH(QStringList, statements);
        QFETCH(Document::Values, values);
        QVERIFY(ModuleDatabase::run(statements));
        // Stays in force to the end of the test, because the case without dates is completed
        // twice: by entries() and again by the reading of the whole period below.
        FixedToday today(QDate(2014, 3, 20));
        TakeWasteCard card(false);
        int offers = 0;
        bool whole = false;
        Kestrion::ReportContent offered;
        PageEntries pages;
        {
            // The block limits the offers to the call of entries(). The content is copied out,
            // since it is drawn later, after the list is complete.
            const EntryStart start([&](const Kestrion::ReportContent &content, bool isWhole) {
                ++offers;
                whole = isWhole;
                offered = content;
                return true;
            });
            pages = card.entries(values);
        }
        // Checked before page 0 is used below.
        QVERIFY(!pages.isEmpty());
        QCOMPARE(offers, 1);
        QVERIFY(whole);
        // One report gets the content as it was offered in the middle of the reading, the other
        // the first page of the finished list. Equal images mean that the early page needn't be
        // replaced when the list arrives.
        Kestrion::Report shown;
        shown.setContent(offered);
        Kestrion::Report listedPage;
        pages.setOn(listedPage, 0);
        QVERIFY(firstSheet(shown) == firstSheet(listedPage));

        // The whole period read at once, in the card order.
        QDate from;
        QDate to;
        // Sets both dates from the values, filling in missing ones and swapping reversed ones, so
        // the reference covers the same days as the list under test.
        ArchiveConsignments::period(values, from, to);
        // The reference is built without a first group: one fill of the working table with the
        // same two filters, then the rows in the order of readBack.
        Consignments::fillWorkingTable(Consignments::plainStatements(), from, to, Consignments::wasteFilter(values),
                                       Consignments::ownerFilter(values));
        QSqlQuery rows;
        QVERIFY(Consignments::readBack(rows));
        CardRecords records;
        PageEntries once;
        while (rows.next()) {
            // size() is taken before the entry is added, so the first caption is "Dokument 1". The
            // numbering must run on across the seam between the first group and the rest of the
            // tested list.
            once.append(QStringLiteral("Dokument %1: %2")
                                .arg(once.size() + 1)
                                .arg(records.waste(rows.value(QStringLiteral("waste_id"))).value(QStringLiteral("code")).toString()),
                        TakeWasteCard::card(rows.record(), records));
        }
        // A card listed by both readings, or by neither, shows up here before the pages are
        // compared one by one.
        QCOMPARE(pages.size(), once.size());
        for (int page = 0; page < pages.size(); ++page) {
            QCOMPARE(pages.caption(page), once.caption(page));
            QCOMPARE(pages.markup(page), once.markup(page));
        }
    }

    // A period of no consignment, or of none of the picked owner, lists
    // nothing and offers nothing; the blank card's one page is held, not
    // offered.
    void nothingOffered_data()
    {
        // The blank card is given March, which has consignments, so its missing offer comes from
        // the form and not from an empty period.
        QTest::addColumn<bool>("blank");
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<int>("pages");
        QTest::newRow("an empty period") << false << period(QDate(2014, 4, 1), QDate(2014, 4, 30)) << 0;
        QTest::newRow("another owner picked") << false << withList(march(), "owners", {1}) << 0;
        QTest::newRow("the blank card") << true << march() << 1;
    }

    void nothingOffered()
    {
        QFETCH(bool, blank);
        QFETCH(Document::Values, values);
        QFETCH(int, pages);
        TakeWasteCard card(blank);
        int offers = 0;
        // Lives until the test returns, so an offer made at any moment of the listing is counted.
        const EntryStart start([&offers](const Kestrion::ReportContent &, bool) {
            ++offers;
            return true;
        });
        QCOMPARE(card.entries(values).size(), pages);
        QCOMPARE(offers, 0);
    }

    // Each card makes its working table anew, whatever ran before it.
    void ownWorkingTable()
    {
        // The two kinds of card are run one after the other, and their pages are kept as the
        // standard for the later runs.
        const Document::PageList single = TakeWasteCard(false).prepare(march());
        const Document::PageList collective = ComplexTakeWasteCard().prepare(march());
        QCOMPARE(single.size(), 4);
        QCOMPARE(collective.size(), 2);

        // Puts a table of the same name with other columns, a to f among them, in place of the one
        // left behind. A card that kept the table it found would fail or read wrong columns. DROP
        // has no IF EXISTS, so the runs above must have left the table in place.
        QVERIFY(ModuleDatabase::run({QStringLiteral(
                "DROP TABLE t__complex_take_waste_card"), QStringLiteral(
                "CREATE TEMP TABLE t__complex_take_waste_card (user_id INTEGER, ownerB_id INTEGER, "
                "waste_id INTEGER, originDate DATE, industrialWasteOperationType_id INTEGER, originWeight REAL, "
                "numberB TEXT, numberA TEXT, carNumber TEXT, commentk TEXT, commentkk TEXT, ownerA_id INTEGER, "
                "place_id INTEGER, otherConfirm INTEGER, id INTEGER, a TEXT, b TEXT, c TEXT, d TEXT, e TEXT, "
                "f TEXT)")}));
        // The kinds alternate, so each also runs right after the other and must give the pages it
        // gave at first.
        QCOMPARE(ComplexTakeWasteCard().prepare(march()), collective);
        QCOMPARE(TakeWasteCard(false).prepare(march()), single);
        QCOMPARE(ComplexTakeWasteCard().prepare(march()), collective);
    }

    void printed()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("karta.pdf"));
        // Stands before the page is used, so that a message shown on the way is recorded; the last
        // check wants none.
        MessageAnswers answers;
        Documents page;
        page.showDocument(new TakeWasteCard(false), march());
        ListedPages list(&page);
        QCOMPARE(list.count(), 4);
        // Row 1 is the second card, the receipt. It is the one with a card number, a carrier and a
        // vehicle, so the text of the PDF can be checked for all of them.
        list.setCurrentRow(1);
        QVERIFY(page.exportTo(file, QString()));
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        QVERIFY(!ToolOutput::landscape(file));
        const QString printed = ToolOutput::pdfText(file, false);
        QVERIFY2(ToolOutput::inOrder(printed,
                                     {text("KARTA PRZEKAZANIA ODPADÓW"), QStringLiteral("12/2014"),
                                      QStringLiteral("A <B> & C"), text("Przewoźnik"), QStringLiteral("Firma"),
                                      QStringLiteral("010100"), QStringLiteral("Stara nazwa"),
                                      text("Data/miesiąc"), QStringLiteral("05/03"), QStringLiteral("1,500"),
                                      QStringLiteral("wa 123"), text("data, pieczęć i podpis")}),
                 qPrintable(printed));
        QVERIFY(answers.asked().isEmpty());
    }

    void listedInTheArchiveGroups()
    {
        // Set before groupNames is called, as that builds its own Documents and sees the setting
        // of that moment.
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, true);
        const QStringList documents = groupNames(DocumentsGroup);
        const int metal = documents.indexOf(TakeMetal().name());
        // indexOf gives -1 for a missing name, and 0 would leave no neighbour before it; both are
        // ruled out before metal - 1 is used.
        QVERIFY2(metal > 0, qPrintable(documents.join(QLatin1Char(','))));
        QCOMPARE(documents.at(metal - 1), QStringLiteral("Karta przekazania odpadu"));
        QCOMPARE(documents.at(metal + 1), text("Zbiorcza karta przekazania odpadów"));
        QVERIFY(groupNames(TemplatesGroup).contains(QStringLiteral("Karta przekazania odpadu")));

        // With the setting off both groups are gone as a whole, not just these cards.
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, false);
        QVERIFY(groupNames(DocumentsGroup).isEmpty());
        QVERIFY(groupNames(TemplatesGroup).isEmpty());
    }

    // The way a person goes: a card in the tree, its form, the pages.
    void chosenOnTheDocumentPage()
    {
        // Set here again, because the test of the groups ends with the setting off and this one
        // mustn't depend on which ran before.
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, true);
        MessageAnswers answers;
        m_page.reset(new Documents);
        // isVisible() is true just for a widget whose parents are shown, so the form's groups
        // can't be checked on a page never shown.
        m_page->show();
        QVERIFY(choose(DocumentsGroup, text("Zbiorcza karta przekazania odpadów")));
        for (const char *name : {"groupWastes", "groupOwners", "groupTwoDate"})
            QVERIFY2(m_page->findChild<QWidget *>(QLatin1String(name))->isVisible(), name);
        m_page->findChild<DateEdit *>(QStringLiteral("dateFrom"))->setDate(QDate(2014, 3, 1));
        m_page->findChild<DateEdit *>(QStringLiteral("dateTo"))->setDate(QDate(2014, 3, 31));
        m_page->findChild<QPushButton *>(QStringLiteral("next"))->click();
        // Taken after the click, once the pages of the collective card are listed. March gives it
        // two cards where the single kind has four.
        ListedPages list(&*m_page);
        QVERIFY(list && list.isVisible());
        QCOMPARE(list.count(), 2);
        QVERIFY(m_page->content(0).contains(text("ZBIORCZA KARTA PRZEKAZANIA ODPADÓW")));

        // The blank card goes straight to its page.
        m_page.reset(new Documents);
        m_page->show();
        QVERIFY(choose(TemplatesGroup, QStringLiteral("Karta przekazania odpadu")));
        // Resetting m_page deleted the page the list belonged to, so it must be taken anew from
        // the new page before it is used.
        list = ListedPages(&*m_page);
        QVERIFY(list && list.isVisible());
        // No form was filled in between: a single click on "next" inside choose() leads to the
        // page.
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.text(0), QStringLiteral("Szablon"));
        QVERIFY(answers.asked().isEmpty());
    }

private:
    // Picks the document of the group in the tree and goes on.
    bool choose(const char *group, const QString &name)
    {
        auto *tree = m_page->findChild<QTreeView *>();
        // Searches the whole tree from its first item, with -1 for no limit on the hits. All of
        // them are needed, since "Karta przekazania odpadu" stands in both groups and the first
        // hit may be in the wrong one.
        const QModelIndexList found = tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, name, -1,
                                                           Qt::MatchExactly | Qt::MatchRecursive);
        for (const QModelIndex &index : found) {
            // The parent's text decides between items of the same name. The item has to be current
            // before "next" is clicked, as the page goes on with the chosen document.
            if (index.parent().data().toString() == text(group)) {
                tree->setCurrentIndex(index);
                m_page->findChild<QPushButton *>(QStringLiteral("next"))->click();
                return true;
            }
        }
        // Reached when the name is absent or stands in other groups alone; nothing has been
        // clicked then, and the caller's QVERIFY stops the test.
        return false;
    }

    // Declared before the page, so that if cleanup hasn't run the page is still destroyed first.
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<Documents> m_page;
};

VESTRANO_TEST_MAIN(tst_TakeWasteCard)
#include "tst_takewastecard.moc"
