#pragma once

#include "KindIds.h"

// The kinds of the register's rows, by the ids the template database gives
// them (industrial_waste_operation_types, industrial_waste_management_types)
// and the register stores. Statements and code name a kind here; sqlId()
// (KindIds.h) writes it into a statement.

namespace Register {

// How a record's waste came into the business's hands.
enum class OperationType {
    Received = 2,                  // "Przyjęcie odpadów"
    Produced = 5,                  // "Wytworzenie odpadów"
    FromStorage = 6,               // "Odpady z magazynu": takes the mass out of storage
    ReceivedMetals = 8,            // "Przyjęcie odpadów metali"
    ReceivedForRecovery = 9,       // "Przyjęcie odpadów do odzysku"
    ReceivedForRecycling = 10,     // "Przyjęcie odpadów do recyklingu"
    MunicipalCollection = 11,      // "Odbieranie odpadów komunalnych"
    EquipmentCollection = 12,      // "Zbieranie zużytego sprzętu"
    ReceivedForDismantling = 14,   // "Przyjęcie odpadów do stacji demontażu"
    ReceivedAtCollectionPoint = 15 // "Przyjęcie odpadów do punktu zbierania"
};

// What was done with a record's waste (a management).
enum class ManagementType {
    Transfer = 1,  // "Przekazanie odpadów"
    Disposal = 3,  // "Unieszkodliwienie odpadów"
    Recovery = 4,  // "Odzysk/Recykling odpadów"
    Storage = 7,   // "Magazynowanie odpadów"
    InHouse = 13   // "Przetwarzanie we własnym zakresie"
};

} // namespace Register
