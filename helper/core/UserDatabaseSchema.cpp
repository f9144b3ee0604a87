/*
 * Decides whether a SQLite file can serve as a user database and answers with the reason against
 * it, empty when there is none. A path goes from checkedFileProblems, which has DatabaseFile look
 * at it first, to fileProblems, which opens a connection for it, and on to problems, which
 * compares table names and then asks storedVersion. A failed read is kept apart from a missing
 * table or version, and unreadable turns its code into words.
 */
#include "UserDatabaseSchema.h"

#include "DatabaseErrors.h"
#include "DatabaseFile.h"
#include "Logging.h"
#include "Sql.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <sqlite3.h>

#include <atomic>
#include <iterator>

namespace {

// Tables that every user database of the program has held since its oldest
// version and that the modules cannot work without.
const char *const MainTables[] = {"users", "owners", "wastes", "industrial_wastes",
                                  "industrial_waste_managements"};

// The version a database from before table `details` is taken to have.
const char *const VersionBeforeDetails = "5.0.0";

// Numbers the connections fileProblems opens. Qt keeps connections by name for the whole process
// and replaces one added under a name in use, so checks on two threads must not share a name.
std::atomic<int> schemaConnections{ 0 };

// SQLite's code of the failure that stopped the query: its run, or the read
// of its rows (Sql::next, which counted it).
int failureCode(const QSqlQuery &query)
{
    if (query.lastError().isValid())
        return DatabaseErrors::code(query.lastError());
    return DatabaseErrors::lastCode();
}

} // namespace

QString UserDatabaseSchema::problems(const QSqlDatabase &database, int *failure)
{
    if (failure)
        *failure = 0;
    // SQLite takes a file of zero bytes for a valid empty database, so it is caught before the
    // query. A path that does not exist also has size 0 here and gets the same answer.
    if (QFileInfo(database.databaseName()).size() == 0)
        return QStringLiteral("plik jest pusty");
    QSqlQuery query(database);
    QStringList tables;
    if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'"))) {
        while (Sql::next(query))
            tables.append(query.value(0).toString());
    }
    // A list that stopped on the way is no list of the file's tables.
    if (!Sql::readToEnd(query)) {
        qCDebug(lcHelper).noquote() << "not read:" << query.lastError().text()
                                    << database.databaseName();
        return unreadable(failureCode(query), failure);
    }

    QStringList missing;
    for (const QString &table : mainTables()) {
        if (!tables.contains(table))
            missing.append(table);
    }
    // With all five tables missing the file is taken for a foreign one; with fewer missing they
    // are named in the order of MainTables, for example "users, wastes". The comparison is
    // case-sensitive, so a table "Users" does not count as "users".
    if (missing.size() == int(std::size(MainTables)))
        return QStringLiteral("plik nie zawiera tabel programu");
    if (!missing.isEmpty())
        return QStringLiteral("brak tabel programu: %1").arg(missing.join(QStringLiteral(", ")));
    // An empty version has two causes: a nonzero versionFailure means a statement failed, zero
    // means that `details` holds no version or an empty one.
    int versionFailure = 0;
    if (storedVersion(database, &versionFailure).isEmpty()) {
        if (versionFailure != 0)
            return unreadable(versionFailure, failure);
        return QStringLiteral("brak zapisu wersji bazy danych");
    }
    return QString();
}

QString UserDatabaseSchema::checkedFileProblems(const QString &path)
{
    const QString unsound = DatabaseFile::problems(path);
    if (!unsound.isEmpty()) {
        // SQLite's own words (English) go to the log; the user reads what
        // they mean.
        qCDebug(lcHelper).noquote() << "unsound database:" << path << unsound;
        return unreadable();
    }
    return fileProblems(path);
}

QString UserDatabaseSchema::unreadable()
{
    return QStringLiteral("plik nie jest bazą danych albo jest uszkodzony");
}

QString UserDatabaseSchema::unreadable(int code, int *failure)
{
    if (failure)
        *failure = code;
    // Only primary codes match: an extended one such as SQLITE_BUSY_SNAPSHOT (517) would fall to
    // the default. Codes without words of their own, such as SQLITE_IOERR, get the general
    // sentence, while `failure` still carries the number.
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("baza danych jest zajęta przez inny program");
    case SQLITE_CORRUPT:
        return QStringLiteral("baza danych jest uszkodzona");
    case SQLITE_NOTADB:
        return QStringLiteral("plik nie jest bazą danych");
    default:
        return unreadable();
    }
}

QStringList UserDatabaseSchema::mainTables()
{
    QStringList tables;
    for (const char *table : MainTables)
        tables.append(QLatin1String(table));
    return tables;
}

QStringList UserDatabaseSchema::leastStatements(const QString &version)
{
    // The statements must run in this order, since the INSERT needs `details`: five main tables,
    // `details`, then the version row, seven in all.
    QStringList statements;
    for (const QString &table : mainTables())
        statements.append(QStringLiteral("CREATE TABLE %1(id INTEGER PRIMARY KEY)").arg(table));
    statements.append(QStringLiteral("CREATE TABLE details(id INTEGER PRIMARY KEY, name TEXT, "
                                     "value TEXT)"));
    // The version is a constant of the caller's, never user text.
    statements.append(QStringLiteral("INSERT INTO details(name, value) VALUES('version', '%1')")
                              .arg(version));
    return statements;
}

QString UserDatabaseSchema::fileProblems(const QString &path)
{
    if (QFileInfo(path).size() == 0)
        return QStringLiteral("plik jest pusty");
    const QString name = QStringLiteral("userdatabaseschema-%1").arg(schemaConnections.fetch_add(1));
    QString found;
    {
        // The block ends the life of the QSqlDatabase before removeDatabase, which needs every
        // copy and query of the connection gone. Connect options count only when set before
        // open().
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        database.setDatabaseName(path);
        // SQLite reads the file's header only at the first statement, so a file that is no
        // database can open here and be found out in problems.
        if (database.open()) {
            found = problems(database);
        } else {
            qCDebug(lcHelper).noquote() << "not opened:" << database.lastError().text() << path;
            found = unreadable();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return found;
}

QString UserDatabaseSchema::storedVersion(const QSqlDatabase &database, int *failure)
{
    if (failure)
        *failure = 0;
    QSqlQuery query(database);
    // Ends both a failed statement and a result without a row. Only the first sets `failure`, so a
    // `details` without a version row gives an empty text and 0.
    const auto unread = [&query, failure] {
        if (failure && !Sql::readToEnd(query))
            *failure = failureCode(query);
        return QString();
    };
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master "
                                   "WHERE type='table' AND name='details'"))
            || !Sql::next(query))
        return unread();
    if (query.value(0).toInt() == 0)
        return QLatin1String(VersionBeforeDetails);
    // The query has no ORDER BY, so of several version rows the first one SQLite returns counts.
    if (!query.exec(QStringLiteral("SELECT value FROM details WHERE name='version'")) || !Sql::next(query))
        return unread();
    return query.value(0).toString();
}
