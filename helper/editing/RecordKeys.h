#pragma once

#include "helper_global.h"

#include <QObject>

#include <functional>

class QShortcut;
class QWidget;

// The keys of a record editor, active while the focus is anywhere in it:
// Insert adds a record and Enter saves the form from every field but a
// field of several lines (where Enter starts a line); Delete removes the
// record except in a field that takes typed text (where it deletes a
// character); Esc undoes the form's unsaved edits. While the editor is a
// picker, Enter chooses the current row.
class HELPER_EXPORT RecordKeys : public QObject
{
    Q_OBJECT

public:
    // What the keys do; an empty action leaves its key alone.
    struct Actions
    {
        std::function<void()> add;
        std::function<void()> remove;
        std::function<void()> save;
        std::function<void()> undo;
        std::function<void()> choose;
        // True while Enter chooses rather than saves.
        std::function<bool()> choosing;
        // Enabled while the form has edits to undo (the save button): Esc is
        // taken only then, or while undoable() says there is something else
        // to undo (a record not saved yet), and closes what it closes
        // otherwise.
        QWidget *edited = nullptr;
        std::function<bool()> undoable;
    };

    // Keys over the editor and its children (not its dialogs' windows).
    RecordKeys(QWidget *editor, const Actions &actions);

    // True when the widget takes typed text (a field of one or several lines,
    // an editable combo box, a spin box), whose keys Delete is left to.
    static bool takesTypedText(const QWidget *widget);
    // True when the widget takes text of several lines, whose keys Enter and
    // Insert are left to.
    static bool takesLongText(const QWidget *widget);

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Takes Esc or leaves it as the actions stand now (edited, undoable).
    void followActions();

private:
    QShortcut *onKey(int key, const std::function<void()> &action, bool (*leftTo)(const QWidget *));

    QWidget *m_editor;
    Actions m_actions;
    QShortcut *m_undo = nullptr;
};
