#include "TwoColumnForm.h"

#include "TableCell.h"
#include "TableMarkup.h"

#include "Document.h"
#include "Markup.h"
#include "PageContent.h"
#include "Paragraph.h"

QString TwoColumnForm::labelValueRow(const QVariant &label, const QVariant &value)
{
    const TableCell half = TableCell().width(50);
    return TableMarkup::row(half.value(label) + half.value(value));
}

QString TwoColumnForm::sectionRow(const QString &text)
{
    return TableMarkup::bandRow(TableCell().colSpan(2).boldText().text(text));
}

QString TwoColumnForm::sectionRow(const QString &text, TableCell::Align alignment)
{
    return TableMarkup::bandRow(TableCell().colSpan(2).alignText(alignment).boldText().text(text));
}

QString TwoColumnForm::companyRow(const QVariant &companyName, const QVariant &companyAddress)
{
    return TableMarkup::row(
            TableCell().text(QStringLiteral("Nazwa i adres przedsiębiorcy przekazującego odpady"))
            + TableCell().captioned(Document::valueText(Markup::escape(companyName)), companyAddress));
}

QString TwoColumnForm::titleRow(const QString &title, const QString &caption, const QVariant &value)
{
    const TableCell half = TableCell().width(50);
    return TableMarkup::row(TableCell(half).alignText(TableCell::Align::Center).boldText().text(title)
                            + half.captioned(caption, value));
}

QString TwoColumnForm::holdingRow(const QString &label, const QString &markup, bool boldLabel)
{
    TableCell labelCell = TableCell();
    if (boldLabel)
        labelCell.boldText();
    return TableMarkup::row(labelCell.text(label) + TableCell().holding(markup));
}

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
    page.beginCell(TableCell());
    for (const QString &paragraph : paragraphs)
        page.paragraph(Paragraph(), paragraph);
    page.endCell();
    page.endRow();
}
