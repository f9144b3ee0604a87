#pragma once

#include <QString>

#include <memory>

class QTemporaryFile;

// One user's database held still while the export reads it, so that the
// archive gets one committed state even while the main program writes: a
// read transaction of SQLite keeps every other connection from writing to
// the file until it ends, and the file's bytes read meanwhile are that
// state. A database in write-ahead-log mode keeps committed pages outside
// its file; it is copied whole into a temporary file by SQLite instead.
//
// A snapshot is made, used and destroyed in one thread (its connection is
// that thread's). The bytes are read through another handle of the caller;
// on POSIX systems closing any handle of a file drops the process's locks on
// it, so the caller keeps its handles open until the snapshot is destroyed.
class DatabaseSnapshot
{
public:
    // Opens the database (never creating one) and holds it; isValid() tells
    // whether that worked.
    explicit DatabaseSnapshot(const QString &path);
    // Ends the read transaction and closes the connection.
    ~DatabaseSnapshot();

    // True when the database is held and its size known.
    bool isValid() const { return m_valid; }
    // The file whose bytes are the snapshot: the database itself, or the
    // temporary copy of one in write-ahead-log mode.
    QString file() const { return m_file; }
    // The snapshot's size in bytes.
    qint64 size() const { return m_size; }
    // Runs SQLite's quick check (QuickCheck) over the snapshot; true when
    // it finds the database sound.
    bool check();

private:
    Q_DISABLE_COPY(DatabaseSnapshot)
    bool open(const QString &path, const QString &mode);
    bool exec(const QString &statement, QString *firstValue = nullptr);
    bool copyLoggedDatabase();
    void close();

    QString m_connection;
    QString m_file;
    qint64 m_size = 0;
    bool m_valid = false;
    std::unique_ptr<QTemporaryFile> m_copy;
};
