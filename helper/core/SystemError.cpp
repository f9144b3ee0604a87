/*
 * Reduces failures from errno, Qt devices and SQL drivers to one errno-style code plus the
 * source's own text. The factories pick the code, polish() turns it into a sentence for the user,
 * and the debug operator prints both raw. Code 0 means that no system cause is known.
 */
#include "SystemError.h"

#include <QDebug>
#include <QFileDevice>
#include <QSqlError>

#include <cerrno>
#include <cstring>

namespace {

// The causes of a failed call the system names most often, in the user's
// words.
struct KnownCause
{
    int code;
    const char *text;
};

// Searched from the top by polish(). EDQUOT and ESTALE are guarded because some platforms do not
// define them.
const KnownCause KnownCauses[] = {
    { ENOSPC, "na dysku nie ma wolnego miejsca" },
#ifdef EDQUOT
    { EDQUOT, "przekroczono przydział miejsca na dysku" },
#endif
    { EFBIG, "plik przekroczył największy dozwolony rozmiar" },
    { EACCES, "brak uprawnień do zapisu" },
    { EPERM, "system nie pozwala na tę operację" },
    { EROFS, "dysk jest tylko do odczytu" },
    { EIO, "błąd wejścia-wyjścia urządzenia" },
    { ENOENT, "nie ma takiego pliku ani katalogu" },
    { ENOTDIR, "część ścieżki nie jest katalogiem" },
    { EISDIR, "w tym miejscu jest katalog" },
    { ENAMETOOLONG, "nazwa pliku jest za długa" },
    { EEXIST, "plik już istnieje" },
    { EMFILE, "program otworzył za dużo plików" },
    { ENFILE, "w systemie otwarto za dużo plików" },
    { ENOMEM, "zabrakło pamięci" },
    { EBUSY, "plik albo urządzenie jest zajęte" },
    { ETXTBSY, "plik jest w użyciu" },
    { EXDEV, "plik nie może przejść na inny dysk" },
    { ELOOP, "ścieżka zawiera za dużo dowiązań symbolicznych" },
    { ENXIO, "nie ma takiego urządzenia" },
    { ENODEV, "nie ma takiego urządzenia" },
    { EINVAL, "system odrzucił wywołanie" },
    { ENOTEMPTY, "katalog nie jest pusty" },
#ifdef ESTALE
    { ESTALE, "plik na dysku sieciowym jest już niedostępny" },
#endif
    { EAGAIN, "zasób jest chwilowo niedostępny" },
};

} // namespace

// An empty text is filled from strerror() only for a nonzero code; with code 0 it stays empty.
SystemError::SystemError(int code, const QString &text)
    : m_code(code), m_text(text.isEmpty() && code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : text)
{
}

// Call it straight after the failed call, before anything else can overwrite errno.
SystemError SystemError::last()
{
    return SystemError(errno);
}

SystemError SystemError::of(const QIODevice &device)
{
    // Saved first, because the Qt calls below may change errno.
    const int code = errno;
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    if (!file)
        return SystemError(0, device.errorString());
    switch (file->error()) {
    case QFileDevice::NoError:
        return SystemError();
    case QFileDevice::UnspecifiedError:
        // Qt's own refusal, not the system's (a device not open): no cause.
        return SystemError(0, file->errorString());
    case QFileDevice::ResourceError:
        // The only resource Qt names by this kind when errno is gone.
        return SystemError(code != 0 ? code : ENOSPC, file->errorString());
    // A saved errno of 0 is kept here, so polish() reports no cause while the device's text
    // remains.
    default:
        return SystemError(code, file->errorString());
    }
}

SystemError SystemError::of(const QSqlError &error)
{
    // The database's own message is preferred; text() stands in when it is empty.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    bool isNumber = false;
    // The native code arrives as text. For example, "778" becomes 778, and 778 & 0xff is 10, which
    // gives EIO. An empty or non-numeric code leaves isNumber false and yields code 0.
    const int extended = error.nativeErrorCode().toInt(&isNumber);
    if (!isNumber)
        return SystemError(0, text);
    // The primary result code is the low byte of the extended one.
    switch (extended & 0xff) {
    case 13: // SQLITE_FULL
        return SystemError(ENOSPC, text);
    case 23: // SQLITE_AUTH
    case 3: // SQLITE_PERM
        return SystemError(EACCES, text);
    case 8: // SQLITE_READONLY
        return SystemError(EROFS, text);
    case 14: // SQLITE_CANTOPEN
        return SystemError(ENOENT, text);
    case 7: // SQLITE_NOMEM
        return SystemError(ENOMEM, text);
    case 10: // SQLITE_IOERR and its kinds
        return SystemError(EIO, text);
    default:
        return SystemError(0, text);
    }
}

QString SystemError::polish() const
{
    for (const KnownCause &cause : KnownCauses) {
        if (cause.code == m_code)
            return QString::fromUtf8(cause.text);
    }
    // A code outside the table still shows its number: 9999 gives "błąd systemu nr 9999".
    if (m_code != 0)
        return QStringLiteral("błąd systemu nr %1").arg(m_code);
    return QStringLiteral("system nie podał przyczyny");
}

QDebug operator<<(QDebug debug, const SystemError &error)
{
    // Restores the caller's stream settings on return, so nospace() does not leak into later
    // output.
    const QDebugStateSaver saver(debug);
    debug.nospace() << "errno " << error.code() << " (" << error.text() << ')';
    return debug;
}
