#pragma once

#include "helper_global.h"

#include <QList>
#include <QPointer>

class QWidget;

// The order in which Tab goes through a form: as the form is read, each
// box of the layout top to bottom and left to right (a grid row by row, a
// form layout label by field, boxes side by side one after the other; a grid
// of numbered boxes, "§ 1" to "§ 14", by their numbers however its columns
// run), every page of a tab widget in turn, and widgets placed outside any
// layout by their position. Then whatever follows the form (its record
// buttons, the list, the list's search box), and from the last back to the
// first: Tab goes round. Tab from the last field of a page goes on to the
// first of the next page, which it brings forward, and the field reached is
// scrolled into view; Shift+Tab goes back the same way. Containers (scroll
// areas) and panes of help text take no focus, and Tab passes a list with
// no rows: nothing would show the focus. Of a set of choices Tab stops at
// one, as the toolkit has it; the arrows move among them.
class HELPER_EXPORT FormTabOrder
{
public:
    // The widgets of the form that Tab stops at, in reading order: on every
    // page, shown now or not, those not hidden by the form itself.
    static QList<QWidget *> fields(QWidget *form);

    // Readies a form for Tab: its scroll areas and its text shown read only
    // (help panes) take no focus, and Tab goes on to the next field from its
    // fields of many lines too (a tab character would be stored as a space
    // anyway).
    static void prepare(QWidget *form);

    // The order: the fields of form, then after, each a widget Tab stops at
    // or a part of the screen whose stops are read as a form's are.
    FormTabOrder(QWidget *form, const QList<QWidget *> &after);

    // The widgets Tab reaches now, in order.
    QList<QWidget *> stops() const;
    // The form's first field Tab may reach now, where typing starts: the
    // first typed into or chosen in (a button only when the form has no
    // other), its page brought forward; null when the form has none.
    QWidget *first() const;
    // True when the focused widget, or the field it is part of, is in the
    // order.
    bool holdsFocus() const;
    // Moves the focus from the focused widget to the next (or previous)
    // one that may take it, from the last to the first (and back), bringing
    // its page forward and scrolling it into view. False when the focused
    // widget is not in the order, or no other widget of it may take the
    // focus: the window's own chain goes on from there.
    bool move(bool next) const;
    // Gives the widget the focus as Tab does: its page brought forward, the
    // widget scrolled into view in every scroll area that holds it.
    static void focus(QWidget *widget, Qt::FocusReason reason);

private:
    QList<QWidget *> order() const;
    int focusedAt(const QList<QWidget *> &widgets) const;
    static bool reachable(QWidget *widget, const QWidget *top);

    QPointer<QWidget> m_form;
    QList<QPointer<QWidget>> m_after;
};
