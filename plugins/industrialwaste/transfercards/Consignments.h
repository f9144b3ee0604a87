#pragma once

#include "Document.h"
#include "PageEntries.h"

#include "KestrionReportContent.h"

#include <QDate>
#include <QHash>
#include <QSqlRecord>
#include <QString>

#include <functional>

class CardRecords;
class QSqlQuery;

// The consignments that the transfer cards print: the period settled from
// the form's dates and its period choice, the SQL filters of the wastes and
// owners picked in its lists, and the read-back of the cards' working table.
class Consignments
{
public:
    // The dates of the period completed by the chosen quick choice
    // (ParameterKeys). The choices are tested in the order previous year,
    // month to date, previous month, year to date, today, each on what the
    // one before left; without one the dates stay
    // as entered (an open or reversed period then finds nothing).
    static void period(const Document::Values &values, QDate &from, QDate &to);
    // "AND waste_id IN(4,17) " for the wastes picked; "" for none.
    static QString wasteFilter(const Document::Values &values);
    // "AND ( x.ownerA_id IN(9) OR x.ownerB_id IN(9) ) " for the owners
    // picked, transporters or other parties alike; "" for none.
    static QString ownerFilter(const Document::Values &values);
    // "AND <column> IN(1,2) " for the ids of the list parameter `key`; ""
    // for none, a missing key or a value that is no id list.
    static QString idFilter(const Document::Values &values, const QString &key, const char *column);

    // The statements a card fills its working table with (fillWorkingTable):
    // the one that makes the table with the card's columns (CREATE TEMP TABLE
    // IF NOT EXISTS) and those that copy the receipts and the transfers of
    // the period into it (%1, %2 the first and last day, %3 the waste filter,
    // %4 the owner filter, %5 after the table read by date: tableScan). Each
    // names its table TablePlaceholder, filled in by named().
    struct Statements
    {
        QString create;
        QString receipts;
        QString transfers;

        // The statements of the table `table`.
        Statements named(const QString &table) const;
    };
    // The name the statements give their table.
    static const char *const TablePlaceholder;
    // The working table the transfer cards fill and read back.
    static const char *const WorkingTable;

    // Makes `table` (the working table unless named) anew with the create
    // statement and fills it with the receipts and the transfers of the
    // period. An invalid date finds nothing.
    // alongIndexes leaves the choice of indexes to SQLite whatever the
    // period (a fill of one waste: typedCards), but for the managements,
    // found by their record (managementsOfOneWaste).
    static void fillWorkingTable(const Statements &statements, const QDate &from, const QDate &to,
                                 const QString &wasteFilter, const QString &ownerFilter, bool alongIndexes = false,
                                 const QString &table = QLatin1String(WorkingTable));
    // "NOT INDEXED " when the period holds a large share of the register, so
    // that a statement reads the register and its managements through in
    // the order they are stored instead of row by row along the date index
    // (which reads every page many times over once the register outgrows
    // the database's page cache); "" for a period of a small share, where
    // the index finds its few rows at once.
    static QString tableScan(const QDate &from, const QDate &to);
    // After the managements' table of a statement of the consignments of
    // one waste: "INDEXED BY" the index of the managements' record, so that
    // the waste's records are found first (along the index of waste) and
    // then the managements of each; left to SQLite, the managements of the
    // type of every year are read, each record looked up for its waste.
    // Nothing on a file without the index.
    static QString managementsOfOneWaste();
    // The working table of 13 columns that the card before May 2019 and the
    // archive card fill: its create statement and the statements that copy
    // the receipts and the transfers into it.
    static Statements plainStatements();

    // Runs the read-back of the working table in card order: by
    // waste, other party, date and direction (a transfer before a receipt
    // of the same day); false when it fails.
    static bool readBack(QSqlQuery &rows);

    // The typed card of one consignment from its row of the working table,
    // with the look-ups of the run.
    using ContentMaker = std::function<Kestrion::ReportContent(const QSqlRecord &row, CardRecords &records)>;
    // The read-back as page entries, one per consignment in card order,
    // captioned "Dokument N: code" by the consignment's waste. An entry keeps
    // no more than its consignment's kind and id: the maker reads the
    // consignment's row anew when the entry is shown, printed or exported,
    // by the card's statements for the period into a table of its own made
    // as the working table is (the same columns, the same values), whatever
    // the working table holds by then.
    static PageEntries cards(const ContentMaker &card, const Statements &statements, const QDate &from,
                             const QDate &to);

    // The cards of the values' period and filters as typed pages, one per
    // consignment in card order, captioned and kept as `cards` keeps them.
    // Fills the working table itself, in two parts, so that the first page
    // is made (EntryStart) before the rest of the period is read and
    // sorted: first the consignments of the first group of the card order
    // (those of no waste, where the period has any, else those of the
    // lowest waste; found by firstWaste), listed at once; then the
    // others, listed after them. The order is the one read-back of the
    // whole would give, since every other consignment sorts after the
    // first group. Where the first group cannot be found (a file without
    // the index of the wastes), the whole period is read in one part.
    static PageEntries typedCards(const ContentMaker &card, const Statements &statements,
                                  const Document::Values &values);

private:
    // The consignment a card's entry keeps (its kind and id), read anew by
    // the statements `named` of the period into the table `own`; an empty
    // record where it fails or the consignment left the period (logged).
    static QSqlRecord keptConsignment(const QByteArray &kept, const Statements &named, const QString &own,
                                      const QString &first, const QString &last);
    // The statements `named` of the table of one consignment of a card.
    static QString consignmentTable(const Statements &statements);
    // Appends an entry per row of the read-back of the working table to
    // `entries`, numbered after those it holds; false when it fails.
    static bool listReadBack(PageEntries &entries, CardRecords &records, QHash<int, QString> &codes);
    // Whether the period has receipts or transfers of no waste that pass
    // the filters (none where wastes are picked), and the lowest waste of
    // those of a waste, null where there is none. False when a statement
    // failed (logged).
    static bool firstWaste(const QDate &from, const QDate &to, const QString &wasteFilter,
                           const QString &ownerFilter, bool &ofNoWaste, QVariant &waste);
};
