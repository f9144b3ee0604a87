#include "InvoiceProducts.h"
#include "ui_InvoiceProducts.h"

#include "PickerDialog.h"

#include "documents/TaxRate.h"

#include "CatalogueRecord.h"
#include "FieldRule.h"
#include "Wastes.h"

#include <QScopedPointer>

InvoiceProducts::InvoiceProducts(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("invoice_products"), QStringLiteral("invoice_id"), true, 0);
}

InvoiceProducts::~InvoiceProducts()
{
    delete m_ui;
}

QList<TableEditorField> InvoiceProducts::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Nazwa towaru")),
        TableEditorField(QStringLiteral("count"), tr("Ilość")),
        TableEditorField(QStringLiteral("price"), tr("Cena")),
        TableEditorField(QStringLiteral("tax"), tr("Podatek")),
    };
}

void InvoiceProducts::setupUi()
{
    m_ui = new Ui::InvoiceProducts;
    m_ui->setupUi(centralWidget());
    // The rate is a free text; only what TaxRate reads as a rate, or a text
    // that means no tax, can be saved.
    FieldRule::attach(m_ui->tax, TaxRate::problem);
    connect(m_ui->selectProduct, &QToolButton::clicked, this, &InvoiceProducts::selectProduct);
}

void InvoiceProducts::selectProduct()
{
    QScopedPointer<PickerDialog, QScopedPointerDeleteLater> dialog(new PickerDialog(this));
    Wastes *picker = dialog->place(new Wastes(dialog.data()));
    dialog->resize(picker->size());
    if (dialog->exec() != QDialog::Accepted)
        return;

    const QSqlRecord waste = CatalogueRecord::byId(QStringLiteral("wastes"), picker->currentId());
    if (waste.isEmpty())
        return;
    // Set like typed text, so the item counts as edited.
    m_ui->unit->setText(QStringLiteral("Mg"));
    m_ui->name->setText(waste.value(QStringLiteral("code")).toString() + QStringLiteral(" - ")
                        + waste.value(QStringLiteral("name")).toString());
}
