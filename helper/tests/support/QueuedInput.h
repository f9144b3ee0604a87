#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

// The user's clicks, keys and a window's close button as the window system
// hands them over: queued in the window system's queue, each waits there
// until an event loop takes the user's input (a loop that holds it back,
// ExcludeUserInputEvents, leaves it there) and is then delivered as the
// window system's own input is: to the window under it, a window that a
// modal one blocks taking none. Nothing is delivered by the call itself.
namespace QueuedInput {

// A click with the left button at the widget's point (its middle when none
// is given), through the window the widget lies in; false when the widget
// shows in no window.
bool clickOn(QWidget *widget, QPoint point = QPoint(-1, -1));
// A click at a point of the screen, through the window the widget lies in,
// as a click on a menu that opens on the way is delivered to it.
bool clickAt(QWidget *widget, QPoint global);
// A key pressed and released in the window of the widget.
bool pressKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The window manager's close of the widget's window (its close button).
bool closeWindow(QWidget *widget);

} // namespace QueuedInput
