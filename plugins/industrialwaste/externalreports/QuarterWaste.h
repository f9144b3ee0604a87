#pragma once

#include "Document.h"

#include <QDate>
#include <QString>
#include <QVariant>

// The quarterly report of a party that collects municipal waste from property
// owners: one report per commune named by the collection records of the
// period, addressed to that commune's office. The section builders keep no
// state; every value they print passes through Markup::escape.
//
// It makes no head of its first page (headPage): that page is the commune
// first in order among all the collection records of the period, and no
// index of the register finds it without reading every record of the period.
class QuarterWaste : public Document
{
public:
    QString name() const override;
    int orientation() const override;
    int editor() const override;
    PageList prepare(const Values &values) override;

    // Title with the quarter or the period, the addressee and section I's
    // register number and name.
    QString quarterReportHead(const QDate &periodStart, const QDate &periodEnd, const QVariant &commune,
                              const QVariant &registerNumber, const QVariant &entityName) const;
    // Section I: the seat and address.
    QString entityAddressTable(const QVariant &province, const QVariant &city, const QVariant &postalCode,
                               const QVariant &street, const QVariant &houseNumber, const QVariant &flatNumber,
                               const QVariant &nip, const QVariant &regon) const;
    // Opens section II's table with its heading and column heads.
    QString installationTableHead() const;
    QString installationRow(const QVariant &installation, const QVariant &wasteCode, const QVariant &wasteKind,
                            const QVariant &mass, const QVariant &method) const;
    // The masses of waste 20 03 01, given urban and rural in pairs.
    QString mixedWasteTable(const QVariant &collectedUrban, const QVariant &collectedRural,
                            const QVariant &landfilledUrban, const QVariant &landfilledRural,
                            const QVariant &otherUrban, const QVariant &otherRural) const;
    // Opens section III a) with the mass of selectively collected waste.
    QString biodegradableTableHead(const QVariant &selectiveMass) const;
    // Opens section III b).
    QString biodegradableOtherTableHead() const;
    // One row of cells numbered 1 to cells; for two cells both read "1".
    QString numberRow(int cells) const;
    QString reductionLevelTable() const;
    QString fractionsTableHead() const;
    // Closes section V's table.
    QString fractionsLevelRow() const;
    QString constructionTableHead() const;
    // Closes section VI's table.
    QString constructionLevelRow() const;
    QString ownersCountTable() const;
    QString irregularOwnersTableHead() const;
    // Section IX with today's date from the clock.
    QString fillingPersonTable(const QVariant &firstName, const QVariant &surname, const QVariant &phone,
                               const QVariant &fax, const QVariant &email) const;
};
