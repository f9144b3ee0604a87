#pragma once

#include "selection/SelectionSource.h"

#include "CellForms.h"
#include "WrittenMarkup.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// One entry of a selection source table: its holder in the list's owner
// column, its waste, stored date, operation value and mass.
struct SourceEntry
{
    QVariant owner;
    int waste;
    const char *date;
    int type;
    QVariant weight;
};

// Makes the source's table hold exactly the entries; the other owner column
// names holder 7 throughout, so that grouping by it would show.
inline void fillSource(const SelectionSource::Source &source, const QString &ownerColumn,
                       const QString &otherColumn, const QList<SourceEntry> &entries)
{
    SelectionSource::fillSelectionTable(source, QDate(1900, 1, 1), QDate(1900, 1, 1), QString(), QString());
    QSqlQuery insert;
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, waste_id, originDate, industrialWasteOperationType_id, "
                                  "originWeight) VALUES (?, 7, ?, ?, ?, ?)")
                           .arg(QLatin1String(source.table), ownerColumn, otherColumn));
    for (const SourceEntry &entry : entries) {
        insert.addBindValue(entry.owner);
        insert.addBindValue(entry.waste);
        insert.addBindValue(QString::fromLatin1(entry.date));
        insert.addBindValue(entry.type);
        insert.addBindValue(entry.weight);
        QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    }
}

// The markup of the table a layout writes into a typed page of its own.
template<class Layouts>
QString layoutMarkup(const Layouts &layouts, void (Layouts::*layout)(PageContent &) const)
{
    return WrittenMarkup::of([&layouts, layout](PageContent &page) { (layouts.*layout)(page); });
}

// The markup of a list's typed page: the title's heading for the period,
// then the table of the grouping (none for a grouping of no layout).
template<class Layouts>
QString listMarkup(const QString &title, const QDate &from, const QDate &to, const Layouts &layouts, int selection)
{
    return WrittenMarkup::of([&](PageContent &page) {
        SelectionSource::selectionHeading(page, title, from, to);
        SelectionSource::appendLayout(layouts, page, selection);
    });
}

// Every layout of an empty source table writes one table of no rows.
template<class Layouts>
void verifyEmptyLayouts(const Layouts &layouts)
{
    for (const auto layout : {&Layouts::ownerLayout, &Layouts::dateLayout, &Layouts::wasteLayout,
                              &Layouts::operationLayout}) {
        QCOMPARE(CellForms::tables(layoutMarkup(layouts, layout)), QList<CellForms::Rows>{CellForms::Rows()});
    }
}
