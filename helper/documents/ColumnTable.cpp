/*
 * Lays out a table from its column declarations and prints it through a content writer. The
 * constructor works out the head's height, writeHead turns captions into spanning cells and leaves
 * the table open, and rows() hands out a Rows object that prints data rows and then their sums.
 * Positions puts a statement's row into column order, the order Rows::write expects. Rows refers
 * to the table and the writer without copying them, so both must outlive it.
 */
#include "ColumnTable.h"

#include "Document.h"

#include <QColor>

#include <utility>

namespace {

// The paragraphs of the documents: 8 points.
const int TextSize = 8;

// The number of columns from `from` on whose captions at the row equal
// those of column `from` down to that row (a group over them, or one column).
int spanAt(const QList<ColumnTable::Column> &columns, int from, int row)
{
    int span = 1;
    const auto sameDownTo = [&](const ColumnTable::Column &a, const ColumnTable::Column &b) {
        // A column whose captions end above this row ends the run.
        if (a.head.size() <= row || b.head.size() <= row)
            return false;
        // Compared from the top row down, so equal captions under different groups stay separate
        // cells. Looks are not compared.
        for (int at = 0; at <= row; ++at) {
            if (a.head.at(at).text != b.head.at(at).text)
                return false;
        }
        return true;
    };
    while (from + span < columns.size() && sameDownTo(columns.at(from), columns.at(from + span)))
        ++span;
    return span;
}

// The rows a column's captions from `level` on take at least: one each.
int captionsBelow(const ColumnTable::Column &column, int level)
{
    return int(column.head.size()) - level;
}

} // namespace

ColumnTable::Caption::Caption(const char *text, CaptionLook look)
    : text(QString::fromUtf8(text))
    , look(look)
{
}

ColumnTable::Caption::Caption(const QString &text, CaptionLook look)
    : text(text)
    , look(look)
{
}

ColumnTable::ColumnTable(QList<Column> columns)
    : m_columns(std::move(columns))
{
    // The count starts at 1, so a table without captions still has one head row.
    for (const Column &column : m_columns)
        m_headRows = qMax(m_headRows, int(column.head.size()));
}

QList<int> ColumnTable::summedColumns() const
{
    QList<int> summed;
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns.at(column).summing == Sums)
            summed.append(column);
    }
    return summed;
}

void ColumnTable::setCaption(int column, const QString &caption)
{
    // An index out of range, or a column without captions, is passed over silently. Only the text
    // changes, so the head keeps its height.
    if (column >= 0 && column < m_columns.size() && !m_columns.at(column).head.isEmpty())
        m_columns[column].head.last().text = caption;
}

void ColumnTable::setSumFormat(const Format &format)
{
    for (Column &column : m_columns) {
        if (column.summing == Sums && !column.format)
            column.format = format;
    }
}

int ColumnTable::indexOf(const QString &source) const
{
    // Columns of no value have an empty source too, and an empty name would otherwise match the
    // first of them.
    if (source.isEmpty())
        return -1;
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_columns.at(column).source == source)
            return column;
    }
    return -1;
}

QStringList ColumnTable::fields(const QSqlRecord &record) const
{
    QStringList fields;
    for (const Column &column : m_columns) {
        if (!column.source.isEmpty() && record.contains(column.source))
            fields.append(column.source);
    }
    return fields;
}

ColumnTable::Positions ColumnTable::positions(const QSqlRecord &shape) const
{
    Positions positions;
    positions.m_fields.reserve(m_columns.size());
    for (const Column &column : m_columns)
        positions.m_fields.append(column.source.isEmpty() ? -1 : shape.indexOf(column.source));
    return positions;
}

// The list is always as long as the columns the positions were made for, with nulls filling gaps,
// so later values keep their column.
QVariantList ColumnTable::Positions::values(const QVariantList &row) const
{
    QVariantList values;
    values.reserve(m_fields.size());
    for (const int field : m_fields)
        values.append(field < 0 || field >= row.size() ? QVariant() : row.at(field));
    return values;
}

Kestrion::TextStyle ColumnTable::textStyle(Align align)
{
    Kestrion::TextStyle style;
    style.fontSize(TextSize);
    if (align == Align::Center)
        style.align(Qt::AlignHCenter);
    else if (align == Align::Right)
        style.align(Qt::AlignRight);
    return style;
}

// For the heads {Data}, {Masa, przyjęta}, {Masa, przekazana} there are two head rows. In row 0
// Data has nothing below it and gets height 2 - 0 - 0 = 2; Masa spans two columns, leaves one row
// below and gets height 2 - 0 - 1 = 1. Row 1 skips the first column, whose next start is row 2,
// and writes the two own captions.
void ColumnTable::writeHead(Kestrion::ContentWriter &writer, double border, int padding) const
{
    writer.beginTable(border, padding);
    // Where each column's next caption stands: its caption index and the head row it starts at.
    QList<int> caption(m_columns.size(), 0);
    QList<int> startRow(m_columns.size(), 0);
    const QColor shade(QLatin1String(TableCell::Shade));
    for (int row = 0; row < m_headRows; ++row) {
        writer.beginRow(Kestrion::ContentWriter::HeadRow);
        for (int column = 0; column < m_columns.size();) {
            const Column &declared = m_columns.at(column);
            const int level = caption.at(column);
            // Skipped when a cell from a row above still covers this one, or when the column has
            // no captions left.
            if (startRow.at(column) != row || level >= declared.head.size()) {
                ++column;
                continue;
            }
            // A group's cell spans the columns under it; the cell of a column's own caption
            // reaches the last head row, a group's leaves a row to each caption below it.
            const bool own = level == declared.head.size() - 1;
            const int span = own ? 1 : spanAt(m_columns, column, level);
            int below = 0;
            // The deepest column under the group decides, so that each one has a row for every
            // caption it still needs.
            for (int under = column; under < column + span; ++under)
                below = qMax(below, captionsBelow(m_columns.at(under), level + 1));
            const int height = m_headRows - row - below;
            Kestrion::CellStyle cell;
            cell.rowSpan(height).columnSpan(span);
            if (m_headLook == ShadedHead)
                cell.background(shade);
            if (own)
                cell.width(declared.width);
            // A group takes its text and look from its leftmost column.
            const Caption &shown = declared.head.at(level);
            const Align along = own && m_headLook == PlainHead ? Align::Left : Align::Center;
            writer.cell(cell, textStyle(along).bold(shown.look == Bold), shown.text);
            // Every column under the cell moves on together, so the group is not written again for
            // its other columns.
            for (int under = column; under < column + span; ++under) {
                caption[under] = level + 1;
                startRow[under] = row + height;
            }
            column += span;
        }
        writer.endRow();
    }
}

ColumnTable::Rows ColumnTable::rows(Kestrion::ContentWriter &writer) const
{
    QList<Kestrion::ContentWriter::Look> looks;
    looks.reserve(m_columns.size());
    for (const Column &column : m_columns)
        looks.append(writer.look(Kestrion::CellStyle(), textStyle(column.align)));
    return Rows(writer, *this, std::move(looks));
}

// m_sums is sized from m_looks, not from the parameter, which has been moved from by then; this
// relies on m_looks being declared first.
ColumnTable::Rows::Rows(Kestrion::ContentWriter &writer, const ColumnTable &table,
                        QList<Kestrion::ContentWriter::Look> looks)
    : m_writer(writer)
    , m_table(table)
    , m_looks(std::move(looks))
    , m_sums(m_looks.size())
{
}

// The sums are not reset, so a second call prints running totals. A format receives a Decimal here
// but the row's own value in write, and has to cope with both.
void ColumnTable::Rows::writeSums(const QString &caption)
{
    m_writer.beginRow();
    for (int column = 0; column < m_looks.size(); ++column) {
        const Column &declared = m_table.column(column);
        QString text;
        // The caption takes the first column even if that column is summed.
        if (column == 0)
            text = caption;
        else if (declared.summing == Sums)
            text = declared.format ? declared.format(m_sums.at(column).variant())
                                   : Document::valueText(m_sums.at(column).variant());
        m_writer.cell(m_looks.at(column), text);
    }
    m_writer.endRow();
}

// Sums are taken from the printed text: with a format of two decimals, 1.005 twice prints 1,01 and
// 1,01 and sums to 2,02, not 2,01. A summed column's format must therefore print a plain number,
// as text that Decimal::fromText cannot read adds 0.
void ColumnTable::Rows::write(const QVariantList &values)
{
    m_writer.beginRow();
    for (int column = 0; column < m_looks.size(); ++column) {
        QString text;
        const Column &declared = m_table.column(column);
        if (column < values.size()) {
            const QVariant &value = values.at(column);
            // A null never reaches the format, so formats need not handle it.
            if (declared.format && !value.isNull())
                text = declared.format(value);
            else
                text = value.typeId() == QMetaType::QString ? value.toString() : Document::valueText(value);
        }
        // The sums add what the rows print, so that they match the cells.
        if (declared.summing == Sums && !text.isEmpty())
            m_sums[column] += Decimal::fromText(text);
        m_writer.cell(m_looks.at(column), text);
    }
    m_writer.endRow();
}
