#pragma once

#include "CellRow.h"
#include "Decimal.h"
#include "FirstWastes.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class PageContent;

// The statement and table pieces that the summaries of waste by code and
// process share: the sums per waste and process over managements for a
// receiving holder that is no company and over those without a receiving
// holder, the "Razem:" rows and the head of the recovery-process table.
class RecoveryTablePieces
{
public:
    // One row of the statement of methodSumSql: the waste's code, its kind
    // in the year asked for, the sums as read (null when every value was
    // null) and the process.
    struct MethodSum
    {
        QVariant code;
        QString kind;
        QVariant mass;
        QVariant dryMass;
        QVariant process;
        QVariant number;
    };

    // The statement of waste_id and the aggregates given per waste, in the
    // order of the wastes' ids, over the columns given of the register's
    // records of the period that are no templates, name a waste, are of one
    // of the operation types (ids joined by commas) and meet the condition
    // (" AND …", or nothing), of the wastes given. A waste's records are
    // added up in the order of their entry, however the period is read: the
    // last digit of a sum depends on it.
    static QString recordSumsSql(const QString &aggregates, const QString &columns, const QString &types,
                                 const QDate &from, const QDate &to, const QString &condition,
                                 const FirstWastes &wastes);
    // The statement of waste_id, mass (weightA) and dry mass (weightB) per
    // waste that wasteMassRows reads, as recordSumsSql makes it.
    static QString recordMassSql(const QString &types, const QDate &from, const QDate &to,
                                 const QString &condition, const FirstWastes &wastes);

    // The template of one part of the statement: code, id, name of the waste,
    // process, sums of mass (weightA), dry mass (weightB) and ordinal number
    // (number) per waste and process, in the order of the wastes' and
    // processes' ids, over the managements of ordinary register records of
    // the wastes given that meet the condition, with the recovery flag %5,
    // dated from %3 to %4. With the holder, the receiving holder must meet
    // %6; without, the management names no receiving holder. A waste's
    // masses are added up in the order of the managements' entry, however
    // they are read: `managements` names how, the start of the statement's
    // FROM (FirstWastes::managementsOfPeriod).
    static QString methodSumTemplate(const QString &condition, bool holder, const FirstWastes &wastes,
                                     const QString &managements);
    // The two templates of the condition filled (%1 the type, %2 the second
    // value, the dates, %5 the flag as 0 or 1, %6 a holder that is no
    // company) and joined with UNION ALL, the holder part first; for first
    // wastes that are not all the register's, the holder part alone.
    static QString methodSumSql(const QString &condition, int type, int second, const QDate &from,
                                const QDate &to, bool outside, const FirstWastes &wastes = FirstWastes());
    // How a page of such statements reads the register: along the index of
    // the managements' kind, of the types given, where a head reads each
    // record of its wastes once (the holder part of its first statement);
    // a waste has a row for each process.
    static FirstWastes::Reads methodReads(const QList<int> &managementTypes);

    // How many rows of masses per waste (SummaryMarkup::wasteMassRow) a
    // table got and what they add up to as they print (PrintedSum).
    struct WasteMasses
    {
        int count = 0;
        Decimal massTotal;
        Decimal dryMassTotal;
    };

    // Runs a statement of waste_id, mass and dry mass per waste and writes a
    // row per waste numbered from 1 into the typed page's table begun, the
    // kind named for the year, the masses through Document::quantityText
    // (empty for a null sum, or with massAsNumber a null mass written as 0);
    // nothing when it fails.
    static WasteMasses wasteMassRows(PageContent &page, const QString &statement, int year,
                                     bool massAsNumber = false);

    // Runs the statement on the default connection and reads its rows in
    // order, the kinds named for the year; no rows when it fails.
    static QList<MethodSum> methodSums(const QString &statement, int year);

    // The mass total and the dry-mass total of the rows as they print
    // (PrintedSum), a null counting 0.
    static Decimal massTotal(const QList<MethodSum> &sums);
    static Decimal dryMassTotal(const QList<MethodSum> &sums);

    // The rows of a table by waste and process numbered from 1, the masses
    // through Document::quantityText (empty for a null sum, or with massAsNumber a null
    // mass written as 0), then with sum the "SUMA" row of the totals. Six
    // cells a row, or seven with the value that seventh gives for a row.
    static void methodRows(PageContent &page, const QList<MethodSum> &sums, bool sum,
                           const std::function<QVariant(const MethodSum &)> &seventh = {},
                           bool massAsNumber = false);
    // The cells of a "Razem:" row: the label over three columns, then a
    // right-aligned cell of each total.
    static CellRow::Cells totalCells(const QVariantList &totals);
    // The "Razem:" row of a six-column table: the label over three columns,
    // the two totals, an empty grey cell under the process; of a five-column
    // table, without the grey cell.
    static void totalRow(PageContent &page, const QVariant &mass, const QVariant &dryMass);
    static void totalRowWithoutProcess(PageContent &page, const QVariant &mass, const QVariant &dryMass);
    // The caption and the head of the six-column table whose last column is
    // the recovery process, begun for its rows.
    static void recoveryProcessTableHead(PageContent &page, const QString &caption);
    // The "SUMA:" row: the bold label over three columns, one right-aligned
    // cell per total, then the given number of empty cells.
    static void colonSumRow(PageContent &page, const QVariantList &totals, int emptyCells = 0);
};
