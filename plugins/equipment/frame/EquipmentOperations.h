#pragma once

#include "KindIds.h"

// The kinds of the equipment register's operations, by the ids the template
// database gives them (electronic_management_operations,
// electronic_waste_operation_types) and the register stores. Statements and
// code name a kind here; sqlId() (KindIds.h) writes it into a statement.
namespace Equipment {

// What was done with a register record's equipment.
enum class ManagementOperation {
    ToProcessingOperator = 1,  // "Przekazanie do prowadzącego"
    AcceptedForProcessing = 2, // "Przyjęcie do przetwarzania"
    Processed = 3,             // "Przetwarzanie zużytego sprzętu"
    PassedOnForReuse = 13      // no row of the catalogue names it; the reports count it as reuse
};

// What was done with the waste of processed equipment.
enum class WasteOperation {
    Recycling = 10,     // "Recykling"
    OtherRecovery = 11, // "Odzysk inny niż recykling"
    Disposal = 12       // "Unieszkodliwianie"
};

} // namespace Equipment
