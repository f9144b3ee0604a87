#include "SimpleInvoice.h"

#include "Decimal.h"
#include "InvoiceAmounts.h"

#include "Markup.h"
#include "Paragraph.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"
#include "TaxRate.h"
#include "UserSettings.h"
#include "Variants.h"

#include <QSqlQuery>

#include <utility>

namespace {

using Align = TableCell::Align;

// The caption followed by the value, escaped.
QString captioned(const char *caption, const QVariant &value)
{
    return QString::fromUtf8(caption) + Document::valueText(Markup::escape(value));
}

// The cell of an amount: a narrow margin leaves its column the room of the
// largest amount.
TableCell amount()
{
    return TableCell().padding(2).alignText(Align::Right);
}

QString amountCell(const QString &text)
{
    return amount().value(text);
}

QString amountCells(const QStringList &texts)
{
    QString cells;
    for (const QString &text : texts)
        cells += amountCell(text);
    return cells;
}

// The cells of a unit price: złoty and grosze, a price of more decimals
// rounded to the grosz, half up; the item's net is reckoned from that price
// (InvoiceAmounts).
QString unitPriceCells(const Decimal &price)
{
    QString zloty, grosze;
    SimpleInvoice::splitZlotyGrosze(price, zloty, grosze);
    return amountCells({ zloty, grosze });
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
    const TableCell title = TableCell().width(35).fontSize(11).alignText(Align::Center).boldText();
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell()
                                       .width(30)
                                       .rowSpan(3)
                                       .align(TableCell::Vertical::Bottom)
                                       .alignText(Align::Center)
                                       .text(QStringLiteral("Pieczęć sprzedawcy"))
                               + title.text(captioned(withoutVat ? "FAKTURA NR " : "FAKTURA VAT NR ", number))
                               + title.text(QStringLiteral("ORYGINAŁ / KOPIA")))
            + TableMarkup::row(TableCell().value(placeAndDate)
                               + TableCell().text(captioned("Data sprzed. ", Document::dateText(soldOn))))
            + TableMarkup::row(
                    TableCell().text(captioned("Termin płatności ",
                                                     Document::dateText(invoice.value(QStringLiteral("fixedDate")))))
                    + TableCell().text(captioned("Nr ewid. ", invoice.value(QStringLiteral("recordNumber")))))
            + TableMarkup::tableClose();
}

// The name and address lines of a party ("dealer" or "buyer"), escaped.
QString partyBlock(const QSqlRecord &invoice, const QString &side)
{
    if (invoice.isEmpty())
        return QString();
    auto text = [&](const char *column) {
        return Markup::escape(invoice.value(side + QLatin1String(column)).toString());
    };
    return TableCell().paragraph(text("Name") + QLatin1Char('\n') + text("Street") + QLatin1Char('\n')
                                       + text("Code") + QLatin1Char(' ') + text("City"));
}

// Seller and buyer with their numbers; bank, payment type and transport.
QString parties(const QSqlRecord &invoice, const QVariant &paymentType)
{
    auto value = [&invoice](const char *column) {
        return invoice.value(QLatin1String(column));
    };
    const TableCell dealer = TableCell();
    const TableCell buyer = TableCell().colSpan(2);
    const TableCell bank = TableCell().width(50);
    return TableMarkup::tableOpen()
            + TableMarkup::row(TableCell().align(Align::Left).holding(
                                       dealer.paragraph(QStringLiteral("Sprzedawca")) + partyBlock(invoice, QStringLiteral("dealer")))
                               + TableCell().align(Align::Left).colSpan(2).holding(
                                       dealer.paragraph(QStringLiteral("Nabywca")) + partyBlock(invoice, QStringLiteral("buyer"))))
            + TableMarkup::row(dealer.text(captioned("NIP ", value("dealerNip")))
                               + buyer.text(captioned("NIP ", value("buyerNip"))))
            + TableMarkup::row(dealer.text(captioned("REGON ", value("dealerRegon")))
                               + buyer.text(captioned("REGON ", value("buyerRegon"))))
            + TableMarkup::row(dealer.text(captioned("BDO ", value("dealerNumber")))
                               + buyer.text(captioned("BDO ", value("buyerNumber"))))
            + TableMarkup::row(bank.holding(bank.paragraph(captioned("Nazwa i adres banku: ", value("bankName")))
                                            + bank.paragraph(captioned("Nr konta: ", value("bankAccount"))))
                               + TableCell().width(35).text(captioned("Sposób zapłaty ", paymentType))
                               + TableCell().width(15).text(captioned("Transport ", value("transport"))))
            + TableMarkup::tableClose();
}

// The two shaded head rows of the item table.
QString itemTableHead()
{
    const auto caption = [](int width, const char *text) {
        return TableCell::label().width(width).rowSpan(2).text(QString::fromUtf8(text));
    };
    // Both rows head every sheet the table runs over.
    const QString first
            = TableCell::label().width(4).rowSpan(2).alignText(TableCell::Align::Center).text(QStringLiteral("Lp"))
            + caption(12, "Nazwa towaru lub usługi") + caption(8, "PKWiU") + caption(5, "Jednostka")
            + caption(8, "Ilość")
            + TableCell::label().colSpan(2).text(QStringLiteral("Cena jednostkowa bez podatku"))
            + TableCell::label().colSpan(2).text(QStringLiteral("Wartość towaru / usługi bez podatku"))
            + TableCell::label().colSpan(3).text(QStringLiteral("Podatek"))
            + TableCell::label().colSpan(2).text(QStringLiteral("Wartość towaru / usługi wraz z podatkiem"));
    // Each złoty column holds twelve digits and a sign, the largest amount
    // an invoice computes, whole at the type of the form.
    QString units;
    for (const auto &[width, unit] : {std::pair{12, "zł"}, {3, "gr"}, {12, "zł"}, {3, "gr"}, {3, "%"}, {12, "zł"},
                                      {3, "gr"}, {12, "zł"}, {3, "gr"}})
        units += TableCell::label().width(width).alignText(TableCell::Align::Center).text(QString::fromUtf8(unit));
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
    // Whole where less than half a hundredth lies past the whole number.
    const Decimal exact = Decimal::fromDouble(rate);
    const QString digits = exact.toString();
    const QString whole = digits.section(QLatin1Char('.'), 0, 0);
    const Decimal fraction = exact - Decimal::fromVariant(whole);
    if (fraction.rounded(2).isZero())
        text = whole;
    else
        text = exact.text(2);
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

    const TableCell centred = TableCell().alignText(Align::Center);
    return TableMarkup::row(
            centred.value(number) + TableCell().value(name) + TableCell().value(pkwiu)
            + centred.value(unit)
            // The quantity as stored, however large, with the margin of an
            // amount: with every decimal the net was reckoned from.
            + amountCell(quantity.outOfRange() ? quantityText(count, true) : factorText(quantity))
            + priceCells + amountCells({ texts[0], texts[1], rateText(tax), texts[2], texts[3], texts[4], texts[5] }));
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
    if (Sql::exec(query, filledIn(QStringLiteral("SELECT * FROM invoices WHERE id=%1"), id)) && Sql::next(query)) {
        invoice = query.record();
        paymentType = simpleValue(QStringLiteral("invoice_payment_types"), QStringLiteral("name"),
                                  invoice.value(QStringLiteral("invoicePaymentType_id")).toInt());
    }

    QString markup = heading(invoice, withoutVat) + parties(invoice, paymentType);
    markup += TableMarkup::tableOpen() + itemTableHead();

    // The items in the order of entry, each with its share of its rate's
    // amounts: they add up to the totals, which are those of the rate groups.
    QSqlQuery items;
    Sql::exec(items, filledIn(QStringLiteral("SELECT name, pkwiu, unit, count, price, tax FROM invoice_products "
                                             "WHERE invoice_id=%1 ORDER BY id"), id));
    QList<QSqlRecord> rows;
    InvoiceAmounts amounts;
    while (Sql::next(items)) {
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
            ? QStringLiteral("Słownie: ") + money(Decimal::fromGrosze(amounts.gross()))
            : tooLargeWarning();

    // "RAZEM" with the amount in words.
    const auto total = [](int columns, const char *caption) {
        return TableCell::label().colSpan(columns).boldText().text(QString::fromUtf8(caption));
    };
    markup += TableMarkup::row(TableCell().rowSpan(2).colSpan(3).value(words) + total(4, "RAZEM")
                               + amountCells({ netZloty, netGrosze }) + TableCell().text(QString())
                               + amountCells({ taxZloty, taxGrosze, sumZloty, sumGrosze }));

    // "W TYM": the first rate; the signature row the second; a row for each further one.
    const QStringList none(7);
    markup += TableMarkup::row(total(4, "W TYM") + amountCells(groups.size() > 0 ? groupTexts(groups.at(0)) : none));
    const int span = qMax(2, int(groups.size()));
    const auto signature = [span](int columns, const char *caption) {
        return TableCell().rowSpan(span).colSpan(columns).spacingBelow(60).fontSize(7).text(
                QString::fromUtf8(caption));
    };
    markup += TableMarkup::row(
            signature(3, "Imię i nazwisko oraz podpis osoby upoważnionej do otrzymania faktury")
            + signature(4, "Imię i nazwisko oraz podpis osoby upoważnionej do wystawienia faktury")
            + amountCells(groups.size() > 1 ? groupTexts(groups.at(1)) : none));
    for (int i = 2; i < groups.size(); ++i)
        markup += TableMarkup::row(amountCells(groupTexts(groups.at(i))));

    // "DO ZAPŁATY".
    markup += TableMarkup::row(total(3, "DO ZAPŁATY") + amountCells({ taxZloty, taxGrosze, sumZloty, sumGrosze }))
            + TableMarkup::tableClose();

    // The remarks, only for a comment with text.
    const QString comment = invoice.value(QStringLiteral("comment")).toString();
    if (!comment.isEmpty())
        markup += Paragraph().bold().text(QStringLiteral("\n\nUwagi: ")) + Paragraph().value(comment);

    return { { name(), markup } };
}
