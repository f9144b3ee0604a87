/*
 * Appends each element to the content's bytes as an opcode followed by its fields, in the order
 * ContentReader takes them. Styles go into lists beside the bytes, and the elements carry only
 * their numbers. The calls are not checked for order: a missing end call shows only when the
 * content is read. Open tables are kept on a stack, because two fields at a table's start can be
 * filled in only when it ends.
 */
#include "KestrionContentWriter.h"

#include "KestrionContentCodec_p.h"
#include "KestrionContentData_p.h"

#include <utility>

namespace Kestrion {

ContentWriter::ContentWriter() = default;

ContentWriter::ContentWriter(ReportContent const &content)
    : m_content(content)
{
}

ContentWriter::ContentWriter(ReportContent &&content)
    : m_content(std::move(content))
{
}

// The open tables are dropped because their offsets point into the content given away. The writer
// goes on with an empty content, so a Look made earlier no longer fits it.
ReportContent ContentWriter::takeContent()
{
    m_tables.clear();
    return std::exchange(m_content, ReportContent());
}

qsizetype ContentWriter::position() const
{
    return m_content.d->bytes.size();
}

// Works on a copy of the writer, so the tables stay open in this one and writing can go on. Only
// tables are ended: a row, cell or frame still open stays open in the result.
ReportContent ContentWriter::contentEndingTables() const
{
    ContentWriter ended(*this);
    while (!ended.m_tables.isEmpty())
        ended.endTable();
    return ended.m_content;
}

// A style's number is its index in the list, which is how the reader finds it, so styles are only
// ever appended. With three styles listed, an equal one gets its old number and a new one gets 3.
// An empty hash is first refilled from the list; otherwise known styles would be added again.
int ContentWriter::textStyleNumber(TextStyle const &style)
{
    ContentData &data = *m_content.d;
    if (data.textStyleNumbers.isEmpty()) {
        for (int number = 0; number < data.textStyles.size(); ++number)
            data.textStyleNumbers.insert(data.textStyles.at(number), number);
    }
    const auto found = data.textStyleNumbers.constFind(style);
    if (found != data.textStyleNumbers.cend())
        return *found;
    const int number = int(data.textStyles.size());
    data.textStyles.append(style);
    data.textStyleNumbers.insert(style, number);
    return number;
}

int ContentWriter::cellStyleNumber(CellStyle const &style)
{
    ContentData &data = *m_content.d;
    if (data.cellStyleNumbers.isEmpty()) {
        for (int number = 0; number < data.cellStyles.size(); ++number)
            data.cellStyleNumbers.insert(data.cellStyles.at(number), number);
    }
    const auto found = data.cellStyleNumbers.constFind(style);
    if (found != data.cellStyleNumbers.cend())
        return *found;
    const int number = int(data.cellStyles.size());
    data.cellStyles.append(style);
    data.cellStyleNumbers.insert(style, number);
    return number;
}

void ContentWriter::beginFrame(Frame frame, int spacing)
{
    QByteArray &bytes = m_content.d->bytes;
    bytes.append(char(ContentCodec::FrameBegin));
    bytes.append(char(frame));
    // Spacing is written for this kind alone, as the reader expects it for no other.
    if (frame == Content)
        ContentCodec::putNumber(bytes, quint64(qMax(0, spacing)));
}

void ContentWriter::beginWatermark(int rows, int columns, int rotation, float opacity)
{
    QByteArray &bytes = m_content.d->bytes;
    bytes.append(char(ContentCodec::FrameBegin));
    bytes.append(char(ContentCodec::WatermarkFrame));
    ContentCodec::putNumber(bytes, quint64(qMax(1, rows)));
    ContentCodec::putNumber(bytes, quint64(qMax(1, columns)));
    ContentCodec::putSigned(bytes, rotation);
    ContentCodec::putRaw(bytes, opacity);
}

void ContentWriter::endFrame()
{
    m_content.d->bytes.append(char(ContentCodec::FrameEnd));
}

void ContentWriter::text(TextStyle const &style, QString const &text)
{
    const int number = textStyleNumber(style);
    QByteArray &bytes = m_content.d->bytes;
    bytes.append(char(ContentCodec::Text));
    ContentCodec::putNumber(bytes, quint64(number));
    ContentCodec::putText(bytes, text);
}

void ContentWriter::check(bool checked, int size)
{
    QByteArray &bytes = m_content.d->bytes;
    bytes.append(char(ContentCodec::Check));
    ContentCodec::putNumber(bytes, quint64(qMax(0, size)));
    bytes.append(char(checked ? 1 : 0));
}

void ContentWriter::pageBreak()
{
    m_content.d->bytes.append(char(ContentCodec::Break));
}

void ContentWriter::image(QString const &source, int width, int height, float scale)
{
    QByteArray &bytes = m_content.d->bytes;
    bytes.append(char(ContentCodec::Image));
    ContentCodec::putText(bytes, source);
    // A negative size is stored as -1, so -20 and -1 read the same, while 0 stays 0.
    ContentCodec::putSigned(bytes, qMax(-1, width));
    ContentCodec::putSigned(bytes, qMax(-1, height));
    ContentCodec::putRaw(bytes, scale);
}

void ContentWriter::testBox(QColor const &color, int height)
{
    QByteArray &bytes = m_content.d->bytes;
    bytes.append(char(ContentCodec::TestBox));
    ContentCodec::putRaw(bytes, color.isValid() ? color.rgba() : 0u);
    bytes.append(char(color.isValid() ? 1 : 0));
    ContentCodec::putNumber(bytes, quint64(qMax(0, height)));
}

void ContentWriter::richText(QString const &html)
{
    QByteArray &bytes = m_content.d->bytes;
    bytes.append(char(ContentCodec::RichText));
    ContentCodec::putText(bytes, html);
}

void ContentWriter::beginTable(double border, int padding)
{
    QByteArray &bytes = m_content.d->bytes;
    // The offset is that of the TableBegin byte, taken before it is appended. The two zeros below
    // have a fixed width, so endTable can overwrite them without moving the bytes after them.
    m_tables.append(OpenTable{bytes.size(), 0, -1});
    bytes.append(char(ContentCodec::TableBegin));
    ContentCodec::putRaw(bytes, border);
    ContentCodec::putNumber(bytes, quint64(qMax(0, padding)));
    ContentCodec::putRaw(bytes, qint64(0));
    ContentCodec::putRaw(bytes, qint32(0));
}

// TableEnd is appended before the size is taken, so the end noted lies just past it and a jump
// there lands on the next element. The row is stored plus one: 0 means that no cell asked a width,
// 3 that the third row was the last to.
void ContentWriter::endTable()
{
    QByteArray &bytes = m_content.d->bytes;
    bytes.append(char(ContentCodec::TableEnd));
    if (m_tables.isEmpty())
        return;
    const OpenTable table = m_tables.takeLast();
    // Where the table ends and its last row asking a width, after its border and padding.
    ContentCodec::Cursor fields(bytes, table.begin + 1);
    fields.raw<double>();
    fields.number();
    ContentCodec::patchRaw(bytes, fields.position(), qint64(bytes.size()));
    ContentCodec::patchRaw(bytes, fields.position() + ContentCodec::TableEndBytes, qint32(table.widthRow + 1));
}

void ContentWriter::beginRow(Row row)
{
    QByteArray &bytes = m_content.d->bytes;
    bytes.append(char(ContentCodec::RowBegin));
    bytes.append(char(row == HeadRow  ? ContentCodec::RowHeader
                      : row == BandRow ? ContentCodec::RowKeepWithNext
                                       : 0));
    // Counts for the innermost open table, so rows of a nested table do not shift the numbers of
    // the outer one.
    if (!m_tables.isEmpty())
        ++m_tables.last().rows;
}

void ContentWriter::endRow()
{
    m_content.d->bytes.append(char(ContentCodec::RowEnd));
}

void ContentWriter::beginCell(CellStyle const &style)
{
    const int number = cellStyleNumber(style);
    QByteArray &bytes = m_content.d->bytes;
    bytes.append(char(ContentCodec::CellBegin));
    ContentCodec::putNumber(bytes, quint64(number));
    // Later rows overwrite this, so the last row with a width remains; in the third row, rows is 3
    // and 2 is kept.
    if (style.width() >= 0 && !m_tables.isEmpty())
        m_tables.last().widthRow = m_tables.last().rows - 1;
}

void ContentWriter::endCell()
{
    m_content.d->bytes.append(char(ContentCodec::CellEnd));
}

void ContentWriter::cell(CellStyle const &style, TextStyle const &textStyle, QString const &text)
{
    beginCell(style);
    this->text(textStyle, text);
    endCell();
}

void ContentWriter::emptyCell(CellStyle const &style)
{
    beginCell(style);
    endCell();
}

ContentWriter::Look ContentWriter::look(CellStyle const &style, TextStyle const &textStyle)
{
    return Look{cellStyleNumber(style), textStyleNumber(textStyle)};
}

// Writes the same bytes as beginCell, text and endCell, but without looking the styles up again.
// The numbers must come from look() on this content, since the cell number is used as an index
// into its list.
void ContentWriter::cell(Look const &look, QString const &text)
{
    QByteArray &bytes = m_content.d->bytes;
    bytes.append(char(ContentCodec::CellBegin));
    ContentCodec::putNumber(bytes, quint64(look.cell));
    if (!m_tables.isEmpty() && m_content.d->cellStyles.at(look.cell).width() >= 0)
        m_tables.last().widthRow = m_tables.last().rows - 1;
    bytes.append(char(ContentCodec::Text));
    ContentCodec::putNumber(bytes, quint64(look.text));
    ContentCodec::putText(bytes, text);
    bytes.append(char(ContentCodec::CellEnd));
}

} // namespace Kestrion
