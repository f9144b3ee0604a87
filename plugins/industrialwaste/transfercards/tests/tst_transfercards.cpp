/*
 * Checks the waste transfer cards of the 2015, 2019 and 2020 layouts, and the 2019 collective
 * card, against a small register built anew for each data row. A test asks a document for its
 * cards through prepare, which gives pairs of caption and markup, or through entries, whose pages
 * can be made later; an EntryStart alive during entries is handed the first page early. The typed
 * cards go through one temporary working table, so several tests count its rows, drop it or refill
 * it between two listings. The remaining tests cover the filters, the date shortcuts, the comment
 * option and the PDF export, with expected counts that follow from the records init inserts.
 */
#include "collectivecards/ComplexTakeWasteCard2019.h"
#include "documents/Documents.h"
#include "transfercard2020/TakeWasteCard2020.h"
#include "transfercards/Consignments.h"
#include "transfercards/TakeWasteCard2015.h"
#include "transfercards/TakeWasteCard2019.h"
#include "testing/CardCells.h"
#include "testing/PlainRows.h"
#include "frame/SourceText.h"

#include "CellForms.h"
#include "DatabaseErrors.h"
#include "FixedToday.h"
#include "ListedPages.h"
#include "EntryStart.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Paragraph.h"
#include "Sql.h"
#include "transfercards/CardRecords.h"
#include "MarkupCells.h"
#include "MessageAnswers.h"
#include "ToolOutput.h"
#include "Session.h"

#include "ModuleDatabase.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

namespace {

QStringList captions(const Document::PageList &pages)
{
    // The order of the pages is kept, so comparing captions also checks the sorting of the cards
    // and their numbering.
    QStringList result;
    for (const auto &page : pages)
        result.append(page.first);
    return result;
}

Document::Values period(const QDate &from, const QDate &to)
{
    // The dsel2 flag goes with the dates on purpose: with no shortcut set, the shortcuts test
    // expects swapped dates to give no cards at all.
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to},
            {QStringLiteral("dsel2"), true}};
}

Document::Values twoYears()
{
    return period(QDate(2018, 1, 1), QDate(2019, 12, 31));
}

Document::Values withIds(Document::Values values, const QString &key, const QList<int> &ids)
{
    // The ids must be stored as a QList<int>. A text such as "4,17" is no id list to the filters
    // and would quietly select everything, as filterClauses_data shows.
    values.insert(key, QVariant::fromValue(ids));
    return values;
}

// A receipt or production of the company: id, waste, type, date, partner
// and further columns written as ", column|, value".
QString record(int id, int waste, int type, const char *date, int partner, const char *more = "")
{
    // The bar splits the extra part in two: ", numberB|, '7/2018'" gives ", numberB" for the
    // column list and ", '7/2018'" for the values. An empty text gives two empty halves, which
    // leaves the plain six columns. A second bar inside a value would cut it off.
    const QString further = QString::fromUtf8(more);
    // One arg call fills the seven places in a single pass, so a percent sign inside a value is
    // not taken for a place. The date and the texts are put in as they are, so the caller brings
    // the quotes of the further values.
    return QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                          "originDate, ownerB_id, user_id%1) VALUES (%2, %3, %4, '%5', %6, 1%7)")
            .arg(further.section(QLatin1Char('|'), 0, 0), QString::number(id), QString::number(waste),
                 QString::number(type), QLatin1String(date), QString::number(partner),
                 further.section(QLatin1Char('|'), 1, 1));
}

// The lower id has the higher code. Cards sorted by code would put 010100 first, so the pair tells
// sorting by id from sorting by code. init inserts 9000 itself, while 632 has to be in the renewed
// database already.
const int Paper = 632;      // 150101, the lower id
const int Solutions = 9000; // 010100, the higher id

using namespace CardCells;

} // namespace

// The expected numbers hang together with the seven records of init: six cards over the two years,
// and the share of the register at which tableScan changes its answer. A record added there shifts
// them, so tests that need more insert their own, with ids from 8 on.
class tst_TransferCards : public QObject
{
    Q_OBJECT

    // The typed cards (2020 and before) list their cards in two parts: the first card is made
    // and offered whole (EntryStart) while the working table holds the
    // first group alone, the page the list then gives first; and the cards
    // come in the order one read-back of the whole period gives.
    static void typedCardsComeFirstInOneReading(Document &card, const Document::Values &values)
    {
        // Counts the rows in the working table at the moment of the call. A failed count gives -1
        // and not 0, so that it cannot be mistaken for an empty table.
        const auto held = [] {
            QSqlQuery count;
            return Sql::exec(count, QStringLiteral("SELECT count(*) FROM ") + QLatin1String(Consignments::WorkingTable))
                            && Sql::next(count)
                    ? count.value(0).toInt()
                    : -1;
        };
        Kestrion::ReportContent offered;
        // Stays at -1 if no whole page is offered, which then fails the check for more than no
        // rows.
        int heldAtOffer = -1;
        PageEntries pages;
        {
            // The waiter lives just as long as the inner block, so it covers this one listing and
            // not the later ones. It turns down a page that is not whole yet. The rows are counted
            // inside the callback because the table is filled again before entries returns.
            const EntryStart waiter([&](const Kestrion::ReportContent &page, bool whole) {
                if (!whole)
                    return false;
                offered = page;
                heldAtOffer = held();
                return true;
            });
            pages = card.entries(values);
        }
        QVERIFY(!offered.isEmpty());
        // What was offered early must equal the first entry of the finished list, otherwise the
        // reader would see the page change once the list is complete.
        QCOMPARE(offered.contentMarkup(), pages.content(0).contentMarkup());
        // The rest of the period was read after the first card was shown.
        QVERIFY2(heldAtOffer > 0 && heldAtOffer + held() == pages.size(),
                 qPrintable(QStringLiteral("%1 held at the offer, %2 after, %3 cards")
                                    .arg(heldAtOffer)
                                    .arg(held())
                                    .arg(pages.size())));

        // Each card's consignment as the one reading and the two-part listing give it.
        QDate from;
        QDate to;
        // Turns the chosen values into two plain dates, as fillWorkingTable takes dates where
        // typedCards takes the values themselves.
        Consignments::period(values, from, to);
        // The type goes into the key because receipts and transfers are numbered in separate
        // tables: init has both a receipt 1 and a transfer 1, and the id alone would not tell them
        // apart.
        const auto key = [](const QSqlRecord &row) {
            return row.value(QStringLiteral("industrialWasteOperationType_id")).toString() + QLatin1Char(':')
                    + row.value(QStringLiteral("id")).toString();
        };
        // The 2020 statements serve here whichever card was passed in. This half checks the order
        // in which Consignments lists its rows, not the content of that card.
        const Consignments::Statements statements = TakeWasteCard2020::statements();
        // The maker writes the key as the whole body of a page, so a page stripped of its tags
        // shows which consignment it belongs to.
        const PageEntries typed = Consignments::typedCards(
                [&key](const QSqlRecord &row, CardRecords &) {
                    PageContent page;
                    page.paragraph(Paragraph(), key(row));
                    return page.takeBody();
                },
                statements, values);
        // The read-back of the whole period filled in one part, each row
        // with its caption.
        Consignments::fillWorkingTable(statements, from, to, Consignments::wasteFilter(values),
                                       Consignments::ownerFilter(values));
        QStringList read;
        QSqlQuery rows;
        QVERIFY(Consignments::readBack(rows));
        while (rows.next()) {
            const QSqlRecord row = rows.record();
            // A consignment of no waste reads as id 0, which finds no row and leaves the code
            // empty. Receipt 8 at the head of the list then gives "Dokument 1:  2:8" with two
            // spaces, just as an empty caption code followed by the joining space does below.
            QSqlQuery code;
            QVERIFY(code.exec(QStringLiteral("SELECT code FROM wastes WHERE id=%1")
                                      .arg(row.value(QStringLiteral("waste_id")).toInt())));
            read.append(QStringLiteral("Dokument %1: %2 %3")
                                .arg(read.size() + 1)
                                .arg(code.next() ? code.value(0).toString() : QString(), key(row)));
        }
        QStringList listed;
        // The markup is asked for after the table was refilled in one part, so the entries have to
        // name their consignments whatever the table holds now.
        for (int row = 0; row < typed.size(); ++row)
            listed.append(typed.caption(row) + QLatin1Char(' ')
                          + typed.markup(row).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).simplified());
        QCOMPARE(listed, read);
    }

private slots:
    // Runs before each data row, not once for the class. A test may therefore drop an index or add
    // records without touching the next row. The _data functions run before it and cannot use the
    // database.
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        Session::instance().setUser(QStringLiteral("user_1"));
        QVERIFY(ModuleDatabase::run({
                text("UPDATE users SET baseName='Firma', baseRegon='012345678', baseNip='5250001009' "
                     "WHERE id=1"),
                text("INSERT INTO owners (id, name, regonNumber) VALUES (1, 'Partner A', '111'), "
                     "(2, 'Przewoźnik B', '222'), (3, 'A <B> & C', '333')"),
                text("INSERT INTO wastes (id, code, name, oldName) VALUES (9000, '010100', 'Nowe', 'Dawne')"),
                // Received, with a card number, a vehicle and a comment.
                record(1, Paper, 2, "2018-03-05", 1,
                       ", originWeight, numberA, numberB, ownerA_id, carNumber, commentkk"
                       "|, 2.5, 12, '2018', 2, 'WA 12345', 'przyjęcie'"),
                record(2, Paper, 8, "2018-12-10", 1, ", numberB|, '7/2018'"),
                record(3, Paper, 9, "2019-01-15", 1),
                record(4, Solutions, 10, "2019-01-20", 3),
                record(5, Solutions, 11, "2019-02-01", 1),
                // Produced: no card; its transfer has one, its disposal none.
                record(6, Paper, 5, "2018-03-01", 0),
                text("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                     "industrialWasteManagementType_id, date, weight, ownerA_id, ownerB_id, otherNumberA, "
                     "otherNumberB, commentk) VALUES (1, 6, 1, '2018-03-05', 1, 2, 1, 3, '2018', 'wywóz'), "
                     "(2, 6, 3, '2018-03-06', 1, 2, 1, NULL, NULL, NULL)"),
                // A template and its transfer give nothing.
                record(7, Paper, 2, "2018-04-01", 1, ", template|, 1"),
                text("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                     "industrialWasteManagementType_id, date, weight, ownerB_id) VALUES (3, 7, 1, "
                     "'2018-04-02', 1, 1)"),
        }));
    }

    void cleanup()
    {
        // The page goes first, so that no shown document outlives the database it was listed from.
        m_page.reset();
        m_database.reset();
    }

    // A period of most of the register reads it through in stored order;
    // a short one follows the date index to its few rows.
    void theRegisterIsReadThroughForAPeriodOfMostOfIt_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("scan");

        // The template, record 7, counts here although it gives no card: the share is taken of the
        // records in the register, not of the cards.
        QTest::newRow("all seven records") << QDate(2018, 1, 1) << QDate(2019, 12, 31) << "NOT INDEXED ";
        // These two rows enclose the turning point: 3 of 7 is about 43 percent and is read
        // through, 2 of 7 is about 29 percent and goes along the index.
        QTest::newRow("three of seven") << QDate(2019, 1, 1) << QDate(2019, 12, 31) << "NOT INDEXED ";
        QTest::newRow("two of seven") << QDate(2019, 1, 1) << QDate(2019, 1, 31) << "";
        QTest::newRow("none") << QDate(2020, 1, 1) << QDate(2020, 12, 31) << "";
        // Invalid dates must give the empty text as well, not a reading of the whole register.
        QTest::newRow("no dates") << QDate() << QDate() << "";
    }

    void theRegisterIsReadThroughForAPeriodOfMostOfIt()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, scan);
        QCOMPARE(Consignments::tableScan(from, to), scan);
    }

    void cardsOfTheRegister()
    {
        // Six cards come from seven records: 1 to 5 give one each, production 6 gives none itself
        // but one for its transfer, and the template gives none. Waste 632 has four of them and
        // 9000 the last two.
        const Document::PageList pages = TakeWasteCard2015(false).prepare(twoYears());
        QCOMPARE(captions(pages), QStringList({"Dokument 1: 150101", "Dokument 2: 150101",
                                               "Dokument 3: 150101", "Dokument 4: 150101",
                                               "Dokument 5: 010100", "Dokument 6: 010100"}));
        // On one day the transfer comes before the receipt.
        QCOMPARE(partyName(pages.at(0).second, "przekazuje odpad"), text("Firma"));
        QCOMPARE(numberAndYearOf(pages.at(0).second).value(1), QStringLiteral("3/2018|10%"));
        // A receipt turns the roles round: the partner in ownerB_id hands over, ownerA_id carries
        // and the company takes over, whereas on the transfer above the company hands over.
        const QString received = pages.at(1).second;
        QCOMPARE(partyName(received, "przekazuje odpad"), text("Partner A"));
        QCOMPARE(partyName(received, "transportującego odpad"), text("Przewoźnik B"));
        QCOMPARE(partyName(received, "przejmuje odpad"), text("Firma"));
        QCOMPARE(numberAndYearOf(received).value(1), QStringLiteral("12/2018|10%"));
        // A mass of 2.5 is written with a decimal comma and three places. The part after the bar
        // in an expected cell is its form, here the alignment.
        QCOMPARE(consignmentRows(received),
                 CellForms::Rows({{QStringLiteral("05.03.2018|center"), QStringLiteral("2,500|center"),
                                   QStringLiteral("WA 12345|center"), QString()}}));
        QVERIFY(received.contains(text("potwierdzającego unieszkodliwienie zakaźnych odpadów medycznych")));
        // Only the second part of the number; no mass; the card's own year.
        QCOMPARE(numberAndYearOf(pages.at(2).second), numberAndYear(QStringLiteral("7/2018"), QStringLiteral("2018")));
        // The date cell is skipped by mid(1). A mass that was not entered must leave its cell
        // blank and not show as 0,000.
        QCOMPARE(consignmentRows(pages.at(2).second).value(0).mid(1),
                 QStringList({QStringLiteral("|center"), QStringLiteral("|center"), QString()}));
        // Record 3 has neither part of a number, so the number cell stays empty and the year 2019
        // comes from its date.
        QCOMPARE(numberAndYearOf(pages.at(3).second), numberAndYear(QString(), QStringLiteral("2019")));
        // Markup in an owner's name is escaped.
        QVERIFY(CellTexts::lines(pages.at(5).second).contains(QStringLiteral("A <B> & C")));
    }

    // On a file without the index of the wastes (one the program could not
    // add it to) the cards are the same, read in one part, and no failure is
    // met on the way, which the document page would tell as a short document.
    void theCardsListWithoutTheIndexOfTheWastes_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("before May 2019") << 2015;
        QTest::newRow("until the end of 2019") << 2019;
        QTest::newRow("2020") << 2020;
    }

    void theCardsListWithoutTheIndexOfTheWastes()
    {
        QFETCH(int, layout);
        std::unique_ptr<Document> card;
        if (layout == 2015)
            card.reset(new TakeWasteCard2015(false));
        else if (layout == 2019)
            card.reset(new TakeWasteCard2019(false));
        else
            card.reset(new TakeWasteCard2020(false));
        const MessageAnswers answers;
        const Document::PageList indexed = card->prepare(twoYears());
        // More than one card is required, since two empty lists would also be equal.
        QVERIFY(indexed.size() > 1);
        // SQLite refuses a statement whose INDEXED BY names an index that does not exist, so the
        // cards have to look for the index before they name it. A trial that fails and is then
        // repeated another way would still raise the count taken next.
        QVERIFY(ModuleDatabase::run({QStringLiteral("DROP INDEX i__industrial_wastes__waste_id")}));
        const quint64 failures = DatabaseErrors::count();
        QCOMPARE(card->prepare(twoYears()), indexed);
        QCOMPARE(DatabaseErrors::count(), failures);
    }

    // The card shown first, made alone, is the first card of the whole
    // list: that of a consignment of no waste where the period has one
    // (the list orders it before every waste), else of the lowest waste
    // among the period's consignments that pass the filters.
    void theFirstCardShownIsTheFirstOfTheList_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QString>("caption");
        // The periods are cut around the dates of the records. "No paper" starts on 18 January
        // 2019, after record 3 of the 15th, and leaves records 4 and 5. April 2019 holds
        // production 9, which gives no card, and its transfer of the 10th, which does. Owner 3 is
        // the partner of records 4 and 8, and 8 has no waste, so it comes first.
        const struct
        {
            const char *name;
            Document::Values values;
            const char *caption;
        } cases[] = {
                {"both years", twoYears(), "Dokument 1: "},
                {"a receipt of no waste alone", period(QDate(2019, 3, 1), QDate(2019, 3, 31)), "Dokument 1: "},
                {"a transfer of no waste alone", period(QDate(2019, 4, 1), QDate(2019, 4, 30)), "Dokument 1: "},
                {"none of no waste", period(QDate(2018, 1, 1), QDate(2018, 12, 31)), "Dokument 1: 150101"},
                {"no paper", period(QDate(2019, 1, 18), QDate(2019, 2, 28)), "Dokument 1: 010100"},
                {"an owner of a consignment of no waste",
                 withIds(twoYears(), QStringLiteral("owners"), {3}),
                 "Dokument 1: "},
                {"a waste picked", withIds(twoYears(), QStringLiteral("wastes"), {Solutions}), "Dokument 1: 010100"},
                // A short period is read along an index: two receipts of one
                // day whose communes run against their entry.
                {"two of one day, a short period", period(QDate(2019, 5, 1), QDate(2019, 5, 31)), "Dokument 1: 150101"},
        };
        // Eight cases for four documents make 32 rows. The numbers 0 to 3 are turned into the
        // classes in the test itself, so both places must change together.
        for (int document = 0; document < 4; ++document) {
            for (const auto &made : cases) {
                QTest::addRow("%d, %s", document, made.name) << document << made.values << QString::fromLatin1(made.caption);
            }
        }
    }

    void theFirstCardShownIsTheFirstOfTheList()
    {
        QFETCH(int, document);
        QFETCH(Document::Values, values);
        QFETCH(QString, caption);
        // Records 10 and 11 share waste, day and partner, and their communes sort against their
        // ids. Both have the same caption, so a wrong choice between them shows up only when the
        // offered page is compared with the first page of the list.
        QVERIFY(ModuleDatabase::run({
                // Received and transferred consignments of no waste, in
                // 2019 only; the partner 3 is the receipt's.
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDate, "
                     "ownerB_id, user_id, originWeight) VALUES (8, NULL, 2, '2019-03-10', 3, 1, 4), "
                     "(9, NULL, 5, '2019-04-01', 0, 1, 2)"),
                text("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                     "industrialWasteManagementType_id, date, weight, ownerB_id) VALUES (4, 9, 1, '2019-04-10', 1, 2)"),
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDate, "
                     "ownerB_id, user_id, originWeight, numberA, numberB, originCommune) VALUES "
                     "(10, 632, 2, '2019-05-06', 1, 1, 1, '10', '2019', 'Gmina Z'), "
                     "(11, 632, 2, '2019-05-06', 1, 1, 2, '11', '2019', 'Gmina A')"),
        }));
        std::unique_ptr<Document> card;
        if (document == 0)
            card.reset(new TakeWasteCard2015(false));
        else if (document == 1)
            card.reset(new TakeWasteCard2019(false));
        else if (document == 2)
            card.reset(new TakeWasteCard2020(false));
        else
            card.reset(new ComplexTakeWasteCard2019);
        const MessageAnswers answers;
        const Document::PageList pages = card->prepare(values);
        QVERIFY(!pages.isEmpty());
        QCOMPARE(pages.first().first, caption);
        // The three typed cards are checked by the shared helper. A failed check there returns
        // from the helper alone, which is why nothing but the return follows the call.
        if (document <= 2) {
            typedCardsComeFirstInOneReading(*card, values);
            return;
        }
        // The collective card's first page, offered whole as it is listed.
        Kestrion::ReportContent offered;
        // The collective card is compared three ways: the page offered early, the first entry of
        // the list and the first page from prepare must agree.
        PageEntries listed;
        {
            const EntryStart waiter([&offered](const Kestrion::ReportContent &page, bool whole) {
                if (whole)
                    offered = page;
                return whole;
            });
            listed = card->entries(values);
        }
        QVERIFY(!offered.isEmpty());
        QCOMPARE(offered.contentMarkup(), listed.content(0).contentMarkup());
        QCOMPARE(listed.markup(0), pages.first().second);
    }

    void filters_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("cards");
        // Owner 2 is found in both owner columns: as ownerA_id of receipt 1 and as ownerB_id of
        // transfer 1, which makes two cards.
        QTest::newRow("owner as carrier") << "owners" << QList<int>{2} << 2;
        QTest::newRow("owner as partner") << "owners" << QList<int>{3} << 1;
        // Waste 1 has no consignment here. It must add nothing and must not disturb the two cards
        // of the other id.
        QTest::newRow("two wastes") << "wastes" << QList<int>{Solutions, 1} << 2;
        QTest::newRow("one waste") << "wastes" << QList<int>{Paper} << 4;
    }

    void filters()
    {
        QFETCH(QString, key);
        QFETCH(QList<int>, ids);
        QFETCH(int, cards);
        Document::Values values = twoYears();
        values.insert(key, QVariant::fromValue(ids));
        QCOMPARE(TakeWasteCard2015(false).prepare(values).size(), cards);
    }

    // The clauses of the picked ids: none for a missing key, a value that
    // is no id list or an empty list.
    void filterClauses_data()
    {
        QTest::addColumn<QVariant>("ids");
        QTest::addColumn<QString>("wastes");
        QTest::addColumn<QString>("owners");
        QTest::addColumn<QString>("places");
        QTest::newRow("missing") << QVariant() << QString() << QString() << QString();
        // A text is not split into ids, even where it looks like a list of them.
        QTest::newRow("text") << QVariant(QStringLiteral("4,17")) << QString() << QString() << QString();
        QTest::newRow("empty") << QVariant::fromValue(QList<int>()) << QString() << QString() << QString();
        // A clause begins with AND and ends with a space, so clauses can be strung together behind
        // a WHERE. The owner clause needs its brackets: without them the OR would let rows past
        // the conditions before it.
        QTest::newRow("one") << QVariant::fromValue(QList<int>{9}) << "AND waste_id IN(9) "
                             << "AND ( x.ownerA_id IN(9) OR x.ownerB_id IN(9) ) " << "AND p.place_id IN(9) ";
        // 2147483647 is the largest 32-bit int and has to come out in plain digits, without
        // grouping.
        QTest::newRow("several") << QVariant::fromValue(QList<int>{4, 17, 2147483647})
                                 << "AND waste_id IN(4,17,2147483647) "
                                 << "AND ( x.ownerA_id IN(4,17,2147483647) OR x.ownerB_id IN(4,17,2147483647) ) "
                                 << "AND p.place_id IN(4,17,2147483647) ";
    }

    void filterClauses()
    {
        QFETCH(QVariant, ids);
        QFETCH(QString, wastes);
        QFETCH(QString, owners);
        QFETCH(QString, places);
        Document::Values values = twoYears();
        for (const QString &key : {QStringLiteral("wastes"), QStringLiteral("owners"), QStringLiteral("places")}) {
            // In the "missing" row the key is left out altogether, which is a different case from
            // a key with an empty list.
            if (ids.isValid())
                values.insert(key, ids);
        }
        QCOMPARE(Consignments::wasteFilter(values), wastes);
        QCOMPARE(Consignments::ownerFilter(values), owners);
        QCOMPARE(Consignments::idFilter(values, QStringLiteral("places"), "p.place_id"), places);
    }

    void shortcuts_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<int>("cards");
        // The same swapped dates give six cards here and none without a shortcut two rows below,
        // so it is the shortcut that puts them in order.
        QTest::newRow("from the start of the year orders swapped dates")
                << QDate(2019, 12, 31) << QDate(2018, 1, 1) << QStringList{"dsel2"} << 6;
        // With the day fixed in 2018 the previous year would be 2017, which has no records. The
        // three cards of 2018 show that the given dates were kept.
        QTest::newRow("previous year keeps two dates")
                << QDate(2018, 1, 1) << QDate(2018, 12, 31) << QStringList{"dsel1"} << 3;
        // The two cards are the transfer and the receipt of 5 March 2018, the fixed day. February
        // 2018 has none, and the given dates would have led to six.
        QTest::newRow("previous month, then today")
                << QDate(2018, 1, 1) << QDate(2019, 12, 31) << QStringList{"dsel4", "dsel5"} << 2;
        QTest::newRow("no shortcut, swapped dates") << QDate(2019, 12, 31) << QDate(2018, 1, 1)
                                                    << QStringList() << 0;
        QTest::newRow("no shortcut, no dates") << QDate() << QDate() << QStringList() << 0;
    }

    void shortcuts()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, keys);
        QFETCH(int, cards);
        // Must be set before prepare, as the shortcuts reckon from the current day.
        FixedToday today(QDate(2018, 3, 5));
        // Built by hand because period() would set dsel2 and so spoil the rows without a shortcut.
        Document::Values values = {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
        for (const QString &key : keys)
            values.insert(key, true);
        QCOMPARE(TakeWasteCard2015(false).prepare(values).size(), cards);
    }

    void kindByYear()
    {
        // Two receipts of the same waste one day apart: the one from the last day of 2014 shows
        // oldName, the one from the first day of 2015 shows name. The period holds no record of
        // init, hence exactly two pages.
        QVERIFY(ModuleDatabase::run({record(11, Solutions, 2, "2014-12-31", 1),
                                     record(12, Solutions, 2, "2015-01-01", 1)}));
        const Document::PageList pages =
                TakeWasteCard2019(false).prepare(period(QDate(2014, 12, 1), QDate(2015, 1, 31)));
        QCOMPARE(pages.size(), 2);
        QCOMPARE(wasteCells(pages.at(0).second).value(3), QStringLiteral("Dawne|58%"));
        QCOMPARE(wasteCells(pages.at(1).second).value(3), QStringLiteral("Nowe|58%"));
    }

    void comments2019()
    {
        TakeWasteCard2019 card(false);
        Document::PageList pages = card.prepare(twoYears());
        // The signature row closes the last table; a comment follows it as
        // a paragraph of its own.
        const QStringList signature = CellForms::table(WrittenMarkup::of([&card](PageContent &page) {
                                          // The card writes the expected row itself, so the test
                                          // follows changes of its wording. The row needs an open
                                          // table around it to be read back as cells.
                                          page.beginTable();
                                          card.transferSignatureRow2019(page);
                                      })).last();
        const auto lastRow = [](const QString &page) { return CellForms::tables(page).last().last(); };
        // 8 is the length of "</table>", so the rest begins right behind the last table.
        const auto after = [](const QString &page) { return page.mid(page.lastIndexOf(QLatin1String("</table>")) + 8); };
        for (const auto &page : pages) {
            QCOMPARE(lastRow(page.second), signature);
            QCOMPARE(after(page.second), QString());
            QVERIFY(!page.second.contains(QStringLiteral("REGON")));
        }
        Document::Values values = twoYears();
        values.insert(QStringLiteral("comment9"), true);
        pages = card.prepare(values);
        // The first three cards are transfer 1, receipt 1 and receipt 2. The last of these has no
        // comment but still gets its paragraph, holding just the two leading spaces.
        const QStringList comments = {text("  wywóz"), text("  przyjęcie"), QStringLiteral("  ")};
        for (int i = 0; i < comments.size(); ++i) {
            QCOMPARE(lastRow(pages.at(i).second), signature);
            const QString comment = after(pages.at(i).second);
            QCOMPARE(comment.count(QLatin1String("<p")), 1);
            QCOMPARE(QString(comment).remove(QRegularExpression(QStringLiteral("<[^>]*>"))), comments.at(i));
        }
    }

    // An entry keeps no more than its consignment's kind and id; its card
    // is read anew from the register when it is made, the same card
    // whatever the working table holds by then (emptied, or refilled by
    // the other layout with other columns).
    void cardsMadeAnewFromTheirIds_data()
    {
        // The name of the table is written out here and must match the one the cards use, or the
        // statement would leave their table as it was.
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("working table emptied") << QStringLiteral("DELETE FROM t__complex_take_waste_card");
        QTest::newRow("working table dropped") << QStringLiteral("DROP TABLE t__complex_take_waste_card");
    }

    void cardsMadeAnewFromTheirIds()
    {
        QFETCH(QString, meanwhile);
        Document::Values values = twoYears();
        values.insert(QStringLiteral("comment9"), true);
        // The second round can drop the table again because prepare and entries have made it anew
        // by then.
        for (const bool before2019 : {false, true}) {
            std::unique_ptr<Document> card(before2019 ? static_cast<Document *>(new TakeWasteCard2015(false))
                                                      : new TakeWasteCard2019(false));
            const Document::PageList made = card->prepare(values);
            const PageEntries entries = card->entries(values);
            // First the table is emptied or dropped, then the 2020 card fills it with its own
            // columns. Only after that are the pages asked for, so whatever was still taken from
            // the table would differ from the pages made before.
            QVERIFY(ModuleDatabase::run({meanwhile}));
            TakeWasteCard2020(false).prepare(values);
            QCOMPARE(entries.size(), made.size());
            QVERIFY(entries.size() > 1);
            for (int i = 0; i < entries.size(); ++i) {
                QVERIFY(entries.isKept(i));
                QCOMPARE(entries.caption(i), made.at(i).first);
                QCOMPARE(entries.markup(i), made.at(i).second);
            }
        }
    }

    // Other documents keep working tables of the same name with other
    // columns, and the two layouts' tables differ too.
    void foreignWorkingTables()
    {
        Document::Values values = twoYears();
        values.insert(QStringLiteral("comment9"), true);
        const Document::PageList alone2019 = TakeWasteCard2019(false).prepare(values);
        // Clears what the 2019 listing left, so that the 2015 captions are first taken without a
        // foreign table in the way.
        QVERIFY(ModuleDatabase::run({QStringLiteral("DROP TABLE IF EXISTS t__complex_take_waste_card")}));
        const QStringList alone2015 = captions(TakeWasteCard2015(false).prepare(twoYears()));
        QCOMPARE(alone2015.size(), 6);

        QStringList columns;
        // Gives 21 columns c0 to c20, none with a name the cards use, so a listing that kept this
        // table instead of making its own would fail.
        for (int i = 0; i < 21; ++i)
            columns.append(QStringLiteral("'c%1' TEXT").arg(i));
        QVERIFY(ModuleDatabase::run({QStringLiteral("DROP TABLE IF EXISTS t__complex_take_waste_card"),
                                     QStringLiteral("CREATE TEMP TABLE t__complex_take_waste_card (%1)")
                                             .arg(columns.join(QLatin1Char(',')))}));
        QCOMPARE(captions(TakeWasteCard2015(false).prepare(twoYears())), alone2015);
        // By now the table is the one the 2015 layout left behind, which covers the change from
        // one layout to the other.
        QCOMPARE(TakeWasteCard2019(false).prepare(values), alone2019);
    }

    void onePdfPagePerCard()
    {
        QTemporaryDir folder;
        m_page.reset(new Documents);
        m_page->showDocument(new TakeWasteCard2015(false), twoYears());
        ListedPages list(&*m_page);
        QCOMPARE(list.count(), 6);
        const QString file = folder.filePath(QStringLiteral("karta.pdf"));
        MessageAnswers answers;
        // Rows count from 0, so this is the second card, receipt 12/2018. The export must hold
        // that card alone, one page, though six are listed.
        list.setCurrentRow(1);
        QVERIFY(m_page->exportTo(file, QString()));
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        QVERIFY(ToolOutput::landscape(file));
        const QString page = ToolOutput::pdfText(file);
        QVERIFY2(ToolOutput::inOrder(page, {text("KARTA PRZEKAZANIA ODPADÓW"), QStringLiteral("12/2018"),
                                QStringLiteral("2018"), QStringLiteral("Partner A"), QStringLiteral("Firma"),
                                text("Wnioskuję o wydanie dokumentu"), QStringLiteral("Kod odpadu"),
                                text("Data/miesiąc"), QStringLiteral("05.03.2018"), QStringLiteral("2,500"),
                                QStringLiteral("WA 12345"), text("data, pieczęć i podpis"),
                                text("data, pieczęć i podpis"), text("data, pieczęć i podpis")}),
                 qPrintable(page));

        // The last row shows owner 3, the partner of record 4. That card stands behind the one of
        // record 5 although its date is earlier, so the cards of one waste do not simply follow
        // the date.
        list.setCurrentRow(5);
        QVERIFY(m_page->exportTo(file, QString()));
        QVERIFY(ToolOutput::pdfText(file).contains(QStringLiteral("A <B> & C")));

        // This deletes the page that list was made for, so list must not be used from here on; the
        // next lines make a new one.
        m_page.reset(new Documents);
        m_page->showDocument(new TakeWasteCard2019(false), twoYears());
        ListedPages(&*m_page).setCurrentRow(0);
        QVERIFY(m_page->exportTo(file, QString()));
        QCOMPARE(ToolOutput::pdfText(file).count(QStringLiteral("data i podpis")), 3);
        // The answers object was set up before the first export, so this covers the three exports
        // together: none of them may ask the user anything.
        QVERIFY(answers.asked().isEmpty());
    }

private:
    // Declared before m_page and therefore destroyed after it, the same order that cleanup keeps.
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<Documents> m_page;
};

// The class with Q_OBJECT stands in a .cpp file, so its generated moc code has to be included
// here, below the full definition.
VESTRANO_TEST_MAIN(tst_TransferCards)
#include "tst_transfercards.moc"
