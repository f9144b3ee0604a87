/*
 * Shows a waste as "[code] name" and builds the Wastes tree as its picker, whose signals are
 * passed on as the field's own.
 */
#include "WasteField.h"

#include "Wastes.h"

WasteField::WasteField(QWidget *parent)
    : RecordField(QStringLiteral("wastes"), parent)
{
}

void WasteField::showRecord(const QSqlRecord &waste)
{
    const QString code = waste.value(QStringLiteral("code")).toString();
    const QString name = waste.value(QStringLiteral("name")).toString();
    setText(QStringLiteral("[%1] %2").arg(code, name));
    // The tool tip is rich text, so code and name are escaped first.
    setToolTip(tr("<b>Kod:</b> %1<br/><b>Nazwa:</b> %2")
                       .arg(code.toHtmlEscaped(), name.toHtmlEscaped()));
    // A long name is shown from its start.
    setCursorPosition(0);
}

QWidget *WasteField::createPicker(QWidget *parent)
{
    auto *picker = new Wastes(parent);
    connect(picker, &Wastes::accepted, this, &WasteField::accepted);
    connect(picker, &Wastes::rejected, this, &WasteField::rejected);
    connect(picker, &Wastes::currentRecordChanged, this, &WasteField::recordChanged);
    return picker;
}
