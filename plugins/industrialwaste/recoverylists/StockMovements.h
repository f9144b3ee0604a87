#pragma once

#include "summarytables/FirstWastes.h"

#include <QDate>
#include <QString>

// The movements of the storage up to a day, as the stock lists sum them per
// waste: releases from storage (records of operation type 6), intakes into
// storage (managements of type 7) and stock corrections.
class StockMovements
{
public:
    // The statement of one row per waste with movements dated on or before
    // the day, in the order of the wastes' ids (movements of no waste
    // first): waste_id, then the columns given, which sum the movements'
    // columns sid (the storage purpose), weightPlus and weightMinus (the
    // mass added and taken) and weightPlusD and weightMinusD (the dry mass
    // added and taken). A side a movement does not have is null; register
    // templates are no movements. A waste's movements are summed in one
    // order however they are read: releases, intakes, then corrections,
    // each in the order of entry.
    static QString perWaste(const QDate &day, const QString &columns, const FirstWastes &wastes);
    // How a page of the given number of statements of movements reads the
    // register: each reads the records of a head's wastes twice, for the
    // releases and for the intakes, where the page reads the movements of
    // those kinds along their indexes.
    static FirstWastes::Reads reads(int statements);
    // The stock of the plus and minus columns of a group: the exact sum of
    // the masses added less that of the masses taken, which a stock list
    // does not print one by one (DecimalSums' balance()), a missing mass
    // counting as none; null only when no movement of the group carries a
    // mass of either column.
    static QString stock(const char *plus, const char *minus);
};
