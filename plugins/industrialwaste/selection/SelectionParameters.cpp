/*
 * Settles the chosen values once, in the constructor, and turns the id lists into conditions for
 * SelectionSource's statements.
 */
#include "SelectionParameters.h"

#include "documents/ParameterKeys.h"

#include "Logging.h"

#include <QStringList>

namespace {

QString joined(const QList<int> &ids, const QString &separator)
{
    QStringList texts;
    texts.reserve(ids.size());
    for (const int id : ids)
        texts.append(QString::number(id));
    return texts.join(separator);
}

} // namespace

SelectionParameters::SelectionParameters(const Document::Values &values)
    : m_owners(ParameterKeys::idsOf(values, ParameterKeys::Owners))
    , m_wastes(ParameterKeys::idsOf(values, ParameterKeys::Wastes))
    , m_from(values.value(ParameterKeys::DateFrom).toDate())
    , m_to(values.value(ParameterKeys::DateTo).toDate())
    , m_selection(values.value(ParameterKeys::Grouping).toInt())
{
    // Runs after both dates are read, since it changes them in place; a missing date reaches it as
    // an invalid QDate.
    Document::dateYear(m_from, m_to);
}

QString SelectionParameters::wasteFilter() const
{
    // No choice means all wastes, so the condition is dropped: an IN list without ids would match
    // no row.
    if (m_wastes.isEmpty())
        return QString();
    return Document::filledIn(QStringLiteral("AND waste_id IN(%1) "), joined(m_wastes, QStringLiteral(",")));
}

QString SelectionParameters::ownerFilter() const
{
    if (m_owners.isEmpty())
        return QString();
    // Either side is enough: for owners 3 and 5, an entry with ownerA_id 9 and ownerB_id 5 passes.
    // The closing space separates it from the ORDER BY that follows directly.
    return Document::filledIn(QStringLiteral("AND (x.ownerA_id IN(%1) OR x.ownerB_id IN(%1)) "),
                              joined(m_owners, QStringLiteral(",")));
}

QString SelectionParameters::ownerIdsText() const
{
    return QLatin1Char('(') + joined(m_owners, QStringLiteral(", ")) + QStringLiteral(") ");
}

void SelectionParameters::logOwners() const
{
    qCDebug(lcHelper).noquote() << ownerIdsText();
}
