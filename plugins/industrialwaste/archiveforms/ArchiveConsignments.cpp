/*
 * Settles the period in place: both dates are read first, then Document::dateYear adjusts them.
 */
#include "ArchiveConsignments.h"

#include "documents/ParameterKeys.h"

void ArchiveConsignments::period(const Document::Values &values, QDate &from, QDate &to)
{
    from = values.value(ParameterKeys::DateFrom).toDate();
    to = values.value(ParameterKeys::DateTo).toDate();
    Document::dateYear(from, to);
}
