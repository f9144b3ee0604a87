#pragma once

#include "BackupArchive.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QSaveFile;

// Writes every program user's database into one archive file, each as one
// consistent state even while the main program writes to it: a worker thread
// per database (as many at once as there are processors) holds the database
// still (DatabaseSnapshot), hashes its bytes and runs SQLite's quick check
// over the same state, while this thread copies those bytes into the archive
// in the users' order. A database that cannot be held or fails the check is
// left out and named; the attempt then starts over without it, since the
// archive's lists, written last at the front, must know which records are
// empty. The file is written under a temporary name and replaces an archive
// of the same name only when it is complete and synced.
class BackupExport
{
public:
    // Told the bytes copied so far and the bytes to copy in all.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    BackupExport();
    ~BackupExport();

    // The program users of the settings store in its order: key, name (null
    // when absent) and database path as stored; no file is read.
    static QList<BackupArchive::Entry> users();

    // Writes the archive of all users to the file; false when it could not be
    // written (an earlier file of that name is then left as it was).
    bool write(const QString &fileName, const Progress &progress = Progress());
    // The names of the users whose databases could not be read or were not
    // sound in the last write; the archive carries them with the checksum "?".
    QStringList unreadableNames() const { return m_unreadableNames; }
    // Why the last write failed, as a sentence for the user; empty after a
    // success.
    QString failureReason() const { return m_failureReason; }

private:
    enum class Outcome { Written, Failed, ReadFailed };
    struct Job;
    struct Shared;

    // One attempt; a database that could not be held or read, or that failed
    // its check, is added to the failed ones and the attempt starts over.
    Outcome writeOnce(const QString &fileName, const Progress &progress);
    // Copies the records into the archive in order, each while its worker
    // holds it.
    Outcome copyRecords(QSaveFile *archive, QList<BackupArchive::Entry> *entries,
                        const Progress &progress);
    // Copies one held database's bytes behind its record start.
    Outcome copyDatabase(QSaveFile *archive, Job *job, const Progress &progress);
    // Remembers the system's text of a failed write into the archive.
    Outcome archiveWriteFailed(const QSaveFile &archive);
    // Runs in a worker thread: holds the database, hashes and checks it and
    // waits until its bytes are copied.
    static void snapshot(Shared *shared, Job *job);
    // Waits until the condition holds, telling the progress meanwhile.
    void waitFor(const std::function<bool()> &condition, const Progress &progress);

    QSet<QString> m_failedPaths;
    QStringList m_unreadableNames;
    QString m_failureReason;
    bool m_writeFailed = false;
    QString m_writeError;
    std::unique_ptr<Shared> m_shared;
    std::vector<std::unique_ptr<Job>> m_jobs;
    qint64 m_total = 0;
    qint64 m_done = 0;
};
