#pragma once

#include "helper_global.h"

#include <QString>

class QSqlDatabase;

// The rows a record editor wrote at "Dodaj" that the user has not saved
// yet. Each is noted in the settings store, on disk at once, until it is
// saved or dropped; a program stopped meanwhile (killed, a power cut)
// leaves the note, and the next opening of that database removes the row,
// so that no record stays that the user never confirmed. A note carries a
// print of the row as "Dodaj" wrote it: a row that differs from it (the
// file was since replaced by a backup's copy) is left alone.
class HELPER_EXPORT UnconfirmedRows
{
public:
    // Notes the row of the table in the database file.
    static void note(const QString &databaseFile, const QString &table, int id);
    // Forgets the row: it was saved, or it is gone.
    static void forget(const QString &databaseFile, const QString &table, int id);
    // True while the row is noted.
    static bool noted(const QString &databaseFile, const QString &table, int id);

    // Deletes every row noted for the database's file and forgets each one
    // deleted; a row that could not be deleted (a read-only file) stays
    // noted for the next opening. Returns the number of rows deleted.
    static int removeLeft(const QSqlDatabase &database);
};
