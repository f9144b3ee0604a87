/*
 * Tests the dialog that adds an industrial waste entry from a template, and the register's menu
 * action that opens it. Each test function starts from a renewed database with template 1 and
 * ordinary entry 2, may add child rows, then accepts or rejects the dialog and compares the tables
 * before and after. Copies are told from their sources by id alone: they lie above the highest id
 * inserted by hand, which is why the queries ask for id > 2, 101 or 111.
 */
#include "register/IndustrialWastes.h"
#include "register/Templates.h"

#include "Session.h"
#include "TableModel.h"
#include "TableView.h"

#include "EditorActions.h"
#include "EditorList.h"
#include "MessageAnswers.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>

using namespace EditorActions;

namespace {

// An SQL NULL, such as MAX(id) over no rows, converts to 0, so callers test for 0 where a missing
// row matters.
int count(const QString &statement)
{
    return ModuleDatabase::scalar(statement).toInt();
}

// Template 1 and its child rows, with ids from 100 up; entry 2 is an
// ordinary entry whose rows no copy may touch.
const QStringList Fixture = {
    "DELETE FROM industrial_wastes",
    "DELETE FROM industrial_waste_managements",
    "INSERT INTO industrial_wastes(id, waste_id, originDate, originWeight, comment, numberA, numberB, template, "
    "templateName, user_id, installationWhichProducesWastes_id, agglomeration, storagepurposeid, commentkk) "
    "VALUES(1, 7, '1999-05-04', 3.5, 'wzór', 14, '2019', 1, 'Olej', 2, 4, 1, 10, 'k'),"
    "(2, 7, '2024-01-01', 1, NULL, NULL, NULL, 0, NULL, 2, NULL, NULL, NULL, NULL)",
};

// Every row of the tables a copy writes, as text.
QString dump()
{
    QStringList tables;
    for (const char *table : { "industrial_wastes", "industrial_waste_cars", "industrial_waste_electronics",
                               "industrial_waste_managements", "industrial_waste_management_thermals",
                               "industrial_waste_management_transfers" })
        tables.append(ModuleDatabase::tableText(QLatin1String(table)));
    return tables.join(QStringLiteral("\n--\n"));
}

// The managements of template 1 and of its vehicle and equipment rows.
const QString TemplateManagements = QStringLiteral(
        "(industrialWaste_id=1 OR industrialWasteCar_id IN (SELECT id FROM industrial_waste_cars WHERE "
        "industrialWaste_id=1) OR industrialWasteElectronic_id IN (SELECT id FROM industrial_waste_electronics "
        "WHERE industrialWaste_id=1))");

// The template's own rows and those hanging on it, as text.
QString templateDump()
{
    // Rows are picked by their link to entry 1, directly or through its managements, vehicles and
    // equipment. A copy hung on a new entry therefore does not show up here, while one hung on the
    // template by mistake lengthens the text.
    const QStringList statements = {
        "SELECT * FROM industrial_wastes WHERE id=1",
        "SELECT * FROM industrial_waste_cars WHERE industrialWaste_id=1",
        "SELECT * FROM industrial_waste_electronics WHERE industrialWaste_id=1",
        "SELECT * FROM industrial_waste_managements WHERE " + TemplateManagements + " ORDER BY id",
        "SELECT * FROM industrial_waste_management_thermals WHERE industrialWasteManagement_id IN "
        "(SELECT id FROM industrial_waste_managements WHERE " + TemplateManagements + ") ORDER BY id",
        "SELECT * FROM industrial_waste_management_transfers WHERE industrialWasteManagement_id IN "
        "(SELECT id FROM industrial_waste_managements WHERE " + TemplateManagements + ") ORDER BY id",
    };
    QStringList rows;
    for (const QString &statement : statements)
        rows += ModuleDatabase::rows(statement);
    return rows.join(QLatin1Char('\n'));
}

// Accepts the dialog as OK does.
void copyChosen()
{
    // The dialog is neither shown nor run: the click on OK does the copying before it returns,
    // with the item preselected in the list. The fixture has one template, so that is template 1.
    Templates dialog;
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

// Qt Test runs the private slots in the order declared, with init and cleanup around each test
// function and, for one with data, around each data row. A slot ending in _data feeds the one of
// the same name without it.
class tst_Templates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        // The session outlives the test functions, so filters and the unsaved flag are put back,
        // or one test could influence the next.
        Session::instance().setTemp(QStringLiteral("filter_year"), QString());
        Session::instance().setTemp(QStringLiteral("filter_line"), QString());
        Session::instance().setUnsavedChanges(false);
        // The fixture empties its tables first because it inserts the fixed ids 1 and 2. Of the
        // users 5 and 9, a copy is given the highest, 9 (see newEntry).
        QVERIFY(ModuleDatabase::run(Fixture + QStringList{ "DELETE FROM users", "INSERT INTO users(id) VALUES(5), (9)" }));
    }

    void cleanup()
    {
        // Dialogs and the editor are locals of the test functions, so they are already destroyed
        // when the database goes.
        m_database.reset();
    }

    void dialog()
    {
        // With the fixture's template 1 this makes four templates, and two entries, 2 and 6, that
        // are none. The names go in out of order so that the list's sorting shows.
        QVERIFY(ModuleDatabase::run({ "INSERT INTO industrial_wastes(id, template, templateName) VALUES"
                                      "(3, 1, 'B'), (4, 1, 'A'), (5, 1, NULL), (6, 0, 'Nie szablon')" }));
        Templates dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("Templates"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Szablony"));
        QCOMPARE(dialog.size(), QSize(439, 115));
        QCOMPARE(dialog.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        auto *label = dialog.findChild<QLabel *>("label");
        QCOMPARE(label->text(), QStringLiteral("Wybierz szablon, na podstawie którego zostanie dodany odpad:"));
        QCOMPARE(label->textFormat(), Qt::RichText);
        auto *list = dialog.findChild<QComboBox *>("comboBox");
        QCOMPARE(list->maxVisibleItems(), 15);
        // Name and id are read from the same item, so the two comparisons below prove the pairing:
        // unnamed template 5 first with an empty text, then A (4), B (3) and Olej (1). Entry 6 has
        // a name but is absent, as its template flag is 0.
        QStringList names;
        QList<int> ids;
        for (int i = 0; i < list->count(); ++i) {
            names.append(list->itemText(i));
            ids.append(list->itemData(i).toInt());
        }
        QCOMPARE(names, (QStringList{ "", "A", "B", "Olej" }));
        QCOMPARE(ids, (QList<int>{ 5, 4, 3, 1 }));
        QCOMPARE(list->currentIndex(), 0);
    }

    void copy_data()
    {
        QTest::addColumn<QStringList>("children");
        // New rows per table: entries, vehicles, equipment, managements, thermal rows, transfer rows.
        QTest::addColumn<QList<int>>("added");
        // Accepting with no template to choose adds nothing, and copy() expects no message for it
        // either.
        QTest::newRow("no template") << QStringList{ "DELETE FROM industrial_wastes WHERE id=1" }
                                     << QList<int>{ 0, 0, 0, 0, 0, 0 };
        QTest::newRow("no children") << QStringList() << QList<int>{ 1, 0, 0, 0, 0, 0 };
        // Each vehicle brings one management, so 2 vehicles give 2. The thermal and transfer rows
        // under those managements are not copied, hence the zeros at the end.
        QTest::newRow("two vehicles") << QStringList{
            "INSERT INTO industrial_waste_cars(id, industrialWaste_id, waste_id, weight) VALUES(100, 1, 7, 1.25), "
            "(101, 1, 8, 2)",
            "INSERT INTO industrial_waste_managements(id, industrialWasteCar_id, weight, otherNumberA, "
            "otherNumberB) VALUES(110, 100, 0.5, 3, '2019'), (111, 101, 0.75, 4, '2019')",
            "INSERT INTO industrial_waste_management_thermals(industrialWasteManagement_id, weightA) "
            "VALUES(110, 1), (111, 2)",
            "INSERT INTO industrial_waste_management_transfers(industrialWasteManagement_id, code) "
            "VALUES(110, 'a'), (111, 'b')",
        } << QList<int>{ 1, 2, 0, 2, 0, 0 };
        // Two managements on one piece of equipment show that a copy takes both, not just the
        // first. Their transfer row stays behind, as with vehicles.
        QTest::newRow("equipment") << QStringList{
            "INSERT INTO industrial_waste_electronics(id, industrialWaste_id, waste_id) VALUES(100, 1, 7)",
            "INSERT INTO industrial_waste_managements(id, industrialWasteElectronic_id) VALUES(110, 100), "
            "(111, 100)",
            "INSERT INTO industrial_waste_management_transfers(industrialWasteManagement_id, code) VALUES(110, 'a')",
        } << QList<int>{ 1, 0, 1, 2, 0, 0 };
        // Managements directly on the entry do bring their child rows: one thermal and two
        // transfer rows each give 2 and 4. The weights and codes differ so that copy() can tell
        // which row went where, and otherNumberA, extraA and personT are filled so that finding
        // them empty in the copies means something.
        QTest::newRow("two managements") << QStringList{
            "INSERT INTO industrial_waste_managements(id, industrialWaste_id, weight, otherNumberA, extraA, "
            "personT) VALUES(110, 1, 0.5, 3, 'x', 'Jan'), (111, 1, 0.75, 4, 'y', 'Ewa')",
            "INSERT INTO industrial_waste_management_thermals(industrialWasteManagement_id, weightA) "
            "VALUES(110, 1), (111, 2)",
            "INSERT INTO industrial_waste_management_transfers(industrialWasteManagement_id, code) "
            "VALUES(110, 'a1'), (110, 'a2'), (111, 'b1'), (111, 'b2')",
        } << QList<int>{ 1, 0, 0, 2, 2, 4 };
        // The wastes a management produced are no part of the template.
        QTest::newRow("management wastes") << QStringList{
            "INSERT INTO industrial_waste_managements(id, industrialWaste_id) VALUES(110, 1)",
            "INSERT INTO industrial_wastes(id, industrialWasteManagement_id, template) VALUES(120, 110, NULL)",
        } << QList<int>{ 1, 0, 0, 1, 0, 0 };
    }

    void copy()
    {
        QFETCH(QStringList, children);
        QFETCH(QList<int>, added);
        QVERIFY(ModuleDatabase::run(children));
        const QStringList tables = { "industrial_wastes", "industrial_waste_cars", "industrial_waste_electronics",
                                     "industrial_waste_managements", "industrial_waste_management_thermals",
                                     "industrial_waste_management_transfers" };
        // Counted after the children are in place, so the differences hold only what the copy
        // adds. The tables stand in the order of the numbers in the added column.
        QList<int> before;
        for (const QString &table : tables)
            before.append(count("SELECT COUNT(*) FROM " + table));
        const QString templateRows = templateDump();

        MessageAnswers answers;
        copyChosen();
        QVERIFY(answers.asked().isEmpty());
        QList<int> grown;
        for (int i = 0; i < tables.size(); ++i)
            grown.append(count("SELECT COUNT(*) FROM " + tables.at(i)) - before.at(i));
        QCOMPARE(grown, added);
        QCOMPARE(templateDump(), templateRows);
        if (added.first() == 0)
            return;

        // Every copied row hangs on a copy, with the template's values.
        const int entry = count("SELECT MAX(id) FROM industrial_wastes WHERE id NOT IN (1, 2, 120)");
        // The query leaves out the fixture's 1 and 2 and the waste 120 of "management wastes", so
        // the highest id that remains is the copy.
        QVERIFY(entry != 0);
        // The growth of the table was checked above, so a matching count here means that no copied
        // vehicle hangs on another entry.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM industrial_waste_cars WHERE id > 101 AND "
                                      "industrialWaste_id=%1").arg(entry)),
                 added.at(1));
        // With one management per vehicle, 2 copied vehicles must give 2 joined rows. A copied
        // management still pointing at vehicle 100 or 101 would drop out and leave fewer.
        QCOMPARE(count("SELECT COUNT(*) FROM industrial_waste_cars c JOIN industrial_waste_managements m "
                       "ON m.industrialWasteCar_id=c.id WHERE c.id > 101"),
                 added.at(1));
        // Checks the pairing by value: the copy of waste 7 must carry the management of 0.5 and
        // that of waste 8 the one of 0.75. Swapped parents would pass the counts above but not
        // this.
        QCOMPARE(ModuleDatabase::column("SELECT c.waste_id || '|' || c.weight || '|' || m.weight FROM "
                                        "industrial_waste_cars c JOIN industrial_waste_managements m "
                                        "ON m.industrialWasteCar_id=c.id WHERE c.id > 101 ORDER BY c.id"),
                 added.at(1) ? (QVariantList{ "7|1.25|0.5", "8|2.0|0.75" }) : QVariantList());
        // The join gives a row per management, and the equipment case has two on its single item,
        // so 1 copied item must yield 2 rows. The other cases yield 0.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM industrial_waste_electronics e JOIN "
                                      "industrial_waste_managements m ON m.industrialWasteElectronic_id=e.id "
                                      "WHERE e.industrialWaste_id=%1").arg(entry)),
                 added.at(2) * 2);
        QCOMPARE(count("SELECT COUNT(*) FROM industrial_waste_management_thermals t JOIN "
                       "industrial_waste_managements m ON m.id=t.industrialWasteManagement_id "
                       "WHERE m.id > 111 AND m.industrialWaste_id=" + QString::number(entry)),
                 added.at(4));
        // Codes are grouped by copied management, so the transfer rows must have followed their
        // own parent: a1 and a2 under the weight 0.5, b1 and b2 under 0.75.
        QCOMPARE(ModuleDatabase::column("SELECT m.weight || ':' || group_concat(t.code) FROM "
                                        "industrial_waste_managements m JOIN industrial_waste_management_transfers t "
                                        "ON m.id=t.industrialWasteManagement_id WHERE m.id > 111 "
                                        "GROUP BY m.id ORDER BY m.id"),
                 added.at(5) ? (QVariantList{ "0.5:a1,a2", "0.75:b1,b2" }) : QVariantList());
        // What a copied management leaves out.
        QCOMPARE(count("SELECT COUNT(*) FROM industrial_waste_managements WHERE id > 111 AND "
                       "(otherNumberA IS NOT NULL OR extraA IS NOT NULL OR personT IS NOT NULL)"),
                 0);
    }

    void newEntry_data()
    {
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<int>("userId");
        // The copy belongs to the user with the highest id, not to the template's user 2, and to
        // user 0 when there are no users.
        QTest::newRow("newest user") << QStringList{ "INSERT INTO users(id) VALUES(5), (9)" } << 9;
        QTest::newRow("no users") << QStringList() << 0;
    }

    // Compares a copied entry with template 1 by column position, so the order in the SELECT
    // matters: 0 to 6 must be NULL although the template fills all seven, 7 is the user, and 8 to
    // 12 repeat the template's values.
    void newEntry()
    {
        QFETCH(QStringList, users);
        QFETCH(int, userId);
        QVERIFY(ModuleDatabase::run(QStringList{ "DELETE FROM users" } + users));
        copyChosen();
        QSqlQuery query;
        QVERIFY(query.exec("SELECT numberA, template, templateName, installationWhichProducesWastes_id, "
                           "agglomeration, storagepurposeid, commentkk, user_id, originDate, numberB, comment, "
                           "originWeight, waste_id FROM industrial_wastes WHERE id > 2"));
        QVERIFY(query.next());
        for (int column = 0; column < 7; ++column)
            QVERIFY2(query.value(column).isNull(), qPrintable(query.record().fieldName(column)));
        // toInt() gives 0 for NULL as well, so this check is needed to tell a stored user 0 from a
        // missing one.
        QVERIFY(!query.value(7).isNull());
        QCOMPARE(query.value(7).toInt(), userId);
        QCOMPARE(query.value(8).toString(), QStringLiteral("1999-05-04"));
        QCOMPARE(query.value(9).toString(), QStringLiteral("2019"));
        QCOMPARE(query.value(10).toString(), QStringLiteral("wzór"));
        QCOMPARE(query.value(11).toDouble(), 3.5);
        QCOMPARE(query.value(12).toInt(), 7);
        QVERIFY(!query.next());
    }

    void copyingTwiceGivesTwoEntries()
    {
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO industrial_waste_managements(id, industrialWaste_id) VALUES(110, 1)",
                "INSERT INTO industrial_waste_management_transfers(industrialWasteManagement_id, code) VALUES(110, 'a')",
        }));
        const QString templateRows = templateDump();
        copyChosen();
        copyChosen();
        const QVariantList entries = ModuleDatabase::column("SELECT id FROM industrial_wastes WHERE id > 2 ORDER BY id");
        QCOMPARE(entries.size(), 2);
        // Each new entry must own exactly one transfer row. Had the second copy hung its rows on
        // the first entry, the counts would be 2 and 0.
        for (const QVariant &entry : entries) {
            QCOMPARE(count("SELECT COUNT(*) FROM industrial_waste_managements m JOIN "
                           "industrial_waste_management_transfers t ON t.industrialWasteManagement_id=m.id "
                           "WHERE m.industrialWaste_id=" + entry.toString()),
                     1);
        }
        QCOMPARE(templateDump(), templateRows);
    }

    void cancelWritesNothing()
    {
        const QString before = dump();
        Templates dialog;
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dump(), before);
    }

    void failedCopyLeavesNothing()
    {
        // The trigger refuses transfer rows, which need their entry and management to exist first,
        // so the copy fails after it has already written. RAISE(ABORT) takes back only the failing
        // statement; the earlier rows vanish only if the whole transaction is rolled back.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO industrial_waste_cars(id, industrialWaste_id) VALUES(100, 1)",
                "INSERT INTO industrial_waste_managements(id, industrialWasteCar_id) VALUES(110, 100)",
                "INSERT INTO industrial_waste_managements(id, industrialWaste_id) VALUES(111, 1)",
                "INSERT INTO industrial_waste_management_thermals(industrialWasteManagement_id) VALUES(111)",
                "INSERT INTO industrial_waste_management_transfers(industrialWasteManagement_id, code) VALUES(111, 'a')",
                "CREATE TRIGGER t__refuse BEFORE INSERT ON industrial_waste_management_transfers "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END",
        }));
        const QString before = dump();
        // SQLite keeps the last AUTOINCREMENT id in sqlite_sequence, and a rollback restores it
        // too. An unchanged value shows that the failed copy was rolled back rather than deleted
        // afterwards, which would empty the rows but leave the id used up.
        const int nextId = count("SELECT seq FROM sqlite_sequence WHERE name='industrial_wastes'");
        MessageAnswers answers;
        copyChosen();
        QCOMPARE(dump(), before);
        QCOMPARE(count("SELECT seq FROM sqlite_sequence WHERE name='industrial_wastes'"), nextId);
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QCOMPARE(answers.texts().first(),
                 QStringLiteral("Nie udało się dodać odpadu z szablonu. Nie zapisano żadnych danych."));
        // No transaction is left open.
        QVERIFY(QSqlDatabase::database().transaction());
        // SQLite refuses to begin a transaction inside another, so the successful start above is
        // the proof. It is ended here so that the check itself leaves none open.
        QSqlDatabase::database().rollback();
    }

    void fromTheRegister()
    {
        IndustrialWastes editor;
        editor.show();
        settle();
        // Of the two fixture entries only 2 is listed: the register leaves out templates.
        QCOMPARE(EditorList::modelColumn(editor, 0), (QVariantList{ 2 }));
        QCOMPARE(editor.currentId(), 2);
        auto *add = editor.findChild<QToolButton *>("newRecord");
        QAction *fromTemplate = add->menu()->actions().first();
        QCOMPARE(fromTemplate->text(), QStringLiteral("Dodaj z szablonu"));

        // Cancel adds nothing.
        QTimer::singleShot(0, [] {
            // Queued before the action is triggered, because the modal dialog holds up trigger()
            // until it closes; the timer fires in the dialog's own event loop. The cast makes it
            // do nothing if some other window is modal.
            if (auto *dialog = qobject_cast<Templates *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        fromTemplate->trigger();
        QCOMPARE(EditorList::modelColumn(editor, 0), (QVariantList{ 2 }));

        // OK lists the new entry beside the one shown and makes it current,
        // as "Dodaj" does.
        QTimer::singleShot(0, [] {
            if (auto *dialog = qobject_cast<Templates *>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        fromTemplate->trigger();
        settle();
        const int copied = count("SELECT MAX(id) FROM industrial_wastes");
        QVERIFY(copied > 2);
        QCOMPARE(EditorList::modelColumn(editor, 0), (QVariantList{ 2, copied }));
        QCOMPARE(editor.currentId(), copied);
        // The table's current row must agree with currentId(): the copy stands second, in row 1.
        QCOMPARE(editor.table()->currentIndex().row(), 1);
    }

private:
    // Filled by init and emptied by cleanup, so it lives for one test function or data row.
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Templates)
#include "tst_templates.moc"
