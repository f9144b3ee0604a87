#include "Record.h"

#include "Decimal.h"
#include "InvoiceAmounts.h"

#include "Markup.h"
#include "Paragraph.h"
#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <iterator>

namespace {

// Appends a cell of one paragraph with the text, escaped, written straight
// into a register that holds a year: the opening is the cell's, made once.
void appendCell(QString &markup, const QString &opening, const QString &text)
{
    markup += opening;
    markup += Markup::escape(text);
    markup += TableCell::textClosing();
}

// The caption row heads every sheet of the register.
QString captionRow()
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
    QString cells;
    for (const Caption &caption : captions) {
        TableCell cell = TableCell::label().width(caption.width);
        if (caption.centred)
            cell.alignText(TableCell::Align::Center);
        cells += cell.text(QString::fromUtf8(caption.text));
    }
    return TableMarkup::headRows(TableMarkup::row(cells));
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

Document::PageList Record::prepare(const Values &values)
{
    return { { QStringLiteral("Dokument"), registerPage(values, 0) } };
}

QString Record::headPage(const Values &values, int rows)
{
    return registerPage(values, qMax(rows, 1));
}

QString Record::registerPage(const Values &values, int rows)
{
    QDate from = values.value(QStringLiteral("dateFrom")).toDate();
    QDate to = values.value(QStringLiteral("dateTo")).toDate();
    dateYear(from, to);

    QString markup = filledIn(Paragraph().heading(1).align(Paragraph::Align::Center).text(
            QStringLiteral("Ewidencja faktur za okres od %1 do %2")),
                              from, to)
            + TableMarkup::tableOpen() + captionRow();

    // Exact sums; an invoice whose amounts are not exact leaves them unknown.
    Decimal totalNet;
    Decimal totalGross;
    bool totalsExact = true;
    const QString beyond = QStringLiteral("kwota poza zakresem");
    const QString format = QStringLiteral("yyyy-MM-dd");
    const QString period = QStringLiteral("`date` BETWEEN date('%1') AND date('%2')")
                                   .arg(from.toString(format), to.toString(format));
    // The first invoices only: one more than may be written, so that a
    // register that goes on is told from one that ends there. They are read
    // in the order of the key, which stops the reading once they are there;
    // their goods are read only as far as the invoices written.
    const QString limit = rows > 0 ? QStringLiteral(" LIMIT %1").arg(rows + 1) : QString();
    // Read once, row by row: the register holds as many invoices as a year
    // brings.
    QSqlQuery invoices;
    invoices.setForwardOnly(true);
    // An empty sale date is the date of issue.
    Sql::exec(invoices, QStringLiteral("SELECT id, numberA, numberB, ifnull(saleDate, date) AS saleDate, "
                                       "fixedDate, paid, %1, %2 FROM invoices "
                                       "WHERE %3 ORDER BY id%4")
                                .arg(partyColumn("dealer"), partyColumn("buyer"), period, limit));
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
                                    "JOIN invoice_products ip ON ip.invoice_id=i.id WHERE %1 "
                                    "ORDER BY i.id, ip.id")
                             .arg(rows > 0 ? QStringLiteral("i.id IN (SELECT id FROM invoices WHERE %1 "
                                                            "ORDER BY id%2)")
                                                     .arg(period, limit)
                                           : QStringLiteral("i.") + period));
    bool moreItems = Sql::next(items);
    // Written into the register as they are read, through buffers used again
    // for every invoice.
    QString goods;
    QString number;
    QString cells;
    const QString centred = TableCell().alignText(TableCell::Align::Center).textOpening();
    const QString leftAligned = TableCell().textOpening();
    const QString rightAligned = TableCell().alignText(TableCell::Align::Right).textOpening();
    int written = 0;
    // The lines of goods written: an invoice's row is as tall as its goods,
    // and a few invoices of many goods fill the first sheet.
    int lines = 0;
    bool cut = false;
    while (Sql::next(invoices)) {
        if (rows > 0 && (written == rows || lines >= rows)) {
            cut = true;
            break;
        }
        ++written;
        const qint64 id = invoices.value(idColumn).toLongLong();

        // The goods one a paragraph; net and gross as the printed invoice
        // has them, the sums of its rate groups.
        goods.resize(0);
        InvoiceAmounts amounts;
        while (moreItems && items.value(0).toLongLong() < id)
            moreItems = Sql::next(items);
        for (int item = 1; moreItems && items.value(0).toLongLong() == id; ++item) {
            goods += Paragraph().text(QString::number(item) + QLatin1String(") ")
                                      + Markup::escape(items.value(1).toString()));
            amounts.add(items.value(2), items.value(3), items.value(4));
            moreItems = Sql::next(items);
            ++lines;
        }
        if (goods.isEmpty())
            ++lines;
        const bool exact = amounts.exact();
        totalsExact = totalsExact && exact;
        totalNet = totalNet + Decimal::fromGrosze(amounts.net());
        totalGross = totalGross + Decimal::fromGrosze(amounts.gross());

        number.resize(0);
        number += invoices.value(numberAColumn).toString();
        number += QLatin1Char('/');
        number += invoices.value(numberBColumn).toString();
        cells.resize(0);
        appendCell(cells, centred, number);
        appendCell(cells, centred, dateText(invoices.value(saleDateColumn)));
        appendCell(cells, centred, dateText(invoices.value(fixedDateColumn)));
        cells += TableCell().holding(goods);
        appendCell(cells, leftAligned, invoices.value(dealerColumn).toString());
        appendCell(cells, leftAligned, invoices.value(buyerColumn).toString());
        appendCell(cells, rightAligned, exact ? Decimal::fromGrosze(amounts.net()).amountText() : beyond);
        appendCell(cells, rightAligned, exact ? Decimal::fromGrosze(amounts.gross()).amountText() : beyond);
        appendCell(cells, centred,
                   invoices.value(paidColumn).toBool() ? QStringLiteral("tak") : QStringLiteral("nie"));
        markup += TableMarkup::row(cells);
    }

    // The sums are those of the whole period: a register cut short has none.
    if (!cut && values.value(QStringLiteral("sum")).toBool()) {
        const TableCell sum = TableCell().align(TableCell::Align::Right).alignText(TableCell::Align::Right);
        markup += TableMarkup::row(TableCell().colSpan(Net).text(QStringLiteral("SUMA:"))
                                   + sum.value(totalsExact ? totalNet.amountText() : beyond)
                                   + sum.value(totalsExact ? totalGross.amountText() : beyond)
                                   + TableCell().empty());
    }
    // Closed in place: a register of a year is too long to be copied once more.
    markup += TableMarkup::tableClose();
    return markup;
}
