#include "SewageDecisions.h"
#include "ui_SewageDecisions.h"

#include "FormCheck.h"

SewageDecisions::SewageDecisions(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("sewage_decisions"), QString(), true, 0);
}

SewageDecisions::~SewageDecisions()
{
    delete m_ui;
}

QList<TableEditorField> SewageDecisions::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Decyzja")),
        TableEditorField(QStringLiteral("about"), tr("Znak")),
        TableEditorField(QStringLiteral("publisher"), tr("Organ wydający")),
        TableEditorField(QStringLiteral("dateFrom"), tr("Data wydania")),
        TableEditorField(QStringLiteral("dateTo"), tr("Termin ważności")),
    };
}

void SewageDecisions::setupUi()
{
    m_ui = new Ui::SewageDecisions;
    m_ui->setupUi(centralWidget());
    // A term of validity may not come before the date of issue.
    FormCheck::orderDates(m_ui->dateFrom, m_ui->dateTo);
    // A decision is of a kind, issued on a day.
    FormCheck::setRequired(m_ui->name);
    FormCheck::setRequired(m_ui->dateFrom);
}

