#pragma once

#include "Document.h"

class PageContent;

#include <QString>
#include <QStringList>
#include <QVariant>

// The application for a preliminary permit for the recovery of waste brought
// in from abroad: one filled-in form per application dated in the period, in
// date order. Its pages are typed content (PageContent).
class Application : public Document
{
public:
    // The columns of point 3's waste table.
    enum WasteColumn { NumberColumn, WasteKindColumn, ArriveAmountColumn, RecoveryAmountColumn, WasteColumnCount };

    QString name() const override;
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    PageEntries entries(const Values &values) override;

    // The centred title.
    static void applicationTitle(PageContent &page);
    // A numbered point: its caption as a heading over a paragraph of the content.
    static void applicationSection(PageContent &page, const QString &caption, const QString &content);
    // Point 3's heading, the opening of the waste table and its head row;
    // the table stays open.
    static void recoveryWasteTableHead(PageContent &page);
    // One row of the waste table: the number, the waste's code and name and
    // the two amounts as printed, in WasteColumn's order.
    static void recoveryWasteRow(PageContent &page, const QStringList &cells);
    // The two signature lines under the form.
    static void applicationSignatures(PageContent &page);
};
