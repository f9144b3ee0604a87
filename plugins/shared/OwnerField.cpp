/*
 * Turns an owner's row into the field's text and tool tip and supplies the owner catalogue as its
 * picker; RecordField::setValue() reads the row and calls showRecord().
 */
#include "OwnerField.h"

#include "Owners.h"

OwnerField::OwnerField(QWidget *parent)
    : RecordField(QStringLiteral("owners"), parent)
{
}

void OwnerField::showRecord(const QSqlRecord &owner)
{
    const auto text = [&owner](const char *column) {
        return owner.value(QLatin1String(column)).toString();
    };
    setText(text("name"));
    // One arg() call fills all four places in a single pass, so a "%2" inside a stored name stays
    // as text.
    setPlainToolTip(tr("Nazwa: %1\nAdres: %2, %3 %4")
                       .arg(text("name"), text("street"), text("postalCode"), text("city")));
}

QWidget *OwnerField::createPicker(QWidget *parent)
{
    return new Owners(parent);
}
