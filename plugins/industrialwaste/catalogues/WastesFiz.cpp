/*
 * Lists the table wastes_fiz sorted by kind of waste, on the base EditOnlyTableEditor, with a form
 * in the central widget.
 */
#include "WastesFiz.h"
#include "ui_WastesFiz.h"

#include "TableView.h"

WastesFiz::WastesFiz(QWidget *parent)
    : EditOnlyTableEditor(parent)
{
    init(QStringLiteral("wastes_fiz"), QString(), true, 1);
    // Ordered by the first column shown, its sort mark over it.
    table()->sortByColumn(1, Qt::AscendingOrder);
}

WastesFiz::~WastesFiz()
{
    // The Ui object has no parent that would free it, unlike its widgets.
    delete m_ui;
}

QList<TableEditorField> WastesFiz::fields() const
{
    return {
            TableEditorField(QStringLiteral("name"), tr("Kod oraz rodzaj odpadu")),
            TableEditorField(QStringLiteral("proces"), tr("Proces odzysku")),
    };
}

void WastesFiz::setupUi()
{
    m_ui = new Ui::WastesFiz;
    m_ui->setupUi(centralWidget());
}
