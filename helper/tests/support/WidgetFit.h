#pragma once

#include <QStringList>

class QWidget;

// What a person sees of a window at its present size: every label, button
// and input that it shows must show whole (no label or button narrower than
// its text, no input narrower than its size hint or lower than its minimum:
// one text line), and where something is cut off by the widget around it, a
// scroll area must be able to bring it into view. Inner parts of composite
// widgets (the line edit of a combo box, the button of a picker field) count
// as their widget.
namespace WidgetFit {

// The shown widgets of the window that do not fit, one line each: the
// widget (class, object name, text) and what is wrong; empty when all fit.
QStringList problems(QWidget *window);

// The same for every tab of every tab widget of the window in turn (each
// tab widget is left on its first tab); each line begins with the titles of
// the tabs that were current.
QStringList problemsOnEveryTab(QWidget *window);

} // namespace WidgetFit
