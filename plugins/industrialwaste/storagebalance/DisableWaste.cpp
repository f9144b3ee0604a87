#include "DisableWaste.h"
#include "RegisterKinds.h"

// Neutralisation (management type 3) by any method, or storage (type 7)
// pending disposal (method 29, "D15").
DisableWaste::DisableWaste()
    : HolderTreatmentStatistic(
            {"Odpady unieszkodliwione", "Ilość odpadów unieszkodliwionych we własnym zakresie",
             {QStringLiteral("g.industrialWasteManagementType_id=") + sqlId(Register::ManagementType::Disposal),
              QStringLiteral("g.industrialWasteManagementType_id=") + sqlId(Register::ManagementType::Storage)
                      + QStringLiteral(" and g.neutralizationMethod_id=29")},
             true})
{
}
