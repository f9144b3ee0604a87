/*
 * Sets up a rate list that can only be read: the constructor names the table and its sort,
 * fields() gives the visible columns, and setupUi() fills the central widget before the panel is
 * hidden.
 */
#include "PackagingProductionPrices.h"
#include "ui_PackagingProductionPrices.h"

PackagingProductionPrices::PackagingProductionPrices(QWidget *parent)
    : TableEditor(parent)
{
    // Sorted by the hidden id, which the list shows highest first.
    init(QStringLiteral("packaking_production_prices"), QString(), true, 0);
}

PackagingProductionPrices::~PackagingProductionPrices()
{
    // The Ui object has no QObject parent to free it; if setupUi() never ran, the pointer is null
    // and nothing happens.
    delete m_ui;
}

QList<TableEditorField> PackagingProductionPrices::fields() const
{
    return {
            TableEditorField(QStringLiteral("name"), tr("Rodzaj produktu")),
            TableEditorField(QStringLiteral("pkwiu"), tr("Symbol PKWiU")),
            TableEditorField(QStringLiteral("price"), tr("Jednostkowa stawka w zł za 1 kg")),
    };
}

void PackagingProductionPrices::setupUi()
{
    m_ui = new Ui::PackagingProductionPrices;
    m_ui->setupUi(centralWidget());
    formPanel()->hide();
}
