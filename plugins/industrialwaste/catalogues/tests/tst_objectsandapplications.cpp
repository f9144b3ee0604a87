/*
 * Qt Test suite that runs the catalogue editors for neutralization objects and applications, with
 * their detail lists, against a database renewed for each test. A test usually seeds rows with
 * SQL, builds an editor, calls settle(), selects a row and then works the widgets as a user would.
 * Results are read back from the screen, by SQL from the tables, or both. The helpers at the top
 * build editors and derive the expected columns from the live schema, so forms are compared with
 * the tables themselves. The shared state is the database held by the test class and the Session
 * singleton, and cleanup() puts back the singleton's unsaved-changes flag.
 */
#include "catalogues/ApplicationWastes.h"
#include "catalogues/Applications.h"
#include "catalogues/NeutralizationObjectDecisions.h"
#include "catalogues/NeutralizationObjectWastes.h"
#include "catalogues/NeutralizationObjects.h"

#include "DataMapper.h"
#include "DateEdit.h"
#include "EditorActions.h"
#include "EditorList.h"
#include "FormWalk.h"
#include "Filter.h"
#include "MessageAnswers.h"
#include "NumberEdit.h"
#include "Session.h"
#include "SpecialField.h"
#include "TableModel.h"
#include "TableView.h"
#include "TemplateCopy.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QSqlRecord>

using namespace EditorActions;

namespace {

// Test data tables carry these values as int, because their columns are declared with
// addColumn<int>. Hence the int(...) casts in the rows and the int parameter of newEditor().
enum Editor { Objects, ObjectDecisions, ObjectWastes, Apps, AppWastes };

// Builds the editor for an Editor value. The result has no parent, so the caller owns it; the
// tests put it in a QScopedPointer. The default branch serves AppWastes, and would also catch any
// value added to the enum without a case of its own.
TableEditor *newEditor(int editor)
{
    switch (editor) {
    case Objects:
        return new NeutralizationObjects;
    case ObjectDecisions:
        return new NeutralizationObjectDecisions;
    case ObjectWastes:
        return new NeutralizationObjectWastes;
    case Apps:
        return new Applications;
    default:
        return new ApplicationWastes;
    }
}

// The data columns of a table: every column but its id and the parent column.
QStringList dataColumns(const QString &table, const QString &parentColumn = QString())
{
    // Reads the schema through the default connection, so the database has to be open before this
    // is called. Names come back in table order, which focusOrder() and objectRoundTrip() both
    // build on. With no parent column given, only id is dropped.
    QStringList columns;
    const QSqlRecord record = QSqlDatabase::database().record(table);
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i) != QLatin1String("id") && record.fieldName(i) != parentColumn)
            columns.append(record.fieldName(i));
    }
    return columns;
}

// The columns of the table in the order in which the keyboard focus reaches
// the form's widgets bound to them, from the first of them on.
QStringList focusOrder(TableEditor &editor, const QString &table)
{
    // Relies on each bound widget having its column's name as its object name. A column without a
    // widget is simply absent from the result, which is how the applications' target column drops
    // out of the expected order.
    const QStringList columns = dataColumns(table);
    QStringList order;
    // The walk starts at the widget of the table's first data column, so that column must exist
    // and have a widget.
    QWidget *first = editor.centralWidget()->findChild<QWidget *>(columns.first());
    QWidget *widget = first;
    // The focus chain is a ring, so the loop ends when it comes back to the start. The condition
    // is tested after the step because widget equals first on entry and a plain while loop would
    // stop at once.
    do {
        if (columns.contains(widget->objectName()) && !order.contains(widget->objectName()))
            order.append(widget->objectName());
        // Labels, buttons and inner parts of compound widgets are in the chain too; they are
        // passed over by the name test above.
        widget = widget->nextInFocusChain();
    } while (widget && widget != first);
    return order;
}

// Counts the rows in the database itself, whatever a list shows. The table name is pasted into the
// statement because SQL placeholders cannot stand for identifiers.
int count(const QString &table)
{
    return TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

// Picks the row with the id in the picker of the field, as a user would.
bool pick(SpecialField *field, int id)
{
    // The click is expected to open a dialog that contains a TableEditor. If it does not, the
    // function returns false and the caller's QVERIFY reports it.
    field->button()->click();
    auto *picker = field->dialog() ? field->dialog()->findChild<TableEditor *>() : nullptr;
    if (!picker)
        return false;
    settle();
    // Column 0 of the picker's model holds the id. If no row has it, nothing is selected here and
    // Ok is still clicked; the comparison at the end then decides the result.
    for (int row = 0; row < picker->model()->rowCount(); ++row) {
        if (picker->model()->index(row, 0).data().toInt() == id)
            picker->table()->selectRow(row);
    }
    settle();
    picker->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    // Success is judged by the value the field has taken over, not by the row having been found.
    return field->property("value").toInt() == id;
}

// The ids of a child list's rows.
QList<int> childIds(TableEditor &child)
{
    // Keeps the order of the list on screen, so a comparison with a literal list checks sorting as
    // well as content.
    QList<int> ids;
    for (int row = 0; row < child.model()->rowCount(); ++row)
        ids.append(child.model()->index(row, 0).data().toInt());
    return ids;
}

} // namespace

// Holds the tests and the database they share. Qt Test calls init() and cleanup() around every
// test function, and for a data-driven one around every row of its data, so no row of data can
// depend on what another one stored. Each slot ending in _data fills the table for the test of the
// same name.
class tst_ObjectsAndApplications : public QObject
{
    Q_OBJECT

private slots:
    // Set once for the whole run; cleanup() leaves the user in place.
    void initTestCase() { Session::instance().setUser(QStringLiteral("user_1")); }
    // When this check fails, Qt Test skips the test function that would have followed.
    void init() { QVERIFY(ModuleDatabase::renew(m_database)); }
    void cleanup()
    {
        // The flag lives in a singleton and outlives the editors. A test that ends with an edit
        // still open, or stops at a failed check, would otherwise hand it on to the next.
        Session::instance().setUnsavedChanges(false);
        // By now the test function has returned and its local editors are destroyed, so none of
        // them outlives the database it worked on.
        m_database.reset();
    }

    // Each row seeds two records, a sparse one and then a fuller one, and expects the fuller,
    // later one on top. The detail fixtures point at parent 1 without inserting that master, as
    // these lists are opened on their own. In firstRow a text beginning with @ stands for a waste
    // code that lists() replaces with the waste's label.
    void lists_data()
    {
        QTest::addColumn<int>("editor");
        QTest::addColumn<QStringList>("fixture");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("firstRow");

        // The owner's name is stored too but has no caption in the expected list, so a column for
        // it appearing in the list would fail the test.
        QTest::newRow("objects")
                << int(Objects)
                << QStringList{"INSERT INTO neutralization_objects (objectName, objectCity) "
                               "VALUES ('Stary', 'Bytom')",
                               "INSERT INTO neutralization_objects (objectName, objectProvince, "
                               "objectCommune, objectCity, objectStreet, ownerName) VALUES "
                               "('Hałda', 'śląskie', 'Ruda', 'Ruda Śląska', 'Górnicza', 'Kopalnia')"}
                << QStringList{"Nazwa", "Województwo", "Gmina", "Miasto", "Ulica"}
                << QStringList{"Hałda", "śląskie", "Ruda", "Ruda Śląska", "Górnicza"};
        // Decision type 3 must appear as its name, not as its number. The description is filled in
        // but is not among the shown columns.
        QTest::newRow("object decisions")
                << int(ObjectDecisions)
                << QStringList{"INSERT INTO neutralization_object_decisions (neutralizationObject_id, "
                               "neutralizationObjectDecisionType_id, publisher) VALUES (1, 1, 'Wojewoda')",
                               "INSERT INTO neutralization_object_decisions (neutralizationObject_id, "
                               "neutralizationObjectDecisionType_id, publisher, dateFrom, dateTo, "
                               "description) VALUES (1, 3, 'Starosta', '2020-05-04', '2030-05-04', 'AB.1')"}
                << QStringList{"Rodzaj decyzji", "Organ wydający", "Data", "Termin ważności"}
                << QStringList{"Pozwolenie na budowę", "Starosta", "2020-05-04", "2030-05-04"};
        // The waste is looked up by code in the INSERT, so the test does not depend on its id. The
        // stored 12.5 is shown as 12,500, with a decimal comma and three places; weightB is stored
        // but not shown.
        QTest::newRow("object wastes")
                << int(ObjectWastes)
                << QStringList{"INSERT INTO neutralization_object_wastes (neutralizationObject_id, "
                               "waste_id, weightA) VALUES (1, 2, 1)",
                               "INSERT INTO neutralization_object_wastes (neutralizationObject_id, "
                               "waste_id, weightA, weightB, date) SELECT 1, id, 12.5, 3, '2021-01-02' "
                               "FROM wastes WHERE code='010102'"}
                << QStringList{"Odpad", "Masa", "Data"}
                << QStringList{"@010102", "12,500", "2021-01-02"};
        // Owner 4 has to be shown by name. The installation id is stored but its column is hidden;
        // applicationFocusOrderAndInstallationSearch() covers searching by it.
        QTest::newRow("applications")
                << int(Apps)
                << QStringList{"INSERT INTO owners (id, name) VALUES (4, 'Eko-Recykling Sp. z o.o.')",
                               "INSERT INTO applications (name) VALUES ('Pierwszy')",
                               "INSERT INTO applications (name, publisher, owner_id, date, "
                               "neutralizationInstallation_id) VALUES ('Wniosek 2/2021', "
                               "'Główny Inspektor', 4, '2021-03-01', 7)"}
                << QStringList{"Nazwa", "Organ wydający", "Podmiot", "Data złożenia wniosku"}
                << QStringList{"Wniosek 2/2021", "Główny Inspektor", "Eko-Recykling Sp. z o.o.",
                               "2021-03-01"};
        // The two amounts, 1.5 and 2, are shown padded to three decimals, as 1,500 and 2,000.
        QTest::newRow("application wastes")
                << int(AppWastes)
                << QStringList{"INSERT INTO application_wastes (application_id, waste_id) VALUES (1, 1)",
                               "INSERT INTO application_wastes (application_id, waste_id, arriveAmount, "
                               "recoveryAmount) SELECT 1, id, 1.5, 2 FROM wastes WHERE code='150101'"}
                << QStringList{"Odpad", "Planowana ilość", "Całkowita ilość"}
                << QStringList{"@150101", "1,500", "2,000"};
    }

    // Checks the visible captions, the number of rows and the top row of each of the five lists.
    void lists()
    {
        QFETCH(int, editor);
        QFETCH(QStringList, fixture);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, firstRow);
        // The rows are stored before the editor is built, so it finds them when it first loads.
        QVERIFY(TestDatabase::run(fixture));
        // A waste shows its label.
        for (QString &text : firstRow) {
            // For example, @150101 becomes 150101 after mid(1), and the helper text of the waste
            // with that code takes its place. The loop changes the fetched copy, not the data
            // table.
            if (text.startsWith(QLatin1Char('@')))
                text = TestDatabase::scalar(QStringLiteral("SELECT helper FROM wastes WHERE code='%1'")
                                                    .arg(text.mid(1))).toString();
        }

        QScopedPointer<TableEditor> list(newEditor(editor));
        // Called for all five editors alike. It matters for the detail lists, whose fixtures all
        // hang under parent 1.
        list->updateParentId(1);
        settle();
        QCOMPARE(EditorList::shownCaptions(*list), captions);
        QCOMPARE(list->model()->rowCount(), 2);
        // Row 0 is the record inserted last: the lists run newest first.
        QCOMPARE(EditorList::shownRow(*list, 0), firstRow);
    }

    // Compares the columns bound by the data mapper with those of the table, in both directions. A
    // new table column without a widget fails, and so does a widget bound to a column that does
    // not exist.
    void objectFormBindsEveryColumn()
    {
        NeutralizationObjects objects;
        settle();
        QStringList bound = objects.dataMapper()->columns();
        QStringList columns = dataColumns(QStringLiteral("neutralization_objects"));
        // Both lists are sorted because only membership counts here; the order of the fields is
        // the subject of objectFocusOrder().
        bound.sort();
        columns.sort();
        // Pins the size of the schema. Adding a column together with its widget would still pass
        // the comparison below, so this number has to be updated by hand, and with it the list in
        // objectFocusOrder().
        QCOMPARE(columns.size(), 38);
        QCOMPARE(bound, columns);
        // The containers hold the detail editors and are bound to nothing.
        auto *decisions = objects.centralWidget()->findChild<QGroupBox *>(QStringLiteral("decisions"));
        auto *wastes = objects.centralWidget()->findChild<QGroupBox *>(QStringLiteral("wastes"));
        // Each detail form binds every column of its table but the master's id.
        for (TableEditor *details : {static_cast<TableEditor *>(
                                             decisions->findChild<NeutralizationObjectDecisions *>()),
                                     static_cast<TableEditor *>(
                                             wastes->findChild<NeutralizationObjectWastes *>())}) {
            // A detail editor missing from its group box shows up here as null, before it is used.
            QVERIFY(details);
            QStringList detailBound = details->dataMapper()->columns();
            // The parent column is left out because it is set from the current master row and has
            // no widget in the detail form.
            QStringList detailColumns = dataColumns(details->tableName(), details->parentField());
            detailBound.sort();
            detailColumns.sort();
            QCOMPARE(detailBound, detailColumns);
        }

        // The suffix is compared as rich text, tags included. Surrounding spaces are trimmed, so
        // the gap between number and unit is free to change.
        const QString cubicMetres = QStringLiteral("m<sup>3</sup>");
        for (const char *name : {"capacityA", "capacityB", "capacityC"})
            QCOMPARE(objects.centralWidget()->findChild<NumberEdit *>(name)->suffix().trimmed(), cubicMetres);
        QCOMPARE(objects.centralWidget()->findChild<NumberEdit *>("surface")->suffix().trimmed(),
                 QStringLiteral("m<sup>2</sup>"));
        // These names are looked up inside the wastes group box, since the weights belong to the
        // detail form. Unlike the capacities, they must show no unit.
        for (const char *name : {"weightA", "weightB", "weightC"})
            QVERIFY(wastes->findChild<NumberEdit *>(name)->suffix().trimmed().isEmpty());
        // findChildren() searches all descendants, so the label is found however deeply the layout
        // nests it.
        QStringList labels;
        for (const QLabel *label : objects.centralWidget()->findChildren<QLabel *>())
            labels.append(label->text());
        QVERIFY(labels.contains(QStringLiteral("Vestrano:")));
    }

    // The expected list names 38 fields, as many as the table has data columns. A bound widget
    // that cannot be reached through the focus chain therefore fails the test just as a misplaced
    // one does.
    void objectFocusOrder()
    {
        NeutralizationObjects objects;
        settle();
        const QStringList expected{
                "objectName", "objectProvince", "objectCommune", "objectCity", "objectStreet",
                "objectHouse", "objectPlace", "objectCode", "objectA", "objectOther",
                "objectCoordinates", "ownerProvince", "ownerName", "ownerCommune", "ownerCity",
                "ownerStreet", "ownerHouse", "ownerPlace", "ownerCode", "ownerNIP", "ownerREGON",
                "registry", "exploitationA", "exploitationB", "exploitationC", "exploitationD",
                "exploitationE", "exploitationF", "postExploitationA", "postExploitationB",
                "postExploitationC", "postExploitationD", "postExploitationE", "postExploitationF",
                "capacityA", "capacityB", "capacityC", "surface"};
        QCOMPARE(focusOrder(objects, QStringLiteral("neutralization_objects")), expected);
    }

    // The two boxes are independent flags, not alternatives, so all four combinations have to
    // survive saving.
    void objectRoundTrip_data()
    {
        QTest::addColumn<bool>("categoryA");
        QTest::addColumn<bool>("other");
        QTest::newRow("neither") << false << false;
        QTest::newRow("A") << true << false;
        QTest::newRow("Pozostałe") << false << true;
        QTest::newRow("both") << true << true;
    }

    // Fills every field of the form, saves, compares the stored record column by column and then
    // opens it in a second editor.
    void objectRoundTrip()
    {
        QFETCH(bool, categoryA);
        QFETCH(bool, other);
        QVERIFY(TestDatabase::run({"INSERT INTO neutralization_objects (objectName) VALUES ('x')"}));
        // The texts are no tax numbers or postal codes: saved as typed.
        MessageAnswers answers(QMessageBox::Yes);
        NeutralizationObjects objects;
        settle();
        objects.table()->selectRow(0);
        settle();
        // An id of 0 means no current row; without this check the edits below could go nowhere.
        QVERIFY(objects.currentId() != 0);

        // Every column gets a value of its own: texts their column's name,
        // numbers their position, the monitoring boxes every other one.
        const QStringList columns = dataColumns(QStringLiteral("neutralization_objects"));
        // Holds, by column name, what the database should contain after saving. It is filled while
        // typing and read once the record is queried.
        QHash<QString, QVariant> expected;
        for (int i = 0; i < columns.size(); ++i) {
            const QString &column = columns.at(i);
            QWidget *widget = objects.dataMapper()->widget(column);
            if (auto *number = qobject_cast<NumberEdit *>(widget)) {
                // Typed with a decimal comma and expected as a number: position 3 is entered as
                // 3,5 and must be stored as 3.5. The half makes sure that fractions survive.
                number->setText(QString::number(i) + QStringLiteral(",5"));
                expected.insert(column, i + 0.5);
            } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
                // Ticks the boxes at even positions, so that two neighbouring boxes bound to each
                // other's column would be noticed. The two category boxes take their state from
                // the test data instead.
                bool on = i % 2 == 0;
                if (column == QLatin1String("objectA"))
                    on = categoryA;
                else if (column == QLatin1String("objectOther"))
                    on = other;
                box->setChecked(on);
                // A box left unticked on a row that held NULL is no edit:
                // the column stays NULL.
                expected.insert(column, on ? QVariant(1) : QVariant());
            } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
                edit->setText(column + QStringLiteral(" ąę"));
                expected.insert(column, column + QStringLiteral(" ąę"));
            } else {
                // Reached when a column has no widget or one of another kind. A new kind of field
                // needs its own branch here, with its own expected value.
                QFAIL(qPrintable(column));
            }
        }
        // The filled and remaining capacity stay within the whole.
        qobject_cast<NumberEdit *>(objects.dataMapper()->widget(QStringLiteral("capacityA")))->setText(QStringLiteral("1000"));
        // Replaces the value set in the loop. With 38 columns the highest position is 37, so the
        // two partial capacities come to less than 76 together and fit well within 1000. Left at
        // its own position, the whole could be smaller than their sum and the save would be
        // refused, as crossFieldRules() shows.
        expected.insert(QStringLiteral("capacityA"), 1000.0);
        QVERIFY(objects.saveButton()->isEnabled());
        objects.saveButton()->click();
        // A cleared flag shows that the save went through; a refused one would leave the edits
        // pending.
        QVERIFY(!Session::instance().unsavedChanges());

        QSqlQuery query;
        // Reads the table directly, so a value that is right on screen but never written cannot
        // pass.
        QVERIFY(query.exec(QStringLiteral("SELECT * FROM neutralization_objects WHERE id=%1")
                                   .arg(objects.currentId())));
        QVERIFY(query.next());
        for (const QString &column : columns) {
            const QVariant stored = query.value(column);
            // Numbers are compared with a tolerance. qFuzzyCompare() is unreliable around zero,
            // but the smallest number typed is 0.5. Everything else is compared as text, where
            // NULL gives an empty string: an unticked box stored as 0 would read "0" and fail.
            if (expected.value(column).typeId() == QMetaType::Double)
                QVERIFY2(qFuzzyCompare(stored.toDouble(), expected.value(column).toDouble()),
                         qPrintable(column));
            else
                QVERIFY2(stored.toString() == expected.value(column).toString(), qPrintable(column));
        }

        // Shown again as saved.
        NeutralizationObjects again;
        settle();
        again.table()->selectRow(0);
        settle();
        // Reopening checks the loading direction. A few fields stand for the rest: both category
        // boxes and one text with Polish letters.
        QCOMPARE(again.centralWidget()->findChild<QCheckBox *>("objectA")->isChecked(), categoryA);
        QCOMPARE(again.centralWidget()->findChild<QCheckBox *>("objectOther")->isChecked(), other);
        QCOMPARE(again.centralWidget()->findChild<QLineEdit *>("ownerREGON")->text(),
                 QStringLiteral("ownerREGON ąę"));
    }

    // The child is given by its class name, which the test compares with the name in the
    // meta-object. It must match the C++ class exactly.
    void childrenFollowTheMaster_data()
    {
        QTest::addColumn<int>("master");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("parentColumn");

        QTest::newRow("object decisions") << int(Objects) << "NeutralizationObjectDecisions"
                                          << "neutralization_object_decisions"
                                          << "neutralizationObject_id";
        QTest::newRow("object wastes") << int(Objects) << "NeutralizationObjectWastes"
                                       << "neutralization_object_wastes" << "neutralizationObject_id";
        QTest::newRow("application wastes") << int(Apps) << "ApplicationWastes"
                                            << "application_wastes" << "application_id";
    }

    // Takes a master and one of its detail lists through selecting, adding and deleting, checking
    // the list on screen and the rows in the table.
    void childrenFollowTheMaster()
    {
        QFETCH(int, master);
        QFETCH(QString, child);
        QFETCH(QString, table);
        QFETCH(QString, parentColumn);
        const QString masterTable = master == Objects ? QStringLiteral("neutralization_objects")
                                                      : QStringLiteral("applications");
        // Only ids are inserted; all other columns of the masters keep their defaults.
        QStringList fixture{QStringLiteral("INSERT INTO %1 (id) VALUES (1), (2)").arg(masterTable)};
        // Master 1 gets one row and master 2 gets two, with ids unlike the masters' own. A list
        // showing the wrong parent's rows, or all three, cannot be mistaken for the right one.
        for (const auto &[id, parentId] : {std::pair{11, 1}, {12, 2}, {13, 2}})
            fixture.append(QStringLiteral("INSERT INTO %1 (id, %2) VALUES (%3, %4)")
                                   .arg(table, parentColumn).arg(id).arg(parentId));
        QVERIFY(TestDatabase::run(fixture));
        // Counts the stored rows of one parent, independently of what the detail list has loaded.
        const auto rowsOf = [&](int parentId) {
            return TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2=%3")
                                                .arg(table, parentColumn).arg(parentId)).toInt();
        };

        QScopedPointer<TableEditor> editor(newEditor(master));
        settle();
        TableEditor *details = nullptr;
        // The class is known only as text from the test data, so findChild<T>() cannot be used;
        // the nested editors are compared by class name instead.
        for (auto *candidate : editor->findChildren<TableEditor *>()) {
            if (QLatin1String(candidate->metaObject()->className()) == child)
                details = candidate;
        }
        QVERIFY(details);
        // Before any master row is current the list is empty.
        QCOMPARE(details->rowCount(), 0);

        // Newest first: row 0 is master 2.
        editor->table()->selectRow(0);
        settle();
        QCOMPARE(editor->currentId(), 2);
        // The detail list is newest first as well, so 13 comes before 12.
        QCOMPARE(childIds(*details), (QList<int>{13, 12}));
        editor->table()->selectRow(1);
        settle();
        QCOMPARE(childIds(*details), QList<int>{11});

        // A new row belongs to the current master.
        details->newButton()->click();
        // Pressing New stores the row at once: the count for master 1 goes from 1 to 2 although
        // nothing is confirmed in the dialog. Hiding the dialog does not take the row back.
        settle();
        details->dialog()->hide();
        QCOMPARE(rowsOf(1), 2);
        QCOMPARE(details->rowCount(), 2);

        // Removing the master removes its rows, and only them.
        MessageAnswers answers(QMessageBox::Yes);
        // Master 1 is still the current row, so it is the one removed. The answer object above
        // must exist before this click to reply Yes to any question it raises.
        editor->removeButton()->click();
        settle();
        // Both the seeded row and the one just added must be gone, while the two rows of master 2
        // stay.
        QCOMPARE(rowsOf(1), 0);
        QCOMPARE(rowsOf(2), 2);
    }

    // Unlike childrenFollowTheMaster(), this needs only the master, because the test goes through
    // all its detail editors.
    void noMasterNoChildRows_data()
    {
        QTest::addColumn<int>("master");
        QTest::newRow("objects") << int(Objects);
        QTest::newRow("applications") << int(Apps);
    }

    // With an empty master list, New in a detail list must do nothing; a row stored here would
    // belong to no master.
    void noMasterNoChildRows()
    {
        QFETCH(int, master);
        QScopedPointer<TableEditor> editor(newEditor(master));
        settle();
        QCOMPARE(editor->rowCount(), 0);
        const QList<TableEditor *> children = editor->findChildren<TableEditor *>();
        // Objects have two detail lists, decisions and wastes; applications have one. Checking the
        // number also keeps the loop below from passing on an empty list.
        QCOMPARE(children.size(), master == Objects ? 2 : 1);
        for (TableEditor *details : children) {
            details->newButton()->click();
            settle();
            // Checks the list and then the table, since a stray row could be stored without being
            // shown.
            QCOMPARE(details->rowCount(), 0);
            QCOMPARE(count(details->tableName()), 0);
        }
    }

    // Covers two things on one form: the order of the fields, and a search on a column the list
    // does not show.
    void applicationFocusOrderAndInstallationSearch()
    {
        // Each application has a different installation, so a search for one id must leave exactly
        // one row.
        QVERIFY(TestDatabase::run({"INSERT INTO neutralization_installations (id) VALUES (7), (8), (17)",
                                   "INSERT INTO applications (name, neutralizationInstallation_id) "
                                   "VALUES ('Pierwszy', 7), ('Drugi', 8), ('Trzeci', 17)"}));
        Applications applications;
        settle();
        // The owner field follows the period field.
        const QStringList expected{"name", "neutralizationInstallation_id", "period", "owner_id",
                                   "date", "publisher", "technologyDescription",
                                   "additionalDescription", "placeDescription",
                                   "possibilitiesDescription"};
        QCOMPARE(focusOrder(applications, QStringLiteral("applications")), expected);
        // No widget for target.
        QVERIFY(!applications.dataMapper()->widget(QStringLiteral("target")));

        // The hidden installation column is searched by the installation's id.
        QVERIFY(chooseMenuEntry(applications.filter()->menu(), QStringLiteral("Instalacja")));
        // First the column to search is chosen from the filter's menu, then exact matching. The
        // text is typed only after both are set.
        QVERIFY(chooseMenuEntry(applications.filter()->menu(), QStringLiteral("Dokładny")));
        applications.filter()->setText(QStringLiteral("8"));
        settle();
        // Id 8 belongs to the second application. Those with installations 7 and 17 must
        // disappear, which the row count confirms.
        QCOMPARE(EditorList::shownRow(applications, 0).value(0), QStringLiteral("Drugi"));
        QCOMPARE(applications.model()->rowCount(), 1);
    }

    // Edits every field of an application's form, saves and checks the stored record. The fixture
    // also fills target, a column no widget is bound to, to see that saving leaves it alone.
    void applicationRoundTrip()
    {
        QVERIFY(TestDatabase::run(
                {"INSERT INTO owners (id, name) VALUES (4, 'Eko'), (5, 'Recykling')",
                 "INSERT INTO neutralization_installations (id, name) VALUES (7, 'Sortownia'), "
                 "(8, 'Kompostownia')",
                 "INSERT INTO applications (name, target) VALUES ('Wniosek', 'Cel sprzed lat')"}));
        Applications applications;
        settle();
        applications.table()->selectRow(0);
        settle();
        // Remembered now and used in the query after saving, so the check stays with the record
        // that was edited.
        const int id = applications.currentId();
        QVERIFY(id != 0);
        QWidget *form = applications.centralWidget();
        const QStringList texts{"name", "publisher", "period"};
        for (const QString &column : texts)
            form->findChild<QLineEdit *>(column)->setText(column + QStringLiteral(" ł"));
        const QStringList descriptions{"technologyDescription", "additionalDescription",
                                       "placeDescription", "possibilitiesDescription"};
        // The line break checks that the multi-line descriptions are stored whole.
        for (const QString &column : descriptions)
            form->findChild<QPlainTextEdit *>(column)->setPlainText(column + QStringLiteral("\nż"));
        form->findChild<DateEdit *>(QStringLiteral("date"))->setDate(QDate(2021, 3, 1));
        // Two owners and two installations are seeded and the second of each is picked, so the
        // choice goes through the picker to a particular id.
        QVERIFY(pick(form->findChild<SpecialField *>(QStringLiteral("owner_id")), 5));
        QVERIFY(pick(form->findChild<SpecialField *>(QStringLiteral("neutralizationInstallation_id")), 8));
        QVERIFY(applications.saveButton()->isEnabled());
        applications.saveButton()->click();
        QVERIFY(!Session::instance().unsavedChanges());

        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT * FROM applications WHERE id=%1").arg(id)));
        QVERIFY(query.next());
        for (const QString &column : texts)
            QCOMPARE(query.value(column).toString(), column + QStringLiteral(" ł"));
        for (const QString &column : descriptions)
            QCOMPARE(query.value(column).toString(), column + QStringLiteral("\nż"));
        QCOMPARE(query.value("date").toDate(), QDate(2021, 3, 1));
        QCOMPARE(query.value("owner_id").toInt(), 5);
        QCOMPARE(query.value("neutralizationInstallation_id").toInt(), 8);
        // The old text must survive: a save that wrote empty values to unbound columns would erase
        // it.
        QCOMPARE(query.value("target").toString(), QStringLiteral("Cel sprzed lat"));
        // Column 2 of the list is the owner. It must already show the new owner's name, so the
        // list has been refreshed by the save without being reopened.
        QCOMPARE(EditorList::shownRow(applications, 0).value(2), QStringLiteral("Recykling"));
    }

    // Opens the detail dialog from inside its master, once for an existing row and once for a new
    // one.
    void applicationWasteDialog()
    {
        QVERIFY(TestDatabase::run({"INSERT INTO applications (id) VALUES (1)",
                                   "INSERT INTO application_wastes (application_id, waste_id, "
                                   "arriveAmount) VALUES (1, 1, 2.5)"}));
        Applications applications;
        settle();
        applications.table()->selectRow(0);
        settle();
        // The detail editor is taken from the application form itself, so it follows the master
        // row selected above.
        auto *wastes = applications.findChild<ApplicationWastes *>();
        for (const char *name : {"arriveAmount", "recoveryAmount"})
            QCOMPARE(wastes->centralWidget()->findChild<NumberEdit *>(name)->suffix().trimmed(),
                     QStringLiteral("Mg/rok"));
        // The same title for modifying and for adding.
        wastes->table()->selectRow(0);
        settle();
        wastes->editButton()->click();
        QVERIFY(wastes->dialog()->isVisible());
        QCOMPARE(wastes->dialog()->windowTitle(), QStringLiteral("Dodaj odpad"));
        // The dialog must open filled with the selected row, here with the seeded amount of 2.5.
        QCOMPARE(wastes->centralWidget()->findChild<NumberEdit *>("arriveAmount")->value(), 2.5);
        wastes->dialog()->hide();
        // The dialog is hidden first, so the visibility check after this click proves that New has
        // opened it again.
        wastes->newButton()->click();
        settle();
        QVERIFY(wastes->dialog()->isVisible());
        QCOMPARE(wastes->dialog()->windowTitle(), QStringLiteral("Dodaj odpad"));
        wastes->dialog()->hide();
    }

    // The columns feed fieldA and fieldB in that order: extended goes to fieldA, repealed to
    // fieldB.
    void decisionFlagsAreIndependent_data()
    {
        QTest::addColumn<bool>("extended");
        QTest::addColumn<bool>("repealed");
        QTest::newRow("neither") << false << false;
        QTest::newRow("extended") << true << false;
        QTest::newRow("repealed") << false << true;
        QTest::newRow("both") << true << true;
    }

    // Both flags start as 1 in the fixture. The rows that expect false therefore need a real
    // untick to be saved, and the last row changes nothing at all.
    void decisionFlagsAreIndependent()
    {
        QFETCH(bool, extended);
        QFETCH(bool, repealed);
        QVERIFY(TestDatabase::run({"INSERT INTO neutralization_object_decisions "
                                   "(id, neutralizationObject_id, neutralizationObjectDecisionType_id, dateFrom, "
                                   "fieldA, fieldB) VALUES (5, 1, 1, '2020-01-02', 1, 1)"}));
        NeutralizationObjectDecisions decisions;
        settle();
        // Used without a master, the editor has to be told its parent; 1 is the object id given to
        // the seeded decision.
        decisions.updateParentId(1);
        decisions.table()->selectRow(0);
        settle();
        decisions.editButton()->click();
        QWidget *form = decisions.centralWidget();
        form->findChild<QCheckBox *>(QStringLiteral("fieldA"))->setChecked(extended);
        form->findChild<QCheckBox *>(QStringLiteral("fieldB"))->setChecked(repealed);
        // The box may already hold the wanted state: the save must still run.
        decisions.dataMapper()->change();
        decisions.dialog()->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        // A closed dialog means that Ok was accepted; a refused save would keep it open.
        QVERIFY(!decisions.dialog()->isVisible());
        // Each flag is read from its own column, so two swapped bindings fail in the rows where
        // only one of them is set.
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT fieldA FROM neutralization_object_decisions "
                                                     "WHERE id=5")).toInt(), int(extended));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT fieldB FROM neutralization_object_decisions "
                                                     "WHERE id=5")).toInt(), int(repealed));
    }

    // The added kind has a name that would come first alphabetically but the highest id. Only
    // sorting by id puts it last.
    void decisionKindsInIdOrder()
    {
        QVERIFY(TestDatabase::run({"INSERT INTO neutralization_object_decision_types (id, name) "
                                   "VALUES (10, 'Aaa nowy rodzaj')"}));
        NeutralizationObjectDecisions decisions;
        settle();
        auto *kinds = decisions.centralWidget()->findChild<QComboBox *>(
                QStringLiteral("neutralizationObjectDecisionType_id"));
        QStringList texts;
        QList<int> ids;
        // The label is the item's text and the id its data, so both can be checked position by
        // position.
        for (int i = 0; i < kinds->count(); ++i) {
            texts.append(kinds->itemText(i));
            ids.append(kinds->itemData(i).toInt());
        }
        // Kinds 1 to 9 come with the renewed database; 10 is the one inserted above.
        QCOMPARE(ids, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // Index 2 holds id 3, the same kind that lists() expects to see for a decision of type 3.
        QCOMPARE(texts.at(2), QStringLiteral("Pozwolenie na budowę"));
        QCOMPARE(texts.last(), QStringLiteral("Aaa nowy rodzaj"));
        QCOMPARE(decisions.dialog()->windowTitle(), QStringLiteral("Decyzje"));
        // A temporary editor is enough, as the title is read without loading or selecting
        // anything; it is destroyed at the end of the statement.
        QCOMPARE(NeutralizationObjectWastes().dialog()->windowTitle(),
                 QStringLiteral("Odpady pozyskane z obiektu"));
    }

    // The filled and the remaining capacity of an object are parts of its
    // whole capacity; the dry mass of a waste taken from it is part of the
    // mass; an application's waste rows are printed by their waste.
    void crossFieldRules_data()
    {
        // The typed column holds column=value pairs separated by semicolons. The refused column
        // lists the captions of the fields named when the rule is broken, and an empty list means
        // the input must be accepted.
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("refused");
        const QStringList capacities{ "Pojemność wypełniona", "Pojemność pozostała", "Pojemność całkowita" };
        // 6 + 5 = 11 exceeds 10, so all three capacities are named. In the next row 6 + 4 = 10
        // equals the whole and is accepted: the limit itself is allowed.
        QTest::newRow("filled and remaining above the whole")
                << int(Objects) << "capacityA=10;capacityB=6;capacityC=5" << capacities;
        QTest::newRow("filled and remaining making the whole")
                << int(Objects) << "capacityA=10;capacityB=6;capacityC=4" << QStringList();
        // The remaining capacity is not typed, so only the two fields in conflict are named: 2
        // against a whole of 1.
        QTest::newRow("filled alone above the whole")
                << int(Objects) << "capacityA=1;capacityB=2"
                << QStringList{ "Pojemność wypełniona", "Pojemność całkowita" };
        // The same kind of limit for a waste: 2 of dry mass against a mass of 1 is refused, and
        // the next row accepts 2 against 2.
        QTest::newRow("dry mass above the mass")
                << int(ObjectWastes) << "weightA=1;weightB=2" << QStringList{ "Sucha masa odpadów", "Masa odpadów" };
        QTest::newRow("dry mass the whole mass") << int(ObjectWastes) << "weightA=2;weightB=2" << QStringList();
        // Nothing after the equals sign leaves the waste unset, which must be refused; the next
        // row sets waste 1 and passes.
        QTest::newRow("application waste without a waste") << int(AppWastes) << "waste_id=" << QStringList{ "Odpad" };
        QTest::newRow("application waste with a waste") << int(AppWastes) << "waste_id=1" << QStringList();
    }

    // Runs each rule on the editor as it sits in its master's form, not on a detail editor opened
    // alone.
    void crossFieldRules()
    {
        QFETCH(int, editor);
        QFETCH(QString, typed);
        QFETCH(QStringList, refused);
        // Both masters are stored for every row of data, so either kind of editor finds a record
        // with id 1 to select.
        QVERIFY(TestDatabase::run({ "INSERT INTO neutralization_objects (id, objectName) VALUES (1, 'x')",
                                    "INSERT INTO applications (id) VALUES (1)" }));
        QScopedPointer<TableEditor> master(newEditor(editor == AppWastes ? Apps : Objects));
        master->show();
        settle();
        // For a detail editor this also supplies its parent, since its rows follow the master's
        // current one.
        QVERIFY(EditorActions::selectId(master.data(), 1));
        TableEditor *target = master.data();
        if (editor != Objects) {
            const QString child = editor == AppWastes ? QStringLiteral("ApplicationWastes")
                                                      : QStringLiteral("NeutralizationObjectWastes");
            // Cleared before the search. Otherwise a detail editor that was not found would leave
            // the master as target, and the rule would be tried on the wrong form.
            target = nullptr;
            for (auto *candidate : master->findChildren<TableEditor *>()) {
                if (QLatin1String(candidate->metaObject()->className()) == child)
                    target = candidate;
            }
            QVERIFY(target);
        }
        // An empty result means that the form behaved as expected; otherwise the text says what
        // differed and becomes the failure message.
        const QString mismatch = FormWalk::ruleMismatch(target, typed, refused);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

private:
    // Filled by init() and emptied by cleanup(), so it is set exactly while a test function runs.
    QScopedPointer<ModuleDatabase> m_database;
};

// Supplies the program's entry point for this test class. The moc output is included below because
// a class with Q_OBJECT is defined in a source file, not in a header.
VESTRANO_TEST_MAIN(tst_ObjectsAndApplications)
#include "tst_objectsandapplications.moc"
