/*
 * Configures the shared accepted-waste list for operation type 15, with a closing total row and
 * four period choices that take the place of typed dates when ticked.
 */
#include "WastePszok.h"

#include "documents/WasteForm.h"

WastePszok::WastePszok()
    : AcceptedWasteList({"Odpady przyjęte do punktu zbierania",
                         WasteForm::Wastes | WasteForm::Period | WasteForm::PreviousYearChoice
                          | WasteForm::YearToDateChoice | WasteForm::MonthToDateChoice
                          | WasteForm::PreviousMonthChoice,
                         15, true, "#e5e5e5",
                         "Odpady przyjęte do punktu zbierania", "Numer rejestrowy BDO: ", true})
{
}
