/*
 * Gives the transferred waste summary its mark, 0, and one Polish title as both name and heading.
 */
#include "CollectiveTransferSummary.h"

QString CollectiveTransferSummary::name() const
{
    return QStringLiteral("Odpady przekazane zestawienie zbiorcze");
}

int CollectiveTransferSummary::mark() const
{
    return 0;
}

QString CollectiveTransferSummary::heading() const
{
    return QStringLiteral("Odpady przekazane zestawienie zbiorcze");
}
