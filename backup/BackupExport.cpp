#include "BackupExport.h"

#include "DatabaseSnapshot.h"
#include "WriteFailure.h"

#include "FileCopy.h"
#include "Logging.h"
#include "Settings.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Pieces of a database read, hashed and written at once.
constexpr qint64 CopyBlock = FileCopy::BlockSize;
// Archive bytes handed to the disk while the copying goes on.
constexpr qint64 ArchiveSyncAhead = 8 * CopyBlock;
// How often a wait tells the progress.
constexpr std::chrono::milliseconds ProgressInterval(50);

} // namespace

// What one database's worker and the copying thread share.
struct BackupExport::Job
{
    enum class State { Waiting, Held, Failed };

    QString path;
    // Not given to a worker: its file is missing or failed before.
    bool skipped = false;

    // Set by the worker.
    State state = State::Waiting;
    QString file;
    qint64 length = 0;
    bool checked = false;
    bool sound = false;
    QString checksum;

    // Set by the copying thread.
    bool copied = false;

    // Both handles stay open until every snapshot has ended: closing one
    // would drop the locks that hold the database still.
    std::unique_ptr<QFile> hashed;
    std::unique_ptr<QFile> source;
};

struct BackupExport::Shared
{
    std::mutex mutex;
    std::condition_variable changed;
    bool cancelled = false;
};

BackupExport::BackupExport() = default;

BackupExport::~BackupExport() = default;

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
    m_failureReason.clear();
    m_jobs.clear();
    m_shared = std::make_unique<Shared>();
    QList<BackupArchive::Entry> entries = users();

    // A database that will be read is announced with a 40-digit checksum, so
    // the room for the lists is known before any record is written.
    m_total = 0;
    for (BackupArchive::Entry &entry : entries) {
        auto job = std::make_unique<Job>();
        job->path = entry.path;
        const QFileInfo file(entry.path);
        entry.size = file.size();
        job->skipped = m_failedPaths.contains(entry.path) || !file.isFile();
        if (job->skipped) {
            entry.checksum = BackupArchive::unreadableChecksum();
            m_unreadableNames.append(entry.name);
        } else {
            entry.checksum = QString(40, QLatin1Char('0'));
            m_total += entry.size;
        }
        m_jobs.push_back(std::move(job));
    }
    const qint64 headerSize = BackupArchive::headerSize(entries);
    const qint64 estimate = headerSize + m_total + 12 * qint64(entries.size());
    if (estimate > BackupArchive::MaximumSize) {
        qCDebug(lcHelper) << "databases too large for an archive" << m_total;
        m_failureReason = QStringLiteral("Bazy danych zajmują razem %1, a kopia zapasowa może "
                                         "mieć najwyżej 2 GiB.")
                                  .arg(WriteFailure::size(m_total));
        return Outcome::Failed;
    }

    const QString folder = QFileInfo(fileName).absolutePath();
    m_writeFailed = false;
    auto file = std::make_unique<QSaveFile>(fileName);
    QSaveFile &archive = *file;
    if (!archive.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !archive.seek(headerSize)) {
        qCDebug(lcHelper) << "archive not created" << fileName << archive.errorString();
        m_failureReason = QStringLiteral("Nie można utworzyć pliku: %1.").arg(archive.errorString());
        return Outcome::Failed;
    }

    Outcome outcome = Outcome::Written;
    {
        QThreadPool workers;
        workers.setMaxThreadCount(qMax(1, QThread::idealThreadCount()));
        for (const std::unique_ptr<Job> &job : m_jobs) {
            if (!job->skipped) {
                Shared *shared = m_shared.get();
                Job *held = job.get();
                workers.start([shared, held] { snapshot(shared, held); });
            }
        }
        outcome = copyRecords(&archive, &entries, progress);
        {
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->cancelled = outcome != Outcome::Written;
        }
        m_shared->changed.notify_all();
        workers.waitForDone();
    }
    // Every snapshot has ended; the handles may close now.
    m_jobs.clear();
    if (outcome != Outcome::Written) {
        archive.cancelWriting();
        // The room is weighed once the unfinished file is gone.
        file.reset();
        if (m_writeFailed)
            m_failureReason = WriteFailure::reason(folder, m_writeError, estimate);
        return outcome;
    }
    const qint64 size = archive.pos();
    if (!archive.seek(0) || !BackupArchive::writeHeader(&archive, entries, size)
            || archive.pos() != headerSize || !archive.commit()) {
        qCDebug(lcHelper) << "archive not written" << fileName << archive.errorString();
        const QString error = WriteFailure::systemText(archive);
        archive.cancelWriting();
        file.reset();
        m_failureReason = WriteFailure::reason(folder, error, size);
        return Outcome::Failed;
    }
    return Outcome::Written;
}

BackupExport::Outcome BackupExport::copyRecords(QSaveFile *archive,
                                                QList<BackupArchive::Entry> *entries,
                                                const Progress &progress)
{
    m_done = 0;
    for (int i = 0; i < entries->size(); ++i) {
        BackupArchive::Entry &entry = (*entries)[i];
        Job *job = m_jobs.at(size_t(i)).get();
        if (job->skipped) {
            if (!BackupArchive::writeUnreadRecord(archive, entry.size))
                return archiveWriteFailed(*archive);
            continue;
        }
        waitFor([job] { return job->state != Job::State::Waiting; }, progress);
        if (job->state == Job::State::Failed) {
            m_failedPaths.insert(entry.path);
            return Outcome::ReadFailed;
        }
        entry.size = job->length;
        if (archive->pos() + 12 + job->length > BackupArchive::MaximumSize) {
            m_failureReason = QStringLiteral("Bazy danych zajmują razem ponad 2 GiB, a tyle "
                                             "może mieć najwyżej kopia zapasowa.");
            return Outcome::Failed;
        }
        const Outcome outcome = copyDatabase(archive, job, progress);
        if (outcome != Outcome::Written)
            return outcome;
        {
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            job->copied = true;
        }
        m_shared->changed.notify_all();
    }
    // The checksums are known once every worker is done; a database that
    // failed its check is left out next time.
    waitFor([this] {
        return std::all_of(m_jobs.cbegin(), m_jobs.cend(), [](const auto &job) {
            return job->skipped || job->checked;
        });
    }, progress);
    for (int i = 0; i < entries->size(); ++i) {
        const Job *job = m_jobs.at(size_t(i)).get();
        if (job->skipped)
            continue;
        if (!job->sound) {
            m_failedPaths.insert(job->path);
            return Outcome::ReadFailed;
        }
        (*entries)[i].checksum = job->checksum;
    }
    return Outcome::Written;
}

BackupExport::Outcome BackupExport::copyDatabase(QSaveFile *archive, Job *job,
                                                 const Progress &progress)
{
    if (!BackupArchive::writeRecordStart(archive, job->length, quint32(job->length)))
        return archiveWriteFailed(*archive);
    job->source = std::make_unique<QFile>(job->file);
    if (!job->source->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCDebug(lcHelper) << "database not read" << job->file << job->source->errorString();
        m_failedPaths.insert(job->path);
        return Outcome::ReadFailed;
    }
    QByteArray block(qsizetype(CopyBlock), Qt::Uninitialized);
    qint64 copied = 0;
    qint64 synced = archive->pos();
    while (copied < job->length) {
        const qint64 read = job->source->read(block.data(), qMin(CopyBlock, job->length - copied));
        if (read <= 0) {
            qCDebug(lcHelper) << "database not read" << job->file << job->source->errorString();
            m_failedPaths.insert(job->path);
            return Outcome::ReadFailed;
        }
        if (archive->write(block.constData(), read) != read) {
            return archiveWriteFailed(*archive);
        }
        copied += read;
        m_done += read;
        if (archive->pos() - synced >= ArchiveSyncAhead) {
            FileCopy::startSync(*archive, synced, archive->pos() - synced);
            synced = archive->pos();
        }
        if (progress)
            progress(m_done, m_total);
    }
    return Outcome::Written;
}

BackupExport::Outcome BackupExport::archiveWriteFailed(const QSaveFile &archive)
{
    qCDebug(lcHelper) << "archive not written" << archive.fileName() << archive.errorString();
    m_writeError = WriteFailure::systemText(archive);
    m_writeFailed = true;
    return Outcome::Failed;
}

void BackupExport::snapshot(Shared *shared, Job *job)
{
    {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        if (shared->cancelled) {
            job->state = Job::State::Failed;
            job->checked = true;
            return;
        }
    }
    DatabaseSnapshot snapshot(job->path);
    auto hashed = std::make_unique<QFile>(snapshot.file());
    const bool held = snapshot.isValid()
            && hashed->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        job->state = held ? Job::State::Held : Job::State::Failed;
        job->file = snapshot.file();
        job->length = snapshot.size();
    }
    shared->changed.notify_all();

    bool sound = false;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (held) {
        QByteArray block(qsizetype(CopyBlock), Qt::Uninitialized);
        qint64 read = 0;
        while (read < job->length) {
            const qint64 piece = hashed->read(block.data(), qMin(CopyBlock, job->length - read));
            if (piece <= 0)
                break;
            hash.addData(QByteArrayView(block.constData(), piece));
            read += piece;
        }
        sound = read == job->length && snapshot.check();
    }

    std::unique_lock<std::mutex> lock(shared->mutex);
    job->hashed = std::move(hashed);
    job->sound = sound;
    job->checksum = QString::fromLatin1(hash.result().toHex());
    job->checked = true;
    shared->changed.notify_all();
    // The snapshot ends when its bytes are in the archive.
    shared->changed.wait(lock, [shared, job] {
        return shared->cancelled || job->copied || job->state == Job::State::Failed;
    });
}

void BackupExport::waitFor(const std::function<bool()> &condition, const Progress &progress)
{
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    while (!condition()) {
        if (m_shared->changed.wait_for(lock, ProgressInterval, condition))
            break;
        if (progress) {
            lock.unlock();
            progress(m_done, m_total);
            lock.lock();
        }
    }
}
