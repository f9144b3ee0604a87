/*
 * Input goes to a QWindow, not to a widget, so Qt's own dispatch picks the widget that gets it;
 * without a window nothing is sent and the caller gets false.
 */
#include "WindowInput.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace WindowInput {

bool key(char key, Qt::KeyboardModifiers modifiers)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return false;
    QTest::keyClick(window, key, modifiers);
    return true;
}

bool key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow *window = QGuiApplication::focusWindow();
    if (!window)
        return false;
    QTest::keyClick(window, key, modifiers);
    return true;
}

bool click(QWidget *widget, QPoint point)
{
    if (!widget || !widget->isVisible())
        return false;
    QWidget *top = widget->window();
    QWindow *window = top->windowHandle();
    if (!window)
        return false;
    // The point (-1, -1) means none was given; a widget of 100 by 20 is then clicked at (49, 9).
    if (point == QPoint(-1, -1))
        point = widget->rect().center();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, point));
    return true;
}

} // namespace WindowInput
