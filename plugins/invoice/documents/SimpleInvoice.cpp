#include "SimpleInvoice.h"

#include "Decimal.h"
#include "InvoiceAmounts.h"

#include "Markup.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "TaxRate.h"
#include "UserSettings.h"
#include "Variants.h"

#include <QSqlQuery>

#include <cmath>
#include <utility>

namespace {

// The template filled with one value, escaped.
QString cell(const char *templ, const QVariant &value)
{
    return Document::filledIn(QString::fromUtf8(templ), Markup::escape(value));
}

// An amount's cell: a narrow margin leaves its column the room of the
// largest amount.
QString amountCell(const QString &text)
{
    return cell("<td padding=\"2\"><p align=\"right\">%1</p></td>", text);
}

QString amountCells(const QStringList &texts)
{
    QString cells;
    for (const QString &text : texts)
        cells += amountCell(text);
    return cells;
}

// The cells of a unit price: złoty and grosze; a price with more decimals
// than grosze have, one cell over both with all its decimals ("0,333"), so
// that quantity times price reads as the net it gives.
QString unitPriceCells(const Decimal &price)
{
    QString text = price.toString();
    const int point = int(text.indexOf(QLatin1Char('.')));
    if (point < 0 || text.size() - point - 1 <= 2) {
        QString zloty, grosze;
        SimpleInvoice::splitZlotyGrosze(price, zloty, grosze);
        return amountCells({ zloty, grosze });
    }
    text.replace(point, 1, QLatin1Char(','));
    return cell("<td padding=\"2\" colspan=\"2\"><p align=\"right\">%1</p></td>", text);
}

// The seven texts of a rate group, as taxGroupAmounts makes them.
QStringList groupTexts(const InvoiceAmounts::Group &group)
{
    QStringList texts(7);
    SimpleInvoice::taxGroupAmounts(group, texts[0], texts[1], texts[2], texts[3], texts[4],
                                   texts[5], texts[6]);
    return texts;
}

// The heading: seal box, title with the number, place and dates.
QString heading(const QSqlRecord &invoice, bool withoutVat)
{
    QString number;
    QString placeAndDate;
    if (!invoice.isEmpty()) {
        number = invoice.value(QStringLiteral("numberA")).toString() + QLatin1Char('/')
                + invoice.value(QStringLiteral("numberB")).toString();
        placeAndDate = invoice.value(QStringLiteral("city")).toString()
                + QStringLiteral(", dn. ") + Document::dateText(invoice.value(QStringLiteral("date")));
    }
    // An invoice leaves its sale date empty where it is the date of issue.
    const QVariant sold = invoice.value(QStringLiteral("saleDate"));
    const QVariant soldOn = Variants::isNull(sold) ? invoice.value(QStringLiteral("date")) : sold;
    const char *title = withoutVat
            ? "<td width=\"35%\"><p font-size=\"11\" align=\"center\" bold=\"1\">FAKTURA NR %1</p></td>"
            : "<td width=\"35%\"><p font-size=\"11\" align=\"center\" bold=\"1\">FAKTURA VAT NR %1</p></td>";
    return QStringLiteral("<table><tr>"
                          "<td width=\"30%\" rowspan=\"3\" align=\"bottom\"><p align=\"center\">"
                          "Pieczęć sprzedawcy</p></td>")
            + cell(title, number)
            + QStringLiteral("<td width=\"35%\"><p font-size=\"11\" align=\"center\" bold=\"1\">"
                             "ORYGINAŁ / KOPIA</p></td></tr><tr>")
            + cell("<td><p>%1</p></td>", placeAndDate)
            + cell("<td><p>Data sprzed. %1</p></td>", Document::dateText(soldOn))
            + QStringLiteral("</tr><tr>")
            + cell("<td><p>Termin płatności %1</p></td>",
                   Document::dateText(invoice.value(QStringLiteral("fixedDate"))))
            + cell("<td><p>Nr ewid. %1</p></td>", invoice.value(QStringLiteral("recordNumber")))
            + QStringLiteral("</tr></table>");
}

// The name and address lines of a party ("dealer" or "buyer"), escaped.
QString partyBlock(const QSqlRecord &invoice, const QString &side)
{
    if (invoice.isEmpty())
        return QString();
    auto text = [&](const char *column) {
        return Markup::escape(invoice.value(side + QLatin1String(column)).toString());
    };
    return QStringLiteral("<p>") + text("Name") + QLatin1Char('\n') + text("Street")
            + QLatin1Char('\n') + text("Code") + QLatin1Char(' ') + text("City")
            + QStringLiteral("</p>");
}

// Seller and buyer with their numbers; bank, payment type and transport.
QString parties(const QSqlRecord &invoice, const QVariant &paymentType)
{
    auto value = [&invoice](const char *column) {
        return invoice.value(QLatin1String(column));
    };
    return QStringLiteral("<table><tr><td align=\"left\"><p>Sprzedawca</p>")
            + partyBlock(invoice, QStringLiteral("dealer"))
            + QStringLiteral("</td><td align=\"left\" colspan=\"2\"><p>Nabywca</p>")
            + partyBlock(invoice, QStringLiteral("buyer")) + QStringLiteral("</td></tr><tr>")
            + cell("<td><p>NIP %1</p></td>", value("dealerNip"))
            + cell("<td colspan=\"2\"><p>NIP %1</p></td>", value("buyerNip"))
            + QStringLiteral("</tr><tr>")
            + cell("<td><p>REGON %1</p></td>", value("dealerRegon"))
            + cell("<td colspan=\"2\"><p>REGON %1</p></td>", value("buyerRegon"))
            + QStringLiteral("</tr><tr>")
            + cell("<td><p>BDO %1</p></td>", value("dealerNumber"))
            + cell("<td colspan=\"2\"><p>BDO %1</p></td>", value("buyerNumber"))
            + QStringLiteral("</tr><tr>")
            + cell("<td width=\"50%\"><p>Nazwa i adres banku: %1", value("bankName"))
            + cell("</p><p>Nr konta: %1</p></td>", value("bankAccount"))
            + cell("<td width=\"35%\"><p>Sposób zapłaty %1</p></td>", paymentType)
            + cell("<td width=\"15%\"><p>Transport %1</p></td>", value("transport"))
            + QStringLiteral("</tr></table>");
}

// The two shaded head rows of the item table.
QString itemTableHead()
{
    const auto caption = [](int width, const char *text) {
        return TableCell::formLabel().width(width).rowSpan(2).text(QString::fromUtf8(text));
    };
    // Both rows head every sheet the table runs over.
    const QString first
            = TableCell::formLabel().width(4).rowSpan(2).alignText(TableCell::Align::Center).text(QStringLiteral("Lp"))
            + caption(12, "Nazwa towaru lub usługi") + caption(8, "PKWiU") + caption(5, "Jednostka")
            + caption(8, "Ilość")
            + TableCell::formLabel().colSpan(2).text(QStringLiteral("Cena jednostkowa bez podatku"))
            + TableCell::formLabel().colSpan(2).text(QStringLiteral("Wartość towaru / usługi bez podatku"))
            + TableCell::formLabel().colSpan(3).text(QStringLiteral("Podatek"))
            + TableCell::formLabel().colSpan(2).text(QStringLiteral("Wartość towaru / usługi wraz z podatkiem"));
    // Each złoty column holds twelve digits and a sign, the largest amount
    // an invoice computes, whole at the type of the form.
    QString units;
    for (const auto &[width, unit] : {std::pair{12, "zł"}, {3, "gr"}, {12, "zł"}, {3, "gr"}, {3, "%"}, {12, "zł"},
                                      {3, "gr"}, {12, "zł"}, {3, "gr"}})
        units += TableCell::formLabel().width(width).alignText(TableCell::Align::Center).text(QString::fromUtf8(unit));
    return TableMarkup::headRows(TableMarkup::row(first) + TableMarkup::row(units));
}

} // namespace

QString SimpleInvoice::tooLargeWarning()
{
    return QStringLiteral("Uwaga: kwoty tej faktury nie zostały wydrukowane, ponieważ wartość "
                          "pozycji lub suma faktury przekracza %1, której program nie wylicza "
                          "dokładnie. Popraw ilość lub cenę pozycji.")
            .arg(InvoiceAmounts::largestText());
}

QString SimpleInvoice::name() const
{
    return QStringLiteral("Faktura");
}

void SimpleInvoice::decimalText(const double &rate, QString &text)
{
    const double whole = std::floor(rate);
    if (QString::number((rate - whole) * 100, 'f', 0) == QLatin1String("0"))
        text = QString::number(whole, 'f', 0);
    else
        text = QString::number(rate, 'f', 2);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
}

void SimpleInvoice::splitZlotyGrosze(const double &amount, QString &zloty, QString &grosze)
{
    splitZlotyGrosze(Decimal::fromDouble(amount), zloty, grosze);
}

void SimpleInvoice::splitZlotyGrosze(const Decimal &amount, QString &zloty, QString &grosze)
{
    const qint64 all = amount.grosze();
    const qint64 size = all < 0 ? -all : all;
    zloty = (all < 0 ? QStringLiteral("-") : QString()) + QString::number(size / 100);
    grosze = QStringLiteral("%1").arg(size % 100, 2, 10, QLatin1Char('0'));
}

QString SimpleInvoice::rateText(const QVariant &tax)
{
    return TaxRate::printed(tax);
}

QString SimpleInvoice::itemRow(const QVariant &number, const QVariant &name, const QVariant &pkwiu,
                               const QVariant &count, const QVariant &unit, const QVariant &price,
                               const QVariant &tax)
{
    return itemRow(number, name, pkwiu, count, unit, price, tax, InvoiceAmounts::item(count, price, tax));
}

QString SimpleInvoice::itemRow(const QVariant &number, const QVariant &name, const QVariant &pkwiu,
                               const QVariant &count, const QVariant &unit, const QVariant &price,
                               const QVariant &tax, const InvoiceAmounts::Item &amounts)
{
    const Decimal quantity = Decimal::fromVariant(count);

    // An item past the amounts the invoice computes exactly shows none.
    QStringList texts(6);
    QString priceCells = amountCells(QStringList(2));
    if (amounts.exact) {
        priceCells = unitPriceCells(Decimal::fromVariant(price));
        splitZlotyGrosze(amounts.net, texts[0], texts[1]);
        splitZlotyGrosze(amounts.tax, texts[2], texts[3]);
        splitZlotyGrosze(amounts.gross, texts[4], texts[5]);
    }

    QString row = QStringLiteral("<tr>");
    row += cell("<td><p align=\"center\">%1</p></td>", number);
    row += cell("<td><p>%1</p></td>", name);
    row += cell("<td><p>%1</p></td>", pkwiu);
    row += cell("<td><p align=\"center\">%1</p></td>", unit);
    // The quantity as stored, however large, with the margin of an amount.
    row += cell("<td padding=\"2\"><p align=\"right\">%1</p></td>",
                quantityText(quantity.outOfRange() ? count.toDouble() : quantity.toDouble(), true));
    row += priceCells;
    row += amountCells({ texts[0], texts[1], rateText(tax), texts[2], texts[3], texts[4], texts[5] });
    return row + QStringLiteral("</tr>");
}

void SimpleInvoice::taxGroupAmounts(QSqlRecord group, QString &netZloty, QString &netGrosze,
                                    QString &rate, QString &taxZloty, QString &taxGrosze,
                                    QString &grossZloty, QString &grossGrosze)
{
    const InvoiceAmounts::Group amounts{ group.value(QStringLiteral("tax")),
                                         Decimal::fromVariant(group.value(QStringLiteral("price"))).grosze() };
    taxGroupAmounts(amounts, netZloty, netGrosze, rate, taxZloty, taxGrosze, grossZloty,
                    grossGrosze);
}

void SimpleInvoice::taxGroupAmounts(const InvoiceAmounts::Group &group, QString &netZloty,
                                    QString &netGrosze, QString &rate, QString &taxZloty,
                                    QString &taxGrosze, QString &grossZloty, QString &grossGrosze)
{
    splitZlotyGrosze(Decimal::fromGrosze(group.net), netZloty, netGrosze);
    rate = rateText(group.rate);
    splitZlotyGrosze(Decimal::fromGrosze(group.tax()), taxZloty, taxGrosze);
    splitZlotyGrosze(Decimal::fromGrosze(group.gross()), grossZloty, grossGrosze);
}

Document::PageList SimpleInvoice::prepare(const Values &values)
{
    const bool withoutVat = UserSettings::current().flag(UserSettings::RemoveInvoiceVat);
    const int id = values.value(QStringLiteral("id")).toInt();

    QSqlRecord invoice;
    QVariant paymentType;
    QSqlQuery query;
    if (query.exec(filledIn(QStringLiteral("SELECT * FROM invoices WHERE id=%1"), id)) && query.next()) {
        invoice = query.record();
        paymentType = simpleValue(QStringLiteral("invoice_payment_types"), QStringLiteral("name"),
                                  invoice.value(QStringLiteral("invoicePaymentType_id")).toInt());
    }

    QString markup = heading(invoice, withoutVat) + parties(invoice, paymentType);
    markup += QStringLiteral("<table>") + itemTableHead();

    // The items in the order of entry, each with its share of its rate's
    // amounts: they add up to the totals, which are those of the rate groups.
    QSqlQuery items;
    items.exec(filledIn(QStringLiteral("SELECT name, pkwiu, unit, count, price, tax FROM invoice_products "
                                       "WHERE invoice_id=%1 ORDER BY id"), id));
    QList<QSqlRecord> rows;
    InvoiceAmounts amounts;
    while (items.next()) {
        rows.append(items.record());
        amounts.add(items.value(3), items.value(4), items.value(5));
    }
    const QList<InvoiceAmounts::Item> itemAmounts = amounts.items();
    for (int i = 0; i < rows.size(); ++i) {
        const QSqlRecord &item = rows.at(i);
        markup += itemRow(i + 1, item.value(0), item.value(1), item.value(3), item.value(2),
                          item.value(4), item.value(5), itemAmounts.at(i));
    }
    // An invoice past the amounts it computes exactly prints no totals, but
    // says why in place of the amount in words.
    const bool exact = amounts.exact();
    const QList<InvoiceAmounts::Group> groups = exact ? amounts.groups() : QList<InvoiceAmounts::Group>();

    QString netZloty, netGrosze, taxZloty, taxGrosze, sumZloty, sumGrosze;
    if (exact) {
        splitZlotyGrosze(Decimal::fromGrosze(amounts.net()), netZloty, netGrosze);
        splitZlotyGrosze(Decimal::fromGrosze(amounts.tax()), taxZloty, taxGrosze);
        splitZlotyGrosze(Decimal::fromGrosze(amounts.gross()), sumZloty, sumGrosze);
    }
    const QString words = exact
            ? QStringLiteral("Słownie: ") + money(double(amounts.gross()) / 100.0)
            : tooLargeWarning();

    // "RAZEM" with the amount in words.
    markup += QStringLiteral("<tr>")
            + cell("<td rowspan=\"2\" colspan=\"3\"><p>%1</p></td>", words)
            + QStringLiteral("<td background-color=\"#e5e5e5\" colspan=\"4\"><p bold=\"1\">RAZEM</p></td>")
            + amountCells({ netZloty, netGrosze })
            + QStringLiteral("<td><p></p></td>")
            + amountCells({ taxZloty, taxGrosze, sumZloty, sumGrosze }) + QStringLiteral("</tr>");

    // "W TYM": the first rate; the signature row the second; a row for each further one.
    const QStringList none(7);
    markup += QStringLiteral("<tr><td background-color=\"#e5e5e5\" colspan=\"4\"><p bold=\"1\">"
                             "W TYM</p></td>")
            + amountCells(groups.size() > 0 ? groupTexts(groups.at(0)) : none)
            + QStringLiteral("</tr>");
    const int span = qMax(2, int(groups.size()));
    markup += QStringLiteral("<tr>")
            + filledIn(QStringLiteral("<td rowspan=\"%1\" colspan=\"3\"><p spacing-bottom=\"60\" "
                                      "font-size=\"7\">Imię i nazwisko oraz podpis osoby upoważnionej do "
                                      "otrzymania faktury</p></td>"), span)
            + filledIn(QStringLiteral("<td rowspan=\"%1\" colspan=\"4\"><p spacing-bottom=\"60\" "
                                      "font-size=\"7\">Imię i nazwisko oraz podpis osoby upoważnionej do "
                                      "wystawienia faktury</p></td>"), span)
            + amountCells(groups.size() > 1 ? groupTexts(groups.at(1)) : none)
            + QStringLiteral("</tr>");
    for (int i = 2; i < groups.size(); ++i)
        markup += QStringLiteral("<tr>") + amountCells(groupTexts(groups.at(i)))
                + QStringLiteral("</tr>");

    // "DO ZAPŁATY".
    markup += QStringLiteral("<tr><td background-color=\"#e5e5e5\" colspan=\"3\"><p bold=\"1\">"
                             "DO ZAPŁATY</p></td>")
            + amountCells({ taxZloty, taxGrosze, sumZloty, sumGrosze })
            + QStringLiteral("</tr></table>");

    // The remarks, only for a comment with text.
    const QString comment = invoice.value(QStringLiteral("comment")).toString();
    if (!comment.isEmpty())
        markup += QStringLiteral("<p bold=\"1\">\n\nUwagi: </p> <p>") + Markup::escape(comment)
                + QStringLiteral("</p>");

    return { { name(), markup } };
}
