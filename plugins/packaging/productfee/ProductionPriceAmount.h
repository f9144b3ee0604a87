#pragma once

#include "Decimal.h"
#include "Document.h"

#include "KestrionReportContent.h"

#include <QDate>
#include <QList>
#include <QSqlRecord>

#include <array>
#include <QString>
#include <QVariant>

class PageContent;

// "Wysokość należnej opłaty produktowej": the yearly report form
// "Sprawozdanie OŚ-OP1" on the product fee due, landscape, for the year of the
// parameter "dateYear", or its blank form (the constructor's flag) with every
// figure empty. The figures per product come from two temporary tables that
// fillProductTable fills from the packaging-waste register and the required
// levels of the year: t__production_price_amount_a for packaging and
// t__production_price_amount_aa for other products. Its page is typed
// content (PageContent), written by the builders here; the recycling report
// writes its table of packaging waste recovery with
// packagingRecoveryTableHead and packagingRecoveryRow.
class ProductionPriceAmount : public Document
{
public:
    // One row of the table of packaging waste recovery by kind.
    struct RecoveryRow
    {
        QString kind;
        bool wide;
        // The label of the group the row opens ("Opakowania z metali"), or empty.
        QString groupLabel;
        // The packaging_products ids whose figures the row shows (two or more for a subtotal).
        QList<int> productIds;
        // The id of the packaging group (the parent of the row's packaging
        // products) whose recovery the recycling report shows; 0 for a subtotal.
        int materialGroup;
    };

    // The report, or its blank form.
    explicit ProductionPriceAmount(const bool &blank);

    // "Wysokość należnej opłaty produktowej".
    QString name() const override;
    // Landscape.
    int orientation() const override;
    // The year form (PackagingForm::Year); none for the blank form.
    FormGroups formGroups() const override;
    // One page: "Dokument" for the year "dateYear", or "Szablon" for the
    // blank form, which reads no database.
    PageEntries entries(const Values &values) override;

    // Makes the table of the register's sums per product for the period anew
    // in one reading of its records; the tables below take their figures
    // from it, so it is made before them.
    static void sumRecords(const QDate &from, const QDate &to);
    // Fills the table of figures per product for the period and the levels
    // of the year: packaging products with the switch non-zero, other
    // products with 0. Makes the table anew at every run, so nothing of an
    // earlier run stays. For packaging, C4, C6 and C7 are the totals of all products.
    static void fillProductTable(const QString &table, const QDate &from, const QDate &to, const int &packaging,
                                 const int &year);

    // --- The heading and Table 1 ---

    // The heading table: company, title with the year ("za .......... rok"
    // in the blank form), addressee, REGON, phone and the due date.
    static void feeFormHeading(PageContent &page, const bool &blank, const int &year, const QVariant &name,
                               const QVariant &street, const QVariant &house, const QVariant &flat,
                               const QVariant &postcode, const QVariant &city, const QVariant &phone,
                               const QVariant &regon);
    // The section title and the head of "Tabela 1 - Opakowania"; the table stays open.
    static void packagingTableHead(PageContent &page);
    // The columns of Table 1, in order: the number and the kind, then the
    // figures C2 to C15.
    enum PackagingColumn {
        PackagingNumber,
        PackagingKind,
        PlacedTotal,
        PlacedMultimaterial,
        PlacedForRecovery,
        PlacedForRecycling,
        RecoveredTotal,
        RecoveredInYear,
        RecycledTotal,
        RecycledInYear,
        RequiredRecovery,
        RequiredRecycling,
        AchievedRecovery,
        AchievedRecycling,
        SurplusRecovery,
        SurplusRecycling,
        PackagingColumnCount
    };
    // One row of Table 1, its values by column. The six recovery cells
    // (PlacedForRecovery, RecoveredTotal, RecoveredInYear, RequiredRecovery,
    // AchievedRecovery, SurplusRecovery) span the given number of rows and
    // are left out for a span of 0 or less.
    static void packagingTableRow(PageContent &page, const QVariantList &values, const int &span);

    // --- Table 2 ---

    // The heading and the head of "Tabela 2"; the table stays open.
    static void packagingRecoveryTableHead(PageContent &page);
    // One row of Table 2: the kind over two columns (wide) or one, a narrow
    // row opened by its group's label over three rows, then the eight
    // figures.
    static void packagingRecoveryRow(PageContent &page, const QVariant &kind, const QVariantList &values,
                                     const bool &wide, const QString &groupLabel);
    // The eight rows of Table 2 in print order.
    static const QList<RecoveryRow> &packagingRecoveryRows();
    // The eight figures C2 to C9 of a packaging kind in
    // t__production_price_amount_b as they print (recoveryFigures); zeros
    // where the row is missing or the read fails, a NULL figure reads 0.
    static void readGroupRow(const int &id, std::array<Decimal, 8> &values);
    // The sums of C2 to C9 over the given packaging kinds, read as readGroupRow
    // reads, each kind's figures as its row prints them (PrintedSum).
    static void sumGroupRows(const QList<int> &ids, std::array<Decimal, 8> &values);
    // Where recoveryFigures puts the whole recycling (C5) and the whole recovery (C9).
    static constexpr int RecycledAll = 3;
    static constexpr int RecoveredAll = 7;
    // The eight figures C2 to C9 of Table 2 from the masses of a kind of
    // packaging per operation 2 to 6 as they print: each mass rounded as it
    // prints, the whole recycling (C5) and the whole recovery (C9, and C2,
    // the waste handed over for it) the sums of the printed figures they
    // add. Table 1 takes a product's masses recovered and recycled from
    // here too, so that both tables print one figure alike.
    static std::array<Decimal, 8> recoveryFigures(const std::array<QVariant, 5> &operations);

    // --- Tables 3, 4 and 5 and the signatures ---

    // The heading and the head of "Tabela 3 - Produkty"; the table stays open.
    static void productRecoveryTableHead(PageContent &page);
    // The section title and the head of "Tabela 4 - Opakowania"; the table stays open.
    static void packagingFeeTableHead(PageContent &page);
    // One row of Table 4; the recovery and total cells, spanning the given
    // number of rows, only for a span above 0.
    static void packagingFeeRow(PageContent &page, const QVariant &number, const QVariant &productName,
                                const QVariant &recyclingFee, const QVariant &recoveryFee,
                                const QVariant &totalFee, const int &rowSpan);
    // The heading and the head of "Tabela 5 - Produkty"; the table stays open.
    static void productFeeTableHead(PageContent &page);
    // The dotted lines for the preparer, the place and date, and the signature.
    static void feeReportSignatures(PageContent &page);

    // The body rows of Table 4 and of Table 5 from the fee tables as they
    // stand (t__production_price_amount_d and _e). Every total printed is the
    // sum of the amounts printed beside it, each rounded to the grosz as it
    // prints: "Razem" of Table 4 the recycling fees of the rows and the
    // recovery fee of all packaging (the products' shares added unrounded and
    // rounded once), "ogółem" of Table 5 the row's recovery and recycling
    // fees. With the flag off (no required levels for the year) every fee
    // reads "nie obliczono".
    static void packagingFeeRows(PageContent &page, const bool &computed);
    static void productFeeRows(PageContent &page, const bool &computed);

private:
    // A row of a figures table and its figures C2 to C15 as they print.
    struct FiguresRow
    {
        QSqlRecord record;
        QVariantList figures;
    };

    Kestrion::ReportContent report(const int &year) const;
    static Kestrion::ReportContent blankForm();
    // The rows of Table 1 as they print, from t__production_price_amount_a
    // and the register's sums per product and operation (sumRecords):
    // each product's masses recovered and recycled as recoveryFigures
    // reckons them, the recovery of all packaging their sum; the levels
    // achieved and the surpluses from the printed figures beside them.
    static QList<FiguresRow> packagingFigures();
    // The body rows of Table 1 from its figures.
    static void packagingRows(PageContent &page, const QList<FiguresRow> &rows);
    static void fillRecoveryTable(const QDate &from, const QDate &to);
    static void recoveryRows(PageContent &page);
    static void fillProductLevelTable(const QDate &from, const QDate &to, const int &year);
    static void productLevelRows(PageContent &page);
    // The fees of the packaging products from Table 1 as it prints (the
    // figures packagingFigures gave), in whole grosze: each product's rate
    // times its recycling shortfall (its negative surplus), and the recovery
    // fee of all packaging, the mass of
    // all packaging placed on the market times the required level less the
    // mass of all packaging recovered, times the products' rates weighed by
    // their masses on the market, reckoned and rounded once and shared out
    // among the products so that their shares add up to it.
    static void fillPackagingFeeTable(const QDate &from, const QDate &to, const QList<FiguresRow> &packaging);
    // The fees of the other products: each product's rate times its
    // shortfalls of recycling and recovery as its figures print, in whole grosze.
    static void fillProductFeeTable(const QDate &from, const QDate &to, const int &year);
    // True when the database holds required levels for the year.
    static bool hasLevels(const int &year);
    // C10 and C11: the product's own levels of the year, 0 when none.
    static void setOwnLevels(const QString &table, const int &year);
    // C12 to C15 from the masses and the levels.
    static void setAchievedLevels(const QString &table);

    bool m_blank;
};
