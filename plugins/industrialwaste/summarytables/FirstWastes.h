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
    // waste, or for first wastes that are all the register has. Only then
    // are the rows of a table's later parts, or of a later table, those
    // that the page shows after the first part's.
    bool whole() const { return !m_first || m_last; }

    // " AND (<column> IN(…) OR <column> IS NULL)" for first wastes, to
    // follow a statement's other conditions: the rows of no waste, which a
    // page lists first, are in every head. Nothing for every waste.
    QString condition(const QString &column) const;
    // A column compared in a statement's conditions that the page may look
    // up in an index (a date, a type); for first wastes written so that no
    // index is looked up for it, their records being found by their waste.
    QString term(const QString &column) const;
    // The join of a record's managements to the records, "p" and "g": for
    // first wastes their records come first, found by their waste, and then
    // the managements of each, whatever index of the managements the
    // statement's other conditions could look up.
    QString managementsJoin() const;
    // "NOT INDEXED " after the table whose period the page reads, where
    // that period holds most of the register: read in the order the rows
    // are stored rather than fetched all over the file along an index.
    // Nothing for first wastes, which are read along the index of waste.
    QString scan(const QDate &from, const QDate &to) const;

    // Writes the page of the wastes, or its start, and returns how many of
    // its rows the page of every waste shows first: of its first table's
    // first part, and of the rest only where the wastes are whole().
    using Page = std::function<int(const FirstWastes &wastes, QString &markup)>;

    // The rows a head holds at least: past the first sheet of a table of
    // one-line rows, landscape or portrait.
    static constexpr int HeadRows = 64;

    // How a page reads the records of its wastes: the number of times its
    // statements read each of them, and whether its wastes are those of the
    // stock's corrections too.
    struct Reads
    {
        int passes = 1;
        bool corrections = false;
    };

    // The head of such a page: the page of ever more first wastes, until it
    // holds at least `rows` rows (at most HeadRows). Empty where the head
    // would read those wastes' records more often than a part of the whole
    // register, and where all the register's wastes give fewer rows.
    static QString head(int rows, const Page &page, const Reads &reads);
    // The same for a page that reads its wastes' records once.
    static QString head(int rows, const Page &page) { return head(rows, page, Reads()); }

private:
    QList<int> m_ids;
    bool m_first = false;
    bool m_last = false;
};
