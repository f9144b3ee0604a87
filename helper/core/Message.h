#pragma once

#include "helper_global.h"

#include <QMessageBox>
#include <QString>

#include <functional>

// Questions and warnings to the user. Every message box of the system goes
// through here, so that tests can answer them without a window.
class HELPER_EXPORT Message
{
public:
    // What is being asked or told.
    struct Request
    {
        QMessageBox::Icon icon = QMessageBox::Warning;
        QString title = QStringLiteral("Uwaga");
        QString text;
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // Plain text for texts that carry names from files or records, which
        // must never be read as markup.
        Qt::TextFormat textFormat = Qt::AutoText;
    };
    using Responder = std::function<QMessageBox::StandardButton(const Request &)>;

    // A question titled "Uwaga" with Yes and No; returns the button chosen.
    // Without a default chosen, a question with Yes and No has No as its
    // default (so has any request shown).
    static QMessageBox::StandardButton question(
            QWidget *parent, const QString &text,
            QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    // A warning titled "Uwaga" with OK.
    static void warning(QWidget *parent, const QString &text);
    // An information box titled "Uwaga" with OK.
    static void information(QWidget *parent, const QString &text);
    // Shows any request modally and returns the button chosen. A progress
    // window is closed first, so that it never stands above the message.
    static QMessageBox::StandardButton show(QWidget *parent, const Request &request);

    // Answers every request with the responder instead of a window; an empty
    // responder restores the real message boxes.
    static void setResponder(const Responder &responder);
    // Answers the requests of the calling thread with the responder, ahead
    // of everything else, until it is set empty again: work on a thread of
    // its own passes its questions to the window's thread.
    static void setThreadResponder(const Responder &responder);
};
