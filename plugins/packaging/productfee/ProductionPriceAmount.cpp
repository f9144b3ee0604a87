#include "ProductionPriceAmount.h"

#include "CellRow.h"
#include "Message.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Paragraph.h"
#include "PrintedPercent.h"
#include "PrintedSum.h"
#include "Sql.h"
#include "TableCell.h"
#include "documents/PackagingForm.h"
#include "documents/RecoveryLevelHeads.h"
#include "documents/ReportCells.h"
#include "frame/PackagingLogging.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <optional>

namespace {

using Align = TableCell::Align;
using Cells = CellRow::Cells;

// The three head rows of Table 2.
QList<Cells> recoveryHead()
{
    const TableCell plain = TableCell();
    return {{{TableCell().colSpan(2).rowSpan(3), QStringLiteral("Rodzaj opakowania, z którego powstał odpad")},
             {TableCell().rowSpan(3), QStringLiteral("Przekazane do odzysku odpady")},
             {TableCell().colSpan(7), QStringLiteral("kg")}},
            {{TableCell().colSpan(7), QStringLiteral("Odpady poddane odzyskowi, w tym termicznemu przekształceniu "
                                                     "z odzyskiem energii, w wyniku")}},
            {{plain, QStringLiteral("recyklingu materiału")},
             {plain, QStringLiteral("pozostałych sposobów recyklingu")},
             {plain, QStringLiteral("łącznego recyklingu")},
             {plain, QStringLiteral("termicznego przekształcania odpadów we współspalarniach odpadów z odzyskiem "
                                    "energii")},
             {plain, QStringLiteral("termicznego przekształcania odpadów w spalarniach odpadów z odzyskiem energii")},
             {plain, QStringLiteral("innych sposobów odzysku")},
             {plain, QStringLiteral("łącznego odzysku lub termicznego przekształcania odpadów w spalarniach i "
                                    "współspalarniach odpadów z odzyskiem energii")}}};
}

const QString RecoveryHeading = QStringLiteral(
        "Tabela 2 - Rodzaj oraz masa odpadów opakowaniowych poddanych odzyskowi, w tym termicznemu przekształcaniu "
        "w spalarniach i współspalarniach odpadów z odzyskiem energii (kg)");

// The cells of a row of Table 2 (ProductionPriceAmount::packagingRecoveryRow).
Cells recoveryRowCells(const QVariant &kind, const QVariantList &values, const bool &wide, const QString &groupLabel)
{
    Cells cells;
    if (!wide && !groupLabel.isEmpty())
        cells.append({TableCell().width(10).rowSpan(3), groupLabel});
    cells.append({wide ? TableCell().colSpan(2) : TableCell().colSpan(1).width(10), Document::valueText(kind)});
    for (int i = 0; i < 8; ++i)
        cells.append({TableCell().width(10), Document::valueText(values.value(i))});
    return cells;
}

const QString PackagingTable = QStringLiteral("t__production_price_amount_a");
const QString RecoveryTable = QStringLiteral("t__production_price_amount_b");
const QString ProductLevelTable = QStringLiteral("t__production_price_amount_c");
const QString OtherProductTable = QStringLiteral("t__production_price_amount_aa");
const QString PackagingFeeTable = QStringLiteral("t__production_price_amount_d");
const QString ProductFeeTable = QStringLiteral("t__production_price_amount_e");

// The packaging kinds of Table 2, in the order of their rows in the table.
const QList<int> RecoveryKinds{520, 150, 450, 220, 320, 610};

// The figures of a row in the form's order.
const QStringList Figures{"C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9",
                          "C10", "C11", "C12", "C13", "C14", "C15"};

// A blank form's table of the given number of empty rows of plain cells.
void emptyPlainRows(PageContent &page, int rows, int cells)
{
    for (int row = 0; row < rows; ++row)
        page.plainRow(QVariantList(cells));
}

const QString ProductSumsTable = QStringLiteral("t__production_price_amount_sums");

// The sums the figures take from the register: a column and the operations
// of the records it adds. Each is a column "S<n>" of the sums table, n its place here.
const QList<QPair<QString, QString>> SummedFigures{
        {QStringLiteral("weightA"), QStringLiteral("=1")},
        {QStringLiteral("weightB"), QStringLiteral("=1")},
        {QStringLiteral("recoveryDuty"), QStringLiteral("=1")},
        {QStringLiteral("recyclingDuty"), QStringLiteral("=1")},
        {QStringLiteral("weightA"), QStringLiteral("IN (2,3,4,5,6)")},
        {QStringLiteral("weightA"), QStringLiteral("IN (2,3)")},
        {QStringLiteral("weightA"), QStringLiteral("IN (2)")},
        {QStringLiteral("weightA"), QStringLiteral("IN (3)")},
        {QStringLiteral("weightA"), QStringLiteral("IN (4)")},
        {QStringLiteral("weightA"), QStringLiteral("IN (5)")},
        {QStringLiteral("weightA"), QStringLiteral("IN (6)")},
        {QStringLiteral("weightA"), QStringLiteral("IN (4,5,6)")},
};

// The sum of one column over the records of the table's product with the
// operations, read from the sums table; 0 without such records.
QString productSum(const QString &table, const QString &column, const QString &operations)
{
    const qsizetype figure = SummedFigures.indexOf(qMakePair(column, operations));
    Q_ASSERT(figure >= 0);
    return QStringLiteral("ifnull((SELECT s.S%1 FROM %2 s WHERE %3.product_id=s.product_id),0)")
            .arg(QString::number(figure), ProductSumsTable, table);
}

// The statement that puts one row per product of the kind (packaging or
// other products) with any record in the period into the table: its id and
// name, and its PKWiU symbol when asked; %1 and %2 are the first and the last day.
QString productRows(const QString &table, const bool &packaging, const bool &pkwiu)
{
    return QStringLiteral("INSERT INTO %1(product_id,product_name%2) SELECT pp.id, pp.name%3 FROM packaging_wastes "
                          "pw, packaging_products pp WHERE pw.date BETWEEN date('%4') and date('%5') AND "
                          "pp.id=pw.packagingProduct_id AND %6 GROUP BY pp.id")
            .arg(table, pkwiu ? QStringLiteral(",pkwiu") : QString(), pkwiu ? QStringLiteral(", pp.pkwiu") : QString(),
                 QStringLiteral("%1"), QStringLiteral("%2"),
                 packaging ? QStringLiteral("pp.packaging=1") : QStringLiteral("ifnull(pp.packaging,0)=0"));
}

// Sets the unit rate of the product fee of each product of a fee table, 0
// for a product without a rate.
void setPrices(const QString &table)
{
    Document::execute(QStringLiteral("UPDATE %1 SET price=ifnull((SELECT pn.price FROM packaking_production_prices "
                                     "pn WHERE %1.product_id=pn.packaking_product_id),0)")
                              .arg(table));
}

// Makes the working table anew with the columns, whatever a run before left
// under its name.
void renewWithColumns(const QString &table, const QString &columns)
{
    Document::renewTable(table, QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(table, columns));
}

// Makes a fee table anew with its columns between the product and its figures.
void renewFeeTable(const QString &table, const QString &columns)
{
    renewWithColumns(table, QStringLiteral("product_id INTEGER, %1, C2 REAL, C3 REAL, C4 REAL, price REAL").arg(columns));
}

// A mass, a level or an amount as the tables print it: two decimals, the
// decimal typed rounded half away from zero.
Decimal printed(const QVariant &value)
{
    return Decimal::fromVariant(value).rounded(2);
}

// The figures C2 to C15 of a row of Table 1 or 3 (or of the figures the
// fees of other products take) as they print, from the row of its figures
// table and its masses recovered and recycled as they print: each figure
// rounded as it prints, the levels achieved and the surpluses over the
// required levels reckoned from the printed figures beside them (the level
// the exact quotient of the printed masses, rounded once; the surplus the
// printed mass less the printed level of the printed duty, rounded once).
// A level over a duty of 0 prints 0.
QVariantList printedFigures(const QSqlRecord &row, const Decimal &recovered, const Decimal &recycled)
{
    const auto figure = [&row](const char *column) { return printed(row.value(QLatin1String(column))); };
    const Decimal recoveryDuty = figure("C4");
    const Decimal recyclingDuty = figure("C5");
    const Decimal recoveryLevel = figure("C10");
    const Decimal recyclingLevel = figure("C11");
    const auto achieved = [](const Decimal &mass, const Decimal &duty) {
        const QVariant level = PrintedPercent::of(mass, duty, 2, 2);
        return level.isNull() ? Decimal().variant() : level;
    };
    const auto surplus = [](const Decimal &mass, const Decimal &duty, const Decimal &level) {
        return (mass - duty * level.percent()).rounded(2).variant();
    };
    return {figure("C2").variant(),
            figure("C3").variant(),
            recoveryDuty.variant(),
            recyclingDuty.variant(),
            recovered.variant(),
            recovered.variant(),
            recycled.variant(),
            recycled.variant(),
            recoveryLevel.variant(),
            recyclingLevel.variant(),
            achieved(recovered, recoveryDuty),
            achieved(recycled, recyclingDuty),
            surplus(recovered, recoveryDuty, recoveryLevel),
            surplus(recycled, recyclingDuty, recyclingLevel)};
}

// Where printedFigures puts a figure: C2 at 0 and on.
int figureAt(int column)
{
    return column - 2;
}

// A fee table's fees of one product: for recycling (C2) and recovery (C3),
// each in whole grosze; no recovery fee where none could be shared.
struct ProductFee
{
    int rowid = 0;
    Decimal recycling;
    std::optional<Decimal> recovery;
};

// Writes the fees into the fee table, the total of a row the sum of its two.
void writeFees(const QString &table, const QList<ProductFee> &fees)
{
    QSqlQuery update;
    update.prepare(QStringLiteral("UPDATE %1 SET C2=?, C3=?, C4=C2+C3 WHERE rowid=?").arg(table));
    for (const ProductFee &fee : fees) {
        // Whole grosze: the real read back is the amount.
        update.bindValue(0, fee.recycling.toDouble());
        update.bindValue(1, fee.recovery ? QVariant(fee.recovery->toDouble()) : QVariant());
        update.bindValue(2, fee.rowid);
        Sql::exec(update);
    }
}

// The fee for a shortfall: the rate times the mass short (a negative
// surplus as it prints), in whole grosze; none for a surplus.
Decimal shortfallFee(const Decimal &price, const QVariant &surplus)
{
    const Decimal short_ = -Decimal::fromVariant(surplus);
    return short_.sign() > 0 ? (price * short_).rounded(2) : Decimal();
}

// What a fee cell prints when the fee could not be computed.
const char *const FeeNotComputed = "nie obliczono";

} // namespace

ProductionPriceAmount::ProductionPriceAmount(const bool &blank)
    : m_blank(blank)
{
}

QString ProductionPriceAmount::name() const
{
    return QStringLiteral("Wysokość należnej opłaty produktowej");
}

int ProductionPriceAmount::orientation() const
{
    return 1;
}

Document::FormGroups ProductionPriceAmount::formGroups() const
{
    return m_blank ? FormGroups() : PackagingForm::Year;
}

PageEntries ProductionPriceAmount::entries(const Values &values)
{
    PageEntries pages;
    if (m_blank)
        pages.append(QStringLiteral("Szablon"), blankForm());
    else
        pages.append(QStringLiteral("Dokument"), report(values.value(QStringLiteral("dateYear")).toInt()));
    return pages;
}

Kestrion::ReportContent ProductionPriceAmount::report(const int &year) const
{
    QDate from(year, 1, 1);
    QDate to(year, 12, 31);
    dateYear(from, to);
    const QSqlRecord company = Document::company();
    const auto field = [&company](const char *name) { return company.value(QLatin1String(name)); };
    PageContent page;
    feeFormHeading(page, false, year, field("baseName"), field("baseStreet"), field("baseLocaleNumberA"),
                   field("baseLocaleNumberB"), field("baseCode"), field("baseCity"), field("basePhone"),
                   field("baseRegon"));
    // Without the required levels of the year every shortfall reads as
    // none: the fee is not computed, and the page and a message say why.
    const bool levels = hasLevels(year);
    const QString missingLevels = filledIn(QStringLiteral("Baza danych nie zawiera wymaganych poziomów odzysku i "
                                                          "recyklingu za rok %1. Należnej opłaty produktowej nie "
                                                          "obliczono."),
                                           year);
    if (!levels)
        page.paragraph(Paragraph().bold(), missingLevels);
    packagingTableHead(page);
    sumRecords(from, to);
    fillProductTable(PackagingTable, from, to, 1, year);
    // Table 1 as it prints; the fees of Table 4 follow from it.
    const QList<FiguresRow> packaging = packagingFigures();
    packagingRows(page, packaging);
    page.endTable();
    page.pageBreak();
    fillRecoveryTable(from, to);
    packagingRecoveryTableHead(page);
    recoveryRows(page);
    page.endTable();
    page.pageBreak();
    fillProductLevelTable(from, to, year);
    productRecoveryTableHead(page);
    productLevelRows(page);
    page.endTable();
    page.pageBreak();
    fillPackagingFeeTable(from, to, packaging);
    packagingFeeTableHead(page);
    packagingFeeRows(page, levels);
    page.endTable();
    fillProductFeeTable(from, to, year);
    page.pageBreak();
    productFeeTableHead(page);
    productFeeRows(page, levels);
    page.endTable();
    if (!levels) {
        Message::warning(nullptr, missingLevels + QStringLiteral(" Poziomy można uzupełnić w katalogu "
                                                                 "„Wymagane poziomy odzysku i recyklingu”."));
    }
    feeReportSignatures(page);
    return page.takeBody();
}

bool ProductionPriceAmount::hasLevels(const int &year)
{
    QSqlQuery query;
    return Sql::exec(query, filledIn(QStringLiteral("SELECT COUNT(*) FROM packaking_needed_levels WHERE year=%1"), year))
            && Sql::next(query) && query.value(0).toInt() > 0;
}

QList<ProductionPriceAmount::FiguresRow> ProductionPriceAmount::packagingFigures()
{
    // Each product's masses recovered and recycled as Table 2 reckons a
    // kind of packaging: the masses per operation as they print, added.
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT a.*, s.S6, s.S7, s.S8, s.S9, s.S10 FROM %1 a LEFT JOIN %2 s ON "
                                         "s.product_id=a.product_id ORDER BY a.rowid")
                                  .arg(PackagingTable, ProductSumsTable)))
        return {};
    QList<FiguresRow> rows;
    QList<std::array<Decimal, 8>> recoveries;
    Decimal recovered;
    while (Sql::next(query)) {
        const std::array<Decimal, 8> recovery =
                recoveryFigures({query.value(QStringLiteral("S6")), query.value(QStringLiteral("S7")),
                                 query.value(QStringLiteral("S8")), query.value(QStringLiteral("S9")),
                                 query.value(QStringLiteral("S10"))});
        recovered += recovery[RecoveredAll];
        recoveries.append(recovery);
        rows.append({query.record(), {}});
    }
    // Recovery counts for all packaging together, in every row.
    for (qsizetype row = 0; row < rows.size(); ++row)
        rows[row].figures = printedFigures(rows.at(row).record, recovered, recoveries.at(row)[RecycledAll]);
    return rows;
}

void ProductionPriceAmount::packagingRows(PageContent &page, const QList<FiguresRow> &rows)
{
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QVariantList values = QVariantList{int(row + 1), rows.at(row).record.value(QStringLiteral("product_name"))}
                + rows.at(row).figures;
        // The recovery cells of the first row stand for all rows.
        packagingTableRow(page, values, row == 0 ? int(rows.size()) : 0);
    }
}

void ProductionPriceAmount::fillRecoveryTable(const QDate &, const QDate &)
{
    renewWithColumns(RecoveryTable, QStringLiteral("product_id INTEGER, C2 REAL, C3 REAL, C4 REAL, C5 REAL, C6 REAL, "
                                             "C7 REAL, C8 REAL, C9 REAL"));
    for (const int kind : RecoveryKinds)
        execute(filledIn(QStringLiteral("INSERT INTO %1 VALUES (%2,0,0,0,0,0,0,0,0)"), RecoveryTable, kind));
    const auto sum = [](const char *column, const char *operations) {
        execute(QStringLiteral("UPDATE ") + RecoveryTable + QStringLiteral(" SET ") + QLatin1String(column)
                + QLatin1Char('=')
                + productSum(RecoveryTable, QStringLiteral("weightA"),
                             QStringLiteral("IN (%1)").arg(QLatin1String(operations))));
    };
    const auto derive = [](const char *assignment) {
        execute(QStringLiteral("UPDATE %1 SET %2").arg(RecoveryTable, QLatin1String(assignment)));
    };
    sum("C3", "2");
    sum("C4", "3");
    derive("C5=C3+C4");
    sum("C6", "4");
    sum("C7", "5");
    sum("C8", "6");
    sum("C9", "4,5,6");
    // C2 takes the recovery other than recycling before C9 becomes the
    // whole recovery, recycling included; the other order counts recycling twice.
    derive("C2=C9+C5");
    derive("C9=C5+C6+C7+C8");
}

void ProductionPriceAmount::recoveryRows(PageContent &page)
{
    for (const RecoveryRow &row : packagingRecoveryRows()) {
        std::array<Decimal, 8> values{};
        if (row.productIds.size() == 1)
            readGroupRow(row.productIds.first(), values);
        else
            sumGroupRows(row.productIds, values);
        QVariantList figures;
        for (const Decimal &value : values)
            figures.append(value.variant());
        packagingRecoveryRow(page, row.kind, figures, row.wide, row.groupLabel);
    }
}

void ProductionPriceAmount::fillProductLevelTable(const QDate &from, const QDate &to, const int &year)
{
    QString columns = QStringLiteral("product_id INTEGER, product_name TEXT, pkwiu TEXT");
    for (const QString &figure : Figures.mid(1))
        columns += QStringLiteral(", %1 REAL").arg(figure);
    renewWithColumns(ProductLevelTable, columns);
    const QString first = from.toString(Qt::ISODate);
    const QString last = to.toString(Qt::ISODate);
    execute(filledIn(productRows(ProductLevelTable, false, true), first, last));
    const auto update = [](const QString &assignments) {
        execute(QStringLiteral("UPDATE ") + ProductLevelTable + QStringLiteral(" SET ") + assignments);
    };
    const auto sum = [](const char *column, const char *operations) {
        return productSum(ProductLevelTable, QLatin1String(column), QLatin1String(operations));
    };
    update(QStringLiteral("C3=%1, C4=%2, C5=%3")
                   .arg(sum("weightA", "=1"), sum("recoveryDuty", "=1"), sum("recyclingDuty", "=1")));
    update(QStringLiteral("C6=%1, C7=%1").arg(sum("weightA", "IN (2,3,4,5,6)")));
    update(QStringLiteral("C8=%1, C9=%1").arg(sum("weightA", "IN (2,3)")));
    // Only the product's own levels of the year count here.
    setOwnLevels(ProductLevelTable, year);
    setAchievedLevels(ProductLevelTable);
}

void ProductionPriceAmount::productLevelRows(PageContent &page)
{
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT * FROM ") + ProductLevelTable))
        return;
    for (int number = 1; Sql::next(query); ++number) {
        QVariantList values{number, query.value(QStringLiteral("product_name")).toString(),
                            query.value(QStringLiteral("pkwiu")).toString()};
        values += printedFigures(query.record(), printed(query.value(QStringLiteral("C6"))),
                                 printed(query.value(QStringLiteral("C8"))))
                          .mid(1);
        page.plainRow(values);
    }
}

void ProductionPriceAmount::fillPackagingFeeTable(const QDate &from, const QDate &to,
                                                  const QList<FiguresRow> &packaging)
{
    renewFeeTable(PackagingFeeTable, QStringLiteral("product_name TEXT"));
    execute(filledIn(productRows(PackagingFeeTable, true, false), from.toString(Qt::ISODate), to.toString(Qt::ISODate)));
    setPrices(PackagingFeeTable);
    // The fees follow from Table 1 as it prints.
    QHash<int, QVariantList> figures;
    QVariant recoveryLevel;
    Decimal placed;
    Decimal recovered;
    for (const FiguresRow &row : packaging) {
        figures.insert(row.record.value(QStringLiteral("product_id")).toInt(), row.figures);
        placed += Decimal::fromVariant(row.figures.at(figureAt(PlacedTotal)));
        recovered = Decimal::fromVariant(row.figures.at(figureAt(RecoveredTotal)));
        // The required level of the last row, as a sum of the table gave it.
        recoveryLevel = row.figures.at(figureAt(RequiredRecovery));
    }
    // The recovery shortfall of all packaging: the mass placed on the
    // market times the required level, less the mass recovered.
    const Decimal shortfall = placed * Decimal::fromVariant(recoveryLevel).percent() - recovered;
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT rowid, product_id, price FROM ") + PackagingFeeTable))
        return;
    QList<ProductFee> fees;
    // Each product's weight in the recovery fee: its mass placed on the market times its rate.
    QList<Decimal> weights;
    Decimal weighed;
    while (Sql::next(query)) {
        const QVariantList row = figures.value(query.value(1).toInt(), QVariantList(PackagingColumnCount));
        const Decimal price = Decimal::fromVariant(query.value(2));
        fees.append({query.value(0).toInt(), shortfallFee(price, row.at(figureAt(SurplusRecycling))), {}});
        const Decimal weight = price * Decimal::fromVariant(row.at(figureAt(PlacedTotal)));
        weights.append(weight);
        if (weight.sign() > 0)
            weighed += weight;
    }
    // The recovery fee of all packaging, reckoned once and rounded once,
    // shared out in whole grosze by the products' weights so that the
    // shares add up to it (none for a product of no weight); no share at
    // all without a mass on the market.
    if (!placed.isZero()) {
        const Decimal fee = shortfall.sign() > 0 ? (weighed * shortfall).dividedBy(placed, 2) : Decimal();
        Decimal counted;
        Decimal shared;
        for (qsizetype row = 0; row < fees.size(); ++row) {
            Decimal share;
            if (weights.at(row).sign() > 0 && !fee.isZero()) {
                counted += weights.at(row);
                const Decimal upTo = (fee * counted).dividedBy(weighed, 2);
                share = upTo - shared;
                shared = upTo;
            }
            fees[row].recovery = share;
        }
    }
    writeFees(PackagingFeeTable, fees);
}

void ProductionPriceAmount::packagingFeeRows(PageContent &page, const bool &computed)
{
    // The recovery fee of all packaging: the sum of the products' shares
    // rounded once as it prints; the rows' shares are not shown.
    QSqlQuery sums;
    const QVariant recoveryFee = Sql::exec(sums, QStringLiteral("SELECT SUM(C3) FROM ") + PackagingFeeTable)
                    && Sql::next(sums)
            ? sums.value(0)
            : QVariant();
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT product_name, C2 FROM ") + PackagingFeeTable))
        return;
    // "Razem" is the sum of the recycling fees as their rows print them and
    // of the recovery fee as it prints.
    QList<std::pair<QString, Decimal>> rows;
    PrintedSum total;
    while (Sql::next(query))
        rows.append({query.value(0).toString(), total.add(query.value(1))});
    const Decimal recovery = total.add(recoveryFee);
    const QVariant notComputed = QString::fromUtf8(FeeNotComputed);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        // The first row holds the recovery fee and the total of all packaging, spanning every row.
        packagingFeeRow(page, int(row + 1), rows.at(row).first, computed ? rows.at(row).second.variant() : notComputed,
                        computed ? recovery.variant() : notComputed,
                        computed ? total.value().variant() : notComputed, row == 0 ? int(rows.size()) : 0);
    }
}

void ProductionPriceAmount::fillProductFeeTable(const QDate &from, const QDate &to, const int &year)
{
    fillProductTable(OtherProductTable, from, to, 0, year);
    renewFeeTable(ProductFeeTable, QStringLiteral("product_name TEXT, pkwiu TEXT"));
    execute(filledIn(productRows(ProductFeeTable, false, true), from.toString(Qt::ISODate), to.toString(Qt::ISODate)));
    setPrices(ProductFeeTable);
    // Each product's shortfalls as its figures print, times its rate.
    QHash<int, QVariantList> figures;
    QSqlQuery products;
    if (Sql::exec(products, QStringLiteral("SELECT * FROM ") + OtherProductTable)) {
        while (Sql::next(products)) {
            figures.insert(products.value(QStringLiteral("product_id")).toInt(),
                           printedFigures(products.record(), printed(products.value(QStringLiteral("C6"))),
                                          printed(products.value(QStringLiteral("C8")))));
        }
    }
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT rowid, product_id, price FROM ") + ProductFeeTable))
        return;
    QList<ProductFee> fees;
    while (Sql::next(query)) {
        const QVariantList row = figures.value(query.value(1).toInt(), QVariantList(PackagingColumnCount));
        const Decimal price = Decimal::fromVariant(query.value(2));
        fees.append({query.value(0).toInt(), shortfallFee(price, row.at(figureAt(SurplusRecycling))),
                     shortfallFee(price, row.at(figureAt(SurplusRecovery)))});
    }
    writeFees(ProductFeeTable, fees);
}

void ProductionPriceAmount::productFeeRows(PageContent &page, const bool &computed)
{
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT * FROM ") + ProductFeeTable))
        return;
    for (int number = 1; Sql::next(query); ++number) {
        qCDebug(lcPackaging) << "price" << query.value(QStringLiteral("price")).toString();
        // The fee in total is the sum of the recovery and the recycling fee as
        // they print.
        PrintedSum fee;
        const Decimal recovery = fee.add(query.value(QStringLiteral("C3")));
        const Decimal recycling = fee.add(query.value(QStringLiteral("C2")));
        const auto cell = [computed](const Decimal &amount) {
            return computed ? amount.variant() : QVariant(QString::fromUtf8(FeeNotComputed));
        };
        // The fee in total, for recovery, for recycling.
        page.plainRow({number, query.value(QStringLiteral("product_name")).toString(),
                       query.value(QStringLiteral("pkwiu")).toString(), cell(fee.value()), cell(recovery),
                       cell(recycling)});
    }
}

void ProductionPriceAmount::readGroupRow(const int &id, std::array<Decimal, 8> &values)
{
    values.fill(Decimal());
    QSqlQuery query;
    if (!Sql::exec(query, filledIn(QStringLiteral("SELECT C3, C4, C6, C7, C8 FROM %1 WHERE product_id=%2"),
                                   RecoveryTable, id))
        || !Sql::next(query))
        return;
    values = recoveryFigures({query.value(0), query.value(1), query.value(2), query.value(3), query.value(4)});
}

void ProductionPriceAmount::sumGroupRows(const QList<int> &ids, std::array<Decimal, 8> &values)
{
    // Each kind's figures as its own row prints them, so that the sum row
    // is the sum of the rows above it.
    std::array<PrintedSum, 8> sums;
    for (const int id : ids) {
        std::array<Decimal, 8> kind{};
        readGroupRow(id, kind);
        for (int i = 0; i < 8; ++i)
            sums[i].add(kind[i]);
    }
    for (int i = 0; i < 8; ++i)
        values[i] = sums[i].value();
}

std::array<Decimal, 8> ProductionPriceAmount::recoveryFigures(const std::array<QVariant, 5> &operations)
{
    std::array<Decimal, 8> figures{};
    // Recycling of material (2) and other recycling (3), and their sum.
    figures[1] = printed(operations[0]);
    figures[2] = printed(operations[1]);
    figures[RecycledAll] = figures[1] + figures[2];
    // Co-incineration (4), incineration (5) and other recovery (6), and the
    // whole recovery, which is also the mass handed over for it.
    figures[4] = printed(operations[2]);
    figures[5] = printed(operations[3]);
    figures[6] = printed(operations[4]);
    figures[RecoveredAll] = figures[RecycledAll] + figures[4] + figures[5] + figures[6];
    figures[0] = figures[RecoveredAll];
    return figures;
}

Kestrion::ReportContent ProductionPriceAmount::blankForm()
{
    PageContent page;
    feeFormHeading(page, true, 2013, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                   QVariant(), QVariant());
    packagingTableHead(page);
    for (int row = 0; row < 6; ++row)
        packagingTableRow(page, QVariantList(16), 1);
    page.endTable();
    page.pageBreak();
    packagingRecoveryTableHead(page);
    for (const RecoveryRow &row : packagingRecoveryRows())
        packagingRecoveryRow(page, row.kind, QVariantList(8), row.wide, row.groupLabel);
    page.endTable();
    page.pageBreak();
    productRecoveryTableHead(page);
    emptyPlainRows(page, 6, 16);
    page.endTable();
    page.pageBreak();
    packagingFeeTableHead(page);
    for (int row = 0; row < 6; ++row)
        packagingFeeRow(page, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 1);
    // Table 5 follows Table 4 on its page.
    page.endTable();
    productFeeTableHead(page);
    emptyPlainRows(page, 6, 6);
    page.endTable();
    feeReportSignatures(page);
    return page.takeBody();
}

void ProductionPriceAmount::sumRecords(const QDate &from, const QDate &to)
{
    // One reading of the period's records in the order of their products,
    // so that each sum adds its records in the order a look-up of the
    // product's records would.
    QString sums;
    for (qsizetype figure = 0; figure < SummedFigures.size(); ++figure) {
        sums += QStringLiteral(", SUM(CASE WHEN packagingWasteOperation_id %1 THEN %2 END) AS S%3")
                        .arg(SummedFigures.at(figure).second, SummedFigures.at(figure).first,
                             QString::number(figure));
    }
    renewTable(ProductSumsTable, filledIn(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT packagingProduct_id AS product_id%2 FROM "
                             "packaging_wastes WHERE date BETWEEN date('%3') and date('%4') GROUP BY "
                             "packagingProduct_id"),
              ProductSumsTable, sums, from.toString(Qt::ISODate), to.toString(Qt::ISODate)));
}

void ProductionPriceAmount::fillProductTable(const QString &table, const QDate &from, const QDate &to,
                                             const int &packaging, const int &year)
{
    const QString first = from.toString(Qt::ISODate);
    const QString last = to.toString(Qt::ISODate);
    QString columns = QStringLiteral("product_id INTEGER, product_name TEXT");
    for (const QString &figure : Figures)
        columns += QStringLiteral(", %1 REAL").arg(figure);
    renewWithColumns(table, columns);

    // One row per product of the kind with any record in the period.
    execute(filledIn(productRows(table, packaging != 0, false), first, last));

    // Placed on the market (1); recovered (2 to 6); recycled (2 and 3).
    const QString market = QStringLiteral("=1");
    const QString recovery = QStringLiteral("IN (2,3,4,5,6)");
    const QString recycling = QStringLiteral("IN (2,3)");
    const auto update = [&table](const QString &assignments) {
        execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments);
    };
    update(QStringLiteral("C2=%1, C3=%2, C4=%3, C5=%4")
                   .arg(productSum(table, QStringLiteral("weightA"), market),
                        productSum(table, QStringLiteral("weightB"), market),
                        productSum(table, QStringLiteral("recoveryDuty"), market),
                        productSum(table, QStringLiteral("recyclingDuty"), market)));
    update(QStringLiteral("C6=%1, C7=%1").arg(productSum(table, QStringLiteral("weightA"), recovery)));
    update(QStringLiteral("C8=%1, C9=%1").arg(productSum(table, QStringLiteral("weightA"), recycling)));

    // The product's own levels of the year; where that leaves 0, the year's
    // levels of all packaging (product 0).
    setOwnLevels(table, year);
    for (const auto &[column, level] : {std::pair{"C10", "recovery"}, std::pair{"C11", "recycling"}}) {
        execute(filledIn(QStringLiteral("UPDATE %1 SET %2=ifnull((SELECT pn.%3 FROM packaking_needed_levels pn WHERE "
                                        "0=pn.packaking_product_id AND pn.year=%4 and %2=0),0) WHERE %2=0"),
                         table, QLatin1String(column), QLatin1String(level), year));
    }

    // Recovery of packaging is reckoned for all packaging together.
    if (packaging != 0) {
        for (const char *column : {"C4", "C6", "C7"})
            execute(QStringLiteral("UPDATE %1 SET %2=(SELECT SUM(%2) FROM %1)")
                            .arg(table, QLatin1String(column)));
    }
    setAchievedLevels(table);
}

void ProductionPriceAmount::setOwnLevels(const QString &table, const int &year)
{
    execute(filledIn(QStringLiteral("UPDATE %1 SET C10=ifnull((SELECT pn.recovery FROM packaking_needed_levels pn WHERE "
                                    "%1.product_id=pn.packaking_product_id AND pn.year=%2),0), C11=ifnull((SELECT "
                                    "pn.recycling FROM packaking_needed_levels pn WHERE %1.product_id=pn.packaking_product_id "
                                    "AND pn.year=%2),0)"),
                     table, year));
}

void ProductionPriceAmount::setAchievedLevels(const QString &table)
{
    // A zero duty leaves the achieved level NULL.
    const char *const derived[] = {"C12=C6/C4*100", "C13=C8/C5*100", "C14=C6-(C4*C10/100)",
                                   "C15=C8-(C5*C11/100)"};
    for (const char *column : derived)
        execute(QStringLiteral("UPDATE %1 SET %2").arg(table, QLatin1String(column)));
}

void ProductionPriceAmount::feeFormHeading(PageContent &page, const bool &blank, const int &year,
                                           const QVariant &name, const QVariant &street, const QVariant &house,
                                           const QVariant &flat, const QVariant &postcode, const QVariant &city,
                                           const QVariant &phone, const QVariant &regon)
{
    const QString period = blank ? QStringLiteral("za .......... rok") : filledIn(QStringLiteral("za %1 rok"), year);
    page.beginTable();
    page.beginRow();
    ReportCells::companyCell(page,
                             QStringLiteral("Nazwa i siedziba lub imię i nazwisko oraz adres przedsiębiorcy/Nazwa i "
                                            "siedziba oraz adres organizacji odzysku:"),
                             name, street, house, flat, postcode, city);
    page.beginCell(TableCell().rowSpan(2).width(25));
    page.paragraph(Paragraph().fontSize(10).bold().align(Align::Center), QStringLiteral("Sprawozdanie OŚ-OP1"));
    page.paragraph(Paragraph().align(Align::Center).spacingAbove(10),
                   QStringLiteral("o wysokości należnej opłaty produktowej"));
    page.cellParagraph(TableCell().alignText(Align::Center), period);
    page.endCell();
    page.captionedCell(TableCell().align(Align::Left).width(25), QStringLiteral("Adresat:"),
                       QStringLiteral("Marszałek Województwa"));
    page.endRow();
    page.beginRow();
    ReportCells::regonCell(page, regon);
    ReportCells::phoneCell(page, phone);
    page.cell(TableCell().align(Align::Left),
              QStringLiteral("Przekazać w terminie do dnia 31 marca roku kalendarzowego następującego po roku, "
                             "którego sprawozdanie dotyczy"));
    page.endRow();
    page.endTable();
}

void ProductionPriceAmount::packagingTableHead(PageContent &page)
{
    const TableCell whole = TableCell().rowSpan(3);
    const TableCell tall = TableCell().rowSpan(2);
    const RecoveryLevelHeads levels = RecoveryLevelHeads::of(
            tall, TableCell(), {QStringLiteral("Wymagany poziom:"), QStringLiteral("Osiągnięty poziom:")},
            QStringLiteral("Osiągnięta wielkość przekraczająca wymagany poziom w kg:"));
    page.paragraph(Paragraph().heading(2),
                   QStringLiteral("Masa lub ilość wprowadzonych na rynek krajowy opakowań i produktów oraz osiągnięty "
                                  "poziom odzysku i recyklingu odpadów opakowaniowych i poużytkowych"));
    page.paragraph(Paragraph().heading(2), QStringLiteral("Tabela 1 - Opakowania"));
    page.beginTable();
    CellRow::writeRows(page,
                       {Cells{{whole, QStringLiteral("Lp.")},
                              {whole, QStringLiteral("Rodzaj opakowania, z którego powstał odpad")},
                              {TableCell().colSpan(4), QStringLiteral("Masa wprowadzonych na rynek opakowań w kg")}}
                                + levels.first,
                        Cells{{tall, QStringLiteral("ogółem")},
                              {tall, QStringLiteral("Wielomateriałowych")},
                              {tall, QStringLiteral("podlegających obowiązkowi odzysku")},
                              {tall, QStringLiteral("podlegających obowiązkowi recyklingu")}}
                                + levels.second,
                        levels.third},
                       PageContent::HeadRow);
}

void ProductionPriceAmount::packagingTableRow(PageContent &page, const QVariantList &values, const int &span)
{
    // The columns held as one figure for all packaging.
    static const QList<int> recoveryColumns{PlacedForRecovery, RecoveredTotal, RecoveredInYear, RequiredRecovery,
                                            AchievedRecovery, SurplusRecovery};
    page.beginRow();
    page.valueCell(TableCell().width(3), values.value(PackagingNumber));
    page.valueCell(TableCell().width(13), values.value(PackagingKind));
    for (int column = PlacedTotal; column < PackagingColumnCount; ++column) {
        const QVariant value = values.value(column);
        if (!recoveryColumns.contains(column))
            page.valueCell(TableCell().width(6), value);
        else if (span > 0)
            page.valueCell(TableCell().width(6).rowSpan(span), value);
    }
    page.endRow();
}

void ProductionPriceAmount::packagingRecoveryTableHead(PageContent &page)
{
    page.paragraph(Paragraph().heading(2), RecoveryHeading);
    page.beginTable();
    CellRow::writeRows(page, recoveryHead(), PageContent::HeadRow);
}

void ProductionPriceAmount::packagingRecoveryRow(PageContent &page, const QVariant &kind, const QVariantList &values,
                                                 const bool &wide, const QString &groupLabel)
{
    CellRow::write(page, recoveryRowCells(kind, values, wide, groupLabel));
}

const QList<ProductionPriceAmount::RecoveryRow> &ProductionPriceAmount::packagingRecoveryRows()
{
    const QString metals = QStringLiteral("Opakowania z metali");
    static const QList<RecoveryRow> rows{
        {QStringLiteral("Opakowania ze szkła gospodarczego, poza ampułkami"), true, {}, {520}, 50},
        {QStringLiteral("Opakowania z tworzyw sztucznych"), true, {}, {150}, 10},
        {QStringLiteral("Opakowania z papieru i tektury"), true, {}, {450}, 40},
        {QStringLiteral("Opakowania z aluminium"), false, metals, {220}, 20},
        {QStringLiteral("Opakowania ze stali, w tym blachy stalowej"), false, {}, {320}, 30},
        {QStringLiteral("Razem:"), false, {}, {220, 320}, 0},
        {QStringLiteral("Opakowania z drewna"), true, {}, {610}, 60},
        {QStringLiteral("Razem:"), true, {}, RecoveryKinds, 0},
    };
    return rows;
}

void ProductionPriceAmount::productRecoveryTableHead(PageContent &page)
{
    const TableCell tall = TableCell().width(6).rowSpan(2);
    const RecoveryLevelHeads levels = RecoveryLevelHeads::of(
            tall, TableCell().width(6), {QStringLiteral("Wymagany poziom:"), QStringLiteral("Osiągnięty poziom:")},
            QStringLiteral("Osiągnięta wielkość przekraczająca wymagany poziom:"));
    page.paragraph(Paragraph().heading(2), QStringLiteral("Tabela 3 - Produkty"));
    page.beginTable();
    CellRow::writeRows(page,
                       {Cells{{TableCell().width(3).rowSpan(3), QStringLiteral("Lp.")},
                              {TableCell().width(10).rowSpan(3), QStringLiteral("Rodzaj produktu, z którego powstał odpad")},
                              {TableCell().width(9).rowSpan(3), QStringLiteral("Symbol PKWiU")},
                              {TableCell().colSpan(3), QStringLiteral("Masa wprowadzonych na rynek produktów")}}
                                + levels.first,
                        Cells{{tall, QStringLiteral("ogółem")},
                              {tall, QStringLiteral("podlegających obowiązkowi odzysku")},
                              {tall, QStringLiteral("podlegających obowiązkowi recyklingu")}}
                                + levels.second,
                        levels.third},
                       PageContent::HeadRow);
}

void ProductionPriceAmount::packagingFeeTableHead(PageContent &page)
{
    const TableCell column = TableCell().width(20);
    page.paragraph(Paragraph().heading(2), QStringLiteral("Wysokość należnej opłaty produktowej"));
    page.paragraph(Paragraph().heading(2), QStringLiteral("Tabela 4 - Opakowania"));
    page.beginTable();
    CellRow::writeRows(page,
                       {{{TableCell().width(10).rowSpan(3), QStringLiteral("Lp.")},
                         {TableCell().width(30).rowSpan(3), QStringLiteral("Rodzaj opakowania, z którego powstał odpad")},
                         {TableCell().colSpan(3), QStringLiteral("Wysokość należnej opłaty produktowej w zł")}},
                        {{TableCell().colSpan(2), QStringLiteral("z tego dla:")},
                         {TableCell().width(20).rowSpan(2), QStringLiteral("Razem")}},
                        {{column, QStringLiteral("recyklingu")}, {column, QStringLiteral("odzysku")}}},
                       PageContent::HeadRow);
}

void ProductionPriceAmount::packagingFeeRow(PageContent &page, const QVariant &number, const QVariant &productName,
                                            const QVariant &recyclingFee, const QVariant &recoveryFee,
                                            const QVariant &totalFee, const int &rowSpan)
{
    page.beginRow();
    page.valueCell(TableCell(), number);
    page.valueCell(TableCell(), productName);
    page.valueCell(TableCell(), recyclingFee);
    // The recovery fee and the total stand once for all packaging.
    if (rowSpan > 0) {
        page.valueCell(TableCell().rowSpan(rowSpan), recoveryFee);
        page.valueCell(TableCell().rowSpan(rowSpan), totalFee);
    }
    page.endRow();
}

void ProductionPriceAmount::productFeeTableHead(PageContent &page)
{
    const TableCell column = TableCell().width(11);
    page.paragraph(Paragraph().heading(2), QStringLiteral("Tabela 5 - Produkty"));
    page.beginTable();
    CellRow::writeRows(page,
                       {{{TableCell().width(5).rowSpan(3), QStringLiteral("Lp.")},
                         {TableCell().width(45).rowSpan(3), QStringLiteral("Rodzaj produktu, z którego powstał odpad")},
                         {TableCell().width(17).rowSpan(3), QStringLiteral("Symbol PKWiU")},
                         {TableCell().colSpan(3), QStringLiteral("Wysokość należnej opłaty produktowej w zł")}},
                        {{TableCell().width(11).rowSpan(2), QStringLiteral("ogółem")},
                         {TableCell().colSpan(2), QStringLiteral("z tego dla:")}},
                        {{column, QStringLiteral("odzysku")}, {column, QStringLiteral("recyklingu")}}},
                       PageContent::HeadRow);
}

void ProductionPriceAmount::feeReportSignatures(PageContent &page)
{
    const TableCell third = TableCell().width(33).alignText(Align::Center);
    const QString dots = QStringLiteral("..............");
    page.paragraph(Paragraph(), QString());
    page.beginTable(0);
    CellRow::write(page, {{third, dots}, {third, dots}, {third, dots}});
    CellRow::write(page,
                   {{third, QStringLiteral("(imię, nazwisko i telefon osoby, która sporządziła sprawozdanie)")},
                    {third, QStringLiteral("(miejscowość, data)")},
                    {third, QStringLiteral("(pieczątka imienna i podpis osoby działającej w imieniu przedsiębiorcy "
                                           "lub organizacji odzysku składających sprawozdanie)")}});
    page.endTable();
}
