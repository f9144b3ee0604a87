/*
 * Shows the chosen landfill by its name and offers the full DumpingGrounds editor, detail tabs
 * included, for picking another.
 */
#include "DumpingGroundField.h"

#include "DumpingGrounds.h"

DumpingGroundField::DumpingGroundField(QWidget *parent)
    : RecordField(QStringLiteral("dumping_grounds"), parent)
{
}

void DumpingGroundField::showRecord(const QSqlRecord &record)
{
    setText(record.value(QStringLiteral("name")).toString());
}

QWidget *DumpingGroundField::createPicker(QWidget *parent)
{
    return new DumpingGrounds(parent);
}
