/*
 * Gives RecordField its table, shown text and picker for places; a NULL address shows as empty
 * text.
 */
#include "PlaceField.h"

#include "Places.h"

PlaceField::PlaceField(QWidget *parent)
    : RecordField(QStringLiteral("places"), parent)
{
}

void PlaceField::showRecord(const QSqlRecord &record)
{
    setText(record.value(QStringLiteral("address")).toString());
}

QWidget *PlaceField::createPicker(QWidget *parent)
{
    return new Places(parent);
}
