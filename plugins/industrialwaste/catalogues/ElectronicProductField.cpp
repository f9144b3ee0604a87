/*
 * Shows a picked kind of equipment by name, with a tool tip that also gives its group, and opens
 * the equipment tree for picking. The group is a row of the same table, so showRecord reads it
 * separately through parent_id.
 */
#include "ElectronicProductField.h"

#include "CatalogueRecord.h"
#include "ElectronicProducts.h"

ElectronicProductField::ElectronicProductField(QWidget *parent)
    : RecordField(QStringLiteral("electronic_products"), parent)
{
}

void ElectronicProductField::showRecord(const QSqlRecord &record)
{
    // The tool tip is HTML, so a "<" in a name would be read as a tag without the escaping. A
    // column missing from an empty record gives empty text.
    const auto text = [](const QSqlRecord &row, const char *column) {
        return row.value(QLatin1String(column)).toString().toHtmlEscaped();
    };
    // A group has no parent: its group cells stay empty.
    const int groupId = record.value(QStringLiteral("parent_id")).toInt();
    const QSqlRecord group = groupId != 0
            ? CatalogueRecord::byId(QStringLiteral("electronic_products"), groupId)
            : QSqlRecord();

    setText(record.value(QStringLiteral("name")).toString());
    // The arg() with four texts fills all places in one pass, so a "%1" inside a name is not
    // replaced.
    setToolTip(tr("<table><tr><td><b>Numer i nazwa grupy sprzętu:</b></td></tr>"
                  "<tr><td>%1 %2</td></tr>"
                  "<tr><td><b>Numer i nazwa rodzaju sprzętu:</b></td></tr>"
                  "<tr><td>%3 %4</td></tr></table>")
                       .arg(text(group, "index"), text(group, "name"), text(record, "index"),
                            text(record, "name")));
}

QWidget *ElectronicProductField::createPicker(QWidget *parent)
{
    // ElectronicProducts is a plain widget and not a TableEditor, so its signals are connected by
    // hand.
    auto *picker = new ElectronicProducts(parent);
    connect(picker, &ElectronicProducts::accepted, this, &ElectronicProductField::accepted);
    connect(picker, &ElectronicProducts::rejected, this, &ElectronicProductField::rejected);
    connect(picker, &ElectronicProducts::currentRecordChanged, this,
            &ElectronicProductField::recordChanged);
    return picker;
}
