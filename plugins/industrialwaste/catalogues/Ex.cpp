/*
 * Presents the table wastes through the TableEditor base, narrowed to the rows without an oldName,
 * with code, name and helper as columns.
 */
#include "Ex.h"
#include "ui_Ex.h"

#include "TableView.h"

Ex::Ex(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("wastes"), QString(), true, 1);
    // Ordered by the first column shown, its sort mark over it.
    table()->sortByColumn(1, Qt::AscendingOrder);
}

Ex::~Ex()
{
    delete m_ui;
}

QList<TableEditorField> Ex::fields() const
{
    // The code has to stay first, because the constructor sorts by the first column shown.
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
