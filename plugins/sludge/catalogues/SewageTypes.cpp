/*
 * Edits the rows of sewage_types in a designer form, of which the list shows just the name.
 * setupUi() also gives the number edits their units.
 */
#include "SewageTypes.h"
#include "ui_SewageTypes.h"

SewageTypes::SewageTypes(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("sewage_types"), QString(), true, 0);
}

SewageTypes::~SewageTypes()
{
    delete m_ui;
}

QList<TableEditorField> SewageTypes::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Nazwa osadu")),
    };
}

void SewageTypes::setupUi()
{
    m_ui = new Ui::SewageTypes;
    m_ui->setupUi(centralWidget());
    // The units of the measured values; the pH has none.
    const QString dryMass = QStringLiteral("% s.m.");
    // Suffixes can be set only after the form's setupUi() has made the edits. valueI is the one
    // value that gets none.
    m_ui->valueA->setSuffix(QStringLiteral("%"));
    for (NumberEdit *value : { m_ui->valueB, m_ui->valueC, m_ui->valueD, m_ui->valueE,
                               m_ui->valueF, m_ui->valueG })
        value->setSuffix(dryMass);
    // Counted per kilogram of dry mass, so valueH stays out of the loop above.
    m_ui->valueH->setSuffix(QStringLiteral("l. / kg s.m. osadu"));
    for (NumberEdit *metal : { m_ui->metalA, m_ui->metalB, m_ui->metalC, m_ui->metalD,
                               m_ui->metalE, m_ui->metalF, m_ui->metalG })
        metal->setSuffix(QStringLiteral("mg/kg s.m."));
}
