/*
 * Finds the rows that hold another row's id and words them for the user. Column names are matched
 * to table names to learn which tables refer to a given one; the rows found there are collected by
 * rowid and can be counted again later. A caller collects with referring() before the deletion,
 * passes the same rows to remaining() after it, and gives the counts to text(). Nothing is kept
 * between calls except a constant table of Polish names, so the schema is read anew each time.
 */
#include "RecordUses.h"

#include "TableNames.h"
#include "Sql.h"

#include <QHash>
#include <QVariant>
#include <QSqlQuery>

namespace {

// How a referring table's rows are named after "w" and a number: the
// locative singular (after 1) and plural.
struct RowName
{
    // Both forms are UTF-8 literals, so they are read with QString::fromUtf8.
    const char *one;
    const char *many;
};

// Tables that share a plural must share the singular too: text() groups by the plural and then
// takes the singular from whichever entry it meets first, and a QHash has no fixed order.
const QHash<QString, RowName> &rowNames()
{
    static const QHash<QString, RowName> names{
        {QStringLiteral("application_wastes"), {"odpadzie wniosku", "odpadach wniosków"}},
        {QStringLiteral("applications"), {"wniosku", "wnioskach"}},
        {QStringLiteral("contract_wastes"), {"odpadzie umowy", "odpadach umów"}},
        {QStringLiteral("contracts"), {"umowie", "umowach"}},
        {QStringLiteral("corrections"), {"korekcie", "korektach"}},
        {QStringLiteral("dumping_ground_decisions"), {"decyzji składowiska", "decyzjach składowisk"}},
        {QStringLiteral("dumping_ground_other_wastes"), {"odpadzie składowiska", "odpadach składowisk"}},
        {QStringLiteral("dumping_ground_wastes"), {"odpadzie składowiska", "odpadach składowisk"}},
        {QStringLiteral("dumping_grounds"), {"składowisku", "składowiskach"}},
        {QStringLiteral("electronic_managements"), {"zagospodarowaniu sprzętu", "zagospodarowaniach sprzętu"}},
        {QStringLiteral("electronic_products"), {"rodzaju sprzętu", "rodzajach sprzętu"}},
        {QStringLiteral("electronic_waste_operations"), {"operacji na odpadach sprzętu",
                                                         "operacjach na odpadach sprzętu"}},
        {QStringLiteral("electronic_wastes"), {"odpadzie sprzętu", "odpadach sprzętu"}},
        {QStringLiteral("electronics"), {"wpisie sprzętu", "wpisach sprzętu"}},
        {QStringLiteral("electronics_products"), {"sprzęcie wpisu", "sprzętach wpisów"}},
        {QStringLiteral("hardware_places"), {"miejscu zbierania sprzętu", "miejscach zbierania sprzętu"}},
        {QStringLiteral("industrial_waste_cars"), {"pojeździe", "pojazdach"}},
        {QStringLiteral("industrial_waste_electronics"), {"sprzęcie wpisu ewidencji", "sprzętach wpisów ewidencji"}},
        {QStringLiteral("industrial_waste_management_thermals"), {"przekształceniu termicznym",
                                                                  "przekształceniach termicznych"}},
        {QStringLiteral("industrial_waste_management_transfers"), {"przekazaniu", "przekazaniach"}},
        {QStringLiteral("industrial_waste_managements"), {"zagospodarowaniu", "zagospodarowaniach"}},
        {QStringLiteral("industrial_wastes"), {"wpisie ewidencji", "wpisach ewidencji"}},
        {QStringLiteral("invoice_products"), {"pozycji faktury", "pozycjach faktur"}},
        {QStringLiteral("invoices"), {"fakturze", "fakturach"}},
        {QStringLiteral("limit_dumping_grounds"), {"limicie", "limitach"}},
        {QStringLiteral("limit_neutralization_methods"), {"limicie", "limitach"}},
        {QStringLiteral("limit_owners"), {"limicie", "limitach"}},
        {QStringLiteral("limit_places"), {"limicie", "limitach"}},
        {QStringLiteral("limit_regions"), {"limicie", "limitach"}},
        {QStringLiteral("limit_wastes"), {"limicie", "limitach"}},
        {QStringLiteral("limits"), {"limicie", "limitach"}},
        {QStringLiteral("neutralization_installation_decisions"), {"decyzji instalacji", "decyzjach instalacji"}},
        {QStringLiteral("neutralization_installations"), {"instalacji", "instalacjach"}},
        {QStringLiteral("neutralization_object_decisions"), {"decyzji obiektu", "decyzjach obiektów"}},
        {QStringLiteral("neutralization_object_wastes"), {"odpadzie obiektu", "odpadach obiektów"}},
        {QStringLiteral("packaging_product_ranges"), {"zakresie produktu", "zakresach produktów"}},
        {QStringLiteral("packaging_products"), {"produkcie", "produktach"}},
        {QStringLiteral("packaging_waste_incomes"), {"przychodzie opakowań", "przychodach opakowań"}},
        {QStringLiteral("packaging_waste_recaptures"), {"odzysku opakowań", "odzyskach opakowań"}},
        {QStringLiteral("packaging_wastes"), {"wpisie opakowań", "wpisach opakowań"}},
        {QStringLiteral("packagings"), {"opakowaniu", "opakowaniach"}},
        {QStringLiteral("prtrs"), {"sprawozdaniu PRTR", "sprawozdaniach PRTR"}},
        {QStringLiteral("sewages"), {"wpisie osadów", "wpisach osadów"}},
        {QStringLiteral("waste_prices"), {"cenie odpadu", "cenach odpadów"}},
        {QStringLiteral("wastes"), {"odpadzie", "odpadach"}},
    };
    return names;
}

// The table an id column's stem names ("ownerB" gives "owners"), or empty.
QString referredTable(const QString &stem, const QStringList &tables)
{
    // The whole stem is tried before the shortened one, so a table that really matches the name
    // with its last capital wins.
    QStringList stems{stem};
    // The size test comes first because back() must not be called on an empty string, which a
    // column named just "_id" would give.
    if (stem.size() > 1 && stem.back().isUpper())
        stems.append(stem.left(stem.size() - 1));
    for (const QString &name : std::as_const(stems)) {
        // A stem in the singular ("owner") or already plural
        // ("installationWhichProducesWastes").
        for (const QString &candidate : {TableNames::tableName(name), TableNames::snakeName(name)}) {
            if (tables.contains(candidate))
                return candidate;
        }
    }
    // An empty result equals no real table name, so a column that merely ends in "_id" is passed
    // over.
    return QString();
}

} // namespace

namespace {

// The values of the first column of a statement's rows; false when it could
// not be read whole.
bool column(QSqlQuery &query, QStringList *values)
{
    // Values read before a failure stay in the list, so the result counts only when true is
    // returned.
    if (!Sql::exec(query))
        return false;
    while (Sql::next(query))
        values->append(query.value(0).toString());
    // The loop above ends at the last row and also at a read error; this check tells the two
    // apart, so that a cut-off list is not taken for a whole one.
    return Sql::readToEnd(query);
}

} // namespace

bool RecordUses::referrers(const QString &table, QList<Referrer> *found)
{
    found->clear();
    QStringList tables;
    QSqlQuery query;
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                                 "UNION ALL SELECT name FROM sqlite_temp_master WHERE type='table'"));
    if (!column(query, &tables))
        return false;
    // The filtered list also serves as the lookup for referredTable(), so a table left out here
    // can neither refer to others nor be referred to.
    tables.erase(std::remove_if(tables.begin(), tables.end(),
                                [](const QString &name) {
                                    return name.startsWith(QLatin1String("sqlite_"))
                                            || name.startsWith(QLatin1String("t__"));
                                }),
                 tables.end());
    // Sorting by name gives the result a fixed order, which referring() and remaining() carry on.
    tables.sort();
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    for (const QString &other : std::as_const(tables)) {
        QStringList columns;
        query.addBindValue(other);
        if (!column(query, &columns))
            return false;
        Referrer referrer{other, {}};
        for (const QString &name : std::as_const(columns)) {
            if (!name.endsWith(QLatin1String("_id")))
                continue;
            const QString stem = name.left(name.size() - 3);
            // "parent_id" is settled before the naming rule, so it points to its own table even if
            // a table matching "parent" exists.
            const QString referred = stem == QLatin1String("parent") ? other : referredTable(stem, tables);
            if (referred == table)
                referrer.columns.append(name);
        }
        if (!referrer.columns.isEmpty())
            found->append(referrer);
    }
    return true;
}

bool RecordUses::referring(const QString &table, int id, Rows *found)
{
    found->clear();
    QList<Referrer> referring;
    // A failure here must be passed on: an empty list would read as a row nobody uses.
    if (!referrers(table, &referring))
        return false;
    for (const Referrer &referrer : std::as_const(referring)) {
        QStringList conditions;
        // Table and column names cannot be bound, so they are quoted into the text; the id is
        // bound once per column. With ownerA_id and ownerB_id the condition is "`ownerA_id`=? OR
        // `ownerB_id`=?", and a row holding the id in both is still found once.
        for (const QString &column : referrer.columns)
            conditions.append(QStringLiteral("`%1`=?").arg(column));
        QSqlQuery query;
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT rowid FROM `%1` WHERE %2")
                              .arg(referrer.table, conditions.join(QStringLiteral(" OR "))));
        for (int i = 0; i < referrer.columns.size(); ++i)
            query.addBindValue(id);
        QList<qint64> rows;
        if (!Sql::exec(query))
            return false;
        while (Sql::next(query))
            rows.append(query.value(0).toLongLong());
        if (!Sql::readToEnd(query))
            return false;
        if (!rows.isEmpty())
            found->append({referrer.table, rows});
    }
    return true;
}

bool RecordUses::remaining(const Rows &rows, QList<QPair<QString, int>> *counted)
{
    // Rowids are all that identifies the rows here, and SQLite may give a freed rowid to a new
    // row, so rows inserted between the deletion and this count could be counted as uses.
    counted->clear();
    for (const auto &[table, ids] : rows) {
        QSqlQuery query;
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM `%1` WHERE rowid IN "
                                     "(SELECT value FROM json_each(?))")
                              .arg(table));
        // The ids travel as one JSON array in a single bound value, so their number does not run
        // into SQLite's limit on parameters.
        query.addBindValue(QLatin1Char('[') + Sql::idList(ids) + QLatin1Char(']'));
        // COUNT(*) yields one row even when nothing matches, so a missing row means a failed read,
        // not zero.
        if (!Sql::exec(query) || !Sql::next(query))
            return false;
        if (query.value(0).toInt() > 0)
            counted->append({table, query.value(0).toInt()});
    }
    return true;
}

QString RecordUses::text(const QList<QPair<QString, int>> &uses)
{
    // Tables named alike (the limits' lists) are counted together.
    QList<QPair<QString, int>> named;
    for (const auto &[table, count] : uses) {
        const auto known = rowNames().constFind(table);
        // A table without an entry is grouped under its own name.
        const QString key = known == rowNames().cend() ? table : QString::fromUtf8(known->many);
        // Two rows of limit_wastes and three of limit_places share "limitach" and become one entry
        // of 5.
        auto same = std::find_if(named.begin(), named.end(),
                                 [&key](const QPair<QString, int> &entry) { return entry.first == key; });
        if (same == named.end())
            named.append({key, count});
        else
            same->second += count;
    }
    // The most numerous first.
    std::stable_sort(named.begin(), named.end(),
                     [](const QPair<QString, int> &a, const QPair<QString, int> &b) { return a.second > b.second; });
    QStringList parts;
    for (const auto &[key, count] : std::as_const(named)) {
        QString name;
        // Only the plural was kept as the key, so the entry is searched for again to get the
        // singular. The choice follows the summed count: one row in each of two limit tables makes
        // "2 limitach".
        for (auto it = rowNames().cbegin(); it != rowNames().cend() && name.isEmpty(); ++it) {
            if (QString::fromUtf8(it->many) == key)
                name = QString::fromUtf8(count == 1 ? it->one : it->many);
        }
        if (name.isEmpty())
            name = (count == 1 ? QStringLiteral("wierszu tabeli %1") : QStringLiteral("wierszach tabeli %1"))
                           .arg(key);
        parts.append(QStringLiteral("%1 %2").arg(count).arg(name));
    }
    // Returning here also keeps takeLast() from being called on an empty list; no uses give an
    // empty string.
    if (parts.size() < 2)
        return parts.join(QString());
    const QString last = parts.takeLast();
    // Counts of 5, 2 and 1 read as "5 limitach, 2 umowach i 1 fakturze"; with two parts the join
    // adds no comma.
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" i ") + last;
}
