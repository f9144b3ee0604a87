/*
 * Sets up a table editor for the "sewages" records and adds units and rules to its form. The
 * constructor names the table, fields() describes the columns with the catalogues they join, and
 * setupUi() creates the form object that the destructor frees.
 */
#include "Sewages.h"
#include "ui_Sewages.h"

#include "FormCheck.h"

#include <QLayout>

Sewages::Sewages(QWidget *parent)
    : TableEditor(parent)
{
    // Called from this constructor's body, so a virtual call made during it reaches the overrides
    // of this class.
    init(QStringLiteral("sewages"), QString(), true, 0);
}

Sewages::~Sewages()
{
    // Still null if setupUi() never ran, which delete accepts.
    delete m_ui;
}

QList<TableEditorField> Sewages::fields() const
{
    // A hidden relation still joins its catalogue, so the search box finds
    // records by the related id.
    const auto hidden = [](const char *column, const char *table) {
        // The text column is the id as well, where the listed relations show the catalogue's name.
        return TableEditorField(QString::fromLatin1(column), QString(), QString::fromLatin1(table),
                                QStringLiteral("id"), QStringLiteral("id"), false);
    };
    const QString id = QStringLiteral("id");
    const QString name = QStringLiteral("name");
    return {
        TableEditorField(QStringLiteral("sewageType_id"), tr("Osad"), QStringLiteral("sewage_types"),
                         name, id, true),
        TableEditorField(QStringLiteral("soil_id"), tr("Gleba"), QStringLiteral("soils"), name, id,
                         true),
        TableEditorField(QStringLiteral("date"), tr("Data operacji")),
        hidden("ownerA_id", "owners"),
        hidden("ownerB_id", "owners"),
        hidden("sewageDecisionA_id", "sewage_decisions"),
        hidden("sewageDecisionB_id", "sewage_decisions"),
        hidden("sewagePlace_id", "sewage_places"),
        hidden("sewageTreatmentPlant_id", "sewage_treatment_plants"),
        TableEditorField(QStringLiteral("treatment_id"), tr("Obróbka"), QStringLiteral("treatments"),
                         name, id, true),
        TableEditorField(QStringLiteral("target"), tr("Rodzaj operacji"),
                         QStringLiteral("sewage_targets"), name, id, true),
    };
}

void Sewages::setupUi()
{
    m_ui = new Ui::Sewages;
    m_ui->setupUi(centralWidget());
    // Without it the record drops out of every card and report.
    FormCheck::setRequired(m_ui->date);
    for (NumberEdit *mass : { m_ui->weightA, m_ui->weightB, m_ui->weightC, m_ui->weightD })
        mass->setSuffix(QStringLiteral("Mg"));
    m_ui->surface->setSuffix(QStringLiteral("ha"));
    // The dry mass may equal the mass but not exceed it: 1 against 1 passes, 2 against 1 is
    // refused.
    FormCheck::notAbove({ m_ui->weightB }, m_ui->weightA);
    FormCheck::notAbove({ m_ui->weightD }, m_ui->weightC);
    m_ui->scrollArea->setBackgroundRole(QPalette::Base);
    m_ui->tab->layout()->setContentsMargins(0, 0, 0, 0);
}
