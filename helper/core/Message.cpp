#include "Message.h"

namespace {

Message::Responder &messageResponder()
{
    static Message::Responder instance;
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

QMessageBox::StandardButton Message::show(QWidget *parent, const Request &request)
{
    if (messageResponder())
        return messageResponder()(request);
    QMessageBox box(request.icon, request.title, request.text, request.buttons, parent);
    box.setTextFormat(request.textFormat);
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void Message::setResponder(const Responder &newResponder)
{
    messageResponder() = newResponder;
}
