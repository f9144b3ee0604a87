#pragma once

#include "ColumnTable.h"
#include "Document.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <array>

struct ManagementFields;
struct RecordFields;

class PageContent;
class ValuePack;

// The waste record card ("Karta ewidencji odpadu") of the rules in force
// until the end of 2014: one landscape page per waste and PCB content of the
// period, each a header, the holder's address and place of business, the
// scope of activities and a monthly table with one row per register record
// and per management, closed by an optional row of sums and the optional
// place and region paragraphs. Built with the blank flag it prints only the
// empty form ("Szablon").
class WasteCard : public Document
{
public:
    // The columns of the monthly table: the month, the masses the holder
    // produced, collected as municipal waste and accepted with the
    // acceptance's card, the mass managed in its own scope with the
    // recovery or disposal method, the mass transferred with its card, and
    // who wrote the row.
    enum Column {
        Month,
        ProducedMass,
        CommunalMass,
        AcceptedMass,
        AcceptanceCard,
        OwnMass,
        RecoveryMethod,
        DisposalMethod,
        TransferredMass,
        TransferCardNumber,
        Author,
        ColumnCount
    };
    // The cells of a row of the monthly table, by Column.
    using Cells = std::array<QVariant, ColumnCount>;

    explicit WasteCard(const bool &blank);

    // "Karta ewidencji odpadu".
    QString name() const override;
    // Landscape.
    int orientation() const override;
    // Wastes, period, the options "sum" and "filters", regions and places;
    // no form for the blank card.
    FormGroups formGroups() const override;
    QList<DatedRows> pageSources(const Values &values) const override;
    // One typed page per card, captioned "Dokument N: code", or the one
    // page "Szablon" of the blank card. Each card is made from its lines'
    // ids when it is shown. The cards of the period's lowest waste are
    // listed first, from its own lines, then those of the other wastes, so
    // that the first card is made while the rest of the period is read.
    PageEntries entries(const Values &values) override;

    // --- Pieces of the card ---

    // The header table: title, card number label, the period ("od … do …"
    // when both dates are valid, else "Rok kalendarzowy"), waste code, kind,
    // PCB content (nothing after the colon for null) and the holder.
    void archiveWasteCardHeader(PageContent &page, const QDate &dateFrom, const QDate &dateTo,
                                const QVariant &wasteCode, const QVariant &wasteName,
                                const QVariant &pcb, const QVariant &holderName) const;
    // The monthly table, a column by Column: its three head rows, its
    // rows' looks and the masses its SUMA row adds up.
    static ColumnTable columns();

private:
    struct Run;

    // The period, the options and the filters of the values.
    Run runOf(const Values &values) const;
    // The empty list of the run's cards, whose maker makes each card.
    PageEntries cardList(const Run &run) const;
    // Adds one entry per card of the lines in the table, in card order.
    static void appendCards(const Run &run, PageEntries &pages);
    // The cards of the lines in the table, in order: waste, PCB content and
    // the earliest date.
    static QList<QSqlRecord> cards(const char *table);
    Kestrion::ReportContent blankPage() const;
    // The card of what an entry keeps (its row read with the columns of
    // shape).
    Kestrion::ReportContent card(const Run &run, const QSqlRecord &shape, const QByteArray &kept) const;
    static void holderBlocks(PageContent &page, const QSqlRecord &holder);
    void appendLines(PageContent &page, const Run &run, ValuePack &lines, int count,
                     ColumnTable::Rows &table) const;
    // The cells a line's row fills: a row of the records' or the
    // managements' statement, read by the positions of the fields.
    void recordCells(const QVariantList &line, const RecordFields &fields, Cells &cells) const;
    void managementCells(const QVariantList &line, const ManagementFields &fields, Cells &cells) const;

    const bool m_blank;
};
