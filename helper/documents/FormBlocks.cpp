/*
 * Writes table pieces of forms into a PageContent through its paired begin and end calls. The
 * address block and the activity rows open and close a table of their own. The decisions' head
 * leaves its table open for the caller's rows, while the preparer's and the seat's rows go into a
 * table the caller has already opened. Both kinds of activity row run through activityRow and
 * differ only by a flag.
 */
#include "FormBlocks.h"

#include "PageContent.h"
#include "Paragraph.h"
#include "TableCell.h"

void FormBlocks::address(PageContent &page, const QString &title, const QVariant &voivodeship,
                         const QVariant &commune, const QVariant &locality, const QVariant &phone,
                         const QVariant &fax, const QVariant &street, const QVariant &house,
                         const QVariant &flat, const QVariant &postcode, int padding)
{
    // Five cells of 20 make up the full 100, and the title above them spans the same five columns.
    const TableCell field = TableCell().width(20);
    const auto captioned = [&page](const TableCell &look, const char *caption, const QVariant &value) {
        page.captionedCell(look, QString::fromUtf8(caption), value);
    };
    page.beginTable(1, padding);
    page.beginRow();
    page.cell(TableCell().align(TableCell::Align::Center).colSpan(5).boldText(), title);
    page.endRow();
    page.beginRow();
    captioned(field, "Województwo", voivodeship);
    captioned(field, "Gmina", commune);
    captioned(field, "Miejscowość", locality);
    captioned(field, "Telefon służbowy", phone);
    captioned(field, "Faks służbowy", fax);
    page.endRow();
    page.beginRow();
    // The street spans two columns, so these four cells still cover five: 2 + 1 + 1 + 1.
    captioned(TableCell().colSpan(2), "Ulica", street);
    captioned(TableCell(), "Nr domu", house);
    captioned(TableCell(), "Nr lokalu", flat);
    captioned(TableCell(), "Kod pocztowy", postcode);
    page.endRow();
    page.endTable();
}

void FormBlocks::decisionsHead(PageContent &page, const TableCell &title, const TableCell &first,
                               const TableCell &other)
{
    // The table stays open on return: the caller adds the rows of decisions and must end it.
    page.beginTable();
    page.beginRow(PageContent::HeadRow);
    // The span is set on a copy, so the caller's title look stays as it was.
    page.cell(TableCell(title).colSpan(5), QStringLiteral("Decyzje"));
    page.endRow();
    page.beginRow(PageContent::HeadRow);
    page.cell(first, QStringLiteral("Decyzja w zakresie gospodarki odpadami"));
    page.cell(other, QStringLiteral("Znak decyzji"));
    page.cell(other, QStringLiteral("Data wydania decyzji"));
    page.cell(other, QStringLiteral("Termin obowiązywania decyzji"));
    page.cell(other, QStringLiteral("Organ wydający decyzję"));
    page.endRow();
}

void FormBlocks::preparerRows(PageContent &page, const QVariant &firstName, const QVariant &surname,
                              const QVariant &phone, const QVariant &fax, const QVariant &email)
{
    // The spans 1 + 2 match the three cells of the next row, whose widths add up to 34 + 33 + 33 =
    // 100.
    page.beginRow();
    page.captionedCell(TableCell(), QStringLiteral("Imię"), firstName);
    page.captionedCell(TableCell().colSpan(2), QStringLiteral("Nazwisko"), surname);
    page.endRow();
    page.beginRow();
    page.captionedCell(TableCell().width(34), QStringLiteral("Telefon służbowy"), phone);
    page.captionedCell(TableCell().width(33), QStringLiteral("Faks służbowy"), fax);
    page.captionedCell(TableCell().width(33), QStringLiteral("E-mail służbowy"), email);
    page.endRow();
}

void FormBlocks::seatAddressRows(PageContent &page, const QVariant &voivodeship, const QVariant &locality,
                                 const QVariant &postcode, const QVariant &street, const QVariant &house,
                                 const QVariant &flat)
{
    // Two halves of two columns each lie over four quarters of one column, 4 x 25 = 100.
    const TableCell half = TableCell().colSpan(2);
    const TableCell quarter = TableCell().width(25);
    page.beginRow();
    page.captionedCell(half, QString::fromUtf8("Województwo"), voivodeship);
    page.captionedCell(half, QString::fromUtf8("Miejscowość"), locality);
    page.endRow();
    page.beginRow();
    page.captionedCell(quarter, QStringLiteral("Kod pocztowy"), postcode);
    page.captionedCell(quarter, QStringLiteral("Ulica"), street);
    page.captionedCell(quarter, QStringLiteral("Nr domu"), house);
    page.captionedCell(quarter, QStringLiteral("Nr lokalu"), flat);
    page.endRow();
}

void FormBlocks::activities(PageContent &page, const QString &title, const QStringList &labels,
                            const QList<int> &values, bool withoutTitle)
{
    activityRow(page, title, labels, values, withoutTitle, false);
}

void FormBlocks::shadedActivities(PageContent &page, const QString &title, const QStringList &labels,
                                  const QList<int> &values, bool withoutTitle)
{
    activityRow(page, title, labels, values, withoutTitle, true);
}

int FormBlocks::activityWidth(int cells, bool withoutTitle, bool titleCell)
{
    // A title with two items gives 50 + 25 + 25. Otherwise the integer division drops the
    // remainder: four cells get 105 / 4 = 26 each. The count must not be zero, which holds for
    // activityRow because it asks only from inside its loop over the cells.
    if (cells == 3 && !withoutTitle)
        return titleCell ? 50 : 25;
    return 105 / cells;
}

void FormBlocks::activityRow(PageContent &page, const QString &title, const QStringList &labels,
                             const QList<int> &values, bool withoutTitle, bool shaded)
{
    // The number of cells comes from the labels alone, so a shorter list of values would be read
    // past its end. Checked before the table is opened, so that no half-written table is left.
    if (labels.size() != values.size()) {
        page.paragraph(Paragraph(), QStringLiteral("!!!"));
        return;
    }
    page.beginTable(1, 10);
    page.beginRow();
    const int cells = withoutTitle ? int(labels.size()) : int(labels.size()) + 1;
    for (int i = 0; i < cells; ++i) {
        const bool titleCell = i == 0 && !withoutTitle;
        const int width = activityWidth(cells, withoutTitle, titleCell);
        if (titleCell) {
            // The shaded row does not use the computed width: a title of 20 and five items of 16
            // make 100.
            if (shaded)
                page.cell(TableCell().width(20).shaded().boldText(), title);
            else
                page.cell(TableCell().width(width), title);
            continue;
        }
        // The title takes cell 0, so cell 1 shows item 0; without a title the two numbers are the
        // same.
        const int item = withoutTitle ? i : i - 1;
        TableCell cell = TableCell().align(TableCell::Align::Center);
        if (shaded)
            cell.width(16);
        else
            cell.width(width).boldText();
        // The look is complete by now, as both the cell and the label's paragraph take it.
        page.beginCell(cell);
        page.cellParagraph(cell, labels.at(item));
        page.checkBox(values.at(item));
        page.endCell();
    }
    page.endRow();
    page.endTable();
}
