/*
 * Writes the vehicle card as one page, along the same path for the blank form and for the
 * company's own card. Without the blank flag, entries() first reads the period and the company;
 * with it, the dates stay null and the company record empty, and the same calls then print a form
 * without company data. The page grows in call order: header, address and activity blocks from
 * CardActivities, then the two monthly tables. Each table head leaves its table open, so entries()
 * adds the row and ends the table before starting the next.
 */
#include "CarWithdraw.h"

#include "documents/ParameterKeys.h"
#include "documents/WasteForm.h"

#include "CardActivities.h"

#include "PageContent.h"
#include "PageEntries.h"
#include "Paragraph.h"
#include "TableCell.h"
#include "frame/SourceText.h"

#include <QSqlRecord>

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
    // The blank form offers no choices, since entries() reads none of the values in that mode.
    return m_blank ? FormGroups() : WasteForm::Wastes | WasteForm::Period;
}

PageEntries CarWithdraw::entries(const Values &values)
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
    PageContent page;
    // The card number is empty and both operator boxes are false in either mode, so they stay open
    // for handwriting. In the blank mode the record has no baseName; QSqlRecord then returns an
    // invalid QVariant, which toString() turns into an empty string.
    vehicleCardHeader(page, QString(), from, to, company.value(QStringLiteral("baseName")).toString(), false, false);
    CardActivities::holderBlocks(page, company,
                                 text("Adres prowadzącego stację demontażu lub punktu zbierania pojazdów"));
    vehicleCollectionTableHead(page);
    // The row is sized by the enum's count, so a new column in the enum also widens it; the spans
    // in the head have to be changed by hand to match.
    page.plainRow(QVariantList(CollectionColumnCount, QString()));
    page.endTable();
    vehicleProcessingTableHead(page);
    page.plainRow(QVariantList(ProcessingColumnCount, QString()));
    page.endTable();
    PageEntries pages;
    pages.append(m_blank ? QStringLiteral("Szablon") : QStringLiteral("Dokument"), page.takeBody());
    return pages;
}

void CarWithdraw::vehicleCardHeader(PageContent &page, const QString &cardNumber, const QDate &dateFrom,
                                    const QDate &dateTo, const QString &operatorText,
                                    const bool &dismantlingStation, const bool &collectionPoint) const
{
    // A check box alone in its cell; the report ticks it for 1 only.
    const auto box = [&page](const bool &ticked) {
        page.beginCell(TableCell());
        page.checkBox(ticked ? 1 : 0);
        page.endCell();
    };
    // Two quarters beside the title cell of 50 make up the full 100 and set the three columns that
    // the later rows span.
    const TableCell quarter = TableCell().width(25);
    const TableCell across = TableCell().colSpan(HeaderColumnCount);
    page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                   text("KARTA EWIDENCJI POJAZDÓW WYCOFANYCH Z EKSPLOATACJI"));
    page.beginTable();
    page.beginRow();
    page.cell(TableCell().width(50).boldText(), text("KARTA EWIDENCJI POJAZDÓW WYCOFANYCH Z EKSPLOATACJI"));
    page.cell(quarter, QStringLiteral("Nr karty ") + cardNumber);
    page.cell(quarter, filledIn(QStringLiteral("od %1 do %2"), dateFrom, dateTo));
    page.endRow();
    page.beginRow();
    // Takes two of the three header columns; the cell after it fills the third.
    page.cell(TableCell().colSpan(2),
              text("Kod odpadu przyjętego do stacji demontażu lub punktu zbierania pojazdów"));
    page.cell(TableCell(), QStringLiteral("Rodzaj odpadu"));
    page.endRow();
    // The kind of operator: a strip of its own table, no frame, across the header.
    page.beginRow();
    page.beginCell(across);
    // A table of its own lets the boxes and labels take their own widths instead of the 50, 25 and
    // 25 of the header. The begin and end calls nest, so it has to end before the cell and the row
    // around it.
    page.beginTable(0, 0);
    page.beginRow();
    page.cell(TableCell().spacingRight(15), text("Rodzaj działalności:"));
    box(dismantlingStation);
    page.cell(TableCell().spacingLeft(5).spacingRight(45), text("Prowadzący stację demontażu"));
    box(collectionPoint);
    page.cell(TableCell().spacingLeft(5), text("Prowadzący punkt zbierania pojazdów"));
    page.endRow();
    page.endTable();
    page.endCell();
    page.endRow();
    page.beginRow();
    page.captionedCell(across, text("Prowadzący stację demontażu lub punkt zbierania pojazdów"), operatorText);
    page.endRow();
    page.endTable();
}

void CarWithdraw::vehicleCollectionTableHead(PageContent &page) const
{
    const auto cell = [&page](int width, const char *caption) {
        page.cell(TableCell().width(width), text(caption));
    };
    page.beginTable();
    CardActivities::collectionTitleRow(page, CollectionColumnCount);
    page.beginRow(PageContent::HeadRow);
    // This row fills nine columns: 1 for the month, 3 for the collection point and 5 for the
    // dismantling station. The month reaches down three rows and the collection point two, so the
    // next row holds just the station's 3 + 2.
    page.cell(TableCell().width(9).rowSpan(3), text("Miesiąc"));
    page.cell(TableCell().rowSpan(2).colSpan(3), text("Pojazdy przyjęte do punktu zbierania pojazdów"));
    page.cell(TableCell().colSpan(5), text("Przyjęte do stacji demontażu pojazdów od"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell().colSpan(3), text("punktu zbierania pojazdów"));
    page.cell(TableCell().colSpan(2), text("właściciela pojazdu"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    // Eight cells follow the month, in the order of CollectionColumn. With the month's 9 the
    // widths add up to 100: 9 + 11 + 8 + 17 + 17 + 11 + 8 + 11 + 8.
    cell(11, "Masa [Mg]");
    cell(8, "Liczba [szt.]");
    cell(17, "Nr karty przekazania odpadu");
    cell(17, "Nr karty przekazania odpadu");
    cell(11, "Masa [Mg]");
    cell(8, "Liczba [szt.]");
    cell(11, "Masa [Mg]");
    cell(8, "Liczba [szt.]");
    page.endRow();
}

void CarWithdraw::vehicleProcessingTableHead(PageContent &page) const
{
    const auto cell = [&page](const char *caption) { page.cell(TableCell(), text(caption)); };
    // For columns without subdivision: the caption covers the second and third head rows, so the
    // third row must leave these columns out.
    const auto down = [&page](const char *caption) { page.cell(TableCell().rowSpan(2), text(caption)); };
    page.beginTable();
    page.formTitleRow(ProcessingColumnCount, QStringLiteral("Przetwarzanie"), PageContent::HeadRow);
    page.beginRow(PageContent::HeadRow);
    page.cell(TableCell().rowSpan(3), text("Miesiąc"));
    page.cell(TableCell().colSpan(3),
              text("Wytwarzanie odpadów w wyniku demontażu pojazdów wycofanych z eksploatacji"));
    page.cell(TableCell().colSpan(8),
              text("Gospodarowanie odpadami powstałymi w wyniku demontażu pojazdów wycofanych z eksploatacji"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    // Beside the month, 11 of the 12 columns are left: three single ones, 4 for own management, 3
    // for the transfer and one for the author.
    down("Kod odpadu");
    down("Rodzaj odpadu");
    down("Masa wytworzonych odpadów [Mg]");
    page.cell(TableCell().colSpan(4), text("We własnym zakresie"));
    page.cell(TableCell().colSpan(3), text("Odpady przekazane innemu posiadaczowi odpadów"));
    down("Imię i nazwisko osoby sporządzającej");
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    // These seven cells fill the places under the spans of 4 and 3, so their order has to follow
    // ProcessingColumn from OwnMass to TransferCardNumber.
    cell("Masa [Mg]");
    cell("Metoda odzysku R");
    cell("Metoda unieszkodliwiania D");
    cell("Masa przeznaczonych do ponownego użycia przedmiotów, wyposażenia i części [Mg]");
    cell("Data przekazania odpadów wytworzonych z demontażu pojazdów");
    cell("Masa [Mg]");
    cell("Nr karty przekazania odpadu");
    page.endRow();
}
