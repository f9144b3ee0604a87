/*
 * Edits the landfills and hosts three detail editors for the current one. setupUi creates the form
 * and sets its checks and units; prepareTables puts the detail editors into containers of that
 * form, so it needs m_ui to be set. Each detail editor is connected to this editor's
 * currentIdChanged, so moving to another landfill moves all three.
 */
#include "DumpingGrounds.h"
#include "ui_DumpingGrounds.h"

#include "ChildEditor.h"
#include "DumpingGroundDecisions.h"
#include "DumpingGroundOtherWastes.h"
#include "DumpingGroundWastes.h"

#include "FormCheck.h"

DumpingGrounds::DumpingGrounds(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("dumping_grounds"), QString(), true, 0);
}

DumpingGrounds::~DumpingGrounds()
{
    delete m_ui;
}

QList<TableEditorField> DumpingGrounds::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Nazwa składowiska")),
        TableEditorField(QStringLiteral("city"), tr("Miasto")),
        TableEditorField(QStringLiteral("dumpingGroundType_id"), tr("Typ składowiska"),
                         QStringLiteral("dumping_ground_types"), QStringLiteral("name"),
                         QStringLiteral("id")),
    };
}

void DumpingGrounds::prepareTables()
{
    // All three start as children of this editor and pass to their containers when the layout
    // takes them, so none has to be deleted by hand.
    ChildEditor::attach(this, new DumpingGroundWastes(this), m_ui->wastes);
    ChildEditor::attach(this, new DumpingGroundDecisions(this), m_ui->decisions);
    ChildEditor::attach(this, new DumpingGroundOtherWastes(this), m_ui->otherWastes);
}

void DumpingGrounds::setupUi()
{
    m_ui = new Ui::DumpingGrounds;
    m_ui->setupUi(centralWidget());
    // The landfill's and its operator's.
    FormCheck::setIdentifier(m_ui->postalCode, Identifiers::PostalCode);
    FormCheck::setIdentifier(m_ui->regonNumber, Identifiers::Regon);
    FormCheck::setIdentifier(m_ui->taxpayerNumber, Identifiers::Nip);
    FormCheck::setIdentifier(m_ui->personCode, Identifiers::PostalCode);
    FormCheck::setIdentifier(m_ui->personRegon, Identifiers::Regon);
    FormCheck::setIdentifier(m_ui->personNip, Identifiers::Nip);

    for (NumberEdit *count : { m_ui->acommodationCount, m_ui->acommodationCountUsed,
                               m_ui->acommodationCountClosed })
        count->setType(NumberEdit::IntegerNumber);
    // The used and closed counts are held against the total count, and the filled capacity against
    // the entire one. With a total of 8, for example, a used count of 9 breaks the rule.
    FormCheck::notAbove({ m_ui->acommodationCountUsed, m_ui->acommodationCountClosed },
                        m_ui->acommodationCount);
    FormCheck::notAbove({ m_ui->capacityFilled }, m_ui->capacityEntire);

    // The superscript is markup, so it appears as a raised digit only where the suffix is drawn as
    // rich text.
    const QString cubic = QStringLiteral("m<sup>3</sup>");
    m_ui->beltWidth->setSuffix(QStringLiteral("m"));
    m_ui->capacityEntire->setSuffix(cubic);
    m_ui->capacityFilled->setSuffix(cubic);
    m_ui->capacityOther->setSuffix(cubic);
    m_ui->surface->setSuffix(QStringLiteral("m<sup>2</sup>"));
    m_ui->containerCapacity->setSuffix(cubic);
    // The slope of the basin, in per cent as the landfill section prints it.
    m_ui->tureenAngle->setSuffix(QStringLiteral("%"));
}
