/*
 * Paints the calendar button as a plain dot, whose colour follows the palette and the pressed
 * state.
 */
#include "DateButton.h"

#include <QPainter>

DateButton::DateButton(QWidget *parent)
    : QToolButton(parent)
{
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Kalendarz"));
}

void DateButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = palette().color(isDown() ? QPalette::Mid : QPalette::Dark);
    painter.setPen(colour);
    painter.setBrush(colour);
    const int w = width();
    // At a width of 14 the inset is 4, so the dot spans 4 to 9.
    const int inset = int(w / 3.5);
    painter.drawEllipse(QRect(QPoint(inset, inset), QPoint(w - inset - 1, w - inset - 1)));
}
