/*
 * Prints one invoice as a single page. entries() reads the invoice's record and its items, adds
 * each item to one InvoiceAmounts, and only then writes the item table, because its rows, the
 * totals, the lines per rate and the amount in words all come from that object. The helpers write
 * the heading, the parties and the table head into the same PageContent, so the order of their
 * calls is the order on the paper. The item table has fourteen columns, and each row has to fill
 * them with its own cells and those that reach down from rows above.
 */
#include "SimpleInvoice.h"

#include "Decimal.h"
#include "InvoiceAmounts.h"

#include "PageContent.h"
#include "PageEntries.h"
#include "Paragraph.h"
#include "Sql.h"
#include "TableCell.h"
#include "TaxRate.h"
#include "UserSettings.h"
#include "Variants.h"

#include <QSqlQuery>

#include <utility>

namespace {

using Align = TableCell::Align;

// The caption followed by the value.
QString captioned(const char *caption, const QVariant &value)
{
    return QString::fromUtf8(caption) + Document::valueText(value);
}

// The cell of an amount: a narrow margin leaves its column the room of the
// largest amount.
TableCell amount()
{
    return TableCell().padding(2).alignText(Align::Right);
}

// Writes a cell for each text, empty ones too: callers pass empty strings to keep the columns in
// step when there is no amount to show.
void amountCells(PageContent &page, const QStringList &texts)
{
    for (const QString &text : texts)
        page.valueCell(amount(), text);
}

// The cells of a unit price: złoty and grosze, a price of more decimals
// rounded to the grosz, half up; the item's net is reckoned from that price
// (InvoiceAmounts).
void unitPriceCells(PageContent &page, const Decimal &price)
{
    QString zloty, grosze;
    SimpleInvoice::splitZlotyGrosze(price, zloty, grosze);
    amountCells(page, { zloty, grosze });
}

// The seven texts of a rate group, as taxGroupAmounts makes them.
QStringList groupTexts(const InvoiceAmounts::Group &group)
{
    // Sized before use, because the texts are filled through references to its seven places. Their
    // order is that of the table's last seven columns: net in złoty and grosze, the rate, tax in
    // złoty and grosze, gross in złoty and grosze.
    QStringList texts(7);
    SimpleInvoice::taxGroupAmounts(group, texts[0], texts[1], texts[2], texts[3], texts[4],
                                   texts[5], texts[6]);
    return texts;
}

// The heading: seal box, title with the number, place and dates.
void heading(PageContent &page, const QSqlRecord &invoice, bool withoutVat)
{
    QString number;
    QString placeAndDate;
    // Without a record both texts stay empty; otherwise the bare "/" and ", dn. " that join the
    // fields would be printed beside the captions.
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
    page.beginTable();
    page.beginRow();
    // The seal box reaches down all three rows of this table, so each of the two rows below writes
    // just two cells of its own.
    page.cell(TableCell().width(30).rowSpan(3).align(TableCell::Vertical::Bottom).alignText(Align::Center),
              QStringLiteral("Pieczęć sprzedawcy"));
    page.cell(title, captioned(withoutVat ? "FAKTURA NR " : "FAKTURA VAT NR ", number));
    page.cell(title, QStringLiteral("ORYGINAŁ / KOPIA"));
    page.endRow();
    page.beginRow();
    page.valueCell(TableCell(), placeAndDate);
    page.cell(TableCell(), captioned("Data sprzed. ", Document::dateText(soldOn)));
    page.endRow();
    page.beginRow();
    page.cell(TableCell(), captioned("Termin płatności ", Document::dateText(invoice.value(QStringLiteral("fixedDate")))));
    page.cell(TableCell(), captioned("Nr ewid. ", invoice.value(QStringLiteral("recordNumber"))));
    page.endRow();
    page.endTable();
}

// The cell of a party ("dealer" or "buyer"): its title over its name and address lines.
void partyCell(PageContent &page, const TableCell &look, const QString &title, const QSqlRecord &invoice,
               const QString &side)
{
    const TableCell line = TableCell();
    page.beginCell(look);
    page.cellParagraph(line, title);
    // With an empty record the cell keeps its title alone, without a paragraph of mere blanks and
    // line ends.
    if (!invoice.isEmpty()) {
        auto text = [&](const char *column) {
            return invoice.value(side + QLatin1String(column)).toString();
        };
        page.cellParagraph(line, text("Name") + QLatin1Char('\n') + text("Street") + QLatin1Char('\n')
                                         + text("Code") + QLatin1Char(' ') + text("City"));
    }
    page.endCell();
}

// Seller and buyer with their numbers; bank, payment type and transport.
void parties(PageContent &page, const QSqlRecord &invoice, const QVariant &paymentType)
{
    auto value = [&invoice](const char *column) {
        return invoice.value(QLatin1String(column));
    };
    const TableCell dealer = TableCell();
    // The table has three columns, whose widths the last row sets (50, 35 and 15). The rows above
    // it hold two parties, so the buyer takes the second and third column together.
    const TableCell buyer = TableCell().colSpan(2);
    const TableCell bank = TableCell().width(50);
    const auto numbers = [&](const char *caption, const char *dealerColumn, const char *buyerColumn) {
        page.beginRow();
        page.cell(dealer, captioned(caption, value(dealerColumn)));
        page.cell(buyer, captioned(caption, value(buyerColumn)));
        page.endRow();
    };
    page.beginTable();
    page.beginRow();
    partyCell(page, TableCell().align(Align::Left), QStringLiteral("Sprzedawca"), invoice, QStringLiteral("dealer"));
    partyCell(page, TableCell().align(Align::Left).colSpan(2), QStringLiteral("Nabywca"), invoice,
              QStringLiteral("buyer"));
    page.endRow();
    numbers("NIP ", "dealerNip", "buyerNip");
    numbers("REGON ", "dealerRegon", "buyerRegon");
    numbers("BDO ", "dealerNumber", "buyerNumber");
    page.beginRow();
    page.beginCell(bank);
    page.cellParagraph(bank, captioned("Nazwa i adres banku: ", value("bankName")));
    page.cellParagraph(bank, captioned("Nr konta: ", value("bankAccount")));
    page.endCell();
    page.cell(TableCell().width(35), captioned("Sposób zapłaty ", paymentType));
    page.cell(TableCell().width(15), captioned("Transport ", value("transport")));
    page.endRow();
    page.endTable();
}

// The two shaded head rows of the item table, which head every sheet the table runs over.
void itemTableHead(PageContent &page)
{
    const auto caption = [&page](int width, const char *text) {
        page.cell(TableCell::label().width(width).rowSpan(2), QString::fromUtf8(text));
    };
    // The first five columns have one caption over both head rows, with widths of 4, 12, 8, 5 and
    // 8, together 37. The other four captions span 2, 2, 3 and 2 columns, whose units and widths
    // follow in the second head row.
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell::label().width(4).rowSpan(2).alignText(TableCell::Align::Center), QStringLiteral("Lp"));
    caption(12, "Nazwa towaru lub usługi");
    caption(8, "PKWiU");
    caption(5, "Jednostka");
    caption(8, "Ilość");
    page.cell(TableCell::label().colSpan(2), QStringLiteral("Cena jednostkowa bez podatku"));
    page.cell(TableCell::label().colSpan(2), QStringLiteral("Wartość towaru / usługi bez podatku"));
    page.cell(TableCell::label().colSpan(3), QStringLiteral("Podatek"));
    page.cell(TableCell::label().colSpan(2), QStringLiteral("Wartość towaru / usługi wraz z podatkiem"));
    page.endRow();
    // Each złoty column holds twelve digits and a sign, the largest amount
    // an invoice computes, whole at the type of the form.
    page.beginRow(PageContent::HeadRow);
    // Nine cells for the nine columns under the spanning captions. Their widths come to 63, which
    // with the 37 of the first five columns makes 100, so a column widened here takes its room
    // from another.
    for (const auto &[width, unit] : {std::pair{12, "zł"}, {3, "gr"}, {12, "zł"}, {3, "gr"}, {3, "%"}, {12, "zł"},
                                      {3, "gr"}, {12, "zł"}, {3, "gr"}})
        page.cell(TableCell::label().width(width).alignText(TableCell::Align::Center), QString::fromUtf8(unit));
    page.endRow();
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
    // The whole part is cut off at the point, not rounded, and what is left decides the form:
    // 23.004 leaves 0.004, which rounds to zero, and gives "23"; 7.5 leaves 0.5 and is written
    // with two decimals.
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
    // The sign is taken off first and put back as text. For -5 grosze the division gives 0, which
    // has no sign of its own, so the result is "-0" and "05"; -1205 gives "-12" and "05".
    zloty = (all < 0 ? QStringLiteral("-") : QString()) + QString::number(size / 100);
    grosze = QStringLiteral("%1").arg(size % 100, 2, 10, QLatin1Char('0'));
}

QString SimpleInvoice::rateText(const QVariant &tax)
{
    return TaxRate::printed(tax);
}

void SimpleInvoice::itemRow(PageContent &page, const QVariant &number, const QVariant &name,
                            const QVariant &pkwiu, const QVariant &count, const QVariant &unit,
                            const QVariant &price, const QVariant &tax)
{
    // Reckons the item as if it were alone on its invoice. Rows made this way can differ by a
    // grosz from the total of their rate: two nets of 0,33 at 23 % show 0,08 of tax each, while
    // the tax of 0,66 is 0,15. entries() therefore passes the amounts from InvoiceAmounts::items()
    // to the overload below.
    itemRow(page, number, name, pkwiu, count, unit, price, tax, InvoiceAmounts::item(count, price, tax));
}

void SimpleInvoice::itemRow(PageContent &page, const QVariant &number, const QVariant &name,
                            const QVariant &pkwiu, const QVariant &count, const QVariant &unit,
                            const QVariant &price, const QVariant &tax, const InvoiceAmounts::Item &amounts)
{
    const Decimal quantity = Decimal::fromVariant(count);

    // An item past the amounts the invoice computes exactly shows none.
    QStringList texts(6);
    // Left empty, the six texts still give six cells further down, so the row keeps its full
    // width.
    if (amounts.exact) {
        splitZlotyGrosze(amounts.net, texts[0], texts[1]);
        splitZlotyGrosze(amounts.tax, texts[2], texts[3]);
        splitZlotyGrosze(amounts.gross, texts[4], texts[5]);
    }

    const TableCell centred = TableCell().alignText(Align::Center);
    page.beginRow();
    page.valueCell(centred, number);
    page.valueCell(TableCell(), name);
    page.valueCell(TableCell(), pkwiu);
    page.valueCell(centred, unit);
    // The quantity as stored, however large, with the margin of an amount:
    // with every decimal the net was reckoned from.
    page.valueCell(amount(), quantity.outOfRange() ? quantityText(count, true) : factorText(quantity));
    // The unit price goes with the amounts: the price itself may be what lies past the bound. Two
    // empty texts hold its columns.
    if (amounts.exact)
        unitPriceCells(page, Decimal::fromVariant(price));
    else
        amountCells(page, QStringList(2));
    // The rate is printed even where the amounts are not, and stands between net and tax as in the
    // table head.
    amountCells(page, { texts[0], texts[1], rateText(tax), texts[2], texts[3], texts[4], texts[5] });
    page.endRow();
}

void SimpleInvoice::taxGroupAmounts(QSqlRecord group, QString &netZloty, QString &netGrosze,
                                    QString &rate, QString &taxZloty, QString &taxGrosze,
                                    QString &grossZloty, QString &grossGrosze)
{
    // The record's "price" is taken as the net of the whole group, not as a unit price, and is
    // rounded to whole grosze before the tax is reckoned from it.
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

PageEntries SimpleInvoice::entries(const Values &values)
{
    const bool withoutVat = UserSettings::current().flag(UserSettings::RemoveInvoiceVat);
    const int id = values.value(QStringLiteral("id")).toInt();

    QSqlRecord invoice;
    QVariant paymentType;
    QSqlQuery query;
    // If the statement fails or finds no row, the record and the payment type stay empty, and the
    // form is still printed with its captions and blank fields.
    if (Sql::exec(query, filledIn(QStringLiteral("SELECT * FROM invoices WHERE id=%1"), id)) && Sql::next(query)) {
        invoice = query.record();
        // An invoice with no payment type looks for the id 0, as toInt() gives 0 for a null value.
        paymentType = simpleValue(QStringLiteral("invoice_payment_types"), QStringLiteral("name"),
                                  invoice.value(QStringLiteral("invoicePaymentType_id")).toInt());
    }

    PageContent page;
    heading(page, invoice, withoutVat);
    parties(page, invoice, paymentType);
    page.beginTable();
    itemTableHead(page);

    // The items in the order of entry, each with its share of its rate's
    // amounts: they add up to the totals, which are those of the rate groups.
    QSqlQuery items;
    // The columns are read by position below, so their order here matters: 3, 4 and 5 are the
    // count, price and tax passed to add().
    Sql::exec(items, filledIn(QStringLiteral("SELECT name, pkwiu, unit, count, price, tax FROM invoice_products "
                                             "WHERE invoice_id=%1 ORDER BY id"), id));
    QList<QSqlRecord> rows;
    InvoiceAmounts amounts;
    while (Sql::next(items)) {
        // Each row is kept and added once, in the same pass. items() returns its results in the
        // order of the additions, so the amounts at an index belong to the row at that index; a
        // row kept without being added would shift all those after it.
        rows.append(items.record());
        amounts.add(items.value(3), items.value(4), items.value(5));
    }
    const QList<InvoiceAmounts::Item> itemAmounts = amounts.items();
    for (int i = 0; i < rows.size(); ++i) {
        const QSqlRecord &item = rows.at(i);
        // The unit is column 2 and the count column 3, but itemRow() takes the count first, hence
        // the crossed order.
        itemRow(page, i + 1, item.value(0), item.value(1), item.value(3), item.value(2), item.value(4),
                item.value(5), itemAmounts.at(i));
    }
    // An invoice past the amounts it computes exactly prints no totals, but
    // says why in place of the amount in words.
    const bool exact = amounts.exact();
    // No groups for an inexact invoice: the lines per rate below then come out blank by the same
    // path as for an invoice without items. Items that are exact by themselves still show their
    // amounts in their rows, even where only the sum is too large.
    const QList<InvoiceAmounts::Group> groups = exact ? amounts.groups() : QList<InvoiceAmounts::Group>();

    QString netZloty, netGrosze, taxZloty, taxGrosze, sumZloty, sumGrosze;
    // Skipped for an inexact invoice, where net(), tax() and gross() return 0: the cells stay
    // empty instead of showing a total of zero.
    if (exact) {
        splitZlotyGrosze(Decimal::fromGrosze(amounts.net()), netZloty, netGrosze);
        splitZlotyGrosze(Decimal::fromGrosze(amounts.tax()), taxZloty, taxGrosze);
        splitZlotyGrosze(Decimal::fromGrosze(amounts.gross()), sumZloty, sumGrosze);
    }
    const QString words = exact
            ? QStringLiteral("Słownie: ") + money(Decimal::fromGrosze(amounts.gross()))
            : tooLargeWarning();

    // "RAZEM" with the amount in words.
    const auto total = [&page](int columns, const char *caption) {
        page.cell(TableCell::label().colSpan(columns).boldText(), QString::fromUtf8(caption));
    };
    page.beginRow();
    // The words take the first three columns of this row and the next. The caption takes four, and
    // the net, the blank rate cell, the tax and the gross the last seven: 3 + 4 + 7 = 14.
    page.valueCell(TableCell().rowSpan(2).colSpan(3), words);
    total(4, "RAZEM");
    amountCells(page, { netZloty, netGrosze });
    // The total runs over all the rates, so the rate column has nothing to show.
    page.cell(TableCell(), QString());
    amountCells(page, { taxZloty, taxGrosze, sumZloty, sumGrosze });
    page.endRow();

    // "W TYM": the first rate; the signature row the second; a row for each further one.
    const QStringList none(7);
    page.beginRow();
    total(4, "W TYM");
    amountCells(page, groups.size() > 0 ? groupTexts(groups.at(0)) : none);
    page.endRow();
    // The signature boxes start beside the second rate and end beside "DO ZAPŁATY". With four
    // rates that is the second, third and fourth rate and the payment row, so four rows; with none
    // or one, the blank rate row and the payment row still make two.
    const int span = qMax(2, int(groups.size()));
    const auto signature = [&page, span](int columns, const char *caption) {
        page.cell(TableCell().rowSpan(span).colSpan(columns).spacingBelow(60).fontSize(7), QString::fromUtf8(caption));
    };
    page.beginRow();
    signature(3, "Imię i nazwisko oraz podpis osoby upoważnionej do otrzymania faktury");
    signature(4, "Imię i nazwisko oraz podpis osoby upoważnionej do wystawienia faktury");
    // This row is written even without a second rate, since it carries the signature boxes; its
    // amounts are then blank.
    amountCells(page, groups.size() > 1 ? groupTexts(groups.at(1)) : none);
    page.endRow();
    for (int i = 2; i < groups.size(); ++i) {
        page.beginRow();
        // Only seven cells: the two signature boxes from above cover the first seven columns.
        amountCells(page, groupTexts(groups.at(i)));
        page.endRow();
    }

    // "DO ZAPŁATY".
    page.beginRow();
    // The caption lies over the net and rate columns, so that the tax and gross below fall under
    // those of "RAZEM". The signature boxes cover the seven columns before it.
    total(3, "DO ZAPŁATY");
    amountCells(page, { taxZloty, taxGrosze, sumZloty, sumGrosze });
    page.endRow();
    page.endTable();

    // The remarks, only for a comment with text.
    const QString comment = invoice.value(QStringLiteral("comment")).toString();
    // A null comment, or one from an empty record, becomes an empty text here and leaves out the
    // heading as well.
    if (!comment.isEmpty()) {
        page.paragraph(Paragraph().bold(), QStringLiteral("\n\nUwagi: "));
        page.paragraphValue(Paragraph(), comment);
    }

    PageEntries pages;
    pages.append(name(), page.takeBody());
    return pages;
}
