#pragma once

#include "helper_global.h"

#include <QString>

class QSqlDatabase;

// The rows a record editor wrote at "Dodaj" that the user has not saved
// yet, and the rows written under such a row in its detail lists (an
// invoice's items, a register entry's managements). Each is noted in the
// settings store, on disk at once, until its record is saved or dropped; a
// program stopped meanwhile (killed, a power cut) leaves the note, and the
// next opening of that database removes the row with every row noted under
// it, so that no record stays that the user never confirmed. A note carries
// a print of the row as last written: a row that differs from it (the file
// was since replaced by a backup's copy) is left alone, and so are the rows
// under it.
class HELPER_EXPORT UnconfirmedRows
{
public:
    // Notes the row of the table in the database file, under the noted row
    // of the owner table (none for a row of its own); a row noted before
    // takes the new owner and its print as the row now stands.
    static void note(const QString &databaseFile, const QString &table, int id,
                     const QString &ownerTable = QString(), int ownerId = 0);
    // Takes the print of a noted row anew: the program itself changed it.
    static void renew(const QString &databaseFile, const QString &table, int id);
    // Forgets the row and every row noted under it: it was saved, or it is gone.
    static void forget(const QString &databaseFile, const QString &table, int id);
    // True while the row is noted.
    static bool noted(const QString &databaseFile, const QString &table, int id);
    // Deletes the rows noted under the row (of the current database) and
    // forgets them: the row is being dropped. False when one could not be
    // deleted.
    static bool removeUnder(const QString &databaseFile, const QString &table, int id);

    // Deletes every row noted for the database's file, the rows under a row
    // first, and forgets each one deleted; a row that could not be deleted
    // (a read-only file) stays noted for the next opening. Returns the
    // number of rows deleted.
    static int removeLeft(const QSqlDatabase &database);
};
