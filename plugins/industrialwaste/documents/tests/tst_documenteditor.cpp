/*
 * Tests the parameter form DocumentEditor through its widgets: which parts a set of form groups
 * shows, what it holds on a fixed day, how the picker dialogs fill and empty its lists, and which
 * values the trash table carries from one form to the next. A method ending in _data supplies the
 * rows of the test of the same name, which fetches the columns by name. Widgets are found by
 * object name and pickers by table name, so renaming either breaks tests that still compile.
 */
#include "documents/DocumentEditor.h"
#include "documents/WasteForm.h"
#include "transfercard2020/TakeWasteCard2020.h"
#include "wastecards/WasteCard2020.h"

#include "DateEdit.h"
#include "FixedToday.h"
#include "MessageAnswers.h"
#include "TableEditor.h"
#include "TableModel.h"
#include "TableView.h"
#include "Wastes.h"

#include "EditorActions.h"
#include "ModuleDatabase.h"
#include "ModuleTestCase.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>

namespace {

using EditorActions::settle;

// Two records for each catalogue, so that a test can pick them in either order and try one of them
// twice. The installations are deleted first because ids 1 and 2 must be free for the inserts.
// Wastes are not inserted here; wasteId() looks them up by code.
const QStringList Catalogues = {
    "INSERT INTO owners(id, name, city, street, regonNumber) VALUES(1, 'Alfa', 'Łódź', 'Długa 1', '111')",
    "INSERT INTO owners(id, name, city, street, regonNumber) VALUES(2, 'Beta', 'Kraków', 'Krótka 2', '222')",
    "INSERT INTO dumping_grounds(id, name, city, street, regonNumber) VALUES(1, 'Składowisko A', 'Łódź', 'Polna 1', '333')",
    "INSERT INTO dumping_grounds(id, name, city, street, regonNumber) VALUES(2, 'Składowisko B', 'Kalisz', 'Leśna 2', '444')",
    "INSERT INTO places(id, address, commune, district) VALUES(1, 'Adres A', 'Gmina C', 'Powiat D')",
    "INSERT INTO places(id, address, commune, district) VALUES(2, 'Adres B', 'Gmina E', 'Powiat F')",
    "INSERT INTO regions(id, name) VALUES(1, 'Mazowsze')",
    "INSERT INTO regions(id, name) VALUES(2, 'Śląsk')",
    "DELETE FROM installation_which_produces_wastes",
    "INSERT INTO installation_which_produces_wastes(id, name) VALUES(1, 'Piec')",
    "INSERT INTO installation_which_produces_wastes(id, name) VALUES(2, 'Prasa')",
};

// An unknown code gives 0, because value(0) of an empty result is a default value and converts to
// 0.
int wasteId(const QString &code)
{
    return ModuleDatabase::column(QStringLiteral("SELECT id FROM wastes WHERE code='%1'").arg(code))
            .value(0).toInt();
}

// The picker of the list's dialog: the waste tree or the record editor of the table.
QWidget *picker(DocumentEditor &editor, const QString &table)
{
    // The wastes have a widget class of their own. The other pickers are found as TableEditor, so
    // the table name is what tells them apart.
    if (table == QLatin1String("wastes"))
        return editor.findChild<Wastes *>();
    const QList<TableEditor *> editors = editor.findChildren<TableEditor *>();
    for (TableEditor *candidate : editors) {
        if (candidate->tableName() == table)
            return candidate;
    }
    return nullptr;
}

// Opens the list's picker, makes the record current in it and presses OK.
void pick(DocumentEditor &editor, const QString &addButton, const QString &table, int id)
{
    editor.findChild<QToolButton *>(addButton)->click();
    settle();
    QWidget *chooser = picker(editor, table);
    // A failed check in a helper returns from the helper only; the calling test goes on to its
    // next line.
    QVERIFY2(chooser, qPrintable(table));
    if (auto *wastes = qobject_cast<Wastes *>(chooser)) {
        auto *tree = wastes->findChild<QTreeWidget *>();
        // The id is compared with the text of each column, so the helper does not depend on where
        // the tree keeps it. If several items match, the last one stays current, and the
        // comparison after the loop fails when that is not the wanted waste.
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            for (int column = 0; column < tree->columnCount(); ++column) {
                if ((*it)->text(column) == QString::number(id))
                    tree->setCurrentItem(*it);
            }
        }
        QCOMPARE(wastes->currentId(), id);
    } else {
        // The cast holds because picker() returns either a Wastes or a TableEditor, and null has
        // been ruled out above.
        auto *records = static_cast<TableEditor *>(chooser);
        // Column 0 of the model is read as the record's id. The row is selected in the view, as a
        // user would do it, and currentId() then confirms that the editor followed the selection.
        for (int row = 0; row < records->model()->rowCount(); ++row) {
            if (records->model()->data(records->model()->index(row, 0)).toInt() == id)
                records->table()->selectRow(row);
        }
        settle();
        QCOMPARE(records->currentId(), id);
    }
    // Emits the picker's signal by name, which spares the helper from finding the OK button. The
    // name is resolved at run time, so a renamed signal is not caught by the compiler.
    QMetaObject::invokeMethod(chooser, "accepted");
    settle();
}

// Hidden columns are read too, so the result ends with the record's id where the tree keeps it in
// a hidden last column.
QStringList rowTexts(QTreeWidget *tree, int row)
{
    QStringList texts;
    for (int column = 0; column < tree->columnCount(); ++column)
        texts.append(tree->topLevelItem(row)->text(column));
    return texts;
}

// Counts the rows stored under the name, which shows whether saving a value again replaces its row
// or adds another.
int trashRows(const QString &name)
{
    return ModuleDatabase::column(QStringLiteral("SELECT COUNT(*) FROM trash WHERE name='%1'").arg(name))
            .first().toInt();
}

// A name without a row gives an empty string, the same as a stored empty value; trashRows() tells
// the two apart.
QString trashValue(const QString &name)
{
    return ModuleDatabase::column(QStringLiteral("SELECT value FROM trash WHERE name='%1'").arg(name))
            .value(0).toString();
}

} // namespace

// Each test builds its own DocumentEditor over the catalogues that fixture() hands to the base
// class. The stored values outlive a form, so the tests that need a known trash table empty it
// themselves before they build one.
class tst_DocumentEditor : public ModuleTestCase
{
    Q_OBJECT

protected:
    QStringList fixture() const override
    {
        return Catalogues;
    }

private slots:
    // Each row gives the groups asked for, the widgets that must then show and those that must
    // not. A widget in neither list is not checked: the record card's row, for one, says nothing
    // of groupDate.
    void visibility_data()
    {
        QTest::addColumn<Document::FormGroups>("groups");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // groupTwoDate is left out because the one row that uses this list asks for the period and
        // expects that group to show.
        const QStringList everyGroup = { "groupWastes", "groupOwners", "groupDumpingGround", "groupSelection",
                                         "groupDate", "groupNumber", "groupOther", "groupAboutUser",
                                         "groupAboutQuarter", "groupRegion", "groupPlace", "groupYearQuarter",
                                         "groupInstallationWhichProducesWastes", "collectiveCardNote",
                                         "wholeMonthNote", "annualReportNote", "paperRecordsNote",
                                         "cardCommentOption" };
        // The two dates show with their labels, but no quick choice does: each choice has a flag
        // of its own beside Period.
        QTest::newRow("period only")
                << Document::FormGroups(WasteForm::Period)
                << QStringList{ "groupTwoDate", "dateFrom", "dateTo", "label", "label_2" }
                << everyGroup + QStringList{ "previousYearChoice", "yearToDateChoice", "monthToDateChoice",
                                             "previousMonthChoice", "todayChoice", "previousYearNote",
                                             "yearStartNote" };
        // A check box of a hidden group is not seen although its own group is asked for.
        QTest::newRow("check box without its group")
                << Document::FormGroups(WasteForm::SumOption) << QStringList()
                << QStringList{ "sumOption", "groupOther" };
        // A check box needs both its group's flag and its own. Here 0x80 and 0x100 give 0x180,
        // which opens the group with the sum option alone and leaves the other three boxes hidden.
        QTest::newRow("check boxes of the group")
                << (WasteForm::Options | WasteForm::SumOption) << QStringList{ "groupOther", "sumOption" }
                << QStringList{ "twoCardsOption", "filtersOption", "periodOption" };
        // The waste record card of 2020.
        QTest::newRow("record card")
                << WasteCard2020(false).formGroups()
                << QStringList{ "groupWastes", "groupTwoDate", "groupOther", "sumOption", "groupAboutQuarter",
                                "groupRegion", "groupPlace", "filtersOption", "periodOption",
                                "previousYearChoice", "yearToDateChoice", "monthToDateChoice",
                                "previousMonthChoice", "paperRecordsNote" }
                << QStringList{ "groupOwners", "groupSelection", "twoCardsOption",
                                "groupInstallationWhichProducesWastes", "collectiveCardNote", "wholeMonthNote",
                                "annualReportNote", "todayChoice", "previousYearNote", "cardCommentOption" };
        // The groups come from the document itself, so a change to its formGroups() has to be
        // matched in these two lists.
        QTest::newRow("transfer card")
                << TakeWasteCard2020(false).formGroups()
                << QStringList{ "groupWastes", "groupOwners", "groupTwoDate", "previousYearChoice", "todayChoice",
                                "cardCommentOption", "paperRecordsNote" }
                << QStringList{ "groupDumpingGround", "groupOther", "groupAboutQuarter", "holdersGrouping" };
    }

    // The form is never shown, so isVisible() would be false for all its widgets. isVisibleTo()
    // tells instead whether a widget would show if the form did, and it counts hidden parents in
    // between, which is how a check box in a hidden group comes out as hidden.
    void visibility()
    {
        QFETCH(Document::FormGroups, groups);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        DocumentEditor editor(groups);
        for (const QString &name : std::as_const(shown)) {
            QWidget *widget = editor.findChild<QWidget *>(name);
            QVERIFY2(widget && widget->isVisibleTo(&editor), qPrintable(name));
        }
        for (const QString &name : std::as_const(hidden)) {
            QWidget *widget = editor.findChild<QWidget *>(name);
            // The widget must exist even when it is expected to be hidden, so a misspelt name
            // fails here instead of passing as not visible.
            QVERIFY2(widget && !widget->isVisibleTo(&editor), qPrintable(name));
        }
        // A hidden radio button keeps its state.
        QVERIFY(editor.yearToDateChosen());
    }

    void formDefaults()
    {
        // The day has to be fixed before the form is built, since the form takes its defaults from
        // it. In 2051 the two year boxes part: "year" runs to 2100 and holds 2051, while
        // "dateYear" is held at 2050. March falls in quarter I.
        FixedToday today(QDate(2051, 3, 4));
        // The complement of the empty set has all flags set, so the form is asked for all its
        // parts.
        DocumentEditor editor(~Document::FormGroups());
        QCOMPARE(editor.findChild<QSpinBox *>("year")->value(), 2051);
        // The quarter's year stops at its maximum.
        QCOMPARE(editor.findChild<QSpinBox *>("dateYear")->value(), 2050);
        QCOMPARE(editor.findChild<QComboBox *>("dateQuarter")->currentText(), QStringLiteral("I"));
        // The number follows the order given at ParameterKeys::Grouping: 1 is the date, and the
        // click on the operation type further down gives 3.
        QCOMPARE(editor.selection(), 1);
        QVERIFY(editor.date().isNull());
        QCOMPARE(editor.findChild<QTreeWidget *>("owners")->headerItem()->text(3), QStringLiteral("REGON"));
        // Column 4 holds the owner's id, which lists() reads from the last column although the
        // user does not see it.
        QVERIFY(editor.findChild<QTreeWidget *>("owners")->isColumnHidden(4));
        QVERIFY(editor.findChild<QToolButton *>("newRegion")->toolTip().isEmpty());
        QCOMPARE(editor.findChild<QToolButton *>("newOwner")->toolTip(), QStringLiteral("Dodaj rekord"));

        QCOMPARE(editor.findChild<QSpinBox *>("year")->minimum(), 1950);
        QCOMPARE(editor.findChild<QSpinBox *>("year")->maximum(), 2100);
        QCOMPARE(editor.findChild<QSpinBox *>("dateYear")->minimum(), 2000);

        // The year to date is chosen in a new form. Choosing the previous month must clear it, as
        // the choices exclude one another.
        editor.findChild<QRadioButton *>("previousMonthChoice")->click();
        QVERIFY(!editor.yearToDateChosen());
        QVERIFY(editor.previousMonthChosen());
        editor.findChild<QRadioButton *>("operationTypeGrouping")->click();
        QCOMPARE(editor.selection(), 3);
    }

    // "list" is the ending of the button names, as in newOwner and removeOwner, and "table" names
    // the picker's table. "first" and "second" are the ids in the order they are picked; owners
    // and regions take 2 before 1, so a list sorted by id would fail.
    void lists_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QStringList>("firstRow");
        // The waste ids as the template has them.
        ModuleDatabase database;
        // The ids are looked up by code because the wastes, unlike the other catalogues, are not
        // inserted by this test.
        const int paper = wasteId("150101");
        const int plastic = wasteId("150102");
        QTest::newRow("wastes") << "Waste" << "wastes" << paper << plastic
                                << QStringList{ "150101",
                                                ModuleDatabase::column("SELECT name FROM wastes WHERE code='150101'")
                                                        .value(0).toString(),
                                                QString::number(paper) };
        QTest::newRow("owners") << "Owner" << "owners" << 2 << 1
                                << QStringList{ "Beta", "Kraków", "Krótka 2", "222", "2" };
        QTest::newRow("landfills") << "DumpingGround" << "dumping_grounds" << 1 << 2
                                   << QStringList{ "Składowisko A", "Łódź", "Polna 1", "333", "1" };
        // A place takes one visible column: address, commune and district joined with slashes,
        // followed by the id.
        QTest::newRow("places") << "Place" << "places" << 1 << 2
                                << QStringList{ "Adres A/Gmina C/Powiat D", "1" };
        QTest::newRow("regions") << "Region" << "regions" << 2 << 1 << QStringList{ "Śląsk", "2" };
        QTest::newRow("installations") << "Installation" << "installation_which_produces_wastes" << 1 << 2
                                       << QStringList{ "Piec", "1" };
    }

    // Takes one list through its whole life: two records picked, the first one picked again and
    // refused, a removal with no current row, and a removal of the first row that leaves the
    // second.
    void lists()
    {
        QFETCH(QString, list);
        QFETCH(QString, table);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QStringList, firstRow);
        DocumentEditor editor(~Document::FormGroups());
        const QString add = QStringLiteral("new") + list;
        const QString remove = QStringLiteral("remove") + list;
        // The tree's object name cannot be taken from the table: the landfills are dumpingGrounds
        // in the form but dumping_grounds in the database, and the installations differ even more.
        const QMap<QString, QString> trees = { { "Waste", "wastes" }, { "Owner", "owners" },
                                               { "DumpingGround", "dumpingGrounds" }, { "Place", "places" },
                                               { "Region", "regions" }, { "Installation", "installations" } };
        auto *tree = editor.findChild<QTreeWidget *>(trees.value(list));
        // The id is the text of the last column, whatever the number of columns: five for owners,
        // two for regions.
        auto ids = [&tree] {
            QList<int> result;
            for (int row = 0; row < tree->topLevelItemCount(); ++row)
                result.append(tree->topLevelItem(row)->text(tree->columnCount() - 1).toInt());
            return result;
        };

        pick(editor, add, table, first);
        // The picker sits directly in its dialog, so its parent is the dialog. Accepting must hide
        // the dialog and not destroy it, as the pointer is compared again after the second pick.
        QWidget *dialog = picker(editor, table)->parentWidget();
        QVERIFY(!dialog->isVisible());
        pick(editor, add, table, second);
        QCOMPARE(ids(), (QList<int>{ first, second }));
        QCOMPARE(rowTexts(tree, 0), firstRow);
        // One dialog for the list, kept between openings.
        QCOMPARE(picker(editor, table)->parentWidget(), dialog);

        // The same record again is refused.
        MessageAnswers answers;
        pick(editor, add, table, first);
        QCOMPARE(answers.texts(), QStringList{ "Na liście znajduje się już rekord tego typu." });
        QCOMPARE(answers.asked().first().title, QStringLiteral("Dodanie rekordu"));
        QCOMPARE(ids(), (QList<int>{ first, second }));

        // Remove without a current row changes nothing; with one, removes it.
        tree->setCurrentItem(nullptr);
        editor.findChild<QToolButton *>(remove)->click();
        QCOMPARE(ids(), (QList<int>{ first, second }));
        tree->setCurrentItem(tree->topLevelItem(0));
        editor.findChild<QToolButton *>(remove)->click();
        QCOMPARE(ids(), QList<int>{ second });
    }

    // Asks only that cancelling closes the dialog and adds nothing to the list. isVisible() serves
    // here although the form is not shown, because a dialog is a window of its own.
    void cancelClosesThePicker()
    {
        DocumentEditor editor(WasteForm::Regions);
        editor.findChild<QToolButton *>("newRegion")->click();
        settle();
        QWidget *chooser = picker(editor, "regions");
        QVERIFY(chooser->parentWidget()->isVisible());
        QMetaObject::invokeMethod(chooser, "rejected");
        QVERIFY(!chooser->parentWidget()->isVisible());
        QVERIFY(editor.regions().isEmpty());
    }

    // Covers four of the six lists; wastes and owners have no row here.
    void pickersAreTheCatalogueEditors_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("title");
        QTest::newRow("landfills") << "DumpingGround" << "dumping_grounds" << "DumpingGrounds"
                                   << "Składowiska odpadów";
        QTest::newRow("places") << "Place" << "places" << "Places" << "Miejsce";
        QTest::newRow("regions") << "Region" << "regions" << "Regions" << "Obszar działalności";
        QTest::newRow("installations") << "Installation" << "installation_which_produces_wastes"
                                       << "InstallationWhichProducesWastes"
                                       << "Instalacje wytwarzające odpady";
    }

    void pickersAreTheCatalogueEditors()
    {
        QFETCH(QString, list);
        QFETCH(QString, table);
        QFETCH(QString, className);
        QFETCH(QString, title);
        DocumentEditor editor(~Document::FormGroups());
        editor.findChild<QToolButton *>(QStringLiteral("new") + list)->click();
        settle();
        auto *chooser = qobject_cast<TableEditor *>(picker(editor, table));
        QVERIFY(chooser);
        // The meta-object names the actual class behind the TableEditor pointer, so the catalogue
        // editors' headers are not needed. An editor class without Q_OBJECT would report its base
        // class's name and fail.
        QCOMPARE(QString::fromLatin1(chooser->metaObject()->className()), className);
        QVERIFY(chooser->listMode());
        QCOMPARE(chooser->parentWidget()->windowTitle(), title);
    }

    // The higher code is picked first, so wastes() must give the ids in the order of picking. The
    // owners' list was not asked for, and reading it gives an empty list.
    void listReading()
    {
        DocumentEditor editor(WasteForm::Wastes);
        pick(editor, "newWaste", "wastes", wasteId("150102"));
        pick(editor, "newWaste", "wastes", wasteId("150101"));
        QCOMPARE(editor.wastes(), (QList<int>{ wasteId("150102"), wasteId("150101") }));
        QVERIFY(editor.owners().isEmpty());
    }

    // With nothing stored, the numbering box and the card comment are on, and the number field is
    // open but empty.
    void storedValuesOnEmptyTrash()
    {
        QVERIFY(ModuleDatabase::run({ "DELETE FROM trash" }));
        DocumentEditor editor(~Document::FormGroups());
        QVERIFY(editor.findChild<QCheckBox *>("quarterTypeA")->isChecked());
        QVERIFY(editor.findChild<QLineEdit *>("quarterValueA")->isEnabled());
        QVERIFY(editor.findChild<QLineEdit *>("quarterValueA")->text().isEmpty());
        QVERIFY(editor.comment());
    }

    // The inner blocks matter: each form is destroyed at the closing brace, and its values must be
    // in the trash table by then, for the checks and for the next form.
    void storedValuesCarryOver()
    {
        {
            DocumentEditor editor(WasteForm::CardNumbering);
            auto *numbering = editor.findChild<QCheckBox *>("quarterTypeA");
            auto *value = editor.findChild<QLineEdit *>("quarterValueA");
            value->setText(QStringLiteral("3"));
            // The click toggles, so the box has to start checked, as it does with nothing stored.
            // Clearing it must also empty and disable the number field, so the 3 typed above is
            // dropped.
            numbering->click();
            QVERIFY(!value->isEnabled());
            QVERIFY(value->text().isEmpty());
            editor.findChild<QCheckBox *>("cardCommentOption")->setChecked(false);
        }
        // The stored flags run opposite to the boxes: both were cleared above, and both are kept
        // as 1.
        QCOMPARE(trashValue("document_editor_quarter_type"), QStringLiteral("1"));
        QCOMPARE(trashValue("document_editor_comment"), QStringLiteral("1"));
        {
            DocumentEditor editor(WasteForm::Period);
            QVERIFY(!editor.findChild<QCheckBox *>("quarterTypeA")->isChecked());
            QVERIFY(!editor.findChild<QLineEdit *>("quarterValueA")->isEnabled());
            QVERIFY(!editor.comment());
            // This form shows only the period, yet the hidden numbering box still loads its stored
            // state and takes a click, since click() needs an enabled button and not a visible
            // one.
            editor.findChild<QCheckBox *>("quarterTypeA")->click();
            QVERIFY(editor.findChild<QLineEdit *>("quarterValueA")->isEnabled());
            editor.findChild<QLineEdit *>("quarterValueA")->setText(QStringLiteral("12/2024"));
        }
        // Forms opened and closed without a change must neither lose the stored number nor add
        // rows.
        for (int i = 0; i < 3; ++i)
            DocumentEditor editor(WasteForm::Wastes);
        DocumentEditor editor(WasteForm::CardNumbering);
        QVERIFY(editor.findChild<QCheckBox *>("quarterTypeA")->isChecked());
        QCOMPARE(editor.findChild<QLineEdit *>("quarterValueA")->text(), QStringLiteral("12/2024"));
        // Five forms have been closed by now, and each name must still have a single row.
        for (const char *name : { "document_editor_quarter_type", "document_editor_comment",
                                  "document_editor_quarter_value_a" })
            QCOMPARE(trashRows(QLatin1String(name)), 1);
    }

    // A stored text that is no number must leave the box checked, as a missing value does, and not
    // cleared as a stored 1 does.
    void storedTextThatIsNoNumber()
    {
        QVERIFY(ModuleDatabase::run({ "DELETE FROM trash",
                                      "INSERT INTO trash(name, value) VALUES('document_editor_quarter_type', 'x')" }));
        DocumentEditor editor(WasteForm::CardNumbering);
        QVERIFY(editor.findChild<QCheckBox *>("quarterTypeA")->isChecked());
    }
};

// The moc include after the test's main is needed because a class with Q_OBJECT is declared in
// this source file and not in a header.
VESTRANO_TEST_MAIN(tst_DocumentEditor)
#include "tst_documenteditor.moc"
