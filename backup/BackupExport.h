#pragma once

#include "BackupArchive.h"

#include <QStringList>

#include <functional>

// Writes every program user's database into one archive file. Each database
// is read once: its checksum is taken from the very bytes the archive
// carries, so the two always agree even when the main program writes
// meanwhile. The file is written under a temporary name and replaces an
// archive of the same name only when it is complete.
class BackupExport
{
public:
    // Told the bytes read so far and the bytes to read in all.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    // The program users of the settings store in its order: key, name (null
    // when absent) and database path as stored; no file is read.
    static QList<BackupArchive::Entry> users();

    // Writes the archive of all users to the file; false when it could not be
    // written (an earlier file of that name is then left as it was).
    bool write(const QString &fileName, const Progress &progress = Progress());
    // The names of the users whose databases could not be read by the last
    // write; the archive carries them with the checksum "?".
    QStringList unreadableNames() const { return m_unreadableNames; }

private:
    bool readDatabase(BackupArchive::Entry *entry, qint64 *done, qint64 total,
                      const Progress &progress);

    QStringList m_unreadableNames;
};
