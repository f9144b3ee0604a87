/*
 * Lists the table regions by its one column, name, and edits it in the shared NameForm.
 */
#include "Regions.h"

#include "NameForm.h"

Regions::Regions(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("regions"), QString(), true, 0);
}

Regions::~Regions()
{
    delete m_ui;
}

QList<TableEditorField> Regions::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Nazwa")),
    };
}

void Regions::setupUi()
{
    m_ui = new NameForm;
    // Title, size and field caption are passed in, since NameForm serves other catalogues too.
    m_ui->setupUi(centralWidget(), { QStringLiteral("Regions"), QSize(400, 300),
                                     tr("Obszar działalności"), tr("Gmina/Powiat/Województwo:"),
                                     QString(), false });
}
