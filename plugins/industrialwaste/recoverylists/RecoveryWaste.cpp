#include "RecoveryWaste.h"
#include "RegisterKinds.h"

// Recovery (management type 4) by any method, or storage (type 7) before
// recovery (method 13, "R13").
RecoveryWaste::RecoveryWaste()
    : HolderTreatmentStatistic(
            {"Odpady odzyskane we własnym zakresie", "Ilość odpadów odzyskanych we własnym zakresie",
             {QStringLiteral("g.industrialWasteManagementType_id=") + sqlId(Register::ManagementType::Recovery),
              QStringLiteral("g.industrialWasteManagementType_id=") + sqlId(Register::ManagementType::Storage)
                      + QStringLiteral(" and g.neutralizationMethod_id=13")},
             false})
{
}
