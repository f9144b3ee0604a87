/*
 * Edits the limits and hosts the lists that narrow each of them. The constructor starts the base
 * editor, which has the form built, and then binds the waste type buttons to the data mapper. The
 * link lists are child editors placed in group boxes of the form, so the form has to exist before
 * they are attached.
 */
#include "Limits.h"
#include "ui_Limits.h"

#include "LimitDumpingGrounds.h"
#include "LimitNeutralizationMethods.h"
#include "LimitOwners.h"
#include "LimitPlaces.h"
#include "LimitRegions.h"
#include "LimitWastes.h"
#include "catalogues/ChildEditor.h"

#include "ButtonGroup.h"
#include "DataMapper.h"
#include "FormCheck.h"

namespace {

// Owner types of limit_owners: the holder who hands the waste over, the one who accepts it.
const int Transferring = 0;
const int Receiving = 1;

} // namespace

Limits::Limits(QWidget *parent)
    : TableEditor(parent)
{
    // The form must be built by the time init returns, since the lines below use m_ui. Calling
    // init in the body also keeps m_ui from being reset by its nullptr initializer.
    init(QStringLiteral("limits"), QString(), true, 0);
    // The group lives outside the form, so it is bound by hand.
    auto *wasteType = new ButtonGroup(this);
    wasteType->setObjectName(QStringLiteral("wasteType"));
    // The group is a child widget outside any layout and would otherwise show up on the page
    // itself.
    wasteType->hide();
    // The ids start at 0 while the button names start at 1, so wasteType3 has id 2.
    wasteType->addButton(m_ui->wasteType1, 0);
    wasteType->addButton(m_ui->wasteType2, 1);
    wasteType->addButton(m_ui->wasteType3, 2);
    dataMapper()->addMapping(wasteType, QString());
}

Limits::~Limits()
{
    // The Ui object is no QObject, so no parent frees it; the widgets it points to belong to the
    // form.
    delete m_ui;
}

QList<TableEditorField> Limits::fields() const
{
    const QString id = QStringLiteral("id");
    const QString name = QStringLiteral("name");
    return {
        TableEditorField(name, tr("Nazwa")),
        TableEditorField(QStringLiteral("comment"), tr("Komentarz")),
        TableEditorField(QStringLiteral("weight"), tr("Masa")),
        TableEditorField(QStringLiteral("industrialWasteOperationType_id"), tr("Pochodzenie"),
                         QStringLiteral("industrial_waste_operation_types"), name, id),
        TableEditorField(QStringLiteral("industrialWasteManagementType_id"), tr("Zagospodarowanie"),
                         QStringLiteral("industrial_waste_management_types"), name, id),
    };
}

void Limits::setupUi()
{
    m_ui = new Ui::Limits;
    m_ui->setupUi(centralWidget());
    m_ui->weight->setSuffix(QStringLiteral("Mg"));
    // Each period is ordered on its own; the two are not compared with each other.
    FormCheck::orderDates(m_ui->industrialWasteDateFrom, m_ui->industrialWasteDateTo);
    FormCheck::orderDates(m_ui->industrialWasteManagementDateFrom, m_ui->industrialWasteManagementDateTo);
}

void Limits::prepareTables()
{
    ChildEditor::attach(this, new LimitWastes(this), m_ui->wastes);
    ChildEditor::attach(this, new LimitNeutralizationMethods(this), m_ui->neutralizationMethods);
    ChildEditor::attach(this, new LimitPlaces(this), m_ui->places);
    ChildEditor::attach(this, new LimitDumpingGrounds(this), m_ui->dumpingGrounds);
    // Both holder lists share the table limit_owners and differ only by type, so swapping the
    // constants would show handing-over holders in the accepting box and the reverse.
    ChildEditor::attach(this, new LimitOwners(Transferring, this), m_ui->ownersA);
    ChildEditor::attach(this, new LimitRegions(0, this), m_ui->regionsA);
    ChildEditor::attach(this, new LimitOwners(Receiving, this), m_ui->ownersB);
}
