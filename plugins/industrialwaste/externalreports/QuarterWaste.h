#pragma once

#include "Document.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class PageContent;

// The quarterly report of a party that collects municipal waste from property
// owners: one report per commune named by the collection records of the
// period, addressed to that commune's office. The section builders keep no
// state and write typed content (PageContent), their values as they print.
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
    PageEntries entries(const Values &values) override;
    // The first page as far as section II's first `rows` rows, that table
    // closed after them: its commune found along the index of the collection
    // records by commune, its managements read in the order they were
    // entered until the rows are found. Empty without a page, and for a
    // section II of no more rows, since the sums over all the commune's
    // records follow it on the first sheet. The same writing as the page's,
    // given as markup: the page's statements read the whole period before
    // its first row.
    QString headPage(const Values &values, int rows) override;

    // Title with the quarter or the period, the addressee and section I's
    // register number and name.
    void quarterReportHead(PageContent &page, const QDate &periodStart, const QDate &periodEnd,
                           const QVariant &commune, const QVariant &registerNumber, const QVariant &entityName) const;
    // Section I: the seat and address.
    void entityAddressTable(PageContent &page, const QVariant &province, const QVariant &city,
                            const QVariant &postalCode, const QVariant &street, const QVariant &houseNumber,
                            const QVariant &flatNumber, const QVariant &nip, const QVariant &regon) const;
    // Begins section II's table with its heading and column heads.
    void installationTableHead(PageContent &page) const;
    void installationRow(PageContent &page, const QVariant &installation, const QVariant &wasteCode,
                         const QVariant &wasteKind, const QVariant &mass, const QVariant &method) const;
    // The masses of waste 20 03 01, given urban and rural in pairs.
    void mixedWasteTable(PageContent &page, const QVariant &collectedUrban, const QVariant &collectedRural,
                         const QVariant &landfilledUrban, const QVariant &landfilledRural, const QVariant &otherUrban,
                         const QVariant &otherRural) const;
    // Begins section III a) with the mass of selectively collected waste.
    void biodegradableTableHead(PageContent &page, const QVariant &selectiveMass) const;
    // Begins section III b).
    void biodegradableOtherTableHead(PageContent &page) const;
    // One row of cells numbered 1 to cells; for two cells both read "1".
    void numberRow(PageContent &page, int cells) const;
    void reductionLevelTable(PageContent &page) const;
    void fractionsTableHead(PageContent &page) const;
    // Ends section V's table.
    void fractionsLevelRow(PageContent &page) const;
    void constructionTableHead(PageContent &page) const;
    // Ends section VI's table.
    void constructionLevelRow(PageContent &page) const;
    void ownersCountTable(PageContent &page) const;
    void irregularOwnersTableHead(PageContent &page) const;
    // Section IX with today's date from the clock.
    void fillingPersonTable(PageContent &page, const QVariant &firstName, const QVariant &surname,
                            const QVariant &phone, const QVariant &fax, const QVariant &email) const;

private:
    // The conditions of the report's records (on the table named iw) for the
    // values, with the period they give.
    static QString records(const Values &values, QDate &from, QDate &to);
    // A commune's page up to section II's column heads.
    void opening(PageContent &page, const QDate &from, const QDate &to, const QString &commune,
                 const QSqlRecord &firm) const;
    // Section II's rows of the managements' query; with rows > 0, its first
    // rows. How many it read goes to `read` when given: rows + 1 for a
    // section of more than rows.
    void installationRows(PageContent &page, QSqlQuery &managements, int rows, int *read) const;
};
