#include "WastePszok.h"

#include "documents/FormGroups.h"

WastePszok::WastePszok()
    : AcceptedWasteList({"Odpady przyjęte do punktu zbierania",
                         (FormGroups::Wastes | FormGroups::Period | FormGroups::PreviousYearChoice
                          | FormGroups::YearToDateChoice | FormGroups::MonthToDateChoice
                          | FormGroups::PreviousMonthChoice).toInt(),
                         15, true, "#e5e5e5",
                         "Odpady przyjęte do punktu zbierania", "Numer rejestrowy BDO: ", true})
{
}
