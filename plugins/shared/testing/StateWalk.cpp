/*
 * Shows the rows of a page's record editors one after another and notes where the unsaved-changes
 * state disagrees with what was done: set with no edit, not set after one, or still set once the
 * edit was dropped. walkEditors() starts at the stand-alone editors; walkEditor() and walkRows()
 * check each one and go down through walkDetails() into its detail lists, and editOnce() ends an
 * editor's walk with one edit that is thrown away. Part of that state is the single Session flag
 * shared by all editors, so a false mark is noted first and then cleared, or the next check would
 * report it again.
 */
#include "StateWalk.h"

#include "EditorActions.h"
#include "FormWalk.h"

#include "DataMapper.h"
#include "DateEdit.h"
#include "NumberEdit.h"
#include "Session.h"
#include "SpecialField.h"
#include "TableEditor.h"
#include "TableView.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using EditorActions::settle;

namespace {

// The rows shown of a stand-alone list and of each detail list.
constexpr int TopRows = 40;
// Details are walked again for each row of a top list, so one detail list may show up to 40 * 4 =
// 160 rows.
constexpr int DetailRows = 4;

// A plain text field of the row that a user can type into, or null.
QLineEdit *typingField(TableEditor *editor)
{
    for (QWidget *widget : editor->dataMapper()->widgets()) {
        auto *line = qobject_cast<QLineEdit *>(widget);
        // A mask or validator could refuse the letter userEdit() types, and the edit would then
        // seem to go unnoticed. Fields whose nearest editor is another one are left to that
        // editor's walk.
        if (!line || !line->isEnabled() || line->isReadOnly() || !line->inputMask().isEmpty()
            || qobject_cast<SpecialField *>(line) || qobject_cast<NumberEdit *>(line)
            || qobject_cast<DateEdit *>(line) || line->validator() || FormWalk::editorOf(line) != editor)
            continue;
        return line;
    }
    return nullptr;
}

// A check box of the row, or null.
QCheckBox *tickingField(TableEditor *editor)
{
    for (QWidget *widget : editor->dataMapper()->widgets()) {
        auto *box = qobject_cast<QCheckBox *>(widget);
        if (box && box->isEnabled() && FormWalk::editorOf(box) == editor)
            return box;
    }
    return nullptr;
}

// A number field of the row, or null.
NumberEdit *numberEditOf(TableEditor *editor)
{
    for (QWidget *widget : editor->dataMapper()->widgets()) {
        auto *number = qobject_cast<NumberEdit *>(widget);
        if (number && number->isEnabled() && !number->isReadOnly() && FormWalk::editorOf(number) == editor)
            return number;
    }
    return nullptr;
}

// What the field shows, to compare after "Anuluj".
QString shown(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        return line->text();
    if (auto *box = qobject_cast<QCheckBox *>(field))
        return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

} // namespace

QWidget *StateWalk::userEdit(TableEditor *editor)
{
    if (QLineEdit *line = typingField(editor)) {
        line->setFocus();
        // End drops a selection and goes behind the text, so the key adds to the value ("abc"
        // becomes "abcw") instead of replacing it.
        QTest::keyClick(line, Qt::Key_End);
        QTest::keyClick(line, Qt::Key_W);
        return line;
    }
    if (QCheckBox *box = tickingField(editor)) {
        box->click();
        return box;
    }
    if (NumberEdit *number = numberEditOf(editor)) {
        number->setFocus();
        QTest::keyClick(number, Qt::Key_End);
        QTest::keyClick(number, Qt::Key_7);
        return number;
    }
    return nullptr;
}

bool StateWalk::marked(TableEditor *editor)
{
    // Any one of the three signs is enough. The save button counts only on a ComplexScreen;
    // elsewhere its being enabled says nothing here.
    return editor->dataMapper()->unsavedData() || Session::instance().unsavedChanges()
            || (editor->screenKind() == TableEditor::ComplexScreen && editor->saveButton()
                && editor->saveButton()->isEnabled());
}

void StateWalk::problem(const QString &place, const QString &text)
{
    m_problems.append(place + QStringLiteral(": ") + text);
}

void StateWalk::walkEditors(QWidget *page, const QString &place)
{
    settle();
    for (TableEditor *editor : FormWalk::standAloneEditors(page)) {
        if (editor->isEnabled())
            walkEditor(editor, place, 0);
    }
}

void StateWalk::walkEditor(TableEditor *editor, const QString &place, int depth)
{
    settle();
    const QString where = place + QStringLiteral(" > ") + FormWalk::editorTitle(editor);
    // isHidden() asks about the panel itself, while isVisible() would also be false under a parent
    // not shown.
    if (editor->formPanel() && editor->formPanel()->isHidden()) {
        m_walked.append(where + QStringLiteral(": lista bez formularza"));
        return;
    }
    if (marked(editor))
        problem(where, QStringLiteral("zmiany zaznaczone po otwarciu"));
    walkRows(editor, where, depth);
    // The edit lands on the row walkRows() left in the form; an id of 0 means there is no record
    // to edit.
    if (editor->currentId() != 0)
        editOnce(editor, where);
}

void StateWalk::walkRows(TableEditor *editor, const QString &where, int depth)
{
    const int rows = qMin(editor->rowCount(), depth == 0 ? TopRows : DetailRows);
    for (int row = 0; row < rows; ++row) {
        editor->table()->selectRow(row);
        settle();
        const int id = editor->currentId();
        if (id == 0) {
            problem(where, QStringLiteral("wiersz %1 nie pokazał się w formularzu").arg(row));
            continue;
        }
        m_walked.append(where + QStringLiteral(": id %1").arg(id));
        if (marked(editor)) {
            problem(where, QStringLiteral("id %1: zmiany zaznaczone bez edycji").arg(id));
            // The next row must not ask about the false edits.
            editor->dataMapper()->revert();
            Session::instance().setUnsavedChanges(false);
            // The button is the third sign marked() reads; left enabled, it would taint the checks
            // that follow for this row.
            if (editor->saveButton())
                editor->saveButton()->setEnabled(false);
        }
        if (editor->dialog())
            showInDialog(editor, where + QStringLiteral(" (okno, id %1)").arg(id));
        // The details of every row of the list beside the form; of a detail
        // list, those of its first row.
        if (depth == 0 || row == 0)
            walkDetails(editor, where, depth + 1);
    }
}

void StateWalk::showInDialog(TableEditor *editor, const QString &where)
{
    if (!editor->editButton())
        return;
    // The click has to return while the dialog is still open, since the lines below check the
    // state in it and press its Cancel.
    editor->editButton()->click();
    settle();
    if (marked(editor))
        problem(where, QStringLiteral("zmiany zaznaczone po otwarciu okna"));
    if (editor->dialog()->isVisible()) {
        FormWalk::dialogButtons(editor->dialog())->button(QDialogButtonBox::Cancel)->click();
        settle();
    }
    if (marked(editor)) {
        problem(where, QStringLiteral("zmiany zaznaczone po \"Anuluj\" bez edycji"));
        editor->dataMapper()->revert();
        Session::instance().setUnsavedChanges(false);
    }
}

void StateWalk::walkDetails(TableEditor *editor, const QString &where, int depth)
{
    for (TableEditor *detail : editor->findChildren<TableEditor *>()) {
        // findChildren() looks through all levels. With A holding B and B holding C, the call for
        // A finds both, but C belongs to B and is reached when B's rows are walked.
        if (FormWalk::editorOf(detail) != editor || !detail->isEnabled() || detail->rowCount() == 0)
            continue;
        walkEditor(detail, where, depth);
    }
}

void StateWalk::editOnce(TableEditor *editor, const QString &where)
{
    QDialog *dialog = editor->dialog();
    if (dialog) {
        editor->editButton()->click();
        settle();
    }
    QWidget *field = userEdit(editor);
    if (!field) {
        m_walked.append(where + QStringLiteral(": brak pola do edycji"));
        // Without a field to edit the dialog still has to be closed, or it would stay open over
        // the rest of the walk.
        if (dialog && dialog->isVisible())
            FormWalk::dialogButtons(dialog)->button(QDialogButtonBox::Cancel)->click();
        settle();
        return;
    }
    QCoreApplication::processEvents();
    const QString edited = shown(field);
    if (!marked(editor))
        problem(where, QStringLiteral("edycja pola %1 nie zaznaczyła zmian").arg(field->objectName()));
    if (dialog) {
        // "Anuluj" returns the flag to what it was before the dialog and
        // the form to the stored row.
        FormWalk::dialogButtons(dialog)->button(QDialogButtonBox::Cancel)->click();
        settle();
        if (marked(editor))
            problem(where, QStringLiteral("zmiany zaznaczone po \"Anuluj\""));
        // The field is read again after the dialog has closed, so its widgets must outlive the
        // closing.
        if (shown(field) == edited)
            problem(where, QStringLiteral("po \"Anuluj\" pole %1 pokazuje edycję \"%2\"")
                                   .arg(field->objectName(), edited));
        return;
    }
    // Leaving the edited row, the user agreeing to drop the edits.
    const int row = editor->table()->currentIndex().row();
    // The target must differ from the current row for the edit to be left: from row 0 to 1, from
    // row 3 to 0. A list of one row has no other, hence the rowCount() test below.
    editor->table()->selectRow(row == 0 ? 1 : 0);
    settle();
    if (editor->rowCount() > 1 && marked(editor))
        problem(where, QStringLiteral("zmiany zaznaczone po odrzuceniu edycji"));
    // In a list of one row the edit was never left, and the shared flag would make the next editor
    // look changed on opening.
    Session::instance().setUnsavedChanges(false);
}
