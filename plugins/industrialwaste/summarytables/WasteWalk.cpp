#include "WasteWalk.h"

#include "Sql.h"

#include <limits>

WasteWalk::WasteWalk()
    : m_after(std::numeric_limits<int>::min())
{
    m_next.setForwardOnly(true);
    m_next.prepare(QStringLiteral("SELECT min(waste_id) FROM industrial_wastes WHERE waste_id>?"));
}

bool WasteWalk::next(int &waste)
{
    m_next.bindValue(0, m_after);
    if (!Sql::exec(m_next) || !m_next.next() || m_next.isNull(0))
        return false;
    waste = m_next.value(0).toInt();
    m_next.finish();
    m_after = waste;
    return true;
}
