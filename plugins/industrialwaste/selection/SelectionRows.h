#pragma once

#include "SelectionRow.h"

#include <QSqlQuery>
#include <QString>

// The rows of a selection layout's query read one at a time, with the row
// after the current one read ahead: a layout that sums a group sees where
// the group ends, and no more than two rows are held however long the
// period.
class SelectionRows
{
public:
    // Runs the statement, the owner id from the named column; a failed
    // statement gives no row.
    SelectionRows(const QString &statement, const QString &ownerColumn);

    // Moves to the next row; false past the last one.
    bool next();
    // The current row.
    const SelectionRow &row() const { return m_current; }
    // True when a row follows the current one and `same` holds for the two.
    template<typename SameGroup>
    bool groupGoesOn(SameGroup same) const
    {
        return m_hasFollowing && same(m_current, m_following);
    }

private:
    // Reads the query's next row into `row`; false at the end.
    bool read(SelectionRow &row);

    QSqlQuery m_query;
    bool m_failed = false;
    int m_waste = -1;
    int m_owner = -1;
    int m_date = -1;
    int m_weight = -1;
    int m_type = -1;
    int m_code = -1;
    int m_wasteName = -1;
    int m_name = -1;
    int m_street = -1;
    int m_postalCode = -1;
    int m_city = -1;
    int m_ownerNumber = -1;
    SelectionRow m_current;
    SelectionRow m_following;
    bool m_started = false;
    bool m_hasFollowing = false;
};
