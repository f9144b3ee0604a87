/*
 * Keeps one fixed table of fields and derives a list of column names from it. The table is the
 * single source: a row whose typed text is empty stands for a field left blank, and a row with
 * text stands for a value typed in. The derived list takes the blank rows alone, in table order,
 * so a new row reaches it without further edits.
 */
#include "DefiningFields.h"

const QList<DefiningFields::Field> &DefiningFields::all()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. One column may recur with different typed texts, as tax does.
    static const QList<Field> Fields{
        { "IndustrialWaste", "industrial_waste_managements", "industrialWasteManagementType_id", "",
          "Rodzaj operacji" },
        { "IndustrialWaste", "prtrs", "prtrWaste_id", "", "Nr i nazwa zanieczyszczenia" },
        { "IndustrialWaste", "prtrs", "prtrMethod_id", "", "Sposób uwalniania/transfer" },
        { "IndustrialWaste", "neutralization_installation_decisions", "installationDecisionType_id", "",
          "Typ decyzji" },
        { "IndustrialWaste", "neutralization_installation_decisions", "dateFrom", "", "Data wydania" },
        { "IndustrialWaste", "neutralization_object_decisions", "neutralizationObjectDecisionType_id", "",
          "Rodzaj decyzji" },
        { "IndustrialWaste", "neutralization_object_decisions", "dateFrom", "", "Data wydania decyzji" },
        { "IndustrialWaste", "dumping_ground_decisions", "dumpingGroundDecisionType_id", "", "Typ decyzji" },
        { "IndustrialWaste", "dumping_ground_decisions", "dateC", "", "Data wydania decyzji" },
        { "IndustrialWaste", "corrections", "waste_id", "", "Odpad" },
        { "IndustrialWaste", "neutralization_object_wastes", "waste_id", "", "Odpad" },
        { "Sewage", "sewage_decisions", "name", "", "Decyzja w zakresie gospodarki odpadami" },
        { "Sewage", "sewage_decisions", "dateFrom", "", "Data wydania zezwolenia" },
        { "Packaging", "packaging_wastes", "packagingProduct_id", "", "Produkt/opakowanie" },
        { "Packaging", "packaging_wastes", "packagingWasteOperation_id", "", "Rodzaj operacji" },
        { "Invoice", "invoice_products", "tax", "99", "Stawka podatku" },
        { "Invoice", "invoice_products", "tax", "-8", "Stawka podatku" },
        { "Invoice", "invoice_products", "tax", "abc", "Stawka podatku" },
    };
    return Fields;
}

QList<QString> DefiningFields::required()
{
    QList<QString> names;
    for (const Field &field : all()) {
        // Reads the first character, so typed must be "" and not null. The first row gives
        // "industrial_waste_managements.industrialWasteManagementType_id"; the tax rows are passed
        // over.
        if (*field.typed == '\0')
            names.append(QLatin1String(field.table) + QLatin1Char('.') + QLatin1String(field.column));
    }
    return names;
}
