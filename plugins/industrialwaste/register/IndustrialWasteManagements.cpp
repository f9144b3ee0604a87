#include "IndustrialWasteManagements.h"
#include "ui_IndustrialWasteManagements.h"

#include "IndustrialWasteManagementWastes.h"
#include "Limit.h"
#include "TransferCardNumbers.h"
#include "catalogues/ChildEditor.h"

#include "Clock.h"
#include "DataMapper.h"
#include "FieldRule.h"
#include "FormCheck.h"
#include "FormRows.h"
#include "Session.h"
#include "Sql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Positions of the management types in the type box (rows in ascending id).
enum TypePosition { NoType = -1, Transfer = 0, Disposal = 1, Recovery = 2, Storage = 3, OwnProcessing = 4 };

// Positions of the two landfill processes (D1, D5) in the disposal list.
bool landfill(int methodPosition)
{
    return methodPosition == 0 || methodPosition == 4;
}

const TransferCardNumbers &cardNumbers()
{
    static const TransferCardNumbers numbers(QStringLiteral("industrial_waste_managements"),
                                             QStringLiteral("otherNumberA"), QStringLiteral("otherNumberB"),
                                             QStringLiteral("date"));
    return numbers;
}

// Shows every child widget of a checkable group box while it is ticked.
void showContents(QGroupBox *group)
{
    const bool shown = group->isChecked();
    const QList<QWidget *> children = group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        child->setVisible(shown);
}

// Reads the first side row of the management from the table; false when it
// has none (or the query failed).
bool firstSideRow(QSqlQuery &query, const char *table, int id)
{
    return Sql::exec(query, QStringLiteral("SELECT * FROM %1 WHERE industrialWasteManagement_id=%2")
                                    .arg(QLatin1String(table))
                                    .arg(id))
            && query.next();
}

} // namespace

IndustrialWasteManagements::IndustrialWasteManagements(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("industrial_waste_managements"), QStringLiteral("industrialWaste_id"), true, 0);
    construct();
    for (QWidget *widget : { static_cast<QWidget *>(m_ui->weightPartA), static_cast<QWidget *>(m_ui->weightPartB),
                             static_cast<QWidget *>(m_ui->label_22), static_cast<QWidget *>(m_ui->label_25) })
        widget->hide();
}

IndustrialWasteManagements::IndustrialWasteManagements(const QString &parentColumn, QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("industrial_waste_managements"), parentColumn, true, 0);
    construct();
}

IndustrialWasteManagements::~IndustrialWasteManagements()
{
    delete m_ui;
}

QList<TableEditorField> IndustrialWasteManagements::fields() const
{
    const QString id = QStringLiteral("id");
    const QString name = QStringLiteral("name");
    const QString owners = QStringLiteral("owners");
    return {
        TableEditorField(QStringLiteral("industrialWasteManagementType_id"), tr("Rodzaj operacji"),
                         QStringLiteral("industrial_waste_management_types"), name, id),
        TableEditorField(QStringLiteral("weight"), tr("Masa")),
        TableEditorField(QStringLiteral("date"), tr("Data")),
        TableEditorField(QStringLiteral("ownerA_id"), QString(), owners, id, id, false),
        TableEditorField(QStringLiteral("ownerB_id"), tr("Odbiorca"), owners, name, id),
        TableEditorField(QStringLiteral("neutralizationMethod_id"), tr("R/D"),
                         QStringLiteral("neutralization_methods"), name, id),
        TableEditorField(QStringLiteral("storagepurposeid"), tr("Cel magazynowania odpadu"),
                         QStringLiteral("storage_purpose_types"), name, id, false),
    };
}

void IndustrialWasteManagements::setupUi()
{
    m_ui = new Ui::IndustrialWasteManagements;
    m_ui->setupUi(centralWidget());
}

void IndustrialWasteManagements::construct()
{
    Ui::IndustrialWasteManagements &ui = *m_ui;
    const QString megagrams = QStringLiteral("Mg");
    ui.weight->setSuffix(megagrams);
    ui.weightPartA->setSuffix(megagrams);
    ui.weightPartB->setSuffix(megagrams);

    managementTypeChanged();
    FormCheck::notAbove({ ui.dryWeight }, ui.weight);
    // Without its date a management drops out of every document of a period.
    FormCheck::setRequired(ui.date);

    ui.scrollArea->setBackgroundRole(QPalette::Base);
    ui.tab->layout()->setContentsMargins(0, 0, 0, 0);

    connect(ui.neutralizationMethod_id, &QComboBox::currentIndexChanged, this,
            &IndustrialWasteManagements::neutralizationMethodChanged);
    connect(ui.industrialWasteManagementType_id, &QComboBox::currentIndexChanged, this,
            &IndustrialWasteManagements::managementTypeChanged);
    connect(ui.thermals, &QGroupBox::clicked, this, &IndustrialWasteManagements::thermalChanged);
    connect(ui.transfers, &QGroupBox::clicked, this, &IndustrialWasteManagements::transferChanged);
    connect(ui.generate, &QToolButton::clicked, this, &IndustrialWasteManagements::generateNumber);
    connect(this, &TableEditor::currentIdChanged, this, &IndustrialWasteManagements::rowElements);

    const QString kilograms = QStringLiteral("kg");
    for (NumberEdit *mass : { ui.weightA, ui.weightB, ui.weightC, ui.weightD, ui.weightE })
        mass->setSuffix(kilograms);
    // The transfer card prints its times as typed: each must be a time of day.
    for (QLineEdit *time : { ui.time, ui.timeT, ui.timeTP })
        FieldRule::attach(time, FieldRule::timeOfDay);

}

void IndustrialWasteManagements::prepareTables()
{
    // The wastes a management produces are listed in this group.
    ChildEditor::attach(this, new IndustrialWasteManagementWastes(this), m_ui->wastes);
}

// ---------------------------------------------------------------------------
// The form by type, method and waste

void IndustrialWasteManagements::managementTypeChanged()
{
    Ui::IndustrialWasteManagements &ui = *m_ui;
    const int position = ui.industrialWasteManagementType_id->currentIndex();
    ui.transfers->hide();
    ui.extra->hide();

    if (position < OwnProcessing + 1) {
        const bool transfer = position == Transfer;
        for (QWidget *widget : { static_cast<QWidget *>(ui.transfers), static_cast<QWidget *>(ui.extra),
                                 static_cast<QWidget *>(ui.owner), static_cast<QWidget *>(ui.other),
                                 static_cast<QWidget *>(ui.BDOtransport), static_cast<QWidget *>(ui.time),
                                 static_cast<QWidget *>(ui.label_32) })
            widget->setVisible(transfer);
        ui.recovery->setVisible(position == Disposal || position == Recovery || position == Storage);
    }

    QString methods;
    switch (position) {
    case Disposal:
        methods = QStringLiteral("SELECT id,(name || ' ' || IFNULL(comment,'')) as name FROM neutralization_methods "
                                 "WHERE `name` LIKE 'D%'");
        break;
    case Recovery:
        methods = QStringLiteral("SELECT id,(name || ' ' || IFNULL(comment,'')) as name FROM neutralization_methods "
                                 "WHERE `name` LIKE 'R%'");
        break;
    case Storage:
        methods = QStringLiteral("SELECT id,name FROM neutralization_methods "
                                 "WHERE `name`='R13' OR `name`='D15' OR `name`='-'");
        break;
    default:
        break;
    }
    if (!methods.isEmpty()) {
        ui.label_15->setText(position == Storage ? tr("Metoda magazynowania")
                                                 : tr("Metoda unieszkodliwiania/odzysku"));
        const bool blocked = ui.neutralizationMethod_id->blockSignals(true);
        updateComboBoxItems(ui.neutralizationMethod_id, methods);
        ui.neutralizationMethod_id->blockSignals(blocked);
    }

    // The stored method, not the one on the form, stays chosen where the list holds it.
    const bool blocked = ui.neutralizationMethod_id->blockSignals(true);
    dataMapper()->setValue(ui.neutralizationMethod_id,
                           dataMapper()->record().value(QStringLiteral("neutralizationMethod_id")));
    ui.neutralizationMethod_id->blockSignals(blocked);
    neutralizationMethodChanged();
}

void IndustrialWasteManagements::neutralizationMethodChanged()
{
    Ui::IndustrialWasteManagements &ui = *m_ui;
    const int position = ui.industrialWasteManagementType_id->currentIndex();
    const int method = ui.neutralizationMethod_id->currentIndex();

    QList<FormRow> rows = { { ui.label_15, ui.neutralizationMethod_id } };
    if (position == Disposal && landfill(method)) {
        rows << FormRow { ui.label_19, ui.dumpingGround_id } << FormRow { ui.label_20, ui.recoveryDate }
             << FormRow { ui.label_17, ui.recoveryPlace };
    } else if (position == Storage) {
        rows << FormRow { ui.label_23, ui.recoveryPlace } << FormRow { ui.label_7, ui.storagepurposeid };
    } else {
        rows << FormRow { ui.label_16, ui.recoverySomeNumber } << FormRow { ui.label_17, ui.recoveryPlace };
        if (position == Recovery)
            rows << FormRow { nullptr, ui.extraD } << FormRow { nullptr, ui.extraE } << FormRow { nullptr, ui.extraF };
        rows << FormRow { nullptr, ui.recoveryCheckA } << FormRow { nullptr, ui.recoveryCheckB }
             << FormRow { ui.label_18, ui.neutralizationInstallation } << FormRow { nullptr, ui.wastes }
             << FormRow { nullptr, ui.checkBox };
    }
    FormRows::arrange(ui.formLayout_3, rows);
}

void IndustrialWasteManagements::thermalChanged()
{
    showContents(m_ui->thermals);
}

void IndustrialWasteManagements::transferChanged()
{
    showContents(m_ui->transfers);
}

void IndustrialWasteManagements::orderAfter(DateEdit *origin)
{
    // A waste is managed and carried away after it came about.
    for (DateEdit *date : { m_ui->date, m_ui->dateT })
        FormCheck::orderDates(origin, date);
}

void IndustrialWasteManagements::setWaste(const int &wasteId)
{
    m_ui->thermals->hide();
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT w.code as code FROM wastes w WHERE w.id=%1").arg(wasteId))
        || !query.next())
        return;
    m_ui->thermals->setVisible(query.value(0).toString().left(4) == QLatin1String("1501"));
}

void IndustrialWasteManagements::rowElements()
{
    // Nothing done here is an edit of the management.
    const bool blocked = dataMapper()->blockSignals(true);
    const int id = currentId();
    if (id != 0) {
        loadThermal(id);
        loadTransfer(id);
    }
    managementTypeChanged();
    neutralizationMethodChanged();
    thermalChanged();
    transferChanged();
    dataMapper()->blockSignals(blocked);
    showLastNumber();
}

// ---------------------------------------------------------------------------
// Packaging-recovery and transfer rows

void IndustrialWasteManagements::loadThermal(int id)
{
    Ui::IndustrialWasteManagements &ui = *m_ui;
    const QList<NumberEdit *> masses = { ui.weightA, ui.weightB, ui.weightC, ui.weightD, ui.weightE };
    QSqlQuery query;
    const bool found = firstSideRow(query, "industrial_waste_management_thermals", id);
    ui.thermals->setChecked(found);
    for (NumberEdit *mass : masses) {
        mass->setEmpty(!found);
        mass->setValue(found ? query.value(mass->objectName()).toDouble() : 0);
    }
}

void IndustrialWasteManagements::loadTransfer(int id)
{
    Ui::IndustrialWasteManagements &ui = *m_ui;
    QSqlQuery query;
    const bool found = firstSideRow(query, "industrial_waste_management_transfers", id);
    ui.transfers->setChecked(found);
    if (!found) {
        ui.transferCode->clear();
        ui.transferDescription->clear();
        ui.transferOwner_id->setValue(0);
        ui.transferNeutralization->setValue(0);
        return;
    }
    ui.transferCode->setText(query.value(QStringLiteral("code")).toString());
    ui.transferDescription->setPlainText(query.value(QStringLiteral("description")).toString());
    ui.transferNeutralization->setValue(query.value(QStringLiteral("neutralization")).toInt());
    ui.transferOwner_id->setValue(query.value(QStringLiteral("owner")).toInt());
    // A code outside its row's buttons leaves the row as it was.
    const QList<QList<QRadioButton *>> choices = {
        { ui.transferA1, ui.transferA2, ui.transferA3 },
        { ui.transferB1, ui.transferB2 },
        { ui.transferC1, ui.transferC2 },
    };
    const QStringList columns = { QStringLiteral("fieldA"), QStringLiteral("fieldB"), QStringLiteral("fieldC") };
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant value = query.value(columns.at(i));
        bool number = false;
        const int code = value.toInt(&number);
        if (number && code >= 0 && code < choices.at(i).size())
            choices.at(i).at(code)->setChecked(true);
    }
}

bool IndustrialWasteManagements::save()
{
    return writeSideRows(currentId());
}

void IndustrialWasteManagements::saved()
{
    if (Session::instance().notifications())
        Limit().check(true);
    showLastNumber();
}

bool IndustrialWasteManagements::writeSideRows(int id)
{
    Ui::IndustrialWasteManagements &ui = *m_ui;
    // In the save's transaction: a failing insert undoes the deletes before it.
    QSqlQuery query;
    bool written = Sql::exec(query, QStringLiteral("DELETE FROM industrial_waste_management_thermals "
                                                   "WHERE industrialWasteManagement_id=%1")
                                            .arg(id))
            && Sql::exec(query, QStringLiteral("DELETE FROM industrial_waste_management_transfers "
                                               "WHERE industrialWasteManagement_id=%1")
                                        .arg(id));
    if (written && ui.thermals->isChecked()) {
        QSqlQuery insert;
        insert.prepare(QStringLiteral("INSERT INTO industrial_waste_management_thermals(industrialWasteManagement_id, "
                                      "weightA, weightB, weightC, weightD, weightE) VALUES(?,?,?,?,?,?)"));
        insert.addBindValue(id);
        for (NumberEdit *mass : { ui.weightA, ui.weightB, ui.weightC, ui.weightD, ui.weightE })
            insert.addBindValue(mass->value());
        written = Sql::exec(insert);
    }
    if (written && ui.transfers->isChecked()) {
        QSqlQuery insert;
        insert.prepare(QStringLiteral("INSERT INTO industrial_waste_management_transfers(industrialWasteManagement_id,"
                                      "code,description,owner,neutralization,fieldA,fieldB,fieldC) "
                                      "VALUES(?,?,?,?,?,?,?,?)"));
        insert.addBindValue(id);
        insert.addBindValue(ui.transferCode->text());
        insert.addBindValue(ui.transferDescription->toPlainText());
        insert.addBindValue(ui.transferOwner_id->value());
        insert.addBindValue(ui.transferNeutralization->value());
        insert.addBindValue(ui.transferA3->isChecked() ? 2 : ui.transferA2->isChecked() ? 1 : 0);
        insert.addBindValue(ui.transferB2->isChecked() ? 1 : 0);
        insert.addBindValue(ui.transferC2->isChecked() ? 1 : 0);
        written = Sql::exec(insert);
    }
    return written;
}

// ---------------------------------------------------------------------------
// Transfer-card numbers

void IndustrialWasteManagements::generateNumber()
{
    QString series;
    if (!cardNumbers().lastSeries(&series)) {
        m_ui->otherNumberA->setText(QStringLiteral("1"));
        m_ui->otherNumberB->setText(QString::number(Clock::today().year()));
        return;
    }
    QVariant highest;
    if (!cardNumbers().highest(series, &highest))
        return;
    m_ui->otherNumberA->setText(QString::number(highest.toInt() + 1));
    m_ui->otherNumberB->setText(series);
}

void IndustrialWasteManagements::showLastNumber()
{
    QString series;
    if (!cardNumbers().lastSeries(&series))
        return;
    QVariant highest;
    if (!cardNumbers().highest(series, &highest)) {
        m_ui->label_41->hide();
        return;
    }
    m_ui->label_41->setText(tr("Poprzedni nr: %1/%2").arg(highest.toString(), series));
}
