/*
 * Edits the facilities as a master table with two detail editors, one for wastes and one for
 * decisions. setupUi() builds the form with its identifier checks, units and capacity limits, and
 * prepareTables() then hangs the details on widgets of that form, so it relies on setupUi() having
 * run.
 */
#include "NeutralizationObjects.h"
#include "ui_NeutralizationObjects.h"

#include "ChildEditor.h"
#include "FormCheck.h"
#include "NeutralizationObjectDecisions.h"
#include "NeutralizationObjectWastes.h"

NeutralizationObjects::NeutralizationObjects(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("neutralization_objects"), QString(), true, 0);
}

NeutralizationObjects::~NeutralizationObjects()
{
    // Frees only the generated structure of pointers; the widgets it points to belong to their Qt
    // parents.
    delete m_ui;
}

QList<TableEditorField> NeutralizationObjects::fields() const
{
    return {
            TableEditorField(QStringLiteral("objectName"), tr("Nazwa")),
            TableEditorField(QStringLiteral("objectProvince"), tr("Województwo")),
            TableEditorField(QStringLiteral("objectCommune"), tr("Gmina")),
            TableEditorField(QStringLiteral("objectCity"), tr("Miasto")),
            TableEditorField(QStringLiteral("objectStreet"), tr("Ulica")),
    };
}

void NeutralizationObjects::setupUi()
{
    m_ui = new Ui::NeutralizationObjects;
    m_ui->setupUi(centralWidget());
    FormCheck::setIdentifier(m_ui->objectCode, Identifiers::PostalCode);
    FormCheck::setIdentifier(m_ui->ownerCode, Identifiers::PostalCode);
    FormCheck::setIdentifier(m_ui->ownerNIP, Identifiers::Nip);
    FormCheck::setIdentifier(m_ui->ownerREGON, Identifiers::Regon);
    // The three capacities share one unit, which lets their plain numbers be compared below.
    const QString cubicMetres = QStringLiteral("m<sup>3</sup>");
    m_ui->capacityA->setSuffix(cubicMetres);
    m_ui->capacityB->setSuffix(cubicMetres);
    m_ui->capacityC->setSuffix(cubicMetres);
    m_ui->surface->setSuffix(QStringLiteral("m<sup>2</sup>"));
    // The filled and the remaining capacity are parts of the whole.
    FormCheck::notAbove({ m_ui->capacityB, m_ui->capacityC }, m_ui->capacityA);
}

void NeutralizationObjects::prepareTables()
{
    // Both details link their rows by neutralizationObject_id, so a further detail of the facility
    // needs such a column in its table and a widget on the form to sit in.
    ChildEditor::attach(this, new NeutralizationObjectWastes(this), m_ui->wastes);
    ChildEditor::attach(this, new NeutralizationObjectDecisions(this), m_ui->decisions);
}
