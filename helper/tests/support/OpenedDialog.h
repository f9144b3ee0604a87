#pragma once

#include <functional>

class QDialog;

// Does what opens a modal dialog (a button pressed, a menu entry chosen) and
// hands the dialog, once it has shown and laid out its form, to what looks
// at it; the dialog is then closed as cancelled, unless that closed it.
// Popups that open meanwhile are closed.
class OpenedDialog
{
public:
    enum Outcome {
        NoDialog,   // nothing modal opened
        Closed,     // a dialog opened and was closed
        StayedOpen, // a dialog opened and would not close (it was closed)
    };

    static Outcome run(const std::function<void()> &open, const std::function<void(QDialog *)> &look);
};
