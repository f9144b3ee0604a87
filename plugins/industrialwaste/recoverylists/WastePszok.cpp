#include "WastePszok.h"

WastePszok::WastePszok()
    : AcceptedWasteList({"Odpady przyjęte do punktu zbierania", 0x0F000021, 15, true, "#e5e5e5",
                         "Odpady przyjęte punktu zbierania", "Numer rejestrowy BDO: ", true})
{
}
