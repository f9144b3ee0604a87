#pragma once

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
    // The sums of one run, in kg, and its levels in percent.
    struct Run
    {
        QVariant name;
        // The PKWiU symbol of the run's last product.
        QVariant pkwiu;
        // Operation 1, placing on the market: weightA, and weightB (multi-material).
        double placed = 0;
        double placedMultiMaterial = 0;
        // Operation 2, recovery: weightA, and weightC (processed in the reporting year).
        double recovery = 0;
        double recoveryInYear = 0;
        // Operation 3, recycling: the same.
        double recycling = 0;
        double recyclingInYear = 0;
        // Recovery and recycling over the mass placed on the market; 0 while nothing was placed.
        double recoveryLevel = 0;
        double recyclingLevel = 0;
    };

    // Runs the statement, whose rows hold "operation", the product's
    // "packaging_id", "name" and "pkwiu", and "weightA", "weightB" and
    // "weightC", grouped by product and operation in ascending order, and
    // hands each run with its number, counted from 1, to write. A failed
    // statement writes nothing.
    static void walk(const QString &statement, const std::function<void(int, const Run &)> &write);
    // A level as the report prints it: ">100" above 100, else the number.
    static QVariant level(const double &percent);
};
