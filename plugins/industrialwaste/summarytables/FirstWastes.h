#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// The wastes whose rows a table of sums per waste of the register's records
// makes, in the order of their ids: every waste for the whole page, or the
// register's first wastes for the page's head. A head reads the records of
// its wastes alone, along the index of the records' waste, where the page
// reads the whole period; a row sums the same records in the same order
// either way.
class FirstWastes
{
public:
    // Every waste: the whole page.
    FirstWastes() = default;

    // Whether these are only the register's first wastes (a head's).
    bool first() const { return m_first; }
    // " AND <column> IN(…)" for first wastes, to follow a statement's other
    // conditions; nothing for every waste.
    QString condition(const QString &column) const;
    // A column compared in a statement's conditions that the page may look
    // up in an index (a date, a type); for first wastes written so that no
    // index is looked up for it, their records being found by their waste.
    QString term(const QString &column) const;
    // "NOT INDEXED " after the table whose period the page reads, where
    // that period holds most of the register: read in the order the rows
    // are stored rather than fetched all over the file along an index.
    // Nothing for first wastes, which are read along the index of waste.
    QString scan(const QDate &from, const QDate &to) const;

    // Writes the page of the wastes, or its start, and returns its rows.
    using Page = std::function<int(const FirstWastes &wastes, QString &markup)>;

    // The rows a head holds at least: past the first sheet of a table of
    // one-line rows, landscape or portrait.
    static constexpr int HeadRows = 64;

    // The head of such a page: the page of ever more first wastes, until it
    // holds at least `rows` rows (at most HeadRows). Empty where those
    // wastes hold more records than a part of the whole register, where the
    // rows are too sparse among the wastes to pay (more than four wastes to
    // a row), where all the register's wastes give fewer rows, and on a file
    // without the index of the records' waste.
    static QString head(int rows, const Page &page);

private:
    QList<int> m_ids;
    bool m_first = false;
};
