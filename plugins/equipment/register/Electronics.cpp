#include "Electronics.h"
#include "ui_Electronics.h"

#include "ElectronicKinds.h"
#include "ElectronicManagements.h"
#include "ElectronicWastes.h"

#include "ButtonGroup.h"
#include "DataMapper.h"
#include "DateEdit.h"
#include "FormCheck.h"
#include "NumberEdit.h"
#include "Sql.h"

#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

// The equipment group "Sprzęt oświetleniowy", whose records give the mass of
// lighting fixtures.
constexpr int LightingGroup = 205;

} // namespace

Electronics::Electronics(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("electronics"), QString(), true, 0);

    // The destination of the equipment: 0 households, 1 other users.
    auto *target = new ButtonGroup(this);
    target->setObjectName(QStringLiteral("target"));
    target->addButton(m_ui->targetA, 0);
    target->addButton(m_ui->targetB, 1);
    dataMapper()->addMapping(target, QString());

    connect(this, &TableEditor::currentRowChanged, this, &Electronics::rowChanged);
}

Electronics::~Electronics()
{
    delete m_ui;
}

QList<TableEditorField> Electronics::fields() const
{
    return {
        TableEditorField(QStringLiteral("electronicProduct_id"), tr("Grupa sprzętu"),
                         QStringLiteral("electronic_products"), QStringLiteral("name"),
                         QStringLiteral("id"), true),
        TableEditorField(QStringLiteral("date"), tr("Data operacji")),
    };
}

void Electronics::setupUi()
{
    m_ui = new Ui::Electronics;
    m_ui->setupUi(centralWidget());
    // Without it the record counts in no report of a period.
    FormCheck::setRequired(m_ui->date);
    for (NumberEdit *mass : {m_ui->hardwareWeightAmount, m_ui->houseWeight, m_ui->lightWeight,
                             m_ui->otherWeight, m_ui->hardwareWeight, m_ui->batteryWeight})
        mass->setSuffix(QStringLiteral("kg"));
    for (NumberEdit *count : {m_ui->hardwareCount, m_ui->batteryCount}) {
        count->setSuffix(QStringLiteral("szt."));
        count->setType(NumberEdit::IntegerNumber);
    }
    m_ui->scrollArea->setBackgroundRole(QPalette::Base);
    m_ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    m_ui->battery->setBatteriesOnly(true);
    // What came from households and from other sources is part of all that
    // was collected; the lighting fixtures are part of the equipment placed.
    FormCheck::notAbove({ m_ui->houseWeight, m_ui->otherWeight }, m_ui->hardwareWeightAmount);
    FormCheck::notAbove({ m_ui->lightWeight }, m_ui->hardwareWeight);
    // The record's kinds, held by the form until it is saved.
    m_kinds = new ElectronicKinds(dataMapper(), m_ui->items);
    connect(m_ui->electronicProduct_id, &SpecialField::valueChanged, this,
            &Electronics::updateProducts);
    // No record is shown yet, so no group.
    batteryChanged();
}

void Electronics::prepareTables()
{
    auto *managements = new ElectronicManagements(this);
    connect(this, &TableEditor::currentIdChanged, managements, &TableEditor::updateParentId);
    (new QVBoxLayout(m_ui->managements))->addWidget(managements);
    // Used equipment is managed after it was collected.
    FormCheck::orderDates(m_ui->operationDate, managements->findChild<DateEdit *>(QStringLiteral("date")));

    auto *wastes = new ElectronicWastes(this);
    connect(this, &TableEditor::currentIdChanged, wastes, &TableEditor::updateParentId);
    (new QVBoxLayout(m_ui->wastes))->addWidget(wastes);
}

QHash<QString, QVariant> Electronics::defaultValues() const
{
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT MAX(id) as `max` FROM users")) || !Sql::next(query))
        return {};
    // Without any company data the record gets no user (NULL).
    return {{QStringLiteral("user_id"), query.value(0)}};
}

void Electronics::updateProducts()
{
    if (currentId() == 0)
        return;
    // The picker hands back 0 only when it was cancelled: the record's kinds
    // stay as they are, whatever was selected in the cancelled picker.
    if (m_ui->electronicProduct_id->value() != 0)
        m_kinds->choose(m_ui->electronicProduct_id->selectedIds());
    batteryChanged();
}

void Electronics::rowChanged()
{
    // The record's kinds are listed by now (ElectronicKinds).
    batteryChanged();
}

void Electronics::batteryChanged()
{
    const bool lighting = m_ui->electronicProduct_id->value() == LightingGroup;
    m_ui->lightingMassNote->setVisible(lighting);
    m_ui->lightWeight->setVisible(lighting);
}
