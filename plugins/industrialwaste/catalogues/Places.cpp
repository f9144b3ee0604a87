/*
 * Lists the table places and edits its rows in a form built inside the central widget.
 */
#include "Places.h"
#include "ui_Places.h"

Places::Places(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("places"), QString(), true, 0);
}

Places::~Places()
{
    // The Ui object is no QObject, so no parent would free it.
    delete m_ui;
}

QList<TableEditorField> Places::fields() const
{
    return {
        TableEditorField(QStringLiteral("address"), tr("Adres")),
        TableEditorField(QStringLiteral("commune"), tr("Gmina")),
        TableEditorField(QStringLiteral("district"), tr("Powiat")),
    };
}

void Places::setupUi()
{
    m_ui = new Ui::Places;
    m_ui->setupUi(centralWidget());
}
