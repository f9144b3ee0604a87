#include "FullFixture.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// A column of a table as the schema declares it.
struct DeclaredColumn
{
    QString name;
    QString type;
    bool key = false;
};

// The type is upper-cased for the exact comparisons made later. A failed query gives an empty
// list.
QList<DeclaredColumn> declaredColumns(const QString &table)
{
    QList<DeclaredColumn> columns;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("PRAGMA table_info(`%1`)").arg(table)))
        return columns;
    while (query.next())
        columns.append({ query.value(1).toString(), query.value(2).toString().toUpper(),
                         query.value(5).toInt() > 0 });
    return columns;
}

// The value of a column in row k of the copy (0 or 1).
QVariant fixtureValue(const DeclaredColumn &column, int k, int copy)
{
    // The second copy continues where the first ends: row 2 has key 2, then 2 + Rows.
    if (column.key)
        return k + copy * FullFixture::Rows;
    if (column.type == QLatin1String("DATE"))
        return FullFixture::day(k).toString(Qt::ISODate);
    // The copies get opposite flags: row 1 holds 1 in the first and 0 in the second.
    if (column.type == QLatin1String("BOOLEAN"))
        return (k + copy) % 2;
    if (column.type == QLatin1String("REAL") || column.type == QLatin1String("FLOAT"))
        return k + 0.25;
    if (column.type == QLatin1String("TEXT") && !column.name.endsWith(QLatin1String("_id")))
        return QString::number(k);
    // Also reached by TEXT columns ending in "_id". The number is the same in both copies, so a
    // column holding another table's key points to a row of the first copy.
    return k;
}

// A table the fixture fills: its name, its columns and their names quoted.
struct FilledTable
{
    QString name;
    QList<DeclaredColumn> columns;
    // Same order and length as columns, since the two are paired by index.
    QStringList quotedNames;
};

// The tables the fixture fills, in order of name, with their columns; false
// when they could not be read.
bool filledTables(QList<FilledTable> &tables)
{
    QSqlQuery list;
    if (!list.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND "
                                  "name NOT LIKE 'sqlite%' AND name<>'details' ORDER BY name")))
        return false;
    while (list.next()) {
        FilledTable table;
        table.name = list.value(0).toString();
        tables.append(table);
    }
    for (FilledTable &table : tables) {
        table.columns = declaredColumns(table.name);
        for (const DeclaredColumn &column : std::as_const(table.columns))
            table.quotedNames.append(QLatin1Char('`') + column.name + QLatin1Char('`'));
    }
    return true;
}

} // namespace

bool FullFixture::fill()
{
    QList<FilledTable> tables;
    if (!filledTables(tables))
        return false;

    for (const FilledTable &table : std::as_const(tables)) {
        const QList<DeclaredColumn> &columns = table.columns;
        const QStringList marks(columns.size(), QStringLiteral("?"));
        QSqlQuery insert;
        // OR IGNORE skips a row that breaks a unique constraint, such as a second copy repeating a
        // unique text, so a table may end with fewer than 2 * Rows rows.
        if (!insert.prepare(QStringLiteral("INSERT OR IGNORE INTO `%1` (%2) VALUES (%3)")
                                    .arg(table.name, table.quotedNames.join(QLatin1Char(',')),
                                         marks.join(QLatin1Char(','))))) {
            qWarning() << table.name << insert.lastError().text();
            return false;
        }
        for (int copy = 0; copy < 2; ++copy) {
            for (int k = 1; k <= Rows; ++k) {
                for (int i = 0; i < columns.size(); ++i)
                    insert.bindValue(i, fixtureValue(columns.at(i), k, copy));
                if (!insert.exec()) {
                    qWarning() << table.name << k << insert.lastError().text();
                    return false;
                }
            }
        }
    }
    return true;
}

// Copies rows 1 to Rows with every BOOLEAN column set to NULL. A table that declares its flags NOT
// NULL gains no rows, because OR IGNORE skips them without an error.
bool FullFixture::addNullFlags()
{
    QList<FilledTable> tables;
    if (!filledTables(tables))
        return false;
    for (const FilledTable &table : std::as_const(tables)) {
        QStringList values;
        QString key;
        bool flags = false;
        for (int i = 0; i < table.columns.size(); ++i) {
            const DeclaredColumn &column = table.columns.at(i);
            const QString &name = table.quotedNames.at(i);
            if (column.key) {
                key = name;
                // Moves the key past both copies of fill(): were Rows 3, keys 1 to 3 would become
                // 7 to 9.
                values.append(QStringLiteral("%1 + %2").arg(name).arg(2 * Rows));
            } else if (column.type == QLatin1String("BOOLEAN")) {
                flags = true;
                values.append(QStringLiteral("NULL"));
            } else {
                values.append(name);
            }
        }
        // Without a flag the copy would add nothing new, and without a key there is no range to
        // select by.
        if (!flags || key.isEmpty())
            continue;
        QSqlQuery copy;
        if (!copy.exec(QStringLiteral("INSERT OR IGNORE INTO `%1` (%2) SELECT %3 FROM `%1` "
                                      "WHERE %4 BETWEEN 1 AND %5")
                               .arg(table.name, table.quotedNames.join(QLatin1Char(',')),
                                    values.join(QLatin1Char(',')), key)
                               .arg(Rows))) {
            qWarning() << table.name << copy.lastError().text();
            return false;
        }
    }
    return true;
}

// Asks value once per column and writes the answer into every row, so a unique column with several
// filled rows makes it fail.
bool FullFixture::overwrite(const std::function<QVariant(const QString &table, const QSqlField &column)> &value)
{
    QSqlDatabase database = QSqlDatabase::database();
    for (const QString &table : database.tables()) {
        if (table.startsWith(QLatin1String("sqlite_")))
            continue;
        const QSqlRecord columns = database.record(table);
        for (int i = 0; i < columns.count(); ++i) {
            const QSqlField field = columns.field(i);
            const QVariant written = value(table, field);
            // An invalid QVariant means the column stays as it is.
            if (!written.isValid())
                continue;
            QSqlQuery update;
            // NULLs stay NULL, so the rows of addNullFlags() keep their empty flags.
            update.prepare(QStringLiteral("UPDATE \"%1\" SET \"%2\"=? WHERE \"%2\" IS NOT NULL").arg(table, field.name()));
            update.addBindValue(written);
            if (!update.exec()) {
                qWarning().noquote() << table << field.name() << update.lastError().text();
                return false;
            }
        }
    }
    return true;
}

// The row number is the month as well, so k must lie between 1 and 12: day(1) is 11 January,
// day(2) 12 February.
QDate FullFixture::day(int k)
{
    return QDate(Year, k, 10 + k);
}

// In rising order, with day(k) at index k - 1.
QList<QDate> FullFixture::days()
{
    QList<QDate> all;
    for (int k = 1; k <= Rows; ++k)
        all.append(day(k));
    return all;
}

// The first matching test decides, so a floating-point column gets the large number whatever its
// name.
bool FullFixture::vary()
{
    return overwrite([](const QString &table, const QSqlField &field) {
        const QString name = field.name();
        if (field.metaType().id() == QMetaType::Double)
            return QVariant(123456789012.345);
        if (name.contains(QLatin1String("regon"), Qt::CaseInsensitive))
            return QVariant(QStringLiteral("12345678901234"));
        if (name == QLatin1String("place") || name.endsWith(QLatin1String("City")) || name == QLatin1String("city"))
            return QVariant(QStringLiteral("łódzkie/kutnowski/Kutno"));
        if (name == QLatin1String("name") && table == QLatin1String("owners"))
            return QVariant(QStringLiteral("Przedsiębiorstwo Gospodarki Komunalnej i Mieszkaniowej „Eko-Serwis” Sp. z o.o."));
        return QVariant();
    });
}
