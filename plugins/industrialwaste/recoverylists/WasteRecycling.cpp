#include "WasteRecycling.h"

#include "documents/FormGroups.h"

WasteRecycling::WasteRecycling()
    : AcceptedWasteList({"Odpady przyjęte do odzysku",
                         (FormGroups::Wastes | FormGroups::Period).toInt(), 9, false, "#f7f7f7",
                         "Odpady przyjęte do odzysku", "Numer rejestrowy BDO ", false})
{
}
