#include "WasteOtherRecycling.h"

#include "documents/FormGroups.h"

WasteOtherRecycling::WasteOtherRecycling()
    : AcceptedWasteList({"Odpady przyjęte do recyklingu",
                         (FormGroups::Wastes | FormGroups::Period).toInt(), 10, false, "#f7f7f7",
                         "Odpady przyjęte do recyklingu", "Numer rejestrowy BDO: ", false})
{
}
