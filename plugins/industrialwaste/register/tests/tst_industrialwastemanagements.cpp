/*
 * Tests the management page of the register: the form and its bindings, the parts shown for each
 * management type and method, the one-to-one thermal and transfer rows, refused input and the
 * numbering of transfer cards. Each test writes managements into a fresh database, gives the page
 * a parent id, selects a row and then works on the widgets, which it finds by object name. Saving
 * goes through accept(), after which the tables are read directly. Several tests rely on the
 * management and its side rows being one save: all are stored or none is.
 */
#include "register/IndustrialWasteManagements.h"
#include "register/IndustrialWastes.h"

#include "DataMapper.h"
#include "DateEdit.h"
#include "FixedToday.h"
#include "NumberEdit.h"
#include "Session.h"
#include "SpecialField.h"
#include "Sql.h"
#include "TableModel.h"
#include "TableView.h"

#include "EditorActions.h"
#include "EditorList.h"
#include "MessageAnswers.h"
#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QToolButton>

using namespace EditorActions;

namespace {

// Looks a widget up by object name at any depth. T defaults to QWidget for checks that need no
// more than visibility or the enabled state.
template<typename T = QWidget>
T *child(const TableEditor &editor, const char *name)
{
    T *widget = editor.centralWidget()->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("no widget %s", name);
    // Null when the name or the type does not fit. Most callers use the result at once, so the
    // warning above is what explains a crash of the test.
    return widget;
}

// The widgets of the rows of a form layout, top to bottom, label before field.
QStringList rowWidgets(QFormLayout *layout)
{
    // Names are read from the layout and not from the parent's children, because widgets taken out
    // of the layout remain children of the group box.
    QStringList names;
    for (int row = 0; row < layout->rowCount(); ++row) {
        // A spanning item fills the whole row and has neither label nor field, so it gives one
        // name, such as "wastes" or "checkBox".
        if (QLayoutItem *span = layout->itemAt(row, QFormLayout::SpanningRole)) {
            names.append(span->widget()->objectName());
            continue;
        }
        for (auto role : { QFormLayout::LabelRole, QFormLayout::FieldRole }) {
            // A row may lack its label or its field, and an item may hold a layout or a spacer
            // with no widget; both are passed over.
            QLayoutItem *item = layout->itemAt(row, role);
            if (item && item->widget())
                names.append(item->widget()->objectName());
        }
    }
    return names;
}

QStringList itemTexts(const QComboBox *box)
{
    // Kept in the order of the box, which the comparisons check as well.
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    return texts;
}

QStringList codes(const QString &letter, int last)
{
    // Numbered from 1: codes("D", 3) gives D1, D2, D3. A last number below 1 gives an empty list.
    QStringList codes;
    for (int i = 1; i <= last; ++i)
        codes.append(letter + QString::number(i));
    return codes;
}

// The expected rows of the recovery group, as object names from top to bottom. These are the rows
// for no type and for the methods without a layout of their own.
const QStringList GeneralRows = { "methodLabel", "neutralizationMethod_id", "recoverySomeNumberLabel", "recoverySomeNumber",
                                  "recoveryPlaceLabel", "recoveryPlace", "recoveryCheckA", "recoveryCheckB",
                                  "neutralizationInstallationLabel", "neutralizationInstallation", "wastes", "checkBox" };
// The rows for D1 and D5, which ask for a dumping ground and a date.
const QStringList LandfillRows = { "methodLabel", "neutralizationMethod_id", "dumpingGroundLabel", "dumpingGround_id",
                                   "recoveryDateLabel", "recoveryDate", "recoveryPlaceLabel", "recoveryPlace" };
// Storage reuses the recoveryPlace field under a label of its own, so the same widget moves
// between layouts.
const QStringList StorageRows = { "methodLabel", "neutralizationMethod_id", "storagePlaceLabel", "recoveryPlace",
                                  "storagePurposeLabel", "storagepurposeid" };

QStringList recoveryRows()
{
    // The three extra rows follow recoveryPlace, which is at index 5, so they take 6, 7 and 8 and
    // recoveryCheckA moves to 9. Searching by name keeps this right when rows above are added.
    QStringList rows = GeneralRows;
    rows.insert(rows.indexOf("recoveryPlace") + 1, "extraD");
    rows.insert(rows.indexOf("extraD") + 1, "extraE");
    rows.insert(rows.indexOf("extraE") + 1, "extraF");
    return rows;
}

// The parts whose visibility depends on the type. "base" is not among them, since byType() expects
// it to be shown for each type.
const QStringList TypeParts = { "owner", "other", "BDOtransport", "extra", "transfers", "recovery", "time",
                                "timeLabel" };

// Opens the record dialog of the management of entry 1 with the id; false
// when the list lacks it.
bool openManagement(IndustrialWasteManagements &editor, int id)
{
    // The list has to be loaded for entry 1 before a row can be selected, hence settle() on both
    // sides of the parent change.
    settle();
    editor.updateParentId(1);
    settle();
    if (!selectId(editor, id))
        return false;
    // The edit button works on the current row, so it comes after the selection. The result is
    // false too when the dialog did not open.
    editor.editButton()->click();
    return editor.dialog()->isVisible();
}

} // namespace

// Entry 1 is the usual parent. The tests that build the page alone pass its id to
// updateParentId(), which stands in for selecting the entry in the register.
class tst_IndustrialWasteManagements : public QObject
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
        // The flag lives in the session singleton and would survive from a test that ended with
        // unsaved edits; sideRows() expects it to be clear.
        Session::instance().setUnsavedChanges(false);
        // Entry 1 holds a packaging waste, entry 2 a construction waste, entry 3 none.
        QVERIFY(ModuleDatabase::run({
                "DELETE FROM industrial_wastes",
                "DELETE FROM industrial_waste_managements",
                "INSERT INTO industrial_wastes(id, waste_id, originDate, template) VALUES"
                "(1, (SELECT id FROM wastes WHERE code='150101'), '2024-01-10', 0),"
                "(2, (SELECT id FROM wastes WHERE code='170101'), '2024-01-11', 0),"
                "(3, NULL, '2024-01-12', 0)",
        }));
    }

    void cleanup()
    {
        m_database.reset();
    }

    void form()
    {
        IndustrialWasteManagements editor;
        settle();
        QCOMPARE(editor.centralWidget()->windowTitle(), QStringLiteral("Zagospodarowanie odpadów"));

        // Every column but the key and the parent columns has exactly one widget, which is bound.
        const QSqlRecord columns = QSqlDatabase::database().record(QStringLiteral("industrial_waste_managements"));
        // The key and the three possible parent columns are set by the page, not typed, so no
        // widget may carry their names.
        const QStringList unbound = { "id", "industrialWaste_id", "industrialWasteCar_id",
                                      "industrialWasteElectronic_id" };
        // Goes by the columns of the real table, so a column added there without a widget makes
        // this test fail.
        for (int i = 0; i < columns.count(); ++i) {
            const QString column = columns.fieldName(i);
            const QList<QWidget *> widgets = editor.centralWidget()->findChildren<QWidget *>(column);
            // Two widgets of one name would be as bad as none: a lookup by name would find just
            // one of them, and the other would never be saved.
            QVERIFY2(widgets.size() == (unbound.contains(column) ? 0 : 1), qPrintable(column));
            if (!unbound.contains(column))
                QVERIFY2(editor.dataMapper()->widget(column) == widgets.first(), qPrintable(column));
        }
        // The two side groups write to tables of their own. A widget in them named like a
        // management column would be counted as the widget of that column.
        for (const char *group : { "thermals", "transfers" }) {
            for (QWidget *widget : child(editor, group)->findChildren<QWidget *>())
                QVERIFY2(columns.indexOf(widget->objectName()) < 0, qPrintable(widget->objectName()));
        }

        // Captions kept as they are, blanks and spelling included.
        const QList<QPair<const char *, QString>> captions = {
            { "label_8", "Komentarz na karcie przekazania" },
            { "label_5", "Przekazanie  odpadu do innego zakładu należącego do tego samego posiadacza:" },
            { "label_27", "Recyklingu materiału:" },
            { "label_29", "Termicznego przekształcenia we współspalarniach odpadów z odzyskiem energii:" },
        };
        for (const auto &caption : captions)
            QCOMPARE(child<QLabel>(editor, caption.first)->text(), caption.second);
        QVERIFY(child<QLabel>(editor, "label_26")->text().contains("odzyskowi/recyklingowi"));
        QCOMPARE(child<QCheckBox>(editor, "checkBox")->text(), QStringLiteral("Termiczne przekształcanie odpadów"));
        // The box is shown for information and cannot be ticked by the user.
        QVERIFY(!child(editor, "checkBox")->isEnabled());
        QCOMPARE(child<QRadioButton>(editor, "transferA3")->text(),
                 QStringLiteral("Transfer odpadów innych\n niż niebezpieczne"));

        // In a Qt input mask 0 stands for a digit that may be missing, so half a time can be
        // typed; impossibleValuesAreRefused() covers what happens then.
        for (const char *name : { "time", "timeT", "timeTP" })
            QCOMPARE(child<QLineEdit>(editor, name)->inputMask(), QStringLiteral("00-00"));
        // text() leaves out the blanks of a mask but keeps its separator, so an empty time reads
        // "-" and not an empty string.
        QCOMPARE(child<QLineEdit>(editor, "timeTP")->text(), QStringLiteral("-"));
        // The caption the label has until a number given before is known; numbering() expects it
        // again when there is none.
        QCOMPARE(child<QLabel>(editor, "previousNumber")->text(), QStringLiteral("b"));

        // Units: megagrams on the management's masses, kilograms on the packaging masses.
        for (const char *name : { "weight", "weightPartA", "weightPartB" })
            QCOMPARE(child<NumberEdit>(editor, name)->suffix(), QStringLiteral("Mg "));
        for (const char *name : { "weightA", "weightB", "weightC", "weightD", "weightE" })
            QCOMPARE(child<NumberEdit>(editor, name)->suffix(), QStringLiteral("kg "));
        // The dry mass shows no unit, unlike the other masses checked here.
        QCOMPARE(child<NumberEdit>(editor, "dryWeight")->suffix(), QString());

        // Three independent rows of exclusive choices.
        const QList<QPair<const char *, QStringList>> groups = {
            { "buttonGroup_5", { "transferA1", "transferA2", "transferA3" } },
            { "buttonGroup_6", { "transferB1", "transferB2" } },
            { "buttonGroup_4", { "transferC1", "transferC2" } },
        };
        for (const auto &group : groups) {
            // Each row needs its own button group: radio buttons of one parent without groups
            // would exclude each other across the rows.
            auto *buttons = editor.centralWidget()->findChild<QButtonGroup *>(group.first);
            QVERIFY(buttons && buttons->exclusive());
            QStringList names;
            for (QAbstractButton *button : buttons->buttons())
                names.append(button->objectName());
            QCOMPARE(names, group.second);
        }
        // An unticked group box disables its children, and click() does nothing on a disabled
        // button, so the group is ticked first.
        child<QGroupBox>(editor, "transfers")->setChecked(true);
        // A choice in row B followed by one in row A must leave B as it is and row C without any
        // choice.
        child<QRadioButton>(editor, "transferB1")->click();
        child<QRadioButton>(editor, "transferA2")->click();
        QVERIFY(!child<QRadioButton>(editor, "transferA1")->isChecked());
        QVERIFY(child<QRadioButton>(editor, "transferB1")->isChecked());
        QVERIFY(!child<QRadioButton>(editor, "transferC1")->isChecked() && !child<QRadioButton>(editor, "transferC2")->isChecked());

        QCOMPARE(EditorList::shownCaptions(editor), (QStringList{ "Rodzaj operacji", "Masa", "Data", "Odbiorca", "R/D" }));
    }

    void byType_data()
    {
        // The position is the index in the type box, not the stored key: key 1 is at position 0.
        // -1 means that no type is chosen.
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("methods");
        QTest::addColumn<QStringList>("rows");
        // The two captions differ in the colon. The one with it is the initial text, expected
        // while the type does not show the recovery group.
        const QString initial = QStringLiteral("Metoda unieszkodliwiania/odzysku:");
        const QString method = QStringLiteral("Metoda unieszkodliwiania/odzysku");
        QTest::newRow("none") << -1 << QStringList() << initial << QStringList() << GeneralRows;
        QTest::newRow("transfer") << 0 << QStringList{ "owner", "other", "BDOtransport", "extra", "transfers", "time",
                                                        "timeLabel" }
                                  << initial << QStringList() << GeneralRows;
        // Disposal offers D1 to D15 and recovery R1 to R15; recovery also gets the three extra
        // rows.
        QTest::newRow("disposal") << 1 << QStringList{ "recovery" } << method << codes("D", 15) << GeneralRows;
        QTest::newRow("recovery") << 2 << QStringList{ "recovery" } << method << codes("R", 15) << recoveryRows();
        // Storage has a short list of its own, in which "-" is an entry that can be chosen, unlike
        // the index -1 for no choice.
        QTest::newRow("storage") << 3 << QStringList{ "recovery" } << QStringLiteral("Metoda magazynowania")
                                 << QStringList{ "R13", "D15", "-" } << StorageRows;
        // Own processing shows none of the changing parts, just like no type at all.
        QTest::newRow("own processing") << 4 << QStringList() << initial << QStringList() << GeneralRows;
    }

    void byType()
    {
        QFETCH(int, position);
        QFETCH(QStringList, shown);
        QFETCH(QString, caption);
        QFETCH(QStringList, methods);
        QFETCH(QStringList, rows);
        // Stored without type and method, so both boxes have to start without a choice.
        QVERIFY(ModuleDatabase::run({ "INSERT INTO industrial_waste_managements(id, industrialWaste_id, date) VALUES(10, 1, '2024-05-01')" }));
        IndustrialWasteManagements editor;
        settle();
        editor.updateParentId(1);
        settle();
        QVERIFY(selectId(editor, 10));
        auto *types = child<QComboBox>(editor, "industrialWasteManagementType_id");
        QCOMPARE(types->currentIndex(), -1);
        types->setCurrentIndex(position);

        // The page is never shown in this test, so isVisible() would be false for everything.
        // isHidden() tells whether a widget was hidden itself. The two sides must differ: hidden
        // exactly when the part is not listed.
        for (const QString &part : TypeParts)
            QVERIFY2(child(editor, qPrintable(part))->isHidden() != shown.contains(part), qPrintable(part));
        QVERIFY(!child(editor, "base")->isHidden());
        QCOMPARE(child<QLabel>(editor, "methodLabel")->text(), caption);
        auto *methodBox = child<QComboBox>(editor, "neutralizationMethod_id");
        // The storage entries are compared whole. The other lists carry a description after the
        // code, so just the first word of each is taken.
        if (position == 3) {
            QCOMPARE(itemTexts(methodBox), methods);
        } else if (!methods.isEmpty()) {
            QStringList first;
            for (const QString &text : itemTexts(methodBox))
                first.append(text.section(' ', 0, 0));
            QCOMPARE(first, methods);
        }
        // A stored empty method leaves nothing chosen.
        QCOMPARE(methodBox->currentIndex(), -1);
        // An empty list of methods is not compared with the box, as the box is inside the recovery
        // group, hidden for those types.
        auto *recovery = child<QGroupBox>(editor, "recovery");
        QCOMPARE(rowWidgets(recovery->findChild<QFormLayout *>("formLayout_3")), rows);
        // Widgets outside the current layout stay children of the group and would be drawn over
        // the others unless hidden. Direct children are enough, since the rows are made of them.
        for (QWidget *widget : recovery->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(widget->isHidden() != rows.contains(widget->objectName()), qPrintable(widget->objectName()));
    }

    void disposalMethods()
    {
        // The record holds R5 and no type, so the stored method does not occur in the list for
        // disposal.
        QVERIFY(ModuleDatabase::run({ "INSERT INTO industrial_waste_managements(id, industrialWaste_id, date, "
                                      "neutralizationMethod_id) VALUES(10, 1, '2024-05-01', (SELECT id FROM "
                                      "neutralization_methods WHERE name='R5'))" }));
        IndustrialWasteManagements editor;
        settle();
        editor.updateParentId(1);
        settle();
        QVERIFY(selectId(editor, 10));
        child<QComboBox>(editor, "industrialWasteManagementType_id")->setCurrentIndex(1);
        auto *methods = child<QComboBox>(editor, "neutralizationMethod_id");
        auto *layout = child<QGroupBox>(editor, "recovery")->findChild<QFormLayout *>("formLayout_3");
        // R5 is not offered here and the box falls back to its first entry, D1. With no stored
        // method, as in byType(), it stays at -1.
        QCOMPARE(methods->currentText().section(' ', 0, 0), QStringLiteral("D1"));
        QCOMPARE(rowWidgets(layout), LandfillRows);
        // D2 is at index 1, as the codes start at 1 and the positions at 0. Moving from D1 to D2
        // and on to D5 swaps the layout both ways.
        methods->setCurrentIndex(1);
        QCOMPARE(methods->currentText().section(' ', 0, 0), QStringLiteral("D2"));
        QCOMPARE(rowWidgets(layout), GeneralRows);
        // The row was out of the layout under D1; it has to come back with its caption and not
        // just with its field.
        QCOMPARE(child<QLabel>(editor, "recoverySomeNumberLabel")->text(), QStringLiteral("Liczba porządkowa:"));
        QVERIFY(!child(editor, "checkBox")->isHidden());
        QVERIFY(!child(editor, "checkBox")->isEnabled());
        methods->setCurrentIndex(4);
        QCOMPARE(methods->currentText().section(' ', 0, 0), QStringLiteral("D5"));
        QCOMPARE(rowWidgets(layout), LandfillRows);

        // Back under recovery the stored R5 is chosen again.
        child<QComboBox>(editor, "industrialWasteManagementType_id")->setCurrentIndex(2);
        QCOMPARE(methods->currentText().section(' ', 0, 0), QStringLiteral("R5"));
    }

    void packagingGroup_data()
    {
        // The entries are those of init(). The third has no waste, so there is no code to judge by
        // and the group stays hidden.
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("shown");
        QTest::newRow("150101") << 1 << true;
        QTest::newRow("170101") << 2 << false;
        QTest::newRow("no waste") << 3 << false;
    }

    void packagingGroup()
    {
        QFETCH(int, entry);
        QFETCH(bool, shown);
        // The whole register is needed here: whether the group is shown depends on the waste of
        // the selected entry, which the page gets from its parent.
        IndustrialWastes card;
        settle();
        auto *managements = card.findChild<IndustrialWasteManagements *>();
        QVERIFY(managements);
        // Pages of the same class also sit below the vehicle and equipment pages, so the place of
        // the one found is checked.
        QVERIFY(card.findChild<QGroupBox *>("managements")->isAncestorOf(managements));
        // Column 0 holds the id. Selecting the row in the table takes the same way as a user's
        // click.
        for (int row = 0; row < card.model()->rowCount(); ++row) {
            if (card.model()->data(card.model()->index(row, 0)).toInt() == entry)
                card.table()->selectRow(row);
        }
        settle();
        QCOMPARE(card.currentId(), entry);
        QCOMPARE(managements->parentId(), entry);
        QCOMPARE(!child(*managements, "thermals")->isHidden(), shown);
        // The masses of parts for reuse belong to vehicles and equipment only.
        for (const char *name : { "weightPartA", "weightPartB", "weightPartALabel", "weightPartBLabel" })
            QVERIFY(child(*managements, name)->isHidden());
    }

    void vehicleManagements()
    {
        // The constructor argument names the parent column. With the vehicle column the page shows
        // the packaging group and the masses of parts, which packagingGroup() finds hidden or
        // dependent on the waste.
        IndustrialWasteManagements editor(QStringLiteral("industrialWasteCar_id"));
        settle();
        // The test stores no vehicle 4 of its own; the parts are shown because of the parent
        // column, not because of a management record.
        editor.updateParentId(4);
        settle();
        for (const char *name : { "thermals", "weightPartA", "weightPartB", "weightPartALabel", "weightPartBLabel" })
            QVERIFY2(!child(editor, name)->isHidden(), name);
    }

    void sideRows()
    {
        // Management 10 has a transfer row, 11 has none, so changing between them shows both
        // loading and clearing. The fields hold the position of the chosen button counted from 0:
        // 2, 1, 1 stand for A3, B2, C2.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO industrial_waste_managements(id, industrialWaste_id, industrialWasteManagementType_id, date) "
                "VALUES(10, 1, 1, '2024-05-01'), (11, 1, 1, '2024-05-01')",
                "INSERT INTO industrial_waste_management_transfers(industrialWasteManagement_id, code, description, "
                "owner, neutralization, fieldA, fieldB, fieldC) VALUES(10, 'K1', 'opis', 0, 0, 2, 1, 1)",
        }));
        MessageAnswers answers;
        IndustrialWasteManagements editor;
        settle();
        editor.updateParentId(1);
        settle();
        auto *thermals = child<QGroupBox>(editor, "thermals");
        auto *transfers = child<QGroupBox>(editor, "transfers");
        // Filling the widgets emits the same change signals as typing. Loading a record must not
        // pass for an edit, neither in the mapper nor in the session flag.
        const auto unedited = [&editor] {
            return !editor.dataMapper()->unsavedData() && !Session::instance().unsavedChanges();
        };

        // A stored transfer row shows its choices and saves back unchanged.
        QVERIFY(selectId(editor, 10));
        QVERIFY(unedited());
        QVERIFY(transfers->isChecked());
        QVERIFY(!transfers->isHidden());
        for (const char *name : { "transferA3", "transferB2", "transferC2" })
            QVERIFY2(child<QRadioButton>(editor, name)->isChecked(), name);
        QCOMPARE(child<QLineEdit>(editor, "transferCode")->text(), QStringLiteral("K1"));
        QVERIFY(!child(editor, "transferCode")->isHidden());
        QVERIFY(!thermals->isChecked());
        // The fields of an unticked group are hidden as well as disabled.
        QVERIFY(child(editor, "weightA")->isHidden());

        // Ticking the packaging group: saved twice, it still has one row; an
        // empty field stores nothing; the transfer row nobody touched keeps
        // its key.
        const QVariant transferKey = ModuleDatabase::scalar("SELECT id FROM industrial_waste_management_transfers");
        // Ticking the group is what creates its row on saving; the mass is typed after it, as the
        // field is hidden until then.
        thermals->setChecked(true);
        child<NumberEdit>(editor, "weightA")->setText(QStringLiteral("12,5"));
        accept(editor);
        // The second save finds the row of the first one. If it inserted blindly, the query below
        // would return two rows.
        accept(editor);
        // quote() spells NULL as text. Without it, a single NULL would turn the whole joined value
        // into NULL and hide the other columns.
        QCOMPARE(ModuleDatabase::column("SELECT quote(weightA) || '|' || quote(weightB) || '|' || quote(weightE) FROM "
                                        "industrial_waste_management_thermals WHERE industrialWasteManagement_id=10"),
                 (QVariantList{ "12.5|NULL|NULL" }));
        // The same key shows that the row was neither deleted nor written anew during two saves.
        QCOMPARE(ModuleDatabase::scalar("SELECT id FROM industrial_waste_management_transfers"), transferKey);
        // Joined in column order: K1, opis, owner 0, neutralization 0, then 2, 1, 1. A column lost
        // to NULL would make the whole value NULL.
        QCOMPARE(ModuleDatabase::column("SELECT code || description || owner || neutralization || fieldA || fieldB || "
                                        "fieldC FROM industrial_waste_management_transfers"),
                 (QVariantList{ "K1opis00211" }));
        QVERIFY(answers.texts().isEmpty());

        // A management without a transfer row shows the group unticked and emptied.
        QVERIFY(selectId(editor, 11));
        // Moving to a record without side rows clears the widgets, and clearing must not count as
        // an edit either.
        QVERIFY(unedited());
        QVERIFY(!transfers->isChecked());
        QVERIFY(!thermals->isChecked());
        // Values left over from management 10 would be written to 11 as soon as its group is
        // ticked.
        QCOMPARE(child<QLineEdit>(editor, "transferCode")->text(), QString());
        QCOMPARE(child<QPlainTextEdit>(editor, "transferDescription")->toPlainText(), QString());
        QCOMPARE(child<SpecialField>(editor, "transferOwner_id")->property("value").toInt(), 0);
        QVERIFY(child<NumberEdit>(editor, "weightA")->empty());
        QVERIFY(child(editor, "transferCode")->isHidden());

        // Back on the first: both rows load; unticking the packaging group removes its row.
        QVERIFY(selectId(editor, 10));
        // The thermal row now comes from the database, so this also shows that loading two side
        // rows leaves the record unedited.
        QVERIFY(unedited());
        QVERIFY(thermals->isChecked());
        QCOMPARE(child<NumberEdit>(editor, "weightA")->value(), 12.5);
        QVERIFY(!child(editor, "weightA")->isHidden());
        thermals->setChecked(false);
        // A ticked group still writes its row while the type hides it.
        child<QComboBox>(editor, "industrialWasteManagementType_id")->setCurrentIndex(1);
        // Type position 1 is disposal, which hides the transfer group. Being hidden is not being
        // unticked: the tick alone decides whether the row is kept.
        QVERIFY(transfers->isHidden());
        accept(editor);
        // The unticked group has lost its row, and the hidden but ticked one still has its own
        // after the same save.
        QCOMPARE(ModuleDatabase::scalar("SELECT COUNT(*) FROM industrial_waste_management_thermals").toInt(), 0);
        QCOMPARE(ModuleDatabase::scalar("SELECT COUNT(*) FROM industrial_waste_management_transfers "
                                        "WHERE industrialWasteManagement_id=10").toInt(), 1);
    }

    // A side row follows the management's rule: nobody touched it, it stays
    // as stored, key and NULLs kept; one field edited, it holds that field
    // and keeps every other column, NULL staying NULL (no picker becomes 0,
    // no row of buttons a choice).
    void sideRowsKeepWhatNobodyTouched_data()
    {
        // Each row names the widget edited and the transfer row expected afterwards, with its
        // columns joined by "|".
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("transfer");
        // Here the text starts with the key 23, since the side row was not touched and has to stay
        // the same row.
        QTest::newRow("the date") << "date" << "23|10|NULL|NULL|NULL|NULL|NULL|NULL|NULL";
        QTest::newRow("the method's code") << "transferCode" << "10|'P-1'|NULL|NULL|NULL|NULL|NULL|NULL";
        // A2 is the second button of its row, so fieldA becomes 1. The two other rows of buttons
        // have no choice and stay NULL.
        QTest::newRow("the kind of transfer") << "transferA2" << "10|NULL|NULL|NULL|NULL|1|NULL|NULL";
    }
    void sideRowsKeepWhatNobodyTouched()
    {
        QFETCH(QString, edited);
        QFETCH(QString, transfer);
        // Values are given for the columns in table order: the transfer row has key 23 and nothing
        // but its parent, the thermal row key 5 and one mass of 1.5.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO industrial_waste_managements(id, industrialWaste_id, industrialWasteManagementType_id, date) "
                "VALUES(10, 1, 1, '2024-05-01')",
                "INSERT INTO industrial_waste_management_transfers VALUES(23, 10, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
                "INSERT INTO industrial_waste_management_thermals VALUES(5, 10, 1.5, NULL, NULL, NULL, NULL)",
        }));
        MessageAnswers answers;
        IndustrialWasteManagements editor;
        QVERIFY(openManagement(editor, 10));
        // The date belongs to the management itself, the other two widgets to the transfer row.
        // Anything but the first two names is taken for a radio button.
        if (edited == QLatin1String("date"))
            child<DateEdit>(editor, "date")->setDate(QDate(2024, 5, 2));
        else if (edited == QLatin1String("transferCode"))
            child<QLineEdit>(editor, "transferCode")->setText(QStringLiteral("P-1"));
        else
            child<QRadioButton>(editor, edited.toLatin1().constData())->click();
        accept(editor);
        QVERIFY2(answers.texts().isEmpty(), qPrintable(answers.texts().join(QLatin1Char('|'))));
        // The key is compared when the transfer row was not edited. A changed side row is written
        // with an INSERT, as the trigger in failedSideRowUndoesTheWholeSave() relies on, so its
        // key is left open.
        const QString key = edited == QLatin1String("date") ? QStringLiteral("id || '|' || ") : QString();
        QCOMPARE(ModuleDatabase::column(QStringLiteral("SELECT %1industrialWasteManagement_id || '|' || quote(code) || '|' "
                                                       "|| quote(description) || '|' || quote(owner) || '|' || "
                                                       "quote(neutralization) || '|' || quote(fieldA) || '|' || "
                                                       "quote(fieldB) || '|' || quote(fieldC) FROM "
                                                       "industrial_waste_management_transfers")
                                                .arg(key)),
                 QVariantList{ transfer });
        // No case edits the packaging masses, so key 5, the 1.5 and the NULL must come through all
        // three.
        QCOMPARE(ModuleDatabase::column("SELECT id || '|' || quote(weightA) || '|' || quote(weightB) FROM "
                                        "industrial_waste_management_thermals"),
                 QVariantList{ "5|1.5|NULL" });
    }

    // The side rows are part of the save: when one cannot be written,
    // nothing of the save is, the dialog keeps what was typed, and the next
    // OK stores it all.
    void failedSideRowUndoesTheWholeSave()
    {
        // The trigger refuses new thermal rows. The INSERT for management 10 stands before the
        // trigger is created, so the stored 3 gets in.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO industrial_waste_managements(id, industrialWaste_id, industrialWasteManagementType_id, date) "
                "VALUES(10, 1, 1, '2024-05-01')",
                "INSERT INTO industrial_waste_management_thermals(industrialWasteManagement_id, weightA) VALUES(10, 3)",
                "INSERT INTO industrial_waste_management_transfers(industrialWasteManagement_id, code) VALUES(10, 'K')",
                "CREATE TRIGGER t__refuse BEFORE INSERT ON industrial_waste_management_thermals "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END",
        }));
        MessageAnswers answers;
        IndustrialWasteManagements editor;
        QVERIFY(openManagement(editor, 10));
        // One edit in each of the three tables, so a partly stored save would show whichever of
        // them was written first.
        child<NumberEdit>(editor, "weightA")->setText(QStringLiteral("4"));
        child<QLineEdit>(editor, "transferCode")->setText(QStringLiteral("nowy"));
        child<QLineEdit>(editor, "recoverySomeNumber")->setText(QStringLiteral("7"));
        accept(editor);
        // The old mass is still there: whatever the save had done to the row before the refusal
        // was undone.
        QCOMPARE(ModuleDatabase::column("SELECT weightA FROM industrial_waste_management_thermals"),
                 (QVariantList{ 3.0 }));
        QCOMPARE(ModuleDatabase::column("SELECT code FROM industrial_waste_management_transfers"),
                 (QVariantList{ "K" }));
        // The management's own column was not stored either, though nothing was wrong with it.
        QVERIFY(ModuleDatabase::scalar("SELECT recoverySomeNumber FROM industrial_waste_managements").isNull());
        QCOMPARE(answers.asked().size(), 1);
        // The beginning is compared and not the whole text, which goes on after this part.
        QVERIFY2(answers.texts().first().startsWith(QStringLiteral("Nie udało się zapisać zmian.\nZmiana narusza reguły bazy danych")),
                 qPrintable(answers.texts().first()));
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QVERIFY(editor.dialog()->isVisible());
        // The typed text has to stay in the widgets, not just in the dialog: the second OK below
        // has nothing else to save from.
        QCOMPARE(child<NumberEdit>(editor, "weightA")->text(), QStringLiteral("4"));
        QCOMPARE(child<QLineEdit>(editor, "transferCode")->text(), QStringLiteral("nowy"));
        QCOMPARE(child<QLineEdit>(editor, "recoverySomeNumber")->text(), QStringLiteral("7"));
        // No transaction is left open.
        QVERIFY(QSqlDatabase::database().transaction());
        // Ends the transaction begun as a probe, so that the second save can begin its own.
        QSqlDatabase::database().rollback();

        QVERIFY(ModuleDatabase::run({ "DROP TRIGGER t__refuse" }));
        // Nothing is typed again. The failed save must have left the record marked as edited, side
        // rows included, or this OK would store nothing.
        accept(editor);
        // Still the one message from the first attempt, so the second save went through without
        // any.
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(ModuleDatabase::column("SELECT weightA FROM industrial_waste_management_thermals"),
                 (QVariantList{ 4.0 }));
        QCOMPARE(ModuleDatabase::column("SELECT code FROM industrial_waste_management_transfers"),
                 (QVariantList{ "nowy" }));
        QCOMPARE(ModuleDatabase::scalar("SELECT recoverySomeNumber FROM industrial_waste_managements").toString(),
                 QStringLiteral("7"));
    }

    // The masses of a management are never negative and its times of the
    // transfer card are times of day: anything else is refused at OK,
    // naming the field, and nothing is stored.
    void impossibleValuesAreRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        // The first case checks the full wording, with the field's caption and its group; the
        // others check just the value and the reason.
        QTest::newRow("negative mass") << "weight" << "-5" << "„Masa odpadów ogółem” w grupie "
                                                              "„Zagospodarowanie odpadów”: „-5” jest "
                                                              "liczbą ujemną";
        QTest::newRow("negative dry mass") << "dryWeight" << "-0,5" << "„-0,5” jest liczbą ujemną";
        QTest::newRow("negative packaging mass") << "weightA" << "-1" << "„-1” jest liczbą ujemną";
        // The mask puts in the separator, so the typed 2599 becomes 25-99. It takes any digits;
        // that hours end before 25 is checked at OK.
        QTest::newRow("no such time") << "time" << "2599" << "„25-99” nie jest godziną";
        // Two digits fill just the first half, and the text reads "12-".
        QTest::newRow("half a time") << "timeT" << "12" << "„12-” nie jest godziną";
    }
    void impossibleValuesAreRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        // A valid record with a mass of 2.5, so the one thing to refuse is the value typed below.
        QVERIFY(ModuleDatabase::run({
                "INSERT INTO industrial_waste_managements(id, industrialWaste_id, weight, date) "
                "VALUES(10, 1, 2.5, '2024-01-15')" }));
        MessageAnswers answers;
        IndustrialWasteManagements editor;
        QVERIFY(openManagement(editor, 10));
        // The packaging masses are typed once their group is ticked.
        if (field == QLatin1String("weightA"))
            child<QGroupBox>(editor, "thermals")->setChecked(true);
        // The number fields are found as QLineEdit too, so one path serves masses and times.
        auto *edit = child<QLineEdit>(editor, qPrintable(field));
        edit->selectAll();
        // Real key strokes pass through the input mask and any validator, which setText() would
        // partly get round. Selecting all first makes them replace the stored value.
        QTest::keyClicks(edit, typed);
        accept(editor);
        // One message per OK, even though the dialog stays open.
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().startsWith(QStringLiteral("Nie zapisano zmian.\nPole „")),
                 qPrintable(answers.texts().first()));
        QVERIFY2(answers.texts().first().contains(reason), qPrintable(answers.texts().first()));
        QVERIFY(editor.dialog()->isVisible());
        // The stored mass is looked at in each case, as a refused field must hold back the rest of
        // the record too.
        QCOMPARE(ModuleDatabase::scalar("SELECT weight FROM industrial_waste_managements").toDouble(), 2.5);
    }

    void numbering_data()
    {
        QTest::addColumn<QString>("parentColumn");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("numberA");
        QTest::addColumn<QString>("numberB");
        QTest::addColumn<QString>("preview");
        const QString entry = QStringLiteral("industrialWaste_id");
        // Nothing to continue, so the number starts at 1 in the year of the fixed day, 2024, and
        // the label keeps its "b".
        QTest::newRow("none numbered") << entry << QStringList() << "1" << "2024" << "b";
        // Each tuple is id, entry, number, series. Numbers run across entries: 5 of entry 2 and 7
        // of entry 3 make 8 for entry 5.
        const QStringList seven = { "(20, 2, 5, '2020')", "(21, 3, 7, '2020')" };
        QTest::newRow("another entry") << entry << seven << "8" << "2020" << "Poprzedni nr: 7/2020";
        // A management under a vehicle continues the same sequence as those under entries, since
        // all of them share one table.
        QTest::newRow("a vehicle") << QStringLiteral("industrialWasteCar_id") << seven << "8" << "2020"
                                   << "Poprzedni nr: 7/2020";
        // The last added row decides the series, 2021, whose highest number is 1. The 40 belongs
        // to 2020 and does not count, so 2 comes next.
        QTest::newRow("series added last") << entry << QStringList{ "(20, 2, 40, '2020')", "(21, 2, 1, '2021')" }
                                           << "2" << "2021" << "Poprzedni nr: 1/2021";
        // Rows 21 to 24 each lack one half, as NULL or as an empty text. Although they are newer,
        // the series comes from row 20, and 5 gives 6.
        QTest::newRow("one part ignored")
                << entry << QStringList{ "(20, 2, 5, '2020')", "(21, 2, NULL, 'B')", "(22, 2, 9, NULL)",
                                         "(23, 2, '', 'C')", "(24, 2, 4, '')" }
                << "6" << "2020" << "Poprzedni nr: 5/2020";
        // The series with a blank at its end is a different one: its highest is 3, giving 4.
        // Trimmed, it would join the 9 of "2020" and give 10.
        QTest::newRow("trailing blank") << entry << QStringList{ "(20, 2, 9, '2020')", "(21, 2, 3, '2020 ')" }
                                        << "4" << "2020 " << "Poprzedni nr: 3/2020 ";
        // The quote is part of the series. The highest of its numbers 3 and 4 gives 5; the 9
        // belongs to the series without the quote.
        QTest::newRow("double quote") << entry << QStringList{ "(20, 2, 3, 'a\"b')", "(21, 2, 9, 'ab')",
                                                               "(22, 2, 4, 'a\"b')" }
                                      << "5" << "a\"b" << "Poprzedni nr: 4/a\"b";
        // The series equals a column name. Bound as a value it stays a text: its highest number is
        // 2, though the row added last holds 1, so 3 follows.
        QTest::newRow("spelled like a column")
                << entry << QStringList{ "(20, 2, 9, '2020')", "(21, 2, 2, 'otherNumberA')", "(22, 2, 1, 'otherNumberA')" }
                << "3" << "otherNumberA" << "Poprzedni nr: 2/otherNumberA";
    }

    void numbering()
    {
        QFETCH(QString, parentColumn);
        QFETCH(QStringList, rows);
        QFETCH(QString, numberA);
        QFETCH(QString, numberB);
        QFETCH(QString, preview);
        for (const QString &row : std::as_const(rows))
            QVERIFY(ModuleDatabase::run({ "INSERT INTO industrial_waste_managements(id, industrialWaste_id, "
                                          "otherNumberA, otherNumberB) VALUES" + row }));
        // Management 30 is the newest row but has no number, so it does not affect the proposal
        // made for it.
        QVERIFY(ModuleDatabase::run({ QStringLiteral("INSERT INTO industrial_waste_managements(id, %1, "
                                                     "industrialWasteManagementType_id, date) "
                                                     "VALUES(30, 5, 1, '2024-05-01')")
                                              .arg(parentColumn) }));
        // Fixes today's date while the object lives, that is to the end of the test. Without it
        // the first case would expect 2024 in any year.
        const FixedToday today(QDate(2024, 5, 1));
        IndustrialWasteManagements editor(parentColumn);
        settle();
        editor.updateParentId(5);
        settle();
        QVERIFY(selectId(editor, 30));
        // The label is compared before the button is clicked, so it comes from selecting the
        // record and not from making a proposal.
        QCOMPARE(child<QLabel>(editor, "previousNumber")->text(), preview);
        child<QToolButton>(editor, "generate")->click();
        QCOMPARE(child<QLineEdit>(editor, "otherNumberA")->text(), numberA);
        QCOMPARE(child<QLineEdit>(editor, "otherNumberB")->text(), numberB);

        // Saved, the proposal becomes the number given last.
        accept(editor);
        // Reads the label again without a new selection: saving alone has to bring it up to date.
        QCOMPARE(child<QLabel>(editor, "previousNumber")->text(), QStringLiteral("Poprzedni nr: %1/%2").arg(numberA, numberB));
        child<QToolButton>(editor, "generate")->click();
        // The count goes on from the number just saved, for instance 8 and then 9, which shows
        // that a proposal is worked out afresh at each click.
        QCOMPARE(child<QLineEdit>(editor, "otherNumberA")->text(), QString::number(numberA.toInt() + 1));
    }

    // Numbers given before that could not be read make no proposal, which
    // could repeat one of them: the user is told why, the fields keep what
    // they held.
    void unreadNumbersMakeNoProposal()
    {
        // 5/2020 is there to be read, so a proposal would be 6/2020 if the failure went unnoticed.
        QVERIFY(ModuleDatabase::run({ "INSERT INTO industrial_waste_managements(id, industrialWaste_id, otherNumberA, "
                                      "otherNumberB) VALUES (20, 2, 5, '2020')",
                                      "INSERT INTO industrial_waste_managements(id, industrialWaste_id, "
                                      "industrialWasteManagementType_id, date) VALUES(30, 1, 1, '2024-05-01')" }));
        MessageAnswers answers;
        IndustrialWasteManagements editor;
        QVERIFY(openManagement(editor, 30));
        auto *number = child<QLineEdit>(editor, "otherNumberA");
        auto *series = child<QLineEdit>(editor, "otherNumberB");
        // Texts unlike any proposal, so the final comparison shows that neither field was written.
        number->setText(QStringLiteral("12"));
        series->setText(QStringLiteral("B"));
        // Announces the debug message of the forced failure. Qt Test fails the test when an
        // announced message does not come, so this also proves that the failing read was reached.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("read made to fail at row 0"));
        // Set after the dialog has opened, so that loading the record is not affected, and
        // switched off right after the click, as the setting is static and would reach later
        // reads.
        Sql::setFailingRow(0);
        child<QToolButton>(editor, "generate")->click();
        Sql::setFailingRow(-1);
        QCOMPARE(answers.asked().size(), 1);
        // The reason given by the database follows on the next line and is not compared.
        QVERIFY2(answers.texts().first().startsWith(QStringLiteral("Nie nadano numeru karty: nie udało się odczytać "
                                                                   "numerów nadanych wcześniej.\n")),
                 qPrintable(answers.texts().first()));
        QCOMPARE(number->text(), QStringLiteral("12"));
        QCOMPARE(series->text(), QStringLiteral("B"));
    }

private:
    // Renewed for each test and released after it, once the editors local to the test are gone.
    QScopedPointer<ModuleDatabase> m_database;
};

// The moc output of the test class is included after it, as its Q_OBJECT class is declared in this
// source file and not in a header.
VESTRANO_TEST_MAIN(tst_IndustrialWasteManagements)
#include "tst_industrialwastemanagements.moc"
