#include "RecyclingAmount.h"
#include "Paragraph.h"

#include "PrintedSum.h"
#include "ProductRuns.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "documents/PackagingForm.h"
#include "productfee/ProductionPriceAmount.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString Packaging = QStringLiteral("pp.packaging=1");
// Products: the packaging flag empty.
const QString Products = QStringLiteral("ifnull(pp.packaging,9)=9");

// The sums per product and operation of the register's records in the
// period ("%1" to "%2") of the products the condition selects, with the
// product's name and PKWiU symbol.
QString runStatement(const QString &products)
{
    return QStringLiteral("SELECT pw.packagingWasteOperation_id as operation, pp.id as packaging_id, pp.name as name, "
                          "pp.pkwiu as pkwiu, SUM(pw.weightA) as weightA, SUM(pw.weightB) as weightB, "
                          "SUM(pw.weightC) as weightC FROM packaging_wastes pw, packaging_products pp WHERE "
                          "pw.date BETWEEN date('%1') and date('%2') AND pp.id=pw.packagingProduct_id AND ")
            + products + QStringLiteral(" GROUP BY pp.id, pw.packagingWasteOperation_id");
}

QString day(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

// A plain cell per figure the report computes (a number, a mass, a level,
// the unit), printed as Document::valueText prints it and not escaped: a
// level above 100 % prints as ">100".
QString valueCells(const QVariantList &values)
{
    const TableCell plain;
    QString markup;
    for (const QVariant &value : values)
        markup += plain.text(Document::valueText(value));
    return markup;
}

// The last head row of tables 1.1 and 3: the masses recovered and recycled
// in all and in the reporting year.
QString inYearHeads(const TableCell &column)
{
    QString cells;
    for (int kind = 0; kind < 2; ++kind)
        cells += column.text(QStringLiteral("ogółem"))
                + column.text(QStringLiteral("faktycznie poddane w roku sprawozdawczym"));
    return cells;
}

} // namespace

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
    return m_blank ? FormGroups() : PackagingForm::Dates;
}

Document::PageList RecyclingAmount::prepare(const Values &values)
{
    if (m_blank)
        return {{QStringLiteral("Szablon"), blankForm()}};
    QDate from;
    QDate to;
    period(values, from, to);
    return {{QStringLiteral("Dokument"), report(from, to)}};
}

QString RecyclingAmount::headPage(const Values &values, int rows)
{
    // Table 1.1 has a row per run of packaging products, far fewer than a
    // head may hold.
    Q_UNUSED(rows)
    // The blank form is made at once.
    if (m_blank)
        return {};
    QDate from;
    QDate to;
    period(values, from, to);
    // Tabela 2 begins the second sheet; its rows are left out.
    return packagingPart(from, to) + TableMarkup::tableClose();
}

void RecyclingAmount::period(const Values &values, QDate &from, QDate &to)
{
    from = values.value(QStringLiteral("dateFrom")).toDate();
    to = values.value(QStringLiteral("dateTo")).toDate();
    dateYear(from, to);
}

QString RecyclingAmount::packagingPart(const QDate &from, const QDate &to)
{
    return recyclingReportHead(from, to) + packagingSectionHead() + packagingRows(from, to) + TableMarkup::tableClose()
            + Paragraph::pageBreak() + ProductionPriceAmount::packagingRecoveryTableHead();
}

QString RecyclingAmount::report(const QDate &from, const QDate &to)
{
    QString markup = packagingPart(from, to) + materialRows(from, to) + TableMarkup::tableClose() + Paragraph::pageBreak();
    markup += productRecoveryTableHead() + productRows(from, to) + TableMarkup::tableClose() + Paragraph::pageBreak();
    markup += Paragraph().heading(2).text(QStringLiteral("Dział 2. Wpływy z opłaty produktowej"));
    // The income tables go straight into the markup, which is never copied
    // whole: they hold a row per income record.
    appendIncomeTable(markup, QStringLiteral("2.1 Opakowania"), Packaging, from, to);
    appendIncomeTable(markup, QStringLiteral("2.2 Produkty"), Products, from, to);
    markup += recyclingSignatures();
    return markup;
}

QString RecyclingAmount::blankForm()
{
    QString markup = recyclingReportHead(QVariant(), QVariant()) + packagingSectionHead();
    for (int row = 0; row < 6; ++row)
        markup += packagingRow(QVariant(), QVariant(), QVariantList(12));
    markup += TableMarkup::tableClose() + Paragraph::pageBreak() + ProductionPriceAmount::packagingRecoveryTableHead();
    for (const ProductionPriceAmount::RecoveryRow &row : ProductionPriceAmount::packagingRecoveryRows())
        markup += ProductionPriceAmount::packagingRecoveryRow(row.kind, QVariantList(8), row.wide, row.groupLabel);
    markup += TableMarkup::tableClose() + Paragraph::pageBreak() + productRecoveryTableHead();
    for (int row = 0; row < 6; ++row)
        markup += productRecoveryRow(QVariant(), QVariant(), QVariant(), QVariantList(11));
    markup += TableMarkup::tableClose() + Paragraph::pageBreak()
              + Paragraph().heading(2).text(QStringLiteral("Dział 2. Wpływy z opłaty produktowej"));
    for (const QString &caption : {QStringLiteral("2.1 Opakowania"), QStringLiteral("2.2 Produkty")}) {
        markup += incomeTableHead(caption);
        for (int row = 0; row < 7; ++row)
            markup += TableMarkup::plainRow(QVariantList(7));
        markup += incomeTotalRow(QVariantList(5));
    }
    return markup + recyclingSignatures();
}

QString RecyclingAmount::packagingRows(const QDate &from, const QDate &to)
{
    QString markup;
    const QString none = QStringLiteral("-");
    ProductRuns::walk(filledIn(runStatement(Packaging), day(from), day(to)), [&](int number, const ProductRuns::Run &run) {
        markup += packagingRow(number, run.name,
                               {run.placed.variant(), run.placedMultiMaterial.variant(), none, none,
                                run.recovery.variant(), run.recoveryInYear.variant(), run.recycling.variant(),
                                run.recyclingInYear.variant(), ProductRuns::level(run.recovery, run.placed),
                                ProductRuns::level(run.recycling, run.placed), none, none});
    });
    return markup;
}

QString RecyclingAmount::materialRows(const QDate &from, const QDate &to)
{
    // The grand total counts every group once; the metals' subtotal the
    // groups of the narrow rows, which stand under the label of the metals.
    // Both add the figures as their rows print them.
    std::array<PrintedSum, 8> total;
    std::array<PrintedSum, 8> metals;
    QString markup;
    for (const ProductionPriceAmount::RecoveryRow &row : ProductionPriceAmount::packagingRecoveryRows()) {
        QVariantList shown;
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
        markup += ProductionPriceAmount::packagingRecoveryRow(row.kind, shown, row.wide, row.groupLabel);
    }
    return markup;
}

void RecyclingAmount::recaptureSums(std::array<QVariant, 8> &values, const QDate &from, const QDate &to,
                                   const int &group)
{
    values.fill(QString());
    QSqlQuery query;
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
    for (int column : {2, 3})
        recycling.add(figure(column));
    PrintedSum recovery;
    for (int column : {2, 3, 4, 5, 6})
        recovery.add(figure(column));
    values = {figure(1),          figure(2), figure(3), recycling.value().variant(),
              figure(4),          figure(5), figure(6), recovery.value().variant()};
}

QString RecyclingAmount::productRows(const QDate &from, const QDate &to)
{
    QString markup;
    const QString none = QStringLiteral("-");
    ProductRuns::walk(filledIn(runStatement(Products), day(from), day(to)), [&](int number, const ProductRuns::Run &run) {
        markup += productRecoveryRow(number, run.name, run.pkwiu,
                                     {run.placed.variant(), none, none, run.recovery.variant(),
                                      run.recoveryInYear.variant(), run.recycling.variant(),
                                      run.recyclingInYear.variant(), ProductRuns::level(run.recovery, run.placed),
                                      ProductRuns::level(run.recycling, run.placed), none, none});
    });
    return markup;
}

void RecyclingAmount::appendIncomeTable(QString &markup, const QString &caption, const QString &products,
                                        const QDate &from, const QDate &to)
{
    markup += incomeTableHead(caption);
    // One row per income record, in the order of the products, read once.
    QSqlQuery query;
    query.setForwardOnly(true);
    // The totals of the amounts as their rows print them.
    std::array<PrintedSum, 5> sums;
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
                const QVariant value = query.value(column - 1);
                values.append(value.isNull() ? QVariant() : QVariant(value.toDouble()));
                sums[column - 1].add(value);
            }
            markup += TableMarkup::plainRow(values);
        }
    }
    markup += incomeTotalRow({sums[0].value().variant(), sums[1].value().variant(), sums[2].value().variant(),
                              sums[4].value().variant(), sums[3].value().variant()});
}

QString RecyclingAmount::recyclingReportHead(const QVariant &start, const QVariant &end)
{
    const auto date = [](const QVariant &value) {
        return value.isNull() ? QStringLiteral("........") : valueText(value.toDate());
    };
    const TableCell plain;
    const QString dots = plain.paragraph(QStringLiteral("..........................."));
    return TableMarkup::tableOpen()
            + TableMarkup::row(plain.holding(plain.paragraph(QStringLiteral("Marszałek województwa")) + dots + dots)
                               + TableCell().width(34).rowSpan(2).holding(
                                       plain.paragraph(QStringLiteral("Sprawozdanie OŚ-OP2"))
                                       + plain.paragraph(QStringLiteral(
                                                 "o wielkości wprowadzonych na rynek krajowy opakowań i produktów, "
                                                 "osiągniętych wielkościach odzysku i recyklingu odpadów "
                                                 "opakowaniowych i poużytkowych oraz wpływach z opłat produktowych "
                                                 "za okres od ")
                                                         + date(start) + QStringLiteral(" do ") + date(end)))
                               + plain.holding(plain.paragraph(QStringLiteral("Adresat:"))
                                               + plain.paragraph(QStringLiteral("1) Minister Środowiska"))
                                               + plain.paragraph(QStringLiteral(
                                                         "2) Narodowy Fundusz Ochrony Środowiska i Gospodarki Wodnej"))))
            // Under the marshal's box the form has nothing to fill in.
            + TableMarkup::row(TableCell().width(33).text(QString())
                               + TableCell().width(33).text(QStringLiteral(
                                         "Przekazać w terminie do dnia 30 kwietnia roku kalendarzowego "
                                         "następującego po roku, którego sprawozdanie dotyczy")))
            + TableMarkup::tableClose();
}

QString RecyclingAmount::recyclingSignatures()
{
    const TableCell third = TableCell().width(33).alignText(TableCell::Align::Center);
    const QString dots = third.text(QStringLiteral(".............."));
    return TableMarkup::tableOpen({{"border", "0"}}) + TableMarkup::row(dots + dots + dots)
            + TableMarkup::row(
                    third.text(QStringLiteral("(imię, nazwisko i telefon osoby, która sporządziła sprawozdanie)"))
                    + third.text(QStringLiteral("(miejscowość, data)"))
                    + third.text(QStringLiteral("(marszałek województwa)")))
            + TableMarkup::tableClose();
}

QString RecyclingAmount::packagingSectionHead()
{
    const TableCell spanned = TableCell();
    const TableCell tall = TableCell().width(6).rowSpan(2);
    const TableCell column = TableCell().width(6);
    const auto pair = [&spanned](const char *caption) {
        return TableCell(spanned).colSpan(2).text(QString::fromUtf8(caption));
    };
    return Paragraph().heading(2).text(QStringLiteral("Dział 1."))
            + Paragraph().heading(2).text(QStringLiteral(
                    "Masa lub ilość wprowadzonych na rynek krajowy opakowań i produktów oraz osiągnięte poziomy "
                    "odzysku i recyklingu odpadów opakowaniowych i poużytkowych"))
            + Paragraph().heading(2).text(QStringLiteral("1.1 Opakowania"))
            + TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(
                    TableCell().width(3).rowSpan(3).text(QStringLiteral("Lp."))
                    + TableCell().width(25).rowSpan(3).text(
                            QStringLiteral("Rodzaj opakowania, z którego powstał odpad"))
                    + TableCell(spanned).colSpan(4).text(QStringLiteral("Masa wprowadzonych na rynek opakowań w kg"))
                    + TableCell(spanned).colSpan(4).text(QStringLiteral("Masa odpadów poddanych w kg:"))
                    + pair("Osiągnięty poziom:") + pair("Osiągnięta wielkość przekraczająca wymagany poziom w kg:"))
            + TableMarkup::row(tall.text(QStringLiteral("ogółem")) + tall.text(QStringLiteral("wielomateriałowych"))
                               + tall.text(QStringLiteral("podlegających obowiązkowi odzysku"))
                               + tall.text(QStringLiteral("podlegających obowiązkowi recyklingu"))
                               + pair("odzyskowi:") + pair("recyklingowi:")
                               + tall.text(QStringLiteral("odzysku w %")) + tall.text(QStringLiteral("recyklingu w %"))
                               + tall.text(QStringLiteral("odzysku")) + tall.text(QStringLiteral("recyklingu")))
            + TableMarkup::row(inYearHeads(column)));
}

QString RecyclingAmount::packagingRow(const QVariant &number, const QVariant &name, const QVariantList &figures)
{
    const TableCell text;
    return TableMarkup::row(valueCells({number}) + text.value(name) + valueCells(figures));
}

QString RecyclingAmount::productRecoveryTableHead()
{
    const TableCell tall = TableCell().width(6).rowSpan(2);
    const auto spanning = [](int columns, const char *caption) {
        return TableCell().colSpan(columns).text(QString::fromUtf8(caption));
    };
    return Paragraph().heading(2).text(QStringLiteral("Tabela 3 - Produkty")) + TableMarkup::tableOpen()
            + TableMarkup::headRows(TableMarkup::row(
                    TableCell().width(3).rowSpan(3).text(QStringLiteral("Lp."))
                    + TableCell().width(16).rowSpan(3).text(
                            QStringLiteral("Rodzaj produktu, z którego powstał odpad"))
                    + TableCell().width(9).rowSpan(3).text(QStringLiteral("Symbol PKWiU"))
                    + TableCell().width(6).rowSpan(3).text(QStringLiteral("Jednostka miary"))
                    + spanning(3, "Masa wprowadzonych na rynek produktów")
                    + spanning(4, "Masa odpadów poddanych w kg:") + spanning(2, "Wymagany poziom:")
                    + spanning(2, "Osiągnięta wielkość przekraczająca wymagany poziom:"))
            + TableMarkup::row(tall.text(QStringLiteral("ogółem"))
                               + tall.text(QStringLiteral("podlegających obowiązkowi odzysku"))
                               + tall.text(QStringLiteral("podlegających obowiązkowi recyklingu"))
                               + spanning(2, "odzyskowi:") + spanning(2, "recyklingowi:")
                               + tall.text(QStringLiteral("odzysku w %")) + tall.text(QStringLiteral("recyklingu w %"))
                               + tall.text(QStringLiteral("odzysku")) + tall.text(QStringLiteral("recyklingu")))
            + TableMarkup::row(inYearHeads(TableCell().width(6))));
}

QString RecyclingAmount::productRecoveryRow(const QVariant &number, const QVariant &name, const QVariant &pkwiu,
                                            const QVariantList &figures)
{
    const TableCell text;
    return TableMarkup::row(valueCells({number}) + text.value(name) + text.value(pkwiu)
                            + valueCells({number.isNull() ? QString() : QStringLiteral("szt.")})
                            + valueCells(figures));
}

QString RecyclingAmount::incomeTableHead(const QString &caption)
{
    const TableCell column = TableCell().width(14);
    const QString first = TableMarkup::row(
            TableCell().width(4).rowSpan(3).text(QStringLiteral("Lp."))
            + TableCell().width(26).rowSpan(3).text(
                    QStringLiteral("Rodzaj opakowania, z którego powstał odpad"))
            + TableCell().colSpan(3).text(QStringLiteral("Kwota wpłaconej opłaty produktowej zł."))
            + TableCell().colSpan(2).rowSpan(2).text(
                    QStringLiteral("Kwota wpłaconej zaległej opłaty produktowej wraz z odsetkami za zwłokę "
                                   "oraz dodatkowej opłaty produktowej, w zł.")));
    const QString second = TableMarkup::row(TableCell(column).rowSpan(2).text(QStringLiteral("ogółem"))
                                            + TableCell().colSpan(2).text(QStringLiteral("Z tego dla:")));
    const QString third = TableMarkup::row(column.text(QStringLiteral("odzysku"))
                                           + column.text(QStringLiteral("recyklingu"))
                                           + column.text(QStringLiteral("ogółem"))
                                           + column.text(QStringLiteral("w tym odsetki")));
    return filledIn(Paragraph().heading(2).text(
            QStringLiteral("%1")), caption) + TableMarkup::tableOpen()
            + TableMarkup::headRows(first + second + third);
}

QString RecyclingAmount::incomeTotalRow(const QVariantList &values)
{
    return TableMarkup::row(TableCell().colSpan(2).text(QStringLiteral("RAZEM")) + valueCells(values))
            + TableMarkup::tableClose();
}
