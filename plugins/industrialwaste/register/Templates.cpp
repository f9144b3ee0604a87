#include "Templates.h"
#include "ui_Templates.h"

#include "ListFailure.h"
#include "Message.h"
#include "Sql.h"

#include <QSqlQuery>

namespace {

// The columns of a register entry that a copy takes from its template. The
// number, the template mark and name and the columns added since stay empty;
// the user is the program user's newest details.
const char *const EntryCopy =
        "INSERT INTO industrial_wastes(`waste_id`,`electronicProduct_id`,`pcb`,`comment`,`water`,`state`,"
        "`nonselective`,`industrialWasteOperationType_id`,`originDate`,`originDumping`,`originWeightOrCount`,"
        "`originWasteWeight`,`originCommune`,`originCount`,`originFieldFrom`,`originFieldTo`,`originUnit`,"
        "`carNumber`,`ownerA_id`,`ownerB_id`,`ownerHardwareA`,`ownerHardwareB`,`ownerCommuneA`,`ownerCommuneB`,"
        "`numberB`,`otherSource`,`otherType`,`otherValue`,`otherRecyklingNumber`,`confirm`,`permission_id`,"
        "`region_id`,`place_id`,`industrialWasteManagement_id`,`originWeight`,`dryWeightA`,`dryWeightB`,`user_id`) "
        "SELECT `waste_id`,`electronicProduct_id`,`pcb`,`comment`,`water`,`state`,`nonselective`,"
        "`industrialWasteOperationType_id`,`originDate`,`originDumping`,`originWeightOrCount`,`originWasteWeight`,"
        "`originCommune`,`originCount`,`originFieldFrom`,`originFieldTo`,`originUnit`,`carNumber`,`ownerA_id`,"
        "`ownerB_id`,`ownerHardwareA`,`ownerHardwareB`,`ownerCommuneA`,`ownerCommuneB`,`numberB`,`otherSource`,"
        "`otherType`,`otherValue`,`otherRecyklingNumber`,`confirm`,`permission_id`,`region_id`,`place_id`,"
        "`industrialWasteManagement_id`,`originWeight`,`dryWeightA`,`dryWeightB`,(%2) as user_id "
        "FROM industrial_wastes WHERE id=%1";

// The columns of a management that a copy takes; the card number and the
// columns added since stay empty.
const char *const ManagementColumns[] = {
    "industrialWaste_id", "date", "industrialWasteCar_id", "industrialWasteElectronic_id",
    "industrialWasteManagementType_id", "ownerA_id", "ownerB_id", "weight", "ownerProcessing", "otherNumberB",
    "otherCarNumber", "region_id", "place_id", "otherConfirm", "activitiesA", "activitiesB", "activitiesC",
    "activitiesD", "activitiesE", "neutralizationMethod_id", "recoverySomeNumber", "dumpingGround_id",
    "recoveryDate", "recoveryPlace", "recoveryDumpingGround", "recoveryCheckA", "recoveryCheckB",
    "neutralizationInstallation", "recoveryOtherPlace", "weightPartA", "weightPartB", "dryWeight",
};

const char *const ThermalCopy =
        "INSERT INTO industrial_waste_management_thermals(`industrialWasteManagement_id`,`weightA`,`weightB`,"
        "`weightC`,`weightD`,`weightE`) SELECT %2,`weightA`,`weightB`,`weightC`,`weightD`,`weightE` "
        "FROM industrial_waste_management_thermals WHERE industrialWasteManagement_id=%1";

const char *const TransferCopy =
        "INSERT INTO industrial_waste_management_transfers(`industrialWasteManagement_id`,`code`,`description`,"
        "`owner`,`neutralization`,`fieldA`,`fieldB`,`fieldC`) SELECT %2,`code`,`description`,`owner`,"
        "`neutralization`,`fieldA`,`fieldB`,`fieldC` FROM industrial_waste_management_transfers "
        "WHERE industrialWasteManagement_id=%1";

// Copies the managements selected by the column (%1 its value), the one
// column given the new parent (%2) instead of the template's value.
QString managementCopy(const QString &newParentColumn, const QString &selectingColumn)
{
    QStringList columns;
    QStringList values;
    for (const char *name : ManagementColumns) {
        const QString column = QLatin1String(name);
        columns.append(QLatin1Char('`') + column + QLatin1Char('`'));
        values.append(column == newParentColumn ? QStringLiteral("%2 as ") + column : columns.last());
    }
    return QStringLiteral("INSERT INTO industrial_waste_managements(%1) SELECT %2 FROM industrial_waste_managements "
                          "WHERE %3=%4")
            .arg(columns.join(QLatin1Char(',')), values.join(QLatin1Char(',')), selectingColumn,
                 QStringLiteral("%1"));
}

// Runs a copy statement with the template's id (%1) and the new parent's id (%2).
bool run(QSqlQuery &query, const QString &statement, int from, int to)
{
    return Sql::exec(query, statement.arg(from).arg(to));
}

// Copies the one row of a statement; the new row's id, 0 when nothing was copied.
int copyRow(const QString &statement, int from, int to)
{
    QSqlQuery query;
    if (!run(query, statement, from, to) || query.numRowsAffected() != 1)
        return 0;
    return query.lastInsertId().toInt();
}

// The ids the statement selects, in the order returned; false when it failed
// or its read stopped: part of a template's rows is no copy of it.
bool ids(const QString &statement, int parent, QList<int> *found)
{
    QSqlQuery query;
    if (!Sql::exec(query, statement.arg(parent)))
        return false;
    while (Sql::next(query))
        found->append(query.value(0).toInt());
    return Sql::readToEnd(query);
}

// Copies each vehicle or equipment row of the template with its managements
// (without their side rows).
bool copyProcessingRows(const QString &table, const QString &managementsColumn, int templateId, int entryId)
{
    QList<int> rows;
    if (!ids(QStringLiteral("SELECT id FROM %1 WHERE industrialWaste_id=%2").arg(table, QStringLiteral("%1")),
             templateId, &rows))
        return false;
    const QString rowCopy = QStringLiteral("INSERT INTO %1(`industrialWaste_id`,`waste_id`,`date`,`weight`) "
                                           "SELECT %2 as industrialWaste_id,`waste_id`,`date`,`weight` FROM %1 "
                                           "WHERE id=%3")
                                    .arg(table, QStringLiteral("%2"), QStringLiteral("%1"));
    const QString managements = managementCopy(managementsColumn, managementsColumn);
    for (int row : std::as_const(rows)) {
        const int copied = copyRow(rowCopy, row, entryId);
        QSqlQuery query;
        if (copied == 0 || !run(query, managements, row, copied))
            return false;
    }
    return true;
}

// Copies the entry's own managements, each with its side rows.
bool copyManagements(int templateId, int entryId)
{
    QList<int> managements;
    if (!ids(QStringLiteral("SELECT id FROM industrial_waste_managements WHERE industrialWaste_id=%1"), templateId,
             &managements))
        return false;
    const QString management = managementCopy(QStringLiteral("industrialWaste_id"), QStringLiteral("id"));
    for (int id : std::as_const(managements)) {
        const int copied = copyRow(management, id, entryId);
        QSqlQuery query;
        if (copied == 0 || !run(query, QLatin1String(ThermalCopy), id, copied)
            || !run(query, QLatin1String(TransferCopy), id, copied))
            return false;
    }
    return true;
}

} // namespace

Templates::Templates(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::Templates)
{
    m_ui->setupUi(this);
    m_ui->comboBox->setCurrentIndex(-1);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // An unnamed template sorts first.
    QSqlQuery query;
    const bool ran = Sql::exec(query, QStringLiteral("SELECT * FROM industrial_wastes WHERE template=1 "
                                                     "ORDER BY templateName ASC"));
    while (ran && Sql::next(query))
        m_ui->comboBox->addItem(query.value(QStringLiteral("templateName")).toString(),
                                query.value(QStringLiteral("id")));
    if (!Sql::readToEnd(query))
        ListFailure::show(m_ui->comboBox, Sql::lastError());
    connect(this, &QDialog::accepted, this, &Templates::insert);
}

Templates::~Templates()
{
    delete m_ui;
}

void Templates::insert()
{
    if (m_ui->comboBox->currentIndex() < 0)
        return;
    int userId = 0;
    {
        QSqlQuery query;
        if (Sql::exec(query, QStringLiteral("SELECT MAX(id) from users")) && Sql::next(query))
            userId = query.value(0).toInt();
    }
    const int templateId = m_ui->comboBox->currentData().toInt();

    // All or nothing: a failure must leave no half copy, and no child row
    // may hang on a row that was not copied.
    if (!Sql::transaction([this, templateId, userId] { return copy(templateId, userId); })) {
        m_insertedId = 0;
        Message::warning(this, tr("Nie udało się dodać odpadu z szablonu. Nie zapisano żadnych danych."));
    }
}

bool Templates::copy(int templateId, int userId)
{
    const int entryId = copyRow(QLatin1String(EntryCopy), templateId, userId);
    m_insertedId = entryId;
    return entryId != 0
            && copyProcessingRows(QStringLiteral("industrial_waste_cars"), QStringLiteral("industrialWasteCar_id"),
                                  templateId, entryId)
            && copyProcessingRows(QStringLiteral("industrial_waste_electronics"),
                                  QStringLiteral("industrialWasteElectronic_id"), templateId, entryId)
            && copyManagements(templateId, entryId);
}
