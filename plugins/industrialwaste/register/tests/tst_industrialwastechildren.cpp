/*
 * Tests the pages nested below a register entry: wastes from vehicles, wastes from equipment,
 * their managements, and the wastes a management produces. Each test fills a fresh database with
 * rows of fixed ids, builds an editor, selects a parent row and then compares the child lists, the
 * widgets and the stored rows. Selection is what drives the pages: the entry sets the parent of
 * the processing page, whose current row sets the parent of its managements. Session is a
 * singleton, so its filters are cleared before each test. Calls to settle() stand between an
 * action and the checks that depend on it.
 */
#include "register/IndustrialWasteCars.h"
#include "register/IndustrialWasteElectronics.h"
#include "register/IndustrialWasteManagementWastes.h"
#include "register/IndustrialWasteManagements.h"
#include "register/IndustrialWastes.h"

#include "DateEdit.h"
#include "GroupBoxTitle.h"
#include "NumberEdit.h"
#include "Session.h"
#include "TableModel.h"
#include "TableView.h"

#include "EditorActions.h"
#include "EditorList.h"
#include "FormWalk.h"
#include "MessageAnswers.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

using namespace EditorActions;

namespace {

// Ticks or unticks a checkable group box as a click on its title does.
void click(QGroupBox *box)
{
    // setChecked() emits toggled() but not clicked(), which Qt keeps for user action. Emitting
    // clicked() by hand lets slots on either signal run, as they would with the mouse.
    box->setChecked(!box->isChecked());
    emit box->clicked(box->isChecked());
}

// The one child page of the class directly below the editor.
template<typename T>
T *page(const QWidget &editor)
{
    // The search is recursive and the same class can occur at several depths: a management page
    // sits on the vehicle page and on the equipment page too. The first match could therefore
    // belong to a nested editor.
    const QList<T *> found = editor.findChildren<T *>();
    for (T *child : found) {
        // Climbs to the nearest enclosing editor. Ending at another TableEditor, or at null, means
        // the page is not directly below this one, and the next candidate is tried.
        QObject *owner = child->parent();
        while (owner && owner != &editor && !qobject_cast<TableEditor *>(owner))
            owner = owner->parent();
        if (owner == &editor)
            return child;
    }
    // The warning names the cause in the test log; the null result is left to the caller to check.
    qWarning("no child page");
    return nullptr;
}

// The page of the wastes from vehicles or from equipment, by its table.
TableEditor *processingPage(const QWidget &editor, const QString &table)
{
    // Any table name other than industrial_waste_cars selects the equipment page, so a mistyped
    // name in a data row does not show up here.
    if (table == QLatin1String("industrial_waste_cars"))
        return page<IndustrialWasteCars>(editor);
    return page<IndustrialWasteElectronics>(editor);
}

// Adds a row on a child page and closes its dialog unsaved; the new row's id.
int add(TableEditor &editor)
{
    // The new button already stores the row: the tests find it in the database although its dialog
    // is merely hidden and never accepted. Hiding it gives the next click on the editor a free
    // way.
    editor.newButton()->click();
    settle();
    editor.dialog()->hide();
    return editor.currentId();
}

int count(const QString &statement)
{
    // A value that does not convert, NULL included, counts as 0. An expected count of 0 is
    // therefore weaker evidence than any other.
    return ModuleDatabase::scalar(statement).toInt();
}

} // namespace

class tst_IndustrialWasteChildren : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The user stays the same for the whole run, so it is set once and not in init().
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void init()
    {
        // A test may add triggers, delete users or leave rows behind, so none of them shares a
        // database with the next.
        QVERIFY(ModuleDatabase::renew(m_database));
        // managementWastes() sets the year filter to 2023. Left in place, it would hide the 2024
        // entries 12 and 13 from later tests, and selectId() would not find them.
        Session::instance().setTemp(QStringLiteral("filter_year"), QString());
        Session::instance().setTemp(QStringLiteral("filter_line"), QString());
        Session::instance().setUnsavedChanges(false);
        // Entries 12 and 13 are the fixed parents used throughout: most tests work on one and use
        // the other to show that foreign rows are left alone. The waste keys are looked up by
        // code, so they do not depend on the ids in the waste list.
        QVERIFY(ModuleDatabase::run({
                "DELETE FROM industrial_wastes",
                "DELETE FROM industrial_waste_managements",
                "INSERT INTO industrial_wastes(id, waste_id, originDate, template) VALUES"
                "(12, (SELECT id FROM wastes WHERE code='160104'), '2024-03-01', 0),"
                "(13, (SELECT id FROM wastes WHERE code='160214'), '2024-03-02', 0)",
        }));
    }

    void cleanup()
    {
        // The editors are local to the test functions, so they are destroyed before the database
        // object is released here.
        m_database.reset();
    }

    void forms_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("labels");
        // Vehicles and equipment share one set of field labels; their window titles tell them
        // apart.
        const QStringList processing = { "Odpad:", "Data operacji:", "Masa wytworzonych odpadów:" };
        QTest::newRow("vehicles") << "cars" << "Wytwarzanie odpadów w wyniku demontażu pojazdów" << processing;
        QTest::newRow("equipment") << "electronics" << "Wytwarzanie odpadów w wyniku przetwarzania zużytego sprzętu"
                                   << processing;
        QTest::newRow("management wastes") << "wastes" << "Odpady"
                                           << QStringList{ "Odpad:", "Masa odpadów ogółem:", "Data wytworzenia:" };
    }

    void forms()
    {
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QStringList, labels);
        QScopedPointer<TableEditor> editor;
        // The three pages are built on their own, without a parent editor or a parent row, so the
        // captions checked below cannot come from a loaded record.
        if (kind == "cars")
            editor.reset(new IndustrialWasteCars);
        else if (kind == "electronics")
            editor.reset(new IndustrialWasteElectronics);
        else
            editor.reset(new IndustrialWasteManagementWastes);
        settle();
        QCOMPARE(editor->dialog()->windowTitle(), title);
        QCOMPARE(EditorList::shownCaptions(*editor), (QStringList{ "Odpad", "Masa", "Data" }));
        QStringList shown;
        for (const char *name : { "label", "label_2", "label_3" })
            shown.append(editor->centralWidget()->findChild<QLabel *>(name)->text());
        QCOMPARE(shown, labels);
        // The wastes of a management are rows of industrial_wastes, whose mass column is
        // originWeight; the two processing tables call theirs weight. The widgets carry the column
        // names.
        const char *mass = kind == "wastes" ? "originWeight" : "weight";
        QVERIFY(editor->centralWidget()->findChild<NumberEdit *>(mass)->suffix().contains("Mg"));
        // Vehicles and equipment have managements of their own; a waste produced by a management
        // has no such group here.
        if (kind != "wastes") {
            auto *managements = editor->centralWidget()->findChild<QGroupBox *>("managements");
            QCOMPARE(GroupBoxTitle::text(managements), QStringLiteral("Zagospodarowanie odpadów powstałych w wyniku przetwarzania"));
            QVERIFY(managements->findChild<IndustrialWasteManagements *>());
        }
    }

    void rowsFollowTheirParents_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::newRow("vehicles") << "industrial_waste_cars" << "industrialWasteCar_id";
        QTest::newRow("equipment") << "industrial_waste_electronics" << "industrialWasteElectronic_id";
    }

    void rowsFollowTheirParents()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        // Both rows go under entry 13, so entry 12 starts with an empty list and a page that
        // ignored its parent would show 2 rows at once.
        QVERIFY(ModuleDatabase::run({ QStringLiteral("INSERT INTO %1(id, industrialWaste_id, weight) "
                                                     "VALUES(50, 13, 1.5), (51, 13, 2)")
                                              .arg(table) }));
        IndustrialWastes editor;
        settle();
        TableEditor *processing = processingPage(editor, table);
        QVERIFY(processing);
        QVERIFY(selectId(editor, 12));
        QCOMPARE(processing->rowCount(), 0);

        // A row added under entry 12 once its box is ticked, and a management under that row.
        click(editor.findChild<QGroupBox *>(table == "industrial_waste_cars" ? "cars" : "electronics"));
        // The new row must take the key of the selected entry. 0 would mean that no row became
        // current.
        const int row = add(*processing);
        QVERIFY(row != 0);
        QCOMPARE(ModuleDatabase::scalar(QStringLiteral("SELECT industrialWaste_id FROM %1 WHERE id=%2")
                                                .arg(table)
                                                .arg(row))
                         .toInt(),
                 12);
        auto *managements = page<IndustrialWasteManagements>(*processing);
        // Adding the row also made it current, and the nested page must have followed without a
        // further selection. Otherwise the management added next would land under another parent.
        QCOMPARE(managements->parentId(), row);
        const int management = add(*managements);
        QVERIFY(management != 0);
        // A management hangs on exactly one parent here: the column of the vehicle or equipment
        // holds the row, and industrialWaste_id stays NULL.
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT %1, industrialWaste_id FROM industrial_waste_managements "
                                          "WHERE id=%2")
                                   .arg(column)
                                   .arg(management)));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), row);
        QVERIFY(query.value(1).isNull());

        // Another entry lists its own rows at once.
        QVERIFY(selectId(editor, 13));
        QCOMPARE(processing->rowCount(), 2);
        // The list runs from the highest id down, hence 51 before 50.
        QCOMPARE(EditorList::modelColumn(*processing, 0), (QVariantList{ 51, 50 }));
        // The management added under entry 12 must not linger in the nested list after the change
        // of entry.
        QCOMPARE(managements->rowCount(), 0);
    }

    // The waste a vehicle or a piece of equipment gave on processing is
    // managed and carried away after it came about.
    void processedWasteManagedAfterItCameAbout_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        // A refusal names two fields: the management's own date and the date of the parent record.
        const QStringList dates{ "Data operacji", "„Data operacji” rekordu nadrzędnego" };
        for (const char *table : { "industrial_waste_cars", "industrial_waste_electronics" }) {
            // The parent row is dated 2024-03-10. The 9th is refused and the 10th accepted, which
            // fixes the limit as "not earlier than", equal days included.
            QTest::addRow("%s: managed the day before", table) << table << "date=2024-03-09" << dates;
            QTest::addRow("%s: managed the same day", table) << table << "date=2024-03-10" << QStringList();
        }
    }

    void processedWasteManagedAfterItCameAbout()
    {
        QFETCH(QString, table);
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        QVERIFY(ModuleDatabase::run({ QStringLiteral("INSERT INTO %1(id, industrialWaste_id, date) "
                                                     "VALUES(50, 13, '2024-03-10')")
                                              .arg(table) }));
        IndustrialWastes editor;
        editor.show();
        settle();
        TableEditor *processing = processingPage(editor, table);
        QVERIFY(processing);
        QVERIFY(selectId(editor, 13));
        // The inner selection has to follow the outer one, since selecting the entry is what fills
        // the processing list with row 50.
        QVERIFY(selectId(*processing, 50));
        auto *managements = page<IndustrialWasteManagements>(*processing);
        QVERIFY(managements);
        // An empty text means that the refusals matched the expected list, itself empty for the
        // accepted date. Any difference comes back as text and is shown when the check fails.
        const QString mismatch = FormWalk::ruleMismatch(managements, typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    void groupsShowTheirLists()
    {
        QVERIFY(ModuleDatabase::run({ "INSERT INTO industrial_waste_cars(id, industrialWaste_id) VALUES(50, 13)" }));
        IndustrialWastes editor;
        editor.show();
        settle();
        auto *cars = editor.findChild<QGroupBox *>("cars");
        auto *electronics = editor.findChild<QGroupBox *>("electronics");
        QWidget *carList = editor.findChild<QWidget *>("wasteCars");
        QWidget *electronicList = editor.findChild<QWidget *>("wasteElectronics");
        // The page has to sit inside the holder widget, because the checks below judge whether the
        // list is shown by that holder.
        QVERIFY(page<IndustrialWasteCars>(editor)->parentWidget() == carList);
        QVERIFY(page<IndustrialWasteElectronics>(editor)->parentWidget() == electronicList);
        QCOMPARE(carList->layout()->contentsMargins(), QMargins());

        // The ticks come from the rows of the selected entry: 13 has one vehicle and no equipment.
        QVERIFY(selectId(editor, 13));
        QVERIFY(cars->isChecked());
        QVERIFY(!carList->isHidden());
        QVERIFY(!electronics->isChecked());
        QVERIFY(electronicList->isHidden());

        // Unticking hides the list and deletes nothing; ticking shows it again.
        click(cars);
        QVERIFY(!cars->isChecked());
        QVERIFY(carList->isHidden());
        QCOMPARE(count("SELECT COUNT(*) FROM industrial_waste_cars"), 1);
        // The equipment box can be ticked while it has no rows; that is how the first row gets
        // added.
        click(electronics);
        QVERIFY(!electronicList->isHidden());

        // An entry without vehicles unticks the box again.
        QVERIFY(selectId(editor, 12));
        // Both boxes follow the new entry, the equipment box ticked by hand included, so a tick
        // does not carry over from one entry to the next.
        QVERIFY(!cars->isChecked());
        QVERIFY(carList->isHidden());
        QVERIFY(!electronics->isChecked());
    }

    void managementWastes_data()
    {
        QTest::addColumn<QStringList>("users");
        QTest::addColumn<QVariant>("userId");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QVariant>("stored");
        // With users 3 and 7 the highest id, 7, is stored. The typed mass uses the decimal comma
        // and is read back as the number 2.5.
        QTest::newRow("newest user, 2.5 Mg") << QStringList{ "INSERT INTO users(id) VALUES(3), (7)" } << QVariant(7)
                                            << "2,5" << QVariant(2.5);
        // Without users and with an empty field, both columns must hold NULL, not 0.
        QTest::newRow("no users, no mass") << QStringList() << QVariant() << "" << QVariant();
    }

    void managementWastes()
    {
        QFETCH(QStringList, users);
        QFETCH(QVariant, userId);
        QFETCH(QString, mass);
        QFETCH(QVariant, stored);
        // The users are cleared first, so the case with no users really has none; the data row
        // then adds its own. Management 20 belongs to entry 12.
        QVERIFY(ModuleDatabase::run(QStringList{ "DELETE FROM users",
                                                 "INSERT INTO industrial_waste_managements(id, industrialWaste_id, "
                                                 "industrialWasteManagementType_id) VALUES(20, 12, 3)" }
                                    + users));
        IndustrialWasteManagements managements;
        settle();
        managements.updateParentId(12);
        settle();
        QVERIFY(selectId(managements, 20));
        // Selecting management 20 gives the nested page its parent; the waste added next takes its
        // key from there.
        auto *wastes = page<IndustrialWasteManagementWastes>(managements);
        QVERIFY(wastes);
        QCOMPARE(wastes->parentId(), 20);
        wastes->newButton()->click();
        settle();
        wastes->centralWidget()->findChild<NumberEdit *>("originWeight")->setText(mass);
        wastes->centralWidget()->findChild<DateEdit *>("originDate")->setDate(QDate(2023, 11, 5));
        accept(*wastes);

        QSqlQuery query;
        // Entries 12 and 13 have no management key, so the condition leaves the waste just saved.
        QVERIFY(query.exec("SELECT id, industrialWasteManagement_id, industrialWasteOperationType_id, user_id, "
                           "originWeight, originDate, template FROM industrial_wastes "
                           "WHERE industrialWasteManagement_id IS NOT NULL"));
        QVERIFY(query.next());
        const int id = query.value(0).toInt();
        QCOMPARE(query.value(1).toInt(), 20);
        QCOMPARE(query.value(2).toInt(), 5);
        // NULL is compared separately from the value, because a NULL converts to 0 and toInt()
        // alone could not tell the two apart.
        QCOMPARE(query.value(3).isNull(), userId.isNull());
        QCOMPARE(query.value(3).toInt(), userId.toInt());
        QCOMPARE(query.value(4).isNull(), stored.isNull());
        QCOMPARE(query.value(4).toDouble(), stored.toDouble());
        QCOMPARE(query.value(5).toString(), QStringLiteral("2023-11-05"));
        // The entries from init() have template 0, this one NULL. The register has to list it all
        // the same, as checked at the end.
        QVERIFY(query.value(6).isNull());
        QVERIFY(!query.next());
        QCOMPARE(wastes->rowCount(), 1);

        // The register lists it in the year of its production, as waste production.
        Session::instance().setTemp(QStringLiteral("filter_year"), QStringLiteral("2023"));
        // The filter is set before the register is built. Entries 12 and 13 date from 2024 and
        // drop out, so the new waste of 2023-11-05 stands alone.
        IndustrialWastes entries;
        settle();
        QCOMPARE(EditorList::modelColumn(entries, 0), (QVariantList{ id }));
        QCOMPARE(EditorList::columnTexts(entries, "Rodzaj operacji"), (QStringList{ "Wytworzenie odpadów" }));
    }

    void removingAVehicleRemovesItsManagements_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("column");
        QTest::newRow("vehicles") << "industrial_waste_cars" << "industrialWasteCar_id";
        QTest::newRow("equipment") << "industrial_waste_electronics" << "industrialWasteElectronic_id";
    }

    void removingAVehicleRemovesItsManagements()
    {
        QFETCH(QString, table);
        QFETCH(QString, column);
        // Two parallel chains under entry 12: 50 with management 60 and 51 with management 61,
        // each management with a thermal and a transfer row. Removing 50 must take the first chain
        // and leave the second whole. Entry 90 was produced by management 60.
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("INSERT INTO %1(id, industrialWaste_id) VALUES(50, 12), (51, 12)").arg(table),
                QStringLiteral("INSERT INTO industrial_waste_managements(id, %1) VALUES(60, 50), (61, 51)").arg(column),
                "INSERT INTO industrial_waste_management_thermals(industrialWasteManagement_id) VALUES(60), (61)",
                "INSERT INTO industrial_waste_management_transfers(industrialWasteManagement_id) VALUES(60), (61)",
                "INSERT INTO industrial_wastes(id, industrialWasteManagement_id, originDate) VALUES(90, 60, "
                "'2024-03-05')",
        }));
        // Removing asks for confirmation; Yes is given in the user's place.
        MessageAnswers answers(QMessageBox::Yes);
        IndustrialWastes editor;
        settle();
        QVERIFY(selectId(editor, 12));
        TableEditor *processing = processingPage(editor, table);
        QVERIFY(selectId(*processing, 50));
        processing->removeButton()->click();
        settle();
        QCOMPARE(ModuleDatabase::column(QStringLiteral("SELECT id FROM %1").arg(table)), (QVariantList{ 51 }));
        QCOMPARE(ModuleDatabase::column("SELECT id FROM industrial_waste_managements"), (QVariantList{ 61 }));
        QCOMPARE(ModuleDatabase::column("SELECT industrialWasteManagement_id FROM "
                                        "industrial_waste_management_thermals"),
                 (QVariantList{ 61 }));
        QCOMPARE(ModuleDatabase::column("SELECT industrialWasteManagement_id FROM "
                                        "industrial_waste_management_transfers"),
                 (QVariantList{ 61 }));
        // The waste the removed management produced stays in the register.
        QCOMPARE(count("SELECT COUNT(*) FROM industrial_wastes WHERE id=90"), 1);
    }

    void removingAnEntryLeavesNoUnreachableManagement()
    {
        // Managements hang on three kinds of parent: 60 directly on entry 12, 61 on its vehicle
        // 50, 62 on its equipment 51. 63 (through vehicle 52) and 64 belong to entry 13. Removing
        // 12 must remove 60, 61 and 62 and leave 63 and 64.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO industrial_waste_cars(id, industrialWaste_id) VALUES(50, 12), (52, 13)",
                "INSERT INTO industrial_waste_electronics(id, industrialWaste_id) VALUES(51, 12)",
                "INSERT INTO industrial_waste_managements(id, industrialWaste_id, industrialWasteCar_id, "
                "industrialWasteElectronic_id) VALUES(60, 12, NULL, NULL), (61, NULL, 50, NULL), "
                "(62, NULL, NULL, 51), (63, NULL, 52, NULL), (64, 13, NULL, NULL)",
                "INSERT INTO industrial_waste_management_transfers(industrialWasteManagement_id) VALUES(61), (63)",
                "INSERT INTO industrial_wastes(id, industrialWasteManagement_id, originDate) VALUES(90, 61, "
                "'2024-03-05')",
        }));
        MessageAnswers answers(QMessageBox::Yes);
        IndustrialWastes editor;
        settle();
        QVERIFY(selectId(editor, 12));
        editor.removeButton()->click();
        settle();
        // The question is asked once and names the entry by date and waste code; the managements
        // going with it cause no question of their own.
        QCOMPARE(answers.texts(), (QStringList{ "Usunąć wpis z 2024-03-01, 160104?" }));
        QCOMPARE(ModuleDatabase::column("SELECT id FROM industrial_waste_managements ORDER BY id"),
                 (QVariantList{ 63, 64 }));
        // Counts managements whose vehicle or equipment no longer exists. No page could reach such
        // a row, as the lists are opened through the parent.
        QCOMPARE(count("SELECT COUNT(*) FROM industrial_waste_managements m WHERE "
                       "(m.industrialWasteCar_id IS NOT NULL AND m.industrialWasteCar_id NOT IN "
                       "(SELECT id FROM industrial_waste_cars)) OR (m.industrialWasteElectronic_id IS NOT NULL AND "
                       "m.industrialWasteElectronic_id NOT IN (SELECT id FROM industrial_waste_electronics))"),
                 0);
        QCOMPARE(ModuleDatabase::column("SELECT industrialWasteManagement_id FROM "
                                        "industrial_waste_management_transfers"),
                 (QVariantList{ 63 }));
        // Entry 90 outlives management 61, which produced it: it is a register entry in its own
        // right, not a part of entry 12.
        QCOMPARE(ModuleDatabase::column("SELECT id FROM industrial_wastes ORDER BY id"), (QVariantList{ 13, 90 }));
    }

    void failedCascadeRemovesNothing()
    {
        // The trigger aborts any deletion of a management, so the removal fails in a table below
        // the entry. Entry, vehicle and management must then all still be there.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO industrial_waste_cars(id, industrialWaste_id) VALUES(50, 12)",
                "INSERT INTO industrial_waste_managements(id, industrialWasteCar_id) VALUES(61, 50)",
                "CREATE TRIGGER t__refuse BEFORE DELETE ON industrial_waste_managements "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END",
        }));
        MessageAnswers answers(QMessageBox::Yes);
        IndustrialWastes editor;
        settle();
        QVERIFY(selectId(editor, 12));
        editor.removeButton()->click();
        settle();
        QCOMPARE(ModuleDatabase::column("SELECT id FROM industrial_wastes ORDER BY id"), (QVariantList{ 12, 13 }));
        QCOMPARE(ModuleDatabase::column("SELECT id FROM industrial_waste_cars"), (QVariantList{ 50 }));
        QCOMPARE(ModuleDatabase::column("SELECT id FROM industrial_waste_managements"), (QVariantList{ 61 }));
        // No transaction is left open.
        QVERIFY(QSqlDatabase::database().transaction());
        // Ends the transaction begun as a probe. SQLite refuses to begin one inside another, so a
        // successful start proved that the removal had closed its own.
        QSqlDatabase::database().rollback();
    }

private:
    // Replaced in init() and released in cleanup(), so it is set only while a test runs.
    QScopedPointer<ModuleDatabase> m_database;
};

// A class with Q_OBJECT declared in a source file needs its moc output included in that same file,
// after the class.
VESTRANO_TEST_MAIN(tst_IndustrialWasteChildren)
#include "tst_industrialwastechildren.moc"
