/*
 * Edits the treatments table through the shared NameForm, with one name column in the list. The
 * form is made in setupUi() and deleted in the destructor.
 */
#include "Treatments.h"

#include "NameForm.h"

Treatments::Treatments(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("treatments"), QString(), true, 0);
}

Treatments::~Treatments()
{
    delete m_ui;
}

QList<TableEditorField> Treatments::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Rodzaj obróbki")),
    };
}

void Treatments::setupUi()
{
    m_ui = new NameForm;
    m_ui->setupUi(centralWidget(), { QStringLiteral("Treatments"), QSize(400, 300), tr("Rodzaje obróbki"),
                                     tr("Rodzaj obróbki:"), QString(), false });
}
