/*
 * Words a failed write for the user: the folder's free room is compared first with what was still
 * to be written, and the system's text counts only when no shortage is found. Both amounts in the
 * shortage message are formatted together, so that two unequal sizes do not look alike.
 */
#include "WriteFailure.h"

#include <QLocale>
#include <QStorageInfo>

QString WriteFailure::reason(const QString &folder, const QString &error, qint64 needed)
{
    const QString room = lackOfRoom(folder, needed);
    if (!room.isEmpty())
        return room;
    if (error.isEmpty())
        return QStringLiteral("Błąd zapisu; system nie podał jego przyczyny.");
    return QStringLiteral("Błąd zapisu: %1.").arg(error);
}

QString WriteFailure::lackOfRoom(const QString &folder, qint64 needed)
{
    const QStorageInfo storage(folder);
    const qint64 available = storage.isValid() ? storage.bytesAvailable() : -1;
    // Room equal to the need is enough, and unknown room (-1) is not a shortage; reason() then
    // falls back to the system's text.
    if (available < 0 || available >= needed)
        return QString();
    const QPair<QString, QString> shown = sizes(needed, available);
    return QStringLiteral("Na dysku brakuje miejsca: potrzeba %1, a wolne jest %2.")
            .arg(shown.first, shown.second);
}

QString WriteFailure::systemText(const QFileDevice &file)
{
    return file.error() == QFileDevice::UnspecifiedError ? QString() : file.errorString();
}

QString WriteFailure::size(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

QPair<QString, QString> WriteFailure::sizes(qint64 first, qint64 second)
{
    const QLocale locale;
    // 1536 MiB and 1556 MiB both round to 1.5 GiB, so the second pass shows 1.50 and 1.52. Equal
    // sizes return in the first pass.
    for (int decimals = 1; decimals <= 3; ++decimals) {
        const QPair<QString, QString> shown{
            locale.formattedDataSize(first, decimals, QLocale::DataSizeIecFormat),
            locale.formattedDataSize(second, decimals, QLocale::DataSizeIecFormat)
        };
        if (shown.first != shown.second || first == second)
            return shown;
    }
    const auto inBytes = [&locale](qint64 bytes) {
        return QStringLiteral("%1 B").arg(locale.toString(bytes));
    };
    return { inBytes(first), inBytes(second) };
}
