/*
 * Hands the import texts and operation 2 to the MassCreated constructor; the table layout, the
 * sums and the total row are inherited.
 */
#include "MassInside.h"

MassInside::MassInside(const bool &blank)
    : MassCreated({QStringLiteral("Masa opakowań przywiezionych z zagranicy"),
                   QStringLiteral("przywiezionych z zagranicy opakowań"),
                   QStringLiteral("Importer opakowań (imię i nazwisko lub nazwa oraz adres zamieszkania "
                                  "lub siedziby):"),
                   QStringLiteral("OPAK - 2")},
                  2, blank)
{
}
