#pragma once

#include <QString>
#include <QStringList>

class MessageAnswers;
class QWidget;
class TableEditor;

// Types into every field of a row of every record editor of a module page
// and takes it back, as a person who changed their mind would, and notes
// every editor that then holds an edit: on the first row of each list (a
// stand-alone list and every detail list, in its record dialog), a line
// feed stored in each plain text field, each field the user can type into
// (of the row and of its side rows) loses its last character and gets it
// typed again (an empty one gets a
// letter or a digit and loses it; a check box is clicked twice): the form
// must hold no unsaved edit and ask nothing, and
// a save writes nothing, every column (the line feeds with it) and every
// other row of the database (its side rows above all) as stored, byte for
// byte, telling what a save of the row untouched tells (a rule the
// stored row breaks) and nothing more. A masked field is left out: its keys
// go to its mask's places.
class TakeBackWalk
{
public:
    // A walk whose questions and warnings the answers take.
    explicit TakeBackWalk(MessageAnswers &answers);

    void walkEditors(QWidget *page, const QString &place);

    // What was wrong, one line each, beginning with the place.
    QStringList problems() const { return m_problems; }
    // The fields typed into and back, one line each.
    QStringList walked() const { return m_walked; }

private:
    void walkEditor(TableEditor *editor, const QString &place, int depth);
    // Stores a line feed in each plain text column of the row.
    static void storeLineFeeds(TableEditor *editor);
    // Types into the field and back; false when it is no field to type into.
    static bool typeAndTakeBack(QWidget *field);
    // Saves the form as the user does: OK of its record dialog, which
    // opens again, or the save action.
    static void save(TableEditor *editor);
    void problem(const QString &place, const QString &text);

    MessageAnswers &m_answers;
    QStringList m_problems;
    QStringList m_walked;
};
