#include "NeutralizationMethods.h"

#include "TableModel.h"

NeutralizationMethods::NeutralizationMethods(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("neutralization_methods"), QString(), false, 0);
    // Model column 3 is `order` once the undescribed columns are gone.
    model()->sort(3, Qt::AscendingOrder);
}

QList<TableEditorField> NeutralizationMethods::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Nazwa metody")),
        TableEditorField(QStringLiteral("description"), tr("Opis")),
        TableEditorField(QStringLiteral("comment"), tr("Uwagi")),
        TableEditorField(QStringLiteral("order"), tr("Kolejność"), QString(), QString(), QString(),
                         false),
    };
}

void NeutralizationMethods::setupUi()
{
    centralWidget()->setWindowTitle(tr("Metody unieszkodliwiania/odzysku"));
    // The methods are the database's own: the form and the record buttons stay hidden.
    TableEditor::setupUi();
}
