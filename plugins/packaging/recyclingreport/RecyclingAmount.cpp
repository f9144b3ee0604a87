/*
 * Produces the marshal's report on packaging and products, either as an empty form or filled from
 * the database for a period: masses placed on the market, recovery and recycling, then fee income.
 * The filled and the empty variant write the same sequence of tables through shared head and row
 * helpers, so a changed column has to be changed in the head, the filled figures and the empty
 * lists alike. Everything goes into one PageContent, so the order of calls is the order on paper.
 * The heads of the data tables leave their table open for rows; the caller ends it, except that
 * the income total row ends its own.
 */
#include "RecyclingAmount.h"

#include "CellRow.h"
#include "PageContent.h"
#include "PageEntries.h"
#include "Paragraph.h"
#include "PrintedSum.h"
#include "ProductRuns.h"
#include "Sql.h"
#include "TableCell.h"
#include "documents/PackagingForm.h"
#include "documents/RecoveryLevelHeads.h"
#include "productfee/ProductionPriceAmount.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// These conditions are joined into the SQL text as they stand, so a statement that takes one must
// call packaging_products "pp". In the second, a null flag becomes 9 and matches, while a flag of
// 1 does not.
const QString Packaging = QStringLiteral("pp.packaging=1");
// Products: the packaging flag empty.
const QString Products = QStringLiteral("ifnull(pp.packaging,9)=9");

// The sums per product and operation of the register's records in the
// period ("%1" to "%2") of the products the condition selects, with the
// product's name and PKWiU symbol.
QString runStatement(const QString &products)
{
    // The text stops after "AND" so that the condition can follow, and the two dates stay open for
    // filledIn. A product with records of operations 1 and 3 gives two rows, which
    // ProductRuns::walk folds into one; a product without records in the period gives none.
    return QStringLiteral("SELECT pw.packagingWasteOperation_id as operation, pp.id as packaging_id, pp.name as name, "
                          "pp.pkwiu as pkwiu, SUM(pw.weightA) as weightA, SUM(pw.weightB) as weightB, "
                          "SUM(pw.weightC) as weightC FROM packaging_wastes pw, packaging_products pp WHERE "
                          "pw.date BETWEEN date('%1') and date('%2') AND pp.id=pw.packagingProduct_id AND ")
            + products + QStringLiteral(" GROUP BY pp.id, pw.packagingWasteOperation_id");
}

QString day(const QDate &date)
{
    // 5 March 2023 becomes 2023-03-05, the form that date('...') in the statements reads. An
    // invalid date becomes an empty string.
    return date.toString(Qt::ISODate);
}

// A plain cell per value: the figures the report computes (a number, a
// mass, a level, the unit) print as Document::valueText prints them, a
// level above 100 % as ">100".
void addPlainCells(CellRow::Cells &cells, const QVariantList &values)
{
    // A null value still takes a cell, which keeps the columns after it in place; the empty form
    // relies on this. The cells are appended, so a caller may put cells with another look in
    // front, as the income total does.
    for (const QVariant &value : values)
        cells.append({TableCell(), value});
}

const QString SectionTwo = QStringLiteral("Dział 2. Wpływy z opłaty produktowej");
// The order matters: report pairs the first caption with the packaging condition and the other
// with the products.
const QList<QString> IncomeCaptions{QStringLiteral("2.1 Opakowania"), QStringLiteral("2.2 Produkty")};

} // namespace

// The flag decides both whether dates are asked for and which variant is built. The two must
// agree, since the filled report takes its period from the date fields of the form.
RecyclingAmount::RecyclingAmount(const bool &blank)
    : m_blank(blank)
{
}

QString RecyclingAmount::name() const
{
    return QStringLiteral("Osiągnięta wielkość odzysku i recyklingu");
}

int RecyclingAmount::orientation() const
{
    return 1;
}

Document::FormGroups RecyclingAmount::formGroups() const
{
    // The empty form reads none of the values, so it asks for nothing.
    return m_blank ? FormGroups() : PackagingForm::Dates;
}

PageEntries RecyclingAmount::entries(const Values &values)
{
    if (m_blank) {
        PageEntries pages;
        pages.append(QStringLiteral("Szablon"), blankForm());
        return pages;
    }
    QDate from;
    QDate to;
    period(values, from, to);
    // The dates are captured by value because from and to are locals, which may be gone when the
    // function runs. Its argument is ignored: the content depends on the period alone.
    PageEntries pages = PageEntries::typed([from, to](const QByteArray &) { return report(from, to); });
    pages.appendKept(QStringLiteral("Dokument"), QByteArray());
    return pages;
}

void RecyclingAmount::period(const Values &values, QDate &from, QDate &to)
{
    // Both references are overwritten, whatever they held before. A value that can't be read as a
    // date gives an invalid QDate, and dateYear is called on the pair after that.
    from = values.value(QStringLiteral("dateFrom")).toDate();
    to = values.value(QStringLiteral("dateTo")).toDate();
    dateYear(from, to);
}

Kestrion::ReportContent RecyclingAmount::report(const QDate &from, const QDate &to)
{
    PageContent page;
    recyclingReportHead(page, from, to);
    packagingSectionHead(page);
    packagingRows(page, from, to);
    // packagingSectionHead opened this table and packagingRows only adds rows to it, so it has to
    // be closed before the page break.
    page.endTable();
    page.pageBreak();
    ProductionPriceAmount::packagingRecoveryTableHead(page);
    // The first sheet ends with table 1.1; the rest reads ten times as much.
    page.offerStartHere();
    // The rows come from ProductionPriceAmount, like the head above them, so the two have to keep
    // the same columns.
    materialRows(page, from, to);
    page.endTable();
    page.pageBreak();
    productRecoveryTableHead(page);
    productRows(page, from, to);
    page.endTable();
    page.pageBreak();
    page.paragraph(Paragraph().heading(2), SectionTwo);
    // No endTable follows in this loop: incomeTable opens and closes a table of its own on each
    // pass.
    for (const QString &caption : IncomeCaptions)
        incomeTable(page, caption, caption == IncomeCaptions.first() ? Packaging : Products, from, to);
    recyclingSignatures(page);
    return page.takeBody();
}

Kestrion::ReportContent RecyclingAmount::blankForm()
{
    PageContent page;
    // Null dates make the head print dots to write on.
    recyclingReportHead(page, QVariant(), QVariant());
    packagingSectionHead(page);
    // In parentheses the 12 is a count and gives twelve null figures; in braces it would be a list
    // holding the number 12. The count must match the figures packagingRows passes, or the empty
    // row no longer fits the head.
    for (int row = 0; row < 6; ++row)
        packagingRow(page, QVariant(), QVariant(), QVariantList(12));
    page.endTable();
    page.pageBreak();
    ProductionPriceAmount::packagingRecoveryTableHead(page);
    // The same row list as in the filled table, so labels and groups agree. The total rows stay
    // empty too, as no sums are formed here.
    for (const ProductionPriceAmount::RecoveryRow &row : ProductionPriceAmount::packagingRecoveryRows())
        ProductionPriceAmount::packagingRecoveryRow(page, row.kind, QVariantList(8), row.wide, row.groupLabel);
    page.endTable();
    page.pageBreak();
    productRecoveryTableHead(page);
    // Eleven figures as in productRows; number, name and symbol are passed apart, and the null
    // number also leaves the unit empty.
    for (int row = 0; row < 6; ++row)
        productRecoveryRow(page, QVariant(), QVariant(), QVariant(), QVariantList(11));
    page.endTable();
    page.pageBreak();
    page.paragraph(Paragraph().heading(2), SectionTwo);
    for (const QString &caption : IncomeCaptions) {
        incomeTableHead(page, caption);
        // Seven cells are the number, the name and five amounts. The total row below takes five
        // values, because its label spans the first two columns.
        for (int row = 0; row < 7; ++row)
            page.plainRow(QVariantList(7));
        incomeTotalRow(page, QVariantList(5));
    }
    recyclingSignatures(page);
    return page.takeBody();
}

void RecyclingAmount::packagingRows(PageContent &page, const QDate &from, const QDate &to)
{
    const QString none = QStringLiteral("-");
    // The lambda may capture by reference because it is called while walk is still running. The
    // twelve figures follow the columns of packagingSectionHead: four masses placed on the market,
    // four of recovery and recycling, two levels and two excess amounts. Columns without a
    // computed figure get a dash. Both levels divide by the same mass: with 200 placed, 120
    // recovered and 50 recycled they are 60 and 25 per cent.
    ProductRuns::walk(filledIn(runStatement(Packaging), day(from), day(to)), [&](int number, const ProductRuns::Run &run) {
        packagingRow(page, number, run.name,
                     {run.placed.variant(), run.placedMultiMaterial.variant(), none, none, run.recovery.variant(),
                      run.recoveryInYear.variant(), run.recycling.variant(), run.recyclingInYear.variant(),
                      ProductRuns::level(run.recovery, run.placed), ProductRuns::level(run.recycling, run.placed),
                      none, none});
    });
}

void RecyclingAmount::materialRows(PageContent &page, const QDate &from, const QDate &to)
{
    // The grand total counts every group once; the metals' subtotal the
    // groups of the narrow rows, which stand under the label of the metals.
    // Both add the figures as their rows print them.
    std::array<PrintedSum, 8> total;
    std::array<PrintedSum, 8> metals;
    // The order of the list matters, since a summing row shows what has been added up to that
    // point. With a wide group of 10 and narrow groups of 4 and 6 before them, the metals' row
    // shows 10 and the grand total 20.
    for (const ProductionPriceAmount::RecoveryRow &row : ProductionPriceAmount::packagingRecoveryRows()) {
        QVariantList shown;
        // Group 0 marks a row that sums instead of querying. Its own figures are not added to
        // either sum, so a subtotal isn't counted again in the grand total.
        if (row.materialGroup != 0) {
            std::array<QVariant, 8> values;
            recaptureSums(values, from, to, row.materialGroup);
            for (int i = 0; i < 8; ++i) {
                total[i].add(values[i]);
                if (!row.wide)
                    metals[i].add(values[i]);
            }
            shown = QVariantList(values.begin(), values.end());
        } else {
            for (const PrintedSum &sum : row.wide ? total : metals)
                shown.append(sum.value().variant());
        }
        ProductionPriceAmount::packagingRecoveryRow(page, row.kind, shown, row.wide, row.groupLabel);
    }
}

void RecyclingAmount::recaptureSums(std::array<QVariant, 8> &values, const QDate &from, const QDate &to,
                                   const int &group)
{
    // Set first, so that each early return below leaves eight empty cells rather than values from
    // an earlier call.
    values.fill(QString());
    QSqlQuery query;
    // Without GROUP BY the sums come back as one row even when no record matches. packaging_id is
    // then null and reads as 0, which is how an empty group is told from a found one. The order of
    // the tests matters too: the row is read only after the statement has succeeded and next has
    // moved onto it.
    if (!Sql::exec(query, filledIn(QStringLiteral("SELECT SUM(pwr.recoveryMass) as F1, SUM(pwr.recoveryRecycling) as F2, "
                                                  "SUM(pwr.recoveryOtherRecycling) as F3, SUM(pwr.recoveryThermalA) as F4, "
                                                  "SUM(pwr.recoveryThermalB) as F5, SUM(pwr.recoveryOther) as F6, pp.id as "
                                                  "packaging_id FROM packaging_wastes pw, packaging_products pp, "
                                                  "packaging_waste_recaptures pwr WHERE pw.date BETWEEN date('%1') and "
                                                  "date('%2') AND pp.id=pw.packagingProduct_id AND pp.packaging=1 AND "
                                                  "pwr.packagingWaste_id=pw.id AND pp.parent_id=%3"),
                                   day(from), day(to), group))
        || !Sql::next(query) || query.value(QStringLiteral("packaging_id")).toInt() == 0)
        return;
    // A sum stays null (an empty cell) when every figure it adds is empty.
    const auto figure = [&query](int column) {
        const QVariant value = query.value(QStringLiteral("F%1").arg(column));
        return value.isNull() ? QVariant() : QVariant(value.toDouble());
    };
    // The sums of recycling and of recovery as their figures print.
    PrintedSum recycling;
    // Recycling adds F2 and F3; recovery below adds the same two and F4 to F6. F1 is in neither.
    // With F2 = 30, F3 = 5, F4 = 10, F5 = 0 and F6 = 2, recycling is 35 and recovery 47.
    for (int column : {2, 3})
        recycling.add(figure(column));
    PrintedSum recovery;
    for (int column : {2, 3, 4, 5, 6})
        recovery.add(figure(column));
    // The positions are fixed: materialRows adds them up by index and the row prints them in this
    // order. Each sum stands right after its parts, recycling at index 3 and recovery at index 7.
    values = {figure(1),          figure(2), figure(3), recycling.value().variant(),
              figure(4),          figure(5), figure(6), recovery.value().variant()};
}

void RecyclingAmount::productRows(PageContent &page, const QDate &from, const QDate &to)
{
    const QString none = QStringLiteral("-");
    // Works like packagingRows with the other condition, but passes the symbol as well and eleven
    // figures, since this table has no column for the multi-material mass. The unit is not passed;
    // productRecoveryRow adds it.
    ProductRuns::walk(filledIn(runStatement(Products), day(from), day(to)), [&](int number, const ProductRuns::Run &run) {
        productRecoveryRow(page, number, run.name, run.pkwiu,
                           {run.placed.variant(), none, none, run.recovery.variant(), run.recoveryInYear.variant(),
                            run.recycling.variant(), run.recyclingInYear.variant(),
                            ProductRuns::level(run.recovery, run.placed), ProductRuns::level(run.recycling, run.placed),
                            none, none});
    });
}

void RecyclingAmount::incomeTable(PageContent &page, const QString &caption, const QString &products,
                                  const QDate &from, const QDate &to)
{
    incomeTableHead(page, caption);
    // One row per income record, in the order of the products, read once.
    QSqlQuery query;
    // Has to be set before the statement is executed. Rows can then be visited just once, so the
    // totals are added in the same loop that prints the rows.
    query.setForwardOnly(true);
    // The totals of the amounts as their rows print them.
    std::array<PrintedSum, 5> sums;
    // Grouping by product and income record keeps two payments for one product on two rows. If the
    // statement fails or finds nothing, the table still gets its head and its total row.
    if (Sql::exec(query, filledIn(QStringLiteral("SELECT SUM(pwi.incomeAll) as C1, SUM(pwi.incomeRecovery) as C2, "
                                                 "SUM(pwi.incomeRecycling) as C3, SUM(pwi.cashInterest) as C4, "
                                                 "SUM(pwi.cashAmount) as C5, pp.name as name FROM packaging_wastes pw, "
                                                 "packaging_products pp, packaging_waste_incomes pwi WHERE pw.date BETWEEN "
                                                 "date('%1') and date('%2') AND pp.id=pw.packagingProduct_id AND ")
                                          + products + QStringLiteral(" AND pwi.packagingWaste_id=pw.id GROUP BY pp.id, pwi.id"),
                                  day(from), day(to)))) {
        for (int number = 1; Sql::next(query); ++number) {
            // C1 to C5 are the first five columns, the name the sixth.
            QVariantList values{number, query.value(5).toString()};
            // Paid in total, for recovery, for recycling; the overdue fee, then its interest.
            for (const int column : {1, 2, 3, 5, 4}) {
                // Columns count from 0, so C1 is column 0. A null amount stays an empty cell
                // instead of turning into 0.
                const QVariant value = query.value(column - 1);
                values.append(value.isNull() ? QVariant() : QVariant(value.toDouble()));
                // Indexed by the SQL column, not by the place in the printed row: C5 is printed as
                // the fourth amount but added to sums[4].
                sums[column - 1].add(value);
            }
            page.plainRow(values);
        }
    }
    // Index 4 comes before index 3 to repeat the order of the rows above, the overdue amount and
    // then its interest.
    incomeTotalRow(page, {sums[0].value().variant(), sums[1].value().variant(), sums[2].value().variant(),
                          sums[4].value().variant(), sums[3].value().variant()});
}

void RecyclingAmount::recyclingReportHead(PageContent &page, const QVariant &start, const QVariant &end)
{
    // Takes a variant rather than a date so that the empty form can pass null and get dots.
    const auto date = [](const QVariant &value) {
        return value.isNull() ? QStringLiteral("........") : valueText(value.toDate());
    };
    const TableCell plain;
    const QString dots = QStringLiteral("...........................");
    // Writes one cell with several paragraphs. The first row is built this way because CellRow is
    // given one value for each cell.
    const auto paragraphs = [&page, &plain](const TableCell &look, const QStringList &texts) {
        page.beginCell(look);
        for (const QString &text : texts)
            page.cellParagraph(plain, text);
        page.endCell();
    };
    page.beginTable();
    page.beginRow();
    paragraphs(plain, {QStringLiteral("Marszałek województwa"), dots, dots});
    // This cell reaches down into the second row, so that row is given just a left and a right
    // cell. The widths add up to 100: 33, 34 and 33.
    paragraphs(TableCell().width(34).rowSpan(2),
               {QStringLiteral("Sprawozdanie OŚ-OP2"),
                QStringLiteral("o wielkości wprowadzonych na rynek krajowy opakowań i produktów, osiągniętych "
                               "wielkościach odzysku i recyklingu odpadów opakowaniowych i poużytkowych oraz "
                               "wpływach z opłat produktowych za okres od ")
                        + date(start) + QStringLiteral(" do ") + date(end)});
    paragraphs(plain, {QStringLiteral("Adresat:"), QStringLiteral("1) Minister Środowiska"),
                       QStringLiteral("2) Narodowy Fundusz Ochrony Środowiska i Gospodarki Wodnej")});
    page.endRow();
    // Under the marshal's box the form has nothing to fill in.
    CellRow::write(page, {{TableCell().width(33), QString()},
                          {TableCell().width(33),
                           QStringLiteral("Przekazać w terminie do dnia 30 kwietnia roku kalendarzowego "
                                          "następującego po roku, którego sprawozdanie dotyczy")}});
    page.endTable();
}

void RecyclingAmount::recyclingSignatures(PageContent &page)
{
    const TableCell third = TableCell().width(33).alignText(TableCell::Align::Center);
    const QString dots = QStringLiteral("..............");
    page.beginTable(0);
    // Two rows of three equal cells, so that each caption stands under the dots it explains.
    CellRow::writeRows(page, {{{third, dots}, {third, dots}, {third, dots}},
                              {{third, QStringLiteral("(imię, nazwisko i telefon osoby, która sporządziła sprawozdanie)")},
                               {third, QStringLiteral("(miejscowość, data)")},
                               {third, QStringLiteral("(marszałek województwa)")}}});
    page.endTable();
}

void RecyclingAmount::packagingSectionHead(PageContent &page)
{
    // The head is three rows deep. The number and the name span all three; the heading over the
    // four masses takes the first, and its "tall" cells fill the other two. The third row
    // therefore holds nothing but levels.third. The widths 3 and 25 and four times 6 make 52,
    // which leaves 48 for the remaining eight columns of 6.
    const TableCell tall = TableCell().width(6).rowSpan(2);
    const RecoveryLevelHeads levels
            = RecoveryLevelHeads::of(tall, TableCell().width(6), {QStringLiteral("Osiągnięty poziom:")},
                                     QStringLiteral("Osiągnięta wielkość przekraczająca wymagany poziom w kg:"));
    // The headings are plain char literals with Polish letters, so they have to be decoded as
    // UTF-8.
    for (const char *heading : {"Dział 1.",
                                "Masa lub ilość wprowadzonych na rynek krajowy opakowań i produktów oraz osiągnięte "
                                "poziomy odzysku i recyklingu odpadów opakowaniowych i poużytkowych",
                                "1.1 Opakowania"})
        page.paragraph(Paragraph().heading(2), QString::fromUtf8(heading));
    page.beginTable();
    CellRow::writeRows(page,
                       {CellRow::Cells{{TableCell().width(3).rowSpan(3), QStringLiteral("Lp.")},
                                       {TableCell().width(25).rowSpan(3),
                                        QStringLiteral("Rodzaj opakowania, z którego powstał odpad")},
                                       {TableCell().colSpan(4), QStringLiteral("Masa wprowadzonych na rynek opakowań w kg")}}
                                + levels.first,
                        CellRow::Cells{{tall, QStringLiteral("ogółem")},
                                       {tall, QStringLiteral("wielomateriałowych")},
                                       {tall, QStringLiteral("podlegających obowiązkowi odzysku")},
                                       {tall, QStringLiteral("podlegających obowiązkowi recyklingu")}}
                                + levels.second,
                        levels.third},
                       PageContent::HeadRow);
}

void RecyclingAmount::packagingRow(PageContent &page, const QVariant &number, const QVariant &name,
                                   const QVariantList &figures)
{
    // Number and name plus twelve figures make the fourteen columns of the head. The length of the
    // list is not checked here, so each caller has to pass all twelve.
    CellRow::Cells cells;
    addPlainCells(cells, {number, name});
    addPlainCells(cells, figures);
    CellRow::write(page, cells);
}

void RecyclingAmount::productRecoveryTableHead(PageContent &page)
{
    // Built like the packaging head, with fifteen columns. Four cells span all three rows, with
    // widths of 3, 16, 9 and 6; with three masses of 6 they again make 52, and eight columns of 6
    // fill the rest. A new column must take its width from the others.
    const TableCell tall = TableCell().width(6).rowSpan(2);
    const RecoveryLevelHeads levels
            = RecoveryLevelHeads::of(tall, TableCell().width(6), {QStringLiteral("Wymagany poziom:")},
                                     QStringLiteral("Osiągnięta wielkość przekraczająca wymagany poziom:"));
    page.paragraph(Paragraph().heading(2), QStringLiteral("Tabela 3 - Produkty"));
    page.beginTable();
    CellRow::writeRows(page,
                       {CellRow::Cells{{TableCell().width(3).rowSpan(3), QStringLiteral("Lp.")},
                                       {TableCell().width(16).rowSpan(3),
                                        QStringLiteral("Rodzaj produktu, z którego powstał odpad")},
                                       {TableCell().width(9).rowSpan(3), QStringLiteral("Symbol PKWiU")},
                                       {TableCell().width(6).rowSpan(3), QStringLiteral("Jednostka miary")},
                                       {TableCell().colSpan(3), QStringLiteral("Masa wprowadzonych na rynek produktów")}}
                                + levels.first,
                        CellRow::Cells{{tall, QStringLiteral("ogółem")},
                                       {tall, QStringLiteral("podlegających obowiązkowi odzysku")},
                                       {tall, QStringLiteral("podlegających obowiązkowi recyklingu")}}
                                + levels.second,
                        levels.third},
                       PageContent::HeadRow);
}

void RecyclingAmount::productRecoveryRow(PageContent &page, const QVariant &number, const QVariant &name,
                                         const QVariant &pkwiu, const QVariantList &figures)
{
    CellRow::Cells cells;
    // The unit depends on the number: productRows counts from 1 and so gets "szt.", while the
    // empty form passes null and keeps the cell free. With these four cells and eleven figures the
    // row has fifteen.
    addPlainCells(cells, {number, name, pkwiu, number.isNull() ? QString() : QStringLiteral("szt.")});
    addPlainCells(cells, figures);
    CellRow::write(page, cells);
}

void RecyclingAmount::incomeTableHead(PageContent &page, const QString &caption)
{
    // The widths 4 and 26 and five times 14 make 100.
    const TableCell column = TableCell().width(14);
    page.paragraph(Paragraph().heading(2), caption);
    page.beginTable();
    // The third row has just four cells, because the first "ogółem" reaches down from the second.
    // Read from left to right, the amounts are total, recovery, recycling, overdue total and
    // interest, the order in which incomeTable fills its rows. That cell copies the shared look
    // before it sets the span, so the four below keep theirs.
    CellRow::writeRows(
            page,
            {{{TableCell().width(4).rowSpan(3), QStringLiteral("Lp.")},
              {TableCell().width(26).rowSpan(3), QStringLiteral("Rodzaj opakowania, z którego powstał odpad")},
              {TableCell().colSpan(3), QStringLiteral("Kwota wpłaconej opłaty produktowej zł.")},
              {TableCell().colSpan(2).rowSpan(2),
               QStringLiteral("Kwota wpłaconej zaległej opłaty produktowej wraz z odsetkami za zwłokę oraz "
                              "dodatkowej opłaty produktowej, w zł.")}},
             {{TableCell(column).rowSpan(2), QStringLiteral("ogółem")},
              {TableCell().colSpan(2), QStringLiteral("Z tego dla:")}},
             {{column, QStringLiteral("odzysku")},
              {column, QStringLiteral("recyklingu")},
              {column, QStringLiteral("ogółem")},
              {column, QStringLiteral("w tym odsetki")}}},
            PageContent::HeadRow);
}

void RecyclingAmount::incomeTotalRow(PageContent &page, const QVariantList &values)
{
    // The label covers the number and the name, so exactly five values must follow to fill the
    // seven columns.
    CellRow::Cells cells{{TableCell().colSpan(2), QStringLiteral("RAZEM")}};
    addPlainCells(cells, values);
    CellRow::write(page, cells);
    // Closes the table that incomeTableHead opened, so this row has to come last and no caller
    // ends the table again.
    page.endTable();
}
