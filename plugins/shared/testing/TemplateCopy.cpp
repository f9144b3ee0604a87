/*
 * Brings the template's tables up to the manifest: it compares each table's real columns with the
 * listed ones and adds those that are absent.
 */
#include "TemplateCopy.h"

#include "SchemaManifest.h"
#include "TemplateDatabase.h"
#include "compatibility/Compatibility.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

TemplateCopy::TemplateCopy()
    : TestDatabase(TemplateDatabase::builtFile())
{
    const SchemaManifest manifest = SchemaManifest::load(
            QStringLiteral(":/schema/manifest-%1.txt").arg(Compatibility::CurrentVersion));
    // Returning here leaves m_ready false, which isReady() reports.
    if (!isOpen() || !manifest.isValid())
        return;
    QStringList upgrades;
    for (const QString &table : manifest.tables()) {
        QStringList present;
        QSqlQuery query;
        query.exec(QStringLiteral("PRAGMA table_info([%1])").arg(table));
        // Field 1 of a table_info row is the column's name.
        while (query.next())
            present.append(query.value(1).toString());
        // A table the steps create is not the template's.
        if (present.isEmpty())
            continue;
        for (const SchemaManifest::Column &column : manifest.columns(table)) {
            // A table with id and name, listed with id, name and email, gets one ALTER TABLE, for
            // email.
            if (!present.contains(column.name))
                upgrades.append(QStringLiteral("ALTER TABLE [%1] ADD COLUMN [%2] %3")
                                        .arg(table, column.name, column.type).trimmed());
        }
    }
    m_ready = run(upgrades);
}
