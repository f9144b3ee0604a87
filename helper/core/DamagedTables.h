#pragma once

#include "helper_global.h"

#include <QString>
#include <QStringList>

#include <set>
#include <string>

struct sqlite3;

// The tables of a database the user chose to work on though its check found
// it damaged. SQLite reads some damage without an error: a leaf page whose
// count of cells was cut short ends a table's rows early, a cell whose offset
// went astray gives another row's bytes, and a statement over them ends as
// if its rows were done. The quick check finds such pages; the tables they
// lie under (DatabaseFile::damagedTables) are kept here for the file, and
// work whose result must not be a short read taken for the whole (a
// document) counts a statement that reads one of them as failed, with
// SQLite's code for a damaged file (Reads).
class HELPER_EXPORT DamagedTables
{
public:
    // Keeps the damaged tables of the database file, replacing those kept
    // before; none clears them.
    static void set(const QString &path, const QStringList &tables);
    // The damaged tables kept for the file; empty when none are.
    static QStringList of(const QString &path);

    // While one lives, every statement prepared on the connection that
    // reads a column of a damaged table of its file (its key too) counts as
    // a failure of the thread that prepares it (DatabaseErrors), told once
    // per table in the debug log. SQLite names no table to the authorizer
    // that a statement only counts ("SELECT count(*) FROM t"): the documents
    // count a table only to choose how to read it. Takes the connection's
    // authorizer, and leaves none afterwards; on a file without damaged
    // tables it does nothing.
    class HELPER_EXPORT Reads
    {
    public:
        explicit Reads(sqlite3 *handle);
        ~Reads();
        Reads(const Reads &) = delete;
        Reads &operator=(const Reads &) = delete;

    private:
        static int authorize(void *context, int action, const char *table, const char *column,
                             const char *database, const char *trigger);

        sqlite3 *m_handle = nullptr;
        std::set<std::string> m_tables;
        std::set<std::string> m_told;
    };

private:
    static QString key(const QString &path);
};
