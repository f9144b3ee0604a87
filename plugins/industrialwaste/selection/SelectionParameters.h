#pragma once

#include "Document.h"

#include <QDate>
#include <QList>
#include <QString>

// The parameter values every selection list reads, settled: the owner and
// waste ids, the period completed and ordered by Document::dateYear and the
// grouping (0 by holder, 1 by date, 2 by waste code, 3 by operation).
class SelectionParameters
{
public:
    // Reads the owners, wastes, dates and grouping (ParameterKeys); a
    // missing list or one of another type is empty, a missing grouping 0.
    explicit SelectionParameters(const Document::Values &values);

    QList<int> owners() const { return m_owners; }
    QList<int> wastes() const { return m_wastes; }
    QDate from() const { return m_from; }
    QDate to() const { return m_to; }
    int selection() const { return m_selection; }

    // "AND waste_id IN(12,7) " for the chosen wastes; empty without any.
    QString wasteFilter() const;
    // "AND (x.ownerA_id IN(3,5) OR x.ownerB_id IN(3,5)) " for the chosen
    // owners; empty without any.
    QString ownerFilter() const;
    // "(3, 5) ": the owner ids as the detailed lists log them.
    QString ownerIdsText() const;
    // Writes the owner ids to the debug log.
    void logOwners() const;

private:
    QList<int> m_owners;
    QList<int> m_wastes;
    QDate m_from;
    QDate m_to;
    int m_selection = 0;
};
