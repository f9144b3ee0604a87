/*
 * Edits the pollutant release records in a form that checks itself. New records start with the
 * newest user row, the list shows pollutant and release route by name through their ids, and the
 * form demands a period, a pollutant and a route before the amounts are compared.
 */
#include "PRTRS.h"
#include "ui_PRTRS.h"

#include "FormCheck.h"
#include "Sql.h"

#include <QSqlQuery>

PRTRS::PRTRS(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("prtrs"), QString(), true, 0);
}

PRTRS::~PRTRS()
{
    // Frees only the struct of pointers; the widgets go with the form.
    delete m_ui;
}

QList<TableEditorField> PRTRS::fields() const
{
    const QString id = QStringLiteral("id");
    const QString name = QStringLiteral("name");
    return {
        TableEditorField(QStringLiteral("prtrWaste_id"), tr("Nazwa zanieczyszczenia"), QStringLiteral("prtr_wastes"),
                         name, id),
        TableEditorField(QStringLiteral("prtrMethod_id"), tr("Sposób uwolnienia"), QStringLiteral("prtr_methods"),
                         name, id),
        TableEditorField(QStringLiteral("methodCode"), tr("Kod")),
        TableEditorField(QStringLiteral("dateFrom"), tr("Od")),
        TableEditorField(QStringLiteral("dateTo"), tr("Do")),
    };
}

QHash<QString, QVariant> PRTRS::defaultValues() const
{
    QHash<QString, QVariant> values;
    // The highest id stands for the newest details. On an empty users table MAX still returns one
    // row holding NULL, so user_id is then set to null; if the query fails, no default is given at
    // all.
    QSqlQuery query;
    if (Sql::exec(query, QStringLiteral("SELECT MAX(id) as `max` FROM users")) && Sql::next(query))
        values.insert(QStringLiteral("user_id"), query.value(0));
    return values;
}

void PRTRS::setupUi()
{
    m_ui = new Ui::PRTRS;
    m_ui->setupUi(centralWidget());
    // Both amounts carry the same unit, which the comparison of amountB with amountA at the end
    // relies on.
    const QString kilograms = QStringLiteral("kg");
    m_ui->amountA->setSuffix(kilograms);
    m_ui->amountB->setSuffix(kilograms);
    FormCheck::orderDates(m_ui->dateFrom, m_ui->dateTo);
    // The report of a year takes the entries whose period lies in it.
    FormCheck::setRequired(m_ui->dateFrom);
    FormCheck::setRequired(m_ui->dateTo);
    // A release is of a pollutant, released in a way.
    FormCheck::setRequired(m_ui->prtrWaste_id);
    FormCheck::setRequired(m_ui->prtrMethod_id);
    // The amount released by accident is contained in the total.
    FormCheck::notAbove({ m_ui->amountB }, m_ui->amountA);
}
