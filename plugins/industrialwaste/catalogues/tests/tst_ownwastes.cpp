/*
 * Drives the two editors, Ex and Favorite, through their widgets as a user would, then compares
 * what they list with what the wastes table holds. The helpers ahead of the test class find
 * widgets by object name, send key strokes and read the list model; the cases join them with
 * direct SQL on both sides of an edit. Each case starts from a renewed database, so cases can
 * insert the same codes without clashing. The session is one object for the whole run: its
 * unsaved-changes flag is read as the sign that a save went through, and it must be cleared
 * between cases.
 */
#include "catalogues/Ex.h"
#include "catalogues/Favorite.h"

#include "EditorActions.h"
#include "Filter.h"
#include "MessageAnswers.h"
#include "Session.h"
#include "TableModel.h"
#include "TableView.h"
#include "TemplateCopy.h"
#include "Wastes.h"

#include "ModuleDatabase.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextBrowser>
#include <QTreeWidget>

using namespace EditorActions;

namespace {

// Every row of an editor's list, read to the end.
int allRows(TableEditor &editor)
{
    // A model may hand out its rows in batches, so rowCount() alone could fall short of the table;
    // fetching until nothing is left makes counts and look-ups cover the whole list.
    while (editor.model()->canFetchMore())
        editor.model()->fetchMore();
    return editor.model()->rowCount();
}

// The codes of an editor's list (model column 1), in the list's order.
QStringList listedCodes(TableEditor &editor)
{
    QStringList codes;
    // All rows are fetched before the first index() call, since an index beyond the fetched rows
    // is invalid and would give an empty code.
    const int rows = allRows(editor);
    for (int row = 0; row < rows; ++row)
        codes.append(editor.model()->index(row, 1).data().toString());
    return codes;
}

// Makes the row of the code current and lets the form load it.
bool selectCode(TableEditor &editor, const QString &code)
{
    // The position in the code list serves as the table's row, which holds as long as the view
    // shows the model's rows in the model's order.
    const int row = listedCodes(editor).indexOf(code);
    if (row < 0)
        return false;
    editor.table()->selectRow(row);
    settle();
    // An id of 0 is taken as "no record loaded", so a caller can stop before it types into an
    // empty form.
    return editor.currentId() != 0;
}

template<typename T>
T *formWidget(TableEditor &editor, const char *name)
{
    // Both the type and the object name must match, otherwise findChild() gives null. Callers use
    // the result at once, so the names passed here have to follow the forms.
    return editor.centralWidget()->findChild<T *>(QLatin1String(name));
}

// Types into a line edit from its start, as a user would.
void typeInto(QLineEdit *edit, const QString &text)
{
    // Key events, unlike setText(), make the field emit textEdited() and go through its own key
    // handling.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // The cursor goes to the first position without selecting, so that a masked field checks the
    // first key against the first character of its mask.
    edit->home(false);
    QTest::keyClicks(edit, text);
}

// Adds an own code with "Dodaj", fills code and name and saves it.
bool addOwnCode(Ex &ex, const QString &code, const QString &name)
{
    ex.newButton()->click();
    settle();
    // The new record must already be current, with an id of its own, before its fields are typed
    // into.
    if (ex.currentId() == 0)
        return false;
    typeInto(formWidget<QLineEdit>(ex, "code"), code);
    typeInto(formWidget<QLineEdit>(ex, "name"), name);
    ex.saveButton()->click();
    // The session's flag tells whether the save succeeded: a refused one leaves it set, as
    // aTakenCodeIsRefused() checks.
    return !Session::instance().unsavedChanges();
}

// Gives the empty record both when the statement fails and when no row has the code. Selecting
// every column lets a caller notice a change in one that the form does not show.
QSqlRecord wasteRow(const QString &code)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM wastes WHERE code=?"));
    query.addBindValue(code);
    return query.exec() && query.next() ? query.record() : QSqlRecord();
}

} // namespace

class tst_OwnWastes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Session::instance().setUser(QStringLiteral("user_1")); }
    // When renewing fails, the QVERIFY makes Qt Test skip the body of the case, so nothing runs
    // against a missing database.
    void init() { QVERIFY(ModuleDatabase::renew(m_database)); }
    void cleanup()
    {
        // A case may end with edits pending, as aTakenCodeIsRefused() does; the flag outlives the
        // editor and would otherwise be set when the next case starts.
        Session::instance().setUnsavedChanges(false);
        m_database.reset();
    }

    void forms_data()
    {
        QTest::addColumn<bool>("ex");
        QTest::newRow("Ex") << true;
        QTest::newRow("Favorite") << false;
    }

    void forms()
    {
        QFETCH(bool, ex);
        // The casts give both branches one type, as the conditional operator cannot join pointers
        // to two unrelated subclasses by itself.
        QScopedPointer<TableEditor> editor(ex ? static_cast<TableEditor *>(new Ex)
                                              : static_cast<TableEditor *>(new Favorite));
        settle();
        QCOMPARE(editor->windowTitle(), QStringLiteral("Obszar działalności"));
        auto *favorite = formWidget<QCheckBox>(*editor, "favorite");
        QCOMPARE(favorite->text(), QStringLiteral("Oznacz jako „Mój odpad”"));
        QVERIFY(favorite->font().bold());
        QCOMPARE(favorite->toolTip(), QStringLiteral("Zaznacz by dodać kod odpadu do grupy moich odpadów."));
        const QString help = formWidget<QTextBrowser>(*editor, "textBrowser")->toPlainText();
        QVERIFY(help.startsWith(QStringLiteral("Pomoc\n")));
        QVERIFY(help.contains(ex ? QStringLiteral("do gospodarowania odpadam ex. Przez poprzedzenie "
                                                  "kodu odpadu literami „ex” rozumieć należy")
                                 : QStringLiteral("indywidualny zakres działalności, należy")));
        // The list columns come from the field lists, not from the forms.
        const QStringList captions = ex ? QStringList{"Kod", "Nazwa odpadu", "Opis odpadu"}
                                        : QStringList{"Kod", "Nazwa odpadu", "Moje odpady"};
        // Model column 0 has no caption here, so the captions lag by one: column 3 is compared
        // with captions.at(2).
        for (int column = 1; column <= 3; ++column)
            QCOMPARE(editor->model()->headerData(column, Qt::Horizontal).toString(),
                     captions.at(column - 1));
        // An edit-only editor has no "Dodaj" and no "Usuń".
        QCOMPARE(editor->newButton() != nullptr, ex);
        QCOMPARE(editor->removeButton() != nullptr, ex);

        if (ex) {
            auto *code = formWidget<QLineEdit>(*editor, "code");
            // In a Qt mask "a" and "0" permit a letter or a digit without requiring it, so shorter
            // codes can be typed too. Only the start is compared, as a mask may go on with a blank
            // character.
            QVERIFY(code->inputMask().startsWith(QStringLiteral("aa000000")));
            QCOMPARE(code->placeholderText(), QStringLiteral("np. ex200399"));
            QCOMPARE(formWidget<QCheckBox>(*editor, "water")->toolTip(), QStringLiteral("Zaznaczyć je"));
            // The group box is bold, its labels and check boxes are not.
            QVERIFY(code->font().bold());
            QVERIFY(!formWidget<QCheckBox>(*editor, "dangerous")->font().bold());
        }
    }

    void exListsOnlyOwnCodes()
    {
        MessageAnswers answers;
        {
            // This editor lives in a block of its own, so that the one opened further down has to
            // read the codes from the database.
            Ex ex;
            settle();
            // Every shipped row has an old name.
            QCOMPARE(allRows(ex), 0);
            QVERIFY(addOwnCode(ex, QStringLiteral("ex200399"), QStringLiteral("Papa")));
            QVERIFY(addOwnCode(ex, QStringLiteral("ex010101"), QStringLiteral("Styropian")));
        }
        QVERIFY(answers.asked().isEmpty());
        // A count of 2 shows that both codes were stored and that the form left parent_id and
        // oldName NULL in each.
        QCOMPARE(TestDatabase::scalar(QStringLiteral(
                         "SELECT COUNT(*) FROM wastes WHERE code IN ('ex200399', 'ex010101') "
                         "AND parent_id IS NULL AND oldName IS NULL")).toInt(), 2);

        Ex ex;
        settle();
        // The codes were added in the opposite order, so this also checks that the list is sorted
        // by code and not by age.
        QCOMPARE(listedCodes(ex), (QStringList{"ex010101", "ex200399"}));

        Favorite favorite;
        settle();
        const QStringList favorites = listedCodes(favorite);
        QVERIFY(favorites.contains(QStringLiteral("ex010101")));
        QVERIFY(favorites.contains(QStringLiteral("ex200399")));

        Wastes picker;
        settle();
        auto *tree = picker.findChild<QTreeWidget *>(QStringLiteral("wastes"));
        QStringList topLevel;
        // Only the top level is read: finding the own codes there shows that they hang under no
        // chapter.
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            topLevel.append(tree->topLevelItem(i)->text(0));
        QVERIFY(topLevel.contains(QStringLiteral("ex010101")));
        QVERIFY(topLevel.contains(QStringLiteral("ex200399")));
    }

    void aTakenCodeIsRefused()
    {
        // The rows are inserted by SQL, so that the case rests on changing a code and not on
        // "Dodaj".
        QVERIFY(TestDatabase::run({"INSERT INTO wastes (code, name) VALUES ('ex200399', 'Papa')",
                                   "INSERT INTO wastes (code, name) VALUES ('ex010101', 'Styropian')"}));
        Ex ex;
        settle();
        QVERIFY(selectCode(ex, QStringLiteral("ex010101")));
        // The id is kept because the code is what changes; the stored row is looked up by it after
        // the refusal.
        const int id = ex.currentId();
        MessageAnswers answers;
        typeInto(formWidget<QLineEdit>(ex, "code"), QStringLiteral("ex200399"));
        ex.saveButton()->click();

        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.texts().first().startsWith(QStringLiteral("Nie udało się zapisać zmian.")));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT code FROM wastes WHERE id=%1").arg(id))
                         .toString(),
                 QStringLiteral("ex010101"));
        // The edits stay unsaved.
        QVERIFY(ex.saveButton()->isEnabled());
        QVERIFY(Session::instance().unsavedChanges());
    }

    void theCodeMask_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("whole") << "ex200399" << "ex200399";
        QTest::newRow("shorter, without blanks") << "ex2003" << "ex2003";
        // The mask has room for two letters and six digits. Of these nine keys the last "1" finds
        // no place, which leaves ex200399; in the row before, two positions stay open and must not
        // be stored as blanks.
        QTest::newRow("too long") << "ex2003991" << "ex200399";
    }

    void theCodeMask()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Ex ex;
        settle();
        QVERIFY(addOwnCode(ex, typed, QStringLiteral("Papa")));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT code FROM wastes WHERE name='Papa'")),
                 QVariant(stored));
    }

    void favoriteListsTheWasteCodes()
    {
        QVERIFY(TestDatabase::run({"INSERT INTO wastes (code, name) VALUES ('ex200399', 'Papa')"}));
        Favorite favorite;
        settle();
        const QStringList codes = listedCodes(favorite);
        // The statement counts the six-character codes; the 1 added is ex200399, whose eight
        // characters it leaves out. Chapters (two characters) and subchapters (four) must be
        // missing from the list.
        QCOMPARE(codes.size(), TestDatabase::scalar(QStringLiteral(
                                       "SELECT COUNT(*) FROM wastes WHERE LENGTH(code)=6"))
                                       .toInt() + 1);
        QVERIFY(codes.contains(QStringLiteral("ex200399")));
        for (const QString &code : codes)
            QVERIFY2(code.size() != 2 && code.size() != 4, qPrintable(code));
        // QString compares by code unit, where digits come before letters, so ex200399 has to
        // stand after the numeric codes.
        QVERIFY(std::is_sorted(codes.cbegin(), codes.cend()));

        favorite.filter()->setText(QStringLiteral("0101"));
        // The whole list is compared, so a code that merely holds 0101 further in would fail the
        // case.
        QCOMPARE(listedCodes(favorite), (QStringList{"010101", "010102", "010180"}));
    }

    void favoriteWritesOnlyItsColumns()
    {
        const QString code = QStringLiteral("150101");
        // The whole row is kept before the edit as the measure for each column after it.
        const QSqlRecord before = wasteRow(code);
        QVERIFY(!before.isEmpty());
        Favorite favorite;
        settle();
        QVERIFY(selectCode(favorite, code));
        // A click toggles, so the expected value of 1 further down needs both boxes to start
        // unticked.
        formWidget<QCheckBox>(favorite, "basePicking")->click();
        formWidget<QCheckBox>(favorite, "favorite")->click();
        QVERIFY(favorite.saveButton()->isEnabled());
        favorite.saveButton()->click();
        QVERIFY(!Session::instance().unsavedChanges());

        const QSqlRecord after = wasteRow(code);
        QCOMPARE(after.count(), before.count());
        // NULL is tested beside the value, because a null QVariant can equal its type's default: a
        // NULL turned into 0 would otherwise go unnoticed.
        for (int i = 0; i < after.count(); ++i) {
            const QString column = after.fieldName(i);
            // The boxes not clicked keep what they held, NULL included.
            if (column == QLatin1String("basePicking") || column == QLatin1String("favorite"))
                QVERIFY2(after.value(i).toInt() == 1, qPrintable(column));
            else
                QVERIFY2(after.value(i) == before.value(i) && after.isNull(i) == before.isNull(i),
                         qPrintable(column));
        }

        // "TAK" under "Moje odpady", and the picker's short list holds the code.
        const int row = listedCodes(favorite).indexOf(code);
        QCOMPARE(favorite.model()->index(row, 3).data().toString(), QStringLiteral("TAK"));
        {
            Wastes picker;
            settle();
            // This is the picker's own "favorite" box, which narrows its tree. The picker is
            // opened after the save and so has to find the stored flag; the single expected code
            // means that no other waste is marked.
            picker.findChild<QCheckBox *>(QStringLiteral("favorite"))->click();
            QCOMPARE(treeTexts(picker.findChild<QTreeWidget *>(QStringLiteral("wastes")), 0),
                     QStringList{code});
        }

        formWidget<QCheckBox>(favorite, "favorite")->click();
        favorite.saveButton()->click();
        // Withdrawing the mark has to store 0, the second click being made on the record that is
        // still current after the first save.
        QCOMPARE(wasteRow(code).value(QStringLiteral("favorite")), QVariant(0));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_OwnWastes)
#include "tst_ownwastes.moc"
