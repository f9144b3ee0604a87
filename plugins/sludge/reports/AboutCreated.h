#pragma once

#include "Document.h"

#include "KestrionReportContent.h"

class PageContent;

// "Zbiorcze zestawienie o komunalnych osadach ściekowych": the annual
// summary of municipal sewage sludge, one page per group of sludge records
// (type, treatment, producer, land holder), or as a blank template one page
// without values. Each section of a page comes from one builder below, which
// writes it into the page's typed content (PageContent); a table head leaves
// its table open for the rows that follow.
class AboutCreated : public Document
{
public:
    // What one row of the composition table prints and where its values come
    // from.
    struct CompositionLine
    {
        enum Kind {
            Values,      // compositionRow: lowest, highest and average of one column
            ValuePair,   // compositionPairRow: the same for two columns, one over the other
            Salmonella,  // salmonellaRow: two flags of the sludge type
            SludgeForm,  // sludgeFormRow: three flags of the sludge type
            MassTotal,   // massTotalRow: the sum of a mass of the records
        };
        Kind kind;
        QStringList labels;   // the printed label(s); none where the builder has its own
        QStringList columns;  // the columns of sewage_types, or of sewages for a mass
    };

    // The columns of a decisions table, in order.
    enum DecisionColumn {
        DecisionName,
        DecisionReference,
        DecisionIssued,
        DecisionValidUntil,
        DecisionAuthority,
        DecisionColumnCount
    };
    // The columns of the composition table, in order.
    enum CompositionColumn {
        CompositionLabel,
        CompositionLowest,
        CompositionHighest,
        CompositionAverage,
        CompositionColumnCount
    };
    // The columns of the rows of the table of land holders (below its two
    // head rows), in order.
    enum ApplicationColumn {
        ApplicationNumber,
        ApplicationMass,
        ApplicationDryMass,
        ApplicationHolder,
        ApplicationAddress,
        ApplicationSurface,
        ApplicationSoil,
        ApplicationPurpose,
        ApplicationColumnCount
    };

    // The report (false) or its blank template (true).
    explicit AboutCreated(const bool &blank);

    QString name() const override;
    // The period form; none for the blank template.
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    // One page per group of the period's records ("Dokument 1", ...), or the
    // one page "Szablon" of the blank template, each group's page kept as the
    // group's key and made when it is shown, printed or exported: the period is
    // read once to list the groups, and a page reads only its own group's
    // records.
    PageEntries entries(const Values &values) override;

    // The nineteen rows of the composition table, in page order.
    static const QList<CompositionLine> &compositionLines();

    // The complete title table: the title, the box "Nr karty" (never filled),
    // the calendar year and the name of the treatment plant.
    static void summaryTitleTable(PageContent &page, const QVariant &plantName, const QVariant &year);
    // Opens a decisions table with its caption and head row.
    static void decisionTableHead(PageContent &page);
    // Opens the composition table with its caption and column heads, both
    // head rows.
    static void compositionTableHead(PageContent &page);
    // One composition row: the label and the lowest, highest and average value.
    static void compositionRow(PageContent &page, const QVariant &label, const QVariant &lowest,
                               const QVariant &highest, const QVariant &average);
    // One composition row for two labels, each cell holding the first value
    // over the second.
    static void compositionPairRow(PageContent &page, const QVariant &label1, const QVariant &label2,
                                   const QVariant &lowest1, const QVariant &lowest2,
                                   const QVariant &highest1, const QVariant &highest2,
                                   const QVariant &average1, const QVariant &average2);
    // The Salmonella row: each flag read as a truth value (null is false).
    static void salmonellaRow(PageContent &page, const QVariant &isolated, const QVariant &notIsolated);
    // The row of the sludge's form: the boxes "płynna", "ziemista" and
    // "mazista", each ticked by 1.
    static void sludgeFormRow(PageContent &page, int liquid, int earthy, int pasty);
    // A row of the label and one value over the three value columns.
    static void massTotalRow(PageContent &page, const QVariant &label, const QVariant &value);
    // Opens the application table with its two head rows.
    static void applicationTableHead(PageContent &page);
    // The complete table of the preparer's data and the signature boxes.
    static void preparerTable(PageContent &page, const QVariant &firstName, const QVariant &surname,
                              const QVariant &phone, const QVariant &fax, const QVariant &email);

    // The statement of the page groups: the key of each group of records of
    // a known sludge type in the period (sewageType_id, treatment_id,
    // ownerA_id, ownerB_id), the groups in the order of their first day. The
    // period is read through in stored order: the register has no index
    // that leads with the date, and along another one every record of the
    // period would be read by a jump of its own.
    static QString groupQuery(const QDate &from, const QDate &to);
    // The statement of one group's page (its key as groupQuery gives it):
    // the ids of the group's first record (of its first day, the lowest
    // plant, none first, then the one entered first), the flags of its
    // type, the masses of all its records and the lowest, highest and
    // average value of every measured property; no row for a group without
    // records. The group's records are read along the index that leads with
    // its key.
    static QString sludgeCompositionQuery(const QSqlRecord &group, const QDate &from, const QDate &to);
    // The statement of a page's application rows: every land holder supplied
    // in the period by the producer with the sludge type and treatment, one
    // row per holder, place, soil and purpose.
    static QString applicationQuery(const QDate &from, const QDate &to, const QVariant &producer,
                                    const QVariant &treatment, const QVariant &sludgeType);
    // The complete table of one place of application.
    static void applicationPlaceTable(PageContent &page, const QVariant &number, const QVariant &province,
                                      const QVariant &district, const QVariant &commune,
                                      const QVariant &plotNumber, const QVariant &surveyNumber);

private:
    // The page of one group of groupQuery.
    Kestrion::ReportContent page(const QSqlRecord &group, const QDate &from, const QDate &to,
                                 const QSqlRecord &preparer) const;
    // The one page of the blank template.
    Kestrion::ReportContent blankPage() const;
    // The composition table of a page; a null group gives the blank one.
    static void compositionTable(PageContent &page, const QSqlRecord &group);
    // A decisions table with the decision's row, when there is a decision.
    static void decisionTable(PageContent &page, const QSqlRecord &decision);
    // An address block of an owner: town, phones, street and postcode only.
    static void ownerAddress(PageContent &page, const QString &title, const QSqlRecord &owner);

    bool m_blank;
};
