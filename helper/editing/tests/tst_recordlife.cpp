#include "DataMapper.h"
#include "Editors.h"
#include "MessageAnswers.h"
#include "PlantedCall.h"
#include "RecordLife.h"
#include "Session.h"

#include "TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

QString stateName(RecordLife::State state)
{
    switch (state) {
    case RecordLife::NoRecord: return QStringLiteral("no record");
    case RecordLife::Stored: return QStringLiteral("stored");
    case RecordLife::Edited: return QStringLiteral("edited");
    case RecordLife::Added: return QStringLiteral("added");
    case RecordLife::AddedEdited: return QStringLiteral("added, edited");
    }
    return QString();
}

QString markName(RecordLife::SaveMark mark)
{
    switch (mark) {
    case RecordLife::NoMark: return QStringLiteral("no mark");
    case RecordLife::UnsavedMark: return QStringLiteral("unsaved mark");
    case RecordLife::SavedMark: return QStringLiteral("saved mark");
    }
    return QString();
}

// Where the record stands as the user sees it: the form's state, the rows
// stored, the program's flag of unsaved changes and the mark beside Save.
QString seen(const TableEditor &editor)
{
    const RecordLife *life = editor.recordLife();
    return QStringLiteral("%1, %2 rows, %3, %4")
            .arg(stateName(life->state()))
            .arg(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM owners")).toInt())
            .arg(Session::instance().unsavedChanges() ? QStringLiteral("unsaved") : QStringLiteral("saved"))
            .arg(markName(life->saveMark()));
}

// An owners editor whose steps the planted calls take outside the states
// they enter from: New from inside its own save, and a first value that
// gives the row New adds a negative id.
class PlantingOwners : public OwnersEditor
{
public:
    using TableEditor::actionAccept;
    using TableEditor::actionDiscardChanges;
    using TableEditor::actionNewRecord;
    using TableEditor::actionSaveRecord;

    bool newInsideSave = false;
    bool negativeId = false;

protected:
    bool save() override
    {
        if (newInsideSave)
            actionNewRecord();
        return OwnersEditor::save();
    }

    QHash<QString, QVariant> defaultValues() const override
    {
        QHash<QString, QVariant> values = OwnersEditor::defaultValues();
        if (negativeId)
            values.insert(QStringLiteral("id"), -7);
        return values;
    }
};

// The call planted in the child, on a stand-alone owners editor showing a
// stored owner: "steps" keeps to the record's life; each other call takes
// one step out of the state it enters from.
void plant(const QByteArray &call)
{
    QScopedPointer<TestDatabase> db;
    if (!openOwners(db))
        return;
    MessageAnswers answers(QMessageBox::Yes);
    PlantingOwners editor;
    editor.resize(900, 500);
    editor.show();
    if (!QTest::qWaitForWindowActive(&editor))
        return;
    settle();
    if (!EditorActions::selectId(&editor, 1))
        return;
    if (call == "steps") {
        // New, typed and saved; New again and left by Esc; "Anuluj" and OK
        // are not the stand-alone editor's.
        editor.actionNewRecord();
        settle();
        QTest::keyClicks(editor.name, QStringLiteral("X"));
        editor.actionSaveRecord();
        settle();
        editor.actionNewRecord();
        settle();
        editor.name->setFocus();
        QTest::keyClick(editor.name, Qt::Key_Escape);
        settle();
    } else if (call == "newInsideSave") {
        QTest::keyClicks(editor.name, QStringLiteral("X"));
        editor.newInsideSave = true;
        editor.actionSaveRecord();
    } else if (call == "secondUnconfirmed") {
        // The form is moved off the row New added behind the editor's back:
        // the row stays unconfirmed when New adds the next one.
        editor.actionNewRecord();
        settle();
        for (int row = 0; row < editor.rowCount(); ++row) {
            if (editor.model()->index(row, 0).data().toInt() == 2)
                editor.dataMapper()->setCurrentModelIndex(editor.model()->index(row, 0));
        }
        editor.actionNewRecord();
    } else if (call == "negativeId") {
        editor.negativeId = true;
        editor.actionNewRecord();
    } else if (call == "discardBesideTheList") {
        editor.actionDiscardChanges();
    } else if (call == "acceptOutsideListMode") {
        editor.actionAccept();
    }
    settle();
}

} // namespace

class tst_RecordLife : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<TestDatabase> m_db;

private slots:
    void initTestCase()
    {
        const QByteArray call = PlantedCall::asked();
        if (!call.isEmpty())
            PlantedCall::runAndEnd([&call] { plant(call); });
    }

    void init() { QVERIFY(openOwners(m_db)); }
    void cleanup() { m_db.reset(); }

    // The user's steps on a stand-alone editor showing a stored owner, and
    // where the record stands after each: New, typing, typing back, Save,
    // Esc, Remove, another owner chosen in the list; "no" answers the next question "Nie"
    // (every other is answered "Tak").
    void stepsOfARecord_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("New left by Esc")
                << QStringList{"new", "esc"}
                << QStringList{"added, 4 rows, saved, no mark", "stored, 3 rows, saved, no mark"};
        QTest::newRow("New typed and saved")
                << QStringList{"new", "type", "save"}
                << QStringList{"added, 4 rows, saved, no mark", "added, edited, 4 rows, unsaved, unsaved mark",
                               "stored, 4 rows, saved, saved mark"};
        QTest::newRow("New left for another owner")
                << QStringList{"new", "owner 2"}
                << QStringList{"added, 4 rows, saved, no mark", "stored, 3 rows, saved, no mark"};
        QTest::newRow("New typed, Esc answered Nie, then Tak")
                << QStringList{"new", "type", "no", "esc", "esc"}
                << QStringList{"added, 4 rows, saved, no mark", "added, edited, 4 rows, unsaved, unsaved mark",
                               "added, edited, 4 rows, unsaved, unsaved mark",
                               "added, edited, 4 rows, unsaved, unsaved mark", "stored, 3 rows, saved, no mark"};
        QTest::newRow("New removed")
                << QStringList{"new", "remove"}
                << QStringList{"added, 4 rows, saved, no mark", "stored, 3 rows, saved, no mark"};
        QTest::newRow("edit typed back")
                << QStringList{"type", "untype"}
                << QStringList{"edited, 3 rows, unsaved, unsaved mark", "stored, 3 rows, saved, no mark"};
        QTest::newRow("edit undone by Esc")
                << QStringList{"type", "esc"}
                << QStringList{"edited, 3 rows, unsaved, unsaved mark", "stored, 3 rows, saved, no mark"};
        // Typed back after a save, the form shows the saved mark again.
        QTest::newRow("saved, edited again and typed back")
                << QStringList{"type", "save", "type", "untype"}
                << QStringList{"edited, 3 rows, unsaved, unsaved mark", "stored, 3 rows, saved, saved mark",
                               "edited, 3 rows, unsaved, unsaved mark", "stored, 3 rows, saved, saved mark"};
        QTest::newRow("edit kept by Nie to another owner")
                << QStringList{"type", "no", "owner 2"}
                << QStringList{"edited, 3 rows, unsaved, unsaved mark", "edited, 3 rows, unsaved, unsaved mark",
                               "edited, 3 rows, unsaved, unsaved mark"};
        // The third owner is used by no place.
        QTest::newRow("removed")
                << QStringList{"owner 3", "remove"}
                << QStringList{"stored, 3 rows, saved, no mark", "stored, 2 rows, saved, no mark"};
        QTest::newRow("removal answered Nie")
                << QStringList{"owner 3", "no", "remove"}
                << QStringList{"stored, 3 rows, saved, no mark", "stored, 3 rows, saved, no mark",
                               "stored, 3 rows, saved, no mark"};
    }

    void stepsOfARecord()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        MessageAnswers answers(QMessageBox::Yes);
        OwnersEditor editor;
        editor.resize(900, 500);
        editor.show();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        settle();
        QVERIFY(EditorActions::selectId(&editor, 1));
        QCOMPARE(seen(editor), QStringLiteral("stored, 3 rows, saved, no mark"));
        QStringList found;
        for (const QString &step : std::as_const(steps)) {
            if (step == QLatin1String("new")) {
                editor.newButton()->click();
            } else if (step == QLatin1String("type")) {
                QTest::keyClicks(editor.name, QStringLiteral("X"));
            } else if (step == QLatin1String("untype")) {
                editor.name->setFocus();
                QTest::keyClick(editor.name, Qt::Key_Backspace);
            } else if (step == QLatin1String("save")) {
                editor.saveButton()->click();
            } else if (step == QLatin1String("esc")) {
                editor.name->setFocus();
                QTest::keyClick(editor.name, Qt::Key_Escape);
            } else if (step == QLatin1String("remove")) {
                editor.removeButton()->click();
            } else if (step == QLatin1String("no")) {
                answers.enqueue(QMessageBox::No);
            } else if (step.startsWith(QLatin1String("owner "))) {
                const int id = step.mid(6).toInt();
                for (int row = 0; row < editor.rowCount(); ++row) {
                    if (editor.model()->index(row, 0).data().toInt() == id)
                        editor.table()->selectRow(row);
                }
            }
            settle();
            found.append(seen(editor));
        }
        QCOMPARE(found, expected);
    }

    // A detail record lives in its dialog: New opens it on the added row,
    // "Anuluj" drops the row and leaves the program's flag as it was.
    void addedDetailGoesWithItsDialog_data()
    {
        QTest::addColumn<bool>("masterEdited");
        QTest::newRow("master without edits") << false;
        QTest::newRow("master with edits") << true;
    }

    void addedDetailGoesWithItsDialog()
    {
        QFETCH(bool, masterEdited);
        MessageAnswers answers(QMessageBox::Yes);
        OwnersEditor owners;
        auto *places = new PlacesEditor(&owners);
        connect(&owners, &TableEditor::currentIdChanged, places, &TableEditor::updateParentId);
        owners.resize(900, 500);
        owners.show();
        QVERIFY(QTest::qWaitForWindowActive(&owners));
        settle();
        QVERIFY(EditorActions::selectId(&owners, 1));
        if (masterEdited)
            QTest::keyClicks(owners.name, QStringLiteral("X"));
        settle();
        const int stored = TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM places")).toInt();
        places->newButton()->click();
        settle();
        QVERIFY(places->dialog()->isVisible());
        QCOMPARE(places->recordLife()->state(), RecordLife::Added);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM places")).toInt(), stored + 1);
        QTest::keyClicks(places->name, QStringLiteral("Plac"));
        QCOMPARE(places->recordLife()->state(), RecordLife::AddedEdited);
        QVERIFY(Session::instance().unsavedChanges());
        places->dialog()->reject();
        settle();
        QVERIFY(!places->dialog()->isVisible());
        const RecordLife::State after = places->recordLife()->state();
        QVERIFY(after != RecordLife::Added && after != RecordLife::AddedEdited);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM places")).toInt(), stored);
        QCOMPARE(Session::instance().unsavedChanges(), masterEdited);
    }

    // Each step of a record enters from the states it allows: a step taken
    // out of them (planted in a child run of this test) fires its assert,
    // which names its condition, or its message, with its file and line,
    // and ends the child. The record's life kept to ends it normally.
    void aStepOutOfItsStateFiresItsAssert_data()
    {
#if defined(QT_NO_DEBUG) && !defined(QT_FORCE_ASSERTS)
        QSKIP("asserts are off in this tree");
#endif
        PlantedCall::addColumns();
        QTest::newRow("New, Save, New and Esc") << QByteArray("steps") << QString() << false << QString();
        QTest::newRow("New inside Save") << QByteArray("newInsideSave")
                                         << QStringLiteral("a step of a record began inside another") << true
                                         << QStringLiteral("class RecordLife::Step");
        QTest::newRow("a second unconfirmed row")
                << QByteArray("secondUnconfirmed") << QStringLiteral("a second unconfirmed row") << true
                << QStringLiteral("void RecordLife::setAddedId(int id)");
        QTest::newRow("a negative id for the row New added")
                << QByteArray("negativeId") << QStringLiteral("id >= 0") << false
                << QStringLiteral("void RecordLife::setAddedId(int id)");
        QTest::newRow("Anuluj beside the list")
                << QByteArray("discardBesideTheList") << QStringLiteral("Anuluj without a record dialog") << true
                << QStringLiteral("void RecordLife::discard()");
        QTest::newRow("list mode's OK outside list mode")
                << QByteArray("acceptOutsideListMode") << QStringLiteral("m_editor.m_screen->listMode()") << false
                << QStringLiteral("void RecordLife::choose()");
    }

    void aStepOutOfItsStateFiresItsAssert()
    {
        QFETCH(QByteArray, call);
        QFETCH(QString, assertion);
        QFETCH(bool, withMessage);
        QFETCH(QString, function);
        const QString source = QStringLiteral("helper/editing/RecordLife.cpp");
        const QString wrong = PlantedCall(call).wrongEnd(source, function, assertion, withMessage);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

VESTRANO_TEST_MAIN(tst_RecordLife)
#include "tst_recordlife.moc"
