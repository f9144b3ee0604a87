/*
 * Merges two ascending runs of waste ids, the records' looked up singly and the corrections' read
 * whole at construction. Records 3, 7 and corrections 3, 5 give 3, 5, 7.
 */
#include "WasteWalk.h"

#include "Sql.h"

#include <algorithm>
#include <limits>

// The largest int, so that std::min picks the other run once one has ended.
const int WasteWalk::Exhausted = std::numeric_limits<int>::max();

WasteWalk::WasteWalk(Corrections corrections)
    : m_after(std::numeric_limits<int>::min())
    , m_record(Exhausted)
{
    m_next.setForwardOnly(true);
    m_next.prepare(QStringLiteral("SELECT min(waste_id) FROM industrial_wastes WHERE waste_id>?"));
    if (corrections == Corrections::Left)
        return;
    QSqlQuery query;
    query.setForwardOnly(true);
    if (Sql::exec(query, QStringLiteral("SELECT DISTINCT waste_id FROM corrections "
                                        "WHERE waste_id IS NOT NULL ORDER BY 1"))) {
        while (Sql::next(query))
            m_corrected.append(query.value(0).toInt());
    } else {
        m_failed = true;
    }
}

bool WasteWalk::next(int &waste)
{
    // Needed just after a record's waste was given; after a correction's, m_record is still
    // waiting.
    if (m_lookUp) {
        m_next.bindValue(0, m_after);
        if (!Sql::exec(m_next) || !Sql::next(m_next)) {
            m_failed = true;
            return false;
        }
        // min() over no rows still returns a row, holding null.
        m_record = m_next.isNull(0) ? Exhausted : m_next.value(0).toInt();
        m_next.finish();
        m_lookUp = false;
    }
    // Passes a correction whose waste was already given from the records.
    while (m_nextCorrected < m_corrected.size() && m_corrected.at(m_nextCorrected) <= m_after)
        ++m_nextCorrected;
    const int corrected = m_nextCorrected < m_corrected.size() ? m_corrected.at(m_nextCorrected) : Exhausted;
    waste = std::min(m_record, corrected);
    if (waste == Exhausted)
        return false;
    m_after = waste;
    m_lookUp = waste == m_record;
    return true;
}
