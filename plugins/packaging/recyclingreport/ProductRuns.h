#pragma once

#include "Decimal.h"

#include <QString>
#include <QVariant>

#include <functional>

// The rows of the recycling report's tables of packaging and of products
// placed on the market: the register's sums per product and operation folded
// into one row per run of products that follow each other under the same
// name (the several products of one material, for instance). A product
// without a name makes a row of its own with an empty name.
class ProductRuns
{
public:
    // The sums of one run, in kg: exact sums of the masses typed.
    struct Run
    {
        QVariant name;
        // The PKWiU symbol of the run's last product.
        QVariant pkwiu;
        // Operation 1, placing on the market: weightA, and weightB (multi-material).
        Decimal placed;
        Decimal placedMultiMaterial;
        // Operation 2, recovery: weightA, and weightC (processed in the reporting year).
        Decimal recovery;
        Decimal recoveryInYear;
        // Operation 3, recycling: the same.
        Decimal recycling;
        Decimal recyclingInYear;
    };

    // Runs the statement, whose rows hold "operation", the product's
    // "packaging_id", "name" and "pkwiu", and "weightA", "weightB" and
    // "weightC", grouped by product and operation in ascending order, and
    // hands each run with its number, counted from 1, to write. A failed
    // statement writes nothing.
    static void walk(const QString &statement, const std::function<void(int, const Run &)> &write);
    // A level achieved as the report prints it, from the masses as they
    // print beside it (two decimals): the mass over the mass placed on the
    // market, in per cent, rounded half away from zero to two decimals;
    // ">100" above 100, 0 while nothing was placed.
    static QVariant level(const Decimal &mass, const Decimal &placed);
};
