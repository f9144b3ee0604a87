/*
 * Turns a failed write into a Polish message, trying the most concrete explanation first. The
 * reason functions weigh the room against the need, then look at the file size limit, then fall
 * back on the system error's own text. fileReason starts from the error number instead and hands
 * what it cannot explain to reason. Throughout, -1 stands for an unknown size or no limit, and an
 * empty text from lackOfRoom means that no lack is known.
 */
#include "WriteFailure.h"

#include "Plural.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStorageInfo>

#include <limits>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

// A size with the given decimals: in bytes below a kibibyte, with the
// noun's Polish form ("0 bajtów", "3 bajty"), otherwise in binary units.
QString shownSize(qint64 bytes, int decimals)
{
    if (bytes > -1024 && bytes < 1024)
        return Plural::bytes(bytes);
    return QLocale().formattedDataSize(bytes, decimals, QLocale::DataSizeIecFormat);
}

} // namespace

QString WriteFailure::reason(const QString &folder, const SystemError &error, qint64 needed)
{
    return reason(error, needed, room(folder));
}

QString WriteFailure::reason(const SystemError &error, qint64 needed, qint64 roomBefore)
{
    // A shortage of room outranks the reported error, even where the system gave none.
    const QString lack = lackOfRoom(needed, roomBefore);
    if (!lack.isEmpty())
        return lack;
    if (error.isNone())
        return QStringLiteral("Błąd zapisu; system nie podał jego przyczyny.");
    // Without a readable limit this falls through to the error's own text.
    if (error.code() == EFBIG) {
        const qint64 limit = fileSizeLimit();
        if (limit >= 0)
            return QStringLiteral("Błąd zapisu: plik przekroczył największy rozmiar, na jaki system "
                                  "pozwala temu programowi (%1).")
                    .arg(size(limit));
    }
    if (error.code() == 0)
        return QStringLiteral("Błąd zapisu; system nie podał jego przyczyny.");
    return QStringLiteral("Błąd zapisu: %1.").arg(error.polish());
}

qint64 WriteFailure::fileSizeLimit()
{
#ifdef Q_OS_UNIX
    rlimit limit{};
    // rlim_t can hold more than qint64; a larger limit would turn negative in the cast, so it
    // counts as none.
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && limit.rlim_cur <= rlim_t(std::numeric_limits<qint64>::max()))
        return qint64(limit.rlim_cur);
#endif
    return -1;
}

QString WriteFailure::fileReason(const Place &place)
{
    const QString folder = QDir::toNativeSeparators(place.folder);
    // The trailing space matters: a sentence with the cause is appended directly.
    const QString where = place.temporary
            ? QStringLiteral("Program przygotowuje plik w folderze plików tymczasowych „%1” i tam "
                             "zapis się nie powiódł. ")
                      .arg(folder)
            : QString();
    switch (place.error.code()) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    {
        const qint64 free = room(place.folder);
        const QString lack = lackOfRoom(place.needed, free, place.estimated);
        if (!lack.isEmpty())
            return where + lack;
        // Reached when the need is unknown or the room free now would cover it, so only the free
        // room is told.
        if (free >= 0)
            return where + QStringLiteral("Na dysku zabrakło miejsca (wolnego miejsca jest teraz %1).")
                                   .arg(size(free));
        return where + QStringLiteral("Na dysku zabrakło miejsca.");
    }
    case ENOENT:
    case ENOTDIR:
        // The folder is looked at again: if it exists, something else was missing and the general
        // reason below answers.
        if (!QFileInfo(place.folder).isDir())
            return where + QStringLiteral("Folder „%1” nie istnieje.").arg(folder);
        break;
    case EACCES:
    case EPERM:
        if (!QFileInfo(place.folder).isWritable())
            return where + QStringLiteral("Brak uprawnień do zapisu w folderze „%1”.").arg(folder);
        return where + QStringLiteral("Brak uprawnień do zmiany tego pliku.");
    case EROFS:
        return where + QStringLiteral("Dysk z folderem „%1” jest tylko do odczytu.").arg(folder);
    default:
        break;
    }
    // Room of -1 switches off the shortage test in reason, leaving the error to decide.
    return where + reason(place.error, place.needed, -1);
}

QString WriteFailure::lackOfRoom(const QString &folder, qint64 needed)
{
    return lackOfRoom(needed, room(folder));
}

QString WriteFailure::lackOfRoom(qint64 needed, qint64 room, bool estimated)
{
    // Room equal to the need is enough, and a need of -1 never counts as a shortage.
    if (room < 0 || room >= needed)
        return QString();
    const QPair<QString, QString> shown = sizes(needed, room);
    return QStringLiteral("Na dysku brakuje miejsca: potrzeba %1%2, a wolnego miejsca jest %3.")
            .arg(estimated ? QStringLiteral("około ") : QString(), shown.first, shown.second);
}

qint64 WriteFailure::room(const QString &folder)
{
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

QString WriteFailure::size(qint64 bytes)
{
    return shownSize(bytes, 1);
}

QPair<QString, QString> WriteFailure::sizes(qint64 first, qint64 second)
{
    // Sizes of 1.52 and 1.54 GiB look the same with one decimal, so the second pass shows them
    // with two. Equal sizes return at once, as more decimals could not part them.
    for (int decimals = 1; decimals <= 3; ++decimals) {
        const QPair<QString, QString> shown{ shownSize(first, decimals),
                                             shownSize(second, decimals) };
        if (shown.first != shown.second || first == second)
            return shown;
    }
    return { Plural::bytes(first), Plural::bytes(second) };
}
