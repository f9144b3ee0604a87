/*
 * Turns the state of a criteria form into one INSERT that puts the ids of the matching register
 * records into a temporary table. On OK, accept() checks the fields and calls buildFilter(), which
 * creates and empties the table, has clauses() translate the widgets into conditions with their
 * values, adds the joins these ask for and runs the result through execute(). User input reaches
 * the SQL as bound values, so the order of the values must follow the order of the "?" markers.
 * The table is temporary and therefore belongs to one database connection: whatever reads it must
 * use that same connection.
 */
#include "AdvancedFilter.h"
#include "ui_AdvancedFilter.h"

#include "Filter.h"
#include "FormCheck.h"
#include "ListFailure.h"
#include "Logging.h"
#include "Message.h"
#include "SearchFold.h"
#include "Sql.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// A table left by an earlier run is kept together with its rows, so creating it must be followed
// by EmptyTable. The id column is not unique, so one id may be stored several times.
const char *const CreateTable = "CREATE TEMP TABLE IF NOT EXISTS 't__advanced_filter' ('id' INTEGER)";
const char *const EmptyTable = "DELETE FROM 't__advanced_filter'";

// The item data of the current item of a criteria combo box; 0 for "Dowolna".
int comboId(const QComboBox *box)
{
    // A box without a current item has invalid data, which toInt() also turns into 0, so it counts
    // as no criterion.
    return box->currentData(Qt::UserRole).toInt();
}

// The id a picker field holds; 0 while nothing is chosen.
int pickedId(const QWidget *field)
{
    // The value is read by property name: a widget without a "value" property would give 0 and its
    // criterion would silently drop out.
    return field->property("value").toInt();
}

// Appends below the items already in the box. The statement must return the columns "name" and
// "id", since both are looked up by name.
void fillCombo(QComboBox *box, const QString &statement)
{
    QSqlQuery query;
    const bool ran = Sql::exec(query, statement);
    while (ran && Sql::next(query))
        box->addItem(query.value(QStringLiteral("name")).toString(),
                     query.value(QStringLiteral("id")).toInt());
    // The criteria whole or none: part of them would hide the others.
    if (!Sql::readToEnd(query))
        ListFailure::show(box, Sql::lastError());
}

} // namespace

AdvancedFilter::AdvancedFilter(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::AdvancedFilter)
{
    m_ui->setupUi(this);
    // Needs the widgets that setupUi() creates. The slot connected below is not called here, so
    // the waste chooser starts as the form defines it.
    fillCombos();
    connect(m_ui->allWastes, &QAbstractButton::toggled, this, &AdvancedFilter::wasteTypeChanged);
    connect(m_ui->dangerous, &QAbstractButton::toggled, this, &AdvancedFilter::wasteTypeChanged);
    connect(m_ui->notDangerous, &QAbstractButton::toggled, this, &AdvancedFilter::wasteTypeChanged);
    connect(m_ui->noManagment, &QAbstractButton::toggled, this, &AdvancedFilter::wasteTypeChanged);
}

AdvancedFilter::~AdvancedFilter()
{
    // The generated form class is a plain object without a parent; the widgets it points to are
    // children of the dialog and go with it.
    delete m_ui;
}

void AdvancedFilter::accept()
{
    // A date that cannot be true would filter by no date at all; a reversed
    // range is the user's and matches nothing.
    if (!FormCheck::fieldsAcceptable(this, this, tr("Filtr nie został włączony.")))
        return;
    if (!buildFilter()) {
        Message::warning(this, tr("Nie udało się zastosować filtru zaawansowanego. "
                                  "Filtr nie został włączony."));
        return;
    }
    // Reached only with a filled table, so a result of Accepted tells the caller that the ids are
    // ready to be read.
    QDialog::accept();
}

void AdvancedFilter::clear()
{
    // Only the rows go; the criteria in the form stay, and the next OK fills the table from them
    // again.
    execute(QString::fromLatin1(EmptyTable));
}

void AdvancedFilter::wasteTypeChanged()
{
    // A disabled chooser keeps its value, so clauses() tests the same button again before it uses
    // the picked waste.
    m_ui->waste->setEnabled(m_ui->allWastes->isChecked());
}

void AdvancedFilter::fillCombos()
{
    const QString anyItem = tr("Dowolna");
    // Added to an empty box, this item becomes the current one, and its 0 is what addId() skips.
    // The rows of the database follow below it.
    m_ui->operationTypeA->addItem(anyItem, 0);
    m_ui->operationTypeB->addItem(anyItem, 0);
    m_ui->neutralizationMethod->addItem(anyItem, 0);
    fillCombo(m_ui->operationTypeA, QStringLiteral("SELECT * FROM industrial_waste_operation_types"));
    fillCombo(m_ui->operationTypeB, QStringLiteral("SELECT * FROM industrial_waste_management_types"));
    fillCombo(m_ui->neutralizationMethod, QStringLiteral("SELECT * FROM neutralization_methods"));
}

// The flags are only ever raised here, never lowered, so the caller must pass them in as false.
// Criteria on iw columns need no flag, because the register table is always in the statement.
QList<AdvancedFilter::Clause> AdvancedFilter::clauses(bool &catalogueJoin, bool &managementJoin,
                                                      bool &unmanagedJoin) const
{
    QList<Clause> result;
    // A date range over the column: both ends, only the start or only the end.
    auto addDates = [&result](const QString &column, const QDate &from, const QDate &to) {
        const QString format = QStringLiteral("yyyy-MM-dd");
        // Both ends are included: 2024-01-01 to 2024-03-31 keeps a record of either day. A record
        // without a date matches none of the three forms.
        if (from.isValid() && to.isValid())
            result.append({ column + QStringLiteral(" between date(?) and date(?)"),
                            { from.toString(format), to.toString(format) } });
        else if (from.isValid())
            result.append({ column + QStringLiteral(">=date(?)"), { from.toString(format) } });
        else if (to.isValid())
            result.append({ column + QStringLiteral("<=date(?)"), { to.toString(format) } });
        // Tells the caller whether a condition was added, and so whether the table of that column
        // has to be joined.
        return from.isValid() || to.isValid();
    };
    auto addId = [&result](const QString &column, int id) {
        if (id == 0)
            return false;
        result.append({ column + QStringLiteral("=?"), { id } });
        return true;
    };
    auto addText = [&result](const QString &column, const QString &text) {
        if (text.isEmpty())
            return false;
        result.append({ column + QStringLiteral("=?"), { text } });
        return true;
    };

    if (m_ui->allWastes->isChecked())
        addId(QStringLiteral("iw.waste_id"), pickedId(m_ui->waste));
    if (!m_ui->comment->text().isEmpty())
        result.append({ Filter::condition(QStringLiteral("iw.comment"), Filter::Like, m_ui->comment->text()),
                        { Filter::pattern(Filter::Like, m_ui->comment->text()) } });
    if (m_ui->dangerous->isChecked()) {
        result.append({ QStringLiteral("w.dangerous=1"), {} });
        catalogueJoin = true;
    }
    if (m_ui->notDangerous->isChecked()) {
        // A waste with no hazard mark (NULL) counts as not dangerous here, while the comparison
        // with 1 above leaves it out.
        result.append({ QStringLiteral("ifnull(w.dangerous, 0)=0"), {} });
        catalogueJoin = true;
    }
    if (m_ui->noManagment->isChecked()) {
        // After the outer join the type is NULL in two cases: the record has no management at all,
        // or it has one without a type. Both count as unmanaged.
        result.append({ QStringLiteral("iwm.industrialWasteManagementType_id IS NULL"), {} });
        unmanagedJoin = true;
    }
    addId(QStringLiteral("iw.industrialWasteOperationType_id"), comboId(m_ui->operationTypeA));
    addDates(QStringLiteral("iw.originDate"), m_ui->dateFromA->date(), m_ui->dateToA->date());
    // The |= evaluates its right side even when the flag is already true. With a short-circuit ||
    // the later criteria would no longer be appended.
    managementJoin |= addId(QStringLiteral("iwm.industrialWasteManagementType_id"),
                            comboId(m_ui->operationTypeB));
    managementJoin |= addDates(QStringLiteral("iwm.date"), m_ui->dateFromB->date(), m_ui->dateToB->date());
    // The numbers are compared as typed; the column's numeric affinity turns a
    // number text into a number, any other text simply matches nothing.
    addText(QStringLiteral("iw.numberA"), m_ui->numberA->text());
    addText(QStringLiteral("iw.numberB"), m_ui->numberB->text());
    addId(QStringLiteral("iw.region_id"), pickedId(m_ui->region));
    addId(QStringLiteral("iw.ownerA_id"), pickedId(m_ui->ownerA));
    addId(QStringLiteral("iw.ownerB_id"), pickedId(m_ui->ownerB));
    managementJoin |= addText(QStringLiteral("iwm.otherNumberA"), m_ui->otherNumberA->text());
    managementJoin |= addText(QStringLiteral("iwm.otherNumberB"), m_ui->otherNumberB->text());
    managementJoin |= addId(QStringLiteral("iwm.region_id"), pickedId(m_ui->region2));
    managementJoin |= addId(QStringLiteral("iwm.ownerA_id"), pickedId(m_ui->ownerA2));
    managementJoin |= addId(QStringLiteral("iwm.ownerB_id"), pickedId(m_ui->ownerB2));
    managementJoin |= addId(QStringLiteral("iwm.dumpingGround_id"), pickedId(m_ui->dumpingGround));
    managementJoin |= addId(QStringLiteral("iwm.neutralizationMethod_id"),
                            comboId(m_ui->neutralizationMethod));
    managementJoin |= addId(QStringLiteral("iwm.recoveryPlace"), pickedId(m_ui->recoveryPlace));
    return result;
}

bool AdvancedFilter::buildFilter()
{
    // The && stops at the first failure, so the table is emptied only once it is known to exist.
    const bool prepared = execute(QString::fromLatin1(CreateTable))
            && execute(QString::fromLatin1(EmptyTable));

    bool catalogueJoin = false;
    bool managementJoin = false;
    bool unmanagedJoin = false;
    QList<Clause> conditions = clauses(catalogueJoin, managementJoin, unmanagedJoin);
    if (catalogueJoin)
        conditions.append({ QStringLiteral("w.id=iw.waste_id"), {} });
    if (managementJoin)
        conditions.append({ QStringLiteral("iw.id=iwm.industrialWaste_id"), {} });
    if (unmanagedJoin)
        conditions.append({ QStringLiteral("w.id=iw.waste_id"), {} });

    QString source = QStringLiteral("industrial_wastes iw ");
    // The outer join already brings in both iwm and w, so the other flags must not add these
    // tables a second time. Since wastes is joined by a plain condition, a record without a waste
    // drops out.
    if (unmanagedJoin) {
        source += QStringLiteral("LEFT OUTER JOIN industrial_waste_managements iwm "
                                 "on iw.id=iwm.industrialWaste_id, wastes w");
    } else {
        if (catalogueJoin)
            source += QStringLiteral(", wastes w");
        if (managementJoin)
            source += QStringLiteral(", industrial_waste_managements iwm");
    }

    QStringList texts;
    QVariantList values;
    // Texts and values are collected in the same pass, which keeps each value at its marker. With
    // ownerA 2 and region2 2 the WHERE part reads "iw.ownerA_id=? AND iwm.region_id=? AND
    // iw.id=iwm.industrialWaste_id", bound to 2 and 2.
    for (const Clause &clause : std::as_const(conditions)) {
        texts.append(clause.text);
        values.append(clause.values);
    }
    // A joined record yields one row per matching management, so its id can repeat. With no
    // conditions there is no WHERE and every record goes in.
    QString statement = QStringLiteral("INSERT INTO 't__advanced_filter'(id) SELECT iw.id FROM ") + source;
    if (!texts.isEmpty())
        statement += QStringLiteral(" WHERE ") + texts.join(QStringLiteral(" AND "));

    // Without an emptied table the insert would add to the ids of the last run.
    const bool filled = prepared && execute(statement, values);
    qCDebug(lcHelper).noquote() << "advanced filter" << QLatin1Char('"') + statement + QLatin1Char('"');
    return filled;
}

bool AdvancedFilter::execute(const QString &statement, const QVariantList &values)
{
    // The comment is searched blind to the case of its letters.
    SearchFold::install(QSqlDatabase::database());
    // Uses the default connection, the one the search folding was just installed on and the one
    // that holds the temporary table.
    QSqlQuery query;
    bool done = query.prepare(statement);
    if (done) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        done = query.exec();
    }
    if (!done)
        qCDebug(lcHelper).noquote() << "execute error"
                                    << QLatin1Char('"') + query.lastError().text() + QLatin1Char('"')
                                    << QLatin1Char('"') + statement + QLatin1Char('"');
    return done;
}
