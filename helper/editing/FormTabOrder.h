#pragma once

#include "helper_global.h"

#include <QList>
#include <QPointer>

class QWidget;

// The order in which Tab goes through a form: as the form is read, each
// box of the layout top to bottom and left to right (a grid row by row, a
// form layout label by field, boxes side by side one after the other),
// every page of a tab widget in turn, and widgets placed outside any layout
// by their position. Then whatever follows the form (its record buttons,
// the list). Tab from the last field of a page goes on to the first of the
// next page, which it brings forward; Shift+Tab goes back the same way.
class HELPER_EXPORT FormTabOrder
{
public:
    // The widgets of the form that Tab stops at, in reading order: on every
    // page, shown now or not, those not hidden by the form itself.
    static QList<QWidget *> fields(QWidget *form);

    // Tab goes on to the next field from the form's fields of many lines
    // too (a tab character would be stored as a space anyway).
    static void letTabLeaveTexts(QWidget *form);

    // The order: the fields of form, then the widgets of after.
    FormTabOrder(QWidget *form, const QList<QWidget *> &after);

    // The first widget Tab may reach now, its page brought forward; null
    // when the form has none.
    QWidget *first() const;
    // Moves the focus from the focused widget to the next (or previous)
    // one that may take it, bringing its page forward. False when the
    // focused widget is not in the order, or Tab leaves the order's end:
    // the window's own chain goes on from there.
    bool move(bool next) const;

private:
    QList<QWidget *> order() const;
    static bool reachable(QWidget *widget, const QWidget *top);

    QPointer<QWidget> m_form;
    QList<QPointer<QWidget>> m_after;
};
