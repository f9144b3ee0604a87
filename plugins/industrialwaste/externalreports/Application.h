#pragma once

#include "Document.h"

#include <QString>
#include <QVariant>

// The application for a preliminary permit for the recovery of waste brought
// in from abroad: one filled-in form per application dated in the period, in
// date order. Record texts pass through Markup::escape on their way into the
// markup.
class Application : public Document
{
public:
    // The columns of point 3's waste table.
    enum WasteColumn { NumberColumn, WasteKindColumn, ArriveAmountColumn, RecoveryAmountColumn, WasteColumnCount };

    QString name() const override;
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    PageList prepare(const Values &values) override;

    // The centred title.
    QString applicationTitle() const;
    // A numbered point: its caption as a heading over content markup.
    QString applicationSection(const QString &caption, const QString &content) const;
    // Point 3's heading, the opening of the waste table and its head row;
    // the table stays open.
    QString recoveryWasteTableHead() const;
    // One row of the waste table: the number, the waste's code and name and
    // the two amounts as printed.
    QString recoveryWasteRow(const QVariant &number, const QVariant &waste, const QVariant &arriveAmount,
                             const QVariant &recoveryAmount) const;
    // The two signature lines under the form.
    QString applicationSignatures() const;
};
