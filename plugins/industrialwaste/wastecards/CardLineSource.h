#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// The lines of the register that the waste record cards print, one per
// register record and per management of a period that pass the conditions,
// and the working table of the cards' columns they are read into: the whole
// period or its lowest waste's lines alone (the first cards of a list),
// each read the way that suits it.
class CardLineSource
{
public:
    // How the register is read: as SQLite plans it; through in the order it
    // is stored (a period of most of the register); along the index of the
    // wastes, the managements found by their record.
    enum class Reading { Planned, InStoredOrder, ByWaste };

    // The lines of the period that pass the conditions ("AND ... " or
    // empty) on the register record, into t__waste_card; without storage,
    // managements of storage and of no kind are left out.
    CardLineSource(const QDate &from, const QDate &to, bool withoutStorage, const QString &wastes,
                   const QString &places, const QString &regions);

    // Replaces the conditions of the wastes.
    void setWastes(const QString &wastes) { m_wastes = wastes; }
    void setReading(Reading reading) { m_reading = reading; }
    // The working table the lines go into.
    void setTable(const QString &table) { m_table = table; }

    // Makes the table anew, whatever another document left under its name,
    // and fills it with the lines, in no particular order.
    void fill() const;
    // Fills the table with the lines of the lowest waste alone, read along
    // the index of the wastes, for the first cards of a list; `others` is
    // then the condition that leaves that waste out of the rest. False,
    // with nothing filled, where firstWaste finds none.
    bool fillFirstWaste(QString &others);

private:
    // The lowest waste of the lines, read along the index of the wastes up
    // to the first line of each kind; false without a line, when a first
    // line is one of no waste (a waste of none comes first), or when a
    // statement failed.
    bool firstWaste(qint64 &waste) const;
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
