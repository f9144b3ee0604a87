#pragma once

#include "helper_global.h"

#include "BackupCopy.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The journal of an import that replaces the program users and their
// databases with those of a backup archive. It lies in the data directory as
// "import.journal" from the moment the staging folder is made until the
// import is over, and says what a stop of the process at any moment leaves
// to do:
//
//   Staging      the archive's databases are being written to the staging
//                folder "import-XXXXXX", which carries the import's mark
//                (markStaging) from its creation; nothing else has changed, so an
//                interrupted import is undone by removing that folder.
//   Replacing    every database is staged and checked: the import goes on to
//                its end. Each former file of "databases" moves to its copy
//                "backup/removed_<yyyyMMdd>_<N>.db" with a note of whose it
//                was beside it (a journal or log SQLite keeps beside a
//                database goes with it under the matching name; a symbolic
//                link leaves its data, copied, and goes itself), each staged
//                database moves in, the user list is written, the staging
//                folder and the journal go.
//   RollingBack  a step of the replacement failed: every move is undone.
//
// Every step looks at what is already done (a move is done when its source
// is gone), so a step may run any number of times and the journal is
// rewritten only when the phase changes or a copy's name is chosen. Relative
// paths refer to the data directory, which is the current one.
//
// The journal has a copy in the staging folder, written before it each time
// (so the copy is never behind the journal, and a stop between the two
// leaves them describing the same files: nothing moves until both are
// written). Each import has an identifier of its own, written into the
// journal, its copy and the staging folder's mark: a journal or a copy is
// that import's record only where it names a staging folder that is there
// and carries its identifier (namesItsStaging). When the journal cannot be
// read, is missing or is another import's, the copy says what the import had
// done (ImportRecovery decides which governs); the journal goes before the
// staging folder at the end, so that a journal never lies without its copy.
// File times decide nothing.
class HELPER_EXPORT ImportJournal
{
public:
    enum class Phase { Staging, Replacing, RollingBack };

    // A file of "databases", the name of its copy in "backup" (empty until
    // chosen) and the program user whose database it is (none for a file no
    // user names).
    struct Original
    {
        QString path;
        QString copy;
        BackupCopy::Owner owner;
        // For a symbolic link, the file it points to: its data are copied to
        // "backup" and the link itself is removed (made again when undone),
        // the file left where it is. Empty for a file.
        QString link;
    };
    // A staged database and the path it takes in "databases".
    struct Staged
    {
        QString file;
        QString target;
    };
    // A program user as the import enters it.
    struct User
    {
        // Null when the archive holds no name.
        QString name;
        QString database;
    };

    // How a run of the journal ended.
    enum class Outcome {
        // The new users and databases are in place; the journal is gone.
        Finished,
        // The former users and databases are in place; the journal is gone.
        RolledBack,
        // Neither: the journal stays for the next start (failedStep() says why).
        Failed,
        // The step hook asked to stop.
        Stopped,
    };
    // The step that failed last.
    enum class Step { None, Journal, MoveOut, MoveIn, Users, MoveBack };

    // Told the name of every step done ("moved databases/user_1.db", "moved
    // in ...", "users written", "journal removed"; when undoing "returned
    // ..." and "restored ..."); answering false leaves everything where it
    // is, as a process killed at that moment would.
    using StepHook = std::function<bool(const QString &step)>;

    // The journal's path in the data directory.
    static QString fileName();
    // True for the name of a temporary file the journal is written through;
    // one that a stop left behind is removed at the next start.
    static bool isTemporaryName(const QString &name);
    // True when a journal lies in the data directory.
    static bool exists();
    // True for a name the import gives its staging folder.
    static bool isStagingName(const QString &name);
    // A new identifier for an import.
    static QString newId();
    // Marks a new staging folder as the import's own with a file in it that
    // holds the import's identifier; false when the mark cannot be written.
    static bool markStaging(const QString &folder, const QString &id);
    // The identifier the staging folder's mark holds; empty for a mark of an
    // earlier version, which held none.
    static QString stagingId(const QString &folder);
    // The marked staging folders of the data directory.
    static QStringList stagingFolders();
    // True for a folder the import made: a staging name and the import's
    // mark inside. A folder of the user's that only looks like one is not.
    static bool isStagingFolder(const QString &folder);
    // True for a folder of a staging name that holds nothing, or only the
    // passing file of a mark: an import stopped between making its staging
    // folder and marking it left it. Nothing of anyone's is lost with it.
    static bool isUnmarkedStaging(const QString &folder);
    // True when the journal file is empty or cut short: no whole text of a
    // journal, as a write that a full disk or a stop cut short leaves.
    static bool isTorn();
    // The path of the journal's copy in a staging folder.
    static QString copyPath(const QString &staging);

    // Reads the journal file; false when it is missing, empty, cut short or
    // not a journal of this program (a path outside the folders it names is
    // refused).
    bool load();
    // Reads the journal's copy in the marked staging folder; false when it
    // is missing or does not read whole as the record of that folder: its
    // staging folder and identifier those of the folder and its mark.
    bool loadCopy(const QString &folder);
    // True when the journal read names a staging folder that is there,
    // marked with the journal's identifier: the import it records is the
    // one whose databases that folder holds.
    bool namesItsStaging() const;
    // Writes the journal's copy into the staging folder, when that is the
    // import's marked folder, and then the journal file, each whole or not
    // at all (FileCopy::replaceWhole): after a failure or a stop each holds
    // its former text or the new one.
    bool save();

    // The import's identifier.
    QString id() const { return m_id; }
    void setId(const QString &id) { m_id = id; }
    Phase phase() const { return m_phase; }
    void setPhase(Phase phase) { m_phase = phase; }
    // The staging folder's name in the data directory.
    QString staging() const { return m_staging; }
    void setStaging(const QString &staging) { m_staging = staging; }
    QList<Original> originals() const { return m_originals; }
    void setOriginals(const QList<Original> &originals) { m_originals = originals; }
    QList<Staged> staged() const { return m_staged; }
    void setStaged(const QList<Staged> &staged) { m_staged = staged; }
    QList<User> users() const { return m_users; }
    void setUsers(const QList<User> &users) { m_users = users; }

    // Tells each step done to the hook.
    void setStepHook(const StepHook &hook) { m_hook = hook; }

    // Carries the import to an end from its phase: a staging import is
    // undone, a replacing one finished, and undone when one of its moves
    // fails, a rolling-back one undone.
    Outcome run();
    // The step that failed and the path it failed on.
    Step failedStep() const { return m_failedStep; }
    QString failedPath() const { return m_failedPath; }

private:
    bool read(const QString &path);
    // Removes the journal, then the staging folder (unless the step hook
    // stops in between: the copy in the folder then carries the import to
    // the same end at the next start, finding every step done); false when
    // it stopped.
    bool removeFiles();
    Outcome finish();
    Outcome rollBack();
    Outcome fail(Step step, const QString &path);
    bool moveOut(int index);
    // The data a symbolic link points to, copied to its copy's name; the
    // link goes once the copy is whole.
    bool copyOut(const Original &original);
    bool restore(const Original &original);
    // The copy's name of the original: a companion's follows its database's.
    bool chooseCopy(int index);
    int databaseOf(int index) const;
    bool movedIn(const QString &path) const;
    bool writeUsers() const;
    bool step(const QString &name) const;

    QString m_id;
    Phase m_phase = Phase::Staging;
    QString m_staging;
    QList<Original> m_originals;
    QList<Staged> m_staged;
    QList<User> m_users;
    StepHook m_hook;
    Step m_failedStep = Step::None;
    QString m_failedPath;
};
