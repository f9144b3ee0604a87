#pragma once

#include "BackupArchive.h"

#include "ImportJournal.h"

#include <QPair>
#include <QStringList>

#include <functional>
#include <vector>

// Replaces the program users and their databases with those of an archive,
// so that neither a failure nor a stop of the process at any moment leaves
// a mix of the two:
//
//   open()     the archive's header, lists and the place of every record;
//              nothing of the records is read yet;
//   stage()    every database to import written to a staging folder in the
//              data directory, from the archive (checked against its
//              checksum while it streams through, or, for a record larger
//              than its share of the work, hashed in one thread while
//              another copies it; then opened and checked by SQLite), or,
//              for a user whose database the export could
//              not read, the user's database of this installation or else a
//              new one from the template;
//   replace()  the import entered in its journal as replacing, then carried
//              out by it (ImportJournal): the former databases of
//              "databases", each first put in order by SQLite so that its
//              file holds every committed row, move to "backup" with a note
//              of whose they were (of a symbolic link its data are copied
//              and the link removed), the staged ones move in, the user list
//              is written. A move that fails is undone; a stop is finished at
//              the next start (ImportRecovery).
//
// Until replace() nothing but the staging folder and the journal changes; a
// failure there removes both. Memory stays within a few blocks per worker
// thread whatever the archive's size. Relative paths refer to the data
// directory, which is the current one. The caller holds the single-instance
// guard from before open() to the end.
class BackupImport
{
public:
    // Told the bytes staged so far and the bytes to stage in all.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    BackupImport() = default;
    // Removes the staging folder and the journal of an import that was not
    // handed to its journal.
    ~BackupImport();

    // Tells the progress of the staging to the callback.
    void setProgress(const Progress &progress) { m_progress = progress; }
    // Tells every step that changes the disk to the hook; a false answer
    // stops the import on the spot, as if its process were killed (for tests).
    void setStepHook(const ImportJournal::StepHook &hook);

    // Reads and tests the archive's header, lists, record layout and seal.
    BackupArchive::Status open(const QString &archivePath);
    // The entries of the archive opened, without their bytes.
    QList<BackupArchive::Entry> entries() const { return m_entries; }
    // The format version of the archive opened.
    BackupArchive::Version version() const { return m_version; }

    // Writes every database to import to the staging folder, checked on the
    // way; false when one could not be written as it is (nothing is left of
    // the staging then).
    bool stage();
    // After a failed staging: the names of the entries whose record does not
    // match its checksum.
    QStringList damagedNames() const { return m_damagedNames; }
    // After a failed staging: for each entry whose record matches its
    // checksum but is no database SQLite can read, the name and why.
    QList<QPair<QString, QString>> foreignRecords() const { return m_foreignRecords; }
    // After a failed staging: what could not be written and why, as
    // sentences for the user; empty when no write failed.
    QString writeFailure() const { return m_writeFailure; }
    // True when the archive could not be read to the end of a record.
    bool archiveUnreadable() const { return m_archiveUnreadable; }
    // The users whose database the export could not read, who keep their
    // database of this installation, and those who get a new one.
    QStringList keptNames() const { return m_keptNames; }
    QStringList createdNames() const { return m_createdNames; }

    // Enters the staged import in the journal and carries it out. A journal
    // that cannot be written leaves everything as it was (RolledBack).
    ImportJournal::Outcome replace();
    // The step of replace() that failed and the path it failed on.
    ImportJournal::Step failedStep() const { return m_failedStep; }
    QString failedPath() const { return m_failedPath; }
    // After replace(): the former files of "databases" and their copies in
    // "backup", with the users whose databases they were.
    QList<ImportJournal::Original> removed() const { return m_journal.originals(); }

private:
    // Where one staged database comes from.
    struct Source
    {
        enum class Kind { Record, Existing, Template } kind = Kind::Record;
        // The existing database's path or the template's resource path.
        QString path;
        qint64 length = 0;
    };

    QList<Source> sources();
    // What the staging made of one record or database.
    struct Staged;
    // stage()'s writing: the room weighed, every database copied, then judged.
    bool writeStaged(const QList<Source> &sources);
    // The bytes the staged files take on the disk; -1 (and the failure set)
    // when the disk has not that much room.
    qint64 stagingRoom(const QList<Source> &sources);
    // Copies every record and database into the staging folder, checking each.
    void copyStaged(const QList<Source> &sources, qint64 needed, std::vector<Staged> &staged);
    // Tells damaged, foreign and unreadable records and a failed write apart;
    // true when every database is staged sound.
    bool judgeStaged(const QList<Source> &sources, qint64 needed, const std::vector<Staged> &staged);
    bool step(const QString &name);
    void giveUp();

    QString m_archivePath;
    QList<BackupArchive::Entry> m_entries;
    Progress m_progress;
    ImportJournal m_journal;
    ImportJournal::StepHook m_hook;
    QString m_staging;
    QStringList m_staged;
    QStringList m_damagedNames;
    QList<QPair<QString, QString>> m_foreignRecords;
    BackupArchive::Version m_version = BackupArchive::Version::Sealed;
    QString m_writeFailure;
    bool m_archiveUnreadable = false;
    QStringList m_keptNames;
    QStringList m_createdNames;
    ImportJournal::Step m_failedStep = ImportJournal::Step::None;
    QString m_failedPath;
    bool m_journalWritten = false;
    bool m_committed = false;
    bool m_stopped = false;
};
