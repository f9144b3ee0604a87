/*
 * Shows the table wastes_eu as a searchable list sorted by code; the form is still built, then its
 * panel is hidden.
 */
#include "WastesEu.h"
#include "ui_WastesEu.h"

#include "TableView.h"

WastesEu::WastesEu(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("wastes_eu"), QString(), true, 1);
    // Ordered by the first column shown, its sort mark over it.
    table()->sortByColumn(1, Qt::AscendingOrder);
}

WastesEu::~WastesEu()
{
    // The Ui object has no parent that would free it, unlike its widgets.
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
