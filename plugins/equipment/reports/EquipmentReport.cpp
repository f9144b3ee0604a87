#include "EquipmentReport.h"

#include "Sql.h"
#include "TableCell.h"
#include "TableMarkup.h"

#include <QSqlQuery>

namespace {

// A table opened by its heading row, which heads every sheet the table runs over.
QString headedTable(int columns, const QString &heading)
{
    return TableMarkup::tableOpen() + TableMarkup::headRows(EquipmentReport::headingRow(columns, heading));
}

} // namespace

void EquipmentReport::period(const Values &values, QDate &from, QDate &to)
{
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
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

Document::PageList EquipmentReport::framedPage(const Values &values, const Frame &frame,
                                               const Sections &sections)
{
    QDate from;
    QDate to;
    period(values, from, to);
    const QSqlRecord row = party();

    QString html = reportHeader(frame.title, frame.symbol, from, to);
    html += producerDataSection(frame.partyHeading, row.value("baseNumber"), row.value("baseName"),
                                row.value("baseProvince"), row.value("baseCity"),
                                row.value("baseCode"), row.value("baseStreet"),
                                row.value("baseLocaleNumberA"), row.value("baseLocaleNumberB"),
                                row.value("baseNip"), row.value("baseRegon"));
    html += sections(from, to);
    html += preparerSection(frame.personHeading, row.value("personFirstName"),
                            row.value("personSecondName"), row.value("personPhone"),
                            row.value("personFax"), row.value("personEmail"));
    return { { QStringLiteral("Dokument"), html } };
}

QString EquipmentReport::reportHeader(const QString &title, const QString &symbol,
                                      const QVariant &dateFrom, const QVariant &dateTo)
{
    // The addressee's and the symbol's cells: a bold caption over a bold text.
    const auto captioned = [](const QString &caption, const QString &text) {
        const TableCell cell = TableCell::label().width(40).boldText();
        return cell.holding(cell.paragraph(caption) + cell.paragraph(text));
    };
    const QString addressee = captioned(QStringLiteral("ADRESAT:"),
                                        QStringLiteral("GŁÓWNY INSPEKTOR OCHRONY ŚRODOWISKA"));
    TableCell titleCell = TableCell();
    if (!symbol.isEmpty())
        titleCell.rowSpan(2);
    const QString titleText = titleCell.shaded().width(60).boldText().text(filledIn(title, dateFrom, dateTo));

    if (symbol.isEmpty())
        return TableMarkup::tableOpen() + TableMarkup::row(titleText + addressee) + TableMarkup::tableClose();
    return TableMarkup::tableOpen()
            + TableMarkup::row(titleText + captioned(QStringLiteral("SYMBOL:"), symbol))
            + TableMarkup::row(addressee) + TableMarkup::tableClose();
}

QString EquipmentReport::headingRow(int columns, const QString &heading)
{
    return TableMarkup::row(TableCell::label().colSpan(columns).boldText().text(heading));
}

QString EquipmentReport::producerDataSection(const QString &heading,
                                             const QVariant &registerNumber,
                                             const QVariant &name, const QVariant &province,
                                             const QVariant &city, const QVariant &postalCode,
                                             const QVariant &street, const QVariant &houseNumber,
                                             const QVariant &flatNumber, const QVariant &nip,
                                             const QVariant &regon)
{
    const TableCell wide = TableCell().colSpan(4);
    const TableCell half = TableCell().colSpan(2);
    const TableCell quarter = TableCell().width(25);

    QString html = headedTable(4, heading);
    html += TableMarkup::row(wide.captioned(QStringLiteral("Numer rejestrowy"), registerNumber));
    html += TableMarkup::row(wide.captioned(QStringLiteral("Firma przedsiębiorcy (nazwa)"), name));
    html += headingRow(4, QStringLiteral("Oznaczenie siedziby i adres"));
    html += TableMarkup::row(half.captioned(QStringLiteral("Województwo"), province)
                             + half.captioned(QStringLiteral("Miejscowość"), city));
    html += TableMarkup::row(quarter.captioned(QStringLiteral("Kod pocztowy"), postalCode)
                             + quarter.captioned(QStringLiteral("Ulica"), street)
                             + quarter.captioned(QStringLiteral("Nr domu"), houseNumber)
                             + quarter.captioned(QStringLiteral("Nr lokalu"), flatNumber));
    html += TableMarkup::row(wide.captioned(QStringLiteral("NIP"), nip));
    html += TableMarkup::row(wide.captioned(QStringLiteral("REGON"), regon));
    return html + TableMarkup::tableClose();
}

QString EquipmentReport::preparerSection(const QString &heading, const QVariant &firstName,
                                         const QVariant &lastName, const QVariant &phone,
                                         const QVariant &fax, const QVariant &email)
{
    QString html = headedTable(3, heading);
    html += TableMarkup::row(TableCell().captioned(QStringLiteral("Imię"), firstName)
                             + TableCell().colSpan(2).captioned(QStringLiteral("Nazwisko"), lastName));
    html += TableMarkup::row(TableCell().width(34).captioned(QStringLiteral("Telefon służbowy"), phone)
                             + TableCell().width(33).captioned(QStringLiteral("Faks służbowy"), fax)
                             + TableCell().width(33).captioned(QStringLiteral("E-mail służbowy"), email));
    // Room for the date and the signature under their captions.
    html += TableMarkup::row(TableCell().spacingBelow(40).text(QStringLiteral("Data"))
                             + TableCell().colSpan(2).spacingBelow(40).text(
                                     QStringLiteral("Podpis i pieczątka zbierającego zużyty sprzęt")));
    return html + TableMarkup::tableClose();
}

QString EquipmentReport::collectionPointsTableHead()
{
    return headedTable(6, QStringLiteral("Adresy miejsc, w których zbierany jest zużyty sprzęt"));
}

QString EquipmentReport::collectionPointRow(const QVariant &number, const QVariant &city,
                                            const QVariant &postalCode, const QVariant &street,
                                            const QVariant &houseNumber,
                                            const QVariant &flatNumber)
{
    // "Miejscowość" is the printed form's own spelling.
    return TableMarkup::row(TableCell().width(4).value(number)
                            + TableCell().width(26).captioned(QStringLiteral("Miejscowość"), city)
                            + TableCell().width(25).captioned(QStringLiteral("Kod pocztowy"), postalCode)
                            + TableCell().width(25).captioned(QStringLiteral("Ulica"), street)
                            + TableCell().width(10).captioned(QStringLiteral("Nr domu"), houseNumber)
                            + TableCell().width(10).captioned(QStringLiteral("Nr lokalu"), flatNumber));
}

QString EquipmentReport::collectionPoints()
{
    QString html = collectionPointsTableHead();
    QSqlQuery query;
    if (Sql::exec(query, QStringLiteral("SELECT * FROM hardware_places"))) {
        int number = 0;
        while (Sql::next(query)) {
            html += collectionPointRow(++number, query.value("city"), query.value("code"),
                                       query.value("street"), query.value("localeNumberA"),
                                       query.value("localeNumberB"));
        }
    }
    return html + TableMarkup::tableClose();
}

QString EquipmentReport::twoTextTwoValueRow(const QVariant &cell1, const QVariant &cell2,
                                            const QVariant &cell3, const QVariant &cell4)
{
    return TableMarkup::row(textCell().value(cell1) + textCell().value(cell2) + valueCell().value(cell3)
                            + valueCell().value(cell4));
}

QString EquipmentReport::columnCaption(int width, const char *caption)
{
    return TableCell().width(width).text(QString::fromUtf8(caption));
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
    const QSqlRecord product = electronicProduct(id.toInt());
    return filledIn(QStringLiteral("%1 %2"), product.value("index"), product.value("name"));
}

QString EquipmentReport::groupKinds(const QVariant &groupId)
{
    if (groupId.isNull())
        return QString();
    // The group's kinds that some equipment has: one look for a link per kind,
    // not a walk over every link of the register.
    return kindLines(filledIn(QStringLiteral(
            "SELECT DISTINCT r.`index`, r.name FROM electronic_products r WHERE r.parent_id=%1 "
            "AND EXISTS (SELECT 1 FROM electronics_products wr, electronics w "
            "WHERE wr.electronicProduct_id=r.id AND w.id=wr.electronic_id)"), groupId.toInt()));
}

QString EquipmentReport::kindLines(const QString &statement)
{
    QSqlQuery query;
    QStringList kinds;
    if (Sql::exec(query, statement)) {
        while (Sql::next(query))
            kinds.append(filledIn(QStringLiteral("%1 %2"), query.value(0), query.value(1)));
    }
    return kinds.join(QLatin1Char('\n'));
}
