#include "DisableWaste.h"

// Neutralisation (management type 3) by any method, or storage (type 7)
// pending disposal (method 29, "D15").
DisableWaste::DisableWaste()
    : HolderTreatmentStatistic(
            {"Odpady unieszkodliwione", "Ilość odpadów unieszkodliwionych we własnym zakresie",
             "g.industrialWasteManagementType_id=3 or (g.industrialWasteManagementType_id=7 "
             "and g.neutralizationMethod_id=29)",
             true})
{
}
