/*
 * Supplies TransferredWasteSummary with the mark 1 and the texts of its page. The mark ends up in
 * the query's condition on g.extraC.
 */
#include "WasteFiz.h"

QString WasteFiz::name() const
{
    return QStringLiteral("Odpady przekazane osobom fizycznym");
}

int WasteFiz::mark() const
{
    return 1;
}

QString WasteFiz::heading() const
{
    return QStringLiteral("Odpady przekazane osobom fizycznym lub jednostkom "
                          "organizacyjnym niebędącym przedsiębiorcami w celu poddania odzyskowi na "
                          "własne potrzeby");
}

// Follows the table in italics, except on a page of the first wastes.
QString WasteFiz::closing() const
{
    return QStringLiteral(
            "Podstawa prawna: Rozporządzenie Ministra Środowiska z dnia 10 listopada "
            "2015 r. w sprawie listy rodzajów odpadów, które osoby fizyczne lub jednostki "
            "organizacyjne niebędące przedsiębiorcami mogą poddawać odzyskowi na potrzeby własne, "
            "oraz dopuszczalnych metod ich odzysku. ");
}
