#include "BackupImport.h"

#include "BackupCopy.h"
#include "Logging.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Every file of "databases", whatever its name; folders stay.
QStringList databaseFiles()
{
    const QDir databases(QStringLiteral("databases"));
    QStringList paths;
    const QStringList names = databases.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names)
        paths.append(QStringLiteral("databases/") + name);
    return paths;
}

QString importedPath(int index)
{
    return QStringLiteral("databases/user_%1.db").arg(index + 1);
}

} // namespace

BackupImport::~BackupImport()
{
    if (m_replacing)
        return;
    for (const QString &copy : std::as_const(m_copies))
        QFile::remove(copy);
}

BackupArchive::Status BackupImport::read(const QString &archivePath)
{
    m_damagedNames.clear();
    m_unreadableNames.clear();
    const BackupArchive::Status status =
            BackupArchive::readFile(archivePath, BackupArchive::Scope::Records, &m_entries);
    if (status != BackupArchive::Status::Read)
        return status;

    m_done = 0;
    m_total = 2 * int(m_entries.size()) + int(databaseFiles().size()) + 1;
    for (const BackupArchive::Entry &entry : std::as_const(m_entries)) {
        if (entry.checksum == BackupArchive::unreadableChecksum())
            m_unreadableNames.append(entry.name);
        else if (BackupArchive::checksum(entry.contents) != entry.checksum)
            m_damagedNames.append(entry.name);
        advance();
    }
    return status;
}

bool BackupImport::stage()
{
    m_staged.clear();
    m_stagingFailures.clear();
    m_staging = std::make_unique<QTemporaryDir>(QDir::current().filePath(QStringLiteral("import-XXXXXX")));
    if (!m_staging->isValid()) {
        qCDebug(lcHelper) << "no staging folder" << m_staging->errorString();
        for (const BackupArchive::Entry &entry : std::as_const(m_entries))
            m_stagingFailures.append(entry.name);
        return false;
    }
    for (int i = 0; i < m_entries.size(); ++i) {
        const BackupArchive::Entry &entry = m_entries.at(i);
        const QByteArray contents = importedContents(entry);
        // The archive's checksum was found true when it was read.
        const QString expected = contents.isEmpty() ? BackupArchive::checksum(contents)
                                                    : entry.checksum;
        const QString path = m_staging->filePath(QFileInfo(importedPath(i)).fileName());
        QSaveFile file(path);
        const bool written = file.open(QIODevice::WriteOnly)
                && file.write(contents) == contents.size() && file.commit();
        // What the disk gives back is what counts.
        if (!written || QString::fromLatin1(BackupArchive::fileChecksum(path)) != expected) {
            qCDebug(lcHelper) << "record not staged" << path << file.errorString();
            m_stagingFailures.append(entry.name);
        }
        m_staged.append(path);
        advance();
    }
    return m_stagingFailures.isEmpty();
}

bool BackupImport::protect()
{
    m_failedCopy.clear();
    m_originals = databaseFiles();
    m_total = 2 * int(m_entries.size()) + int(m_originals.size()) + 1;
    for (const QString &original : std::as_const(m_originals)) {
        const QString copy = BackupCopy::make(original, QStringLiteral("removed"));
        if (copy.isEmpty()) {
            m_failedCopy = QFileInfo(original).fileName();
            for (const QString &made : std::as_const(m_copies))
                QFile::remove(made);
            m_copies.clear();
            return false;
        }
        m_copies.append(copy);
        advance();
    }
    return true;
}

bool BackupImport::replace()
{
    // From here on the copies in "backup" are what protects the old data.
    m_replacing = true;
    for (const QString &original : std::as_const(m_originals)) {
        if (!QFile::remove(original)) {
            qCDebug(lcHelper) << "old database not removed" << original;
            return false;
        }
    }
    for (int i = 0; i < m_staged.size(); ++i) {
        if (!QFile::rename(m_staged.at(i), importedPath(i))) {
            qCDebug(lcHelper) << "database not moved in" << m_staged.at(i) << importedPath(i);
            return false;
        }
    }
    const bool written = writeUsers();
    advance();
    return written;
}

QByteArray BackupImport::importedContents(const BackupArchive::Entry &entry)
{
    if (entry.checksum == BackupArchive::unreadableChecksum())
        return QByteArray("");
    return entry.contents;
}

void BackupImport::advance()
{
    ++m_done;
    if (m_progress)
        m_progress(m_done, m_total);
}

bool BackupImport::writeUsers() const
{
    Settings settings;
    settings.remove(QStringLiteral("users"));
    settings.beginGroup(QStringLiteral("users"));
    for (int i = 0; i < m_entries.size(); ++i) {
        const QString key = QStringLiteral("user_%1").arg(i + 1);
        settings.setValue(key + QStringLiteral("/name"), m_entries.at(i).name);
        settings.setValue(key + QStringLiteral("/database"), importedPath(i));
    }
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCDebug(lcHelper) << "user list not written" << settings.status();
        return false;
    }
    return true;
}
