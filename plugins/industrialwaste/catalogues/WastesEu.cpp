#include "WastesEu.h"
#include "ui_WastesEu.h"

#include "TableModel.h"

WastesEu::WastesEu(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("wastes_eu"), QString(), true, 2);
    model()->sort(1, Qt::AscendingOrder);
}

WastesEu::~WastesEu()
{
    delete m_ui;
}

QList<TableEditorField> WastesEu::fields() const
{
    return {
            TableEditorField(QStringLiteral("code"), tr("Kod")),
            TableEditorField(QStringLiteral("name"), tr("Opis")),
    };
}

void WastesEu::setupUi()
{
    m_ui = new Ui::WastesEu;
    m_ui->setupUi(centralWidget());
    formPanel()->hide();
}
