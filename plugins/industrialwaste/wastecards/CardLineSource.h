#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// The lines of the register that the waste record cards print, one per
// register record and per management of a period that pass the conditions,
// and the working table of the cards' columns they are read into: the whole
// period, its lowest waste's lines alone (the first cards of a list) or the
// first lines of a card for its head, each read the way that suits it.
class CardLineSource
{
public:
    // How the register is read: as SQLite plans it; through in the order it
    // is stored (a period of most of the register); along the index of the
    // wastes, the managements found by their record; along the indexes of
    // the dates, each management's record found by its id.
    enum class Reading { Planned, InStoredOrder, ByWaste, ByDate };

    // The lines of the period that pass the conditions ("AND ... " or
    // empty) on the register record, into t__waste_card; without storage,
    // managements of storage and of no kind are left out.
    CardLineSource(const QDate &from, const QDate &to, bool withoutStorage, const QString &wastes,
                   const QString &places, const QString &regions);

    void setLastDay(const QDate &to) { m_to = to; }
    // Replaces the conditions of the wastes.
    void setWastes(const QString &wastes) { m_wastes = wastes; }
    void setReading(Reading reading) { m_reading = reading; }
    // The working table the lines go into.
    void setTable(const QString &table) { m_table = table; }

    // Makes the table anew, whatever another document left under its name,
    // and fills it with the lines, in no particular order.
    void fill() const;
    // The first `count` values of a column of the lines ("waste_id", "pcb"
    // or "`date`"), in the column's order: those of the records' lines in
    // records, of the managements' in managements; false when a statement
    // failed (logged).
    bool firstValues(const char *column, int count, QVariantList &records,
                     QVariantList &managements) const;
    // Whether the first `rows` lines of the waste's card cost less when all
    // the waste's lines are read along the index of the wastes than when
    // they are looked for along the dates, where every line of every waste
    // is met: a waste of W records among R meets one of its lines in R / W
    // along the dates, so the walk reads about rows * R / W lines against
    // the waste's W (times some, its managements found through another
    // index and all of them sorted). False when a statement failed
    // (logged).
    static bool readWhole(qint64 waste, int rows, bool &whole);
    // The lowest waste of the lines, read along the index of the wastes up
    // to the first line of each kind; false without a line, when a first
    // line is one of no waste (a waste of none comes first), or when a
    // statement failed.
    bool firstWaste(qint64 &waste) const;

private:
    // Whether the register holds fewer than `limit` records of the waste,
    // counted along the index of the wastes up to the limit; false when the
    // statement failed (logged).
    static bool fewRecords(qint64 waste, int limit, bool &few);
    QString recordLines() const;
    QString managementLines() const;

    QDate m_from;
    QDate m_to;
    bool m_withoutStorage;
    QString m_wastes;
    QString m_places;
    QString m_regions;
    Reading m_reading = Reading::Planned;
    QString m_table = QStringLiteral("t__waste_card");
};
