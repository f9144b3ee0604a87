#pragma once

#include "helper_global.h"

#include <QObject>

class QDialog;
class QWidget;

// How a dialog opens: at the size its form asks for (never smaller than it
// was made, never larger than the screen's free area, placed within it),
// with its first field focused and its buttons last in the Tab order, so
// that typing starts in the form and the first Tab goes to the next field.
class HELPER_EXPORT DialogOpening : public QObject
{
    Q_OBJECT

public:
    // Applies the above each time the dialog shows.
    static void install(QDialog *dialog);
    // Applies it to every dialog of the program as it first shows, so that
    // no dialog is left out: the program's own dialogs, not the toolkit's
    // standard ones (message, file, input, progress, print dialogs), which
    // size and focus themselves.
    static void installEverywhere();
    static bool installedEverywhere();
    // Whether the dialog is one of the program's own, as opposed to a
    // standard dialog of the toolkit.
    static bool programDialog(const QDialog *dialog);

    // The first field of the dialog that takes the focus from Tab and is
    // typed into or chosen in (a button of the form only when it has none,
    // never one of its button box); null when it has none.
    static QWidget *firstField(QDialog *dialog);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DialogOpening(QDialog *dialog);
    // Watches the application for dialogs that show (no dialog of its own).
    explicit DialogOpening(QObject *application);
    // Size, Tab order and focus as the dialog shows.
    void open();
    // The size the form asks for, within the screen.
    void fit();
    void placeButtonsLast();

    QDialog *m_dialog;
};
