#include "Record.h"

#include "Decimal.h"
#include "InvoiceAmounts.h"

#include "PageContent.h"
#include "PageEntries.h"
#include "Paragraph.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <iterator>

namespace {

// The caption row heads every sheet of the register; each column asks its
// width, so that a start of the register lays its first sheet out as the
// whole register does.
void writeCaptionRow(PageContent &page)
{
    struct Caption
    {
        int width;
        const char *text;
        bool centred;
    };
    static const Caption captions[] = {
        { 10, "Nr faktury", true },
        { 8, "Data sprzedaży", true },
        { 8, "Termin płatności", true },
        { 19, "Towar/usługa", false },
        { 12, "Sprzedawca", false },
        { 12, "Nabywca", false },
        // Room for the largest amount of an invoice, a correction's sign too.
        { 11, "Kwota netto", false },
        { 11, "Kwota brutto", false },
        { 9, "Faktura zapłacona", true },
    };
    static_assert(std::size(captions) == Record::ColumnCount, "a caption a column");
    page.beginRow(PageContent::HeadRow);
    for (const Caption &caption : captions) {
        TableCell cell = TableCell::label().width(caption.width);
        if (caption.centred)
            cell.alignText(TableCell::Align::Center);
        page.cell(cell, QString::fromUtf8(caption.text));
    }
    page.endRow();
}

// One party of the invoice as the register prints it: name, street, postal
// code and city, NIP and BDO number, one a line, joined by the statement
// (the columns hold text: a year's invoices are read without turning twelve
// columns a row into values of their own).
QString partyColumn(const char *side)
{
    return QStringLiteral("ifnull(%1Name,'')||char(10)||ifnull(%1Street,'')||char(10)||ifnull(%1Code,'')||' '||"
                          "ifnull(%1City,'')||char(10)||'NIP: '||ifnull(%1Nip,'')||char(10)||'BDO: '||"
                          "ifnull(%1Number,'') AS %1")
            .arg(QLatin1String(side));
}

} // namespace

QString Record::name() const
{
    return QStringLiteral("Ewidencja faktur");
}

int Record::orientation() const
{
    return 1;
}

PageEntries Record::entries(const Values &values)
{
    PageEntries pages = PageEntries::typed([values](const QByteArray &) { return registerPage(values); });
    pages.appendKept(QStringLiteral("Dokument"), QByteArray());
    return pages;
}

Kestrion::ReportContent Record::registerPage(const Values &values)
{
    QDate from = values.value(QStringLiteral("dateFrom")).toDate();
    QDate to = values.value(QStringLiteral("dateTo")).toDate();
    dateYear(from, to);

    PageContent page;
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   filledIn(QStringLiteral("Ewidencja faktur za okres od %1 do %2"), from, to));
    page.beginTable();
    writeCaptionRow(page);

    // Exact sums; an invoice whose amounts are not exact leaves them unknown.
    Decimal totalNet;
    Decimal totalGross;
    bool totalsExact = true;
    const QString beyond = QStringLiteral("kwota poza zakresem");
    const QString format = QStringLiteral("yyyy-MM-dd");
    const QString period = QStringLiteral("`date` BETWEEN date('%1') AND date('%2')")
                                   .arg(from.toString(format), to.toString(format));
    // Read once, row by row, in the order of the key: the register holds as
    // many invoices as a year brings, and its first rows are written before
    // the rest is read.
    QSqlQuery invoices;
    invoices.setForwardOnly(true);
    // An empty sale date is the date of issue.
    Sql::exec(invoices, QStringLiteral("SELECT id, numberA, numberB, ifnull(saleDate, date) AS saleDate, "
                                       "fixedDate, paid, %1, %2 FROM invoices "
                                       "WHERE %3 ORDER BY id")
                                .arg(partyColumn("dealer"), partyColumn("buyer"), period));
    const QSqlRecord columns = invoices.record();
    const auto column = [&columns](const char *name) { return columns.indexOf(QLatin1String(name)); };
    const int idColumn = column("id");
    const int numberAColumn = column("numberA");
    const int numberBColumn = column("numberB");
    const int saleDateColumn = column("saleDate");
    const int fixedDateColumn = column("fixedDate");
    const int paidColumn = column("paid");
    const int dealerColumn = column("dealer");
    const int buyerColumn = column("buyer");
    // The items of all these invoices in one reading, in the invoices' order
    // and each invoice's in the order of entry: it advances beside the
    // invoices, one invoice's items at a time.
    QSqlQuery items;
    items.setForwardOnly(true);
    Sql::exec(items, QStringLiteral("SELECT ip.invoice_id, ip.name, ip.count, ip.price, ip.tax FROM invoices i "
                                    "JOIN invoice_products ip ON ip.invoice_id=i.id WHERE i.%1 "
                                    "ORDER BY i.id, ip.id")
                             .arg(period));
    bool moreItems = Sql::next(items);
    // The looks of the cells named once for all the rows.
    Kestrion::ContentWriter &writer = page.writer();
    const auto look = [&writer](const TableCell &cell) {
        return writer.look(PageContent::cellStyle(cell), PageContent::textStyle(cell));
    };
    const Kestrion::ContentWriter::Look centred = look(TableCell().alignText(TableCell::Align::Center));
    const Kestrion::ContentWriter::Look leftAligned = look(TableCell());
    const Kestrion::ContentWriter::Look rightAligned = look(TableCell().alignText(TableCell::Align::Right));
    const Kestrion::CellStyle goodsCell = PageContent::cellStyle(TableCell());
    const Kestrion::TextStyle good = PageContent::textStyle(Paragraph());
    QString number;
    QString item;
    while (Sql::next(invoices)) {
        const qint64 id = invoices.value(idColumn).toLongLong();
        number.resize(0);
        number += invoices.value(numberAColumn).toString();
        number += QLatin1Char('/');
        number += invoices.value(numberBColumn).toString();
        writer.beginRow();
        writer.cell(centred, number);
        writer.cell(centred, dateText(invoices.value(saleDateColumn)));
        writer.cell(centred, dateText(invoices.value(fixedDateColumn)));

        // The goods one a paragraph; net and gross as the printed invoice
        // has them, the sums of its rate groups.
        writer.beginCell(goodsCell);
        InvoiceAmounts amounts;
        while (moreItems && items.value(0).toLongLong() < id)
            moreItems = Sql::next(items);
        for (int line = 1; moreItems && items.value(0).toLongLong() == id; ++line) {
            item.resize(0);
            item += QString::number(line);
            item += QLatin1String(") ");
            item += items.value(1).toString();
            writer.text(good, item);
            amounts.add(items.value(2), items.value(3), items.value(4));
            moreItems = Sql::next(items);
        }
        writer.endCell();
        const bool exact = amounts.exact();
        totalsExact = totalsExact && exact;
        totalNet = totalNet + Decimal::fromGrosze(amounts.net());
        totalGross = totalGross + Decimal::fromGrosze(amounts.gross());

        writer.cell(leftAligned, invoices.value(dealerColumn).toString());
        writer.cell(leftAligned, invoices.value(buyerColumn).toString());
        writer.cell(rightAligned, exact ? Decimal::fromGrosze(amounts.net()).amountText() : beyond);
        writer.cell(rightAligned, exact ? Decimal::fromGrosze(amounts.gross()).amountText() : beyond);
        writer.cell(centred, invoices.value(paidColumn).toBool() ? QStringLiteral("tak") : QStringLiteral("nie"));
        writer.endRow();
        page.offerStart();
    }

    if (values.value(QStringLiteral("sum")).toBool()) {
        const TableCell sum = TableCell().align(TableCell::Align::Right).alignText(TableCell::Align::Right);
        page.beginRow();
        page.cell(TableCell().colSpan(Net), QStringLiteral("SUMA:"));
        page.cell(sum, totalsExact ? totalNet.amountText() : beyond);
        page.cell(sum, totalsExact ? totalGross.amountText() : beyond);
        page.emptyCell(TableCell());
        page.endRow();
    }
    page.endTable();
    return page.takeBody();
}
