#pragma once

#include "BackupArchive.h"

#include "SystemError.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QFileDevice;
class TemporaryFiles;

// Writes every program user's database into one archive file, each as one
// consistent state even while the main program writes to it. One thread
// takes the databases' snapshots in the users' order (DatabaseSnapshot), each
// held only while one piece of its bytes is copied into a temporary file, so
// that a save of the main program waits no longer than that copy; a few
// snapshots ahead of the archive at most. Worker threads hash each snapshot
// and run SQLite's quick check over it, while this thread copies it into the
// archive. A database that cannot be read, fails the check or is no user
// database of the program is left out and named; the attempt then starts
// over without it, since the archive's lists,
// written last at the front, must know which records are empty. A database
// whose snapshot cannot be written (the temporary folder is full) fails the
// export: an archive never lacks a database it could have held. The file is
// written beside its destination under a passing name and replaces an
// archive of the same name only when it is complete, sealed, synced and
// read back whole (ReplacingFile). The snapshots and the passing file are
// entered in the export's list of temporary files (TemporaryFiles), so that a
// stop of the process leaves them to the next start of either program.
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
    // The longest time the last write held a database, in milliseconds.
    qint64 longestHold() const { return m_longestHold; }

private:
    enum class Outcome { Written, Failed, ReadFailed };
    struct Job;
    struct Shared;

    // One attempt; a database that could not be read, or that failed its
    // check, is added to the failed ones and the attempt starts over.
    Outcome writeOnce(const QString &fileName, const Progress &progress);
    // Copies the records into the archive in order, each once its snapshot
    // is taken.
    Outcome copyRecords(QFileDevice *archive, QList<BackupArchive::Entry> *entries,
                        QByteArray *recordStarts, const Progress &progress);
    // Copies one snapshot's bytes behind its record start.
    Outcome copyDatabase(QFileDevice *archive, Job *job, const Progress &progress);
    // Reads the written archive back: its lists, layout and seal must be
    // those written.
    static bool verify(QFileDevice *archive, const QList<BackupArchive::Entry> &entries);
    // Remembers the system's text of a failed write into the archive.
    Outcome archiveWriteFailed(const QFileDevice &archive);
    // Runs in its own thread: takes the snapshots one after the other, a few
    // ahead of the copying at most, and hands each to a worker.
    void takeSnapshots();
    // Runs in a worker thread: hashes and checks one snapshot.
    void inspect(Job *job);
    // Lets a snapshot go once it is both copied and inspected.
    void releaseIfDone(Job *job);
    // Waits until the condition holds, telling the progress meanwhile.
    void waitFor(const std::function<bool()> &condition, const Progress &progress);

    // The export's temporary files while write() runs.
    TemporaryFiles *m_files = nullptr;
    QSet<QString> m_failedPaths;
    QStringList m_unreadableNames;
    QString m_failureReason;
    bool m_writeFailed = false;
    SystemError m_writeError;
    std::unique_ptr<Shared> m_shared;
    std::vector<std::unique_ptr<Job>> m_jobs;
    qint64 m_total = 0;
    qint64 m_done = 0;
    qint64 m_longestHold = 0;
};
