#pragma once

#include "Decimal.h"
#include "Document.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class PageContent;

// The list of waste placed on a landfill, "Wykaz odpadów umieszczonych na
// składowisku": one page per landfill with the holder and the places of use
// of the environment, the landfill's decisions beside the holder's permits,
// the fee of every waste placed selectively and non-selectively and the fee
// sums per place. The page is typed content (PageContent): the builders
// write into the page given, texts as they print.
class DumpingGroundWaste : public Document
{
public:
    QString name() const override;
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    PageEntries entries(const Values &values) override;

    // The multiplier of the fee of a waste whose fee depends on its water
    // content (per cent); each band's lower bound belongs to it.
    static float hydrationFactor(float water);
    // The same multiplier, exact, of the water content as typed.
    static Decimal hydration(const Decimal &water);

    // The holder and the numbered places of use; an empty list of places
    // prints one empty place.
    static void environmentUsePlacesTable(PageContent &page, const QVariant &from, const QVariant &to,
                                          const QVariant &regon, const QVariant &phone, const QVariant &name,
                                          const QVariant &address, QStringList addresses, QStringList communes,
                                          QStringList districts);

    // Begins the table of the landfill's decisions beside the holder's permits.
    static void landfillDecisionsTableHead(PageContent &page);
    static void landfillDecisionsRow(PageContent &page, const QVariant &decision, const QVariant &decisionPeriod,
                                     const QVariant &permit, const QVariant &permitPeriod);
    // A blank line, the title as a heading and the fee table begun with its
    // head row (repeated on every sheet), left open for its rows.
    static void feeTableHead(PageContent &page, const QString &title);
    static void feeRow(PageContent &page, const QVariant &number, const QVariant &code, const QVariant &wasteName,
                       const QVariant &mass, const QVariant &water, const QVariant &coefficient,
                       const QVariant &days, const QVariant &rate, const QVariant &fee);
    // The total row; ends the fee table.
    static void feeTotalRow(PageContent &page, const QVariant &total);
    // Begins the table of the fee sums per commune.
    static void communeFeeTableHead(PageContent &page);
    static void communeFeeRow(PageContent &page, const QVariant &number, const QVariant &commune,
                              const QVariant &sum);
    // The total row; ends the commune table.
    static void communeFeeTotalRow(PageContent &page, const QVariant &total);
    // Two blank lines, then the dotted lines of the date and of the
    // preparer's signature, a frameless table.
    static void feeListSignatures(PageContent &page);

private:
    // The steps of the list, in the order entries takes them.
    // Fills the working table with the placements of every landfill and
    // their rates; false when a statement failed.
    static bool stagePlacements(const QString &placements);
    // True when a placement of the landfill has no rate; the years among
    // theirs for which the database holds no rate at all (yearsWithoutAny)
    // go to the list, in order.
    static bool missingRates(int landfill, const QHash<QString, bool> &yearsWithoutAny,
                             QStringList &yearsWithoutRates);
    // The holder and the places of use the landfill's placements went to.
    void usePlaces(PageContent &page, const QDate &from, const QDate &to, const QSqlRecord &holder,
                   const QString &holderAddress, int landfill) const;
    // The landfill's decisions of the period beside the holder's permits.
    void decisionsTable(PageContent &page, int landfill, const QString &start, const QString &end) const;
    // The fee tables of the wastes placed selectively and non-selectively.
    void feeTables(PageContent &page, int landfill) const;
    // The fee sums per commune of the places of use, with their total.
    void communeFeeTable(PageContent &page, int landfill) const;
};
