#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QSqlDatabase;

// A description of the schema of one version: its tables with their columns
// in order and declared types, its indexes and its triggers. Read from a
// manifest text and compared with a database:
//
//     version 5.0.3
//     table details
//         id INTEGER
//         name TEXT
//     index i__wastes__code wastes code unique
//     trigger t__limits__delete limits
//
// A column without a declared type has only its name; index columns are
// joined by ",". Lines starting with "#" are comments.
//
// A version's manifest may list only what the version adds to the schema of
// an earlier one, named by "base" after its version line: the base's
// manifest (manifest-<base>.txt in the same folder) is read first; a table
// it has gets the columns listed after it appended.
//
//     version 5.16.3
//     base 5.16.2
//     table owners
//         email2 TEXT
class SchemaManifest
{
public:
    struct Column
    {
        QString name;
        QString type;
    };
    struct Index
    {
        QString name;
        QString table;
        QStringList columns;
        bool unique = false;
    };

    // Reads a manifest; an unreadable or malformed text gives an invalid one.
    static SchemaManifest load(const QString &path);
    // The same for the text of a manifest, whose base is read from the folder.
    static SchemaManifest read(const QString &text,
                               const QString &folder = QStringLiteral(":/schema"));

    // True when the manifest was read without error.
    bool isValid() const { return m_valid; }
    // The schema version the manifest describes.
    QString version() const { return m_version; }
    // The table names in manifest order.
    QStringList tables() const { return m_tables; }
    // The columns of a table in order.
    QList<Column> columns(const QString &table) const { return m_columns.value(table); }
    // Every index.
    QList<Index> indexes() const { return m_indexes; }
    // Every trigger: name to table.
    QHash<QString, QString> triggers() const { return m_triggers; }

    // The differences between the manifest and the schema of the database,
    // one line each; empty when they match.
    QStringList compare(const QSqlDatabase &db) const;

private:
    bool m_valid = false;
    QString m_version;
    QStringList m_tables;
    QHash<QString, QList<Column>> m_columns;
    QList<Index> m_indexes;
    QHash<QString, QString> m_triggers;
};
