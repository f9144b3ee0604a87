#include "NeutralizationInstallations.h"
#include "ui_NeutralizationInstallations.h"

#include "FormCheck.h"

#include "ChildEditor.h"
#include "DataMapper.h"
#include "NeutralizationInstallationDecisions.h"
#include "Sql.h"

#include <QSqlQuery>

NeutralizationInstallations::NeutralizationInstallations(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("neutralization_installations"), QString(), true, 0);
    connect(this, &TableEditor::currentIdChanged, this,
            &NeutralizationInstallations::showBoxedFields);
}

NeutralizationInstallations::~NeutralizationInstallations()
{
    delete m_ui;
}

QList<TableEditorField> NeutralizationInstallations::fields() const
{
    return {
        TableEditorField(QStringLiteral("name"), tr("Nazwa instalacji")),
        TableEditorField(QStringLiteral("installationType_id"), tr("Rodzaj instalacji"),
                         QStringLiteral("installation_types"), QStringLiteral("name"),
                         QStringLiteral("id")),
        TableEditorField(QStringLiteral("wasteProcessingType_id"), tr("Typ procesu"),
                         QStringLiteral("waste_processing_types"), QStringLiteral("name"),
                         QStringLiteral("id")),
    };
}

void NeutralizationInstallations::prepareTables()
{
    ChildEditor::attach(this, new NeutralizationInstallationDecisions(this),
                        m_ui->installationDecision);
}

void NeutralizationInstallations::setupUi()
{
    m_ui = new Ui::NeutralizationInstallations;
    m_ui->setupUi(centralWidget());
    FormCheck::setIdentifier(m_ui->postalCode, Identifiers::PostalCode);

    m_ui->year->setType(NumberEdit::IntegerNumber);
    m_ui->subincinerating->setSuffix(QStringLiteral("%"));
    m_ui->poverPlan->setSuffix(QStringLiteral("Mg/rok"));
    m_ui->energyRecovery->setSuffix(QStringLiteral("GJ/rok"));
    m_ui->yearWasteAmount->setSuffix(QStringLiteral("Mg/rok"));

    // Each field is editable exactly while its box is ticked (see showBoxedFields).
    connect(m_ui->fumesMonitoring, &QGroupBox::toggled, m_ui->monitoringDescription,
            &QWidget::setEnabled);
    connect(m_ui->ecologyReview, &QGroupBox::toggled, m_ui->year, &QWidget::setEnabled);
}

bool NeutralizationInstallations::save()
{
    // An empty description is stored as none where the user emptied it or
    // none was stored; one nobody touched stays as stored.
    const QString column = QStringLiteral("monitoringDescription");
    if (!m_ui->monitoringDescription->toPlainText().isEmpty()
        || (!dataMapper()->editedColumns().contains(column) && !dataMapper()->record().value(column).isNull()))
        return true;
    QSqlQuery query;
    return Sql::exec(query, QStringLiteral("UPDATE neutralization_installations "
                                           "SET monitoringDescription=NULL WHERE id=%1")
                                    .arg(currentId()));
}

void NeutralizationInstallations::showBoxedFields()
{
    // The mapper loads the boxes before their fields and passes over a field
    // that an unticked box has just disabled: without this the field would
    // keep the previous installation's value, and a save would write it here.
    const QSqlRecord record = dataMapper()->record();
    const QList<QPair<QGroupBox *, QWidget *>> boxed{ { m_ui->fumesMonitoring,
                                                        m_ui->monitoringDescription },
                                                      { m_ui->ecologyReview, m_ui->year } };
    for (const auto &[box, field] : boxed) {
        {
            const QSignalBlocker blocker(field);
            dataMapper()->setValue(field, record.value(field->objectName()));
        }
        field->setEnabled(box->isChecked());
    }
}
