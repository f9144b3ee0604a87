/*
 * Keeps copies of a database in the folder "backup", relative to the working directory, and pairs
 * each with a text note naming the owner. A request first looks for a copy that already has the
 * same bytes; failing that, a free name is picked, the file is copied, read back and compared by
 * checksum, and the note comes last. The notes are read again when a copy is looked up by its
 * owner.
 */
#include "BackupCopy.h"

#include "Clock.h"
#include "DatabaseFile.h"
#include "FileCopy.h"
#include "Logging.h"
#include "WriteFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>
#include <system_error>

namespace {

// Both writes the note and finds the line again in owner(): with another text here, the names in
// notes already on the disk are no longer found.
QString ownerNameLine()
{
    return QStringLiteral("Użytkownik: ");
}

QString ownerKeyLine()
{
    return QStringLiteral("Klucz użytkownika: ");
}

// A file of the folder and its copy differ when their sizes or checksums do.
bool sameBytes(const QFileInfo &file, const QString &other, QByteArray *otherChecksum)
{
    if (file.size() != QFileInfo(other).size())
        return false;
    // The caller keeps this checksum, so a loop over many copies reads the other file once. An
    // empty checksum never counts as a match.
    if (otherChecksum->isEmpty())
        *otherChecksum = FileCopy::checksum(other);
    return !otherChecksum->isEmpty() && FileCopy::checksum(file.filePath()) == *otherChecksum;
}

} // namespace

QString BackupCopy::nextPath(const QString &reason)
{
    const QString date = Clock::today().toString(QStringLiteral("yyyyMMdd"));
    // A note left alone under number 1 is enough to make the result number 2, so a new copy never
    // takes over the note of another.
    for (int n = 1;; ++n) {
        const QString path = QStringLiteral("backup/%1_%2_%3.db").arg(reason, date).arg(n);
        bool taken = QFileInfo::exists(path) || QFileInfo::exists(notePath(path));
        // SQLite would take a leftover companion file for a part of the new copy.
        for (const QString &suffix : DatabaseFile::companionSuffixes())
            taken = taken || QFileInfo::exists(path + suffix);
        if (!taken)
            return path;
    }
}

QString BackupCopy::make(const QString &source, const QString &reason, const Owner &owner, QString *failure,
                         const FileCopy::Progress &progress)
{
    const QString target = nextPath(reason);
    // The copy is synced to the disk with the owner's permissions only; what
    // the disk gives back must be the bytes written.
    const FileCopy::Result copy = DatabaseFile::copy(source, target, progress);
    if (!copy.written) {
        qCDebug(lcHelper) << "backup copy failed" << source << target << copy.error;
        if (failure) {
            // The unfinished copy is gone: the room is weighed as it is.
            *failure = copy.readFailed
                    ? QStringLiteral("Błąd odczytu bazy danych: %1.").arg(copy.error.polish())
                    : WriteFailure::reason(QFileInfo(target).absolutePath(), copy.error,
                                           QFileInfo(source).size());
        }
        return QString();
    }
    if (FileCopy::checksum(target) != copy.checksum) {
        qCDebug(lcHelper) << "backup copy incomplete" << target;
        // Removed before any note is written, which also frees its number for the next attempt.
        QFile::remove(target);
        if (failure)
            *failure = QStringLiteral("Kopia odczytana z dysku różni się od zapisanej.");
        return QString();
    }
    // Without its note the copy still protects the data; the note only
    // tells whose they are.
    writeNote(target, source, owner, linkTarget(source));
    return target;
}

QString BackupCopy::ensure(const QString &source, const QString &reason, const Owner &owner,
                           QString *failure)
{
    // Compared as the copy would be taken: with every committed row in it.
    DatabaseFile::settle(source);
    // While changes are still pending beside the file, its own bytes do not show every committed
    // row, so no comparison is made and a new copy is taken.
    if (!DatabaseFile::hasPendingChanges(source)) {
        const QFileInfoList copies = QDir(QStringLiteral("backup"))
                .entryInfoList({ reason + QStringLiteral("_*.db") }, QDir::Files, QDir::Name);
        QByteArray expected;
        for (const QFileInfo &copy : copies) {
            if (!sameBytes(copy, source, &expected))
                continue;
            const QString path = QStringLiteral("backup/") + copy.fileName();
            qCDebug(lcHelper) << "backup copy kept" << source << path;
            // A note already there stays as it is, even when it names another owner.
            if (!QFileInfo::exists(notePath(path)))
                writeNote(path, source, owner);
            return path;
        }
    }
    return make(source, reason, owner, failure);
}

QString BackupCopy::notePath(const QString &copy)
{
    const QString extension = QStringLiteral(".db");
    // "backup/a_1.db" gives "backup/a_1.txt"; a name without the extension just gets ".txt" added.
    return (copy.endsWith(extension) ? copy.chopped(extension.size()) : copy)
            + QStringLiteral(".txt");
}

bool BackupCopy::writeNote(const QString &copy, const QString &source, const Owner &owner,
                           const QString &link)
{
    QString text = QStringLiteral("Kopia pliku „%1” z dnia %2.\n")
                           .arg(QDir::toNativeSeparators(source),
                                Clock::today().toString(QStringLiteral("yyyy-MM-dd")));
    if (!link.isEmpty()) {
        text += QStringLiteral("Plik był dowiązaniem do pliku „%1”; kopia zawiera jego dane.\n")
                        .arg(QDir::toNativeSeparators(link));
    }
    // Neither owner line is written here, so owner() gives back an empty key for such a copy and
    // newest() passes it over.
    if (owner.key.isEmpty()) {
        text += QStringLiteral("Plik nie należał do żadnego użytkownika programu.\n");
    } else {
        text += ownerNameLine() + owner.name + QLatin1Char('\n') + ownerKeyLine() + owner.key
                + QLatin1Char('\n');
    }
    return FileCopy::replaceWhole(notePath(copy), text.toUtf8());
}

QString BackupCopy::linkTarget(const QString &path)
{
    if (!QFileInfo(path).isSymLink())
        return QString();
    std::error_code error;
    // Gives the target as stored in the link, which may be relative, where symLinkTarget() makes
    // it absolute. The error code keeps a failure from throwing.
    const std::filesystem::path target =
            std::filesystem::read_symlink(std::filesystem::path(path.toStdU16String()), error);
    if (error)
        return QFileInfo(path).symLinkTarget();
    return QString::fromStdU16String(target.u16string());
}

bool BackupCopy::isNoteTemporaryName(const QString &name)
{
    // Exactly six letters or digits must follow ".txt.", so a finished note never matches. The
    // reason may hold letters only: leftovers of one with a digit or hyphen would not be
    // recognised.
    static const QRegularExpression pattern(
            QStringLiteral("^[A-Za-z]+_[0-9]{8}_[0-9]+\\.txt\\.[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

BackupCopy::Owner BackupCopy::owner(const QString &copy)
{
    Owner owner;
    QFile note(notePath(copy));
    // Text mode drops the carriage return of Windows line ends, which would otherwise stay at the
    // end of the name and key.
    if (!note.open(QIODevice::ReadOnly | QIODevice::Text))
        return owner;
    const QStringList lines = QString::fromUtf8(note.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.startsWith(ownerNameLine()))
            owner.name = line.mid(ownerNameLine().size());
        else if (line.startsWith(ownerKeyLine()))
            owner.key = line.mid(ownerKeyLine().size());
    }
    return owner;
}

QString BackupCopy::newest(const Owner &wanted, const QString &excluded)
{
    // Sorted by time with the latest first, so the first copy that passes both tests is the
    // answer.
    const QFileInfoList copies = QDir(QStringLiteral("backup"))
            .entryInfoList({ QStringLiteral("*.db") }, QDir::Files, QDir::Time);
    QByteArray excludedChecksum;
    for (const QFileInfo &copy : copies) {
        const QString path = QStringLiteral("backup/") + copy.fileName();
        const Owner owner = BackupCopy::owner(path);
        // Copies without an owner have an empty key too, so an empty wanted key must be refused or
        // it would match them.
        if (wanted.key.isEmpty() || owner.key != wanted.key || owner.name != wanted.name)
            continue;
        if (!excluded.isEmpty() && sameBytes(copy, excluded, &excludedChecksum))
            continue;
        return path;
    }
    return QString();
}
