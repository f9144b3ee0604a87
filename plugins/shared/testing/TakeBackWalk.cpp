/*
 * Checks that an edit typed and undone by hand leaves no trace, by comparing a second save of a
 * row with a first save of it untouched. walkEditors picks the page's editors and walkEditor
 * handles one: it stores line feeds in the first row, saves once for the baseline, runs
 * typeAndTakeBack over the fields, saves again and compares messages and data. It then calls
 * itself for the detail lists. The baseline must come before the first key, or what the plain save
 * changes would be blamed on the typing.
 */
#include "TakeBackWalk.h"

#include "EditorActions.h"
#include "FormWalk.h"
#include "MessageAnswers.h"
#include "SaveWalk.h"
#include "StateWalk.h"

#include "DataMapper.h"
#include "DateEdit.h"
#include "FormCheck.h"
#include "NumberEdit.h"
#include "Session.h"
#include "SideRow.h"
#include "SpecialField.h"
#include "TableEditor.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

using EditorActions::settle;

namespace {

// A text field whose text is free: no mask, rule, keystroke filter or
// identifier form.
bool plainText(QWidget *field)
{
    if (qobject_cast<QPlainTextEdit *>(field))
        return true;
    auto *line = qobject_cast<QLineEdit *>(field);
    // A rule is recognised by a direct child object named "fieldRule", an identifier form by a
    // dynamic property; either could refuse the line feed text that storeLineFeeds writes.
    return line && !qobject_cast<SpecialField *>(line) && !qobject_cast<NumberEdit *>(line)
            && line->inputMask().isEmpty() && !line->validator()
            && !line->property("formCheckIdentifier").isValid()
            && !line->findChild<QObject *>(QStringLiteral("fieldRule"), Qt::FindDirectChildrenOnly);
}

// Brings the editor back to an unmarked state, so that a mark left by one field is not counted
// against the next one.
void forgetEdits(TableEditor *editor)
{
    editor->dataMapper()->revert();
    Session::instance().setUnsavedChanges(false);
    if (editor->saveButton())
        editor->saveButton()->setEnabled(false);
}

} // namespace

TakeBackWalk::TakeBackWalk(MessageAnswers &answers)
    : m_answers(answers)
{
}

void TakeBackWalk::problem(const QString &place, const QString &text)
{
    m_problems.append(place + QStringLiteral(": ") + text);
}

void TakeBackWalk::walkEditors(QWidget *page, const QString &place)
{
    settle();
    for (TableEditor *editor : FormWalk::standAloneEditors(page)) {
        // An editor without a form panel is walked too; only a panel that exists and is hidden
        // rules its editor out.
        if (editor->isEnabled() && !(editor->formPanel() && editor->formPanel()->isHidden()))
            walkEditor(editor, place, 0);
    }
}

// Writes to the table directly, past the form, so the caller has to choose the row again
// afterwards.
void TakeBackWalk::storeLineFeeds(TableEditor *editor)
{
    const int id = editor->currentId();
    for (const QString &column : editor->dataMapper()->columns()) {
        QWidget *field = editor->dataMapper()->widget(column);
        if (!field || FormWalk::editorOf(field) != editor || !plainText(field))
            continue;
        QSqlQuery update;
        // In SQL, NULL joined to a text gives NULL, hence the coalesce: 'abc' becomes 'abc', a
        // line feed and 'wiersz', and NULL becomes a line feed and 'wiersz'.
        update.exec(QStringLiteral("UPDATE `%1` SET `%2`=coalesce(`%2`, '') || char(10) || 'wiersz' WHERE id=%3")
                            .arg(editor->tableName(), column)
                            .arg(id));
    }
}

bool TakeBackWalk::typeAndTakeBack(QWidget *field)
{
    // Its tab made current, as the user goes to it.
    FormCheck::showField(field);
    if (auto *box = qobject_cast<QCheckBox *>(field)) {
        // The second click returns a two-state box to the state it had.
        box->click();
        box->click();
        return true;
    }
    QWidget *typed = field;
    QString text;
    Qt::KeyboardModifiers end = Qt::NoModifier;
    // The keys go to the line edit inside the date field. Where there is none, typed becomes null
    // and the check below returns false.
    if (auto *date = qobject_cast<DateEdit *>(field)) {
        auto *line = date->findChild<QLineEdit *>();
        typed = line;
        text = line ? line->text() : QString();
    } else if (auto *line = qobject_cast<QLineEdit *>(field)) {
        if (line->isReadOnly() || qobject_cast<SpecialField *>(line))
            return false;
        // A masked field takes keys by its mask's places, not at its end.
        if (!line->inputMask().isEmpty())
            return false;
        text = line->text();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(field)) {
        if (plain->isReadOnly())
            return false;
        text = plain->toPlainText();
        // In a multi-line field End alone stops at the end of the line; Ctrl+End reaches the end
        // of the text, where the last character is.
        end = Qt::ControlModifier;
    } else {
        return false;
    }
    if (!typed)
        return false;
    QTest::keyClick(typed, Qt::Key_End, end);
    // Its last character deleted and typed again; an empty field takes one
    // and loses it.
    if (!text.isEmpty()) {
        // With "Alfa" the field passes through "Alf" and ends as "Alfa" again.
        QTest::keyClick(typed, Qt::Key_Backspace);
        QTest::keyClicks(typed, text.right(1));
    } else {
        // Date and number fields get a digit, since a letter could be refused and the Backspace
        // would then test nothing.
        QTest::keyClick(typed, qobject_cast<DateEdit *>(field) || qobject_cast<NumberEdit *>(field) ? Qt::Key_1 : Qt::Key_X);
        QTest::keyClick(typed, Qt::Key_Backspace);
    }
    // Lets queued change handling run before the caller looks for an unsaved mark.
    QCoreApplication::processEvents();
    return true;
}

void TakeBackWalk::save(TableEditor *editor)
{
    QDialog *dialog = editor->dialog();
    // A record dialog has to be open before its OK can be pressed.
    if (dialog && !dialog->isVisible() && editor->editButton()) {
        editor->editButton()->click();
        settle();
    }
    // The save action is invoked by name, and the direct connection runs it before the call
    // returns.
    if (dialog && dialog->isVisible())
        FormWalk::dialogButtons(dialog)->button(QDialogButtonBox::Ok)->click();
    else
        QMetaObject::invokeMethod(editor, "actionSaveRecord", Qt::DirectConnection);
    settle();
    // The dialog a save closed opens again for the fields.
    if (dialog && !dialog->isVisible() && editor->editButton()) {
        // A dialog that stayed open after OK is left as it is; only a closed one is opened again.
        editor->editButton()->click();
        settle();
    }
}

void TakeBackWalk::walkEditor(TableEditor *editor, const QString &place, int depth)
{
    const QString where = place + QStringLiteral(" > ") + FormWalk::editorTitle(editor);
    // The depth starts at 0 and details are looked up below 2, so a list, its detail lists and
    // their detail lists are walked, and nothing deeper.
    const QList<TableEditor *> details = depth < 2 ? FormWalk::detailLists(editor) : QList<TableEditor *>();
    if (!SaveWalk::showRow(editor, 0)) {
        // A list with no first row is noted as walked, not as a problem.
        m_walked.append(where + QStringLiteral(": pusta lista"));
    } else {
        storeLineFeeds(editor);
        // Chosen again because the line feeds were stored behind the form's back.
        SaveWalk::showRow(editor, 0);
        const int id = editor->currentId();
        const QString table = editor->tableName();
        QDialog *dialog = editor->dialog();
        if (dialog && editor->editButton()) {
            editor->editButton()->click();
            settle();
        }
        const QString row = QStringLiteral("%1 (id %2)").arg(where).arg(id);
        // What a save of the row untouched tells (a rule the stored row
        // breaks), for the save after the fields are put back to tell alike.
        qsizetype told = m_answers.asked().size();
        save(editor);
        // Only the messages of this save: with 3 asked before it and 1 during it, mid(3) gives
        // that one.
        const QStringList untouched = m_answers.texts().mid(told);
        // Taken after the untouched save, so that whatever this save itself writes belongs to the
        // baseline.
        const QStringList before = SaveWalk::quotedRow(table, id);
        const QMap<QString, QString> rowsBefore = SaveWalk::databaseRows();
        // Counted anew before the typing, so the comparison below also catches a question raised
        // while a field is typed into.
        told = m_answers.asked().size();
        // The row's own fields and those of its side rows.
        QList<QPair<QString, QWidget *>> fields;
        for (const QString &column : editor->dataMapper()->columns())
            fields.append({ column, editor->dataMapper()->widget(column) });
        for (SideRow *side : editor->dataMapper()->sideRows()) {
            for (const QString &column : side->columns())
                fields.append({ side->table() + QLatin1Char('.') + column, side->widget(column) });
        }
        for (const auto &[column, field] : std::as_const(fields)) {
            // typeAndTakeBack stands last because it changes the field: the earlier conditions
            // must have let the field through before a key is sent.
            if (!field || FormWalk::editorOf(field) != editor || !field->isEnabled()
                || !FormWalk::reachable(field, editor->window()) || !typeAndTakeBack(field))
                continue;
            m_walked.append(row + QStringLiteral(": ") + column);
            if (StateWalk::marked(editor)) {
                problem(row, QStringLiteral("pole %1 wpisane i cofnięte zaznacza zmiany").arg(column));
                // Without this each later field would be reported for the mark of this one.
                forgetEdits(editor);
            }
        }
        // Saved all the same: nothing is written.
        save(editor);
        if (m_answers.texts().mid(told) != untouched)
            problem(row, QStringLiteral("po cofniętych edycjach zapis mówi [%1], bez nich [%2]")
                                 .arg(m_answers.texts().mid(told).join(QLatin1Char('|')), untouched.join(QLatin1Char('|'))));
        const QStringList after = SaveWalk::quotedRow(table, id);
        QStringList changed;
        for (int i = 0; i < qMin(before.size(), after.size()); ++i) {
            // section() from 1 keeps all that follows the first '=', so "a=1" turned into "a=2" is
            // reported as "a=1 -> 2".
            if (before.at(i) != after.at(i))
                changed.append(before.at(i) + QStringLiteral(" -> ") + after.at(i).section(QLatin1Char('='), 1));
        }
        if (!changed.isEmpty())
            problem(row, QStringLiteral("zapis po cofniętych edycjach zmienił: ") + changed.join(QStringLiteral(", ")));
        // Nor any other row, a side row's above all.
        const QString own = table + QLatin1Char(':') + QString::number(id);
        // The walked row, keyed like "owners:1", is left out here because its columns were
        // compared one by one above.
        const QStringList others = SaveWalk::changedRows(rowsBefore, SaveWalk::databaseRows(),
                                                         [&own](const QString &key) { return key == own; });
        if (!others.isEmpty()) {
            problem(row, QStringLiteral("zapis po cofniętych edycjach zmienił inne wiersze: ")
                                 + others.join(QStringLiteral(", ")));
        }
        if (dialog && dialog->isVisible()) {
            // The dialog that save() opened again must be closed before the detail lists are
            // walked.
            FormWalk::dialogButtons(dialog)->button(QDialogButtonBox::Cancel)->click();
            settle();
        }
        forgetEdits(editor);
    }
    for (TableEditor *detail : details) {
        // The first row is chosen again for each detail list, since the walk before may have moved
        // the selection its rows depend on.
        if (!detail->isEnabled() || !SaveWalk::showRow(editor, 0))
            continue;
        walkEditor(detail, where, depth + 1);
    }
}
