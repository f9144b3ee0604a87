#pragma once

#include "Document.h"

#include <QDate>
#include <QList>
#include <QSqlField>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTest>

// Small pieces of the card documents' tests: page captions, parameter
// values of a period, register rows written as SQL, and records built in
// memory.
namespace CardFixtures {

// The captions of the pages, in order.
inline QStringList captions(const Document::PageList &pages)
{
    QStringList result;
    for (const auto &page : pages)
        result.append(page.first);
    return result;
}

// The dates of a period and, when named, its period choice ("dsel1" ...).
inline Document::Values period(const QDate &from, const QDate &to, const char *choice = nullptr)
{
    Document::Values values = {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
    if (choice)
        values.insert(QString::fromLatin1(choice), true);
    return values;
}

// A register entry of company 1: id, waste, operation type, date, owner B
// and further columns written as ", column|, value".
inline QString registerEntry(int id, int waste, int type, const char *date, int ownerB,
                             const char *more = "")
{
    const QString further = QString::fromUtf8(more);
    return QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                          "originDate, ownerB_id, user_id%1) VALUES (%2, %3, %4, '%5', %6, 1%7)")
            .arg(further.section(QLatin1Char('|'), 0, 0), QString::number(id), QString::number(waste),
                 QString::number(type), QLatin1String(date), QString::number(ownerB),
                 further.section(QLatin1Char('|'), 1, 1));
}

// A transfer (management type 1) of a register entry: id, entry, date,
// other holder, transporter, mass and further columns as above.
inline QString transferEntry(int id, int entry, const char *date, int ownerB, int ownerA, double weight,
                             const char *more = "")
{
    const QString further = QString::fromUtf8(more);
    return QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                          "industrialWasteManagementType_id, date, ownerB_id, ownerA_id, weight%1) VALUES "
                          "(%2, %3, 1, '%4', %5, %6, %7%8)")
            .arg(further.section(QLatin1Char('|'), 0, 0), QString::number(id), QString::number(entry),
                 QLatin1String(date), QString::number(ownerB), QString::number(ownerA),
                 QString::number(weight), further.section(QLatin1Char('|'), 1, 1));
}

// One card of many lines of one waste, a line a day from `first`: records
// (produced, type 5) and managements in the holder's own scope (type 4,
// method 900 "R3") of the last record before them take turns, a record
// first (shift 0) or second (1). Each line's mass is its number in units of
// the last of `decimals` places, so that every line prints its own.
struct LongCard
{
    struct Line
    {
        QDate day;
        bool record = false;
        qint64 units = 0;
    };

    LongCard(int count, int shift, int waste, const QDate &first, int decimals)
        : decimals(decimals)
    {
        QStringList records;
        QStringList managements;
        int lastRecord = 0;
        for (int i = 0; i < count; ++i) {
            const Line line{first.addDays(i), lastRecord == 0 || (i + shift) % 2 == 0, i + 1};
            const QString day = line.day.toString(Qt::ISODate);
            const QString mass = printed(line.units).replace(QLatin1Char(','), QLatin1Char('.'));
            if (line.record) {
                records.append(QStringLiteral("(%1, %2, 5, '%3', %4, 1)").arg(i + 1).arg(waste).arg(day, mass));
                recordSum += line.units;
                lastRecord = i + 1;
            } else {
                managements.append(
                        QStringLiteral("(%1, %2, 4, '%3', %4, 900)").arg(i + 1).arg(lastRecord).arg(day, mass));
                managementSum += line.units;
            }
            lines.append(line);
        }
        statements = {QStringLiteral("INSERT INTO neutralization_methods (id, name) VALUES (900, 'R3')"),
                      QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                                     "originDate, originWeight, user_id) VALUES ")
                              + records.join(QLatin1Char(','))};
        if (!managements.isEmpty())
            statements.append(QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                                             "industrialWasteManagementType_id, date, weight, "
                                             "neutralizationMethod_id) VALUES ")
                              + managements.join(QLatin1Char(',')));
    }

    // The rows of a data-driven test of long cards (columns "count" and
    // "shift"): cards ending just before, at and just after the 256 lines
    // a card's lines are first read in, and one of two such parts and more.
    static void rows()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shift");
        QTest::newRow("255 lines") << 255 << 0;
        QTest::newRow("256 lines, a management the last of the first part") << 256 << 0;
        QTest::newRow("257 lines, a record the first of the second part") << 257 << 0;
        QTest::newRow("257 lines, a management the first of the second part") << 257 << 1;
        QTest::newRow("513 lines") << 513 << 1;
    }

    // A mass of `units` as printed, in the Polish format.
    QString printed(qint64 units) const
    {
        qint64 whole = 1;
        for (int i = 0; i < decimals; ++i)
            whole *= 10;
        return QStringLiteral("%1,%2").arg(units / whole).arg(units % whole, decimals, 10, QLatin1Char('0'));
    }

    int decimals;
    QList<Line> lines;
    qint64 recordSum = 0;
    qint64 managementSum = 0;
    QStringList statements;
};

// A record of text columns with the given values; a null QVariant stays null.
inline QSqlRecord textRecord(const QList<QPair<QString, QVariant>> &columns)
{
    QSqlRecord result;
    for (const auto &column : columns) {
        QSqlField field(column.first, QMetaType(QMetaType::QString));
        field.setValue(column.second);
        result.append(field);
    }
    return result;
}

} // namespace CardFixtures
