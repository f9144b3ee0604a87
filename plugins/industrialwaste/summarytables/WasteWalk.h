#pragma once

#include <QList>
#include <QSqlQuery>

// The wastes of the register's records in the order of their ids, one
// step each along the index of the records' waste, without reading the
// records of any: where a head takes the first wastes of a table by waste.
// Those of the stock's corrections, which are few, may be merged in.
class WasteWalk
{
public:
    enum class Corrections { Left, Merged };

    explicit WasteWalk(Corrections corrections = Corrections::Left);

    // The next waste after the last one given; false once there is none,
    // or the statement failed.
    bool next(int &waste);
    // Whether a statement failed: the wastes given are then not all.
    bool failed() const { return m_failed; }

private:
    static const int Exhausted;

    QSqlQuery m_next;
    int m_after;
    // The next record's waste after m_after, unless it must be looked up.
    int m_record;
    bool m_lookUp = true;
    bool m_failed = false;
    QList<int> m_corrected;
    int m_nextCorrected = 0;
};
