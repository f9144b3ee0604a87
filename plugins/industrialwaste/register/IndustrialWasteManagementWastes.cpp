/*
 * Edits rows of industrial_wastes, here as children of a management through
 * industrialWasteManagement_id. init() builds the form by way of setupUi(), and defaultValues()
 * stamps a new row with a user and the production type, so that waste, mass and date are left to
 * the user.
 */
#include "IndustrialWasteManagementWastes.h"
#include "ui_IndustrialWasteManagementWastes.h"

#include "FormCheck.h"

#include "Sql.h"

#include <QSqlQuery>

namespace {

// The operation type "Wytworzenie odpadów".
const int WasteProduction = 5;

} // namespace

IndustrialWasteManagementWastes::IndustrialWasteManagementWastes(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("industrial_wastes"), QStringLiteral("industrialWasteManagement_id"), true, 0);
}

IndustrialWasteManagementWastes::~IndustrialWasteManagementWastes()
{
    delete m_ui;
}

QList<TableEditorField> IndustrialWasteManagementWastes::fields() const
{
    return {
        TableEditorField(QStringLiteral("waste_id"), tr("Odpad"), QStringLiteral("wastes"),
                         QStringLiteral("helper"), QStringLiteral("id")),
        TableEditorField(QStringLiteral("originWeight"), tr("Masa")),
        TableEditorField(QStringLiteral("originDate"), tr("Data")),
    };
}

QHash<QString, QVariant> IndustrialWasteManagementWastes::defaultValues() const
{
    QHash<QString, QVariant> values;
    QSqlQuery query;
    if (Sql::exec(query, QStringLiteral("SELECT MAX(id) as `max` FROM users")) && Sql::next(query))
        values.insert(QStringLiteral("user_id"), query.value(0));
    // This is the type's id in the database, not its position in a combo box; operationRows() of
    // the register finds the same operation at position 1.
    values.insert(QStringLiteral("industrialWasteOperationType_id"), WasteProduction);
    return values;
}

void IndustrialWasteManagementWastes::setupUi()
{
    m_ui = new Ui::IndustrialWasteManagementWastes;
    m_ui->setupUi(centralWidget());
    FormCheck::setRequired(m_ui->originDate);
    m_ui->originWeight->setSuffix(QStringLiteral("Mg"));
}
