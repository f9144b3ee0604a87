#pragma once

#include "helper_global.h"

#include <QString>

class QKeyEvent;
class QLineEdit;
class QToolButton;

// The borderless picture button at the right end of a line edit, as the
// search box and the picker fields show it.
class HELPER_EXPORT InlineButton
{
public:
    // Creates the button with the picture scaled to the field's height and pads
    // the field's text so it never runs under the button. The field's
    // palette stays the style's: its highlight draws the mark of the focus.
    // The button is part of the field: the keyboard presses it through the
    // field's keys, never by a focus of its own; a screen reader hears it
    // by the name of what it does.
    static QToolButton *attach(QLineEdit *field, const QString &picture, const QString &name);
    // Moves the button to the right end of the field; call on every resize.
    static void place(QLineEdit *field, QToolButton *button);
    // The keys that press a field's button (open its menu, picker or
    // calendar), as they open a drop-down list: F4, Alt+Down and Alt+Up.
    static bool pressedByKey(const QKeyEvent *event);
};
