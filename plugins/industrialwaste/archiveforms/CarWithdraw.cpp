#include "CarWithdraw.h"

#include "documents/FormGroups.h"
#include "documents/ParameterKeys.h"

#include "CardActivities.h"

#include "Markup.h"
#include "TableMarkup.h"
#include "frame/SourceText.h"

#include <QSqlRecord>

namespace {

// The mark of a check box that the report ticks for 1 only.
int mark(const bool &flag)
{
    return flag ? 1 : 0;
}

} // namespace

CarWithdraw::CarWithdraw(const bool &blank)
    : m_blank(blank)
{
}

QString CarWithdraw::name() const
{
    return text("Karta ewidencji pojazdów wycofanych z eksploatacji");
}

int CarWithdraw::orientation() const
{
    return 1;
}

int CarWithdraw::formGroups() const
{
    return m_blank ? 0 : (FormGroups::Wastes | FormGroups::Period).toInt();
}

Document::PageList CarWithdraw::prepare(const Values &values)
{
    QDate from;
    QDate to;
    QSqlRecord company;
    if (!m_blank) {
        // The card of the company kept in the program: its addresses, its
        // activities and the chosen period; the tables stay for hand entries.
        from = values.value(ParameterKeys::DateFrom).toDate();
        to = values.value(ParameterKeys::DateTo).toDate();
        dateYear(from, to);
        company = Document::company();
    }
    const auto field = [&company](const char *column) {
        return company.value(QLatin1String(column));
    };

    QString body = vehicleCardHeader(QString(), from, to, field("baseName").toString(), false, false);
    body += address(text("Adres prowadzącego stację demontażu lub punktu zbierania pojazdów"),
                    field("baseProvince"), field("baseCommune"), field("baseCity"), field("basePhone"),
                    field("baseFax"), field("baseStreet"), field("baseLocaleNumberA"),
                    field("baseLocaleNumberB"), field("baseCode"));
    body += address(text("Miejsce prowadzenia działalności"), field("placeProvince"),
                    field("placeCommune"), field("placeCity"), field("placePhone"), field("placeFax"),
                    field("placeStreet"), field("placeLocaleNumberA"), field("placeLocaleNumberB"),
                    field("placeCode"));
    body += CardActivities::row(*this, company);
    body += vehicleCollectionTableHead() + TableMarkup::plainRow(QVariantList(9, QString()))
            + TableMarkup::tableClose();
    body += vehicleProcessingTableHead() + TableMarkup::plainRow(QVariantList(12, QString()))
            + TableMarkup::tableClose();
    return {Page(m_blank ? QStringLiteral("Szablon") : QStringLiteral("Dokument"), body)};
}

QString CarWithdraw::vehicleCardHeader(const QString &cardNumber, const QDate &dateFrom,
                                       const QDate &dateTo, const QString &operatorText,
                                       const bool &dismantlingStation,
                                       const bool &collectionPoint) const
{
    QString strip = QStringLiteral("<table border=\"0\" padding=\"0\"><tr>");
    strip += text("<td><p spacing-right=\"15\">Rodzaj działalności:</p></td>");
    strip += filledIn(QStringLiteral("<td><check checked='%1'/></td>"), mark(dismantlingStation));
    strip += text("<td><p spacing-left=\"5\" spacing-right=\"45\">Prowadzący stację demontażu</p></td>");
    strip += filledIn(QStringLiteral("<td><check checked='%1'/></td>"), mark(collectionPoint));
    strip += text("<td><p spacing-left=\"5\">Prowadzący punkt zbierania pojazdów</p></td>");
    strip += QStringLiteral("</tr></table>");

    QString markup = text("<h1 align=\"center\">KARTA EWIDENCJI POJAZDÓW WYCOFANYCH Z EKSPLOATACJI</h1>");
    markup += TableMarkup::tableOpen();
    markup += filledIn(text("<tr><td width=\"50%\"><p bold=\"1\">KARTA EWIDENCJI POJAZDÓW WYCOFANYCH Z "
                            "EKSPLOATACJI</p></td><td width=\"25%\"><p>Nr karty %1</p></td>"
                            "<td width=\"25%\"><p>od %2 do %3</p></td></tr>"),
                       Markup::escape(cardNumber), dateFrom, dateTo);
    markup += text("<tr><td colspan=\"2\"><p>Kod odpadu przyjętego do stacji demontażu lub punktu "
                   "zbierania pojazdów</p></td><td><p>Rodzaj odpadu</p></td></tr>");
    // The strip is markup and stands directly in its cell.
    markup += QStringLiteral("<tr><td colspan=\"3\">") + strip + QStringLiteral("</td></tr>");
    markup += filledIn(text("<tr><td colspan=\"3\"><p>Prowadzący stację demontażu lub punkt zbierania "
                            "pojazdów</p><p>%1</p></td></tr>"),
                       Markup::escape(operatorText));
    markup += TableMarkup::tableClose();
    return markup;
}

QString CarWithdraw::vehicleCollectionTableHead() const
{
    return text("<table>"
                "<tr><td colspan=\"9\"><p align=\"center\" bold=\"1\">Zbieranie</p></td></tr>"
                "<tr>"
                "<td width=\"9%\" rowspan=\"3\"><p>Miesiąc</p></td>"
                "<td rowspan=\"2\" colspan=\"3\"><p>Pojazdy przyjęte do punktu zbierania pojazdów</p></td>"
                "<td colspan=\"5\"><p>Przyjęte do stacji demontażu pojazdów od</p></td>"
                "</tr>"
                "<tr>"
                "<td colspan=\"3\"><p>punktu zbierania pojazdów</p></td>"
                "<td colspan=\"2\"><p>właściciela pojazdu</p></td>"
                "</tr>"
                "<tr>"
                "<td width=\"11%\"><p>Masa [Mg]</p></td>"
                "<td width=\"8%\"><p>Liczba [szt.]</p></td>"
                "<td width=\"17%\"><p>Nr karty przekazania odpadu</p></td>"
                "<td width=\"17%\"><p>Nr karty przekazania odpadu</p></td>"
                "<td width=\"11%\"><p>Masa [Mg]</p></td>"
                "<td width=\"8%\"><p>Liczba [szt.]</p></td>"
                "<td width=\"11%\"><p>Masa [Mg]</p></td>"
                "<td width=\"8%\"><p>Liczba [szt.]</p></td>"
                "</tr>");
}

QString CarWithdraw::vehicleProcessingTableHead() const
{
    return text("<table>"
                "<tr><td colspan=\"12\"><p bold=\"1\" align=\"center\">Przetwarzanie</p></td></tr>"
                "<tr>"
                "<td rowspan=\"3\"><p>Miesiąc</p></td>"
                "<td colspan=\"3\"><p>Wytwarzanie odpadów w wyniku demontażu pojazdów wycofanych z "
                "eksploatacji</p></td>"
                "<td colspan=\"8\"><p>Gospodarowanie odpadami powstałymi w wyniku demontażu pojazdów "
                "wycofanych z eksploatacji</p></td>"
                "</tr>"
                "<tr>"
                "<td rowspan=\"2\"><p>Kod odpadu</p></td>"
                "<td rowspan=\"2\"><p>Rodzaj odpadu</p></td>"
                "<td rowspan=\"2\"><p>Masa wytworzonych odpadów [Mg]</p></td>"
                "<td colspan=\"4\"><p>We własnym zakresie</p></td>"
                "<td colspan=\"3\"><p>Odpady przekazane innemu posiadaczowi odpadów</p></td>"
                "<td rowspan=\"2\"><p>Imię i nazwisko osoby sporządzającej</p></td>"
                "</tr>"
                "<tr>"
                "<td><p>Masa [Mg]</p></td>"
                "<td><p>Metoda odzysku R</p></td>"
                "<td><p>Metoda unieszkodliwiania D</p></td>"
                "<td><p>Masa przeznaczonych do ponownego użycia przedmiotów, wyposażenia i części "
                "[Mg]</p></td>"
                "<td><p>Data przekazania odpadów wytworzonych z demontażu pojazdów</p></td>"
                "<td><p>Masa [Mg]</p></td>"
                "<td><p>Nr karty przekazania odpadu</p></td>"
                "</tr>");
}
