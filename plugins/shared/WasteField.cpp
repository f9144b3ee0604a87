#include "WasteField.h"

#include "CatalogueRecord.h"
#include "Wastes.h"

WasteField::WasteField(QWidget *parent)
    : SpecialField(parent)
{
    connect(this, &SpecialField::valueChanged, this, &WasteField::aaa);
}

void WasteField::aaa(int a)
{
    setValue(a);
}

void WasteField::setValue(const int &value)
{
    m_value = value;
    const QSqlRecord waste = value != 0 ? CatalogueRecord::byId(QStringLiteral("wastes"), value)
                                        : QSqlRecord();
    if (waste.isEmpty()) {
        clear();
        setToolTip(QString());
        return;
    }
    const QString code = waste.value(QStringLiteral("code")).toString();
    const QString name = waste.value(QStringLiteral("name")).toString();
    setText(QStringLiteral("[%1] %2").arg(code, name));
    setToolTip(tr("<b>Kod:</b> %1<br/><b>Nazwa:</b> %2")
                       .arg(code.toHtmlEscaped(), name.toHtmlEscaped()));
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
