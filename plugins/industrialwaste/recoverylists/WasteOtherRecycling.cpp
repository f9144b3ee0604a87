#include "WasteOtherRecycling.h"

WasteOtherRecycling::WasteOtherRecycling()
    : AcceptedWasteList({"Odpady przyjęte do recyklingu", 0x21, 10, false, "#f7f7f7",
                         "Odpady przyjęte do recyklingu", "Numer rejestrowy BDO: ", false})
{
}
