#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class TableEditor;

// Walks every row of every record editor of a module page, as a person
// moving through the lists would, and notes every editor that tells a lie
// about its state:
// - showing a row (in the list beside the form, or in a detail editor's
//   record dialog, opened and closed with "Anuluj") marks it changed,
//   whatever the form does to its controls as the row loads;
// - one edit of a field does not mark it changed;
// - "Anuluj" of a record dialog after an edit leaves the flag other than it
//   was before the dialog opened, or leaves the edit in the form;
// - leaving an edited row with the user's consent keeps the flag.
// Questions must be answered Yes (MessageAnswers), so that a row with edits
// may be left.
class StateWalk
{
public:
    // Walks the stand-alone editors of the page and the detail editors in
    // their forms.
    void walkEditors(QWidget *page, const QString &place);

    // What was wrong, one line each, beginning with the place.
    QStringList problems() const { return m_problems; }
    // The editors walked and the rows shown in each.
    QStringList walked() const { return m_walked; }

    // True when the editor, or the program as a whole, holds unsaved edits.
    static bool marked(TableEditor *editor);
    // One edit as a user makes it: a letter typed at the end of a text field,
    // a check box clicked or a digit typed into a number field. The field
    // edited, or null when the form has none of them.
    static QWidget *userEdit(TableEditor *editor);

private:
    void walkEditor(TableEditor *editor, const QString &place, int depth);
    void walkRows(TableEditor *editor, const QString &where, int depth);
    void walkDetails(TableEditor *editor, const QString &where, int depth);
    void showInDialog(TableEditor *editor, const QString &where);
    void editOnce(TableEditor *editor, const QString &where);
    void problem(const QString &place, const QString &text);

    QStringList m_problems;
    QStringList m_walked;
};
