#pragma once

#include "Decimal.h"
#include "Document.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

// The list of waste placed on a landfill, "Wykaz odpadów umieszczonych na
// składowisku": one page per landfill with the holder and the places of use
// of the environment, the landfill's decisions beside the holder's permits,
// the fee of every waste placed selectively and non-selectively and the fee
// sums per place. Every record text passes through Markup::escape.
class DumpingGroundWaste : public Document
{
public:
    QString name() const override;
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    PageList prepare(const Values &values) override;

    // The multiplier of the fee of a waste whose fee depends on its water
    // content (per cent); each band's lower bound belongs to it.
    static float hydrationFactor(float water);
    // The same multiplier, exact, of the water content as typed.
    static Decimal hydration(const Decimal &water);

    // The holder and the numbered places of use; an empty list of places
    // prints one empty place.
    QString environmentUsePlacesTable(const QVariant &from, const QVariant &to, const QVariant &regon,
                                      const QVariant &phone, const QVariant &name, const QVariant &address,
                                      QStringList addresses, QStringList communes, QStringList districts) const;

    // Opens the table of the landfill's decisions beside the holder's permits.
    QString landfillDecisionsTableHead() const;
    QString landfillDecisionsRow(const QVariant &decision, const QVariant &decisionPeriod,
                                 const QVariant &permit, const QVariant &permitPeriod) const;
    // A titled fee table, left open for its rows.
    QString feeTableHead(const QString &title) const;
    QString feeRow(const QVariant &number, const QVariant &code, const QVariant &wasteName, const QVariant &mass,
                   const QVariant &water, const QVariant &coefficient, const QVariant &days,
                   const QVariant &rate, const QVariant &fee) const;
    // The total row; closes the fee table.
    QString feeTotalRow(const QVariant &total) const;
    QString communeFeeTableHead() const;
    QString communeFeeRow(const QVariant &number, const QVariant &commune, const QVariant &sum) const;
    // The total row; closes the commune table.
    QString communeFeeTotalRow(const QVariant &total) const;
    QString feeListSignatures() const;

private:
    // The steps of the list, in the order prepare takes them.
    // Fills the working table with the placements of every landfill and
    // their rates; false when a statement failed.
    static bool stagePlacements(const QString &placements);
    // True when a placement of the landfill has no rate; the years among
    // theirs for which the database holds no rate at all (yearsWithoutAny)
    // go to the list, in order.
    static bool missingRates(int landfill, const QHash<QString, bool> &yearsWithoutAny,
                             QStringList &yearsWithoutRates);
    // The holder and the places of use the landfill's placements went to.
    QString usePlaces(const QDate &from, const QDate &to, const QSqlRecord &holder, const QString &holderAddress,
                      int landfill) const;
    // The landfill's decisions of the period beside the holder's permits.
    QString decisionsTable(int landfill, const QString &start, const QString &end) const;
    // The fee tables of the wastes placed selectively and non-selectively.
    QString feeTables(int landfill) const;
    // The fee sums per commune of the places of use, with their total.
    QString communeFeeTable(int landfill) const;
};
