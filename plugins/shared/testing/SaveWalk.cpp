#include "SaveWalk.h"

#include "EditorActions.h"
#include "FormWalk.h"
#include "ListReading.h"
#include "MessageAnswers.h"
#include "StateWalk.h"

#include "DataMapper.h"
#include "FormCheck.h"
#include "Session.h"
#include "SpecialField.h"
#include "TableEditor.h"
#include "TableView.h"

#include <QDialog>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

using EditorActions::settle;

namespace {

// The rows of a master list tried for one whose detail lists hold rows.
constexpr int MastersTried = 8;

// The picker's list (a record editor's, or the first list or tree of
// another picker) moved to a row other than the current one.
void moveThroughPicker(QWidget *picker)
{
    auto *editor = qobject_cast<TableEditor *>(picker);
    QAbstractItemView *list = editor ? editor->table() : picker->findChild<QAbstractItemView *>();
    if (!list || !list->model())
        return;
    const int row = list->currentIndex().row() == 1 ? 0 : 1;
    if (row < list->model()->rowCount(list->rootIndex()))
        list->setCurrentIndex(list->model()->index(row, 0, list->rootIndex()));
    settle();
}

} // namespace

SaveWalk::SaveWalk(MessageAnswers &answers)
    : m_answers(answers)
{
}

void SaveWalk::problem(const QString &place, const QString &text)
{
    m_problems.append(place + QStringLiteral(": ") + text);
}

QStringList SaveWalk::quotedRow(const QString &table, int id)
{
    QStringList columns;
    QSqlQuery info;
    info.exec(QStringLiteral("PRAGMA table_info(`%1`)").arg(table));
    while (info.next())
        columns.append(info.value(1).toString());
    QStringList quoted;
    for (const QString &column : std::as_const(columns))
        quoted.append(QStringLiteral("quote(`%1`)").arg(column));
    QSqlQuery row;
    QStringList values;
    if (!row.exec(QStringLiteral("SELECT %1 FROM `%2` WHERE id=%3").arg(quoted.join(QLatin1Char(',')), table).arg(id))
        || !row.next())
        return values;
    for (int i = 0; i < columns.size(); ++i)
        values.append(columns.at(i) + QLatin1Char('=') + row.value(i).toString());
    return values;
}

void SaveWalk::nullRow(const QString &table, int id, const QString &parentColumn)
{
    QSqlQuery info;
    info.exec(QStringLiteral("PRAGMA table_info(`%1`)").arg(table));
    QStringList nullable;
    while (info.next()) {
        if (info.value(3).toInt() == 0 && info.value(5).toInt() == 0 && info.value(1).toString() != parentColumn)
            nullable.append(info.value(1).toString());
    }
    for (const QString &column : std::as_const(nullable)) {
        QSqlQuery update;
        update.exec(QStringLiteral("UPDATE `%1` SET `%2`=NULL WHERE id=%3").arg(table, column).arg(id));
    }
}

void SaveWalk::walkEditors(QWidget *page, const QString &place)
{
    settle();
    for (TableEditor *editor : FormWalk::standAloneEditors(page)) {
        if (editor->isEnabled() && !(editor->formPanel() && editor->formPanel()->isHidden()))
            walkEditor(editor, place, 0);
    }
}

bool SaveWalk::showRow(TableEditor *editor, int row)
{
    if (row >= editor->rowCount())
        return false;
    // Away and back: the form reads the row from the database again.
    editor->table()->selectionModel()->clear();
    settle();
    editor->table()->selectRow(row);
    settle();
    return editor->currentId() != 0;
}

int SaveWalk::rowWithDetails(TableEditor *editor, const QList<TableEditor *> &details)
{
    if (details.isEmpty())
        return 0;
    int best = 0;
    qsizetype most = -1;
    for (int row = 0; row < qMin(editor->rowCount(), MastersTried); ++row) {
        editor->table()->selectRow(row);
        settle();
        const qsizetype filled = std::count_if(details.cbegin(), details.cend(),
                                               [](TableEditor *detail) { return detail->rowCount() > 0; });
        if (filled > most) {
            best = row;
            most = filled;
        }
        if (filled == details.size())
            break;
    }
    return best;
}

void SaveWalk::walkEditor(TableEditor *editor, const QString &place, int depth)
{
    const QString where = place + QStringLiteral(" > ") + FormWalk::editorTitle(editor);
    QList<TableEditor *> details;
    if (depth < 2) {
        details = FormWalk::detailLists(editor);
        details.removeIf([](TableEditor *detail) { return !detail->isEnabled(); });
    }
    const int row = rowWithDetails(editor, details);
    if (!showRow(editor, row)) {
        m_walked.append(where + QStringLiteral(": pusta lista"));
        return;
    }
    cancelPickers(editor, where);
    saveOneEdit(editor, row, where, false);
    // The details of the master's row, before its columns are emptied.
    for (TableEditor *detail : std::as_const(details)) {
        showRow(editor, row);
        walkEditor(detail, where, depth + 1);
    }
    saveOneEdit(editor, row, where, true);
}

void SaveWalk::mendRefused(TableEditor *editor, int id, const QString &refusal, const QSqlRecord &filled)
{
    for (const QString &column : editor->dataMapper()->columns()) {
        QWidget *field = editor->dataMapper()->widget(column);
        if (!field || !refusal.contains(QStringLiteral("„%1”").arg(FormCheck::fieldName(field))))
            continue;
        // A field that may not stay empty gets its value back; one whose
        // value is refused loses it.
        QSqlQuery update;
        update.prepare(QStringLiteral("UPDATE `%1` SET `%2`=? WHERE id=%3").arg(editor->tableName(), column).arg(id));
        update.addBindValue(filled.contains(column) && refusal.contains(QStringLiteral("pozostać puste"))
                                    ? filled.value(column)
                                    : QVariant());
        update.exec();
    }
}

void SaveWalk::saveOneEdit(TableEditor *editor, int listRow, const QString &where, bool nulls, int attempt)
{
    if (!showRow(editor, listRow))
        return;
    const int id = editor->currentId();
    const QString table = editor->tableName();
    const QString row = QStringLiteral("%1 (id %2%3)").arg(where).arg(id).arg(nulls ? QStringLiteral(", NULL") : QString());
    if (nulls && attempt == 0) {
        QSqlQuery filled;
        if (filled.exec(QStringLiteral("SELECT * FROM `%1` WHERE id=%2").arg(table).arg(id)) && filled.next())
            m_filled = filled.record();
        nullRow(table, id, editor->parentField());
        if (!showRow(editor, listRow) || editor->currentId() != id) {
            m_walked.append(row + QStringLiteral(": wiersz z NULL poza listą"));
            return;
        }
    }
    const QStringList before = quotedRow(table, id);
    QDialog *dialog = editor->dialog();
    if (dialog) {
        editor->editButton()->click();
        settle();
    }
    QWidget *field = StateWalk::userEdit(editor);
    QString column;
    for (const QString &name : editor->dataMapper()->columns()) {
        if (editor->dataMapper()->widget(name) == field)
            column = name;
    }
    if (!field || column.isEmpty()) {
        m_walked.append(row + QStringLiteral(": brak pola do edycji"));
        if (dialog && dialog->isVisible())
            FormWalk::dialogButtons(dialog)->button(QDialogButtonBox::Cancel)->click();
        editor->dataMapper()->revert();
        Session::instance().setUnsavedChanges(false);
        settle();
        return;
    }
    const int told = int(m_answers.asked().size());
    if (dialog)
        FormWalk::dialogButtons(dialog)->button(QDialogButtonBox::Ok)->click();
    else
        editor->saveButton()->click();
    settle();
    const QStringList after = quotedRow(table, id);
    // A question answered "Tak" (a value of the wrong form saved all the
    // same) lets the save go on; a warning refuses it.
    bool refused = false;
    const QList<Message::Request> asked = m_answers.asked();
    for (qsizetype i = told; i < asked.size(); ++i)
        refused = refused || !asked.at(i).buttons.testFlag(QMessageBox::Yes);
    if (refused) {
        // Refused (a required field the NULL row leaves empty, a value of
        // the fixture a field's rule refuses): nothing may have been written.
        const QString refusal = m_answers.texts().mid(told).join(QLatin1Char('|'));
        m_walked.append(row + QStringLiteral(": odmowa, ") + refusal);
        if (after != before)
            problem(row, QStringLiteral("zapis odrzucony, a wiersz zmieniony"));
        if (dialog && dialog->isVisible()) {
            editor->dataMapper()->revert();
            FormWalk::dialogButtons(dialog)->button(QDialogButtonBox::Cancel)->click();
        }
        editor->dataMapper()->revert();
        Session::instance().setUnsavedChanges(false);
        settle();
        // Once more with the refused fields' columns emptied.
        if (attempt < 2) {
            mendRefused(editor, id, refusal, nulls ? m_filled : QSqlRecord());
            saveOneEdit(editor, listRow, where, nulls, attempt + 1);
        }
        return;
    }
    m_walked.append(row + QStringLiteral(": ") + column);
    QStringList changed;
    for (int i = 0; i < qMin(before.size(), after.size()); ++i) {
        const QString name = before.at(i).section(QLatin1Char('='), 0, 0);
        if (name != column && before.at(i) != after.at(i))
            changed.append(before.at(i) + QStringLiteral(" -> ") + after.at(i).section(QLatin1Char('='), 1));
        if (name == column && before.at(i) == after.at(i))
            changed.append(QStringLiteral("edycja pola %1 nie zapisana").arg(column));
    }
    if (!changed.isEmpty())
        problem(row, QStringLiteral("po edycji %1 zapisano też: %2").arg(column, changed.join(QStringLiteral(", "))));
}

void SaveWalk::cancelPickers(TableEditor *editor, const QString &where)
{
    QDialog *dialog = editor->dialog();
    if (dialog) {
        editor->editButton()->click();
        settle();
    }
    const int id = editor->currentId();
    for (SpecialField *field : editor->centralWidget()->findChildren<SpecialField *>()) {
        if (FormWalk::editorOf(field) != editor || !field->isEnabled() || !field->isVisibleTo(editor->window()))
            continue;
        QString column;
        for (const QString &name : editor->dataMapper()->columns()) {
            if (editor->dataMapper()->widget(name) == field)
                column = name;
        }
        const QString name = QString::fromLatin1(field->metaObject()->className());
        const QString at = QStringLiteral("%1 (id %2): pole %3 (%4)").arg(where).arg(id).arg(field->objectName(), name);
        const QVariant value = field->property("value");
        const QString text = field->text();
        const bool marked = StateWalk::marked(editor);
        const QStringList stored = quotedRow(editor->tableName(), id);
        QWidget *picker = ListReading::openPicker(field);
        if (!picker || !field->dialog()) {
            m_walked.append(at + QStringLiteral(": bez okna wyboru"));
            continue;
        }
        moveThroughPicker(picker);
        auto *buttons = field->dialog()->findChild<QDialogButtonBox *>();
        if (!buttons || !buttons->button(QDialogButtonBox::Cancel)) {
            problem(at, QStringLiteral("okno wyboru bez \"Anuluj\""));
            field->dialog()->reject();
            continue;
        }
        buttons->button(QDialogButtonBox::Cancel)->click();
        settle();
        m_pickerClasses.insert(name);
        m_walked.append(at + QStringLiteral(": Anuluj"));
        if (field->dialog() && field->dialog()->isVisible())
            problem(at, QStringLiteral("okno wyboru otwarte po \"Anuluj\""));
        if (field->property("value") != value || field->text() != text)
            problem(at, QStringLiteral("\"Anuluj\" zmieniło pole: \"%1\" -> \"%2\"").arg(text, field->text()));
        if (StateWalk::marked(editor) != marked)
            problem(at, QStringLiteral("\"Anuluj\" zmieniło stan zmian"));
        if (quotedRow(editor->tableName(), id) != stored)
            problem(at, QStringLiteral("\"Anuluj\" zmieniło zapisany wiersz (kolumna %1)").arg(column));
    }
    if (dialog && dialog->isVisible()) {
        FormWalk::dialogButtons(dialog)->button(QDialogButtonBox::Cancel)->click();
        settle();
    }
    editor->dataMapper()->revert();
    Session::instance().setUnsavedChanges(false);
}
