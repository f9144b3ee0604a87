/*
 * Writes the users from the settings and their databases into one sealed archive. write() repeats
 * writeOnce() as long as a database turns out unreadable, each time leaving out the paths that
 * failed before. Within an attempt one thread takes snapshots in the order of the users, a worker
 * for each snapshot hashes and checks it, and the calling thread copies the snapshots into the
 * archive in that same order. They meet in the Job objects and in Shared, under one mutex and one
 * condition variable. Checksums are known only at the end, so room for the header is left free at
 * the start and filled last; the file is then read back before it is committed.
 */
#include "BackupExport.h"

#include "DatabaseSnapshot.h"
#include "ReplacingFile.h"
#include "WriteFailure.h"

#include "FileCopy.h"
#include "Logging.h"
#include "Settings.h"
#include "TemporaryFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// Pieces of a snapshot read, hashed and written at once.
constexpr qint64 CopyBlock = FileCopy::BlockSize;
// Archive bytes handed to the disk while the copying goes on.
constexpr qint64 ArchiveSyncAhead = 8 * CopyBlock;
// How often a wait tells the progress.
constexpr std::chrono::milliseconds ProgressInterval(50);

} // namespace

// What one database's snapshot, its worker and the copying thread share;
// everything but `path` and `skipped` under the shared mutex.
struct BackupExport::Job
{
    // Waiting is left once, and the other values are final for the attempt. Failed makes the
    // export start over without the database, while WriteFailed and Held end it.
    enum class State { Waiting, Taken, Failed, WriteFailed, Held };

    // Set before the threads start and not changed afterwards, which is why it can be read without
    // the mutex.
    QString path;
    // Not given to the snapshots: its file is missing or failed before.
    bool skipped = false;

    // Set by the snapshots' thread.
    State state = State::Waiting;
    // Owned here from the moment it is taken until releaseIfDone() moves it out, or until the jobs
    // are cleared.
    std::unique_ptr<DatabaseSnapshot> snapshot;
    // The snapshot's file and size, copied out of it so that the copying thread and the worker
    // need only the job.
    QString file;
    qint64 length = 0;
    // Why the snapshot could not be written (WriteFailed), and the room its
    // folder had before.
    SystemError writeError;
    qint64 roomBefore = -1;

    // Set by the worker.
    bool inspected = false;
    // True only when the whole length could be read and the snapshot passed its check.
    bool sound = false;
    QString checksum;

    // Set by the copying thread.
    bool copied = false;
};

// What the threads of one attempt have in common. writeOnce() makes a new one each time, so no
// flag, count or worker is carried over from the attempt before.
struct BackupExport::Shared
{
    std::mutex mutex;
    // One variable serves different waits: for a snapshot's state, for a free place and for the
    // last check. Hence notify_all() throughout; notify_one() could wake a thread whose condition
    // is still false and leave the right one asleep.
    std::condition_variable changed;
    bool cancelled = false;
    // Snapshots taken and not yet let go, and how many may be.
    int live = 0;
    // Must be at least 1, or takeSnapshots() could never take the first one.
    int ahead = 1;
    // The workers that hash and check the snapshots.
    std::vector<std::thread> workers;
};

// The constructor and destructor are defined here because the unique_ptr members need Job and
// Shared to be complete types.
BackupExport::BackupExport() = default;

BackupExport::~BackupExport() = default;

// Fills in only key, name and path. writeOnce() adds size and checksum, and the contents stay null
// because the export streams them.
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
    // Cleared here and not in writeOnce(), since the failed paths must outlast an attempt.
    m_failedPaths.clear();
    m_longestHold = 0;
    // The snapshots and the archive's passing file, entered in the export's
    // list: what a stop leaves goes at the next start, and what this
    // export leaves goes when it ends.
    TemporaryFiles files(QStringLiteral("export"));
    files.begin();
    // Points to a local object, so it is set back to null before this method returns.
    m_files = &files;
    // The loop ends because each ReadFailed adds a path that was not yet in m_failedPaths. If the
    // second of three databases fails, the next attempt writes the first and third and gives the
    // second a "?".
    for (;;) {
        const Outcome outcome = writeOnce(fileName, progress);
        if (outcome != Outcome::ReadFailed) {
            m_files = nullptr;
            return outcome == Outcome::Written;
        }
    }
}

BackupExport::Outcome BackupExport::writeOnce(const QString &fileName, const Progress &progress)
{
    m_unreadableNames.clear();
    m_failureReason.clear();
    m_jobs.clear();
    m_shared = std::make_unique<Shared>();
    m_shared->ahead = qMax(1, QThread::idealThreadCount());
    QList<BackupArchive::Entry> entries = users();

    // A database that will be read is announced with a 40-digit checksum, so
    // the room for the lists is known before any record is written.
    m_total = 0;
    for (BackupArchive::Entry &entry : entries) {
        auto job = std::make_unique<Job>();
        job->path = entry.path;
        const QFileInfo file(entry.path);
        // The live file's size, good enough for the estimate and the progress total. For a
        // database that is copied, copyRecords() replaces it with the snapshot's length.
        entry.size = file.size();
        // Two users with the same path are both left out once that path has failed.
        job->skipped = m_failedPaths.contains(entry.path) || !file.isFile();
        if (job->skipped) {
            entry.checksum = BackupArchive::unreadableChecksum();
            m_unreadableNames.append(entry.name);
        } else {
            // The zeros hold the place of the real digits. In the lists 40 digits take 84 bytes
            // and "?" takes 6, so a database that fails later cannot simply be changed to "?": the
            // header would no longer fill its room. That is why such a failure starts the attempt
            // over.
            entry.checksum = QString(40, QLatin1Char('0'));
            m_total += entry.size;
        }
        m_jobs.push_back(std::move(job));
    }
    const qint64 headerSize = BackupArchive::headerSize(entries);
    // Each record adds 12 bytes for its size and length fields.
    const qint64 estimate = headerSize + m_total + 12 * qint64(entries.size())
            + BackupArchive::SealSize;
    if (estimate > BackupArchive::MaximumSize) {
        qCDebug(lcHelper) << "databases too large for an archive" << m_total;
        m_failureReason = QStringLiteral("Bazy danych zajmują razem %1, a kopia zapasowa może "
                                         "mieć najwyżej 2 GiB.")
                                  .arg(WriteFailure::size(m_total));
        return Outcome::Failed;
    }

    const QString folder = QFileInfo(fileName).absolutePath();
    m_writeFailed = false;
    auto file = std::make_unique<ReplacingFile>(fileName, *m_files);
    // The records begin behind the room for the header, which is written when the checksums are
    // known.
    if (!file->open() || !file->device().seek(headerSize)) {
        // A failed seek leaves its cause in the passing file.
        const SystemError error = file->error().isNone() ? SystemError::of(file->device()) : file->error();
        qCDebug(lcHelper) << "archive not created" << fileName << error;
        // The error was copied above because the object that holds it goes here.
        file.reset();
        m_failureReason = WriteFailure::reason(folder, error, estimate);
        return Outcome::Failed;
    }
    QFileDevice &archive = file->device();

    QByteArray recordStarts;
    Outcome outcome = Outcome::Written;
    {
        // m_jobs is complete by now and keeps its elements until all threads are joined, so they
        // can hold plain pointers to the jobs. The copying, and with it the progress callback,
        // stays on the calling thread.
        std::thread snapshots([this] { takeSnapshots(); });
        outcome = copyRecords(&archive, &entries, &recordStarts, progress);
        {
            // The flag changes under the mutex so that takeSnapshots() cannot miss it between
            // testing its condition and falling asleep.
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->cancelled = outcome != Outcome::Written;
        }
        m_shared->changed.notify_all();
        // This thread must be joined first: it is the one that adds workers, and only after its
        // end is the list of workers final.
        snapshots.join();
        for (std::thread &worker : m_shared->workers)
            worker.join();
    }
    // Every worker is done; the snapshots' files go.
    m_jobs.clear();
    if (outcome != Outcome::Written) {
        // The room is weighed once the unfinished file is gone.
        file.reset();
        // Other failures have already set their reason where they happened; only a failed archive
        // write leaves it to be worded here.
        if (m_writeFailed)
            m_failureReason = WriteFailure::reason(folder, m_writeError, estimate);
        return outcome;
    }
    // The position stands behind the last record, where the seal will go.
    const qint64 size = archive.pos() + BackupArchive::SealSize;
    const QByteArray header = BackupArchive::header(entries, size);
    const QByteArray seal = BackupArchive::seal(header, recordStarts);
    // The seal is written first because the position is already right for it. A header of another
    // size than the room left would run into the first record or leave a gap before it.
    if (header.size() != headerSize || !FileCopy::writeAll(archive, seal) || !archive.seek(0)
            || !FileCopy::writeAll(archive, header)) {
        const SystemError error = SystemError::of(archive);
        qCDebug(lcHelper) << "archive not written" << fileName << error;
        file.reset();
        m_failureReason = WriteFailure::reason(folder, error, size);
        return Outcome::Failed;
    }
    // An archive of users alone is no export: an earlier one stays.
    if (!entries.isEmpty() && m_unreadableNames.size() == entries.size()) {
        file.reset();
        m_failureReason = QStringLiteral("Nie udało się odczytać bazy danych żadnego "
                                         "użytkownika (%1).")
                                  .arg(m_unreadableNames.join(QStringLiteral(", ")));
        return Outcome::Failed;
    }
    // Done before commit(), so a file that does not read back is given up without being committed.
    if (!verify(&archive, entries)) {
        file.reset();
        m_failureReason = QStringLiteral("Zapisany plik nie zgadza się z tym, co do niego "
                                         "zapisano.");
        return Outcome::Failed;
    }
    if (!file->commit()) {
        const SystemError error = file->error();
        file.reset();
        m_failureReason = WriteFailure::reason(folder, error, size);
        return Outcome::Failed;
    }
    return Outcome::Written;
}

bool BackupExport::verify(QFileDevice *archive, const QList<BackupArchive::Entry> &entries)
{
    QList<BackupArchive::Entry> read;
    // Reading the layout checks the length field, the lists, the record lengths and the seal, but
    // passes over the databases' bytes, so it stays quick for large archives.
    if (!archive->seek(0)
            || BackupArchive::read(archive, BackupArchive::Scope::Layout, &read)
                       != BackupArchive::Status::Read
            || read.size() != entries.size()) {
        qCDebug(lcHelper) << "archive written does not read back" << archive->fileName();
        return false;
    }
    for (int i = 0; i < read.size(); ++i) {
        const BackupArchive::Entry &written = entries.at(i);
        const BackupArchive::Entry &back = read.at(i);
        // A database marked "?" must have come back as a null record; any other must have the
        // length of its snapshot, which copyRecords() stored in the entry.
        const bool unreadable = written.checksum == BackupArchive::unreadableChecksum();
        if (back.key != written.key || back.checksum != written.checksum
                || (unreadable ? back.length != -1 : back.length != written.size)) {
            qCDebug(lcHelper) << "archive written differs from its lists" << i;
            return false;
        }
    }
    return true;
}

BackupExport::Outcome BackupExport::copyRecords(QFileDevice *archive,
                                                QList<BackupArchive::Entry> *entries,
                                                QByteArray *recordStarts,
                                                const Progress &progress)
{
    // Each attempt copies from the beginning, so its progress starts at zero again.
    m_done = 0;
    for (int i = 0; i < entries->size(); ++i) {
        BackupArchive::Entry &entry = (*entries)[i];
        Job *job = m_jobs.at(size_t(i)).get();
        if (job->skipped) {
            // A null record still takes its place, because read() expects one record for each key.
            const QByteArray start = BackupArchive::recordStart(entry.size, -1);
            // The starts are gathered in the order they are written; the seal is a hash over them,
            // so another order would not match on reading.
            recordStarts->append(start);
            if (!FileCopy::writeAll(*archive, start))
                return archiveWriteFailed(*archive);
            continue;
        }
        // This cannot wait for a snapshot that never comes. takeSnapshots() stops at the first one
        // that fails, and since both threads follow the order of m_jobs, the copying meets that
        // job before any later one.
        waitFor([job] { return job->state != Job::State::Waiting; }, progress);
        qint64 length = 0;
        {
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            // Only this outcome puts the path on the list of failures and asks for another
            // attempt.
            if (job->state == Job::State::Failed) {
                m_failedPaths.insert(entry.path);
                return Outcome::ReadFailed;
            }
            // Another program holds the database: it is no unreadable one,
            // and no archive is written without it.
            if (job->state == Job::State::Held) {
                m_failureReason = QStringLiteral("Baza danych użytkownika %1 jest zajęta przez inny "
                                                 "program. Spróbuj ponownie, gdy tamten program "
                                                 "skończy z niej korzystać.")
                                          .arg(entry.name);
                return Outcome::Failed;
            }
            // The database is sound, but its snapshot had no room: no archive
            // is written without it.
            if (job->state == Job::State::WriteFailed) {
                const QString folder = QDir::tempPath();
                m_failureReason = QStringLiteral("Nie udało się zapisać kopii bazy danych "
                                                 "użytkownika %1 w katalogu tymczasowym %2. %3")
                                          .arg(entry.name, QDir::toNativeSeparators(folder),
                                               WriteFailure::reason(job->writeError, entry.size,
                                                                    job->roomBefore));
                return Outcome::Failed;
            }
            length = job->length;
        }
        // verify() compares the record's length with this value, so it must be the snapshot's
        // length and not that of the live file, which may have changed since.
        entry.size = length;
        if (archive->pos() + 12 + length > BackupArchive::MaximumSize) {
            m_failureReason = QStringLiteral("Bazy danych zajmują razem ponad 2 GiB, a tyle "
                                             "może mieć najwyżej kopia zapasowa.");
            return Outcome::Failed;
        }
        const QByteArray start = BackupArchive::recordStart(length, length);
        recordStarts->append(start);
        if (!FileCopy::writeAll(*archive, start))
            return archiveWriteFailed(*archive);
        // The worker may be hashing the same snapshot meanwhile; each side opens the file for
        // itself.
        const Outcome outcome = copyDatabase(archive, job, progress);
        if (outcome != Outcome::Written)
            return outcome;
        {
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            job->copied = true;
        }
        // The copying and the worker may finish in either order, so both call this and the later
        // one lets the snapshot go.
        releaseIfDone(job);
    }
    // The checksums are known once every worker is done; a database that
    // failed its check is left out next time.
    waitFor([this] {
        return std::all_of(m_jobs.cbegin(), m_jobs.cend(), [](const auto &job) {
            return job->skipped || job->inspected;
        });
    }, progress);
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    for (int i = 0; i < entries->size(); ++i) {
        const Job *job = m_jobs.at(size_t(i)).get();
        if (job->skipped)
            continue;
        // Only the first unsound database is noted. If there is another, the next attempt finds
        // it.
        if (!job->sound) {
            m_failedPaths.insert(job->path);
            return Outcome::ReadFailed;
        }
        (*entries)[i].checksum = job->checksum;
    }
    return Outcome::Written;
}

BackupExport::Outcome BackupExport::copyDatabase(QFileDevice *archive, Job *job,
                                                 const Progress &progress)
{
    QString path;
    qint64 length = 0;
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        path = job->file;
        length = job->length;
    }
    // The snapshot's file cannot go while it is read here, because releaseIfDone() waits for
    // `copied`, which is set after this method returns.
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCDebug(lcHelper) << "snapshot not read" << path << source.errorString();
        m_failedPaths.insert(job->path);
        return Outcome::ReadFailed;
    }
    // `synced` marks how far the disk has been told to write and `position` how far the archive
    // has grown.
    qint64 synced = archive->pos();
    qint64 position = synced;
    bool readFailed = false;
    const bool copied = FileCopy::append(source, length, *archive, [&](qint64 bytes) {
        // m_done is touched only by the calling thread and so needs no lock.
        m_done += bytes;
        position += bytes;
        // Starting the disk early spreads the writing over the copying. Each start covers at least
        // eight blocks; a shorter rest at the end of a database is not started here.
        if (position - synced >= ArchiveSyncAhead) {
            FileCopy::startSync(*archive, synced, position - synced);
            synced = position;
        }
        if (progress)
            progress(m_done, m_total);
    }, &readFailed);
    if (copied)
        return Outcome::Written;
    // The two failures lead to different ends: a failed archive write stops the export, a failed
    // read of the snapshot starts it over without that database.
    if (!readFailed)
        return archiveWriteFailed(*archive);
    qCDebug(lcHelper) << "snapshot not read" << path << source.errorString();
    m_failedPaths.insert(job->path);
    return Outcome::ReadFailed;
}

// Keeps the error while the device still has it. writeOnce() words the reason from it later, after
// the unfinished file is gone.
BackupExport::Outcome BackupExport::archiveWriteFailed(const QFileDevice &archive)
{
    m_writeError = SystemError::of(archive);
    qCDebug(lcHelper) << "archive not written" << archive.fileName() << m_writeError;
    m_writeFailed = true;
    return Outcome::Failed;
}

void BackupExport::takeSnapshots()
{
    Shared *shared = m_shared.get();
    // The snapshots go to the system's temporary folder.
    const QString folder = QDir::tempPath();
    for (const std::unique_ptr<Job> &job : m_jobs) {
        if (job->skipped)
            continue;
        {
            // No more snapshots at once than there are workers to check them.
            std::unique_lock<std::mutex> lock(shared->mutex);
            // With room for four, the fifth snapshot waits until one of the first four has been
            // both copied and checked. This limits how many lie in the temporary folder at once.
            shared->changed.wait(lock, [shared] {
                return shared->cancelled || shared->live < shared->ahead;
            });
            if (shared->cancelled)
                return;
        }
        // Taken outside the lock, so that the copying and the workers can go on meanwhile.
        auto snapshot = std::make_unique<DatabaseSnapshot>(job->path, folder, *m_files);
        const bool taken = snapshot->isValid();
        {
            const std::lock_guard<std::mutex> lock(shared->mutex);
            // The maximum runs over all attempts of an export, since write() is what resets it.
            m_longestHold = qMax(m_longestHold, snapshot->heldFor());
            // The order decides: a snapshot that could not be written counts as WriteFailed even
            // if the database was held too, and Failed is what remains when no other cause is
            // known.
            job->state = taken                       ? Job::State::Taken
                    : snapshot->writeFailed()        ? Job::State::WriteFailed
                    : snapshot->heldByAnother()      ? Job::State::Held
                                                     : Job::State::Failed;
            job->writeError = snapshot->writeError();
            job->roomBefore = snapshot->roomBefore();
            job->file = snapshot->file();
            job->length = snapshot->size();
            if (taken) {
                job->snapshot = std::move(snapshot);
                // Counted only for a snapshot the job now owns, to match the decrement in
                // releaseIfDone(). One that failed goes at the end of this pass.
                ++shared->live;
                Job *inspected = job.get();
                // The worker starts while the mutex is held, and its first step is to lock it, so
                // it sees the job only when all fields are set.
                shared->workers.emplace_back([this, inspected] { inspect(inspected); });
            }
        }
        // Wakes the copying thread, which may be waiting for this very job.
        shared->changed.notify_all();
        // The copying starts over without it.
        if (!taken)
            return;
    }
}

void BackupExport::inspect(Job *job)
{
    QString path;
    qint64 length = 0;
    const DatabaseSnapshot *snapshot = nullptr;
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        path = job->file;
        length = job->length;
        // The plain pointer stays valid up to the point where `inspected` is set below, because
        // the snapshot is not released before that.
        snapshot = job->snapshot.get();
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QFile file(path);
    qint64 read = 0;
    // If the file does not open, `read` stays 0 and any snapshot with a length counts as unsound.
    // For one of no bytes the verdict rests on its check alone.
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        QByteArray block(qsizetype(CopyBlock), Qt::Uninitialized);
        while (read < length) {
            const qint64 piece = file.read(block.data(), qMin(CopyBlock, length - read));
            // An error and an early end are treated alike: `read` stays short of the length, and
            // the database is found unsound.
            if (piece <= 0)
                break;
            hash.addData(QByteArrayView(block.constData(), piece));
            read += piece;
        }
    }
    // The snapshot stays until this worker is done with it.
    const bool sound = read == length && snapshot->check();
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        // The three results are set under one lock, so whoever sees `inspected` also sees the
        // verdict and the checksum. After an incomplete read the checksum covers only a part, but
        // copyRecords() tests `sound` first.
        job->sound = sound;
        job->checksum = QString::fromLatin1(hash.result().toHex());
        job->inspected = true;
    }
    m_shared->changed.notify_all();
    // From here on the snapshot may already be gone, so nothing below may use it.
    releaseIfDone(job);
}

void BackupExport::releaseIfDone(Job *job)
{
    std::unique_ptr<DatabaseSnapshot> done;
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        // The flags are set in earlier locked blocks, so both callers can find them set. The test
        // for the snapshot lets only the first of them go on, and `live` is lowered once.
        if (!job->copied || !job->inspected || !job->snapshot)
            return;
        done = std::move(job->snapshot);
        --m_shared->live;
    }
    // takeSnapshots() may be waiting for the place that has just become free.
    m_shared->changed.notify_all();
    // The temporary file goes outside the lock.
    done.reset();
}

// The condition is called with the mutex held, so it may read the jobs but must not lock the mutex
// itself.
void BackupExport::waitFor(const std::function<bool()> &condition, const Progress &progress)
{
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    while (!condition()) {
        // True when the condition holds; false when the interval ran out first, which is the
        // moment to tell the progress.
        if (m_shared->changed.wait_for(lock, ProgressInterval, condition))
            break;
        if (progress) {
            // The callback runs unlocked so that a slow one does not hold up the other threads. A
            // change during the call is not lost, since the loop tests the condition again under
            // the lock.
            lock.unlock();
            progress(m_done, m_total);
            lock.lock();
        }
    }
}
