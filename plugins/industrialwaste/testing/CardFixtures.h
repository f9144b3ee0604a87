#pragma once

#include "Document.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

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
