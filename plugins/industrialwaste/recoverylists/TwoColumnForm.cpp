/*
 * Writes rows of a two-column table into a page. No function here begins or ends a table, so the
 * caller must open one before the first row and close it after the last. Each call opens and
 * closes its own row, so calls can be mixed in whatever order the form needs.
 */
#include "TwoColumnForm.h"

#include "TableCell.h"

#include "Document.h"
#include "PageContent.h"
#include "Paragraph.h"

void TwoColumnForm::labelValueRow(PageContent &page, const QVariant &label, const QVariant &value)
{
    const TableCell half = TableCell().width(50);
    page.beginRow();
    page.valueCell(half, label);
    page.valueCell(half, value);
    page.endRow();
}

void TwoColumnForm::sectionRow(PageContent &page, const QString &text, TableCell::Align alignment)
{
    page.beginRow(PageContent::BandRow);
    page.cell(TableCell().colSpan(2).alignText(alignment).boldText(), text);
    page.endRow();
}

void TwoColumnForm::companyRow(PageContent &page, const QVariant &companyName, const QVariant &companyAddress)
{
    page.beginRow();
    page.cell(TableCell(), QStringLiteral("Nazwa i adres przedsiębiorcy przekazującego odpady"));
    page.captionedCell(TableCell(), Document::valueText(companyName), companyAddress);
    page.endRow();
}

void TwoColumnForm::titleRow(PageContent &page, const QString &title, const QString &caption, const QVariant &value)
{
    const TableCell half = TableCell().width(50);
    page.beginRow();
    // Works on a copy, because half is const and the caption cell still needs it without the
    // centring and bold.
    page.cell(TableCell(half).alignText(TableCell::Align::Center).boldText(), title);
    page.captionedCell(half, caption, value);
    page.endRow();
}

void TwoColumnForm::holdingRow(PageContent &page, const QString &label, const QStringList &paragraphs, bool boldLabel)
{
    TableCell labelCell = TableCell();
    if (boldLabel)
        labelCell.boldText();
    page.beginRow();
    page.cell(labelCell, label);
    // The cell is opened by hand so that it can hold several paragraphs; an empty list leaves a
    // cell with no paragraph in it.
    page.beginCell(TableCell());
    for (const QString &paragraph : paragraphs)
        page.paragraph(Paragraph(), paragraph);
    page.endCell();
    page.endRow();
}
