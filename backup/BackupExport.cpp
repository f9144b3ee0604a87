#include "BackupExport.h"

#include "Logging.h"
#include "Settings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>
#include <vector>

namespace {

// Databases are read in pieces small enough to stay in the processor's
// cache while they are hashed and written on.
constexpr qint64 ReadBlock = 256 * 1024;

} // namespace

QList<BackupArchive::Entry> BackupExport::users()
{
    Settings settings;
    settings.beginGroup(QStringLiteral("users"));
    QList<BackupArchive::Entry> users;
    const QStringList keys = settings.childGroups();
    for (const QString &key : keys) {
        BackupArchive::Entry user;
        user.key = key;
        user.name = settings.value(key + QStringLiteral("/name")).toString();
        user.path = settings.value(key + QStringLiteral("/database")).toString();
        users.append(user);
    }
    settings.endGroup();
    return users;
}

bool BackupExport::write(const QString &fileName, const Progress &progress)
{
    m_failedPaths.clear();
    for (;;) {
        const Outcome outcome = writeOnce(fileName, progress);
        if (outcome != Outcome::ReadFailed)
            return outcome == Outcome::Written;
    }
}

BackupExport::Outcome BackupExport::writeOnce(const QString &fileName, const Progress &progress)
{
    m_unreadableNames.clear();
    QList<BackupArchive::Entry> entries = users();

    // A database that opens is announced with a 40-digit checksum, so the
    // room for the lists is known before any record is written.
    std::vector<std::unique_ptr<QFile>> databases;
    qint64 total = 0;
    for (BackupArchive::Entry &entry : entries) {
        entry.size = QFileInfo(entry.path).size();
        entry.checksum = BackupArchive::unreadableChecksum();
        auto database = std::make_unique<QFile>(entry.path);
        if (m_failedPaths.contains(entry.path) || !database->open(QIODevice::ReadOnly)) {
            database.reset();
            m_unreadableNames.append(entry.name);
        } else {
            entry.checksum = QString(40, QLatin1Char('0'));
            total += database->size();
        }
        databases.push_back(std::move(database));
    }
    const qint64 headerSize = BackupArchive::headerSize(entries);
    if (headerSize + total + 12 * qint64(entries.size()) > BackupArchive::MaximumSize) {
        qCDebug(lcHelper) << "databases too large for an archive" << total;
        return Outcome::Failed;
    }

    QSaveFile archive(fileName);
    if (!archive.open(QIODevice::WriteOnly) || !archive.seek(headerSize)) {
        qCDebug(lcHelper) << "archive not created" << fileName << archive.errorString();
        return Outcome::Failed;
    }
    qint64 done = 0;
    for (int i = 0; i < entries.size(); ++i) {
        BackupArchive::Entry &entry = entries[i];
        Outcome outcome = Outcome::Written;
        if (!databases[i]) {
            if (!BackupArchive::writeUnreadRecord(&archive, entry.size))
                outcome = Outcome::Failed;
        } else {
            outcome = copyDatabase(databases[i].get(), &archive, &entry, &done, total, progress);
        }
        if (outcome != Outcome::Written) {
            archive.cancelWriting();
            return outcome;
        }
    }

    const qint64 size = archive.pos();
    if (size > BackupArchive::MaximumSize || !archive.seek(0)
            || !BackupArchive::writeHeader(&archive, entries, size) || archive.pos() != headerSize) {
        qCDebug(lcHelper) << "archive not written" << fileName << archive.errorString();
        archive.cancelWriting();
        return Outcome::Failed;
    }
    if (!archive.commit()) {
        qCDebug(lcHelper) << "archive not committed" << fileName << archive.errorString();
        return Outcome::Failed;
    }
    return Outcome::Written;
}

BackupExport::Outcome BackupExport::copyDatabase(QFile *database, QSaveFile *archive,
                                                 BackupArchive::Entry *entry, qint64 *done,
                                                 qint64 total, const Progress &progress)
{
    // The length is known only at the end, when it is written over the
    // first one.
    const qint64 start = archive->pos();
    if (!BackupArchive::writeRecordStart(archive, entry->size, 0))
        return Outcome::Failed;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QByteArray block(qsizetype(ReadBlock), Qt::Uninitialized);
    qint64 length = 0;
    for (;;) {
        const qint64 read = database->read(block.data(), ReadBlock);
        if (read < 0) {
            qCDebug(lcHelper) << "database not read" << entry->path << database->errorString();
            m_failedPaths.insert(entry->path);
            return Outcome::ReadFailed;
        }
        if (read == 0)
            break;
        length += read;
        if (length > BackupArchive::MaximumSize) {
            qCDebug(lcHelper) << "database too large for an archive" << entry->path;
            return Outcome::Failed;
        }
        hash.addData(QByteArrayView(block.constData(), read));
        if (archive->write(block.constData(), read) != read)
            return Outcome::Failed;
        *done += read;
        if (progress)
            progress(*done, total);
    }
    const qint64 end = archive->pos();
    if (!archive->seek(start)
            || !BackupArchive::writeRecordStart(archive, entry->size, quint32(length))
            || !archive->seek(end))
        return Outcome::Failed;
    entry->checksum = QString::fromLatin1(hash.result().toHex());
    return Outcome::Written;
}
