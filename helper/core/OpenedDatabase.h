#pragma once

#include "helper_global.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class QSqlDatabase;

// What the program does to a user's database each time it opens it, beside
// the schema that the upgrades keep: how long it waits for a lock another
// program holds, SQL's sums in exact decimals (DecimalSums), the
// connection's page cache, large enough that a document reading a whole
// year of a large register reads each page of it once, and the indexes that the documents' statements
// need beyond those of the schema. The indexes are made with "CREATE INDEX
// IF NOT EXISTS", so they take no upgrade step and leave the schema version
// that the upgrades record as it is; an index that another part needs
// joins the list with one line.
class HELPER_EXPORT OpenedDatabase
{
public:
    // One index: its name (prefix "i__", as the schema names its own), its
    // table and its column list.
    struct Index
    {
        const char *name;
        const char *table;
        const char *columns;
        // The condition of a partial index: only the rows it holds are
        // indexed (and written to it); none indexes every row.
        const char *where = nullptr;
    };

    // The page cache of the connection, in KiB.
    static constexpr int CacheKiB = 64 * 1024;
    // How long a statement waits for a lock another program holds on the
    // database before it fails, in milliseconds: a commit of another
    // program takes far less; a document waits that long in all
    // (DocumentWork), not once per statement.
    static constexpr int BusyTimeoutMs = 2000;

    // Every index of the list.
    static const QList<Index> &indexes();
    // The statement that makes the index when it is missing.
    static QString statement(const Index &index);

    // The names of the indexes the database holds (of its schema and of
    // the list alike); none where it cannot be read.
    static QSet<QString> present(const QSqlDatabase &database);
    // "INDEXED BY [index] ", for after a table's name in a statement, where
    // the database holds the index; nothing where it does not (a file opened
    // read-only, which may lack the list's indexes): the planner then finds
    // the way.
    static QString indexedBy(const QSqlDatabase &database, const char *index);

    // Told before each index the database lacks is made, and once all are:
    // how many of them are made and how many it lacked.
    using Progress = std::function<void(int made, int missing)>;

    // Sets the connection's page cache and its sums, makes every index of the list that
    // the database lacks and removes the rows that editors left unconfirmed
    // when a stop took the program (UnconfirmedRows). A failure (a read-only file, say) goes to the
    // debug log and the rest is still done; false when anything failed.
    // Making an index reads its whole table, seconds for a large register:
    // `progress` hears of each.
    static bool prepare(const QSqlDatabase &database, const Progress &progress = Progress());
    // prepare() in two: the connection's settings and sums, which read no
    // table, and what reads and writes the tables (the indexes, the rows
    // left unconfirmed), which waits for the database's check.
    static bool prepareConnection(const QSqlDatabase &database);
    static bool prepareTables(const QSqlDatabase &database, const Progress &progress = Progress());
};
