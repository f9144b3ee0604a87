#pragma once

#include "helper_global.h"

#include "SystemError.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

class QLockFile;

// The files a piece of work makes for its passing use outside the folders
// the program keeps (the backup program's export: a snapshot of each
// database in the temporary folder, the archive's passing file beside its
// destination), so that a stop of the process at any moment leaves none of
// them behind for good.
//
// Each file is named as the program's own ("vestrano-<kind>-" and eight
// letters and digits, at the start of the name or after a dot) and entered in
// the work's list in the data directory ("<work>.files", the current
// directory's) before it is made. The process holds the list by a lock of its
// own ("<work>.files.lock": its process id, host and program name) while the
// work lasts. The list's lock can be taken only when no process that runs
// holds it; whoever takes it (the next start of either program, the next
// piece of the same work) removes the files a list left there names, then the
// list: never a file of a process that runs, a file the list does not name,
// or one whose name is not of the program's.
class HELPER_EXPORT TemporaryFiles
{
public:
    // The files of the work of the name ("export").
    explicit TemporaryFiles(const QString &work);
    // Removes the files of the list that are left and the list, and gives the
    // lock up.
    ~TemporaryFiles();

    // Takes the list's lock (waiting a few seconds for a start that is
    // removing what a stopped process left) and removes what the list holds
    // from before; false when another process that runs holds it or the lock
    // cannot be written. Files are made without a list then (and without the
    // guard against a stop), and removed all the same when the work ends.
    bool begin();
    // Makes a new, empty file for the owner alone at the path whose file name
    // holds the program's name with "XXXXXXXX" for the letters and digits
    // ("vestrano-snapshot-XXXXXXXX.db"), entered in the list first. Returns
    // its path, or an empty text with the cause in `error`. May be called
    // from any thread.
    QString create(const QString &pattern, SystemError *error = nullptr);

    // Removes the files of every work's list in the current directory whose
    // process is gone, and the lists.
    static void removeLeftovers();
    // True for the name of a file create() makes.
    static bool isTemporaryName(const QString &name);

private:
    Q_DISABLE_COPY(TemporaryFiles)
    QString listPath() const;

    QString m_work;
    std::unique_ptr<QLockFile> m_lock;
    std::mutex m_mutex;
    QStringList m_files;
};
