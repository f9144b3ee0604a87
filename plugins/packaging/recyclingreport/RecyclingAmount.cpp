#include "RecyclingAmount.h"

#include "Markup.h"
#include "PrintedSum.h"
#include "ProductRuns.h"
#include "Sql.h"
#include "TableMarkup.h"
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

// A cell "<td><p>…</p></td>" per value.
QString valueCells(const QVariantList &values)
{
    QString markup;
    for (const QVariant &value : values)
        markup += Document::filledIn(QStringLiteral("<td><p>%1</p></td>"), value);
    return markup;
}

QString cellRow(const QVariantList &values)
{
    return QStringLiteral("<tr>") + valueCells(values) + QStringLiteral("</tr>");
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

int RecyclingAmount::formGroups() const
{
    return m_blank ? 0 : 2;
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
    return packagingPart(from, to) + QStringLiteral("</table>");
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
            + QStringLiteral("<break/>") + ProductionPriceAmount::packagingRecoveryTableHead();
}

QString RecyclingAmount::report(const QDate &from, const QDate &to)
{
    QString markup = packagingPart(from, to) + materialRows(from, to) + QStringLiteral("</table><break/>");
    markup += productRecoveryTableHead() + productRows(from, to) + QStringLiteral("</table><break/>");
    markup += QStringLiteral("<h2>Dział 2. Wpływy z opłaty produktowej</h2>");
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
        markup += packagingRow(QVariantList(14));
    markup += TableMarkup::tableClose() + QStringLiteral("<break/>") + ProductionPriceAmount::packagingRecoveryTableHead();
    for (const ProductionPriceAmount::RecoveryRow &row : ProductionPriceAmount::packagingRecoveryRows())
        markup += ProductionPriceAmount::packagingRecoveryRow(row.kind, QVariantList(8), row.wide, row.groupLabel);
    markup += QStringLiteral("</table><break/>") + productRecoveryTableHead();
    for (int row = 0; row < 6; ++row)
        markup += productRecoveryRow(QVariantList(14));
    markup += QStringLiteral("</table><break/><h2>Dział 2. Wpływy z opłaty produktowej</h2>");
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
        markup += packagingRow({number, run.name, run.placed, run.placedMultiMaterial, none, none, run.recovery,
                                run.recoveryInYear, run.recycling, run.recyclingInYear,
                                ProductRuns::level(run.recoveryLevel), ProductRuns::level(run.recyclingLevel), none,
                                none});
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
                shown.append(sum.value());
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
        || !query.next() || query.value(QStringLiteral("packaging_id")).toInt() == 0)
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
    values = {figure(1), figure(2), figure(3), recycling.value(), figure(4), figure(5), figure(6), recovery.value()};
}

QString RecyclingAmount::productRows(const QDate &from, const QDate &to)
{
    QString markup;
    const QString none = QStringLiteral("-");
    ProductRuns::walk(filledIn(runStatement(Products), day(from), day(to)), [&](int number, const ProductRuns::Run &run) {
        markup += productRecoveryRow({number, run.name, run.pkwiu, run.placed, none, none, run.recovery,
                                      run.recoveryInYear, run.recycling, run.recyclingInYear,
                                      ProductRuns::level(run.recoveryLevel), ProductRuns::level(run.recyclingLevel),
                                      none, none});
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
        for (int number = 1; query.next(); ++number) {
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
    markup += incomeTotalRow({sums[0].value(), sums[1].value(), sums[2].value(), sums[4].value(),
                              sums[3].value()});
}

QString RecyclingAmount::recyclingReportHead(const QVariant &start, const QVariant &end)
{
    const auto date = [](const QVariant &value) {
        return value.isNull() ? QStringLiteral("........") : valueText(value.toDate());
    };
    return QStringLiteral("<table>")
            + filledIn(QStringLiteral("<tr><td><p>Marszałek województwa</p><p>...........................</p><p>"
                                      "...........................</p></td><td width=\"34%\" rowspan=\"2\"><p>Sprawozdanie "
                                      "OŚ-OP2</p><p>o wielkości wprowadzonych na rynek krajowy opakowań i produktów, "
                                      "osiągniętych wielkościach odzysku i recyklingu odpadów opakowaniowych i poużytkowych "
                                      "oraz wpływach z opłat produktowych za okres od %1 do %2</p></td><td><p>Adresat:</p><p>"
                                      "1) Minister Środowiska</p><p>2) Narodowy Fundusz Ochrony Środowiska i Gospodarki Wodnej"
                                      "</p></td></tr>"),
                       date(start), date(end))
            // Under the marshal's box the form has nothing to fill in.
            + QStringLiteral("<tr><td width=\"33%\"><p></p></td><td width=\"33%\"><p>Przekazać w terminie do dnia 30 "
                             "kwietnia roku kalendarzowego następującego po roku, którego sprawozdanie dotyczy</p></td>"
                             "</tr></table>");
}

QString RecyclingAmount::recyclingSignatures()
{
    const QString dots = QStringLiteral("<td width=\"33%\"><p align=\"center\">..............</p></td>");
    return QStringLiteral("<table border=\"0\"><tr>") + dots + dots + dots
            + QStringLiteral("</tr><tr><td width=\"33%\"><p align=\"center\">(imię, nazwisko i telefon osoby, która "
                             "sporządziła sprawozdanie)</p></td><td width=\"33%\"><p align=\"center\">(miejscowość, "
                             "data)</p></td><td width=\"33%\"><p align=\"center\">(marszałek województwa)</p></td></tr>"
                             "</table>");
}

QString RecyclingAmount::packagingSectionHead()
{
    return QStringLiteral(
            "<h2>Dział 1.</h2><h2>Masa lub ilość wprowadzonych na rynek krajowy opakowań i produktów oraz osiągnięte "
            "poziomy odzysku i recyklingu odpadów opakowaniowych i poużytkowych</h2><h2>1.1 Opakowania</h2><table>"
            "<tr><td width='3%' rowspan=\"3\"><p>Lp.</p></td><td width='25%' rowspan=\"3\"><p>Rodzaj opakowania, z "
            "którego powstał odpad</p></td><td colspan=\"4\"><p>Masa wprowadzonych na rynek opakowań w kg</p></td><td "
            "colspan=\"4\"><p>Masa odpadów poddanych w kg:</p></td><td colspan=\"2\"><p>Osiągnięty poziom:</p></td><td "
            "colspan=\"2\"><p>Osiągnięta wielkość przekraczająca wymagany poziom w kg:</p></td></tr>"
            "<tr><td width='6%' rowspan=\"2\"><p>ogółem</p></td><td width='6%' rowspan=\"2\"><p>wielomateriałowych</p>"
            "</td><td width='6%' rowspan=\"2\"><p>podlegających obowiązkowi odzysku</p></td><td width='6%' "
            "rowspan=\"2\"><p>podlegających obowiązkowi recyklingu</p></td><td colspan=\"2\"><p>odzyskowi:</p></td><td "
            "colspan=\"2\"><p>recyklingowi:</p></td><td width='6%' rowspan=\"2\"><p>odzysku w %</p></td><td "
            "width='6%' rowspan=\"2\"><p>recyklingu w %</p></td><td width='6%' rowspan=\"2\"><p>odzysku</p></td><td "
            "width='6%' rowspan=\"2\"><p>recyklingu</p></td></tr>"
            "<tr><td width='6%'><p>ogółem</p></td><td width='6%'><p>faktycznie poddane w roku sprawozdawczym</p></td>"
            "<td width='6%'><p>ogółem</p></td><td width='6%'><p>faktycznie poddane w roku sprawozdawczym</p></td></tr>");
}

QString RecyclingAmount::packagingRow(const QVariantList &values)
{
    QVariantList cells = values;
    if (cells.size() > 1)
        cells[1] = Markup::escape(cells.at(1));
    return cellRow(cells);
}

QString RecyclingAmount::productRecoveryTableHead()
{
    return QStringLiteral(
            "<h2>Tabela 3 - Produkty</h2><table>"
            "<tr><td width=\"3%\" rowspan=\"3\"><p>Lp.</p></td><td width=\"16%\" rowspan=\"3\"><p>Rodzaj produktu, z "
            "którego powstał odpad</p></td><td width=\"9%\" rowspan=\"3\"><p>Symbol PKWiU</p></td><td width=\"6%\" rowspan=\"3\"><p>"
            "Jednostka miary</p></td><td colspan=\"3\"><p>Masa wprowadzonych na rynek produktów</p></td><td "
            "colspan=\"4\"><p>Masa odpadów poddanych w kg:</p></td><td colspan=\"2\"><p>Wymagany poziom:</p></td><td "
            "colspan=\"2\"><p>Osiągnięta wielkość przekraczająca wymagany poziom:</p></td></tr>"
            "<tr><td width=\"6%\" rowspan=\"2\"><p>ogółem</p></td><td width=\"6%\" rowspan=\"2\"><p>podlegających "
            "obowiązkowi odzysku</p></td><td width=\"6%\" rowspan=\"2\"><p>podlegających obowiązkowi recyklingu</p>"
            "</td><td colspan=\"2\"><p>odzyskowi:</p></td><td colspan=\"2\"><p>recyklingowi:</p></td><td width=\"6%\" "
            "rowspan=\"2\"><p>odzysku w %</p></td><td width=\"6%\" rowspan=\"2\"><p>recyklingu w %</p></td><td "
            "width=\"6%\" rowspan=\"2\"><p>odzysku</p></td><td width=\"6%\" rowspan=\"2\"><p>recyklingu</p></td></tr>"
            "<tr><td width=\"6%\"><p>ogółem</p></td><td width=\"6%\"><p>faktycznie poddane w roku sprawozdawczym</p>"
            "</td><td width=\"6%\"><p>ogółem</p></td><td width=\"6%\"><p>faktycznie poddane w roku sprawozdawczym</p>"
            "</td></tr>");
}

QString RecyclingAmount::productRecoveryRow(const QVariantList &values)
{
    QVariantList cells{values.value(0), Markup::escape(values.value(1)), Markup::escape(values.value(2))};
    cells.append(values.value(0).isNull() ? QString() : QStringLiteral("szt."));
    cells.append(values.mid(3, 11));
    return cellRow(cells);
}

QString RecyclingAmount::incomeTableHead(const QString &caption)
{
    return filledIn(QStringLiteral("<h2>%1</h2>"), caption)
            + QStringLiteral(
                    "<table><tr><td width=\"4%\" rowspan=\"3\"><p>Lp.</p></td><td width=\"26%\" rowspan=\"3\"><p>"
                    "Rodzaj opakowania, z którego powstał odpad</p></td><td colspan=\"3\"><p>Kwota wpłaconej opłaty "
                    "produktowej zł.</p></td><td colspan=\"2\" rowspan=\"2\"><p>Kwota wpłaconej zaległej opłaty "
                    "produktowej wraz z odsetkami za zwłokę oraz dodatkowej opłaty produktowej, w zł.</p></td></tr>"
                    "<tr><td width=\"14%\" rowspan=\"2\"><p>ogółem</p></td><td colspan=\"2\"><p>Z tego dla:</p></td>"
                    "</tr><tr><td width=\"14%\"><p>odzysku</p></td><td width=\"14%\"><p>recyklingu</p></td><td "
                    "width=\"14%\"><p>ogółem</p></td><td width=\"14%\"><p>w tym odsetki</p></td></tr>");
}

QString RecyclingAmount::incomeTotalRow(const QVariantList &values)
{
    return QStringLiteral("<tr><td colspan='2'><p>RAZEM</p></td>") + valueCells(values) + QStringLiteral("</tr>")
            + TableMarkup::tableClose();
}
