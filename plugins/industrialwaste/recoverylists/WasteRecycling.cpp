#include "WasteRecycling.h"

WasteRecycling::WasteRecycling()
    : AcceptedWasteList({"Odpady przyjęte do odzysku", 0x21, 9, false, "#f7f7f7",
                         "Odpady przyjęte do odzysku", "Numer rejestrowy BDO ", false})
{
}
