/*
 * Reads a plant's address fields by column name and hands them to the shared address block in the
 * order that it takes them.
 */
#include "PlantAddress.h"

#include "FormBlocks.h"

void PlantAddress::block(PageContent &page, const QString &title, const QSqlRecord &plant)
{
    const auto value = [&plant](const char *column) { return plant.value(QLatin1String(column)); };
    FormBlocks::address(page, title, value("province"), value("commune"), value("city"), value("phone"), value("fax"),
                        value("street"), value("streetHouse"), value("streetLocale"), value("postalCode"));
}
