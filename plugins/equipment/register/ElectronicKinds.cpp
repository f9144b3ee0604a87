/*
 * Loads the kinds linked to one register record, holds the user's choice in m_held and writes it
 * back to electronics_products. show reads the rows, noteShown copies them to m_shown as the
 * baseline, choose replaces m_held, and write stores the list when it differs from that baseline.
 * m_known tells whether the read was complete; without it write refuses an edited list.
 */
#include "ElectronicKinds.h"

#include "DataMapper.h"
#include "ListFailure.h"
#include "Sql.h"

#include <QListWidget>
#include <QSqlQuery>

ElectronicKinds::ElectronicKinds(DataMapper *mapper, QListWidget *list)
    : SideRow(mapper, QStringLiteral("electronics_products"), QStringLiteral("electronic_id"))
    , m_list(list)
{
}

void ElectronicKinds::choose(const QList<int> &kinds)
{
    if (m_recordId == 0)
        return;
    m_held = kinds;
    list(kinds);
    fieldChanged();
}

void ElectronicKinds::show(int recordId)
{
    m_recordId = recordId;
    m_held.clear();
    QSqlQuery query;
    m_known = Sql::exec(query, QStringLiteral("SELECT ep.id FROM electronic_products ep, electronics_products e "
                                              "WHERE e.electronicProduct_id=ep.id AND e.electronic_id=%1")
                                       .arg(recordId));
    while (m_known && Sql::next(query))
        m_held.append(query.value(0).toInt());
    // Kinds read in part are not the record's kinds: none are written.
    m_known = m_known && Sql::readToEnd(query);
    if (!m_known)
        m_held.clear();
    list(m_held);
    if (!m_known && m_list)
        ListFailure::show(m_list, Sql::lastError());
}

void ElectronicKinds::clear()
{
    m_recordId = 0;
    m_known = false;
    m_held.clear();
    list({});
}

void ElectronicKinds::noteShown()
{
    m_shown = m_held;
}

bool ElectronicKinds::edited() const
{
    // The order counts too: {1, 2} held against {2, 1} shown is an edit.
    return m_held != m_shown;
}

bool ElectronicKinds::write(int recordId)
{
    if (recordId != m_recordId || !edited())
        return true;
    // Kinds that could not be read are not replaced.
    if (!m_known)
        return false;
    // The record's rows go first and the held kinds are inserted anew. An insert that fails leaves
    // the deletion done, so the caller has to roll its transaction back on false.
    if (!run(QStringLiteral("DELETE FROM electronics_products WHERE electronic_id=%1").arg(recordId)))
        return false;
    for (int kind : std::as_const(m_held)) {
        if (!run(QStringLiteral("INSERT INTO electronics_products(electronic_id, electronicProduct_id) "
                                "VALUES (?, ?)"),
                 { recordId, kind }))
            return false;
    }
    return true;
}

void ElectronicKinds::list(const QList<int> &kinds)
{
    if (!m_list)
        return;
    m_list->clear();
    ListFailure::clear(m_list);
    if (kinds.isEmpty())
        return;
    QSqlQuery query;
    const bool ran = Sql::exec(query, QStringLiteral("SELECT id, name FROM electronic_products WHERE id IN (%1)")
                                              .arg(Sql::idList(kinds)));
    QHash<int, QString> names;
    while (ran && Sql::next(query))
        names.insert(query.value(0).toInt(), query.value(1).toString());
    // The kinds are held whole all the same; only their names are not shown.
    if (!Sql::readToEnd(query)) {
        ListFailure::show(m_list, Sql::lastError());
        return;
    }
    // Inserting at row 0 reverses the order: kinds 1, 2 are listed as 2, 1 from the top. A kind
    // whose id was not found gets an empty row.
    for (int kind : kinds)
        m_list->insertItem(0, names.value(kind));
}
