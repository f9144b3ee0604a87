/*
 * Edits what became of a waste: one page serves register entries, vehicles and equipment, told
 * apart by the parent column given to init(). Two inputs steer the form, the position in the type
 * box and the position in the method box, so managementTypeChanged() refills the methods and then
 * hands over to neutralizationMethodChanged() for the rows. rowElements() repeats that when
 * another management becomes current, with the data mapper silenced. Two side rows and the list of
 * produced wastes hang on the same management, and transfer-card numbers come from one shared
 * counter over the table.
 */
#include "IndustrialWasteManagements.h"
#include "ui_IndustrialWasteManagements.h"

#include "IndustrialWasteManagementWastes.h"
#include "Limit.h"
#include "TransferCardNumbers.h"
#include "catalogues/ChildEditor.h"

#include "DataMapper.h"
#include "FieldRule.h"
#include "FormCheck.h"
#include "FormRows.h"
#include "Session.h"
#include "SideRow.h"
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
    // Position 4 is the fifth row of the D list that managementTypeChanged() loads. The same
    // position in the recovery or storage list means another method, so the caller tests for
    // Disposal first.
    return methodPosition == 0 || methodPosition == 4;
}

const TransferCardNumbers &cardNumbers()
{
    // Built at the first call and kept for the program's life, so every managements page counts in
    // the same table and columns, whatever its parent column is.
    static const TransferCardNumbers numbers(QStringLiteral("industrial_waste_managements"),
                                             QStringLiteral("otherNumberA"), QStringLiteral("otherNumberB"),
                                             QStringLiteral("date"));
    return numbers;
}

// Shows every child widget of a checkable group box while it is ticked.
void showContents(QGroupBox *group)
{
    // Only direct children are switched; what lies deeper follows its parent's visibility. Qt
    // merely disables the contents of an unticked group box, so hiding them has to be done here.
    const bool shown = group->isChecked();
    const QList<QWidget *> children = group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        child->setVisible(shown);
}

} // namespace

IndustrialWasteManagements::IndustrialWasteManagements(QWidget *parent)
    : TableEditor(parent)
{
    // init() has to come before construct(): it leads to setupUi(), which creates the m_ui that
    // construct() uses at once.
    init(QStringLiteral("industrial_waste_managements"), QStringLiteral("industrialWaste_id"), true, 0);
    construct();
    // The partial masses stay visible with the other constructor, which serves vehicles and
    // equipment.
    for (QWidget *widget : { static_cast<QWidget *>(m_ui->weightPartA), static_cast<QWidget *>(m_ui->weightPartB),
                             static_cast<QWidget *>(m_ui->weightPartALabel), static_cast<QWidget *>(m_ui->weightPartBLabel) })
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
    // Frees only the struct of pointers; the widgets belong to their Qt parents and go with them.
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

// Called by both constructors after init(). It lays the form out once before any signal is
// connected, then sets the rules, connects the slots and registers the two side rows with the data
// mapper.
void IndustrialWasteManagements::construct()
{
    Ui::IndustrialWasteManagements &ui = *m_ui;
    const QString megagrams = QStringLiteral("Mg");
    ui.weight->setSuffix(megagrams);
    ui.weightPartA->setSuffix(megagrams);
    ui.weightPartB->setSuffix(megagrams);

    managementTypeChanged();
    FormCheck::notAbove({ ui.dryWeight }, ui.weight);
    // Without its date a management drops out of every document of a period,
    // and without its kind no document knows what became of the waste.
    FormCheck::setRequired(ui.date);
    FormCheck::setRequired(ui.industrialWasteManagementType_id);

    ui.scrollArea->setBackgroundRole(QPalette::Base);
    ui.tab->layout()->setContentsMargins(0, 0, 0, 0);

    connect(ui.neutralizationMethod_id, &QComboBox::currentIndexChanged, this,
            &IndustrialWasteManagements::neutralizationMethodChanged);
    connect(ui.industrialWasteManagementType_id, &QComboBox::currentIndexChanged, this,
            &IndustrialWasteManagements::managementTypeChanged);
    // clicked comes only from the user. A tick set by code does not emit it, which is why
    // rowElements() calls both slots itself.
    connect(ui.thermals, &QGroupBox::clicked, this, &IndustrialWasteManagements::thermalChanged);
    connect(ui.transfers, &QGroupBox::clicked, this, &IndustrialWasteManagements::transferChanged);
    connect(ui.generate, &QToolButton::clicked, this, &IndustrialWasteManagements::generateNumber);
    connect(this, &TableEditor::currentIdChanged, this, &IndustrialWasteManagements::rowElements);

    // The packaging masses are in kilograms, unlike the management's own masses above, which are
    // in megagrams.
    const QString kilograms = QStringLiteral("kg");
    for (NumberEdit *mass : { ui.weightA, ui.weightB, ui.weightC, ui.weightD, ui.weightE })
        mass->setSuffix(kilograms);
    // The transfer card prints its times as typed: each must be a time of day.
    for (QLineEdit *time : { ui.time, ui.timeT, ui.timeTP })
        FieldRule::attach(time, FieldRule::timeOfDay);

    // The packaging-recovery and transfer rows, shown with the management
    // and written by its save where the user changed them.
    const QString key = QStringLiteral("industrialWasteManagement_id");
    auto *thermal = new SideRow(dataMapper(), QStringLiteral("industrial_waste_management_thermals"), key);
    thermal->setPresence(ui.thermals);
    for (NumberEdit *mass : { ui.weightA, ui.weightB, ui.weightC, ui.weightD, ui.weightE })
        thermal->addField(mass);
    auto *transfer = new SideRow(dataMapper(), QStringLiteral("industrial_waste_management_transfers"), key);
    transfer->setPresence(ui.transfers);
    // The widgets are named apart from their columns (transferCode against code), so each column
    // is passed explicitly, while the thermal masses above go without one.
    transfer->addField(ui.transferCode, QStringLiteral("code"));
    transfer->addField(ui.transferDescription, QStringLiteral("description"));
    transfer->addField(ui.transferOwner_id, QStringLiteral("owner"));
    transfer->addField(ui.transferNeutralization, QStringLiteral("neutralization"));
    transfer->addChoice(QStringLiteral("fieldA"), { ui.transferA1, ui.transferA2, ui.transferA3 });
    transfer->addChoice(QStringLiteral("fieldB"), { ui.transferB1, ui.transferB2 });
    transfer->addChoice(QStringLiteral("fieldC"), { ui.transferC1, ui.transferC2 });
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
                                 static_cast<QWidget *>(ui.timeLabel) })
            widget->setVisible(transfer);
        // The group stays hidden for a transfer, for own processing and for no type at all, though
        // its rows are still arranged.
        ui.recovery->setVisible(position == Disposal || position == Recovery || position == Storage);
    }

    // Stays empty for the types that have no method list; the box then keeps the items it had.
    QString methods;
    switch (position) {
    case Disposal:
        // IFNULL matters: in SQLite, joining a NULL comment to the name would make the whole name
        // NULL and leave a blank item.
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
        ui.methodLabel->setText(position == Storage ? tr("Metoda magazynowania")
                                                 : tr("Metoda unieszkodliwiania/odzysku"));
        // Refilling can move the current index; with signals off neutralizationMethodChanged()
        // runs once, at the end, instead of on a half-filled list. The former blocking state is
        // restored, so a caller's own block survives.
        const bool blocked = ui.neutralizationMethod_id->blockSignals(true);
        updateComboBoxItems(ui.neutralizationMethod_id, methods);
        ui.neutralizationMethod_id->blockSignals(blocked);
    }

    // The stored method, not the one on the form, stays chosen where the list holds it.
    const bool blocked = ui.neutralizationMethod_id->blockSignals(true);
    dataMapper()->setValue(ui.neutralizationMethod_id,
                           dataMapper()->record().value(QStringLiteral("neutralizationMethod_id")));
    ui.neutralizationMethod_id->blockSignals(blocked);
    // Called by hand because the index was set with signals blocked, so the connection did not
    // fire.
    neutralizationMethodChanged();
}

void IndustrialWasteManagements::neutralizationMethodChanged()
{
    Ui::IndustrialWasteManagements &ui = *m_ui;
    const int position = ui.industrialWasteManagementType_id->currentIndex();
    const int method = ui.neutralizationMethod_id->currentIndex();

    QList<FormRow> rows = { { ui.methodLabel, ui.neutralizationMethod_id } };
    // A landfill asks for the dumping ground, date and place. Disposal by another method goes to
    // the last branch, shared with recovery: method position 0 or 4 gives the landfill rows,
    // position 1 the installation and the produced wastes.
    if (position == Disposal && landfill(method)) {
        rows << FormRow { ui.dumpingGroundLabel, ui.dumpingGround_id } << FormRow { ui.recoveryDateLabel, ui.recoveryDate }
             << FormRow { ui.recoveryPlaceLabel, ui.recoveryPlace };
    } else if (position == Storage) {
        // The place of storage uses the same recoveryPlace field as the other branches, only under
        // another label.
        rows << FormRow { ui.storagePlaceLabel, ui.recoveryPlace } << FormRow { ui.storagePurposeLabel, ui.storagepurposeid };
    } else {
        rows << FormRow { ui.recoverySomeNumberLabel, ui.recoverySomeNumber } << FormRow { ui.recoveryPlaceLabel, ui.recoveryPlace };
        if (position == Recovery)
            rows << FormRow { nullptr, ui.extraD } << FormRow { nullptr, ui.extraE } << FormRow { nullptr, ui.extraF };
        rows << FormRow { nullptr, ui.recoveryCheckA } << FormRow { nullptr, ui.recoveryCheckB }
             << FormRow { ui.neutralizationInstallationLabel, ui.neutralizationInstallation } << FormRow { nullptr, ui.wastes }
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
    // Hidden before the lookup, so a failed query or an unknown waste leaves the group hidden.
    m_ui->thermals->hide();
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT w.code as code FROM wastes w WHERE w.id=%1").arg(wasteId))
        || !Sql::next(query))
        return;
    // Code 150110 starts with 1501 and shows the group; 160104 does not.
    m_ui->thermals->setVisible(query.value(0).toString().left(4) == QLatin1String("1501"));
}

void IndustrialWasteManagements::rowElements()
{
    // Nothing done here is an edit of the management; its side rows are
    // shown by now (SideRow).
    const bool blocked = dataMapper()->blockSignals(true);
    // The type goes first because it refills the method list on which the rows depend; the two
    // group slots then follow the ticks of the side rows.
    managementTypeChanged();
    neutralizationMethodChanged();
    thermalChanged();
    transferChanged();
    dataMapper()->blockSignals(blocked);
    // The previous number is looked for as a management becomes current, not
    // as the list empties for another entry of the register: it reads every
    // management of the series.
    if (currentId() != 0)
        showLastNumber();
}

void IndustrialWasteManagements::saved()
{
    if (Session::instance().notifications())
        Limit().check(true);
    // The number just saved may be the new highest of its series, so it is read again.
    showLastNumber();
}

// ---------------------------------------------------------------------------
// Transfer-card numbers

void IndustrialWasteManagements::generateNumber()
{
    cardNumbers().propose(this, m_ui->otherNumberA, m_ui->otherNumberB);
}

void IndustrialWasteManagements::showLastNumber()
{
    QString series;
    QVariant highest;
    if (cardNumbers().lastSeries(&series) && series.isEmpty())
        return;
    if (series.isEmpty() || !cardNumbers().highest(series, &highest)) {
        m_ui->previousNumber->hide();
        return;
    }
    // Number 12 of series 2024 reads 12/2024. Both values go into one arg() call, so a percent
    // sign inside the first is not taken for the second marker.
    m_ui->previousNumber->setText(tr("Poprzedni nr: %1/%2").arg(highest.toString(), series));
}
