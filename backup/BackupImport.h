#pragma once

#include "BackupArchive.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Replaces the program users and their databases with those of an archive,
// in steps that change nothing until nothing can be lost:
//
//   read()     the whole archive in memory: header, size, structure and every
//              record against its checksum;
//   stage()    every record written to a staging folder in the data
//              directory (outside "databases") and checked again on disk;
//   protect()  every file of "databases" copied to "backup" and verified;
//   replace()  only then the old files removed, the staged ones moved in and
//              the user list rewritten.
//
// A failure in the first three steps leaves the settings, "databases" and
// "backup" as they were: the staging folder and this run's copies go.
// Relative paths refer to the data directory, which is the current one.
class BackupImport
{
public:
    // Told how many of the steps' units are done and how many there are.
    using Progress = std::function<void(int done, int total)>;

    BackupImport() = default;
    // Removes the staging folder and, unless the replacement has begun, the
    // copies made in "backup".
    ~BackupImport();

    // Tells the progress of the steps that follow to the callback.
    void setProgress(const Progress &progress) { m_progress = progress; }

    // Reads and tests the archive file.
    BackupArchive::Status read(const QString &archivePath);
    // The entries of the archive read.
    QList<BackupArchive::Entry> entries() const { return m_entries; }
    // The names of the entries whose record does not match its checksum.
    QStringList damagedNames() const { return m_damagedNames; }
    // The names of the entries that the export could not read ("?"); they
    // are imported as empty databases.
    QStringList unreadableNames() const { return m_unreadableNames; }

    // Writes every record to the staging folder and checks it there; false
    // when one could not be written as it is. stagingFailures() names them.
    bool stage();
    QStringList stagingFailures() const { return m_stagingFailures; }

    // Copies every file of "databases" to "backup/removed_<yyyyMMdd>_<N>.db";
    // false when one could not be copied completely, which failedCopy()
    // names. The copies made so far are then removed.
    bool protect();
    QString failedCopy() const { return m_failedCopy; }

    // Removes the old databases, moves the staged ones in as
    // "databases/user_<i>.db" and rewrites the settings group "users"; false
    // when any of it failed (the old databases are safe in "backup").
    bool replace();

private:
    // The bytes to import for an entry: nothing for one the export could not read.
    static QByteArray importedContents(const BackupArchive::Entry &entry);
    void advance();
    bool writeUsers() const;

    Progress m_progress;
    int m_done = 0;
    int m_total = 0;
    QList<BackupArchive::Entry> m_entries;
    QStringList m_damagedNames;
    QStringList m_unreadableNames;
    std::unique_ptr<QTemporaryDir> m_staging;
    QStringList m_staged;
    QStringList m_stagingFailures;
    QStringList m_originals;
    QStringList m_copies;
    QString m_failedCopy;
    bool m_replacing = false;
};
