#pragma once

#include "BackupArchive.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

// Installations of the backup program's tests: a fresh data directory made
// current, a settings store with the program users, and whole snapshots of
// both to prove that a failed operation changed nothing.
class BackupFixture
{
public:
    // Empties the data directory at the path, makes it current with its
    // folders "databases" and "backup" and wipes the settings store.
    static bool reset(const QString &dataPath);
    // Enters a program user with a name (none when null) and a database path.
    static void addUser(const QString &key, const QString &name, const QString &path);
    // Enters a program user and writes its database.
    static bool addUser(const QString &key, const QString &name, const QString &path,
                        const QByteArray &contents);
    // Writes a setting of the store.
    static void setValue(const QString &key, const QVariant &value);
    // Reads a setting of the store.
    static QVariant value(const QString &key);

    // The settings file's text and every file and folder below the current
    // directory with its contents, by relative path.
    static QMap<QString, QByteArray> snapshot();
    // Puts the data directory at the path (made current) and the settings
    // file back as the snapshot holds them; false when a file cannot be
    // written.
    static bool restore(const QString &dataPath, const QMap<QString, QByteArray> &snapshot);

    // Makes a file unreadable to this process: without its read permission,
    // or, where permissions do not bind (the superuser), by a folder in its place.
    static bool makeUnreadable(const QString &path);
    // Makes a folder refuse new files in the same way; a file in its place
    // where permissions do not bind.
    static bool makeReadOnly(const QString &folder);
    // True when permissions do not keep this process from files.
    static bool permissionsIgnored();

    // The statements that make an empty SQLite database a user database of
    // the program, as far as the import and the export ask.
    static QStringList userDatabaseStatements();
    // The bytes of a small user database of the program whose table "t"
    // holds the text in the given number of rows; a foreign one holds table
    // "t" alone, a sound SQLite file of another program.
    static QByteArray database(const QString &text, int rows = 1, bool foreign = false);
    // The texts of table "t" of the SQLite database file, in row order;
    // empty when it cannot be read.
    static QStringList rows(const QString &path);

    // An entry of an archive with the checksum of its contents.
    static BackupArchive::Entry entry(const QString &key, const QString &name,
                                      const QString &path, const QByteArray &contents);
    // An entry whose database the export could not read.
    static BackupArchive::Entry unreadableEntry(const QString &key, const QString &name,
                                                const QString &path, qint64 size);

    // A 64-bit value as the archive holds it, most significant byte first.
    static QByteArray bigEndian64(qint64 value);
    // A text's UTF-16 code units as the archive holds them, most significant
    // byte first.
    static QByteArray utf16(const QString &text);
};
