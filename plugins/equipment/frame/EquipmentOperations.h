#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// The kinds of the equipment register's operations, by the ids the template
// database gives them (electronic_management_operations,
// electronic_waste_operation_types) and the register stores. Statements and
// code name a kind here; sqlId() writes it into a statement.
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

inline QString sqlId(ManagementOperation kind)
{
    return QString::number(static_cast<int>(kind));
}

inline QString sqlId(WasteOperation kind)
{
    return QString::number(static_cast<int>(kind));
}

// Kinds as the list of an IN (...) of a statement.
inline QString sqlIds(std::initializer_list<ManagementOperation> kinds)
{
    QStringList ids;
    for (ManagementOperation kind : kinds)
        ids.append(sqlId(kind));
    return ids.join(QLatin1Char(','));
}

} // namespace Equipment
