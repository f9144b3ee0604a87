#include "collectivecards/CardGroupKey.h"
#include "collectivecards/ComplexTakeWasteCard2019.h"
#include "collectivecards/ComplexTakeWasteCard2105.h"
#include "documents/Documents.h"
#include "testing/CardCells.h"
#include "transfercards/CardRecords.h"
#include "transfercards/Consignments.h"
#include "testing/CardFixtures.h"
#include "testing/TemporaryTables.h"
#include "frame/SourceText.h"

#include "CellForms.h"
#include "EntryStart.h"
#include "FixedToday.h"
#include "ListStart.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Session.h"
#include "Sql.h"
#include "WrittenMarkup.h"
#include "ToolOutput.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QTreeView>
#include <QSqlField>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

using namespace CardFixtures;
using namespace CardCells;

namespace {

Document::Values march2019()
{
    return period(QDate(2019, 3, 1), QDate(2019, 3, 31));
}

const int Paper = 632;      // 150101
const int Solutions = 9000; // 010100

const QSize Sheet(1121, 792);

// A layout that also lists its cards in one reading of the whole period,
// as they were listed before their first group was read apart.
template <class Layout>
class OneReading : public Layout
{
public:
    PageEntries wholeList(const Document::Values &values)
    {
        QDate from;
        QDate to;
        Consignments::period(values, from, to);
        const CardGroupKey::Listing listed{from, to, Consignments::wasteFilter(values),
                                           Consignments::ownerFilter(values)};
        return CardGroupKey::typedEntries(
                this->groupsStatement(), {{QString(), false}}, CardGroupKey::Waste::AsIs, listed,
                [this](const CardGroupKey::Listing &listing, bool alongIndexes) {
                    this->fillConsignments(listing.from, listing.to, listing.wastes, listing.owners, alongIndexes);
                },
                this->tableName() + QStringLiteral("_whole"),
                [this](const QString &table, const CardGroupKey::Listing &listing) {
                    this->fillTable(table, listing.from, listing.to, listing.wastes, listing.owners, true);
                },
                [this](const QSqlRecord &group, CardRecords &records, const QString &number,
                       const QString &vehicles) { return this->groupCard(group, records, number, vehicles); },
                QString());
    }
};

// The two layouts of the collective card.
QList<std::shared_ptr<CollectiveTransferCard>> layouts()
{
    return {std::make_shared<OneReading<ComplexTakeWasteCard2105>>(),
            std::make_shared<OneReading<ComplexTakeWasteCard2019>>()};
}

// The header of the layout's card written on a page of its own.
QString headerOf(const CollectiveTransferCard &card, const TransferCardHeaderTexts &texts)
{
    return WrittenMarkup::of([&](PageContent &page) { card.collectiveCardHeader(page, texts); });
}

// The layout's signature row, the one row of a table of its own.
CellForms::Rows signatureRowOf(const CollectiveTransferCard &card)
{
    return CellForms::table(WrittenMarkup::of([&](PageContent &page) {
        page.beginTable();
        card.collectiveSignatureRow(page);
    }));
}

// The first page offered whole while the entries of the values are listed
// (EntryStart), as the document page shows it before the rest is listed;
// the entries listed go to `listed`.
Kestrion::ReportContent firstOffered(Document &card, const Document::Values &values, PageEntries &listed)
{
    Kestrion::ReportContent offered;
    const EntryStart waiter([&offered](const Kestrion::ReportContent &page, bool whole) {
        if (whole)
            offered = page;
        return whole;
    });
    listed = card.entries(values);
    return offered;
}

// The first page offered while the entries are listed is the first page,
// the first of prepare's pages too.
void verifyFirstOffered(Document &card, const Document::Values &values, const Document::PageList &pages)
{
    PageEntries listed;
    const Kestrion::ReportContent offered = firstOffered(card, values, listed);
    QVERIFY(!offered.isEmpty());
    // The page offered was made from the first group's listed row; once the
    // list has handed it over, its first page is made again from the group
    // found anew, and the two are one page.
    listed.content(0);
    QCOMPARE(offered.contentMarkup(), listed.content(0).contentMarkup());
    QCOMPARE(listed.markup(0), pages.first().second);
}

} // namespace

class tst_CollectiveCards : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        Session::instance().setUser(QStringLiteral("user_1"));
        QVERIFY(ModuleDatabase::run({
                text("UPDATE users SET baseName='Firma', baseRegon='012345678' WHERE id=1"),
                text("INSERT INTO owners (id, name) VALUES (1, 'A<B & C'), (2, 'Przewoźnik'), "
                     "(3, 'Odbiorca'), (7, 'Siódmy')"),
                text("INSERT INTO wastes (id, code, name) VALUES (9000, '010100', 'Roztwory')"),
                // Three receipts of one waste from one counterpart by one
                // transporter, on the first and last day of March too.
                registerEntry(1, Paper, 2, "2019-03-01", 1,
                      ", ownerA_id, originWeight, numberA, numberB, carNumber|, 2, 1.5, 12, '2019', 'wx 123'"),
                registerEntry(2, Paper, 8, "2019-03-15", 1,
                      ", ownerA_id, originWeight, numberA, numberB, carNumber|, 2, 2.25, 12, '2019', 'WX 123 '"),
                registerEntry(3, Paper, 9, "2019-03-31", 1,
                      ", ownerA_id, originWeight, numberA, numberB, carNumber|, 2, 0.25, 12, '2019', 'KR 1,WA 2'"),
                // Outside the period.
                registerEntry(4, Paper, 2, "2019-02-28", 1, ", ownerA_id, originWeight|, 2, 100"),
                registerEntry(5, Paper, 2, "2019-04-01", 1, ", ownerA_id, originWeight|, 2, 100"),
                // A template and its transfer.
                registerEntry(6, Paper, 2, "2019-03-10", 1, ", ownerA_id, originWeight, template|, 2, 100, 1"),
                transferEntry(1, 6, "2019-03-10", 3, 2, 100),
                // Production is no receipt; its transfer is a card of its own.
                registerEntry(7, Solutions, 5, "2019-03-02", 0, ", originWeight|, 10"),
                transferEntry(2, 7, "2019-03-10", 3, 2, 3, ", otherNumberA, otherNumberB, otherCarNumber|, 4, "
                                                           "'2019', 'GD 3'"),
        }));
    }

    void cleanup()
    {
        m_page.reset();
        m_database.reset();
    }

    void periodChoice_data()
    {
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("year");
        // Today is 31 March 2025; each consignment's waste code is its date.
        QTest::newRow("previous year keeps two dates")
                << period(QDate(2025, 2, 1), QDate(2025, 2, 28), "dsel1")
                << QStringList({"250201", "250228"}) << 2025;
        QTest::newRow("previous year, reversed dates")
                << period(QDate(2025, 2, 28), QDate(2025, 2, 1), "dsel1") << QStringList() << 0;
        QTest::newRow("previous year without a start")
                << period(QDate(), QDate(2025, 2, 28), "dsel1") << QStringList({"240615"}) << 2024;
        QTest::newRow("from the start of the month with only the end")
                << period(QDate(), QDate(2025, 2, 1), "dsel3") << QStringList({"250101", "250201"}) << 2025;
        QTest::newRow("from the start of the year swaps reversed dates")
                << period(QDate(2025, 3, 1), QDate(2025, 2, 28), "dsel2") << QStringList({"250228", "250301"})
                << 2025;
        QTest::newRow("previous month") << period(QDate(2024, 1, 1), QDate(2024, 12, 31), "dsel4")
                                        << QStringList({"250201", "250228"}) << 2025;
        QTest::newRow("no choice, no dates") << period(QDate(), QDate()) << QStringList() << 0;
    }

    void periodChoice()
    {
        QFETCH(Document::Values, values);
        QFETCH(QStringList, codes);
        QFETCH(int, year);
        QStringList register_;
        const char *const dates[] = {"2024-06-15", "2025-01-01", "2025-02-01", "2025-02-28", "2025-03-01",
                                     "2025-03-31"};
        int id = 100;
        for (const char *date : dates) {
            const QString code = QString::fromLatin1(date).remove(0, 2).remove(QLatin1Char('-'));
            register_.append(QStringLiteral("INSERT OR REPLACE INTO wastes (id, code, name) VALUES (%1, '%2', 'x')")
                                     .arg(id)
                                     .arg(code));
            register_.append(registerEntry(id, id, 2, date, 1));
            ++id;
        }
        QVERIFY(ModuleDatabase::run(register_));
        FixedToday today(QDate(2025, 3, 31));
        const Document::PageList pages = ComplexTakeWasteCard2105().prepare(values);
        QStringList expected;
        for (int i = 0; i < codes.size(); ++i)
            expected.append(QStringLiteral("Dokument %1: %2").arg(i + 1).arg(codes.at(i)));
        QCOMPARE(captions(pages), expected);
        for (const auto &page : pages)
            QCOMPARE(numberAndYearOf(page.second).value(3), QString::number(year) + QStringLiteral("|10%"));
    }

    void cardsOfMarch()
    {
        MessageAnswers answers;
        for (const std::shared_ptr<CollectiveTransferCard> &card : layouts()) {
            const Document::PageList pages = card->prepare(march2019());
            QCOMPARE(captions(pages), QStringList({"Dokument 1: 150101", "Dokument 2: 010100"}));

            // The three receipts are one card from the counterpart.
            const QString receipts = pages.at(0).second;
            const QList<CellForms::Rows> header = CellForms::tables(headerOf(*card, [&] {
                QSqlRecord receipt;
                receipt.append(QSqlField(QStringLiteral("industrialWasteOperationType_id"),
                                         QMetaType(QMetaType::Int)));
                receipt.setValue(0, 2);
                TransferCardHeaderTexts values = CollectiveTransferCard::cardParties(
                        receipt, Document::user(1), Document::owner(2), Document::owner(1));
                values.cardNumber = QStringLiteral("12/2019");
                values.year = 2019;
                return values;
            }()));
            QCOMPARE(header.size(), 3);
            QCOMPARE(CellForms::tables(receipts).mid(0, 3), header);
            QCOMPARE(partyName(receipts, "przekazuje odpad"), text("A<B & C"));
            QCOMPARE(partyName(receipts, "przejmuje odpad"), text("Firma"));
            QCOMPARE(numberAndYearOf(receipts), numberAndYear(QStringLiteral("12/2019"), QStringLiteral("2019")));
            QCOMPARE(consignmentRows(receipts),
                     CellForms::Rows({{text(" Marzec |center"), QStringLiteral("4,000|center"),
                                       QStringLiteral("KR 1, WA 2, WX 123|center"), QString()}}));
            // The signature row closes the card's last table, the page's last.
            const QList<CellForms::Rows> tables = CellForms::tables(receipts);
            QCOMPARE(tables.constLast().mid(tables.constLast().size() - 1), signatureRowOf(*card));
            QVERIFY(receipts.endsWith(QStringLiteral("</table>")));
            // The waste's table right under the request of the infectious
            // wastes' document.
            const qsizetype request = tables.indexOf(
                    CellForms::table(WrittenMarkup::of(CollectiveTransferCard::infectiousWasteRequestTable)));
            QVERIFY(request >= 0);
            QCOMPARE(tables.value(request + 1).value(0).mid(0, 2),
                     QStringList({QStringLiteral("Kod odpadu|shade 10%"), QStringLiteral("150101|23%")}));

            // The transfer of a production row: the company sends.
            const QString handed = pages.at(1).second;
            QCOMPARE(partyName(handed, "przekazuje odpad"), text("Firma"));
            QCOMPARE(partyName(handed, "przejmuje odpad"), text("Odbiorca"));
            QCOMPARE(consignmentRows(handed).value(0).mid(0, 3),
                     QStringList({text(" Marzec |center"), QStringLiteral("3,000|center"), QStringLiteral("GD 3|center")}));
            QCOMPARE(numberAndYearOf(handed).value(1), QStringLiteral("4/2019|10%"));
        }
        QVERIFY(answers.asked().isEmpty());
    }

    // A short period is read along an index. The first card shown, made
    // alone, is the list's first, also where its consignments span two
    // months and their communes run against their entry.
    void theFirstCardOfAShortPeriod()
    {
        QStringList older{QStringLiteral("UPDATE industrial_wastes SET originCommune = 'Gmina ' || (10 - id)")};
        for (int id = 100; id < 130; ++id)
            older.append(registerEntry(id, Solutions, 2, "2017-06-01", 7));
        QVERIFY(ModuleDatabase::run(older));
        const MessageAnswers answers;
        const Document::Values values = period(QDate(2019, 2, 1), QDate(2019, 3, 31));
        for (const std::shared_ptr<CollectiveTransferCard> &card : layouts()) {
            const Document::PageList pages = card->prepare(values);
            QVERIFY(!pages.isEmpty());
            verifyFirstOffered(*card, values, pages);
        }
    }

    void firstGroupListedFirst_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QStringList>("captions");
        const QString lowerWaste = QStringLiteral("INSERT OR REPLACE INTO wastes (id, code, name) VALUES (100, '990100', 'Niski')");
        const QString noWaste = QStringLiteral(
                "INSERT INTO industrial_wastes (id, industrialWasteOperationType_id, originDate, user_id, ownerB_id, "
                "originWeight) VALUES (60, 2, '2019-03-29', 1, 2, 1)");
        QTest::newRow("as entered") << QStringList() << march2019()
                                    << QStringList({"Dokument 1: 150101", "Dokument 2: 010100"});
        // The card order starts with the lowest waste, not with the first
        // record or the first day.
        QTest::newRow("a lower waste entered last, on the last day")
                << QStringList({lowerWaste, registerEntry(50, 100, 2, "2019-03-31", 7, ", originWeight|, 1"),
                                registerEntry(51, 100, 5, "2019-03-30", 0, ", originWeight|, 2"),
                                transferEntry(6, 51, "2019-03-31", 7, 2, 1)})
                << march2019()
                << QStringList({"Dokument 1: 990100", "Dokument 2: 990100", "Dokument 3: 150101",
                                "Dokument 4: 010100"});
        QTest::newRow("a lower waste only through a transfer")
                << QStringList({lowerWaste, registerEntry(51, 100, 5, "2019-01-30", 0, ", originWeight|, 2"),
                                transferEntry(6, 51, "2019-03-20", 7, 2, 1)})
                << march2019() << QStringList({"Dokument 1: 990100", "Dokument 2: 150101", "Dokument 3: 010100"});
        QTest::newRow("a lower waste outside the period")
                << QStringList({lowerWaste, registerEntry(50, 100, 2, "2019-04-02", 7, ", originWeight|, 1")})
                << march2019() << QStringList({"Dokument 1: 150101", "Dokument 2: 010100"});
        // Consignments of no waste come before every waste's.
        QTest::newRow("no waste first")
                << QStringList({lowerWaste, registerEntry(50, 100, 2, "2019-03-31", 7, ", originWeight|, 1"),
                                noWaste})
                << march2019() << QStringList({"Dokument 1: ", "Dokument 2: 990100", "Dokument 3: 150101",
                                               "Dokument 4: 010100"});
        // Waste 0 (none, as the archive layout stores it, with no code) is
        // the lowest waste of these layouts.
        QTest::newRow("waste 0 first")
                << QStringList({registerEntry(50, 0, 2, "2019-03-31", 7, ", originWeight|, 1")}) << march2019()
                << QStringList({"Dokument 1: ", "Dokument 2: 150101", "Dokument 3: 010100"});
        QTest::newRow("waste 0 after no waste")
                << QStringList({registerEntry(50, 0, 2, "2019-03-31", 7, ", originWeight|, 1"), noWaste})
                << march2019() << QStringList({"Dokument 1: ", "Dokument 2: ", "Dokument 3: 150101",
                                               "Dokument 4: 010100"});
        Document::Values picked = march2019();
        picked.insert(QStringLiteral("wastes"), QVariant::fromValue(QList<int>{Solutions, 100}));
        QTest::newRow("wastes picked leave out no waste")
                << QStringList({lowerWaste, registerEntry(50, 100, 2, "2019-03-31", 7, ", originWeight|, 1"),
                                noWaste})
                << picked << QStringList({"Dokument 1: 990100", "Dokument 2: 010100"});
        Document::Values owner = march2019();
        owner.insert(QStringLiteral("owners"), QVariant::fromValue(QList<int>{3}));
        QTest::newRow("an owner picked")
                << QStringList({lowerWaste, registerEntry(50, 100, 2, "2019-03-31", 7, ", originWeight|, 1")})
                << owner << QStringList({"Dokument 1: 010100"});
        QTest::newRow("an empty period") << QStringList() << period(QDate(2019, 5, 1), QDate(2019, 5, 31))
                                         << QStringList();
    }

    // The cards of no waste or of the lowest waste are listed by a reading
    // of their own before the others: the list keeps the card order and the
    // cards of one reading of the whole period, the working table held only
    // the first card's waste when its page was offered whole, which equals
    // the first page and was made from its listed group row (no table of
    // the page filled), and the start shown gives the whole page's first
    // sheet.
    void firstGroupListedFirst()
    {
        QFETCH(QStringList, statements);
        QFETCH(Document::Values, values);
        QFETCH(QStringList, captions);
        QVERIFY(ModuleDatabase::run(statements));
        const MessageAnswers answers;
        for (const QString &layout : {QStringLiteral("2105"), QStringLiteral("2019")}) {
            std::unique_ptr<CollectiveTransferCard> card;
            QStringList wastesAtOffer;
            PageEntries pages;
            Kestrion::ReportContent offered;
            PageEntries whole;
            if (layout == QStringLiteral("2105")) {
                auto *made = new OneReading<ComplexTakeWasteCard2105>;
                card.reset(made);
                whole = made->wholeList(values);
            } else {
                auto *made = new OneReading<ComplexTakeWasteCard2019>;
                card.reset(made);
                whole = made->wholeList(values);
            }
            const QString table = layout == QStringLiteral("2105") ? QStringLiteral("t__complex_take_waste_card_2015")
                                                                   : QStringLiteral("t__complex_take_waste_card_2019");
            {
                const EntryStart waiter([&](const Kestrion::ReportContent &page, bool isWhole) {
                    if (!isWhole)
                        return false;
                    offered = page;
                    QSqlQuery held;
                    if (Sql::exec(held, QStringLiteral("SELECT DISTINCT ifnull(waste_id,'none') FROM ") + table))
                        while (Sql::next(held))
                            wastesAtOffer.append(held.value(0).toString());
                    return true;
                });
                QVERIFY(dropTemporaryTable(table + QStringLiteral("_page")));
                pages = card->entries(values);
            }
            // The first card was made from its group row as listed, not from
            // its group found again in a table of its own.
            QVERIFY(!temporaryTableHeld(table + QStringLiteral("_page")));
            QStringList listed;
            QStringList wholeCaptions;
            for (int row = 0; row < pages.size(); ++row)
                listed.append(pages.caption(row));
            for (int row = 0; row < whole.size(); ++row)
                wholeCaptions.append(whole.caption(row));
            QCOMPARE(listed, captions);
            QCOMPARE(wholeCaptions, captions);
            for (int row = 0; row < pages.size(); ++row)
                QCOMPARE(pages.content(row).contentMarkup(), whole.content(row).contentMarkup());
            if (pages.isEmpty()) {
                QVERIFY(offered.isEmpty());
                continue;
            }
            QCOMPARE(offered.contentMarkup(), pages.content(0).contentMarkup());
            const QString firstWaste = captions.constFirst().section(QStringLiteral(": "), 1);
            // The working table held the first card's waste alone: none where
            // the card names no waste, else one waste (0 has no code).
            QCOMPARE(wastesAtOffer.size(), 1);
            if (wastesAtOffer.constFirst() == QStringLiteral("none"))
                QVERIFY(firstWaste.isEmpty());
            else
                QCOMPARE(firstWaste.isEmpty(), wastesAtOffer.constFirst() == QStringLiteral("0"));
            QString why;
            QVERIFY2(ListStart::givesFirstSheet(*card, values, Sheet, &why), qPrintable(why));
        }
        QVERIFY(answers.asked().isEmpty());
    }

    void theEarliestConsignmentOrdersTheCards_data()
    {
        QTest::addColumn<bool>("februaryFirst");
        QTest::newRow("entered in date order") << true;
        QTest::newRow("entered against it") << false;
    }

    // A card takes its month and its place in the list from its earliest
    // consignment, whatever order its consignments were entered in: the
    // card of 5 February and 20 March comes before that of 28 February to
    // 31 March, in the list and as the first card shown alone.
    void theEarliestConsignmentOrdersTheCards()
    {
        QFETCH(bool, februaryFirst);
        const char *const first = februaryFirst ? "2019-02-05" : "2019-03-20";
        const char *const second = februaryFirst ? "2019-03-20" : "2019-02-05";
        QVERIFY(ModuleDatabase::run({registerEntry(40, Paper, 2, first, 1, ", ownerA_id, originWeight|, 7, 1"),
                                     registerEntry(41, Paper, 2, second, 1, ", ownerA_id, originWeight|, 7, 1")}));
        const MessageAnswers answers;
        const Document::Values values = period(QDate(2019, 2, 1), QDate(2019, 3, 31));
        for (const std::shared_ptr<CollectiveTransferCard> &card : layouts()) {
            const Document::PageList pages = card->prepare(values);
            QCOMPARE(pages.size(), 3);
            QCOMPARE(consignmentRows(pages.at(0).second).value(0).mid(0, 2),
                     QStringList({text(" Luty |center"), QStringLiteral("2,000|center")}));
            QCOMPARE(consignmentRows(pages.at(1).second).value(0).mid(0, 2),
                     QStringList({text(" Luty |center"), QStringLiteral("104,000|center")}));
            verifyFirstOffered(*card, values, pages);
        }
    }

    // A card's calendar year is that of its consignments, as the cards
    // group them: a period from December to January makes a card of each
    // year, the January card of the later one, on its page and its head.
    void yearOfTheConsignments()
    {
        QVERIFY(ModuleDatabase::run({registerEntry(20, Paper, 2, "2025-12-20", 7, ", originWeight|, 1"),
                                     registerEntry(21, Paper, 2, "2026-01-05", 7, ", originWeight|, 2")}));
        const Document::Values values = period(QDate(2025, 12, 1), QDate(2026, 1, 31));
        ComplexTakeWasteCard2105 card;
        const Document::PageList pages = card.prepare(values);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(numberAndYearOf(pages.at(0).second).value(3), QStringLiteral("2025|10%"));
        QCOMPARE(numberAndYearOf(pages.at(1).second).value(3), QStringLiteral("2026|10%"));
        QCOMPARE(consignmentRows(pages.at(0).second).value(0).value(0), text(" Grudzień |center"));
        QCOMPARE(consignmentRows(pages.at(1).second).value(0).value(0), text(" Styczeń |center"));
        verifyFirstOffered(card, values, pages);
    }

    void differingNumbers()
    {
        QVERIFY(ModuleDatabase::run({
                text("UPDATE industrial_wastes SET numberA=13 WHERE id=2"),
                text("UPDATE industrial_waste_managements SET otherNumberA=NULL WHERE id=2"),
                transferEntry(3, 7, "2019-03-11", 3, 2, 1, ", otherNumberA, otherNumberB|, 4, '2019'"),
        }));
        MessageAnswers answers;
        const Document::PageList pages = ComplexTakeWasteCard2019().prepare(march2019());
        QCOMPARE(pages.size(), 2);
        for (const auto &page : pages)
            QCOMPARE(numberAndYearOf(page.second).value(1), QStringLiteral("|10%"));
        QCOMPARE(answers.asked().size(), 1);
        const Message::Request request = answers.asked().constFirst();
        QCOMPARE(request.title, QStringLiteral("Vestrano"));
        QCOMPARE(request.icon, QMessageBox::Information);
        QCOMPARE(request.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(request.defaultButton, QMessageBox::NoButton);
        QCOMPARE(request.text,
                 text("Program nie mógł nadać numerów karty przekazania wszystkim dokumentom. Aby nadać numer, "
                      "należy ujednolicić dane w polach „nr karty przekazania odpadu”. Zmiany należy "
                      "wprowadzić w zakładce „Odpady”."));
    }

    void ownerFilter()
    {
        QVERIFY(ModuleDatabase::run({registerEntry(30, Solutions, 2, "2019-03-20", 3, ", ownerA_id|, 7"),
                                     transferEntry(4, 7, "2019-03-21", 7, 2, 1)}));
        Document::Values values = march2019();
        values.insert(QStringLiteral("owners"), QVariant::fromValue(QList<int>{7}));
        const Document::PageList pages = ComplexTakeWasteCard2105().prepare(values);
        QCOMPARE(captions(pages), QStringList({"Dokument 1: 010100", "Dokument 2: 010100"}));
        QCOMPARE(partyName(pages.at(0).second, "transportującego odpad"), text("Siódmy"));
        QCOMPARE(partyName(pages.at(1).second, "przejmuje odpad"), text("Siódmy"));

        values.insert(QStringLiteral("wastes"), QVariant::fromValue(QList<int>{Paper}));
        QVERIFY(ComplexTakeWasteCard2105().prepare(values).isEmpty());
    }

    // Older managements leave the confirmation NULL, newer ones 0: still one card.
    void nullAndZeroAreOneCard()
    {
        QVERIFY(ModuleDatabase::run({transferEntry(5, 7, "2019-03-12", 3, 2, 0.5,
                                                   ", otherConfirm, otherNumberA, otherNumberB|, 0, 4, '2019'"),
                                     text("UPDATE industrial_waste_managements SET otherConfirm=NULL "
                                          "WHERE id=2")}));
        MessageAnswers answers;
        const Document::PageList pages = ComplexTakeWasteCard2019().prepare(march2019());
        QCOMPARE(captions(pages), QStringList({"Dokument 1: 150101", "Dokument 2: 010100"}));
        QCOMPARE(consignmentRows(pages.at(1).second).value(0).mid(0, 3),
                 QStringList({text(" Marzec |center"), QStringLiteral("3,500|center"), QStringLiteral("GD 3|center")}));
        QCOMPARE(numberAndYearOf(pages.at(1).second).value(1), QStringLiteral("4/2019|10%"));
        QVERIFY(answers.asked().isEmpty());
    }

    // An entry keeps its group's key alone: its card is made from the
    // register when it is shown, the same card whatever the working table
    // holds by then, and with what the register holds by then.
    void cardsMadeAnewFromTheirGroups_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("receipts");
        QTest::newRow("before May 2019, working table emptied")
                << 0 << QStringLiteral("DELETE FROM t__complex_take_waste_card_2015") << QStringLiteral("4,000");
        QTest::newRow("2019, working table dropped")
                << 1 << QStringLiteral("DROP TABLE t__complex_take_waste_card_2019") << QStringLiteral("4,000");
        QTest::newRow("2019, working table of another period")
                << 1 << QStringLiteral("DELETE FROM t__complex_take_waste_card_2019 WHERE waste_id=632")
                << QStringLiteral("4,000");
        QTest::newRow("before May 2019, a mass changed since")
                << 0 << QStringLiteral("UPDATE industrial_wastes SET originWeight=3.25 WHERE id=2")
                << QStringLiteral("5,000");
    }

    void cardsMadeAnewFromTheirGroups()
    {
        QFETCH(int, layout);
        QFETCH(QString, meanwhile);
        QFETCH(QString, receipts);
        // A receipt of a key with NULL where the others hold 0 is one card with them.
        QVERIFY(ModuleDatabase::run({text("UPDATE industrial_wastes SET place_id=0 WHERE id=1"),
                                     text("UPDATE industrial_wastes SET place_id=NULL WHERE id IN (2,3)")}));
        const std::shared_ptr<CollectiveTransferCard> card = layouts().at(layout);
        const Document::PageList made = card->prepare(march2019());
        const PageEntries entries = card->entries(march2019());
        QVERIFY(ModuleDatabase::run({meanwhile}));
        QCOMPARE(entries.size(), 2);
        QCOMPARE(made.size(), 2);
        for (int i = 0; i < entries.size(); ++i) {
            QVERIFY(entries.isKept(i));
            QCOMPARE(entries.caption(i), made.at(i).first);
        }
        QCOMPARE(entries.markup(1), made.at(1).second);
        const QString first = entries.markup(0);
        QCOMPARE(consignmentRows(first).value(0).value(1), receipts + QStringLiteral("|center"));
        if (receipts == QStringLiteral("4,000"))
            QCOMPARE(first, made.at(0).second);
        else
            QCOMPARE(numberAndYearOf(first), numberAndYearOf(made.at(0).second));
    }

    // A page reads its group again from the group's year and holders alone:
    // a consignment of the year's last day with a time after it, and holders
    // NULL beside 0, stay on their card; the next year's is a card apart.
    void aPageFindsItsWholeGroupWithinItsYear()
    {
        QVERIFY(ModuleDatabase::run({registerEntry(20, Paper, 2, "2025-12-20", 0, ", ownerA_id, originWeight|, 0, 1"),
                                     registerEntry(21, Paper, 2, "2025-12-31 10:00", 0, ", originWeight|, 2"),
                                     registerEntry(22, Paper, 2, "2026-01-05", 0, ", originWeight|, 4"),
                                     text("UPDATE industrial_wastes SET ownerB_id=NULL WHERE id=21")}));
        const Document::Values values = period(QDate(2025, 12, 1), QDate(2026, 1, 31));
        for (const std::shared_ptr<CollectiveTransferCard> &card : layouts()) {
            const PageEntries entries = card->entries(values);
            QCOMPARE(entries.size(), 2);
            QCOMPARE(consignmentRows(entries.markup(0)).value(0).value(1), QStringLiteral("3,000|center"));
            QCOMPARE(consignmentRows(entries.markup(1)).value(0).value(1), QStringLiteral("4,000|center"));
            QCOMPARE(numberAndYearOf(entries.markup(1)).value(3), QStringLiteral("2026|10%"));
        }
    }

    // Each layout keeps its own working table.
    void ownTables()
    {
        // The list reads its period in parts, the last part's consignments
        // left in the table: the 2019 layout's list leaves them alone.
        ComplexTakeWasteCard2105().prepare(march2019());
        const int held = ModuleDatabase::scalar("SELECT COUNT(*) FROM t__complex_take_waste_card_2015").toInt();
        QVERIFY(held > 0);
        ComplexTakeWasteCard2019().prepare(period(QDate(2019, 3, 1), QDate(2019, 3, 10)));
        QCOMPARE(ModuleDatabase::scalar("SELECT COUNT(*) FROM t__complex_take_waste_card_2015").toInt(), held);
        QCOMPARE(ModuleDatabase::scalar("SELECT COUNT(*) FROM t__complex_take_waste_card_2019").toInt(), 1);
    }

    // The way a person goes: the card in the tree, its form, the pages.
    void chosenOnTheDocumentPage()
    {
        MessageAnswers answers;
        FixedToday today(QDate(2019, 4, 15));
        m_page.reset(new Documents);
        m_page->show();
        auto *tree = m_page->findChild<QTreeView *>();
        const QModelIndexList found = tree->model()->match(
                tree->model()->index(0, 0), Qt::DisplayRole,
                text("Zbiorcza karta przekazania odpadów do 31 grudnia 2019"), 1,
                Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first().parent().data().toString(), text("2. Dokumenty ewidencyjne do 31 grudnia 2019"));
        tree->setCurrentIndex(found.first());
        m_page->findChild<QPushButton *>(QStringLiteral("next"))->click();

        const auto shown = [this](const char *name) {
            auto *widget = m_page->findChild<QWidget *>(QLatin1String(name));
            return widget && widget->isVisible();
        };
        for (const char *name : {"groupWastes", "groupOwners", "groupTwoDate", "dateFrom", "dateTo",
                                 "collectiveCardNote", "wholeMonthNote", "previousYearChoice", "yearToDateChoice",
                                 "monthToDateChoice", "previousMonthChoice", "todayChoice"})
            QVERIFY2(shown(name), name);
        for (const char *name : {"cardCommentOption", "paperRecordsNote", "previousYearNote", "groupOther"})
            QVERIFY2(!shown(name), name);
        QVERIFY(m_page->findChild<QLabel *>(QStringLiteral("collectiveCardNote"))->text().startsWith(
                text("Zbiorcza karta przekazania odpadu obejmuje")));

        // "Poprzedni miesiąc" of 15 April 2019 is March.
        m_page->findChild<QAbstractButton *>(QStringLiteral("previousMonthChoice"))->click();
        m_page->findChild<QPushButton *>(QStringLiteral("next"))->click();
        ListedPages list(&*m_page);
        QVERIFY(list && list.isVisible());
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.text(0), QStringLiteral("Dokument 1: 150101"));
        QVERIFY(m_page->content(0).contains(QStringLiteral("KR 1, WA 2, WX 123")));
        QVERIFY(answers.asked().isEmpty());
    }

    void listedAndPrinted()
    {
        {
            Documents documents;
            const auto groups = documents.templates();
            const QList<Document *> before = groups.value(text("3. Dokumenty ewidencyjne przed 1 maja 2019"));
            const QList<Document *> until = groups.value(text("2. Dokumenty ewidencyjne do 31 grudnia 2019"));
            QCOMPARE(before.size(), 3);
            QCOMPARE(until.size(), 3);
            QCOMPARE(before.at(2)->name(), text("Zbiorcza karta przekazania odpadów przed 1 maja 2019"));
            QCOMPARE(until.at(2)->name(), text("Zbiorcza karta przekazania odpadów do 31 grudnia 2019"));
            for (const auto &group : groups)
                qDeleteAll(group);
        }

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("karta.pdf"));
        MessageAnswers answers;
        m_page.reset(new Documents);
        m_page->showDocument(new ComplexTakeWasteCard2105, march2019());
        ListedPages list(&*m_page);
        QCOMPARE(list.count(), 2);
        list.setCurrentRow(0);
        QVERIFY(m_page->exportTo(file, QString()));
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        QVERIFY(ToolOutput::landscape(file));
        const QString page = ToolOutput::pdfText(file, false);
        QVERIFY2(ToolOutput::inOrder(page, {text("KARTA PRZEKAZANIA ODPADÓW"), QStringLiteral("12/2019"),
                                            QStringLiteral("A<B & C"), QStringLiteral("4,000"),
                                            QStringLiteral("KR 1, WA 2, WX 123")}),
                 qPrintable(page));
        list.setCurrentRow(1);
        QVERIFY(m_page->exportTo(file, QString()));
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        QVERIFY(answers.asked().isEmpty());
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<Documents> m_page;
};

VESTRANO_TEST_MAIN(tst_CollectiveCards)
#include "tst_collectivecards.moc"
