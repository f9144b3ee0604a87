#pragma once

#include <QList>

namespace Kestrion {
class Report;
class Table;
}

// The tables of a report's content frames, outside any cell, in markup
// order: what a test of a laid-out report looks at table by table (its
// pieces, its repeated rows, its rows read a segment at a time).
class ContentTables
{
public:
    static QList<Kestrion::Table *> of(const Kestrion::Report &report);
};
