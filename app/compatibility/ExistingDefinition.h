#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class QSqlQuery;

// Finds in the default connection's schema and rows what an upgrade
// statement would add: the column of "ALTER TABLE ... ADD COLUMN", the
// table, index, trigger or view of "CREATE ...", the row of
// "INSERT INTO ... VALUES (...)". The decision is made from what the
// database holds (pragma table_info, sqlite_master, the rows themselves),
// never from the driver's error text. Any other statement is never found.
//
// A column, table or row counts as the same when it has the definition the
// statement gives it: a column of that name with the same type, constraints
// and default; a table with the same columns in the same order; an index,
// trigger or view of the same text (quoting, case and blanks aside); a row
// holding the statement's values, or, for a table whose key the statement
// writes, no row of that key. A definition of another kind under that name
// is different, and the result names both.
class ExistingDefinition
{
public:
    enum class Found {
        Absent,    // the statement is to be run
        Same,      // the statement has been done before
        Different, // something of that name is there with another definition
        Unread     // what the database holds could not be read (text: why)
    };

    struct Result
    {
        Found found = Found::Absent;
        // True for the row of an INSERT.
        bool row = false;
        // What was found (Same), or what the database holds beside what the
        // statement would add (Different), in the user's words; why it could
        // not be read (Unread).
        QString text;
    };

    ExistingDefinition();
    ~ExistingDefinition();
    ExistingDefinition(const ExistingDefinition &) = delete;
    ExistingDefinition &operator=(const ExistingDefinition &) = delete;

    // What the database holds of what `statement` adds; `boundValues` are the
    // values of its placeholders, in their order.
    Result find(const QString &statement, const QVariantList &boundValues = {});
    // Forgets what was read of the schema: a transaction has ended.
    void forget();
    // Notes that a statement has run: one that may change the schema makes
    // the next look read it anew.
    void ran(const QString &statement);

private:
    struct Column
    {
        QString name;
        QString type;
        bool notNull = false;
        QVariant defaultValue;
        int key = 0;
    };

    Result findColumn(const QString &table, const QString &column, const QString &definition);
    Result findTable(const QString &table, const QString &statement);
    Result findObject(const QString &kind, const QString &name, const QString &statement);
    Result findRow(const QString &table, const QString &columnList, const QString &valuesText,
                   const QVariantList &boundValues);

    // The text sqlite_master holds for the object of that type and name;
    // false when there is none.
    bool schemaText(const QString &type, const QString &name, QString *sql);
    // The columns of a table of the default connection (cached) or of the
    // scratch database.
    const QList<Column> &columns(const QString &table);
    QList<Column> readColumns(QSqlQuery &query, const QString &table);
    // The next row of a query that ran (Sql::next); a read that stopped on
    // a failure is noted, and the look-up's result is Unread.
    bool next(QSqlQuery &query);
    // Runs a definition on an empty database of its own and reads the columns
    // it defines; false when the definition does not run there.
    bool scratchColumns(const QString &createStatement, const QString &table,
                        QList<Column> *columns, QString *sql);
    // A prepared query on the default connection, kept while the schema stays.
    QSqlQuery &prepared(const QString &statement);

    static bool sameColumn(const Column &a, const Column &b);
    static QString describe(const Column &column);
    static QString describe(const QList<Column> &columns);

    // Why a read of the running look-up failed; empty while none did.
    QString m_unread;
    QString m_scratch;
    QHash<QString, QList<Column>> m_columns;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_queries;
};
