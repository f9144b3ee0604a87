/*
 * Configures the shared accepted-waste list for operation type 9, without a total row; its BDO
 * label has no colon.
 */
#include "WasteRecycling.h"

#include "documents/WasteForm.h"

WasteRecycling::WasteRecycling()
    : AcceptedWasteList({"Odpady przyjęte do odzysku",
                         WasteForm::Wastes | WasteForm::Period, 9, false, "#f7f7f7",
                         "Odpady przyjęte do odzysku", "Numer rejestrowy BDO ", false})
{
}
