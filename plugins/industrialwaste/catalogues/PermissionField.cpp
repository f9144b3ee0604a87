/*
 * Gives RecordField its table, shown text and picker for permits; a record without an
 * aboutDecision value leaves the text empty.
 */
#include "PermissionField.h"

#include "Permissions.h"

PermissionField::PermissionField(QWidget *parent)
    : RecordField(QStringLiteral("permissions"), parent)
{
}

void PermissionField::showRecord(const QSqlRecord &record)
{
    setText(record.value(QStringLiteral("aboutDecision")).toString());
}

QWidget *PermissionField::createPicker(QWidget *parent)
{
    return new Permissions(parent);
}
