#include "OwnerField.h"

#include "CatalogueRecord.h"
#include "Owners.h"

OwnerField::OwnerField(QWidget *parent)
    : SpecialField(parent)
{
    connect(this, &SpecialField::valueChanged, this, &OwnerField::aaa);
}

void OwnerField::aaa(int a)
{
    setValue(a);
}

void OwnerField::setValue(const int &value)
{
    m_value = value;
    const QSqlRecord owner = value != 0 ? CatalogueRecord::byId(QStringLiteral("owners"), value)
                                        : QSqlRecord();
    if (owner.isEmpty()) {
        clear();
        setToolTip(QString());
        return;
    }
    const auto text = [&owner](const char *column) {
        return owner.value(QLatin1String(column)).toString();
    };
    setText(text("name"));
    setToolTip(tr("Nazwa: %1\nAdres: %2, %3 %4")
                       .arg(text("name"), text("street"), text("postalCode"), text("city")));
}

QWidget *OwnerField::createPicker(QWidget *parent)
{
    return new Owners(parent);
}
