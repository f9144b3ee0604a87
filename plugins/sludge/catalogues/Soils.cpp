/*
 * Edits the soils table, whose list has a single name column, through the shared NameForm instead
 * of a designer form.
 */
#include "Soils.h"

#include "NameForm.h"

Soils::Soils(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("soils"), QString(), true, 0);
}

Soils::~Soils()
{
    delete m_ui;
}

QList<TableEditorField> Soils::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Nazwa")),
    };
}

void Soils::setupUi()
{
    // Made here and deleted in the destructor.
    m_ui = new NameForm;
    m_ui->setupUi(centralWidget(), { QStringLiteral("Soils"), QSize(400, 300), tr("Typy gleby"),
                                     tr("Nazwa:"), QString(), false });
}
