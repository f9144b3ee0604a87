#include "Message.h"

#include <QApplication>
#include <QProgressDialog>

namespace {

// A progress window that is shown, or is about to show itself, would stay
// above the message as the newer modal window and take its clicks and keys:
// whatever asks or tells the user has stopped the work it shows, so it goes.
void closeProgressWindows()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *progress = qobject_cast<QProgressDialog *>(window)) {
            // A cancelled one stays cancelled: the work may not have seen it yet.
            if (progress->wasCanceled())
                progress->cancel();
            else
                progress->reset();
            progress->hide();
        }
    }
}

#ifdef VESTRANO_TEST_SEAMS
Message::Responder &messageResponder()
{
    static Message::Responder instance;
    return instance;
}
#endif

Message::Responder &threadResponder()
{
    thread_local Message::Responder instance;
    return instance;
}

} // namespace

QMessageBox::StandardButton Message::question(QWidget *parent, const QString &text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)
{
    Request request;
    request.icon = QMessageBox::Question;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return show(parent, request);
}

void Message::warning(QWidget *parent, const QString &text)
{
    Request request;
    request.text = text;
    show(parent, request);
}

void Message::information(QWidget *parent, const QString &text)
{
    Request request;
    request.icon = QMessageBox::Information;
    request.text = text;
    show(parent, request);
}

QMessageBox::StandardButton Message::show(QWidget *parent, const Request &asked)
{
    // A question whose "Tak" goes on and whose "Nie" stops is answered "Nie"
    // by Enter unless the caller chose otherwise: a key pressed in haste
    // never throws away what was typed or stored.
    Request request = asked;
    if (request.defaultButton == QMessageBox::NoButton && request.buttons.testFlag(QMessageBox::Yes)
        && request.buttons.testFlag(QMessageBox::No))
        request.defaultButton = QMessageBox::No;
    if (threadResponder())
        return threadResponder()(request);
    closeProgressWindows();
#ifdef VESTRANO_TEST_SEAMS
    if (messageResponder())
        return messageResponder()(request);
#endif
    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    box.setTextFormat(request.textFormat);
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Message::setThreadResponder(const Responder &responder)
{
    threadResponder() = responder;
}

#ifdef VESTRANO_TEST_SEAMS
void Message::setResponder(const Responder &newResponder)
{
    messageResponder() = newResponder;
}
#endif
