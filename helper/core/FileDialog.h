#pragma once

#include "helper_global.h"

#include <QString>

#include <functional>

class QWidget;

// Asks the user for a file to open or a file name to save under. Every file
// dialog goes through here, so that tests can answer them without a window.
class HELPER_EXPORT FileDialog
{
public:
    // What is being asked.
    struct Request
    {
        enum Mode { Open, Save };
        Mode mode = Open;
        QString caption;
        // The folder to start in, or a file name proposed in it.
        QString proposed;
        QString filter;
        // The suffix given to a name typed without one (save only).
        QString defaultSuffix;
    };
    using Responder = std::function<QString(const Request &)>;

    // The existing file chosen, or an empty text when cancelled.
    static QString openFileName(QWidget *parent, const QString &caption, const QString &directory,
                                const QString &filter);
    // The file name chosen to save under, or an empty text when cancelled; an
    // existing file is replaced only after the dialog has asked.
    static QString saveFileName(QWidget *parent, const QString &caption, const QString &proposed,
                                const QString &filter, const QString &defaultSuffix = QString());
    // Shows any request modally and returns the chosen path.
    static QString show(QWidget *parent, const Request &request);

    // Answers every request with the responder instead of a dialog; an empty
    // responder restores the real dialogs.
    static void setResponder(const Responder &responder);
};
