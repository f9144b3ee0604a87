#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class MessageAnswers;
class QWidget;
class TableEditor;

// Saves one edit on rows of every record editor of a module page, as a
// person would, and notes every editor whose save writes more than the edit:
// on the first row of each list (a stand-alone list and every detail list,
// in its record dialog), once as the fixture filled it (a value in every
// column) and once with NULL in every column that may hold it, the row is
// shown, one field edited and the form saved; every other column of the row
// must read as before, byte for byte (sqlite's quote()). On the row with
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

private:
    void walkEditor(TableEditor *editor, const QString &place, int depth);
    // Shows the first row of the list afresh from the database; false when
    // the list has no row or the form did not show it.
    bool showFirstRow(TableEditor *editor);
    void saveOneEdit(TableEditor *editor, const QString &where, bool nulls);
    void cancelPickers(TableEditor *editor, const QString &where);
    // Puts NULL into every column of the row that may hold it but the
    // master's id; the columns a trigger or check refuses keep their value.
    static void nullRow(const QString &table, int id, const QString &parentColumn);
    void problem(const QString &place, const QString &text);

    MessageAnswers &m_answers;
    QStringList m_problems;
    QStringList m_walked;
    QSet<QString> m_pickerClasses;
};
