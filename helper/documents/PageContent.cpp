/*
 * Turns the attribute strings gathered by TableCell and Paragraph into cell and text styles and
 * passes these, with the plain text, to one content writer. The constructor opens the content
 * frame; tables, rows and cells must be begun and ended in nested order inside it; takeBody closes
 * the frame and hands the content over. While rows are still being written, the body so far can be
 * offered to PageStart with its open tables ended, and the writing goes on after it.
 */
#include "PageContent.h"

#include "PageStart.h"

#include "Document.h"
#include "Paragraph.h"
#include "ReportEnvelope.h"
#include "TableCell.h"

#include "KestrionCellStyle.h"
#include "KestrionTextStyle.h"

#include <QColor>

namespace {

// Calls take(name, value) for each attribute of the markup builders'
// attributes, " name='value'" one after the other.
template<typename Take>
void eachAttribute(const QString &attributes, Take take)
{
    // For " width='20%' align='left'" the first pass takes the name between the start and "='",
    // trimmed of its space, and the value 20%, then goes on after the closing quote. The first
    // apostrophe ends a value, so a value cannot hold one. An attribute left unfinished ends the
    // walk.
    qsizetype at = 0;
    while (at < attributes.size()) {
        const qsizetype equals = attributes.indexOf(QLatin1String("='"), at);
        if (equals < 0)
            break;
        const qsizetype end = attributes.indexOf(QLatin1Char('\''), equals + 2);
        if (end < 0)
            break;
        take(QStringView(attributes).mid(at, equals - at).trimmed(),
             QStringView(attributes).mid(equals + 2, end - equals - 2));
        at = end + 1;
    }
}

// The alignment of a cell's words ("left", "top center", …), as the report reads them.
Qt::Alignment cellAlignment(QStringView words)
{
    // The words add up: "top center" gives AlignTop with AlignHCenter. An unknown word adds
    // nothing, and no words at all give an empty alignment.
    Qt::Alignment alignment;
    for (const QStringView word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("left"))
            alignment |= Qt::AlignLeft;
        else if (word == QLatin1String("center"))
            alignment |= Qt::AlignHCenter;
        else if (word == QLatin1String("right"))
            alignment |= Qt::AlignRight;
        else if (word == QLatin1String("top"))
            alignment |= Qt::AlignTop;
        else if (word == QLatin1String("middle"))
            alignment |= Qt::AlignVCenter;
        else if (word == QLatin1String("bottom"))
            alignment |= Qt::AlignBottom;
    }
    return alignment;
}

Qt::Alignment textAlignment(QStringView word)
{
    if (word == QLatin1String("right"))
        return Qt::AlignRight;
    if (word == QLatin1String("center"))
        return Qt::AlignHCenter;
    if (word == QLatin1String("justify"))
        return Qt::AlignJustify;
    // "left" and any word not known above both end here.
    return Qt::AlignLeft;
}

// The paragraph's attributes over the look it starts from.
Kestrion::TextStyle paragraphStyle(Kestrion::TextStyle style, const QString &attributes)
{
    // The style is a copy of the look it starts from, so what the attributes do not name keeps the
    // starting look. An unknown name stops a build with assertions and is passed over in one
    // without.
    eachAttribute(attributes, [&style](QStringView name, QStringView value) {
        // Read for every attribute, before its name is known; a word such as "center" gives 0
        // here, which its own branch does not use.
        const int number = value.toInt();
        if (name == QLatin1String("bold"))
            style.bold(value == QLatin1String("1"));
        else if (name == QLatin1String("italic"))
            style.italic(value == QLatin1String("1"));
        else if (name == QLatin1String("rotate"))
            style.rotated(value == QLatin1String("1"));
        else if (name == QLatin1String("align"))
            style.align(textAlignment(value));
        else if (name == QLatin1String("font-size"))
            style.fontSize(number);
        else if (name == QLatin1String("spacing-top"))
            style.spacingTop(number);
        else if (name == QLatin1String("spacing-bottom"))
            style.spacingBottom(number);
        else if (name == QLatin1String("spacing-left"))
            style.spacingLeft(number);
        else if (name == QLatin1String("spacing-right"))
            style.spacingRight(number);
        else
            Q_ASSERT_X(false, "PageContent", "a paragraph's attribute the typed page does not write");
    });
    return style;
}

} // namespace

PageContent::PageContent()
{
    m_writer.beginFrame(Kestrion::ContentWriter::Content);
}

Kestrion::CellStyle PageContent::cellStyle(const TableCell &look)
{
    Kestrion::CellStyle style;
    eachAttribute(look.m_attributes, [&style](QStringView name, QStringView value) {
        const int number = value.toInt();
        // The percent sign is cut first because toInt gives 0 for "20%"; "20%" and "20" both set
        // 20.
        if (name == QLatin1String("width"))
            style.width(value.chopped(value.endsWith(QLatin1Char('%')) ? 1 : 0).toInt());
        else if (name == QLatin1String("colspan"))
            style.columnSpan(number);
        else if (name == QLatin1String("rowspan"))
            style.rowSpan(number);
        else if (name == QLatin1String("height"))
            style.height(number);
        else if (name == QLatin1String("padding"))
            style.padding(number);
        else if (name == QLatin1String("border"))
            style.border(number);
        else if (name == QLatin1String("background-color"))
            style.background(QColor::fromString(value));
        else if (name == QLatin1String("align"))
            style.align(cellAlignment(value));
        else
            Q_ASSERT_X(false, "PageContent", "a cell's attribute the typed page does not write");
    });
    return style;
}

Kestrion::TextStyle PageContent::textStyle(const TableCell &look)
{
    return paragraphStyle(ReportEnvelope::paragraphStyle(), look.m_paragraph);
}

Kestrion::TextStyle PageContent::textStyle(const Paragraph &look)
{
    // Levels from 1 up start from the heading style of that level, and 0 from the plain paragraph;
    // the paragraph's own attributes are then laid over either.
    const Kestrion::TextStyle start = look.m_level > 0 ? ReportEnvelope::headingStyle(look.m_level)
                                                       : ReportEnvelope::paragraphStyle();
    // A paragraph has no cell to style, so cell attributes in its look, such as a width, would be
    // lost without a sign.
    Q_ASSERT(look.m_look.m_attributes.isEmpty());
    return paragraphStyle(start, look.m_look.m_paragraph);
}

void PageContent::paragraph(const Paragraph &look, const QString &text)
{
    m_writer.text(textStyle(look), text);
}

void PageContent::paragraphValue(const Paragraph &look, const QVariant &value)
{
    paragraph(look, Document::valueText(value));
}

void PageContent::pageBreak()
{
    m_writer.pageBreak();
}

void PageContent::beginTable()
{
    m_writer.beginTable();
}

void PageContent::endTable()
{
    m_writer.endTable();
}

void PageContent::beginRow(Row row)
{
    m_writer.beginRow(row);
}

void PageContent::endRow()
{
    m_writer.endRow();
}

void PageContent::cell(const TableCell &look, const QString &text)
{
    m_writer.cell(cellStyle(look), textStyle(look), text);
}

void PageContent::valueCell(const TableCell &look, const QVariant &value)
{
    cell(look, Document::valueText(value));
}

void PageContent::captionedCell(const TableCell &look, const QString &caption, const QVariant &value)
{
    // One look serves three times: its cell attributes style the cell, its paragraph attributes
    // both the caption and the value.
    beginCell(look);
    cellParagraph(look, caption);
    cellParagraph(look, Document::valueText(value));
    endCell();
}

void PageContent::beginCell(const TableCell &look)
{
    m_writer.beginCell(cellStyle(look));
}

void PageContent::cellParagraph(const TableCell &look, const QString &text)
{
    m_writer.text(textStyle(look), text);
}

void PageContent::endCell()
{
    m_writer.endCell();
}

Kestrion::ReportContent PageContent::takeBody()
{
    // The frame is ended only on the first call. The flag also stops later offers, which would
    // otherwise read a writer already emptied.
    if (!m_ended) {
        m_writer.endFrame();
        m_ended = true;
    }
    return m_writer.takeContent();
}

void PageContent::offerStart()
{
    // The order of the tests matters: the row is counted only while offers are still possible, and
    // PageStart is asked only once the count is reached. If no start is wanted then, the count to
    // reach stays and PageStart is asked again at the next row.
    if (m_ended || m_nextOffer > LastOffer || ++m_offerRows < m_nextOffer || !PageStart::wanted())
        return;
    // The rows are counted over the whole page and not reset, so the counts to reach are 32, 64,
    // 128 and on to 4096. Doubling that last one gives 8192, above LastOffer, which ends the
    // offers after eight at most.
    m_nextOffer *= 2;
    offerStartHere();
}

void PageContent::beginTable(int border, int padding)
{
    m_writer.beginTable(border, padding);
}

void PageContent::emptyCell(const TableCell &look)
{
    m_writer.emptyCell(cellStyle(look));
}

void PageContent::checkBox(int checked, int size)
{
    // Only 1 ticks the box; 0, negative numbers and 2 leave it empty.
    m_writer.check(checked == 1, size);
}

void PageContent::plainRow(const QVariantList &values)
{
    // The look is made once, from a cell without attributes, and shared by the whole row, so the
    // styles are not worked out again for each value.
    const Kestrion::ContentWriter::Look look = m_writer.look(cellStyle(TableCell()), textStyle(TableCell()));
    m_writer.beginRow(PlainRow);
    // Strings skip valueText; a null string so prints as empty text.
    for (const QVariant &value : values)
        m_writer.cell(look, value.typeId() == QMetaType::QString ? value.toString() : Document::valueText(value));
    m_writer.endRow();
}

void PageContent::cellRow(const TableCell &look, const QString &text, Row row)
{
    beginRow(row);
    cell(look, text);
    endRow();
}

void PageContent::formTitleRow(int columns, const QString &title, Row row)
{
    cellRow(TableCell().colSpan(columns).boldText().alignText(TableCell::Align::Center), title, row);
}

void PageContent::offerStartHere()
{
    // Asked here as well because this can be called directly, without the tests of offerStart. A
    // direct call neither counts a row nor moves the next count.
    if (m_ended || !PageStart::wanted())
        return;
    PageStart::offer(m_writer.contentEndingTables());
}
