/*
 * Composes the page of an equipment report from tables that follow one another. framedPage()
 * completes the period, reads the party's row once, and writes the header, the party's section,
 * the report's own sections and the preparer's section into one PageContent, whose body becomes
 * the page "Dokument". The functions keep no state of their own; the page passed along carries it,
 * so the order of the calls is the order on paper. Functions that open a table by its heading
 * leave it open, and their caller has to end it.
 */
#include "EquipmentReport.h"

#include "FormBlocks.h"
#include "PageEntries.h"
#include "Sql.h"
#include "TableCell.h"

#include <QSqlQuery>

void EquipmentReport::period(const Values &values, QDate &from, QDate &to)
{
    // A parameter that is missing or is no date gives a null QDate here; both ends are read before
    // dateYear completes them, since it works on the pair.
    from = values.value(QStringLiteral("dateFrom")).toDate();
    to = values.value(QStringLiteral("dateTo")).toDate();
    dateYear(from, to);
}

QSqlRecord EquipmentReport::party()
{
    return company();
}

QString EquipmentReport::sqlDate(const QDate &date)
{
    // With year first and zero-padded parts, comparing the texts compares the dates: "2024-03-04"
    // comes before "2024-05-06". A null date gives an empty string.
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

PageEntries EquipmentReport::framedPage(const Values &values, const Frame &frame, const Sections &sections)
{
    QDate from;
    QDate to;
    period(values, from, to);
    // One row serves both the party's section and the preparer's. When the record is empty,
    // value() returns invalid variants, so the sections are still written, only without data.
    const QSqlRecord row = party();

    PageContent page;
    reportHeader(page, frame.title, frame.symbol, from, to);
    producerDataSection(page, frame.partyHeading, row.value("baseNumber"), row.value("baseName"),
                        row.value("baseProvince"), row.value("baseCity"), row.value("baseCode"),
                        row.value("baseStreet"), row.value("baseLocaleNumberA"), row.value("baseLocaleNumberB"),
                        row.value("baseNip"), row.value("baseRegon"));
    // The callback has to be set: calling an empty std::function throws. It must also end each
    // table it opens, as the preparer's table follows on the same page.
    sections(page, from, to);
    preparerSection(page, frame.personHeading, row.value("personFirstName"), row.value("personSecondName"),
                    row.value("personPhone"), row.value("personFax"), row.value("personEmail"));
    PageEntries pages;
    // Taken only after the last section, since the body is handed over as it stands at this point.
    pages.append(QStringLiteral("Dokument"), page.takeBody());
    return pages;
}

void EquipmentReport::reportHeader(PageContent &page, const QString &title, const QString &symbol,
                                   const QVariant &dateFrom, const QVariant &dateTo)
{
    // The addressee's and the symbol's cells: a bold caption over a bold text.
    const auto captioned = [&page](const QString &caption, const QString &text) {
        page.captionedCell(TableCell::label().width(40).boldText(), caption, text);
    };
    const auto addressee = [&captioned] {
        captioned(QStringLiteral("ADRESAT:"), QStringLiteral("GŁÓWNY INSPEKTOR OCHRONY ŚRODOWISKA"));
    };
    TableCell titleCell = TableCell();
    // Two rows are spanned only when a symbol makes a second one; without it the table ends after
    // its first row.
    if (!symbol.isEmpty())
        titleCell.rowSpan(2);
    page.beginTable();
    page.beginRow();
    // The title's width of 60 and the 40 of the captioned cells beside it make up 100.
    page.cell(titleCell.shaded().width(60).boldText(), filledIn(title, dateFrom, dateTo));
    // Without a symbol the addressee stands beside the title. With one, the symbol takes that
    // place and the addressee gets a row with a single cell, because the title still fills the
    // first column.
    if (symbol.isEmpty()) {
        addressee();
    } else {
        captioned(QStringLiteral("SYMBOL:"), symbol);
        page.endRow();
        page.beginRow();
        addressee();
    }
    page.endRow();
    page.endTable();
}

// The number of columns has to match the table's, or the heading would not reach across it.
void EquipmentReport::headingRow(PageContent &page, int columns, const QString &heading, PageContent::Row row)
{
    page.beginRow(row);
    page.cell(TableCell::label().colSpan(columns).boldText(), heading);
    page.endRow();
}

// Leaves the table open for the caller's rows; the caller has to call endTable().
void EquipmentReport::headedTable(PageContent &page, int columns, const QString &heading)
{
    page.beginTable();
    headingRow(page, columns, heading, PageContent::HeadRow);
}

void EquipmentReport::producerDataSection(PageContent &page, const QString &heading,
                                          const QVariant &registerNumber, const QVariant &name,
                                          const QVariant &province, const QVariant &city,
                                          const QVariant &postalCode, const QVariant &street,
                                          const QVariant &houseNumber, const QVariant &flatNumber,
                                          const QVariant &nip, const QVariant &regon)
{
    // The table has four columns for the address rows, so a value with a line of its own spans all
    // four.
    const TableCell wide = TableCell().colSpan(4);
    const auto wideRow = [&page, &wide](const QString &caption, const QVariant &value) {
        page.beginRow();
        page.captionedCell(wide, caption, value);
        page.endRow();
    };

    headedTable(page, 4, heading);
    wideRow(QStringLiteral("Numer rejestrowy"), registerNumber);
    wideRow(QStringLiteral("Firma przedsiębiorcy (nazwa)"), name);
    // A plain row, not a head row: it heads only the address part in the middle of the table.
    headingRow(page, 4, QStringLiteral("Oznaczenie siedziby i adres"));
    FormBlocks::seatAddressRows(page, province, city, postalCode, street, houseNumber, flatNumber);
    wideRow(QStringLiteral("NIP"), nip);
    wideRow(QStringLiteral("REGON"), regon);
    page.endTable();
}

void EquipmentReport::preparerSection(PageContent &page, const QString &heading, const QVariant &firstName,
                                      const QVariant &lastName, const QVariant &phone, const QVariant &fax,
                                      const QVariant &email)
{
    headedTable(page, 3, heading);
    FormBlocks::preparerRows(page, firstName, lastName, phone, fax, email);
    // Room for the date and the signature under their captions.
    page.beginRow();
    // One cell and a cell over two columns fill the three columns opened above.
    page.cell(TableCell().spacingBelow(40), QStringLiteral("Data"));
    page.cell(TableCell().colSpan(2).spacingBelow(40), QStringLiteral("Podpis i pieczątka zbierającego zużyty sprzęt"));
    page.endRow();
    page.endTable();
}

void EquipmentReport::collectionPointsTableHead(PageContent &page)
{
    // Six columns, one for each cell collectionPointRow() writes; the two have to change together.
    headedTable(page, 6, QStringLiteral("Adresy miejsc, w których zbierany jest zużyty sprzęt"));
}

void EquipmentReport::collectionPointRow(PageContent &page, const QVariant &number, const QVariant &city,
                                         const QVariant &postalCode, const QVariant &street,
                                         const QVariant &houseNumber, const QVariant &flatNumber)
{
    // "Miejscowość" is the printed form's own spelling.
    page.beginRow();
    // The six widths add up to 100: 4 + 26 + 25 + 25 + 10 + 10.
    page.valueCell(TableCell().width(4), number);
    page.captionedCell(TableCell().width(26), QStringLiteral("Miejscowość"), city);
    page.captionedCell(TableCell().width(25), QStringLiteral("Kod pocztowy"), postalCode);
    page.captionedCell(TableCell().width(25), QStringLiteral("Ulica"), street);
    page.captionedCell(TableCell().width(10), QStringLiteral("Nr domu"), houseNumber);
    page.captionedCell(TableCell().width(10), QStringLiteral("Nr lokalu"), flatNumber);
    page.endRow();
}

void EquipmentReport::collectionPoints(PageContent &page)
{
    collectionPointsTableHead(page);
    QSqlQuery query;
    // A failed query or an empty table still gives a complete table with its heading and no rows,
    // because the table is ended outside this block.
    if (Sql::exec(query, QStringLiteral("SELECT * FROM hardware_places"))) {
        int number = 0;
        // The statement sets no order, so the numbers follow the order in which the rows come.
        while (Sql::next(query)) {
            collectionPointRow(page, ++number, query.value("city"), query.value("code"), query.value("street"),
                               query.value("localeNumberA"), query.value("localeNumberB"));
        }
    }
    page.endTable();
}

void EquipmentReport::twoTextTwoValueRow(PageContent &page, const QVariant &cell1, const QVariant &cell2,
                                         const QVariant &cell3, const QVariant &cell4)
{
    page.beginRow();
    page.valueCell(textCell(), cell1);
    page.valueCell(textCell(), cell2);
    page.valueCell(valueCell(), cell3);
    page.valueCell(valueCell(), cell4);
    page.endRow();
}

// The caption is a plain char string, so it has to be encoded in UTF-8 for the Polish letters to
// come out right.
void EquipmentReport::columnCaption(PageContent &page, int width, const char *caption)
{
    page.cell(TableCell().width(width), QString::fromUtf8(caption));
}

TableCell EquipmentReport::textCell()
{
    return TableCell();
}

TableCell EquipmentReport::valueCell()
{
    return TableCell().alignText(TableCell::Align::Right);
}

QString EquipmentReport::productText(const QVariant &id)
{
    // A null id becomes 0 and is looked up as such.
    const QSqlRecord product = electronicProduct(id.toInt());
    return filledIn(QStringLiteral("%1 %2"), product.value("index"), product.value("name"));
}

QString EquipmentReport::groupKinds(const QVariant &groupId)
{
    // Answered before the query, because toInt() would turn the null into 0 and the statement
    // would look for kinds under parent 0.
    if (groupId.isNull())
        return QString();
    // The group's kinds that some equipment has: one look for a link per kind,
    // not a walk over every link of the register.
    return kindLines(filledIn(QStringLiteral(
            "SELECT DISTINCT r.`index`, r.name FROM electronic_products r WHERE r.parent_id=%1 "
            "AND EXISTS (SELECT 1 FROM electronics_products wr, electronics w "
            "WHERE wr.electronicProduct_id=r.id AND w.id=wr.electronic_id)"), groupId.toInt()));
}

// Expects the index in column 0 and the name in column 1, as groupKinds() selects them.
QString EquipmentReport::kindLines(const QString &statement)
{
    QSqlQuery query;
    QStringList kinds;
    if (Sql::exec(query, statement)) {
        while (Sql::next(query))
            kinds.append(filledIn(QStringLiteral("%1 %2"), query.value(0), query.value(1)));
    }
    // The line break stands only between the kinds, so one kind gives one line with no blank line
    // after it.
    return kinds.join(QLatin1Char('\n'));
}
