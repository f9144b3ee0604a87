/*
 * Drives record editors as a user would and checks in the database what each step wrote: a save
 * must change the edited field and nothing else, a refused save or a cancelled picker nothing at
 * all. walkEditors hands the stand-alone editors to walkEditor, which cancels the pickers, saves
 * an edit, goes through side rows and detail lists, and ends with an edit on the row emptied to
 * NULL. Snapshots from before and after are compared as text made by SQLite's quote. What was
 * tried gathers in m_walked, what went wrong in m_problems. The walk overwrites records, so it
 * needs a database that may be spoiled.
 */
#include "SaveWalk.h"

#include "EditorActions.h"
#include "FormWalk.h"
#include "ListReading.h"
#include "MessageAnswers.h"
#include "StateWalk.h"

#include "DataMapper.h"
#include "FormCheck.h"
#include "NumberEdit.h"
#include "Session.h"
#include "SideRow.h"
#include "SpecialField.h"
#include "TableEditor.h"
#include "TableView.h"

#include <QDialog>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QToolButton>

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
    // Row 1 is the target unless it is the current one, then row 0. With nothing current the row
    // is -1 and 1 is taken; a list of a single row stays where it is.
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

// Gives a row as one "column=value" text per column, in the table's order. quote keeps kinds of
// values apart: NULL, the empty text '' and the text 'NULL' all come out differently. A row that
// does not exist gives an empty list.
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

// Takes a snapshot with one entry per row: the key is table and rowid, as in "tab:7", the value
// its columns joined by bars. otherChanges takes both forms apart again, so they must change
// together. Each call reads the tables in full.
QMap<QString, QString> SaveWalk::databaseRows(const QString &connection)
{
    const QSqlDatabase database = connection.isEmpty() ? QSqlDatabase::database() : QSqlDatabase::database(connection);
    QMap<QString, QString> rows;
    QSqlQuery tables(database);
    // The underscore is a wildcard in LIKE, hence the escapes: without them 't__%' would leave out
    // every table whose name starts with t and has at least three characters.
    tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' "
                               "ESCAPE '\\' AND name NOT LIKE 't\\_\\_%' ESCAPE '\\' ORDER BY name"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        QSqlQuery info(database);
        info.exec(QStringLiteral("PRAGMA table_info(`%1`)").arg(table));
        QStringList quoted;
        // quote also protects the joining: it turns NULL into the text NULL, whereas a bare NULL
        // operand would make the whole || chain NULL and lose the row's other values.
        while (info.next())
            quoted.append(QStringLiteral("'%1=' || quote(`%1`)").arg(info.value(1).toString()));
        QSqlQuery row(database);
        row.exec(QStringLiteral("SELECT rowid, %1 FROM `%2`").arg(quoted.join(QStringLiteral(" || '|' || ")), table));
        while (row.next())
            rows.insert(table + QLatin1Char(':') + row.value(0).toString(), row.value(1).toString());
    }
    return rows;
}

// Gives the side rows that hang on one record, each as one text. leftOut takes a column out of the
// comparison; withKey adds the id, by which a row deleted and written anew can be told from one
// left in place.
QStringList SaveWalk::sideRows(const SideRow *side, int recordId, const QString &leftOut, bool withKey)
{
    QSqlQuery info;
    info.exec(QStringLiteral("PRAGMA table_info(`%1`)").arg(side->table()));
    QStringList quoted;
    while (info.next()) {
        const QString column = info.value(1).toString();
        if ((withKey || column != QLatin1String("id")) && column != leftOut)
            quoted.append(QStringLiteral("'%1=' || quote(`%1`)").arg(column));
    }
    QSqlQuery row;
    row.exec(QStringLiteral("SELECT %1 FROM `%2` WHERE `%3`=%4")
                     .arg(quoted.join(QStringLiteral(" || '|' || ")), side->table(), side->keyColumn())
                     .arg(recordId));
    QStringList rows;
    while (row.next())
        rows.append(row.value(0).toString());
    // The query states no order, so the texts are sorted to make two readings comparable.
    rows.sort();
    return rows;
}

QStringList SaveWalk::changedRows(const QMap<QString, QString> &before, const QMap<QString, QString> &after,
                                  const std::function<bool(const QString &key)> &leftOut)
{
    QSet<QString> keys(before.keyBegin(), before.keyEnd());
    keys.unite(QSet<QString>(after.keyBegin(), after.keyEnd()));
    QStringList changed;
    for (const QString &key : std::as_const(keys)) {
        if (before.value(key) != after.value(key) && !leftOut(key))
            changed.append(QStringLiteral("%1 (%2 -> %3)").arg(key, before.value(key, QStringLiteral("brak")),
                                                                after.value(key, QStringLiteral("brak"))));
    }
    changed.sort();
    return changed;
}

QStringList SaveWalk::otherChanges(TableEditor *editor, int id, const QMap<QString, QString> &before,
                                   const QMap<QString, QString> &after)
{
    const QString own = editor->tableName() + QLatin1Char(':') + QString::number(id);
    return changedRows(before, after, [&](const QString &key) {
        if (key == own)
            return true;
        // The record's side rows are compared by the caller.
        for (const SideRow *row : editor->dataMapper()->sideRows()) {
            const QString table = row->table() + QLatin1Char(':');
            // The part between two bars must match as a whole: for id 1, "k=1" passes and "k=12"
            // does not. Both snapshots are looked at, since a side row just added is only in the
            // later one and one just deleted only in the earlier.
            const QString hangs = QStringLiteral("%1=%2").arg(row->keyColumn()).arg(id);
            if (key.startsWith(table)
                && (before.value(key).split(QLatin1Char('|')).contains(hangs)
                    || after.value(key).split(QLatin1Char('|')).contains(hangs)))
                return true;
        }
        return false;
    });
}

// Empties a row directly in the database, past the form, so the caller must have the form read it
// again. The parent column keeps its value, or the row would no longer hang on its master.
void SaveWalk::nullRow(const QString &table, int id, const QString &parentColumn)
{
    QSqlQuery info;
    info.exec(QStringLiteral("PRAGMA table_info(`%1`)").arg(table));
    QStringList nullable;
    while (info.next()) {
        // In table_info, field 3 is the NOT NULL flag and field 5 the place in the primary key;
        // columns with either are left alone.
        if (info.value(3).toInt() == 0 && info.value(5).toInt() == 0 && info.value(1).toString() != parentColumn)
            nullable.append(info.value(1).toString());
    }
    // One statement per column: if a constraint refuses one NULL, the other columns are still
    // emptied.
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
    // Starting at -1 makes row 0 the choice even if no detail list holds rows. With two details
    // and counts of 0, 1, 1 and 2, the best row moves from 0 to 1 to 3, where the search ends;
    // among equal rows the first stays.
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
    // The top editor has depth 0, so detail lists are followed two levels down. At depth 2 no
    // further ones are looked up, which also bounds the recursion.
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
    for (SideRow *side : editor->dataMapper()->sideRows())
        walkSideRow(editor, side, where);
    // The details of the master's row, before its columns are emptied.
    for (TableEditor *detail : std::as_const(details)) {
        // The steps before may have left another record selected, and a detail list depends on the
        // selected master, so the master is shown anew for each detail.
        showRow(editor, row);
        walkEditor(detail, where, depth + 1);
    }
    saveOneEdit(editor, row, where, true);
}

int SaveWalk::listRowOf(TableEditor *editor, int id)
{
    for (int row = 0; row < editor->rowCount(); ++row) {
        if (editor->model()->data(editor->model()->index(row, 0)).toInt() == id)
            return row;
    }
    return -1;
}

void SaveWalk::walkSideRow(TableEditor *editor, SideRow *side, const QString &where)
{
    // A record with the side row and one without, among the first listed.
    int with = 0;
    int without = 0;
    for (int row = 0; row < qMin(editor->rowCount(), 2 * MastersTried) && (with == 0 || without == 0); ++row) {
        const int id = editor->model()->data(editor->model()->index(row, 0)).toInt();
        int &found = sideRows(side, id).isEmpty() ? without : with;
        if (found == 0)
            found = id;
    }
    // The order matters: the plain edits need the record's values, and the NULL pass at the end
    // takes them away. Each step looks the record up by its id, not by a remembered list row.
    if (with != 0) {
        // Its own column edited, the side row untouched; then the side row.
        saveOneEdit(editor, listRowOf(editor, with), where, false);
        saveSideEdit(editor, side, with, where, false);
    }
    // This edit creates the side row, which has a check of its own in saveSideEdit: columns nobody
    // filled in must be NULL.
    if (without != 0)
        saveSideEdit(editor, side, without, where, false);
    if (with != 0) {
        // The same with NULL in every column of the record and its side rows.
        saveOneEdit(editor, listRowOf(editor, with), where, true);
        saveSideEdit(editor, side, with, where, true);
    }
}

// Changes the columns that a refusal names, directly in the database, so that the next attempt can
// get further; that attempt shows the row again and so loads them. A field is recognised by its
// name in „ ” quotes within the message, which ties this method to the wording of the messages.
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
        // The old value comes back only if the message speaks of a field that may not stay empty
        // and the filled record has the column. Plain edits pass an empty record, so for them the
        // column is set to NULL in either case.
        update.addBindValue(filled.contains(column) && refusal.contains(QStringLiteral("pozostać puste"))
                                    ? filled.value(column)
                                    : QVariant());
        update.exec();
    }
    // A refused field of a side row loses its value there.
    for (const SideRow *side : editor->dataMapper()->sideRows()) {
        for (const QString &column : side->columns()) {
            QWidget *field = side->widget(column);
            if (!field || !refusal.contains(QStringLiteral("„%1”").arg(FormCheck::fieldName(field))))
                continue;
            QSqlQuery update;
            update.exec(QStringLiteral("UPDATE `%1` SET `%2`=NULL WHERE `%3`=%4")
                                .arg(side->table(), column, side->keyColumn())
                                .arg(id));
        }
    }
}

// Edits one field of the record, saves, and compares the database before and after. With nulls
// set, the record and its side rows are emptied first. A refused save is tried again after
// mendRefused, each time as a call of its own, for three attempts at most.
void SaveWalk::saveOneEdit(TableEditor *editor, int listRow, const QString &where, bool nulls, int attempt)
{
    if (!showRow(editor, listRow))
        return;
    const int id = editor->currentId();
    const QString table = editor->tableName();
    const QString row = QStringLiteral("%1 (id %2%3)").arg(where).arg(id).arg(nulls ? QStringLiteral(", NULL") : QString());
    // Only the first attempt empties the row; a later one would wipe out the values that
    // mendRefused has just put back.
    if (nulls && attempt == 0) {
        QSqlQuery filled;
        if (filled.exec(QStringLiteral("SELECT * FROM `%1` WHERE id=%2").arg(table).arg(id)) && filled.next())
            m_filled = filled.record();
        nullRow(table, id, editor->parentField());
        for (const SideRow *side : editor->dataMapper()->sideRows()) {
            QSqlQuery rows;
            rows.exec(QStringLiteral("SELECT id FROM `%1` WHERE `%2`=%3").arg(side->table(), side->keyColumn()).arg(id));
            while (rows.next())
                nullRow(side->table(), rows.value(0).toInt(), side->keyColumn());
        }
        // Emptied, the record may have dropped out of the list, or another may now stand in this
        // list row. Editing that one would check the wrong record, so the step ends here.
        if (!showRow(editor, listRow) || editor->currentId() != id) {
            m_walked.append(row + QStringLiteral(": wiersz z NULL poza listą"));
            return;
        }
    }
    // The snapshots are taken after the emptying, so that its NULLs do not count as changes made
    // by the save.
    const QStringList before = quotedRow(table, id);
    const QMap<QString, QString> databaseBefore = databaseRows();
    QList<QStringList> sidesBefore;
    for (const SideRow *side : editor->dataMapper()->sideRows())
        sidesBefore.append(sideRows(side, id, QString(), true));
    QDialog *dialog = editor->dialog();
    if (dialog) {
        editor->editButton()->click();
        settle();
    }
    QWidget *field = StateWalk::userEdit(editor);
    QString column;
    // The edit comes back as a widget, and its column is found by looking for that widget among
    // the mapped ones. Without a column there is nothing to compare in the database, so the edit
    // is dropped below.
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
    // The list of messages goes on growing through the walk, so those of this save are the ones
    // after this count.
    const int told = int(m_answers.asked().size());
    FormWalk::save(editor);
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
        // The whole database is compared, since a refused save could have left the record alone
        // and still written to another table.
        if (const QMap<QString, QString> now = databaseRows(); now != databaseBefore)
            problem(row, QStringLiteral("zapis odrzucony, a baza zmieniona: %1")
                                 .arg(otherChanges(editor, id, databaseBefore, now).join(QStringLiteral(", "))));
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
        // The edited column must differ: a save that wrote nothing is a problem just like one that
        // wrote too much.
        if (name == column && before.at(i) == after.at(i))
            changed.append(QStringLiteral("edycja pola %1 nie zapisana").arg(column));
    }
    if (!changed.isEmpty())
        problem(row, QStringLiteral("po edycji %1 zapisano też: %2").arg(column, changed.join(QStringLiteral(", "))));
    // Every other row of the database as it was: the side rows untouched,
    // but for a field that is a side row's as well (its column there).
    const QStringList elsewhere = otherChanges(editor, id, databaseBefore, databaseRows());
    if (!elsewhere.isEmpty())
        problem(row, QStringLiteral("po edycji %1 zapisano też wiersze: %2").arg(column, elsewhere.join(QStringLiteral(", "))));
    const QList<SideRow *> sides = editor->dataMapper()->sideRows();
    for (int i = 0; i < sides.size(); ++i) {
        // A field may be mapped to the record and, under the same column name, to the side row.
        // Its edit is then expected in both, so a changed side row is reported only where the
        // field is not shared.
        const bool shared = sides.at(i)->widget(column) == field;
        const QStringList now = sideRows(sides.at(i), id, shared ? column : QString(), !shared);
        const QStringList then = shared ? sideRows(sides.at(i), id, column) : sidesBefore.at(i);
        if (!shared && now != then)
            problem(row, QStringLiteral("po edycji %1 zmieniono wiersz %2: %3 -> %4")
                                 .arg(column, sides.at(i)->table(), then.join(QLatin1Char(';')), now.join(QLatin1Char(';'))));
    }
}

// Does for a side row what saveOneEdit does for the record, with the roles turned: the side row
// must take the edit and the record's other columns must stay. With nulls set, the rows must
// already have been emptied by saveOneEdit; here the flag only marks the messages.
void SaveWalk::saveSideEdit(TableEditor *editor, SideRow *side, int id, const QString &where, bool nulls,
                            int attempt)
{
    const QString row = QStringLiteral("%1 > %2").arg(where, side->table());
    if (side->columns().isEmpty())
        return;
    if (!showRow(editor, listRowOf(editor, id)) || editor->currentId() != id) {
        m_walked.append(QStringLiteral("%1 (id %2): poza listą").arg(row).arg(id));
        return;
    }
    const QString at = QStringLiteral("%1 (id %2%3)").arg(row).arg(id).arg(nulls ? QStringLiteral(", NULL") : QString());
    QDialog *dialog = editor->dialog();
    if (dialog) {
        editor->editButton()->click();
        settle();
    }
    // Each way out after this point goes through leave, so that the next step finds the dialog
    // closed, the edits dropped and no unsaved mark.
    const auto leave = [&] {
        if (dialog && dialog->isVisible())
            FormWalk::dialogButtons(dialog)->button(QDialogButtonBox::Cancel)->click();
        editor->dataMapper()->revert();
        Session::instance().setUnsavedChanges(false);
        settle();
    };
    QGroupBox *box = side->presence();
    // A side row the form hides for the record as it stands (a transfer row
    // of a management of another kind) is saved as any other: it is edited
    // as a program would.
    const bool hidden = box && !box->isVisibleTo(editor->window());
    const QStringList before = sideRows(side, id);
    const QMap<QString, QString> databaseBefore = databaseRows();
    // Whether the record had the side row before: the group box tells it where the form has one,
    // otherwise the rows in the database do.
    const bool had = box ? box->isChecked() : !before.isEmpty();
    if (box && !box->isChecked()) {
        box->setChecked(true);
        // setChecked emits toggled but not clicked, so the signal of a user's click is emitted by
        // hand for the slots that wait for it.
        emit box->clicked(true);
        settle();
    }
    // A field the user types into.
    QString column;
    QWidget *field = nullptr;
    for (const QString &name : side->columns()) {
        QWidget *widget = side->widget(name);
        auto *line = qobject_cast<QLineEdit *>(widget);
        // A SpecialField gets its value through a picker and a read-only line takes no keys, so
        // neither counts as a field to type into.
        const bool typed = (line && !line->isReadOnly() && !qobject_cast<SpecialField *>(widget))
                || qobject_cast<QPlainTextEdit *>(widget);
        if (typed && (hidden || widget->isVisibleTo(editor->window()))) {
            column = name;
            field = widget;
            break;
        }
    }
    if (!field) {
        m_walked.append(at + QStringLiteral(": brak pola do edycji"));
        leave();
        return;
    }
    const QStringList othersBefore = sideRows(side, id, column);
    // Key strokes are for fields the user can see, so a hidden one gets its text set instead.
    // Either way one character is added: 7 in a number field, w elsewhere.
    if (hidden) {
        if (auto *line = qobject_cast<QLineEdit *>(field))
            line->setText(line->text() + (qobject_cast<NumberEdit *>(field) ? QStringLiteral("7") : QStringLiteral("w")));
        else if (auto *text = qobject_cast<QPlainTextEdit *>(field))
            text->setPlainText(text->toPlainText() + QStringLiteral("w"));
    } else {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, qobject_cast<NumberEdit *>(field) ? Qt::Key_7 : Qt::Key_W);
    }
    const int told = int(m_answers.asked().size());
    FormWalk::save(editor);
    if (m_answers.asked().size() > told) {
        const QString refusal = m_answers.texts().mid(told).join(QLatin1Char('|'));
        m_walked.append(at + QStringLiteral(": odmowa, ") + refusal);
        if (databaseRows() != databaseBefore)
            problem(at, QStringLiteral("zapis odrzucony, a baza zmieniona"));
        leave();
        // Once more with the refused fields' columns emptied.
        if (attempt < 2) {
            mendRefused(editor, id, refusal, QSqlRecord());
            saveSideEdit(editor, side, id, where, nulls, attempt + 1);
        }
        return;
    }
    m_walked.append(at + QStringLiteral(": ") + column + (hidden ? QStringLiteral(" (ukryty)") : QString()));
    const QStringList after = sideRows(side, id);
    // The side row holds the edit, and nothing else changed: a row the
    // record had keeps every other column, one it gets holds NULL in them.
    if (after.size() != 1 || after == before) {
        problem(at, QStringLiteral("edycja pola %1 nie zapisana: %2").arg(column, after.join(QLatin1Char(';'))));
    } else if (had && before.size() == 1) {
        if (sideRows(side, id, column) != othersBefore)
            problem(at, QStringLiteral("po edycji %1 zapisano też: %2 -> %3")
                                .arg(column, before.join(QLatin1Char(';')), after.join(QLatin1Char(';'))));
    } else if (!had) {
        // For an edit of column a in a side row keyed by k, "k=5|a='w'|b=NULL" passes, while "b=0"
        // is reported as a value nobody entered.
        for (const QString &part : after.value(0).split(QLatin1Char('|'))) {
            if (!part.startsWith(column + QLatin1Char('=')) && !part.startsWith(side->keyColumn() + QLatin1Char('='))
                && !part.endsWith(QLatin1String("=NULL")))
                problem(at, QStringLiteral("nowy wiersz z wartością, której nikt nie podał: %1").arg(part));
        }
    }
    // Beside it, nothing but the record's own column of the same field.
    QStringList elsewhere = otherChanges(editor, id, databaseBefore, databaseRows());
    const QString own = QStringLiteral("%1:%2").arg(editor->tableName()).arg(id);
    const QStringList ownBefore = databaseBefore.value(own).split(QLatin1Char('|'));
    const QStringList ownAfter = databaseRows().value(own).split(QLatin1Char('|'));
    for (int i = 0; i < qMin(ownBefore.size(), ownAfter.size()); ++i) {
        // If the same field is mapped to a record column of that name as well, the change there is
        // wanted and is not reported.
        const bool mirrored = editor->dataMapper()->widget(column) == field
                && ownBefore.at(i).startsWith(column + QLatin1Char('='));
        if (ownBefore.at(i) != ownAfter.at(i) && !mirrored)
            elsewhere.append(QStringLiteral("%1 -> %2").arg(ownBefore.at(i), ownAfter.at(i)));
    }
    if (!elsewhere.isEmpty())
        problem(at, QStringLiteral("po edycji %1 zapisano też: %2").arg(column, elsewhere.join(QStringLiteral(", "))));
    if (side->edited())
        problem(at, QStringLiteral("po zapisie wiersz wciąż zmieniony"));
    leave();
}

// Opens the picker of each special field, moves its selection and cancels. The field, the mark for
// unsaved changes and the stored row must then be as they were before.
void SaveWalk::cancelPickers(TableEditor *editor, const QString &where)
{
    QDialog *dialog = editor->dialog();
    if (dialog) {
        editor->editButton()->click();
        settle();
    }
    const int id = editor->currentId();
    for (SpecialField *field : editor->centralWidget()->findChildren<SpecialField *>()) {
        // findChildren goes down into nested editors as well; their fields are left to the walk of
        // their own editor.
        if (FormWalk::editorOf(field) != editor || !field->isEnabled() || !field->isVisibleTo(editor->window()))
            continue;
        QString column;
        for (const QString &name : editor->dataMapper()->columns()) {
            if (editor->dataMapper()->widget(name) == field)
                column = name;
        }
        const QString name = QString::fromLatin1(field->metaObject()->className());
        const QString at = QStringLiteral("%1 (id %2): pole %3 (%4)").arg(where).arg(id).arg(field->objectName(), name);
        // Value and text are both kept, since one could change while the other stays the same.
        const QVariant value = field->property("value");
        const QString text = field->text();
        const bool marked = StateWalk::marked(editor);
        const QStringList stored = quotedRow(editor->tableName(), id);
        QWidget *picker = ListReading::openPicker(field);
        if (!picker || !field->dialog()) {
            m_walked.append(at + QStringLiteral(": bez okna wyboru"));
            continue;
        }
        // Without this move Cancel would have nothing to undo, and a picker that hands over its
        // choice at once would go unnoticed.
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
    // Whatever a picker left behind is dropped, so that the edit that follows starts from the
    // stored record.
    editor->dataMapper()->revert();
    Session::instance().setUnsavedChanges(false);
}
