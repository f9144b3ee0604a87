#pragma once

#include "helper_global.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Which rows of the user's database use a row of a table by holding its id.
// The references come from the schema as it stands: a column "name_id" (or
// "nameA_id", "nameB_id") of any table holds ids of the table "names" (the
// table of TableNames::tableName("name"), or "name" itself where that is a table);
// "parent_id" holds ids of its own table's rows. A row that refers to a row
// and outlives its deletion (not deleted with it by the schema's triggers or
// the editor) uses it.
class HELPER_EXPORT RecordUses
{
public:
    // One table's columns that hold ids of a table's rows.
    struct Referrer
    {
        QString table;
        QStringList columns;
    };

    // Each of the following reads the user's database and returns false
    // when a statement or a read of its rows failed (Sql::lastError() tells
    // why): a use not read is never taken for no use.

    // Every table that refers to the table's rows, with the columns that do,
    // in the order of the schema.
    static bool referrers(const QString &table, QList<Referrer> *found);
    // Per referring table, the rows (by rowid) that hold the id, in the
    // order of referrers(); tables without such rows left out.
    using Rows = QList<QPair<QString, QList<qint64>>>;
    static bool referring(const QString &table, int id, Rows *found);
    // Per table, how many of the rows are still there (once the row they
    // referred to went, those its deletion did not take with it); tables
    // without any left out.
    static bool remaining(const Rows &rows, QList<QPair<QString, int>> *counted);
    // The uses as the user reads them: "200 wpisach ewidencji,
    // 300 zagospodarowaniach i 1 umowie"; empty for none.
    static QString text(const QList<QPair<QString, int>> &uses);
};
