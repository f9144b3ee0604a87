#include "Permissions.h"
#include "ui_Permissions.h"

#include "FormCheck.h"

Permissions::Permissions(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("permissions"), QString(), true, 0);
}

Permissions::~Permissions()
{
    delete m_ui;
}

QList<TableEditorField> Permissions::fields() const
{
    return {
        TableEditorField(QStringLiteral("aboutDecision"), tr("Znak decyzji")),
        TableEditorField(QStringLiteral("publisherName"), tr("Organ wydający")),
        TableEditorField(QStringLiteral("dateFrom"), tr("Data wydania")),
        TableEditorField(QStringLiteral("dateTo"), tr("Termin ważności")),
    };
}

void Permissions::setupUi()
{
    m_ui = new Ui::Permissions;
    m_ui->setupUi(centralWidget());
    // A term of validity may not come before the date of issue.
    FormCheck::orderDates(m_ui->dateFrom, m_ui->dateTo);
    // The annual summary finds the permissions of its year by their issue.
    FormCheck::setRequired(m_ui->dateFrom);
}

