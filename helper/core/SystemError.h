#pragma once

#include "helper_global.h"

#include <QString>

class QDebug;
class QIODevice;
class QSqlError;

// The cause of a failed call to the system, as the call left it: its error
// number (errno), taken where the call failed, and the system's text for the
// debug log. A message names the cause by the number alone, in Polish,
// whatever the language of the system's text (Qt gives some causes in fixed
// English words, the C library in the machine's language).
class HELPER_EXPORT SystemError
{
public:
    // No cause known.
    SystemError() = default;
    // The cause of that number, with the system's text where there is one.
    explicit SystemError(int code, const QString &text = QString());

    // The cause the calling thread's last failed call left (errno): taken
    // right after the call.
    static SystemError last();
    // The cause of the file's last failure, taken right after the call that
    // failed: errno for a failure of the system, the file's own kind of
    // failure where errno tells none. No cause where the file has no error;
    // a device that is no file tells only its text.
    static SystemError of(const QIODevice &device);
    // The cause of a failed SQLite statement: its extended result code read
    // as the system's error where it is one (a full disk, a file too large,
    // no permission, a read-only file, an input or output error).
    static SystemError of(const QSqlError &error);

    // The error number; 0 where none is known.
    int code() const { return m_code; }
    bool isNone() const { return m_code == 0 && m_text.isEmpty(); }
    // The system's own text, for the debug log.
    QString text() const { return m_text; }
    // The cause in the user's words ("brak uprawnień do zapisu"), lower case
    // and without a full stop; "system nie podał przyczyny" where the call
    // left no number.
    QString polish() const;

private:
    int m_code = 0;
    QString m_text;
};

HELPER_EXPORT QDebug operator<<(QDebug debug, const SystemError &error);
