#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

#include <functional>

class MessageAnswers;
class QWidget;
class SideRow;
class TableEditor;

// Saves one edit on rows of every record editor of a module page, as a
// person would, and notes every editor whose save writes more than the edit:
// on a row of each list (a stand-alone list and every detail list, in its
// record dialog; a master's row with rows in its detail lists), once as the fixture filled it (a value in every
// column) and once with NULL in every column that may hold it, the row is
// shown, one field edited and the form saved; every other column of the row
// must read as before, byte for byte (sqlite's quote()), and so must every
// other row of the database, the record's side rows (SideRow) included.
// Then one field of each side row of the record is edited and saved: of
// the side row only that column may change (its key aside, which a
// rewritten row takes anew), of the database nothing else. The side rows of
// the row with NULLs hold NULL in every column too. On the row with
// values it also presses "Anuluj" in the picker of every picker field of
// the form, after moving through the picker's list: the field, the row's
// column and the unsaved state must stay as they were.
class SaveWalk
{
public:
    // A walk whose questions and warnings the answers take (Yes).
    explicit SaveWalk(MessageAnswers &answers);

    // Walks the stand-alone editors of the page and the detail editors in
    // their forms.
    void walkEditors(QWidget *page, const QString &place);

    // What was wrong, one line each, beginning with the place.
    QStringList problems() const { return m_problems; }
    // The saves made, one line each: place, editor, row, field.
    QStringList walked() const { return m_walked; }
    // The classes of the picker fields whose "Anuluj" was pressed.
    QSet<QString> pickerClasses() const { return m_pickerClasses; }

    // The row of the table as sqlite quotes each column, by column name.
    static QStringList quotedRow(const QString &table, int id);
    // Every row of every table of the database but sqlite's own and the
    // documents' working tables, as sqlite quotes each column, by table and
    // rowid ("owners:3"), on the default connection or the one named.
    static QMap<QString, QString> databaseRows(const QString &connection = QString());
    // The rows of the side row's table that hang on the record, as sqlite
    // quotes each column, without the column left out and, unless asked
    // for, their key.
    static QStringList sideRows(const SideRow *side, int recordId, const QString &leftOut = QString(),
                                bool withKey = false);
    // Shows the list's row afresh from the database (away and back); false
    // when the list lacks it or the form did not show it.
    static bool showRow(TableEditor *editor, int row);
    // The rows of databaseRows() that differ between before and after, each
    // as "key (before -> after)" ("brak" for a row not there), sorted; the
    // rows left out are not compared.
    static QStringList changedRows(const QMap<QString, QString> &before, const QMap<QString, QString> &after,
                                   const std::function<bool(const QString &key)> &leftOut);

private:
    void walkEditor(TableEditor *editor, const QString &place, int depth);
    // The first of the list's rows whose detail lists all hold rows, or
    // the one with the most of them.
    int rowWithDetails(TableEditor *editor, const QList<TableEditor *> &details);
    // Shows the row, edits one field and saves; a save refused is tried
    // again with the columns of the refused fields emptied.
    void saveOneEdit(TableEditor *editor, int listRow, const QString &where, bool nulls, int attempt = 0);
    // Mends the columns of the fields the refusal names: a field that may
    // not stay empty gets its value of the filled row back, a value refused
    // is emptied, in the record's side rows too.
    static void mendRefused(TableEditor *editor, int id, const QString &refusal, const QSqlRecord &filled);
    // The side row on a record that has it, with values and with NULLs,
    // and on one that has none: its record's own column edited, and one
    // field of the side row.
    void walkSideRow(TableEditor *editor, SideRow *side, const QString &where);
    // Shows the record, edits one field of the side row (ticking its box
    // first where the record has none) and saves; a save refused is tried
    // again with the refused fields' columns emptied.
    void saveSideEdit(TableEditor *editor, SideRow *side, int id, const QString &where, bool nulls,
                      int attempt = 0);
    // The list's row of the record, or -1.
    static int listRowOf(TableEditor *editor, int id);
    // What else a save wrote: every row of the database that differs, but
    // the record's own row and its side rows, which the caller checks.
    static QStringList otherChanges(TableEditor *editor, int id, const QMap<QString, QString> &before,
                                    const QMap<QString, QString> &after);
    void cancelPickers(TableEditor *editor, const QString &where);
    // Puts NULL into every column of the row that may hold it but the
    // master's id; the columns a trigger or check refuses keep their value.
    static void nullRow(const QString &table, int id, const QString &parentColumn);
    void problem(const QString &place, const QString &text);

    MessageAnswers &m_answers;
    QStringList m_problems;
    QStringList m_walked;
    QSet<QString> m_pickerClasses;
    // The row as filled before its columns were emptied.
    QSqlRecord m_filled;
};
