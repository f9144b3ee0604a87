#include "Ex.h"
#include "ui_Ex.h"

#include "TableModel.h"

Ex::Ex(QWidget *parent)
    : TableEditor(parent)
{
    // Column 4 lies beyond the model's columns and gives no order; the list
    // is ordered by code (model column 1).
    init(QStringLiteral("wastes"), QString(), true, 4);
    model()->sort(1, Qt::AscendingOrder);
}

Ex::~Ex()
{
    delete m_ui;
}

QList<TableEditorField> Ex::fields() const
{
    return {
            TableEditorField(QStringLiteral("code"), tr("Kod")),
            TableEditorField(QStringLiteral("name"), tr("Nazwa odpadu")),
            TableEditorField(QStringLiteral("helper"), tr("Opis odpadu")),
    };
}

void Ex::setupUi()
{
    m_ui = new Ui::Ex;
    m_ui->setupUi(centralWidget());
}

QString Ex::baseFilter() const
{
    return QStringLiteral("oldName is null");
}
