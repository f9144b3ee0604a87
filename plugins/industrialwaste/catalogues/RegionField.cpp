/*
 * Gives RecordField its table, shown text and picker for regions; a NULL name shows as empty text.
 */
#include "RegionField.h"

#include "Regions.h"

RegionField::RegionField(QWidget *parent)
    : RecordField(QStringLiteral("regions"), parent)
{
}

void RegionField::showRecord(const QSqlRecord &record)
{
    setText(record.value(QStringLiteral("name")).toString());
}

QWidget *RegionField::createPicker(QWidget *parent)
{
    return new Regions(parent);
}
