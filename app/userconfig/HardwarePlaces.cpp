/*
 * Ties the generic table editor to `hardware_places`: the constructor names the table and the
 * column that links a row to its master, and the overrides supply the list columns, the starting
 * values and the form.
 */
#include "HardwarePlaces.h"
#include "ui_HardwarePlaces.h"

#include "FormCheck.h"

HardwarePlaces::HardwarePlaces(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("hardware_places"), QStringLiteral("user_id"), true, 0);
}

HardwarePlaces::~HardwarePlaces()
{
    delete m_ui;
}

QList<TableEditorField> HardwarePlaces::fields() const
{
    const auto plain = [](const char *column, const char *caption) {
        return TableEditorField(QLatin1String(column), QString::fromUtf8(caption), QString(), QString(),
                                QStringLiteral("id"), true);
    };
    return {plain("city", "Miejscowość"), plain("code", "Kod"), plain("street", "Ulica"),
            plain("localeNumberA", "Nr domu"), plain("localeNumberB", "Nr lokalu")};
}

QHash<QString, QVariant> HardwarePlaces::defaultValues() const
{
    // The same id that UserConfig passes to updateParentId(), so a place added there also appears
    // in its list.
    return {{QStringLiteral("user_id"), 1}};
}

void HardwarePlaces::setupUi()
{
    m_ui = new Ui::HardwarePlaces;
    m_ui->setupUi(centralWidget());
    FormCheck::setIdentifier(m_ui->code, Identifiers::PostalCode);
}
