/*
 * Edits the rows of sewage_places in a designer form and lists them by five location columns.
 */
#include "SewagePlaces.h"
#include "ui_SewagePlaces.h"

SewagePlaces::SewagePlaces(QWidget *parent)
    : TableEditor(parent)
{
    // Called from this constructor's body because fields() and setupUi() cannot be reached as
    // overrides while the TableEditor part is still being built.
    init(QStringLiteral("sewage_places"), QString(), true, 0);
}

SewagePlaces::~SewagePlaces()
{
    delete m_ui;
}

QList<TableEditorField> SewagePlaces::fields() const
{
    return {
        TableEditorField(QStringLiteral("province"), tr("Województwo")),
        TableEditorField(QStringLiteral("district"), tr("Powiat")),
        TableEditorField(QStringLiteral("commune"), tr("Gmina")),
        TableEditorField(QStringLiteral("numberA"), tr("Numer działki")),
        TableEditorField(QStringLiteral("numberB"), tr("Numer obrębu")),
    };
}

void SewagePlaces::setupUi()
{
    m_ui = new Ui::SewagePlaces;
    m_ui->setupUi(centralWidget());
}
