#pragma once

#include <QDate>
#include <QString>

// The movements of the storage up to a day, as the stock lists sum them per
// waste: releases from storage (records of operation type 6), intakes into
// storage (managements of type 7) and stock corrections.
class StockMovements
{
public:
    // A sub-select of one row per movement dated on or before the day, with
    // the columns waste_id, sid (the storage purpose), weightPlus and
    // weightMinus (the mass added and taken) and weightPlusD and weightMinusD
    // (the dry mass added and taken). A side a movement does not have is
    // null; register templates are no movements.
    static QString upTo(const QDate &day);
    // The stock of the plus and minus columns of a group: added less taken,
    // a missing mass counting as none; null only when no movement of the
    // group carries a mass of either column.
    static QString stock(const char *plus, const char *minus);
};
