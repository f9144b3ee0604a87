#include "StoragePurposeTypes.h"

#include "NameForm.h"
#include "TableModel.h"

StoragePurposeTypes::StoragePurposeTypes(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("storage_purpose_types"), QString(), false, 0);
    // Model column 3 is `order` once the undescribed columns are gone.
    model()->sort(3, Qt::AscendingOrder);
}

StoragePurposeTypes::~StoragePurposeTypes()
{
    delete m_ui;
}

QList<TableEditorField> StoragePurposeTypes::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Cel magazynowania odpadów")),
        TableEditorField(QStringLiteral("comment"), tr("Uwagi")),
        TableEditorField(QStringLiteral("order"), tr("Kolejność"), QString(), QString(), QString(),
                         false),
    };
}

void StoragePurposeTypes::setupUi()
{
    m_ui = new NameForm;
    m_ui->setupUi(centralWidget(), { QStringLiteral("StoragePurposeTypes"), QSize(677, 462),
                                     tr("Cele magazynowania odpadów"),
                                     tr("Cel magazynowania odpadów:") });
    // The rows are the database's own: the form and the record buttons stay hidden.
    TableEditor::setupUi();
}
