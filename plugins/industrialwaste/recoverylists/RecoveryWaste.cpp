#include "RecoveryWaste.h"

// Recovery (management type 4) by any method, or storage (type 7) before
// recovery (method 13, "R13").
RecoveryWaste::RecoveryWaste()
    : HolderTreatmentStatistic(
            {"Odpady odzyskane we własnym zakresie", "Ilość odpadów odzyskanych we własnym zakresie",
             "g.industrialWasteManagementType_id=4 or (g.industrialWasteManagementType_id=7 "
             "and g.neutralizationMethod_id=13)",
             false})
{
}
