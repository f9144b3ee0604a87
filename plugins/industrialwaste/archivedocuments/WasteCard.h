#pragma once

#include "Document.h"
#include "wastecards/CardLines.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <array>

struct ManagementFields;
struct RecordFields;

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
    // One page per card, captioned "Dokument N: code", or the one page
    // "Szablon" of the blank card. Each card is made from its lines' ids when
    // it is shown.
    PageEntries entries(const Values &values) override;
    // The first card with its first `rows` lines, its table closed after
    // them when it has more: made from the lines of that card alone, up to
    // the day of its line `rows + 1` of each kind (by month, to the end of
    // that day's month), or from every line of its waste when it has a PCB
    // content; a card of no more lines is the card whole. Empty without a
    // card, for a first card of no waste, and for the blank card.
    QString headPage(const Values &values, int rows) override;

    // --- Pieces of the card's markup ---

    // The header table: title, card number label, the period ("od … do …"
    // when both dates are valid, else "Rok kalendarzowy"), waste code, kind,
    // PCB content (nothing after the colon for null) and the holder.
    QString archiveWasteCardHeader(const QDate &dateFrom, const QDate &dateTo,
                                   const QVariant &wasteCode, const QVariant &wasteName,
                                   const QVariant &pcb, const QVariant &holderName) const;
    // The opening tag and the three header rows of the monthly table; the
    // table is left open.
    QString archiveWasteCardTableHead() const;
    // One row of the monthly table; each value is plain text.
    QString archiveWasteCardRow(const QVariant &month, const QVariant &produced,
                                const QVariant &communal, const QVariant &accepted,
                                const QVariant &acceptanceCard, const QVariant &ownMass,
                                const QVariant &recovery, const QVariant &disposal,
                                const QVariant &transferredMass, const QVariant &transferCard,
                                const QVariant &person) const;

private:
    struct Run;

    // The period, the options and the filters of the values.
    Run runOf(const Values &values) const;
    // The cards of the lines in the table, in order: waste, PCB content and
    // the earliest date.
    static QList<QSqlRecord> cards(const char *table);
    // The lines of a card's row.
    static CardLines::Card linesOf(const QSqlRecord &group, const QHash<QString, CardLines::Card> &lines);
    // What an entry keeps of a card: its row, the number of its lines and their keys.
    static QByteArray kept(const QSqlRecord &group, const QHash<QString, CardLines::Card> &lines);
    QString blankPage() const;
    // The card of what an entry keeps (its row read with the columns of
    // shape); with rows > 0, only its first rows lines.
    QString card(const Run &run, const QSqlRecord &shape, const QByteArray &kept, int rows) const;
    QString holderBlocks(const QSqlRecord &holder) const;
    void appendLines(const Run &run, ValuePack &lines, int count, int shown, QString &markup) const;
    // The cells a line's row fills: a row of the records' or the
    // managements' statement, read by the positions of the fields.
    void recordCells(const QVariantList &line, const RecordFields &fields, Cells &cells) const;
    void managementCells(const QVariantList &line, const ManagementFields &fields, Cells &cells) const;
    QString row(const Cells &cells) const;

    const bool m_blank;
};
