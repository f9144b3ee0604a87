/*
 * Configures the shared accepted-waste list for operation type 10, with wastes and a period to
 * choose and no total row.
 */
#include "WasteOtherRecycling.h"

#include "documents/WasteForm.h"

WasteOtherRecycling::WasteOtherRecycling()
    : AcceptedWasteList({"Odpady przyjęte do recyklingu",
                         WasteForm::Wastes | WasteForm::Period, 10, false, "#f7f7f7",
                         "Odpady przyjęte do recyklingu", "Numer rejestrowy BDO: ", false})
{
}
