/*
 * Watches from a zero timer while open runs, because a modal dialog usually holds its caller in an
 * event loop of its own. Each timeout closes a popup and looks for a new modal dialog, and what it
 * noted decides the outcome once open has returned.
 */
#include "OpenedDialog.h"

#include "EditorActions.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

OpenedDialog::Outcome OpenedDialog::run(const std::function<void()> &open,
                                        const std::function<void(QDialog *)> &look)
{
    QWidget *before = QApplication::activeModalWidget();
    QPointer<QDialog> opened;
    bool looked = false;
    int ticks = 0;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // A dialog that was modal before the call is not the one awaited.
        if (!dialog || dialog == before || !dialog->isVisible() || looked)
            return;
        // The dialog lays out its form in the turn after it shows.
        if (opened != dialog) {
            opened = dialog;
            ticks = 0;
            return;
        }
        // The first turn notes the dialog, the second counts 1, the third counts 2 and goes on.
        if (++ticks < 2)
            return;
        // Set first, so look runs at most once. It may close the dialog but must not delete it, as
        // it is used again below.
        looked = true;
        look(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    watch.start();
    open();
    EditorActions::settle();
    for (int turn = 0; turn < 10 && opened && opened->isVisible(); ++turn)
        EditorActions::settle();
    watch.stop();
    if (!looked)
        return NoDialog;
    if (opened && opened->isVisible()) {
        opened->reject();
        EditorActions::settle();
        return StayedOpen;
    }
    return Closed;
}
