#include "CarWithdraw.h"
#include "Paragraph.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "CardActivities.h"

#include "Markup.h"
#include "TableCell.h"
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

Document::FormGroups CarWithdraw::formGroups() const
{
    return m_blank ? FormGroups() : WasteForm::Wastes | WasteForm::Period;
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
    body += vehicleCollectionTableHead() + TableMarkup::plainRow(QVariantList(CollectionColumnCount, QString()))
            + TableMarkup::tableClose();
    body += vehicleProcessingTableHead() + TableMarkup::plainRow(QVariantList(ProcessingColumnCount, QString()))
            + TableMarkup::tableClose();
    return {Page(m_blank ? QStringLiteral("Szablon") : QStringLiteral("Dokument"), body)};
}

QString CarWithdraw::vehicleCardHeader(const QString &cardNumber, const QDate &dateFrom,
                                       const QDate &dateTo, const QString &operatorText,
                                       const bool &dismantlingStation,
                                       const bool &collectionPoint) const
{
    const auto box = [](const bool &ticked) {
        return TableCell().holding(TableMarkup::checkBox(mark(ticked)));
    };
    const QString strip = TableMarkup::tableOpen({{"border", "0"}, {"padding", "0"}})
            + TableMarkup::row(TableCell().spacingRight(15).text(text("Rodzaj działalności:"))
                               + box(dismantlingStation)
                               + TableCell().spacingLeft(5).spacingRight(45).text(
                                       text("Prowadzący stację demontażu"))
                               + box(collectionPoint)
                               + TableCell().spacingLeft(5).text(text("Prowadzący punkt zbierania pojazdów")))
            + TableMarkup::tableClose();

    const TableCell quarter = TableCell().width(25);
    const TableCell across = TableCell().colSpan(HeaderColumnCount);
    QString markup = Paragraph().heading(1).align(Paragraph::Align::Center).text(
            text("KARTA EWIDENCJI POJAZDÓW WYCOFANYCH Z EKSPLOATACJI"));
    markup += TableMarkup::tableOpen();
    markup += TableMarkup::row(
            TableCell().width(50).boldText().text(text("KARTA EWIDENCJI POJAZDÓW WYCOFANYCH Z EKSPLOATACJI"))
            + quarter.text(QStringLiteral("Nr karty ") + Markup::escape(cardNumber))
            + quarter.text(filledIn(QStringLiteral("od %1 do %2"), dateFrom, dateTo)));
    markup += TableMarkup::row(
            TableCell().colSpan(2).text(text("Kod odpadu przyjętego do stacji demontażu lub punktu "
                                                   "zbierania pojazdów"))
            + TableCell().text(QStringLiteral("Rodzaj odpadu")));
    // The strip is markup and stands directly in its cell.
    markup += TableMarkup::row(across.holding(strip));
    markup += TableMarkup::row(
            across.captioned(text("Prowadzący stację demontażu lub punkt zbierania pojazdów"), operatorText));
    markup += TableMarkup::tableClose();
    return markup;
}

QString CarWithdraw::vehicleCollectionTableHead() const
{
    const auto cell = [](int width, const char *caption) {
        return TableCell().width(width).text(text(caption));
    };
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
                    CardActivities::collectionTitleRow(CollectionColumnCount)
                    + TableMarkup::row(TableCell().width(9).rowSpan(3).text(text("Miesiąc"))
                                       + TableCell().rowSpan(2).colSpan(3).text(
                                               text("Pojazdy przyjęte do punktu zbierania pojazdów"))
                                       + TableCell().colSpan(5).text(
                                               text("Przyjęte do stacji demontażu pojazdów od")))
                    + TableMarkup::row(TableCell().colSpan(3).text(text("punktu zbierania pojazdów"))
                                       + TableCell().colSpan(2).text(text("właściciela pojazdu")))
                    + TableMarkup::row(cell(11, "Masa [Mg]") + cell(8, "Liczba [szt.]")
                                       + cell(17, "Nr karty przekazania odpadu")
                                       + cell(17, "Nr karty przekazania odpadu") + cell(11, "Masa [Mg]")
                                       + cell(8, "Liczba [szt.]") + cell(11, "Masa [Mg]")
                                       + cell(8, "Liczba [szt.]")));
}

QString CarWithdraw::vehicleProcessingTableHead() const
{
    const auto cell = [](const char *caption) { return TableCell().text(text(caption)); };
    const auto down = [](const char *caption) { return TableCell().rowSpan(2).text(text(caption)); };
    return TableMarkup::tableOpen()
            + TableMarkup::headRows(
            TableMarkup::row(TableCell::formTitle(ProcessingColumnCount, QStringLiteral("Przetwarzanie")))
            + TableMarkup::row(
                    TableCell().rowSpan(3).text(text("Miesiąc"))
                    + TableCell().colSpan(3).text(
                            text("Wytwarzanie odpadów w wyniku demontażu pojazdów wycofanych z eksploatacji"))
                    + TableCell().colSpan(8).text(text("Gospodarowanie odpadami powstałymi w wyniku "
                                                             "demontażu pojazdów wycofanych z eksploatacji")))
            + TableMarkup::row(down("Kod odpadu") + down("Rodzaj odpadu") + down("Masa wytworzonych odpadów [Mg]")
                               + TableCell().colSpan(4).text(text("We własnym zakresie"))
                               + TableCell().colSpan(3).text(
                                       text("Odpady przekazane innemu posiadaczowi odpadów"))
                               + down("Imię i nazwisko osoby sporządzającej"))
            + TableMarkup::row(cell("Masa [Mg]") + cell("Metoda odzysku R") + cell("Metoda unieszkodliwiania D")
                               + cell("Masa przeznaczonych do ponownego użycia przedmiotów, wyposażenia i "
                                      "części [Mg]")
                               + cell("Data przekazania odpadów wytworzonych z demontażu pojazdów")
                               + cell("Masa [Mg]") + cell("Nr karty przekazania odpadu")));
}
