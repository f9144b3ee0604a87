#pragma once

#include "Document.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// The quarterly report of a party that collects municipal waste from property
// owners: one report per commune named by the collection records of the
// period, addressed to that commune's office. The section builders keep no
// state; every value they print passes through Markup::escape.
class QuarterWaste : public Document
{
public:
    // The columns of section II's table, in order.
    enum InstallationColumn {
        InstallationName,
        InstallationWasteCode,
        InstallationWasteKind,
        InstallationMass,
        InstallationMethod,
        InstallationColumnCount
    };

    QString name() const override;
    int orientation() const override;
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    PageList prepare(const Values &values) override;
    // The first page as far as section II's first `rows` rows, that table
    // closed after them: its commune found along the index of the collection
    // records by commune, its managements read in the order they were
    // entered until the rows are found. Empty without a page, and for a
    // section II of no more rows, since the sums over all the commune's
    // records follow it on the first sheet.
    QString headPage(const Values &values, int rows) override;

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

private:
    // The conditions of the report's records (on the table named iw) for the
    // values, with the period they give.
    static QString records(const Values &values, QDate &from, QDate &to);
    // A commune's page up to section II's column heads.
    QString opening(const QDate &from, const QDate &to, const QString &commune, const QSqlRecord &firm) const;
    // Section II's rows of the managements' query; with rows > 0, its first
    // rows. How many it read goes to `read` when given: rows + 1 for a
    // section of more than rows.
    QString installationRows(QSqlQuery &managements, int rows, int *read) const;
};
