/*
 * Edits the rows of sewage_treatment_plants in a designer form and lists them by name, address and
 * contact columns. The form object made in setupUi() lives until the destructor.
 */
#include "SewageTreatmentPlants.h"
#include "ui_SewageTreatmentPlants.h"

#include "FormCheck.h"

SewageTreatmentPlants::SewageTreatmentPlants(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("sewage_treatment_plants"), QString(), true, 0);
}

SewageTreatmentPlants::~SewageTreatmentPlants()
{
    // Frees only the holder of widget pointers; the widgets themselves are children in the central
    // widget's tree.
    delete m_ui;
}

QList<TableEditorField> SewageTreatmentPlants::fields() const
{
    // The first text is the database column, the second the caption; the list and its filter show
    // the captions in this order.
    return {
        TableEditorField(QStringLiteral("name"), tr("Nazwa")),
        TableEditorField(QStringLiteral("city"), tr("Miejscowość")),
        TableEditorField(QStringLiteral("postalCode"), tr("Kod pocztowy")),
        TableEditorField(QStringLiteral("street"), tr("Ulica")),
        TableEditorField(QStringLiteral("streetHouse"), tr("Nr domu")),
        TableEditorField(QStringLiteral("streetLocale"), tr("Lokal")),
        TableEditorField(QStringLiteral("province"), tr("Województwo")),
        TableEditorField(QStringLiteral("commune"), tr("Gmina")),
        TableEditorField(QStringLiteral("phone"), tr("Telefon")),
        TableEditorField(QStringLiteral("fax"), tr("Fax")),
    };
}

void SewageTreatmentPlants::setupUi()
{
    m_ui = new Ui::SewageTreatmentPlants;
    m_ui->setupUi(centralWidget());
    FormCheck::setIdentifier(m_ui->postalCode, Identifiers::PostalCode);
}
