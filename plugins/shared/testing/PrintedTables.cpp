/*
 * Recomputes the figures that a printed page derives from its other printed figures and reports
 * those that do not follow. MarkupCells splits the markup into tables, grid lays a table's cells
 * at their columns, columnOf finds columns by the captions of the head, and at with figureOf reads
 * cells into ExactFigure values. The checks keep nothing between calls: counts, faults and the
 * places of derived figures go into the Findings passed in, so they may run in any order. A check
 * passes over tables that lack the captions, headings or labels it looks for.
 */
#include "PrintedTables.h"

#include <QRegularExpression>

#include <tuple>

namespace {

// A cell that holds one number and nothing else.
const QRegularExpression NumberCell(QStringLiteral("^-?\\d+(,\\d+)?$"));
// The label of a total row.
const QRegularExpression TotalLabel(QStringLiteral("^(razem|suma|ogółem|łącznie):?$"),
                                    QRegularExpression::CaseInsensitiveOption);

using Grid = PrintedTables::Grid;
using Row = PrintedTables::Row;
using Cell = PrintedTables::Cell;
using Findings = PrintedTables::Findings;
using Place = PrintedTables::Place;

// The rows of the table whose figures a total row adds: those since the
// previous total row, all rows of the body, or those beside a cell that
// runs down to it (a group's label).
QList<QList<int>> addedRows(const Grid &rows, int total, const QList<int> &totals)
{
    // The groups are alternatives, and checkTotals accepts a total that matches one of them. With
    // figures in rows 1 and 2, a total in row 3, figures in rows 4 and 5 and a total in row 6, the
    // last total gets {4, 5} and {1, 2, 4, 5}, so it may be a subtotal or a grand total.
    QList<QList<int>> groups;
    QList<int> sincePrevious;
    QList<int> body;
    for (int row = 0; row < total; ++row) {
        if (rows.at(row).head)
            continue;
        if (totals.contains(row)) {
            sincePrevious.clear();
            continue;
        }
        sincePrevious.append(row);
        body.append(row);
    }
    groups << sincePrevious << body;
    for (int row = 0; row < total; ++row) {
        for (const Cell &cell : rows.at(row).cells) {
            // A cell's rows include its own, so a label that starts in row 4 and takes 3 rows ends
            // in row 6. For a total in row 6 that gives the group {4, 5}; a label that ends
            // elsewhere gives none.
            if (cell.rows > 1 && row + cell.rows - 1 == total) {
                QList<int> group;
                for (int member = row; member < total; ++member)
                    group.append(member);
                groups << group;
            }
        }
    }
    return groups;
}

// The figure of a row at a column, or false where it holds none.
bool figureAt(const Row &row, int column, ExactFigure &figure)
{
    // A null text means that no cell starts at this column, as where one from a row above runs
    // down into it. figureOf would read it as 0, since a null string is empty too, so it is
    // refused here.
    const QString text = PrintedTables::at(row, column);
    return !text.isNull() && PrintedTables::figureOf(text, figure);
}

// An amount printed "12,34 zł": its figure, false for a cell of anything else.
bool amountOf(const QString &text, ExactFigure &figure)
{
    QString plain = text;
    if (plain.endsWith(QStringLiteral(" zł")))
        plain.chop(3);
    // figureOf takes an empty cell for 0; an empty amount is refused here, so that its row is
    // skipped and not compared with 0.
    return !plain.isEmpty() && PrintedTables::figureOf(plain, figure);
}

// An amount printed in two cells, whole złoty and two-digit grosze; false
// where they are no such pair.
bool zlotyGroszeOf(const QString &zloty, const QString &grosze, ExactFigure &figure)
{
    static const QRegularExpression Zloty(QStringLiteral("^-?\\d+$"));
    static const QRegularExpression Grosze(QStringLiteral("^\\d\\d$"));
    if (!Zloty.match(zloty).hasMatch() || !Grosze.match(grosze).hasMatch())
        return false;
    // The sign stands before the whole amount and so holds for the grosze as well: "-12" and "34"
    // give "-12,34", "-0" and "05" give "-0,05".
    const QString negative = zloty.startsWith(QLatin1Char('-')) ? QStringLiteral("-") : QString();
    return ExactFigure::read(negative + zloty.mid(negative.size()) + QLatin1Char(',') + grosze, figure);
}

} // namespace

PrintedTables::Counts &PrintedTables::Counts::operator+=(const Counts &other)
{
    rows += other.rows;
    balances += other.balances;
    fees += other.fees;
    amounts += other.amounts;
    return *this;
}

// The row count includes the three others, since their checks raise it along with their own
// counter and only checkTotals raises it alone. With 10 rows, 3 balances, 4 fees and 1 amount, 2
// figures of total rows were compared.
QString PrintedTables::Counts::text() const
{
    return QStringLiteral("%1 rows recomputed from their printed figures (%2 storage balance rows, %3 figures of "
                          "the product fee reports, %4 fees and nets of their printed factors)")
            .arg(rows)
            .arg(balances)
            .arg(fees)
            .arg(amounts);
}

void PrintedTables::Findings::fault(const QString &text)
{
    ++faultCount;
    if (faults.size() < 6)
        faults.append(text);
}

// Places the cells from left to right, row by row, stepping over columns that a cell from above
// still takes. If row 0 has a cell two rows deep and then a plain one, taken is {2, 1} after its
// cells and {1, 0} once counted down, so the first cell of row 1 starts at column 1.
PrintedTables::Grid PrintedTables::grid(const MarkupCells::Table &table)
{
    Grid rows;
    // Per column, how many rows further down a cell above still takes it.
    QList<int> taken;
    for (const MarkupCells::Row &row : table) {
        Row laid;
        laid.head = row.head;
        int column = 0;
        for (const MarkupCells::Cell &cell : row.cells) {
            while (column < taken.size() && taken.at(column) > 0)
                ++column;
            laid.cells.append({column, cell.colSpan, cell.rowSpan, cell.text.trimmed()});
            for (int i = column; i < column + cell.colSpan; ++i) {
                if (i >= taken.size())
                    taken.resize(i + 1);
                // The depth counts the row being laid, and the countdown at the row's end takes
                // that one off. A cell of one row thus leaves 0, and the next row may use its
                // column.
                taken[i] = cell.rowSpan;
            }
            column += cell.colSpan;
        }
        for (int &left : taken)
            left = qMax(0, left - 1);
        rows.append(laid);
    }
    return rows;
}

QString PrintedTables::at(const Row &row, int column)
{
    for (const Cell &cell : row.cells) {
        if (cell.column == column)
            return cell.text;
    }
    return QString();
}

bool PrintedTables::figureOf(const QString &text, ExactFigure &figure)
{
    if (text.isEmpty()) {
        figure = ExactFigure();
        return true;
    }
    // The pattern decides first: "-12,5" is read, while "12.5", "1 234,50" and "12,34 zł" are
    // refused and leave the figure as it was.
    return NumberCell.match(text).hasMatch() && ExactFigure::read(text, figure);
}

// Goes through the head rows from the top and each from the left, and the first cell that contains
// the caption wins. A caption must therefore not be part of an earlier one. For a cell that spans
// several columns the first of them is returned.
int PrintedTables::columnOf(const Grid &rows, const QString &caption)
{
    for (const Row &row : rows) {
        if (!row.head)
            continue;
        for (const Cell &cell : row.cells) {
            if (cell.text.contains(caption, Qt::CaseInsensitive))
                return cell.column;
        }
    }
    return -1;
}

// A head cell counts for each column it spans, so grouped heads read from the top down: a cell
// over columns 2 to 4 above another at column 3 gives both texts for column 3 and only its own for
// column 2.
QString PrintedTables::captionOf(const Grid &rows, int column)
{
    QStringList captions;
    for (const Row &row : rows) {
        if (!row.head)
            continue;
        for (const Cell &cell : row.cells) {
            if (cell.column <= column && column < cell.column + cell.span && !cell.text.isEmpty())
                captions.append(cell.text);
        }
    }
    return captions.join(QStringLiteral(" / "));
}

void PrintedTables::checkAll(const QString &markup, int page, Findings &found)
{
    checkTotals(markup, page, found);
    checkBalances(markup, page, found);
    checkFeeReport(markup, page, found);
    checkLandfillFees(markup, page, found);
    checkInvoiceNets(markup, page, found);
}

void PrintedTables::checkTotals(const QString &markup, int page, Findings &found)
{
    const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
    for (int table = 0; table < tables.size(); ++table) {
        const Grid rows = grid(tables.at(table));
        QList<int> totals;
        for (int row = 0; row < rows.size(); ++row) {
            const Row &laid = rows.at(row);
            if (!laid.head && !laid.cells.isEmpty()) {
                for (const Cell &cell : laid.cells) {
                    if (cell.text.isEmpty())
                        continue;
                    if (TotalLabel.match(cell.text).hasMatch())
                        totals.append(row);
                    // Only the first cell with text can be the label, so a row where a later cell
                    // reads "Suma" is no total.
                    break;
                }
            }
        }
        for (const int total : std::as_const(totals)) {
            const QList<QList<int>> groups = addedRows(rows, total, totals);
            for (const Cell &cell : rows.at(total).cells) {
                ExactFigure printed;
                if (cell.text.isEmpty() || !figureOf(cell.text, printed))
                    continue;
                bool compared = false;
                bool adds = false;
                QString sums;
                for (const QList<int> &group : groups) {
                    ExactFigure sum;
                    int added = 0;
                    bool readable = true;
                    for (const int row : group) {
                        for (const Cell &other : rows.at(row).cells) {
                            // A cell must start at the same column and be just as wide as the
                            // total's; a merged cell that happens to start there is not part of
                            // the column's sum.
                            if (other.column != cell.column || other.span != cell.span)
                                continue;
                            ExactFigure figure;
                            readable = readable && figureOf(other.text, figure);
                            sum += figure;
                            ++added;
                        }
                    }
                    // A group with text in this column, or with no cell in it, says nothing about
                    // the total. If that holds for every group, the figure is neither counted nor
                    // recorded as derived.
                    if (!readable || added == 0)
                        continue;
                    compared = true;
                    // One matching group is enough. With 10 and 20, a total of 30, then 5 and a
                    // total of 5, the second total matches the rows since the first, although the
                    // whole body adds up to 35.
                    adds = adds || sum == printed;
                    sums += QLatin1Char(' ') + sum.printed(ExactFigure::decimalsOf(cell.text));
                }
                if (!compared)
                    continue;
                ++found.rows;
                found.derive(page, {table, total, cell.column});
                if (!adds)
                    found.fault(QStringLiteral("page %1: total %2 \"%3\" in column %4 under rows adding up to%5")
                                        .arg(page)
                                        .arg(rows.at(total).cells.first().text, cell.text)
                                        .arg(cell.column + 1)
                                        .arg(sums));
            }
        }
    }
}

// Works in two passes: the first recomputes each row by itself and gathers the stocks by waste
// code, the second compares them between the tables. The comparison waits until all tables are
// read, so the two kinds may stand in either order on the page.
void PrintedTables::checkBalances(const QString &markup, int page, Findings &found)
{
    const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
    // The stocks before and after the period of the table of the earlier
    // periods, by the waste's code, which the first table's rows print again.
    QHash<QString, QString> earlierBefore;
    QHash<QString, QString> periodAfter;
    QList<std::tuple<int, int, QString, QString>> earlierAfter;
    QList<std::tuple<int, int, QString, QString>> periodBefore;
    for (int table = 0; table < tables.size(); ++table) {
        const Grid rows = grid(tables.at(table));
        const bool earlier = columnOf(rows, QStringLiteral("Poprzedni stan")) >= 0;
        const int before = earlier ? columnOf(rows, QStringLiteral("Poprzedni stan"))
                                   : columnOf(rows, QStringLiteral("przed operacją"));
        const int after = earlier ? columnOf(rows, QStringLiteral("Obecny Stan"))
                                  : columnOf(rows, QStringLiteral("po operacji"));
        const int intake = columnOf(rows, QStringLiteral("przyjętych"));
        const int release = columnOf(rows, QStringLiteral("wydanych"));
        const int code = columnOf(rows, QStringLiteral("Kod odpad"));
        if (before < 0 || after < 0 || intake < 0 || release < 0)
            continue;
        for (int index = 0; index < rows.size(); ++index) {
            const Row &row = rows.at(index);
            ExactFigure in, out, stockBefore, stockAfter;
            if (row.head || !figureOf(at(row, intake), in) || !figureOf(at(row, release), out)
                || !figureOf(at(row, before), stockBefore) || !figureOf(at(row, after), stockAfter))
                continue;
            ++found.rows;
            ++found.balances;
            const QString waste = code >= 0 ? at(row, code) : QString();
            if (earlier) {
                found.derive(page, {table, index, before});
                // The earlier periods are reckoned from nothing, so 50 taken in and 20 released
                // must print a stock before of 30. In this table the stock before is the derived
                // figure, in the other the stock after.
                if (stockBefore != in - out)
                    found.fault(QStringLiteral("page %1: earlier stock %2 of %3 - %4")
                                        .arg(page)
                                        .arg(at(row, before), at(row, intake), at(row, release)));
                if (!waste.isEmpty()) {
                    earlierBefore.insert(waste, at(row, before));
                    earlierAfter.append({table, index, waste, at(row, after)});
                }
            } else {
                found.derive(page, {table, index, after});
                if (stockAfter != stockBefore + in - out)
                    found.fault(QStringLiteral("page %1: stock %2 after %3 + %4 - %5")
                                        .arg(page)
                                        .arg(at(row, after), at(row, before), at(row, intake), at(row, release)));
                if (!waste.isEmpty()) {
                    periodAfter.insert(waste, at(row, after));
                    periodBefore.append({table, index, waste, at(row, before)});
                }
            }
        }
    }
    // The stock before the period is the one the earlier periods leave, the
    // stock now the one after the period: each prints alike in both tables.
    for (const auto &[table, row, waste, printed] : std::as_const(periodBefore)) {
        const auto earlier = earlierBefore.constFind(waste);
        if (earlier == earlierBefore.cend())
            continue;
        found.derive(page, {table, row, columnOf(grid(tables.at(table)), QStringLiteral("przed operacją"))});
        // Text is compared with text: "12,5" and "12,50" are the same number, but a fault here.
        if (earlier.value() != printed)
            found.fault(QStringLiteral("page %1: %2 stock before %3, in the earlier periods %4")
                                .arg(page)
                                .arg(waste, printed, earlier.value()));
    }
    for (const auto &[table, row, waste, printed] : std::as_const(earlierAfter)) {
        // If the waste has a row in the period's table, its stock after is the stock now;
        // otherwise the earlier stock still holds. With 30 before the period and 45 after it, 45
        // is expected; without a row for the period, 30.
        const QString expected = periodAfter.value(waste, earlierBefore.value(waste));
        found.derive(page, {table, row, columnOf(grid(tables.at(table)), QStringLiteral("Obecny Stan"))});
        if (expected != printed)
            found.fault(QStringLiteral("page %1: %2 stock now %3, after the period %4")
                                .arg(page)
                                .arg(waste, printed, expected));
    }
}

// Tables 1 and 3 are found by their titles and share one calculation of four figures a row; Table
// 2 has sums of its own. The columns are fixed numbers, not looked up by caption, so a column
// added to the form shifts the indexes used here.
void PrintedTables::checkFeeReport(const QString &markup, int page, Findings &found)
{
    ExactFigure hundred;
    ExactFigure hundredth;
    ExactFigure::read(QStringLiteral("100"), hundred);
    ExactFigure::read(QStringLiteral("0.01"), hundredth);
    // The grid's columns are the form's: C2 of Table 1 and C3 of Table 3 at column 2 and 3.
    for (const QString &heading : {QStringLiteral("Tabela 1 - Opakowania"), QStringLiteral("Tabela 3 - Produkty")}) {
        const qsizetype from = markup.indexOf(heading);
        if (from < 0)
            continue;
        // The tables before the title are counted to get this table's index in the whole page, the
        // number a Place holds in the other checks too. With two tables before the title it is 2.
        const int table = int(MarkupCells::tables(markup.left(from)).size());
        const Grid rows = grid(MarkupCells::tables(markup.mid(from)).value(0));
        // The figures spanning all rows stand in the first row.
        QHash<int, ExactFigure> spanning;
        for (int index = 0; index < rows.size(); ++index) {
            const Row &row = rows.at(index);
            if (row.head)
                continue;
            // Reads a column for the current row and remembers the figure; a row without one gets
            // the last remembered, so the rows must be visited from the top. False means that the
            // column has had no figure so far.
            const auto figure = [&](int c, ExactFigure &value) {
                if (figureAt(row, c, value)) {
                    spanning.insert(c, value);
                    return true;
                }
                value = spanning.value(c);
                return spanning.contains(c);
            };
            ExactFigure c4, c5, c6, c8, c10, c11, c12, c13, c14, c15;
            if (!figure(4, c4) || !figure(5, c5) || !figure(6, c6) || !figure(8, c8) || !figure(10, c10)
                || !figure(11, c11) || !figure(12, c12) || !figure(13, c13) || !figure(14, c14)
                || !figure(15, c15))
                continue;
            const auto level = [&](const ExactFigure &mass, const ExactFigure &duty) {
                // A mass of 60 on a duty of 80 gives 60 × 100 / 80 = 75.00 percent. A duty of 0
                // counts as level 0, which avoids the division.
                return duty.isZero() ? ExactFigure() : mass.times(hundred).over(duty, 2);
            };
            const auto surplus = [&](const ExactFigure &mass, const ExactFigure &duty, const ExactFigure &given) {
                // What the mass exceeds the demanded share by: 60 less 50 percent of a duty of 80
                // leaves 20.00. The result is negative where the mass falls short.
                return (mass - duty.times(given).times(hundredth)).rounded(2);
            };
            found.rows += 4;
            found.fees += 4;
            const QList<std::tuple<const char *, int, ExactFigure, ExactFigure>> checks{
                    {"C12", 12, c12, level(c6, c4)},
                    {"C13", 13, c13, level(c8, c5)},
                    {"C14", 14, c14, surplus(c6, c4, c10)},
                    {"C15", 15, c15, surplus(c8, c5, c11)}};
            for (const auto &[name, column, printed, expected] : checks) {
                // A figure that spans rows is compared again in each of them, but its place is
                // recorded only for the row where its cell starts.
                if (!at(row, column).isNull())
                    found.derive(page, {table, index, column});
                if (printed != expected)
                    found.fault(QStringLiteral("page %1: %2 %3 %4 where the printed figures give %5")
                                        .arg(page)
                                        .arg(heading, QLatin1String(name), printed.printed(2), expected.printed(2)));
            }
        }
    }
    // The tag is part of the search, so that the words "Tabela 2" in running text are not taken
    // for the heading.
    const qsizetype two = markup.indexOf(QStringLiteral("<h2>Tabela 2"));
    if (two < 0)
        return;
    const int table = int(MarkupCells::tables(markup.left(two)).size());
    const Grid rows = grid(MarkupCells::tables(markup.mid(two)).value(0));
    for (int index = 0; index < rows.size(); ++index) {
        const Row &row = rows.at(index);
        ExactFigure c[10];
        bool all = !row.head;
        // Nothing is carried down from rows above here: a row needs all eight figures of its own,
        // and the first missing one ends the reading.
        for (int figure = 2; figure <= 9 && all; ++figure)
            all = figureAt(row, figure, c[figure]);
        if (!all)
            continue;
        found.rows += 3;
        found.fees += 3;
        for (const int column : {2, 5, 9})
            found.derive(page, {table, index, column});
        // Three sums share one fault text. With 10 and 5 in columns 3 and 4, column 5 must be 15;
        // with 1, 2 and 2 in the next three, column 9 must be 20, and column 2 must repeat that
        // 20.
        if (c[5] != c[3] + c[4] || c[9] != c[5] + c[6] + c[7] + c[8] || c[2] != c[9])
            found.fault(QStringLiteral("page %1: Tabela 2 row %2 of figures that do not add up")
                                .arg(page)
                                .arg(row.cells.value(0).text));
    }
}

void PrintedTables::checkLandfillFees(const QString &markup, int page, Findings &found)
{
    const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
    for (int table = 0; table < tables.size(); ++table) {
        const Grid rows = grid(tables.at(table));
        const int mass = columnOf(rows, QStringLiteral("Masa [Mg]"));
        const int coefficient = columnOf(rows, QStringLiteral("Współczynnik"));
        const int rate = columnOf(rows, QStringLiteral("Jednostkowa stawka opłaty"));
        const int fee = columnOf(rows, QStringLiteral("Wysokość opłaty [zł]"));
        if (mass < 0 || coefficient < 0 || rate < 0 || fee < 0)
            continue;
        for (int index = 0; index < rows.size(); ++index) {
            const Row &row = rows.at(index);
            ExactFigure printedMass, printedRate, printedFee, factor;
            if (row.head || !figureOf(at(row, mass), printedMass) || !amountOf(at(row, rate), printedRate)
                || !amountOf(at(row, fee), printedFee))
                continue;
            const QString factorText = at(row, coefficient);
            ExactFigure expected = printedMass.times(printedRate);
            // An empty coefficient means that there is none. figureOf would read it as 0 and so
            // make the whole fee 0, hence the test before it.
            if (!factorText.isEmpty()) {
                if (!figureOf(factorText, factor)) {
                    found.fault(QStringLiteral("page %1: coefficient \"%2\"").arg(page).arg(factorText));
                    continue;
                }
                expected = expected.times(factor);
            }
            // Rounding waits for the last factor: 0,3 × 0,08 × 10 is 0,24, whereas rounding 0,024
            // to 0,02 first would give 0,20.
            expected = expected.rounded(2);
            ++found.rows;
            ++found.amounts;
            found.derive(page, {table, index, fee});
            if (printedFee != expected)
                found.fault(QStringLiteral("page %1: %2: fee %3 of the mass %4 at %5%6, where the printed figures "
                                           "give %7 zł")
                                    .arg(page)
                                    .arg(at(row, 1), at(row, fee), at(row, mass), at(row, rate),
                                         factorText.isEmpty() ? QString() : QStringLiteral(" × ") + factorText,
                                         expected.printed(2)));
        }
    }
}

// Price and net take two columns each, the złoty at the caption's column and the grosze in the
// next, so both are read as pairs.
void PrintedTables::checkInvoiceNets(const QString &markup, int page, Findings &found)
{
    const QList<MarkupCells::Table> tables = MarkupCells::tables(markup);
    for (int table = 0; table < tables.size(); ++table) {
        const Grid rows = grid(tables.at(table));
        const int quantity = columnOf(rows, QStringLiteral("Ilość"));
        const int price = columnOf(rows, QStringLiteral("Cena jednostkowa bez podatku"));
        const int net = columnOf(rows, QStringLiteral("Wartość towaru / usługi bez podatku"));
        if (quantity < 0 || price < 0 || net < 0)
            continue;
        for (int index = 0; index < rows.size(); ++index) {
            const Row &row = rows.at(index);
            ExactFigure printedQuantity, printedPrice, printedNet;
            // The item rows: a number in the quantity's column.
            if (row.head || at(row, quantity).isEmpty() || !figureOf(at(row, quantity), printedQuantity))
                continue;
            // An item past the amounts an invoice reckons exactly prints none.
            if (at(row, price).isEmpty() && at(row, price + 1).isEmpty() && at(row, net).isEmpty())
                continue;
            ++found.rows;
            ++found.amounts;
            if (!zlotyGroszeOf(at(row, price), at(row, price + 1), printedPrice)) {
                found.fault(QStringLiteral("page %1: item %2: unit price \"%3\" \"%4\" is no złoty and grosze")
                                    .arg(page)
                                    .arg(at(row, 0), at(row, price), at(row, price + 1)));
                continue;
            }
            if (!zlotyGroszeOf(at(row, net), at(row, net + 1), printedNet))
                continue;
            found.derive(page, {table, index, net});
            found.derive(page, {table, index, net + 1});
            // A quantity of 1,25 at 2,33 makes 2,9125, so the net must print as 2 and 91.
            const ExactFigure expected = printedQuantity.times(printedPrice).rounded(2);
            if (printedNet != expected)
                found.fault(QStringLiteral("page %1: item %2: net %3 of %4 × %5, where the printed figures give %6")
                                    .arg(page)
                                    .arg(at(row, 0), printedNet.printed(2), at(row, quantity), printedPrice.printed(2),
                                         expected.printed(2)));
        }
    }
}
