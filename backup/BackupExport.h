#pragma once

#include "BackupArchive.h"

#include <QSet>
#include <QStringList>

#include <functional>

class QFile;
class QSaveFile;

// Writes every program user's database into one archive file. Each database
// is read once, piece by piece: the piece is hashed and written on at once,
// so the checksum always describes the bytes archived, even when the main
// program writes meanwhile, and memory stays small. The records go first,
// behind room left for the lists, which follow once the checksums are known.
// The file is written under a temporary name and replaces an archive of the
// same name only when it is complete.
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
    enum class Outcome { Written, Failed, ReadFailed };

    // One attempt; a database that fails in the middle of its reading is
    // added to the unread ones and the attempt starts over.
    Outcome writeOnce(const QString &fileName, const Progress &progress);
    // Reads the open database into the archive and fills in its checksum.
    Outcome copyDatabase(QFile *database, QSaveFile *archive, BackupArchive::Entry *entry,
                         qint64 *done, qint64 total, const Progress &progress);

    QSet<QString> m_failedPaths;
    QStringList m_unreadableNames;
};
