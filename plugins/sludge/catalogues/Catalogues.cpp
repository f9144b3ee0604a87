/*
 * Gives the base switcher its seven captions and makes the editor that belongs to a chosen index.
 * Editors are made without a parent, so the caller has to take them over.
 */
#include "Catalogues.h"

#include "SewageDecisions.h"
#include "SewagePlaces.h"
#include "SewageTreatmentPlants.h"
#include "SewageTypes.h"
#include "Soils.h"
#include "Treatments.h"

#include "Owners.h"

Catalogues::Catalogues(QWidget *parent)
    : CatalogueSwitcher(parent)
{
    setCatalogues({
        tr("Posiadacze odpadów"),
        tr("Typy osadów"),
        tr("Miejsca stosowania osadów"),
        tr("Typy gleby"),
        tr("Decyzje"),
        tr("Rodzaj obróbki"),
        tr("Oczyszczalnie ścieków"),
    });
}

QWidget *Catalogues::createEditor(int index) const
{
    // The case numbers are positions in the caption list of the constructor: 4 is "Decyzje" and
    // gives SewageDecisions. Change both together.
    switch (index) {
    case 0:
        return new Owners(nullptr);
    case 1:
        return new SewageTypes(nullptr);
    case 2:
        return new SewagePlaces(nullptr);
    case 3:
        return new Soils(nullptr);
    case 4:
        return new SewageDecisions(nullptr);
    case 5:
        return new Treatments(nullptr);
    case 6:
        return new SewageTreatmentPlants(nullptr);
    default:
        return nullptr;
    }
}
