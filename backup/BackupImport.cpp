#include "BackupImport.h"

#include "WriteFailure.h"

#include "DatabaseFile.h"
#include "FileCopy.h"
#include "Logging.h"
#include "Settings.h"
#include "TemplateDatabase.h"
#include "UserDatabaseSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <atomic>
#include <vector>

namespace {

// How often the staging tells its progress.
constexpr int StagingProgressInterval = 50;

QString importedPath(int index)
{
    return QStringLiteral("databases/user_%1.db").arg(index + 1);
}

// Every file of "databases", whatever its name, and every symbolic link to
// a file, even one that points nowhere; folders stay.
QStringList databaseFiles()
{
    const QDir databases(QStringLiteral("databases"));
    QStringList paths;
    const QFileInfoList entries = databases.entryInfoList(
            QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isFile() || (entry.isSymLink() && !entry.exists()))
            paths.append(QStringLiteral("databases/") + entry.fileName());
    }
    return paths;
}

// The users of this installation by the absolute path of their database.
QList<QPair<QString, BackupCopy::Owner>> databaseOwners()
{
    Settings settings;
    settings.beginGroup(QStringLiteral("users"));
    QList<QPair<QString, BackupCopy::Owner>> owners;
    const QStringList keys = settings.childGroups();
    for (const QString &key : keys) {
        const QString database = settings.value(key + QStringLiteral("/database")).toString();
        if (!database.isEmpty()) {
            owners.append({ QFileInfo(database).absoluteFilePath(),
                            { key, settings.value(key + QStringLiteral("/name")).toString() } });
        }
    }
    settings.endGroup();
    return owners;
}

} // namespace

BackupImport::~BackupImport()
{
    if (!m_committed && !m_stopped)
        giveUp();
}

#ifdef VESTRANO_TEST_SEAMS
void BackupImport::setStepHook(const ImportJournal::StepHook &hook)
{
    m_hook = hook;
    m_journal.setStepHook(hook);
}
#endif

BackupArchive::Status BackupImport::open(const QString &archivePath)
{
    m_archivePath = archivePath;
    return BackupArchive::readFile(archivePath, BackupArchive::Scope::Layout, &m_entries,
                                   &m_version);
}

bool BackupImport::stage()
{
    m_damagedNames.clear();
    m_foreignRecords.clear();
    m_writeFailure.clear();
    m_archiveUnreadable = false;
    const QList<Source> planned = sources();

    QTemporaryDir staging(QDir::current().filePath(QStringLiteral("import-XXXXXX")));
    // Taken at once: the cause of the folder not made.
    const int madeCode = errno;
    staging.setAutoRemove(false);
    if (!staging.isValid()) {
        m_writeFailure = QStringLiteral("Nie udało się utworzyć katalogu %1. %2")
                                 .arg(QDir::toNativeSeparators(QDir::currentPath()),
                                      WriteFailure::reason(SystemError(madeCode, staging.errorString()), 0, -1));
        return false;
    }
    m_staging = QFileInfo(staging.path()).fileName();
    // Marked before anything else, so that a later start removes it and no
    // folder of the user's; the mark, the journal and its copy name this
    // import alone.
    const QString id = ImportJournal::newId();
    if (!ImportJournal::markStaging(m_staging, id)) {
        QDir(m_staging).removeRecursively();
        m_writeFailure = QStringLiteral("Nie udało się zapisać pliku w katalogu %1. %2")
                                 .arg(QDir::toNativeSeparators(staging.path()),
                                      WriteFailure::reason(QDir::currentPath(), SystemError(), 4096));
        m_staging.clear();
        return false;
    }
    m_journal.setId(id);
    m_journal.setPhase(ImportJournal::Phase::Staging);
    m_journal.setStaging(m_staging);
    if (!m_journal.save()) {
        m_writeFailure = QStringLiteral("Nie udało się zapisać pliku %1.")
                                 .arg(QDir::toNativeSeparators(
                                         QDir::current().absoluteFilePath(ImportJournal::fileName())));
        giveUp();
        return false;
    }
    m_journalWritten = true;
    if (!step(QStringLiteral("begun")))
        return false;

    if (!writeStaged(planned)) {
        giveUp();
        return false;
    }
    FileCopy::syncFolder(m_staging);
    return step(QStringLiteral("staged"));
}

QList<BackupImport::Source> BackupImport::sources()
{
    m_keptNames.clear();
    m_createdNames.clear();
    // The users of this installation, for the entries the export could not
    // read: the same key and the same name are the same user.
    Settings settings;
    settings.beginGroup(QStringLiteral("users"));
    QList<Source> planned;
    for (const BackupArchive::Entry &entry : std::as_const(m_entries)) {
        Source source;
        if (entry.checksum != BackupArchive::unreadableChecksum()) {
            source.length = qMax<qint64>(0, entry.length);
        } else {
            const QString key = Settings::fold(entry.key);
            const QString database = settings.value(key + QStringLiteral("/database")).toString();
            const bool same = settings.childGroups().contains(key) && !database.isEmpty()
                    && settings.value(key + QStringLiteral("/name")).toString() == entry.name
                    && QFileInfo(database).isFile();
            source.kind = same ? Source::Kind::Existing : Source::Kind::Template;
            source.path = same ? database : TemplateDatabase::resourcePath();
            source.length = QFileInfo(source.path).size();
            (same ? m_keptNames : m_createdNames).append(entry.name);
        }
        planned.append(source);
    }
    settings.endGroup();
    return planned;
}

struct BackupImport::Staged
{
    FileCopy::Result result;
    // The SHA-1 of the record as read from the archive; empty when it could
    // not be read.
    QByteArray checksum;
    // Why the record is no database; empty when it is one.
    QString problem;
};

bool BackupImport::writeStaged(const QList<Source> &planned)
{
    const qint64 needed = stagingRoom(planned);
    if (needed < 0)
        return false;
    m_staged.clear();
    for (int i = 0; i < m_entries.size(); ++i)
        m_staged.append(m_staging + QLatin1Char('/') + QFileInfo(importedPath(i)).fileName());
    std::vector<Staged> staged(size_t(m_entries.size()));
    copyStaged(planned, needed, staged);
    return judgeStaged(planned, needed, staged);
}

qint64 BackupImport::stagingRoom(const QList<Source> &planned)
{
    // Every file takes whole blocks of the disk.
    const qint64 block = qMax(1, QStorageInfo(m_staging).blockSize());
    qint64 needed = 0;
    for (const Source &source : planned)
        needed += (source.length + block - 1) / block * block;
    const QString room = WriteFailure::lackOfRoom(m_staging, needed);
    if (!room.isEmpty()) {
        m_writeFailure = QStringLiteral("Nie można zapisać baz danych z archiwum w katalogu %1. %2")
                                 .arg(QDir::toNativeSeparators(QDir::currentPath()), room);
        return -1;
    }
    return needed;
}

void BackupImport::copyStaged(const QList<Source> &planned, qint64 needed, std::vector<Staged> &staged)
{
    std::atomic<qint64> done{ 0 };
    {
        // Each record in a thread of its own, the largest first: hashing is
        // the work, and the records lie apart in the archive. A record larger
        // than its share of the work would end last, alone: it takes two
        // threads. One hashes it as the archive holds it; the other has the
        // system copy it to the staging folder inside the page cache and has
        // SQLite check the copy meanwhile (one more reading of the record
        // for a third less time).
        QThreadPool workers;
        workers.setMaxThreadCount(qMax(2, QThread::idealThreadCount()));
        const qint64 share = needed / workers.maxThreadCount();
        QList<int> order;
        for (int i = 0; i < m_entries.size(); ++i)
            order.append(i);
        std::stable_sort(order.begin(), order.end(), [&planned](int a, int b) {
            return planned.at(a).length > planned.at(b).length;
        });
        const auto counted = [&done](qint64 bytes) { done += bytes; };
        for (const int i : std::as_const(order)) {
            const Source source = planned.at(i);
            const QString target = m_staged.at(i);
            const QString archivePath = m_archivePath;
            const qint64 offset = qMax<qint64>(0, m_entries.at(i).offset);
            FileCopy::Result *result = &staged[size_t(i)].result;
            QByteArray *checksum = &staged[size_t(i)].checksum;
            QString *problem = &staged[size_t(i)].problem;
            // A database of this program: a sound SQLite file of another
            // program, or SQLite's empty database, is none. Told only for a
            // record that is what the export wrote.
            const auto check = [target, problem] {
                *problem = UserDatabaseSchema::checkedFileProblems(target);
            };
            if (source.kind != Source::Kind::Record) {
                workers.start([=] {
                    // A database of this installation with every committed row.
                    *result = DatabaseFile::copy(source.path, target);
                    *checksum = result->checksum;
                });
                continue;
            }
            const bool split = source.length > share;
            if (split) {
                workers.start([=] {
                    QFile archive(archivePath);
                    if (archive.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
                        *checksum = FileCopy::checksumRange(archive, offset, source.length, counted);
                });
            }
            workers.start([=] {
                QFile archive(archivePath);
                if (!archive.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
                        || (!split && !archive.seek(offset))) {
                    result->readFailed = true;
                    result->error = SystemError::of(archive);
                    return;
                }
                if (split) {
                    *result = FileCopy::copyRange(archive, offset, source.length, target);
                } else {
                    *result = FileCopy::write(&archive, source.length, target, counted);
                    *checksum = result->checksum;
                }
                if (result->written)
                    check();
            });
        }
        while (!workers.waitForDone(StagingProgressInterval)) {
            if (m_progress)
                m_progress(done, needed);
        }
        if (m_progress)
            m_progress(needed, needed);
    }
    for (int i = 0; i < m_entries.size(); ++i) {
        Staged &record = staged[size_t(i)];
        // A record the archive could not give whole is no damaged one.
        if (planned.at(i).kind == Source::Kind::Record && record.checksum.isEmpty() && record.result.written) {
            record.result.written = false;
            record.result.readFailed = true;
        }
        record.result.checksum = record.checksum;
    }
}

bool BackupImport::judgeStaged(const QList<Source> &planned, qint64 needed, const std::vector<Staged> &staged)
{
    QString writeError;
    SystemError systemError;
    for (int i = 0; i < m_entries.size(); ++i) {
        const FileCopy::Result &result = staged.at(size_t(i)).result;
        const QString &problem = staged.at(size_t(i)).problem;
        const BackupArchive::Entry &entry = m_entries.at(i);
        if (result.written) {
            if (planned.at(i).kind == Source::Kind::Record
                    && QString::fromLatin1(result.checksum) != entry.checksum)
                m_damagedNames.append(entry.name);
            else if (!problem.isEmpty())
                m_foreignRecords.append({ entry.name, problem });
        } else if (result.readFailed && planned.at(i).kind == Source::Kind::Record) {
            m_archiveUnreadable = true;
        } else if (writeError.isEmpty()) {
            writeError = QStringLiteral("Nie udało się zapisać pliku %1. ")
                                 .arg(QDir::toNativeSeparators(
                                         QDir::current().absoluteFilePath(m_staged.at(i))));
            systemError = result.error;
        }
    }
    if (!writeError.isEmpty()) {
        // The room is weighed once the staging is gone: what a second try
        // would need against what is free for it.
        giveUp();
        m_writeFailure = writeError + WriteFailure::reason(QDir::currentPath(), systemError, needed);
    }
    return writeError.isEmpty() && m_damagedNames.isEmpty() && m_foreignRecords.isEmpty()
            && !m_archiveUnreadable;
}

ImportJournal::Outcome BackupImport::replace()
{
    // SQLite puts every database in order first, so that its file alone
    // holds its committed rows: a journal or log it keeps all the same moves
    // with it.
    for (const QString &path : databaseFiles()) {
        if (!DatabaseFile::isCompanionName(path))
            DatabaseFile::settle(path);
    }
    QList<ImportJournal::Original> originals;
    const QList<QPair<QString, BackupCopy::Owner>> owners = databaseOwners();
    for (const QString &path : databaseFiles()) {
        BackupCopy::Owner owner;
        const QString absolute = QFileInfo(path).absoluteFilePath();
        for (const auto &user : owners) {
            if (user.first == absolute)
                owner = user.second;
        }
        originals.append({ path, QString(), owner, BackupCopy::linkTarget(path) });
    }
    QList<ImportJournal::Staged> staged;
    QList<ImportJournal::User> users;
    for (int i = 0; i < m_entries.size(); ++i) {
        staged.append({ m_staged.at(i), importedPath(i) });
        users.append({ m_entries.at(i).name, importedPath(i) });
    }
    m_journal.setOriginals(originals);
    m_journal.setStaged(staged);
    m_journal.setUsers(users);
    m_journal.setPhase(ImportJournal::Phase::Replacing);
    if (!m_journal.save()) {
        // The journal on the disk still says staging: nothing has moved.
        m_journal.setStaged({});
        giveUp();
        m_failedStep = ImportJournal::Step::Journal;
        m_failedPath = ImportJournal::fileName();
        return ImportJournal::Outcome::RolledBack;
    }
    m_committed = true;
    if (!step(QStringLiteral("committed")))
        return ImportJournal::Outcome::Stopped;
    const ImportJournal::Outcome outcome = m_journal.run();
    m_stopped = outcome == ImportJournal::Outcome::Stopped;
    m_failedStep = m_journal.failedStep();
    m_failedPath = m_journal.failedPath();
    return outcome;
}

bool BackupImport::step(const QString &name)
{
#ifdef VESTRANO_TEST_SEAMS
    m_stopped = m_hook && !m_hook(name);
#else
    Q_UNUSED(name)
#endif
    return !m_stopped;
}

void BackupImport::giveUp()
{
    if (m_journalWritten) {
        m_journal.setPhase(ImportJournal::Phase::Staging);
        m_journal.setOriginals({});
#ifdef VESTRANO_TEST_SEAMS
        m_journal.setStepHook(ImportJournal::StepHook());
#endif
        m_journal.run();
        m_journalWritten = false;
    } else if (ImportJournal::isStagingFolder(m_staging)) {
        QDir(m_staging).removeRecursively();
    }
    m_staging.clear();
}
