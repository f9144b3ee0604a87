/*
 * Turns a widget and a point or key into window system events and queues them asynchronously, so a
 * call returns before the program has handled them. Each function first gets the native window
 * from windowOf and returns false, queuing nothing, when there is none.
 */
#include "QueuedInput.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace QueuedInput {

namespace {

using Queued = QWindowSystemInterface::AsynchronousDelivery;

QWindow *windowOf(QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return nullptr;
    // Asked of the top-level window, since a child widget usually has no native window of its own.
    return widget->window()->windowHandle();
}

} // namespace

bool clickAt(QWidget *widget, QPoint global)
{
    QWindow *window = windowOf(widget);
    if (!window)
        return false;
    const QPointF local = window->mapFromGlobal(global);
    // The move comes first, with no button down, so that the pointer is at the point before the
    // press.
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, QPointF(global), Qt::NoButton, Qt::NoButton,
                                                     QEvent::MouseMove);
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, QPointF(global), Qt::LeftButton,
                                                     Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Queued>(window, local, QPointF(global), Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
    return true;
}

bool clickOn(QWidget *widget, QPoint point)
{
    if (!windowOf(widget))
        return false;
    // For a 100 by 40 widget the middle is (49, 19), as QRect::center() rounds down.
    if (point == QPoint(-1, -1))
        point = widget->rect().center();
    return clickAt(widget, widget->mapToGlobal(point));
}

bool pressKey(QWidget *widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow *window = windowOf(widget);
    if (!window)
        return false;
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyPress, key, modifiers);
    QWindowSystemInterface::handleKeyEvent<Queued>(window, QEvent::KeyRelease, key, modifiers);
    return true;
}

bool closeWindow(QWidget *widget)
{
    QWindow *window = windowOf(widget);
    if (!window)
        return false;
    QWindowSystemInterface::handleCloseEvent<Queued>(window);
    return true;
}

} // namespace QueuedInput
