#include "PackagingWastes.h"
#include "ui_PackagingWastes.h"

#include "DataMapper.h"
#include "FormCheck.h"
#include "NumberEdit.h"
#include "Sql.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString Incomes = QStringLiteral("packaging_waste_incomes");
const QString Recaptures = QStringLiteral("packaging_waste_recaptures");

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
    // Without it the record counts in no report.
    FormCheck::setRequired(m_ui->date);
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
    dataMapper()->change();
    showWhileChecked(m_ui->income);
}

void PackagingWastes::recoveryChanged()
{
    dataMapper()->change();
    showWhileChecked(m_ui->recovery);
}

void PackagingWastes::rowElements()
{
    const bool blocked = dataMapper()->blockSignals(true);
    const int id = currentId();
    if (id != 0) {
        loadChildRow(m_ui->recovery, Recaptures, id, recoveryFields());
        loadChildRow(m_ui->income, Incomes, id, incomeFields());
    }
    changeRange();
    packagingWasteOperationChanged();
    recoveryChanged();
    incomeChanged();
    dataMapper()->blockSignals(blocked);
}

void PackagingWastes::loadChildRow(QGroupBox *group, const QString &table, int id,
                                   const QList<NumberEdit *> &fields)
{
    QSqlQuery query;
    const bool found = Sql::exec(query, QStringLiteral("SELECT * FROM %1 WHERE packagingWaste_id=%2")
                                                .arg(table)
                                                .arg(id))
            && query.next();
    group->setChecked(found);
    for (NumberEdit *field : fields) {
        const QVariant value = found ? query.value(field->objectName()) : QVariant();
        field->setEmpty(value.isNull());
        field->setValue(value.toDouble());
    }
}

bool PackagingWastes::save()
{
    return writeChildRows(currentId());
}

bool PackagingWastes::writeChildRows(int id) const
{
    const QString remove = QStringLiteral("DELETE FROM %1 WHERE packagingWaste_id=%2");
    QSqlQuery query;
    return Sql::exec(query, remove.arg(Recaptures).arg(id)) && Sql::exec(query, remove.arg(Incomes).arg(id))
            && insertChildRow(m_ui->recovery, Recaptures, id, recoveryFields())
            && insertChildRow(m_ui->income, Incomes, id, incomeFields());
}

bool PackagingWastes::insertChildRow(const QGroupBox *group, const QString &table, int id,
                                     const QList<NumberEdit *> &fields)
{
    if (!group->isChecked())
        return true;
    // The fields are named after the columns; an empty one is stored as 0.
    QStringList columns{QStringLiteral("packagingWaste_id")};
    for (const NumberEdit *field : fields)
        columns.append(field->objectName());
    QSqlQuery insert;
    insert.prepare(QStringLiteral("INSERT INTO %1(%2) VALUES(?%3)")
                           .arg(table, columns.join(QLatin1Char(',')),
                                QStringLiteral(",?").repeated(fields.size())));
    insert.addBindValue(id);
    for (const NumberEdit *field : fields)
        insert.addBindValue(field->value());
    return Sql::exec(insert);
}
