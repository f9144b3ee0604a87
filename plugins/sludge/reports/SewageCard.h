#pragma once

#include "Document.h"
#include "KestrionReportContent.h"

class PageContent;
class TableCell;

// "Karta ewidencji osadów": the record card of municipal sewage sludge, one
// card per producer, sludge type, treatment and treatment plant of the
// period's records, each listing the applications of its records month by
// month; or, as a blank template, one card without values. The cards are
// typed content (PageContent).
class SewageCard : public Document
{
public:
    // The report (false) or its blank template (true).
    explicit SewageCard(const bool &blank);

    QString name() const override;
    // The period form; none for the blank template.
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    // One page per card of the period, "Dokument N", each card made from its
    // group when it is shown; or the one page "Szablon" of the blank template.
    PageEntries entries(const Values &values) override;
    // The first card with its first `rows` records: its group found in the
    // order of the group's index, and its first rows + 1 records read along
    // that index in the order of their dates, never the card's others.
    // Empty without a card and for the blank template. The same writing as
    // the card's, given as markup: the list's one statement groups the whole
    // period before it gives its first card.
    QString headPage(const Values &values, int rows) override;

    // The columns of the application table, in order.
    enum ApplicationColumn {
        Month,
        // The masses of the sludge produced and applied, each wet and dry.
        ProducedMass,
        ProducedDryMass,
        AppliedMass,
        AppliedDryMass,
        Purpose,
        // The holder of the land, and its address.
        Holder,
        HolderAddress,
        CardNumber,
        // Province, district and commune of the place of application.
        Place,
        Surface,
        Soil,
        ApplicationColumnCount
    };

    // The complete header table: the title, the box "Nr karty" (never
    // filled), the calendar year and the producer's name.
    static void headerTable(PageContent &page, const QVariant &producer, const QVariant &year);
    // Begins the composition table: the treatment, the section title and the
    // pH row with the heading of the heavy metals.
    static void compositionHead(PageContent &page, const QVariant &treatment, const QVariant &ph);
    // One composition row: a property and a metal, each with its value.
    static void propertyRow(PageContent &page, const QVariant &label, const QVariant &value,
                               const QVariant &metalLabel, const QVariant &metalValue);
    // A composition row with two properties, one over the other, and a metal.
    static void pairRow(PageContent &page, const QVariant &label1, const QVariant &label2, const QVariant &value1,
                           const QVariant &value2, const QVariant &metalLabel,
                           const QVariant &metalValue);
    // Begins the application table: its title row and two head rows.
    static void applicationHead(PageContent &page);

private:
    // The blank template's one page: the form's head, blocks and five
    // empty rows of application.
    Kestrion::ReportContent blankPage() const;
    // A cell of a number, right-aligned, of the width where one is given.
    static TableCell number(int width = 0);
    // The metal and its value of a composition row.
    static void metalCells(PageContent &page, const QVariant &metalLabel, const QVariant &metalValue);
    // The report's period of the values.
    static void period(const Values &values, QDate &from, QDate &to);
    // One card's body for the group of the producer, type, treatment and
    // plant; with rows > 0, only its first rows records. The index is what
    // follows the records' table in its statement (cardIndex).
    Kestrion::ReportContent card(const QVariant &producerId, const QVariant &typeId, const QVariant &treatmentId,
                 const QVariant &plantId, const QDate &from, const QDate &to, int rows,
                 const QString &index) const;
    // The composition rows, the Salmonella and the form boxes of a sludge type.
    void composition(PageContent &page, const QVariant &treatmentName, const QSqlRecord &type) const;

    bool m_blank;
};
