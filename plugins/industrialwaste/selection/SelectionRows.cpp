/*
 * Walks a query's rows with one row of lookahead. The constructor runs the statement and finds the
 * column positions once; next() then moves the pair of rows on, and groupGoesOn compares them.
 * With rows A and B, the first next() loads both, the second makes B current with nothing
 * following, and the third returns false.
 */
#include "SelectionRows.h"

#include "Sql.h"
#include "StoredDate.h"

#include <QSqlRecord>

#include <utility>

SelectionRows::SelectionRows(const QString &statement, const QString &ownerColumn)
{
    // Has to be set before the statement runs; rows are read in one direction, so Qt need not
    // cache the earlier ones.
    m_query.setForwardOnly(true);
    if (!Sql::exec(m_query, statement)) {
        m_failed = true;
        return;
    }
    const QSqlRecord columns = m_query.record();
    m_waste = columns.indexOf(QStringLiteral("waste_id"));
    m_owner = columns.indexOf(ownerColumn);
    m_date = columns.indexOf(QStringLiteral("originDate"));
    m_weight = columns.indexOf(QStringLiteral("originWeight"));
    m_type = columns.indexOf(QStringLiteral("industrialWasteOperationType_id"));
    m_code = columns.indexOf(QStringLiteral("wCode"));
    m_wasteName = columns.indexOf(QStringLiteral("wName"));
    m_name = columns.indexOf(QStringLiteral("name"));
    m_street = columns.indexOf(QStringLiteral("street"));
    m_postalCode = columns.indexOf(QStringLiteral("postalCode"));
    m_city = columns.indexOf(QStringLiteral("city"));
    m_ownerNumber = columns.indexOf(QStringLiteral("ownerNumber"));
}

bool SelectionRows::next()
{
    if (m_failed)
        return false;
    if (!m_started) {
        m_started = true;
        // An empty result leaves m_hasFollowing false, so later calls stop too.
        if (!read(m_current))
            return false;
        m_hasFollowing = read(m_following);
        return true;
    }
    if (!m_hasFollowing)
        return false;
    // The old current row becomes the buffer for the next read. At the end it still holds that old
    // row, so m_hasFollowing must be tested before m_following is used.
    std::swap(m_current, m_following);
    m_hasFollowing = read(m_following);
    return true;
}

bool SelectionRows::read(SelectionRow &row)
{
    // At the end the row is left untouched, so m_current remains the last row.
    if (!Sql::next(m_query))
        return false;
    // A column the query does not select reads as null.
    const auto value = [this](int index) { return index < 0 ? QVariant() : m_query.value(index); };
    row.wasteId = value(m_waste).toInt();
    row.ownerId = value(m_owner).toInt();
    row.storedDate = value(m_date);
    row.date = StoredDate::read(row.storedDate.toString());
    row.storedWeight = value(m_weight);
    row.weight = Decimal::fromVariant(row.storedWeight);
    row.operationType = value(m_type).toInt();
    row.code = value(m_code);
    row.wasteName = value(m_wasteName);
    row.ownerName = value(m_name);
    row.street = value(m_street);
    row.postalCode = value(m_postalCode);
    row.city = value(m_city);
    row.ownerNumber = value(m_ownerNumber);
    return true;
}
