#include "PackagingWastes.h"
#include "ui_PackagingWastes.h"

#include "DataMapper.h"
#include "FormCheck.h"
#include "NumberEdit.h"
#include "SideRow.h"

namespace {

// Shows the direct children of a checkable group box exactly while it is ticked.
void showWhileChecked(QGroupBox *group)
{
    const bool shown = group->isChecked();
    for (QWidget *child : group->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->setVisible(shown);
}

} // namespace

PackagingWastes::PackagingWastes(QWidget *parent)
    : TableEditor(parent)
{
    init(QStringLiteral("packaging_wastes"), QString(), true, 0);
}

PackagingWastes::~PackagingWastes()
{
    delete m_ui;
}

QList<TableEditorField> PackagingWastes::fields() const
{
    const QString id = QStringLiteral("id");
    const QString name = QStringLiteral("name");
    return {
        TableEditorField(QStringLiteral("packagingProduct_id"), tr("Produkt"),
                         QStringLiteral("packaging_products"), name, id),
        TableEditorField(QStringLiteral("packagingWasteOperation_id"), tr("Rodzaj operacji"),
                         QStringLiteral("packaging_waste_operations"), name, id),
        TableEditorField(QStringLiteral("date"), tr("Data operacji")),
        // Not listed: its relation fills the bracket box when the form is bound.
        TableEditorField(QStringLiteral("packagingProductRange_id"), QString(),
                         QStringLiteral("packaging_product_ranges"), name, id, false),
    };
}

void PackagingWastes::setupUi()
{
    m_ui = new Ui::PackagingWastes;
    m_ui->setupUi(centralWidget());
    // Without them the record counts in no report.
    for (QWidget *field : { static_cast<QWidget *>(m_ui->packagingProduct_id),
                            static_cast<QWidget *>(m_ui->packagingWasteOperation_id),
                            static_cast<QWidget *>(m_ui->date) })
        FormCheck::setRequired(field);
    // Loaded and saved with the record, never shown.
    m_ui->weightC->hide();
    m_ui->weightCLabel->hide();
    const QString kilograms = QStringLiteral("kg");
    for (NumberEdit *mass : {m_ui->weightA, m_ui->weightB, m_ui->weightC})
        mass->setSuffix(kilograms);
    for (NumberEdit *mass : recoveryFields())
        mass->setSuffix(kilograms);
    m_ui->recoveryDuty->setSuffix(kilograms);
    m_ui->recyclingDuty->setSuffix(kilograms);
    // The fees and interest paid, in złoty: at most the grosze they print with.
    for (NumberEdit *amount : incomeFields())
        amount->setSuffix(QStringLiteral("zł"));
    // What is subject to a duty is some of all of it.
    for (NumberEdit *duty : { m_ui->recoveryDuty, m_ui->recyclingDuty })
        FormCheck::notAbove({ duty }, m_ui->weightA);
    // The fee for recovery and for recycling are of the fee paid; the
    // interest is of the arrears paid.
    FormCheck::notAbove({ m_ui->incomeRecovery, m_ui->incomeRecycling }, m_ui->incomeAll);
    FormCheck::notAbove({ m_ui->cashInterest }, m_ui->cashAmount);
    m_ui->scrollArea->setBackgroundRole(QPalette::Base);
    connect(m_ui->packagingWasteOperation_id, &QComboBox::currentIndexChanged, this,
            &PackagingWastes::packagingWasteOperationChanged);
    connect(m_ui->packagingProduct_id, &SpecialField::valueChanged, this, &PackagingWastes::changeRange);
    connect(m_ui->recovery, &QGroupBox::clicked, this, &PackagingWastes::recoveryChanged);
    connect(m_ui->income, &QGroupBox::clicked, this, &PackagingWastes::incomeChanged);
    connect(this, &TableEditor::currentIdChanged, this, &PackagingWastes::rowElements);
    // The income and recovery rows, shown with the record and written by its
    // save where the user changed them.
    const QString key = QStringLiteral("packagingWaste_id");
    const QList<QPair<QGroupBox *, QString>> sides{ { m_ui->income, QStringLiteral("packaging_waste_incomes") },
                                                    { m_ui->recovery, QStringLiteral("packaging_waste_recaptures") } };
    for (const auto &[box, table] : sides) {
        auto *side = new SideRow(dataMapper(), table, key);
        side->setPresence(box);
        for (NumberEdit *field : box == m_ui->income ? incomeFields() : recoveryFields())
            side->addField(field);
    }
}

QList<NumberEdit *> PackagingWastes::incomeFields() const
{
    return {m_ui->incomeAll, m_ui->incomeRecovery, m_ui->incomeRecycling, m_ui->cashInterest,
            m_ui->cashAmount};
}

QList<NumberEdit *> PackagingWastes::recoveryFields() const
{
    return {m_ui->recoveryMass, m_ui->recoveryRecycling, m_ui->recoveryOtherRecycling,
            m_ui->recoveryThermalA, m_ui->recoveryThermalB, m_ui->recoveryOther};
}

void PackagingWastes::packagingWasteOperationChanged()
{
    // The recovery figures are kept for the records that have them, but the
    // register no longer offers them for any operation.
    m_ui->recovery->hide();
}

void PackagingWastes::changeRange()
{
    QComboBox *ranges = m_ui->packagingProductRange_id;
    const bool blocked = ranges->blockSignals(true);
    updateComboBoxItems(ranges, QStringLiteral("SELECT id, name FROM packaging_product_ranges "
                                               "WHERE packagingProduct_id=%1")
                                        .arg(m_ui->packagingProduct_id->value()));
    // The record's own bracket stays chosen when the product offers it.
    dataMapper()->setValue(ranges, dataMapper()->record().value(QStringLiteral("packagingProductRange_id")));
    ranges->blockSignals(blocked);
}

void PackagingWastes::incomeChanged()
{
    // The tick is an edit of the side row's, taken back by ticking back (SideRow).
    showWhileChecked(m_ui->income);
}

void PackagingWastes::recoveryChanged()
{
    // The tick is an edit of the side row's, taken back by ticking back (SideRow).
    showWhileChecked(m_ui->recovery);
}

void PackagingWastes::rowElements()
{
    // The side rows are shown by now (SideRow).
    const bool blocked = dataMapper()->blockSignals(true);
    changeRange();
    packagingWasteOperationChanged();
    recoveryChanged();
    incomeChanged();
    dataMapper()->blockSignals(blocked);
}
