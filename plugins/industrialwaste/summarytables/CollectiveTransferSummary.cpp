#include "CollectiveTransferSummary.h"
#include "Paragraph.h"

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
    return Paragraph().heading(1).align(Paragraph::Align::Center).text(
            QStringLiteral("Odpady przekazane zestawienie zbiorcze"));
}
