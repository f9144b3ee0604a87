#include "BackupExport.h"

#include "Logging.h"
#include "Settings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Databases are read in pieces this large, so the progress moves.
constexpr qint64 ReadBlock = 4 * 1024 * 1024;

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
    m_unreadableNames.clear();
    QList<BackupArchive::Entry> entries = users();

    qint64 total = 0;
    for (const BackupArchive::Entry &entry : std::as_const(entries))
        total += QFileInfo(entry.path).size();
    qint64 done = 0;
    for (BackupArchive::Entry &entry : entries) {
        if (!readDatabase(&entry, &done, total, progress))
            return false;
        if (entry.contents.isNull())
            m_unreadableNames.append(entry.name);
    }

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcHelper) << "archive not created" << fileName << file.errorString();
        return false;
    }
    if (!BackupArchive::write(&file, entries)) {
        qCDebug(lcHelper) << "archive not written" << fileName << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCDebug(lcHelper) << "archive not committed" << fileName << file.errorString();
        return false;
    }
    return true;
}

bool BackupExport::readDatabase(BackupArchive::Entry *entry, qint64 *done, qint64 total,
                                const Progress &progress)
{
    QFile file(entry->path);
    entry->size = QFileInfo(entry->path).size();
    entry->checksum = BackupArchive::unreadableChecksum();
    entry->contents = QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return true;
    // Nothing is read of a database the archive could not carry.
    if (file.size() > BackupArchive::MaximumSize) {
        qCDebug(lcHelper) << "database too large for an archive" << entry->path;
        return false;
    }

    // Read once: the checksum is taken from the bytes as they arrive.
    QByteArray contents;
    contents.reserve(qsizetype(file.size() + ReadBlock));
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (;;) {
        const qsizetype before = contents.size();
        contents.resize(before + ReadBlock);
        const qint64 read = file.read(contents.data() + before, ReadBlock);
        if (read < 0) {
            qCDebug(lcHelper) << "database not read" << entry->path << file.errorString();
            return true;
        }
        contents.resize(before + read);
        if (read == 0)
            break;
        if (contents.size() > BackupArchive::MaximumSize) {
            qCDebug(lcHelper) << "database too large for an archive" << entry->path;
            return false;
        }
        hash.addData(QByteArrayView(contents.constData() + before, read));
        *done += read;
        if (progress)
            progress(*done, total);
    }
    entry->checksum = QString::fromLatin1(hash.result().toHex());
    entry->contents = contents;
    return true;
}
