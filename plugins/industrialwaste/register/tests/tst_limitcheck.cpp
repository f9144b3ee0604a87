/*
 * Tests how Limit::check() measures waste masses against stored limits, and when an exceeded limit
 * raises a notice. Before each test the database is renewed and filled with the same small
 * register. A test then adds limits, runs the check and reads back two results: the rows of
 * t__limit and the message flag kept in limits. That flag carries over from one check to the next,
 * so the order of checks within a test matters. The last two tests reach the check by saving in
 * the editors instead of calling it directly.
 */
#include "register/IndustrialWasteManagements.h"
#include "register/IndustrialWastes.h"
#include "register/Limit.h"

#include "Session.h"
#include "TableModel.h"
#include "TableView.h"
#include "UserSettings.h"

#include "EditorActions.h"
#include "MessageAnswers.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>

using namespace EditorActions;

namespace {

// A small register: three kinds of waste (dangerous, not, unknown), two
// owners, two regions, managements with methods, a place and a landfill,
// and a template that must never count. Masses are powers of two, so every
// sum names its entries: 1 + 2 + 4 + 16 = 23 in all.
const QStringList Register = {
    "DELETE FROM industrial_wastes",
    "DELETE FROM industrial_waste_managements",
    "DELETE FROM limits",
    "INSERT INTO wastes(id, code, name, dangerous) VALUES(9100, '990100', 'Niebezpieczny', 1), "
    "(9101, '990101', 'Zwykły', 0), (9102, '990102', 'Nieznany', NULL)",
    "INSERT INTO industrial_wastes(id, waste_id, originWeight, template, industrialWasteOperationType_id, "
    "originDate, ownerA_id, ownerB_id, region_id) VALUES"
    "(1, 9100, 1, 0, 2, '2024-01-10', 500, 501, 7),"
    "(2, 9101, 2, NULL, 5, '2024-02-10', 501, 500, 8),"
    "(3, 9102, 4, 0, 2, '2024-03-10', NULL, NULL, NULL),"
    "(4, 9100, 8, 1, 2, '2024-01-15', 500, 501, 7),"
    "(5, 9101, 16, 0, 5, '2023-12-31', NULL, NULL, NULL)",
    "INSERT INTO industrial_waste_managements(id, industrialWaste_id, industrialWasteManagementType_id, date, "
    "neutralizationMethod_id, place_id, dumpingGround_id) VALUES"
    "(1, 1, 4, '2024-01-20', 1, 30, NULL),"
    "(2, 1, 4, '2024-01-25', 1, 30, NULL),"
    "(3, 2, 3, '2024-02-20', 16, NULL, 40),"
    "(4, 4, 4, '2024-01-20', 1, 30, 40)",
};

// A limit named "L" of the mass, with more columns when given.
QString limit(const QString &weight, const QString &columns = QString(), const QString &values = QString())
{
    // Extra columns and values are spliced in as raw SQL, so dates must bring their own quotes and
    // a weight of "NULL" works. limit("19", "wasteType", "1") gives INSERT INTO limits(id, name,
    // weight, wasteType) VALUES(1, 'L', 19, 1). The id is fixed at 1, which is what the link rows
    // in the tests refer to, so use it once per test.
    return QStringLiteral("INSERT INTO limits(id, name, weight%1) VALUES(1, 'L', %2%3)")
            .arg(columns.isEmpty() ? QString() : QStringLiteral(", ") + columns, weight,
                 values.isEmpty() ? QString() : QStringLiteral(", ") + values);
}

// The rows of t__limit, one text each.
QVariantList results()
{
    // In SQLite, joining with NULL makes the whole text NULL, hence the ifnull around the name.
    // The amounts are the limit's mass, the mass counted and the percentage, so a limit of 46
    // against 23 reads 46.0|23.0|50.0. There is no ORDER BY: rows are compared in the order the
    // table yields them.
    return ModuleDatabase::column("SELECT number || '|' || ifnull(name, '') || '|' || code || '|' || amountA || '|' "
                                  "|| amountB || '|' || round(amountC, 3) FROM t__limit");
}

// The message flag of each limit by id, not in the name order of t__limit. NULL reads as 0, so a
// limit never flagged and one cleared by a check look the same here.
QVariantList flags()
{
    return ModuleDatabase::column("SELECT ifnull(message, 0) FROM limits ORDER BY id");
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each test and each
// data row. A slot ending in _data supplies the rows for the slot of the same name without the
// suffix.
class tst_LimitCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set once for the whole run. The settings written in init() and in the editor tests use
        // this same user name and must keep matching it.
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    // Gives each data row its own register, so a test may change masses, or even rename a table,
    // without disturbing the next.
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        // The Register statements empty the entries, managements and limits first, so only the
        // listed rows can add to a sum. The three wastes are added without emptying their table.
        QVERIFY(ModuleDatabase::run(Register));
        // Notifications start switched off, and the tests that save in an editor choose their own
        // value. The setting is stored before Session::init(), an order those tests follow too.
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::Notifications, false);
        Session::instance().init();
    }

    void cleanup()
    {
        m_database.reset();
    }

    // Each row gives the statements that create the limits, the expected t__limit texts and the
    // expected flags. In most rows the limit equals the expected mass, so a right selection shows
    // as 100.0 and a wrong one changes both the sum and the percentage.
    void measure_data()
    {
        QTest::addColumn<QStringList>("limits");
        QTest::addColumn<QVariantList>("rows");
        QTest::addColumn<QVariantList>("flags");
        const QVariantList cleared = { 0 };
        QTest::newRow("no limits") << QStringList() << QVariantList() << QVariantList();
        // 23 of 46 is 50 %. Entry 2 has NULL as its template mark and still counts; entry 4,
        // marked 1, would have raised the sum to 31.
        QTest::newRow("every entry, templates left out") << QStringList{ limit("46") }
                                                        << QVariantList{ "0|L|wszystkie|46.0|23.0|50.0" } << cleared;
        // With nothing to divide by, the percentage is 0 and the flag stays down, although 23 Mg
        // are counted. A NULL weight gives the same result in the next row.
        QTest::newRow("weight 0") << QStringList{ limit("0") } << QVariantList{ "0|L|wszystkie|0.0|23.0|0.0" }
                                  << cleared;
        QTest::newRow("weight NULL") << QStringList{ limit("NULL") } << QVariantList{ "0|L|wszystkie|0.0|23.0|0.0" }
                                     << cleared;
        // The flag starts at 1 to show that the check lowers it. 23 of 23 is the boundary: only a
        // mass above the limit counts as exceeded.
        QTest::newRow("exactly 100 % is not exceeded")
                << QStringList{ limit("23", "message", "1") } << QVariantList{ "0|L|wszystkie|23.0|23.0|100.0" }
                << cleared;
        // 23 / 20 is 115 %, the one row of this table that ends with its flag raised.
        QTest::newRow("exceeded") << QStringList{ limit("20") } << QVariantList{ "0|L|wszystkie|20.0|23.0|115.0" }
                                  << QVariantList{ 1 };
        // Chosen codes take the place of the kind: kind 1 alone would count 1, but the two codes
        // give 1 + 2 + 16 = 19. The code column then lists the codes instead of the name of the
        // kind.
        QTest::newRow("codes one per line")
                << QStringList{ limit("19", "wasteType", "1"),
                                "INSERT INTO limit_wastes(limit_id, waste_id) VALUES(1, 9100), (1, 9101)" }
                << QVariantList{ "0|L|990100\n990101|19.0|19.0|100.0" } << cleared;
        QTest::newRow("kind 1") << QStringList{ limit("1", "wasteType", "1") }
                                << QVariantList{ "0|L|niebezpieczne|1.0|1.0|100.0" } << cleared;
        // Only wastes marked 0 count here, 2 + 16 = 18. Entry 3, whose waste has NULL in
        // dangerous, belongs to neither kind 1 nor kind 2.
        QTest::newRow("kind 2") << QStringList{ limit("18", "wasteType", "2") }
                                << QVariantList{ "0|L|inne niż niebezpieczne|18.0|18.0|100.0" } << cleared;
        // A kind other than those handled leaves the code text empty and narrows nothing, so all
        // 23 count.
        QTest::newRow("unknown kind") << QStringList{ limit("23", "wasteType", "7") }
                                      << QVariantList{ "0|L||23.0|23.0|100.0" } << cleared;
        QTest::newRow("operation type") << QStringList{ limit("18", "industrialWasteOperationType_id", "5") }
                                        << QVariantList{ "0|L|wszystkie|18.0|18.0|100.0" } << cleared;
        // 1 + 2 + 4 = 7: entry 5, dated one day before the period begins, drops out.
        QTest::newRow("origin period")
                << QStringList{ limit("7", "industrialWasteDateFrom, industrialWasteDateTo",
                                      "'2024-01-01', '2024-12-31'") }
                << QVariantList{ "0|L|wszystkie|7.0|7.0|100.0" } << cleared;
        // A start without an end sets no period. Otherwise entry 5 from 2023 would be missing and
        // the sum would be 7.
        QTest::newRow("one origin date") << QStringList{ limit("23", "industrialWasteDateFrom", "'2024-01-01'") }
                                         << QVariantList{ "0|L|wszystkie|23.0|23.0|100.0" } << cleared;
        // Both dates are set, so the period applies, but no date can lie within it and the sum is
        // 0 instead of 23.
        QTest::newRow("start after end")
                << QStringList{ limit("7", "industrialWasteDateFrom, industrialWasteDateTo",
                                      "'2024-12-31', '2024-01-01'") }
                << QVariantList{ "0|L|wszystkie|7.0|0.0|0.0" } << cleared;
        // One management date alone: only entries with a management count.
        QTest::newRow("one management date")
                << QStringList{ limit("3", "industrialWasteManagementDateTo", "'2024-01-01'") }
                << QVariantList{ "0|L|wszystkie|3.0|3.0|100.0" } << cleared;
        // Only the management of 2024-02-20 falls in the period, and it belongs to entry 2. The
        // date tested is that of the management, not the origin date.
        QTest::newRow("management period")
                << QStringList{ limit("2", "industrialWasteManagementDateFrom, industrialWasteManagementDateTo",
                                      "'2024-02-01', '2024-02-28'") }
                << QVariantList{ "0|L|wszystkie|2.0|2.0|100.0" } << cleared;
        // Managements 1 and 2 both belong to entry 1, and adding its mass once per management
        // would give 2. Management 4 matches as well, but its entry is a template.
        QTest::newRow("two matching managements count once")
                << QStringList{ limit("1", "industrialWasteManagementType_id", "4") }
                << QVariantList{ "0|L|wszystkie|1.0|1.0|100.0" } << cleared;
        QTest::newRow("methods") << QStringList{ limit("2"), "INSERT INTO limit_neutralization_methods(limit_id, "
                                                             "neutralizationMethod_id) VALUES(1, 16)" }
                                 << QVariantList{ "0|L|wszystkie|2.0|2.0|100.0" } << cleared;
        // Doubled twice over: the place is linked two times and two managements use it, yet entry
        // 1 adds its mass of 1 only once.
        QTest::newRow("places") << QStringList{ limit("1"), "INSERT INTO limit_places(limit_id, place_id) "
                                                            "VALUES(1, 30), (1, 30)" }
                                << QVariantList{ "0|L|wszystkie|1.0|1.0|100.0" } << cleared;
        // Landfill 40 is used by entry 2 and by template entry 4; only the mass of 2 counts.
        QTest::newRow("landfills") << QStringList{ limit("2"), "INSERT INTO limit_dumping_grounds(limit_id, "
                                                               "dumpingGround_id) VALUES(1, 40)" }
                                   << QVariantList{ "0|L|wszystkie|2.0|2.0|100.0" } << cleared;
        // Links of one sort are alternatives: region 7 or region 8, so 1 + 2 = 3.
        QTest::newRow("regions") << QStringList{ limit("3"), "INSERT INTO limit_regions(limit_id, region_id, type) "
                                                             "VALUES(1, 7, 0), (1, 8, 0)" }
                                 << QVariantList{ "0|L|wszystkie|3.0|3.0|100.0" } << cleared;
        // Type 0 is matched with ownerB_id and type 1 with ownerA_id. Owner 500 is therefore found
        // in entry 2 here, and in entry 1 in the next row.
        QTest::newRow("owner type 0 hands over") << QStringList{ limit("2"), "INSERT INTO limit_owners(limit_id, "
                                                                             "owner_id, type) VALUES(1, 500, 0)" }
                                                 << QVariantList{ "0|L|wszystkie|2.0|2.0|100.0" } << cleared;
        QTest::newRow("owner type 1 accepts") << QStringList{ limit("1"), "INSERT INTO limit_owners(limit_id, "
                                                                          "owner_id, type) VALUES(1, 500, 1)" }
                                              << QVariantList{ "0|L|wszystkie|1.0|1.0|100.0" } << cleared;
        // The two types must hold together: only entry 1 has 501 as ownerB_id and 500 as
        // ownerA_id.
        QTest::newRow("both owner types") << QStringList{ limit("1"), "INSERT INTO limit_owners(limit_id, owner_id, "
                                                                      "type) VALUES(1, 501, 0), (1, 500, 1)" }
                                          << QVariantList{ "0|L|wszystkie|1.0|1.0|100.0" } << cleared;
        // Links stored before their catalogue row was chosen limit nothing.
        QTest::newRow("links without an id") << QStringList{
            limit("23"),
            "INSERT INTO limit_owners(limit_id, owner_id, type) VALUES(1, NULL, 0), (1, NULL, 1)",
            "INSERT INTO limit_regions(limit_id, region_id, type) VALUES(1, NULL, 0)",
            "INSERT INTO limit_places(limit_id, place_id) VALUES(1, NULL)",
            "INSERT INTO limit_neutralization_methods(limit_id, neutralizationMethod_id) VALUES(1, NULL)",
            "INSERT INTO limit_dumping_grounds(limit_id, dumpingGround_id) VALUES(1, NULL)",
            "INSERT INTO limit_wastes(limit_id, waste_id) VALUES(1, NULL)",
        } << QVariantList{ "0|L|wszystkie|23.0|23.0|100.0" } << cleared;
        // The NULL link is passed over and the other one still applies; the sum is 2, not 23.
        QTest::newRow("a link without an id beside one with") << QStringList{
            limit("2"),
            "INSERT INTO limit_owners(limit_id, owner_id, type) VALUES(1, NULL, 0), (1, 500, 0)",
        } << QVariantList{ "0|L|wszystkie|2.0|2.0|100.0" } << cleared;
        // Upper case before lower case, letters with diacritics last.
        QTest::newRow("name order") << QStringList{
            "INSERT INTO limits(id, name, weight) VALUES(1, 'b', 23), (2, 'Ą', 23), (3, 'B', 23), (4, 'A', 23), "
            "(5, NULL, 23)",
        } << QVariantList{ "0||wszystkie|23.0|23.0|100.0", "1|A|wszystkie|23.0|23.0|100.0",
                           "2|B|wszystkie|23.0|23.0|100.0", "3|b|wszystkie|23.0|23.0|100.0",
                           "4|Ą|wszystkie|23.0|23.0|100.0" }
          << QVariantList{ 0, 0, 0, 0, 0 };
    }

    // Runs the check without notices, so even the exceeded row must ask nothing. The second run
    // would show doubled rows if the results of the first were kept.
    void measure()
    {
        QFETCH(QStringList, limits);
        QFETCH(QVariantList, rows);
        QFETCH(QVariantList, flags);
        QVERIFY(ModuleDatabase::run(limits));
        MessageAnswers answers;
        Limit().check(false);
        QCOMPARE(results(), rows);
        // The leading :: reaches the helper function, since QFETCH has declared a local variable
        // of the same name.
        QCOMPARE(::flags(), flags);
        QVERIFY(answers.asked().isEmpty());
        // Every check starts afresh.
        Limit().check(false);
        QCOMPARE(results(), rows);
    }

    // Limits A and B select by management type, so renaming the managements table makes their sums
    // fail, while C needs only the entries and is measured as usual.
    void failedSumKeepsTheFlag()
    {
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO limits(id, name, weight, industrialWasteManagementType_id, message) VALUES"
                "(1, 'A', 1, 4, 1), (2, 'B', 100, 4, 0), (3, 'C', 46, NULL, 1)",
                "ALTER TABLE industrial_waste_managements RENAME TO moved",
        }));
        MessageAnswers answers;
        Limit().check(true);
        // A keeps its 1 although a sum of 1 against 1 would have cleared it, which shows that a
        // failed sum leaves the flag alone. C, at 50 %, goes from 1 to 0.
        QCOMPARE(flags(), (QVariantList{ 1, 0, 0 }));
        // A failed limit gets no row, but its place in the numbering stays taken: C is still
        // number 2.
        QCOMPARE(results(), (QVariantList{ "2|C|wszystkie|46.0|23.0|50.0" }));
        QVERIFY(answers.asked().isEmpty());
    }

    // Follows the flag through several checks in a row. A notice appears only when a limit goes
    // from not exceeded to exceeded, so each step builds on the flags left by the one before.
    void notices()
    {
        // Against 23 Mg these limits stand at 230 %, 23 % and 115 %, so the first and third are
        // exceeded. The first name holds characters that must be escaped, because the notice is
        // shown as rich text.
        QVERIFY(ModuleDatabase::run({ "INSERT INTO limits(id, name, weight) VALUES(1, 'A<B & C', 10), "
                                      "(2, 'Zapas', 100), (3, 'Drugi', 20)" }));
        MessageAnswers answers;
        Limit().check(true);
        QCOMPARE(answers.texts(), (QStringList{ "Przekroczono limit <b>A&lt;B &amp; C</b>.",
                                                "Przekroczono limit <b>Drugi</b>." }));
        const Message::Request notice = answers.asked().first();
        QCOMPARE(notice.title, QStringLiteral("Limity"));
        QCOMPARE(notice.icon, QMessageBox::Information);
        QCOMPARE(notice.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(notice.textFormat, Qt::RichText);
        QCOMPARE(flags(), (QVariantList{ 1, 0, 1 }));

        // Still exceeded: no notice, the flags stay.
        answers.clear();
        Limit().check(true);
        Limit().check(true);
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(flags(), (QVariantList{ 1, 0, 1 }));

        // Down to 100 % and up again: a notice again.
        QVERIFY(ModuleDatabase::run({ "UPDATE limits SET weight=23 WHERE id=1" }));
        // 23 of 23 is no longer exceeded, so flag 1 falls and the limit can give notice again.
        // Flag 3 stays up.
        Limit().check(true);
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(flags(), (QVariantList{ 0, 0, 1 }));
        // Entry 1 grows from 1 to 1.5, making 23.5 of 23, about 102 %. Limit 3 is still exceeded
        // too, but its flag is already up and it stays silent.
        QVERIFY(ModuleDatabase::run({ "UPDATE industrial_wastes SET originWeight=1.5 WHERE id=1" }));
        Limit().check(true);
        QCOMPARE(answers.texts(), (QStringList{ "Przekroczono limit <b>A&lt;B &amp; C</b>." }));

        // Without notify the flag is set all the same, so no notice follows.
        QVERIFY(ModuleDatabase::run({ "UPDATE limits SET weight=1 WHERE id=2" }));
        answers.clear();
        // Limit 2 now stands at 23.5 against 1. This silent check raises its flag, which uses up
        // the notice the next check would otherwise show.
        Limit().check(false);
        Limit().check(true);
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(flags(), (QVariantList{ 1, 1, 1 }));
    }

    void savingAnEntry_data()
    {
        QTest::addColumn<bool>("notifications");
        QTest::newRow("notifications on") << true;
        QTest::newRow("notifications off") << false;
    }

    // Saves an entry through the editor with the register just at its limit of 23, so the growth
    // made behind the editor's back decides the outcome.
    void savingAnEntry()
    {
        QFETCH(bool, notifications);
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::Notifications, notifications);
        Session::instance().init();
        QVERIFY(ModuleDatabase::run({ "INSERT INTO limits(id, name, weight) VALUES(1, 'Roczny', 23)" }));
        MessageAnswers answers;
        IndustrialWastes editor;
        settle();
        editor.table()->selectRow(0);
        settle();
        QVERIFY(editor.currentId() != 0);
        // Another entry grows meanwhile: the register holds 24 Mg once the entry is saved.
        const int other = editor.currentId() == 5 ? 1 : 5;
        QVERIFY(ModuleDatabase::run({ QStringLiteral("UPDATE industrial_wastes SET originWeight=originWeight+1 "
                                                     "WHERE id=%1").arg(other) }));
        // Called by name through the meta-object; invokeMethod returns false if there is no such
        // slot, which fails the test.
        QVERIFY(QMetaObject::invokeMethod(&editor, "actionSaveRecord"));
        settle();
        if (notifications) {
            QCOMPARE(answers.texts(), QStringList{ "Przekroczono limit <b>Roczny</b>." });
            QCOMPARE(flags(), QVariantList{ 1 });
        } else {
            QVERIFY(answers.asked().isEmpty());
            // Saving with notifications off leaves the flag at 0, unlike Limit().check(false),
            // which would have raised it. The limit can therefore still give notice later.
            QCOMPARE(flags(), QVariantList{ 0 });
        }
    }

    // The notice follows a save that was written, side rows and all: a save
    // that fails tells no limit.
    void aManagementIsCheckedOnceItsSaveIsWritten()
    {
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::Notifications, true);
        Session::instance().init();
        // Entry 1 weighs 1 against a limit of 0.5, so any check that runs is bound to give notice.
        // Each of its two managements has one transfer row.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO limits(id, name, weight, industrialWasteManagementType_id) VALUES(1, 'Odzysk', 0.5, 4)",
                "INSERT INTO industrial_waste_management_transfers(industrialWasteManagement_id, code) "
                "VALUES(1, 'K1'), (2, 'K2')",
        }));
        // What the side rows hold when the notice shows.
        QVariantList transfersAtNotice;
        // Reads the transfers at the moment of the notice, not after the save, when a notice shown
        // too early could no longer be told apart. If no notice comes, the list stays empty and
        // the comparison below fails.
        Message::setResponder([&transfersAtNotice](const Message::Request &) {
            transfersAtNotice = ModuleDatabase::column("SELECT code FROM industrial_waste_management_transfers");
            return QMessageBox::Ok;
        });
        IndustrialWasteManagements editor;
        settle();
        // Shows the managements of entry 1; row 0 is then management 2, dated 2024-01-25.
        editor.updateParentId(1);
        settle();
        editor.table()->selectRow(0);
        settle();
        // Unticking the group makes the save remove the transfer row K2.
        editor.centralWidget()->findChild<QGroupBox *>("transfers")->setChecked(false);
        editor.dialog()->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        settle();
        // The responder refers to a local variable, so it is dropped before the comparisons, which
        // can leave the function early.
        Message::setResponder(Message::Responder());
        // The management shown, the newest, had its transfer row unticked.
        QCOMPARE(transfersAtNotice, (QVariantList{ "K1" }));
        // The count after the save confirms that the removal seen during the notice lasted.
        QCOMPARE(ModuleDatabase::scalar("SELECT COUNT(*) FROM industrial_waste_management_transfers").toInt(), 1);
    }

private:
    // Filled by renew() in init() and released in cleanup(), so no database outlives its test.
    QScopedPointer<ModuleDatabase> m_database;
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
VESTRANO_TEST_MAIN(tst_LimitCheck)
#include "tst_limitcheck.moc"
