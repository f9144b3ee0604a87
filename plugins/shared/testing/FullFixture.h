#pragma once

#include <QDate>
#include <QList>
#include <QVariant>

#include <functional>

class QSqlField;

// Rows in every table of the current user database, each column holding a
// value of its declared type, so that every document finds something of
// every kind to print. Row k (1 to Rows) holds k in every integer and
// foreign-key column (so it names row k of every other table), k + 0.25 in
// every real column, k % 2 in every flag, the text of k in every text
// column and day(k) in every date column; row k + Rows is the same with
// every flag the other way. A catalogue's own rows of those ids stay.
class FullFixture
{
public:
    static constexpr int Rows = 12;
    static constexpr int Year = 2026;

    // Writes the rows into the default connection's database; false (with a
    // warning naming the statement) when one could not be written.
    static bool fill();
    // Adds to every table with a flag column row k + 2 * Rows for each row
    // k (1 to Rows): row k with every flag NULL, as rows written before a
    // flag column was added hold it; false when one could not be written.
    static bool addNullFlags();
    // Writes over the values of every column of every table of the
    // database, but NULLs, what value gives for it (the table's name and
    // the column); a column it gives no valid value for stays; false (with a
    // warning naming the column) when one could not be written.
    static bool overwrite(const std::function<QVariant(const QString &table, const QSqlField &column)> &value);
    // Makes the fixture as varied as users' data (overwrite): every real
    // number long (a mass of 15 digits), a REGON of 14 digits, places named
    // with their voivodeship, district and commune, long names of companies.
    static bool vary();

    // The date of row k (1 to Rows): the 10 + k-th of the k-th month of
    // Year, so that day and month never read the one for the other.
    static QDate day(int k);
    // The dates of every row, in row order.
    static QList<QDate> days();
};
