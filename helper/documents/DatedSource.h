#pragma once

#include "Document.h"
#include "helper_global.h"

#include <QList>
#include <QString>

// The source of a document whose every page comes from one table's rows of
// the form's period, dated by one of its columns (Document::pageSources).
class HELPER_EXPORT DatedSource
{
public:
    // The table's rows dated by `date` over the period of the form's two
    // dates; none where the form does not give both.
    static QList<Document::DatedRows> of(const Document::Values &values, const QString &table, const QString &date);
};
