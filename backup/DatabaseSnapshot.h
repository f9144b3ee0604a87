#pragma once

#include "SystemError.h"

#include <QString>

class TemporaryFiles;

// One committed state of a user's database, copied into a temporary file so
// that the export can hash, check and archive it at leisure while the main
// program goes on writing. The file is copied in pieces of a few megabytes,
// each under a read transaction of SQLite, which keeps every other
// connection from changing the file until it ends: a writer of the main
// program waits at most for the copy of one piece, whatever the database's
// size. Every commit changes the change counter in the file's header, so a
// copy whose counter changed between two pieces starts over; one that a
// writer keeps changing is at last copied whole under one transaction.
// A database in write-ahead-log mode keeps committed pages outside its file
// and never blocks a writer for a reader; SQLite writes its state into the
// temporary file itself.
//
// The copy is read through a handle of its own. On POSIX systems closing any
// handle of a file drops the process's locks on it, so no other connection
// of this process may hold the database while a snapshot is taken: the
// export takes them one at a time.
class DatabaseSnapshot
{
public:
    // Copies the database's committed state (never creating a database) into
    // a new temporary file in the folder, one of the files (entered in their
    // list, so that a stop leaves it to the next start); isValid() tells
    // whether that worked.
    DatabaseSnapshot(const QString &path, const QString &folder, TemporaryFiles &files);
    // Removes the temporary file.
    ~DatabaseSnapshot();

    // True when the copy is whole and its size known.
    bool isValid() const { return m_valid; }
    // True when the copy failed because the temporary file could not be
    // written (the folder is full or refuses files), not because of the
    // database; writeError() then gives its cause (none when the system
    // gave none).
    bool writeFailed() const { return m_writeFailed; }
    SystemError writeError() const { return m_writeError; }
    // True when the copy failed because another program held the database
    // longer than the copy waits for it: the database may well be sound.
    bool heldByAnother() const { return m_held; }
    // The bytes free in the folder before the snapshot's file was made (what
    // a failure to write it is weighed against); -1 when unknown.
    qint64 roomBefore() const { return m_roomBefore; }
    // The temporary file that holds the snapshot.
    QString file() const { return m_file; }
    // The snapshot's size in bytes.
    qint64 size() const { return m_size; }
    // The longest time the database was held at once for the copy, in
    // milliseconds.
    qint64 heldFor() const { return m_heldFor; }
    // Runs SQLite's quick check (QuickCheck) over the copy on a connection
    // of its own in the calling thread; true when it finds it sound and a
    // user database of the program (UserDatabaseSchema).
    bool check() const;

    // The temporary files' name pattern in their folder (TemporaryFiles).
    static QString filePattern();

private:
    Q_DISABLE_COPY(DatabaseSnapshot)
    enum class Stepped { Copied, Changed, Failed };

    bool take(const QString &path);
    // Copies the file a few megabytes at a time, each piece under a read
    // transaction of its own; Changed when a writer committed in between.
    Stepped copyInSteps(const QString &path);
    bool copyHeld(const QString &path);
    bool copyLogged();
    void failedWriting(const SystemError &error);

    QString m_connection;
    QString m_file;
    qint64 m_size = 0;
    qint64 m_heldFor = 0;
    qint64 m_roomBefore = -1;
    bool m_valid = false;
    bool m_writeFailed = false;
    bool m_held = false;
    SystemError m_writeError;
};
