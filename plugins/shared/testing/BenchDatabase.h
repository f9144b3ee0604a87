#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <QVariantMap>

class BenchShape;

// A user database of the current schema filled for the documents: their
// benchmark, and the test of how many statements they run. It holds
// `records` register records of one year, each with one management, over
// five wastes, and as many rows in the tables of every other module
// (packaging, equipment, sewage sludge, invoices, contracts), with the
// catalogues they refer to. Every value follows from the row number alone,
// so two databases of one size are equal.
//
// Texts that documents print once per row carry a mark that can be counted
// in a document's text: register card numbers "<id>/KP", management card
// numbers "<id>/KM", vehicles "WA<id>" and "WB<id>", invoice numbers
// "<id>/FV", owners "Firma <id>".
//
// The shape Real makes the register as large users keep it: 100,000 more
// owners, every twentieth with a name of 200 characters; parties spread
// over all of them on every record and management; notes of 500
// characters on one record in twenty; a quarter as many invoices, of four
// items each.
class BenchDatabase
{
public:
    enum class Shape { Even, Real };

    // The year every record falls in, and the day the documents are made.
    static QDate firstDay();
    static QDate lastDay();
    static QDate today();
    // A document's values for the year (dateFrom, dateTo) with the options.
    static QVariantHash year(const QVariantMap &options = {});

    // The five wastes of the register, in the order of their ids.
    static QList<int> wastes();

    // Writes the database file from the built template; false when a
    // statement failed (the statement and the driver's text are in `error`).
    static bool create(const QString &path, int records, QString *error, Shape shape = Shape::Even);
    // The same register reshaped by a seed's shape (BenchShape).
    static bool create(const QString &path, int records, QString *error, const BenchShape &varied);

    // What a user's database gets when it is opened: the program's own
    // preparation of the default connection.
    static bool prepareOpened(QString *error);
    // Opens the file on the default connection, which must have been
    // added, closing what it had open, and prepares it (prepareOpened);
    // false, with the driver's text in the log, when that fails.
    static bool open(const QString &path);

    // The statement that adds the owners 41 to `last`, named by the SQL
    // expression of the row number i.
    static QString moreOwners(int last, const QString &name);
    // The statements that give each of the records 1 to `records` a
    // management of round `round`, with the thermal treatment and the
    // transfer rows its kind has: round 0 is the management of every
    // register (ids 1 to records), round r > 0 one more a record (ids from
    // r * records + 1), of the kind r places further in the cycle of five.
    // Where `among` is given (an SQL condition on the record's row number
    // i), only the records it holds get the round's management.
    static QStringList managements(int records, int round, const QString &among = QString());
    // The statement that gives each management the condition holds a
    // transfer row.
    static QString transfers(const QString &condition);
    // The statement that gives every invoice `items` items.
    static QString invoiceItems(int items);
    // Runs the statements in turn on the default connection; false at the
    // first that fails, with the driver's text and the statement in `error`.
    static bool run(const QStringList &statements, QString *error);

private:
    static bool write(const QString &path, int records, QString *error, Shape shape, const BenchShape *varied);
    // Drops the indexes of the register's records and managements, giving
    // the statements that make them again.
    static bool setIndexesAside(QStringList *statements, QString *error);
    static bool fill(int records, QString *error);
    static bool reshape(int records, QString *error);
};
