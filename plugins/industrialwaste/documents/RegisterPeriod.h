#pragma once

#include "Document.h"

#include <QList>

// The register's rows of a period that a document's pages come from: its
// records by their day and its managements by theirs, over the period of
// the form's two dates. A document whose every page comes from these tells
// them (Document::pageSources), and a period that holds none of them is
// told to have no page at once.
class RegisterPeriod
{
public:
    // The records and the managements of the form's period; none where the
    // form's dates do not give it whole, or where a quick choice of the form
    // replaces given dates (the previous month, today). The other choices
    // keep two given dates (Document::dateLastYear, dateYear, dateMonth).
    static QList<Document::DatedRows> rows(const Document::Values &values);
};
