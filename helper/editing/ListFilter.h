#pragma once

#include "helper_global.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariantList>

// The WHERE of a record editor's list: its fixed condition (a detail list's
// master), the search box's text compared with every searched column or the
// one chosen, and the rows of the advanced filter's table. The text typed
// reaches the database only as bound values (Filter::condition, Filter::values).
class HELPER_EXPORT ListFilter
{
public:
    // What the list is filtered by.
    struct Search
    {
        // The edited table.
        QString table;
        // The fixed condition, empty for none.
        QString base;
        // The search box's text, empty for none.
        QString text;
        // The search expression of the column chosen; empty for every one.
        QString column;
        // The match type (Filter::FilterType).
        int type = 0;
        // The searched expressions with their captions.
        QList<QPair<QString, QString>> columns;
        // The columns whose values are numbers.
        QSet<QString> numeric;
        // The list's SELECT joins related tables: plain columns are named
        // with their table.
        bool joined = false;
        // Only the rows whose ids the advanced filter's table holds.
        bool advanced = false;
    };

    // The WHERE text of the search, and into values the values bound to it.
    static QString where(const Search &search, QVariantList *values);
};
