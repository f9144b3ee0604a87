/*
 * Shows the table waste_inverted_taxes as a plain searchable list, with the form panel hidden
 * after the form is built.
 */
#include "WasteInvertedTaxes.h"
#include "ui_WasteInvertedTaxes.h"

#include "TableModel.h"

WasteInvertedTaxes::WasteInvertedTaxes(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("waste_inverted_taxes"), QString(), false, 0);
    // Model column 1 is the first described field, name, so the rows run by symbol.
    model()->sort(1, Qt::AscendingOrder);
    // A name that is already set is kept.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WasteInvertedTaxes"));
}

WasteInvertedTaxes::~WasteInvertedTaxes()
{
    delete m_ui;
}

QList<TableEditorField> WasteInvertedTaxes::fields() const
{
    return {
            TableEditorField(QStringLiteral("name"), tr("Symbol PKWiU")),
            TableEditorField(QStringLiteral("description"), tr("Nazwa towaru (grupy towarów)")),
    };
}

void WasteInvertedTaxes::setupUi()
{
    m_ui = new Ui::WasteInvertedTaxes;
    m_ui->setupUi(centralWidget());
    formPanel()->hide();
}
