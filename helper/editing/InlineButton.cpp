/*
 * Builds a tool button inside a line edit, places it at the right end and tells which keys press
 * it. attach() fixes the sizes and the padding but not the position, so place() has to follow.
 */
#include "InlineButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

QToolButton *InlineButton::attach(QLineEdit *field, const QString &picture, const QString &name)
{
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize hint = field->minimumSizeHint();
    const QPixmap icon = QPixmap(picture).scaledToHeight(hint.height(), Qt::SmoothTransformation);

    auto *button = new QToolButton(field);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setIcon(QIcon(icon));
    button->setIconSize(icon.size());
    button->setCursor(Qt::ArrowCursor);
    button->setStyleSheet(QStringLiteral(
            "QToolButton { border: none; padding: 0px; } QToolButton::menu-indicator {image: none;}"));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAccessibleName(name);

    // Read after the icon and style are set, as both shape the size hint: a button 16 px wide with
    // a frame of 2 pads by 19.
    field->setStyleSheet(QStringLiteral("QLineEdit { padding-right: %1px; }")
                                 .arg(button->sizeHint().width() + frame + 1));
    field->setMinimumSize(qMax(hint.width(), button->sizeHint().height() + frame * 2 + 2),
                          qMax(hint.height(), button->sizeHint().height()));
    return button;
}

void InlineButton::place(QLineEdit *field, QToolButton *button)
{
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize hint = button->sizeHint();
    // In a field of 100 by 24 px, with a frame of 2 and a button of 16 by 16, this gives 81 and 4.
    button->move(field->rect().right() - frame - hint.width(),
                 (field->rect().bottom() + 1 - hint.height()) / 2);
}

bool InlineButton::pressedByKey(const QKeyEvent *event)
{
    // Arrows of the numeric keypad carry this modifier and would otherwise fail the exact
    // comparisons.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_F4)
        return modifiers == Qt::NoModifier;
    return (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up) && modifiers == Qt::AltModifier;
}
