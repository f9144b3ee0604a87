/*
 * Parses a line-based description of a database schema and lists how a SQLite database differs
 * from it. load reads the file and hands its text to read, which fills one manifest line by line
 * and calls load again for a base, so a chain of versions folds into one result. Malformed input
 * gives a default manifest, whose valid flag is false. compare runs its catalogue queries through
 * rows on one shared query, crosses what it finds off against the manifest and reports the rest as
 * unexpected.
 */
#include "SchemaManifest.h"

#include "DatabaseErrors.h"
#include "Sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

SchemaManifest SchemaManifest::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SchemaManifest();
    // The file's own folder is passed on so that a base is looked up beside it: for
    // :/schema/manifest-5.16.3.txt that is :/schema.
    return read(QString::fromUtf8(file.readAll()), QFileInfo(path).path());
}

SchemaManifest SchemaManifest::read(const QString &text, const QString &folder)
{
    SchemaManifest manifest;
    QString table;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList words = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.isEmpty() || words.first().startsWith(QLatin1Char('#')))
            continue;
        // Indentation is judged on the raw line, since simplified() has already dropped it from
        // the words. A leading tab does not count, so such a line is read as a keyword line.
        const bool indented = line.startsWith(QLatin1Char(' '));
        if (indented) {
            if (table.isEmpty() || words.size() > 2)
                return SchemaManifest();
            // value(1) gives an empty type when the line holds just a name, where at(1) would be
            // out of range.
            manifest.m_columns[table].append({words.at(0), words.value(1)});
        } else if (words.first() == QLatin1String("version") && words.size() == 2) {
            manifest.m_version = words.at(1);
        } else if (words.first() == QLatin1String("base") && words.size() == 2
                   && manifest.m_version.size() > 0 && manifest.m_tables.isEmpty()) {
            // What this version adds follows, on the schema of the base.
            const QString version = manifest.m_version;
            // The assignment replaces the whole manifest, version included, hence the copy taken
            // before it. A second base line is refused, because the tables just loaded make its
            // condition false.
            manifest = load(QDir(folder).filePath(QStringLiteral("manifest-%1.txt").arg(words.at(1))));
            if (!manifest.m_valid || manifest.m_version != words.at(1))
                return SchemaManifest();
            manifest.m_version = version;
        } else if (words.first() == QLatin1String("table") && words.size() == 2) {
            table = words.at(1);
            // A second entry would make compare report the table as missing, because a found name
            // can be crossed off once.
            if (!manifest.m_tables.contains(table))
                manifest.m_tables.append(table);
        } else if (words.first() == QLatin1String("index") && (words.size() == 4
                       || (words.size() == 5 && words.at(4) == QLatin1String("unique")))) {
            manifest.m_indexes.append({words.at(1), words.at(2),
                                       words.at(3).split(QLatin1Char(',')), words.size() == 5});
        } else if (words.first() == QLatin1String("trigger") && words.size() == 3) {
            manifest.m_triggers.insert(words.at(1), words.at(2));
        } else {
            return SchemaManifest();
        }
    }
    manifest.m_valid = !manifest.m_version.isEmpty() && !manifest.m_tables.isEmpty();
    return manifest;
}

namespace {

// Runs the statement and hands each of its rows to `row`; a statement that
// failed or whose read stopped is a difference of its own, never fewer rows.
void rows(QSqlQuery &query, const QString &statement, QStringList *differences,
          const std::function<void()> &row)
{
    const bool ran = Sql::exec(query, statement);
    while (ran && Sql::next(query))
        row();
    if (!Sql::readToEnd(query))
        differences->append(QStringLiteral("not read: %1 (%2)").arg(statement, DatabaseErrors::lastText()));
}

} // namespace

QStringList SchemaManifest::compare(const QSqlDatabase &db) const
{
    QStringList differences;
    // Every rows call below reuses this query, so a callback must copy what it needs, and one
    // result must be read completely before the next statement starts.
    QSqlQuery query(db);

    QSet<QString> tablesFound;
    rows(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"),
         &differences, [&] { tablesFound.insert(query.value(0).toString()); });
    for (const QString &table : m_tables) {
        if (!tablesFound.remove(table)) {
            differences.append(QStringLiteral("missing table %1").arg(table));
            continue;
        }
        QStringList expected;
        for (const Column &column : m_columns.value(table))
            expected.append(QStringLiteral("%1 %2").arg(column.name, column.type).trimmed());
        QStringList found;
        // table_info gives the column name in field 1 and the declared type in field 2. Trimming
        // leaves an untyped column as its bare name on both sides. The lists are compared in
        // order, so two swapped columns are a difference.
        rows(query, QStringLiteral("PRAGMA table_info([%1])").arg(table), &differences, [&] {
            found.append(QStringLiteral("%1 %2").arg(query.value(1).toString(), query.value(2).toString()).trimmed());
        });
        if (found != expected)
            differences.append(QStringLiteral("table %1 has columns (%2), expected (%3)")
                                       .arg(table, found.join(QLatin1String(", ")),
                                            expected.join(QLatin1String(", "))));
    }
    for (const QString &table : std::as_const(tablesFound))
        differences.append(QStringLiteral("unexpected table %1").arg(table));

    QHash<QString, QString> indexTables;
    rows(query, QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE type='index' "
                               "AND name NOT LIKE 'sqlite_autoindex_%'"),
         &differences, [&] { indexTables.insert(query.value(0).toString(), query.value(1).toString()); });
    for (const Index &index : m_indexes) {
        // take gives an empty string for an absent index, which differs from the manifest's table
        // name, and removes a present one. An index on another table is therefore reported as
        // missing but not again as unexpected.
        if (indexTables.take(index.name) != index.table) {
            differences.append(QStringLiteral("missing index %1 on %2").arg(index.name, index.table));
            continue;
        }
        QStringList columns;
        rows(query, QStringLiteral("PRAGMA index_info([%1])").arg(index.name), &differences,
             [&] { columns.append(query.value(2).toString()); });
        if (columns != index.columns)
            differences.append(QStringLiteral("index %1 on (%2), expected (%3)")
                                       .arg(index.name, columns.join(QLatin1Char(',')),
                                            index.columns.join(QLatin1Char(','))));
        bool unique = false;
        // index_list has the index name in field 1 and its unique flag in field 2; index_info
        // above does not tell uniqueness.
        rows(query, QStringLiteral("PRAGMA index_list([%1])").arg(index.table), &differences, [&] {
            if (query.value(1).toString() == index.name)
                unique = query.value(2).toInt() != 0;
        });
        if (unique != index.unique)
            differences.append(QStringLiteral("index %1 %2 unique").arg(index.name,
                    unique ? QStringLiteral("is") : QStringLiteral("is not")));
    }
    for (auto it = indexTables.cbegin(); it != indexTables.cend(); ++it)
        differences.append(QStringLiteral("unexpected index %1").arg(it.key()));

    QHash<QString, QString> triggers;
    rows(query, QStringLiteral("SELECT name, tbl_name FROM sqlite_master WHERE type='trigger'"), &differences,
         [&] { triggers.insert(query.value(0).toString(), query.value(1).toString()); });
    // Triggers are matched by name and table; their bodies are not compared.
    for (auto it = m_triggers.cbegin(); it != m_triggers.cend(); ++it) {
        if (triggers.take(it.key()) != it.value())
            differences.append(QStringLiteral("missing trigger %1 on %2").arg(it.key(), it.value()));
    }
    for (auto it = triggers.cbegin(); it != triggers.cend(); ++it)
        differences.append(QStringLiteral("unexpected trigger %1").arg(it.key()));

    // The manifest has no keyword for views, so any view is a difference.
    rows(query, QStringLiteral("SELECT name FROM sqlite_master WHERE type='view'"), &differences,
         [&] { differences.append(QStringLiteral("unexpected view %1").arg(query.value(0).toString())); });
    // QSet and QHash have no fixed iteration order; sorting makes the result repeatable.
    differences.sort();
    return differences;
}
