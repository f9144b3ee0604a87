/*
 * Builds the SQL that sums masses per waste, or per waste and process, and turns the results into
 * table rows. A statement is built first, then run and read through to its end, because the names
 * of the wastes are looked up in one go for all the ids it gave; only then are rows written and
 * totals taken. Totals go through PrintedSum, so that they agree with the masses printed above
 * them. The functions share no state: the statement text, the list of sums and the page pass from
 * one to the next through the caller.
 */
#include "RecoveryTablePieces.h"

#include "annualsummary/SummaryMarkup.h"
#include "wastecards/CatalogueRecords.h"

#include "CellRow.h"
#include "Document.h"
#include "PageContent.h"
#include "PrintedSum.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>

namespace {

using Cells = SummaryMarkup::Cells;

// The "SUMA:" label over three columns, the totals and the empty cells.
Cells colonSumCells(const QVariantList &totals, int emptyCells)
{
    // The row is 3 columns wide plus one per total plus the empty cells: two totals and one empty
    // cell fill a table of six. The caller picks emptyCells to match its table.
    Cells cells{{TableCell().colSpan(3).boldText(), QStringLiteral("SUMA:")}};
    const TableCell total = TableCell().alignText(TableCell::Align::Right);
    for (const QVariant &value : totals)
        cells.append({total, value});
    for (int cell = 0; cell < emptyCells; ++cell)
        cells.append({TableCell(), QString()});
    return cells;
}

// A row of sums by waste and process, its masses as they print.
struct MethodRow
{
    QString mass;
    QString dryMass;
};

MethodRow methodRow(const RecoveryTablePieces::MethodSum &row, bool massAsNumber)
{
    return {Document::quantityText(massAsNumber ? QVariant(row.mass.toDouble()) : row.mass, true),
            Document::quantityText(row.dryMass, true)};
}

} // namespace

QString RecoveryTablePieces::recordSumsSql(const QString &aggregates, const QString &columns, const QString &types,
                                           const QDate &from, const QDate &to, const QString &condition,
                                           const FirstWastes &wastes)
{
    // The inner select sorts the records by waste and entry before the outer one groups them,
    // which fixes the order of addition. The aggregates can therefore name only the columns handed
    // to the inner select. %3 stands directly before WHERE, so a text from scan() has to end in a
    // space, while %7 and %8 bring their own leading " AND". All markers are replaced in a single
    // arg() call, so a percent sign inside a condition is not taken for a marker. Both dates
    // belong to the period.
    return QStringLiteral("SELECT waste_id, %1 FROM (SELECT waste_id, %2 FROM industrial_wastes p %3"
                          "WHERE ifnull(p.template,0)=0 AND waste_id IS NOT NULL AND industrialWasteOperationType_id "
                          "IN (%4) AND originDate BETWEEN date('%5') AND date('%6')%7%8 ORDER BY waste_id, id) "
                          "GROUP BY waste_id")
            .arg(aggregates, columns, wastes.scan(from, to), types, from.toString(Qt::ISODate),
                 to.toString(Qt::ISODate), condition, wastes.condition(QStringLiteral("waste_id")));
}

QString RecoveryTablePieces::recordMassSql(const QString &types, const QDate &from, const QDate &to,
                                           const QString &condition, const FirstWastes &wastes)
{
    // readMasses takes the columns by position, so mass has to stay ahead of dry mass here.
    return recordSumsSql(QStringLiteral("sum(originWeight) AS weightA, sum(dryWeightA) AS weightB"),
                         QStringLiteral("originWeight, dryWeightA"), types, from, to, condition, wastes);
}

QString RecoveryTablePieces::methodSumTemplate(const QString &condition, bool holder, const FirstWastes &wastes,
                                               const QString &managements)
{
    // The inner select gives one line per management, the outer one groups them by waste and
    // method. The methods are joined with LEFT OUTER JOIN, so managements without a method are
    // kept and form one row per waste with a null name. The inner joins drop a management whose
    // waste, or with the holder whose owner, has no row of its own. The managements text must
    // define "g" and "p" and end in a space, since the next join follows it at once.
    return QStringLiteral(
                   "SELECT wasteCode, waste_id, wasteName, name, sum(weight) AS weightA, sum(dryWeight) AS weightB, "
                   "sum(number) AS number FROM ("
                   "SELECT r.code AS wasteCode, r.id AS waste_id, r.name AS wasteName, m.id AS method, "
                   "m.name AS name, g.weight AS weight, g.dryWeight AS dryWeight, g.recoverySomeNumber AS number "
                   "FROM ")
            + managements + QStringLiteral("INNER JOIN wastes r ON r.id=p.waste_id ")
            + (holder ? QStringLiteral("INNER JOIN owners pd ON g.ownerB_id=pd.id ") : QString())
            + QStringLiteral("LEFT OUTER JOIN neutralization_methods m ON m.id=g.neutralizationMethod_id "
                             "WHERE ifnull(p.template,0)=0 AND g.recoveryCheckB=%5 AND ")
            + condition + QStringLiteral(" AND g.date BETWEEN date('%3') AND date('%4') AND ")
            + (holder ? QStringLiteral("%6") : QStringLiteral("g.ownerB_id=0"))
            + wastes.condition(QStringLiteral("p.waste_id"))
            + QStringLiteral(" ORDER BY r.id, m.id, g.id) GROUP BY waste_id, method");
}

// The two parts are grouped separately and UNION ALL does not merge them. A waste that has 2 under
// one method with a receiving holder and 1 under the same method without one gives two rows, 2 and
// 1, not a single row of 3. The condition is put into the template before the markers are filled,
// which is why it can use %1 and %2 itself.
QString RecoveryTablePieces::methodSumSql(const QString &condition, int type, int second, const QDate &from,
                                          const QDate &to, bool outside, const FirstWastes &wastes)
{
    const QString start = from.toString(Qt::ISODate);
    const QString end = to.toString(Qt::ISODate);
    const int flag = outside ? 1 : 0;
    // Both parts read the period's managements the same way.
    const QString managements = wastes.managementsOfPeriod(from, to);
    const QString holderPart = Document::filledIn(methodSumTemplate(condition, true, wastes, managements), type, second, start,
                                                  end, flag, QStringLiteral("(pd.company = 0 or pd.company is null)"));
    // A head of the first wastes ends with the rows of the holder part: the
    // page lists the other part's after those of every waste.
    if (!wastes.whole())
        return holderPart;
    // This part has no %6, so it is filled with one value fewer.
    const QString noHolderPart
            = Document::filledIn(methodSumTemplate(condition, false, wastes, managements), type, second, start, end, flag);
    // Both parts are whole statements already: joined as they are, so that
    // no text of one is taken for a marker of the other.
    return QStringLiteral("SELECT * FROM (") + holderPart + QStringLiteral(" UNION ALL ") + noHolderPart
            + QLatin1Char(')');
}

// The number of passes stays at its default of 1, so with 25 percent a page that reads 400
// managements of these types allows its head 100 records at most. The period is left unset here.
FirstWastes::Reads RecoveryTablePieces::methodReads(const QList<int> &managementTypes)
{
    FirstWastes::Reads reads;
    reads.rowsOfAWaste = FirstWastes::Reads::RowsOfAWaste::Several;
    reads.managementTypes = managementTypes;
    // The page reads a management, its record and its holder and adds it
    // up, about what a head pays for a record and its managements: a head
    // reads a quarter of that.
    reads.kindPercent = 25;
    return reads;
}

namespace {

// A row of masses per waste as it prints: its number, code, kind and masses.
using MassRow = std::function<void(int number, const QVariant &code, const QString &kind, const QString &mass,
                                   const QString &dryMass)>;

// Runs the statement of masses per waste and gives each row as it prints,
// numbered from 1; the count and the totals as they print.
RecoveryTablePieces::WasteMasses readMasses(const QString &statement, int year, bool massAsNumber, const MassRow &write)
{
    RecoveryTablePieces::WasteMasses rows;
    QSqlQuery query;
    // A failed statement returns a count of 0 and fresh totals before anything is written.
    if (!Sql::exec(query, statement))
        return rows;
    struct Row
    {
        qint64 waste;
        QVariant mass;
        QVariant dryMass;
    };
    // Rows are held back until the query is read through, because the catalogue lookup below needs
    // all the ids together.
    QList<Row> read;
    QList<qint64> wasteIds;
    while (Sql::next(query)) {
        wasteIds.append(query.value(0).toLongLong());
        // The id appended just above is this row's own. The mass is converted here, before both
        // the total and the printed text are made from it, so the two start from the same value.
        read.append({wasteIds.last(),
                     massAsNumber ? QVariant(query.value(1).toDouble()) : query.value(1),
                     query.value(2)});
    }
    // The codes and kinds of every row's waste, read at once.
    const CatalogueRecords wastes(QStringLiteral("wastes"), wasteIds);
    PrintedSum massTotal = PrintedSum::ofMasses();
    PrintedSum dryMassTotal = PrintedSum::ofMasses();
    for (const Row &row : read) {
        const QSqlRecord waste = wastes.record(row.waste);
        massTotal.add(row.mass);
        dryMassTotal.add(row.dryMass);
        write(++rows.count, waste.value(QStringLiteral("code")), Document::oldWasteNameHelper(year, waste),
              Document::quantityText(row.mass, true), Document::quantityText(row.dryMass, true));
    }
    rows.massTotal = massTotal.value();
    rows.dryMassTotal = dryMassTotal.value();
    return rows;
}

} // namespace

RecoveryTablePieces::WasteMasses RecoveryTablePieces::wasteMassRows(PageContent &page, const QString &statement,
                                                                    int year, bool massAsNumber)
{
    // The lambda holds the page by reference, which is sound because readMasses calls it only
    // while it runs and does not keep it.
    return readMasses(statement, year, massAsNumber,
                      [&page](int number, const QVariant &code, const QString &kind, const QString &mass,
                              const QString &dryMass) {
                          SummaryMarkup::wasteMassRow(page, number, code, kind, mass, dryMass);
                      });
}

QList<RecoveryTablePieces::MethodSum> RecoveryTablePieces::methodSums(const QString &statement,
                                                                      int year)
{
    QList<MethodSum> sums;
    QList<qint64> wasteIds;
    QSqlQuery query;
    if (!Sql::exec(query, statement))
        return sums;
    while (Sql::next(query)) {
        wasteIds.append(query.value(QStringLiteral("waste_id")).toLongLong());
        // The kind stays empty in this pass and is filled in below. Each row read adds one entry
        // to wasteIds and one to sums, so the same index belongs to the same row in both; skipping
        // a row in only one of them would give wastes the wrong kinds. An id can occur several
        // times, once for each process.
        sums.append({query.value(QStringLiteral("wasteCode")), QString(), query.value(QStringLiteral("weightA")),
                     query.value(QStringLiteral("weightB")), query.value(QStringLiteral("name")),
                     query.value(QStringLiteral("number"))});
    }
    // The kinds of every row's waste, read at once.
    const CatalogueRecords wastes(QStringLiteral("wastes"), wasteIds);
    for (int row = 0; row < sums.size(); ++row)
        sums[row].kind = Document::oldWasteNameHelper(year, wastes.record(wasteIds.at(row)));
    return sums;
}

Decimal RecoveryTablePieces::massTotal(const QList<MethodSum> &sums)
{
    // Adds the masses as read, not the printed texts; PrintedSum takes care of the rounding.
    // massAsNumber makes no difference to this total, as a null counts 0 either way.
    PrintedSum total = PrintedSum::ofMasses();
    for (const MethodSum &row : sums)
        total.add(row.mass);
    return total.value();
}

Decimal RecoveryTablePieces::dryMassTotal(const QList<MethodSum> &sums)
{
    PrintedSum total = PrintedSum::ofMasses();
    for (const MethodSum &row : sums)
        total.add(row.dryMass);
    return total.value();
}

void RecoveryTablePieces::methodRows(PageContent &page, const QList<MethodSum> &sums, bool sum,
                                     const std::function<QVariant(const MethodSum &)> &seventh, bool massAsNumber)
{
    int number = 1;
    for (const MethodSum &row : sums) {
        const MethodRow printed = methodRow(row, massAsNumber);
        // An empty function means a table of six columns. The sum row below makes the same choice,
        // so that its width matches the rows.
        if (seventh)
            SummaryMarkup::wasteMethodRow7(page, number, row.code, row.kind, printed.mass, printed.dryMass,
                                           row.process, seventh(row));
        else
            SummaryMarkup::wasteMethodRow(page, number, row.code, row.kind, printed.mass, printed.dryMass,
                                          row.process);
        ++number;
    }
    // A caller that closes the table with its own total row passes false, as RecoveryStatistics
    // does with its "Razem:" row.
    if (sum) {
        const QString mass = Document::quantityText(massTotal(sums));
        const QString dryMass = Document::quantityText(dryMassTotal(sums));
        if (seventh)
            SummaryMarkup::sumRowWide(page, mass, dryMass);
        else
            SummaryMarkup::sumRow(page, mass, dryMass);
    }
}

CellRow::Cells RecoveryTablePieces::totalCells(const QVariantList &totals)
{
    // Three columns for the label and one per total: two totals give five columns, and totalRow
    // adds a sixth for the process.
    Cells cells{{TableCell::label().colSpan(3).boldText().alignText(TableCell::Align::Right), QStringLiteral("Razem:")}};
    const TableCell total = TableCell().alignText(TableCell::Align::Right);
    for (const QVariant &value : totals)
        cells.append({total, value});
    return cells;
}

void RecoveryTablePieces::totalRow(PageContent &page, const QVariant &mass, const QVariant &dryMass)
{
    CellRow::write(page, totalCells({mass, dryMass}) + Cells{{TableCell::label(), QString()}});
}

void RecoveryTablePieces::totalRowWithoutProcess(PageContent &page, const QVariant &mass, const QVariant &dryMass)
{
    CellRow::write(page, totalCells({mass, dryMass}));
}

void RecoveryTablePieces::recoveryProcessTableHead(PageContent &page, const QString &caption)
{
    // Leaves the table open: the caller writes the rows and then ends it.
    SummaryMarkup::processTableHead(page, caption, QStringLiteral("Proces odzysku R"));
}

void RecoveryTablePieces::colonSumRow(PageContent &page, const QVariantList &totals, int emptyCells)
{
    CellRow::write(page, colonSumCells(totals, emptyCells));
}
