#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// The user's keys and clicks as the window system hands them over, not
// sent to a widget of the test's choice: a key goes to the window that has
// the keyboard (a modal window once one shows), and on to the widget that
// holds its focus; a click goes to the window under it, and on to the widget
// at its point. A window that a modal one blocks takes neither, as the
// window system's own input would be lost on it. Each is delivered at once,
// in whatever event loop the window's thread runs (a nested one too), as
// input that the loop takes.
namespace WindowInput {

// A key pressed and released; false when no window has the keyboard.
bool key(char key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
bool key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A click with the left button at the widget's point (its middle when none
// is given), through the window the widget lies in; false when the widget
// shows in no window.
bool click(QWidget *widget, QPoint point = QPoint(-1, -1));

} // namespace WindowInput
