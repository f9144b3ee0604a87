#include "PackagingProductField.h"

#include "CatalogueRecord.h"
#include "PackagingProducts.h"

PackagingProductField::PackagingProductField(QWidget *parent)
    : SpecialField(parent)
{
    connect(this, &SpecialField::valueChanged, this, &PackagingProductField::aaa);
}

void PackagingProductField::aaa(int a)
{
    setValue(a);
}

void PackagingProductField::setValue(const int &value)
{
    m_value = value;
    const QSqlRecord product = value != 0
            ? CatalogueRecord::byId(QStringLiteral("packaging_products"), value)
            : QSqlRecord();
    if (product.isEmpty()) {
        clear();
        setToolTip(QString());
        return;
    }
    const QString index = product.value(QStringLiteral("index")).toString();
    const QString name = product.value(QStringLiteral("name")).toString();
    QString pkwiu = product.value(QStringLiteral("pkwiu")).toString();
    if (pkwiu.isEmpty())
        pkwiu = tr("bez znaczenia");
    setText(QStringLiteral("[%1] %2").arg(index, name));
    setToolTip(tr("Indeks: %1\nNazwa: %2\nPKWiU: %3").arg(index, name, pkwiu));
}

QWidget *PackagingProductField::createPicker(QWidget *parent)
{
    auto *picker = new PackagingProducts(m_batteriesOnly, parent);
    connect(picker, &PackagingProducts::accepted, this, &PackagingProductField::accepted);
    connect(picker, &PackagingProducts::rejected, this, &PackagingProductField::rejected);
    connect(picker, &PackagingProducts::currentRecordChanged, this,
            &PackagingProductField::recordChanged);
    return picker;
}
