/*
 * Shows a packaging product as "[index] name" with its PKWiU in the tool tip, and opens the
 * product tree as picker, passing on the restriction to batteries as it stands at that moment.
 */
#include "PackagingProductField.h"

#include "PackagingProducts.h"

PackagingProductField::PackagingProductField(QWidget *parent)
    : RecordField(QStringLiteral("packaging_products"), parent)
{
}

void PackagingProductField::showRecord(const QSqlRecord &product)
{
    const QString index = product.value(QStringLiteral("index")).toString();
    const QString name = product.value(QStringLiteral("name")).toString();
    QString pkwiu = product.value(QStringLiteral("pkwiu")).toString();
    if (pkwiu.isEmpty())
        pkwiu = tr("bez znaczenia");
    setText(QStringLiteral("[%1] %2").arg(index, name));
    setPlainToolTip(tr("Indeks: %1\nNazwa: %2\nPKWiU: %3").arg(index, name, pkwiu));
}

QWidget *PackagingProductField::createPicker(QWidget *parent)
{
    auto *picker = new PackagingProducts(m_batteriesOnly, parent);
    // The picker's results reach the field through these connections. currentRecordChanged is also
    // sent for groups; the picker keeps those from being accepted by disabling its OK button.
    connect(picker, &PackagingProducts::accepted, this, &PackagingProductField::accepted);
    connect(picker, &PackagingProducts::rejected, this, &PackagingProductField::rejected);
    connect(picker, &PackagingProducts::currentRecordChanged, this,
            &PackagingProductField::recordChanged);
    return picker;
}
