#include "EquipmentReport.h"

#include "Markup.h"
#include "Sql.h"
#include "TableMarkup.h"

#include <QSqlQuery>

namespace {

const char *const Shaded = "<td background-color=\"#e5e5e5\"";

// A labelled cell: the label paragraph over the escaped value's.
QString labelled(const char *cell, const char *label, const QVariant &value)
{
    return Document::filledIn(QStringLiteral("%1<p>%2</p><p>%3</p></td>")
                                      .arg(QString::fromUtf8(cell), QString::fromUtf8(label),
                                           QStringLiteral("%1")),
                              Markup::escape(value));
}

// A shaded row of one bold cell over the columns.
QString headingRow(int columns, const QString &heading)
{
    return QStringLiteral("<tr>%1 colspan=\"%2\"><p bold=\"1\">%3</p></td></tr>")
            .arg(QString::fromLatin1(Shaded), QString::number(columns), heading);
}

// A table opened by its heading row, which heads every sheet the table runs over.
QString headedTable(int columns, const QString &heading)
{
    return QStringLiteral("<table>") + TableMarkup::headRows(headingRow(columns, heading));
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
    const QString addressee = QStringLiteral(
            "<td background-color=\"#e5e5e5\" width=\"40%\"><p bold=\"1\">ADRESAT:</p>"
            "<p bold=\"1\">GŁÓWNY INSPEKTOR OCHRONY ŚRODOWISKA</p></td>");
    const QString titleCell = QStringLiteral("<td%1 background-color=\"#e5e5e5\" width=\"60%\">"
                                             "<p bold=\"1\">%2</p></td>")
                                      .arg(symbol.isEmpty() ? QString()
                                                            : QStringLiteral(" rowspan=\"2\""),
                                           title);

    QString html = QStringLiteral("<table><tr>");
    html += filledIn(titleCell, dateFrom, dateTo);
    if (symbol.isEmpty()) {
        html += addressee + QStringLiteral("</tr>");
    } else {
        html += QStringLiteral("<td background-color=\"#e5e5e5\" width=\"40%\">"
                               "<p bold=\"1\">SYMBOL:</p><p bold=\"1\">%1</p></td></tr>")
                        .arg(symbol);
        html += QStringLiteral("<tr>") + addressee + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString EquipmentReport::producerDataSection(const QString &heading,
                                             const QVariant &registerNumber,
                                             const QVariant &name, const QVariant &province,
                                             const QVariant &city, const QVariant &postalCode,
                                             const QVariant &street, const QVariant &houseNumber,
                                             const QVariant &flatNumber, const QVariant &nip,
                                             const QVariant &regon)
{
    const char *wide = "<td colspan=\"4\">";
    const char *half = "<td colspan=\"2\">";
    const char *quarter = "<td width=\"25%\">";

    QString html = headedTable(4, heading);
    html += QStringLiteral("<tr>") + labelled(wide, "Numer rejestrowy", registerNumber)
            + QStringLiteral("</tr>");
    html += QStringLiteral("<tr>") + labelled(wide, "Firma przedsiębiorcy (nazwa)", name)
            + QStringLiteral("</tr>");
    html += headingRow(4, QStringLiteral("Oznaczenie siedziby i adres"));
    html += QStringLiteral("<tr>") + labelled(half, "Województwo", province)
            + labelled(half, "Miejscowość", city) + QStringLiteral("</tr>");
    html += QStringLiteral("<tr>") + labelled(quarter, "Kod pocztowy", postalCode)
            + labelled(quarter, "Ulica", street) + labelled(quarter, "Nr domu", houseNumber)
            + labelled(quarter, "Nr lokalu", flatNumber) + QStringLiteral("</tr>");
    html += QStringLiteral("<tr>") + labelled(wide, "NIP", nip) + QStringLiteral("</tr>");
    html += QStringLiteral("<tr>") + labelled(wide, "REGON", regon) + QStringLiteral("</tr>");
    return html + QStringLiteral("</table>");
}

QString EquipmentReport::preparerSection(const QString &heading, const QVariant &firstName,
                                         const QVariant &lastName, const QVariant &phone,
                                         const QVariant &fax, const QVariant &email)
{
    QString html = headedTable(3, heading);
    html += QStringLiteral("<tr>") + labelled("<td>", "Imię", firstName)
            + labelled("<td colspan=\"2\">", "Nazwisko", lastName) + QStringLiteral("</tr>");
    html += QStringLiteral("<tr>") + labelled("<td width=\"34%\">", "Telefon służbowy", phone)
            + labelled("<td width=\"33%\">", "Faks służbowy", fax)
            + labelled("<td width=\"33%\">", "E-mail służbowy", email) + QStringLiteral("</tr>");
    html += QStringLiteral("<tr><td><p spacing-bottom=\"40\">Data</p></td>"
                           "<td colspan=\"2\"><p spacing-bottom=\"40\">"
                           "Podpis i pieczątka zbierającego zużyty sprzęt</p></td></tr>");
    return html + QStringLiteral("</table>");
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
    QString html = QStringLiteral("<tr>");
    html += filledIn(QStringLiteral("<td width=\"4%\"><p>%1</p></td>"), Markup::escape(number));
    // "Miejscowość" is the printed form's own spelling.
    html += labelled("<td width=\"26%\">", "Miejscowość", city);
    html += labelled("<td width=\"25%\">", "Kod pocztowy", postalCode);
    html += labelled("<td width=\"25%\">", "Ulica", street);
    html += labelled("<td width=\"10%\">", "Nr domu", houseNumber);
    html += labelled("<td width=\"10%\">", "Nr lokalu", flatNumber);
    return html + QStringLiteral("</tr>");
}

QString EquipmentReport::collectionPoints()
{
    QString html = collectionPointsTableHead();
    QSqlQuery query;
    if (Sql::exec(query, QStringLiteral("SELECT * FROM hardware_places"))) {
        int number = 0;
        while (query.next()) {
            html += collectionPointRow(++number, query.value("city"), query.value("code"),
                                       query.value("street"), query.value("localeNumberA"),
                                       query.value("localeNumberB"));
        }
    }
    return html + QStringLiteral("</table>");
}

QString EquipmentReport::twoTextTwoValueRow(const QVariant &cell1, const QVariant &cell2,
                                            const QVariant &cell3, const QVariant &cell4)
{
    const QString text = QStringLiteral("<td><p>%1</p></td>");
    const QString value = QStringLiteral("<td><p align=\"right\">%1</p></td>");
    return QStringLiteral("<tr>") + filledIn(text, Markup::escape(cell1)) + filledIn(text, Markup::escape(cell2))
            + filledIn(value, Markup::escape(cell3)) + filledIn(value, Markup::escape(cell4)) + QStringLiteral("</tr>");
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
        while (query.next())
            kinds.append(filledIn(QStringLiteral("%1 %2"), query.value(0), query.value(1)));
    }
    return kinds.join(QLatin1Char('\n'));
}
