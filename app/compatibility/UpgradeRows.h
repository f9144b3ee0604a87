#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The reference rows that the upgrade steps write into catalogues too long to
// stand in the step itself: each list holds complete statements in the order
// the step runs them. UpgradeRows.md says where the texts come from; the two
// longest catalogues are read from the rows files of app/schema/upgrades/.
class UpgradeRows
{
public:
    // The 29 catalogue entries renamed at "5.6.0": code and new name, in order.
    static QList<QPair<QString, QString>> renamedWastes();
    // The statutory descriptions of the recovery processes R1 to R13.
    static QStringList recoveryDescriptions();
    // The statutory descriptions of the disposal processes D1 to D15.
    static QStringList disposalDescriptions();
    // Reverse-charge goods, rows `first` to `last` (1 to 7 at "5.2.0", 8 to 14 at "5.12.4").
    static QStringList wasteInvertedTaxes(int first, int last);
    // The 38 required levels of recovery and recycling of 2013 and 2014.
    static QStringList packagingNeededLevels();
    // The 18 unit rates of the product fee.
    static QStringList packagingProductionPrices();
    // The 128 entries of the waste lists A and B.
    static QStringList wastesEu();
    // The 55 wastes that natural persons may recover for their own needs.
    static QStringList wastesFiz();
};
