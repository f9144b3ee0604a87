#pragma once

#include <QSqlQuery>

// The wastes of the register's records in the order of their ids, one
// step each along the index of the records' waste, without reading the
// records of any: where a head takes the first wastes of a table by waste.
class WasteWalk
{
public:
    WasteWalk();

    // The next waste after the last one given; false once there is none,
    // or the statement failed.
    bool next(int &waste);

private:
    QSqlQuery m_next;
    int m_after;
};
