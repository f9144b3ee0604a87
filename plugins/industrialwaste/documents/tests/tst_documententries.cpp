/*
 * Checks that page entries stand on their own once made, without the temporary tables that were
 * filled on the way. One test walks every document the Documents page lists, compares the pages
 * from prepare with those from entries, and drops the temporary tables between making the entries
 * and reading them. The other builds the documents with a page per row and checks that each of
 * their pages is held as a kept row. Both ask for the year 2020, in which all the fixture's rows
 * are dated.
 */
#include "archivedocuments/TakeWasteCard.h"
#include "archivedocuments/WasteCard.h"
#include "archiveforms/ComplexTakeWasteCard.h"
#include "collectivecards/ComplexTakeWasteCard2019.h"
#include "collectivecards/ComplexTakeWasteCard2105.h"
#include "documents/Documents.h"
#include "recoverylists/Rodo.h"
#include "recoverylists/TakeMetal.h"
#include "testing/CardFixtures.h"
#include "transfercard2020/TakeWasteCard2020.h"
#include "transfercards/TakeWasteCard2015.h"
#include "transfercards/TakeWasteCard2019.h"
#include "wastecards/WasteCard2015.h"
#include "wastecards/WasteCard2019.h"
#include "wastecards/WasteCard2020.h"

#include "FixedToday.h"
#include "MessageAnswers.h"
#include "PageEntries.h"
#include "Session.h"
#include "UserSettings.h"

#include "ModuleDatabase.h"
#include "ModuleTestCase.h"
#include "TestMain.h"

#include <functional>
#include <memory>

using namespace CardFixtures;

namespace {

// The whole year 2020 with its sums.
Document::Values year2020()
{
    Document::Values values = period(QDate(2020, 1, 1), QDate(2020, 12, 31));
    values.insert(QStringLiteral("sum"), true);
    return values;
}

// Drops every temporary table, as other documents do when they make theirs anew.
bool dropWorkingTables()
{
    // The names are gathered into statements before the first DROP runs. The temp prefix keeps a
    // main table of the same name out of reach, and the brackets quote the name.
    QStringList statements;
    for (const QString &row : ModuleDatabase::rows(
                 QStringLiteral("SELECT name FROM sqlite_temp_master WHERE type='table'")))
        statements.append(QStringLiteral("DROP TABLE temp.[%1]").arg(row));
    return ModuleDatabase::run(statements);
}

// The documents that make one page per card, acceptance form or owner: as
// many pages as the register or the catalogue has rows.
const QList<std::function<Document *()>> &pagePerRowDocuments()
{
    // Factories rather than ready documents: each call gives a new object that the caller owns,
    // while the list itself is built once, on first use.
    static const QList<std::function<Document *()>> cards = {
        [] { return new TakeWasteCard2020(false); },   [] { return new TakeWasteCard2019(false); },
        [] { return new TakeWasteCard2015(false); },   [] { return new TakeWasteCard(false); },
        [] { return new ComplexTakeWasteCard2019; },   [] { return new ComplexTakeWasteCard2105; },
        [] { return new ComplexTakeWasteCard; },       [] { return new WasteCard2020(false); },
        [] { return new WasteCard2019(false); },       [] { return new WasteCard2015(false); },
        [] { return new WasteCard(false); },          [] { return new TakeMetal; },
        [] { return new Rodo; },
    };
    return cards;
}

} // namespace

class tst_DocumentEntries : public ModuleTestCase
{
    Q_OBJECT

protected:
    QStringList fixture() const override
    {
        // In the extra text the column names stand before the bar and their values after it, in
        // the same order: in entry 1 originWeight takes 1.5, numberA 1, numberB '2020', ownerA_id
        // 2 and carNumber 'WA 1'. A name added on one side needs a value on the other.
        return {
                QStringLiteral("INSERT INTO owners (id, name) VALUES (1, 'Odbiorca'), (2, 'Przewoźnik')"),
                registerEntry(1, 632, 2, "2020-03-02", 1,
                              ", originWeight, numberA, numberB, ownerA_id, carNumber|, 1.5, 1, '2020', 2, 'WA 1'"),
                registerEntry(2, 632, 5, "2020-03-05", 0, ", originWeight|, 2"),
                transferEntry(1, 2, "2020-03-06", 1, 2, 1.25,
                              ", otherNumberA, otherNumberB, otherCarNumber|, 5, '2020', 'KR 7'"),
                QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                               "industrialWasteManagementType_id, date, weight) VALUES (2, 2, 4, '2020-03-07', 0.5)"),
                registerEntry(3, 4, 8, "2020-04-01", 1, ", originWeight, numberA|, 0.5, 7"),
                registerEntry(4, 4, 11, "2020-05-01", 2, ", originWeight|, 3"),
        };
    }

private slots:
    void initTestCase()
    {
        Session::instance().setUser(QStringLiteral("user_1"));
        // The archive documents are listed too.
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::DocumentsAlternative, true);
    }

    // Whatever a document keeps of its pages is enough: its pages come out
    // the same after another document dropped or refilled the working
    // tables. Every document of the module's page, archive included.
    void everyDocumentsEntriesOutliveTheWorkingTables()
    {
        FixedToday today(QDate(2021, 1, 15));
        MessageAnswers answers;
        Documents page;
        const QHash<QString, QList<Document *>> groups = page.templates();
        int documents = 0;
        for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
            for (Document *document : group.value()) {
                const QString name = group.key() + QStringLiteral(" / ") + document->name();
                // The order matters: prepare gives the reference pages, entries is called, the
                // tables are dropped, and only then does toList turn the entries into pages.
                // Reading them before the drop would prove nothing about what the entries hold.
                const Document::PageList made = document->prepare(year2020());
                const PageEntries entries = document->entries(year2020());
                QVERIFY(dropWorkingTables());
                QVERIFY2(entries.toList() == made, qPrintable(name));
                ++documents;
            }
            // The documents from templates are the caller's to delete, which is done once the
            // whole group is checked.
            qDeleteAll(group.value());
        }
        // Guards against an empty or short listing, with which the loop above would pass having
        // checked little.
        QVERIFY(documents >= 40);
    }

    // A document of a page per row keeps the rows, not their markup, one
    // entry per page.
    void pagesPerRowAreKept()
    {
        FixedToday today(QDate(2021, 1, 15));
        MessageAnswers answers;
        for (const auto &make : pagePerRowDocuments()) {
            const std::unique_ptr<Document> document(make());
            const PageEntries entries = document->entries(year2020());
            // An empty result would skip the loop below and pass unnoticed.
            QVERIFY2(!entries.isEmpty(), qPrintable(document->name()));
            for (int row = 0; row < entries.size(); ++row)
                QVERIFY2(entries.isKept(row), qPrintable(document->name()));
        }
    }
};

VESTRANO_TEST_MAIN(tst_DocumentEntries)
#include "tst_documententries.moc"
