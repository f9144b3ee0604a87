#pragma once

#include <QStringList>

class QDialog;
class QWidget;

// What a person sees of a window at its present size: every label, button,
// input and tab that it shows must show whole (no label or button narrower
// than its text, no input narrower than it needs to be read: FormFit's least
// width, and one text line high), a number or date field must show its value
// and a typical value of its kind, and every such control must lie within
// the visible width of the scroll areas around it, so that nothing is
// reached by scrolling across; scrolling down a long form is fine. Inner
// parts of composite widgets (the line edit of a combo box, the button of a
// picker field) count as their widget.
namespace WidgetFit {

// How the width of the scroll areas is judged.
enum class Across {
    // Controls lie within the visible width; an empty margin may scroll.
    ControlsInView,
    // Besides, no scroll area of the window scrolls across at all.
    NoScrollBar,
};

// The shown widgets of the window that do not fit, one line each: the
// widget (class, object name, text) and what is wrong; empty when all fit.
QStringList problems(QWidget *window, Across across = Across::ControlsInView);

// The same for every tab of every tab widget of the window in turn (each
// tab widget is left on its first tab); each line begins with the titles of
// the tabs that were current.
QStringList problemsOnEveryTab(QWidget *window, Across across = Across::ControlsInView);

// The record lists (TableView) the window shows whose columns are not all
// in view: a column that lies beyond the list's visible width (reached by
// scrolling across), a number or date column narrower than its values, or a
// text column narrower than it needs to show its start (its values or the
// list's least column width, whichever is less). Every shown column is
// checked, or only the columns that identify a row: the first two in the
// list's order.
enum class Columns { Every, Identifying };
QStringList columnProblems(QWidget *window, Columns which = Columns::Every);

// A dialog that opened smaller than its layout asks (where the screen has
// the room) or larger than the screen's free area: its form would have to be
// scrolled or would be cut.
QStringList dialogSizeProblems(QWidget *dialog);

// The same, and a dialog that opened with the focus elsewhere than on its
// first field (DialogOpening::firstField()).
QStringList dialogOpeningProblems(QDialog *dialog);

// Makes current the tab of every tab widget that holds the widget, the
// outer ones first, so that the widget shows unless it is hidden itself.
void bringForward(QWidget *widget);

// Whether the whole value of the number or date field shows in its box,
// and a value of the size its kind usually holds ("12345,678" with the
// field's unit, a whole date) would show too; true for any other widget.
bool showsValue(const QWidget *field);

} // namespace WidgetFit
