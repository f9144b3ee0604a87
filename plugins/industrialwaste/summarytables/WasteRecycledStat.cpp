#include "WasteRecycledStat.h"
#include "Paragraph.h"

QString WasteRecycledStat::name() const
{
    return QStringLiteral("Odpady poddane recyklingowi");
}

QString WasteRecycledStat::heading() const
{
    return Paragraph().heading(1).align(Paragraph::Align::Center).text(
            QStringLiteral("Rodzaje i masa odpadów poddanych "
                          "recyklingowi w instalacjach lub urządzeniach"));
}

QString WasteRecycledStat::marks() const
{
    return QStringLiteral("g.extrad=1");
}
