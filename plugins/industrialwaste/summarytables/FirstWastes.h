#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// The wastes whose rows a table of sums per waste makes, in the order of
// their ids: every waste for the whole page, or the register's first
// wastes for the page's head. A head reads the records of its wastes alone,
// along the index of the records' waste, where the page reads the whole
// period; a row sums the same records in the same order either way.
class FirstWastes
{
public:
    // Every waste: the whole page.
    FirstWastes() = default;

    // Whether these are only the register's first wastes (a head's).
    bool first() const { return m_first; }
    // Whether the rows of these wastes are all the page's rows: for every
    // waste. Only then are the rows of a table's later parts, or of a later
    // table, those that the page shows after the first part's; a head of
    // the first wastes need not read them.
    bool whole() const { return !m_first; }

    // " AND <column> IN(…)" for first wastes, to follow a statement's
    // other conditions; nothing for every waste.
    QString condition(const QString &column) const;
    // The select, whose conditions end its text, of the rows of these
    // wastes and of no waste (which a page that has them lists first, so
    // that every head has them too): for first wastes with the condition
    // on the column, and again for the rows of no waste, each found along
    // the index of waste; as it is for every waste.
    QString withNone(const QString &select, const QString &column) const;
    // After the records' table: for first wastes "INDEXED BY" the index of
    // the records' waste, so that their records are found by their waste
    // whatever other index the statement's conditions (a type, a date)
    // could look up; nothing for every waste.
    QString byWaste() const;
    // The join of a record's managements to the records, "p" and "g": for
    // first wastes their records come first, found by their waste, and then
    // the managements of each along the index of their record, whatever
    // index of the managements the statement's conditions could look up.
    QString managementsJoin() const;
    // The managements of the period and their records, "g" and "p", to
    // follow FROM: for first wastes their records by their waste and then
    // the managements of each (managementsJoin); for every waste the
    // managements first, along the index of their date where the period
    // holds a small share of them (a twentieth, about a page's: left to the
    // planner, a statement that names a kind, a type or a method, fetches
    // every management of the kind of every year from all over the table),
    // in stored order from the register's start (a stock), as the planner
    // finds them otherwise; each with its record's waste, PCB content and
    // template mark from an index, not from the record, which may hold a
    // note of thousands of characters (a statement that reads other columns
    // of "p" reads the record too). Without `from`, the period runs from
    // the register's start; without `to` it is every management.
    QString managementsOfPeriod(const QDate &from, const QDate &to) const;
    // How the managements of the period are found, the way of
    // managementsOfPeriod for every waste: "INDEXED BY" the index of their
    // date, "NOT INDEXED " or nothing (the planner's way).
    static QString managementsReading(const QDate &from, const QDate &to);
    // The managements (under the name given, "g" by default), each with
    // its record "p" whose waste, PCB content and template mark are read
    // from an index, to follow FROM; `reading` ("INDEXED BY …", "NOT
    // INDEXED ") says how the managements are found, the planner's way
    // without it.
    static QString managementRecords(const QString &reading = QString(),
                                     const QString &managements = QStringLiteral("g"));
    // After the table whose period the page reads: "NOT INDEXED " where
    // that period holds most of the register, read in the order the rows
    // are stored rather than fetched all over the file along an index; for
    // first wastes, byWaste().
    QString scan(const QDate &from, const QDate &to) const;

    // Writes the page of the wastes, or its start, and returns how many of
    // its rows the page of every waste shows first: of its first table's
    // first part, and of the rest only where the wastes are whole().
    using Page = std::function<int(const FirstWastes &wastes, QString &markup)>;

    // The rows a head holds at least: past the first sheet of a table of
    // one-line rows, landscape or portrait.
    static constexpr int HeadRows = 64;

    // How a page reads the register.
    struct Reads
    {
        // How many times a head's statements read each record of its
        // wastes.
        int passes = 1;
        // Whether the stock's corrections have rows of their wastes too.
        bool corrections = false;
        // How many rows a waste gives: one at most, or one for each
        // process or kind.
        enum class RowsOfAWaste { One, Several };
        RowsOfAWaste rowsOfAWaste = RowsOfAWaste::One;
        // The kinds of managements and the operations of records whose
        // rows the page reads along an index of theirs rather than the
        // whole period: a head then reads no more records, times its
        // passes, than kindPercent in a hundred of the page's rows of those
        // kinds, which depends on how often and at what cost the page reads
        // each. None for a page that reads the period's records.
        QList<int> managementTypes;
        QList<int> recordTypes;
        int kindPercent = 100;
        // Whether the page reads the rows of its period alone (not every
        // earlier one, as a stock does), and that period, where it has one:
        // a head then reads no more than the period's share of what it
        // could read of the whole register.
        bool periodOnly = true;
        QDate from;
        QDate to;
    };

    // The head of such a page: the page of ever more first wastes, until it
    // holds at least `rows` rows (at most HeadRows). Empty where the head
    // would read more records than a part of the register (or of the
    // page's rows of its kinds), also by the rows so far promise, where the
    // rows are too sparse among the wastes to pay (more than four wastes to
    // a row), where all the register's wastes give fewer rows, and on a file
    // without the index of the records' waste or of the managements' record.
    // Without the bound (HeadBudget), only those two last give no head.
    static QString head(int rows, const Page &page, const Reads &reads);
    // The same for a page that reads the period's records once.
    static QString head(int rows, const Page &page);

private:
    QList<int> m_ids;
    bool m_first = false;
};
