#pragma once

#include "helper_global.h"

#include "Decimal.h"
#include "TableCell.h"

#include "KestrionContentWriter.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// A document's table declared by its columns: each column once, with the
// captions of its head (those of the groups above it, its own last), the
// width it asks, how its values stand and whether they are summed. The head
// rows and their spans are made from the declaration: columns side by side
// under the same caption at the same row share one cell across them, a
// column's own caption reaches down to the last head row, and a group's
// cell is as high as leaves its columns' captions the rows below it.
//
// A column names the value it prints (its source): a column of the
// statement the rows are read with, or a name of the document's own for a
// value it works out itself. The statement's list of columns is made from
// the declaration (fields), and a row is written from a record by the
// names, so that no list of columns is kept in step with another by
// position.
//
//     const ColumnTable masses({
//         {{{"Data"}}, 10, Align::Center},
//         {{{"Masa [Mg]", Bold}, {"przyjęta"}}, 8, Align::Right, Sums},
//         {{{"Masa [Mg]", Bold}, {"przekazana"}}, 8, Align::Right, Sums},
//     });
//     masses.writeHead(writer);      // two head rows: "Data" two rows high
//     ColumnTable::Rows rows = masses.rows(writer);
//     rows.write({date, accepted, transferred});
//     rows.writeSums(QStringLiteral("SUMA"));
class HELPER_EXPORT ColumnTable
{
public:
    using Align = TableCell::Align;
    enum CaptionLook { Plain, Bold };
    enum Summing { NotSummed, Sums };
    // The text a value prints; none prints a text as it stands, any other
    // value as Document::valueText prints it.
    using Format = std::function<QString(const QVariant &)>;

    // One caption of a column's head.
    struct Caption
    {
        Caption(const char *text, CaptionLook look = Plain);
        Caption(const QString &text, CaptionLook look = Plain);
        QString text;
        CaptionLook look = Plain;
    };

    struct Column
    {
        // The captions from the top row down, the column's own last.
        QList<Caption> head;
        // In per cent of the table's width; -1 asks none.
        int width = -1;
        // How the column's values stand in their cells.
        Align align = Align::Left;
        // Whether a sum row adds the column's values up.
        Summing summing = NotSummed;
        // The name of the value the column prints: a column of the statement
        // its rows are read with, or a name of the document's own; empty for
        // a column of no value.
        QString source;
        // How its values print.
        Format format;
    };

    explicit ColumnTable(QList<Column> columns);

    int columnCount() const { return int(m_columns.size()); }
    Column const &column(int index) const { return m_columns.at(index); }
    // The columns whose values are summed, in order.
    QList<int> summedColumns() const;
    // The number of rows of the head.
    int headRows() const { return m_headRows; }
    // Replaces the caption of a column's own head (a layout's own caption of
    // the first column), its look kept.
    void setCaption(int column, const QString &caption);
    // Gives the columns of no format of their own one, the columns that sum
    // only (a layout's printing of its masses).
    void setSumFormat(const Format &format);

    // The index of the column whose source is the name; -1 for none.
    int indexOf(const QString &source) const;
    // The sources of the columns that the record (a table's or a statement's
    // columns) holds, in column order: what a statement of that table selects
    // for the columns.
    QStringList fields(const QSqlRecord &record) const;

    // Where the columns' sources stand in one shape of row (a statement's
    // columns), found by name once: each row of that shape is then read by
    // position. Rows of another shape feeding the same table (another
    // statement's) are read by positions of their own.
    class HELPER_EXPORT Positions
    {
    public:
        Positions() = default;
        // The values of a row of the shape, given in the shape's order, one a
        // column in column order; null for a column whose source the shape
        // does not hold or the row falls short of.
        QVariantList values(const QVariantList &row) const;
        // The position of a column's source in the shape; -1 for none.
        int field(int column) const { return m_fields.value(column, -1); }

    private:
        friend class ColumnTable;
        // By column, the position of its source in the shape, or -1.
        QList<int> m_fields;
    };
    // The positions of the columns' sources in the shape (its values unread).
    Positions positions(const QSqlRecord &shape) const;

    // Begins the table (its frame and padding in device units) and writes its head rows, marked
    // as the head, which the renderer repeats at the top of every sheet the table runs over.
    void writeHead(Kestrion::ContentWriter &writer, double border = 0.5, int padding = 5) const;

    // Writes the data rows of the table into a writer, each column's looks
    // named once.
    class HELPER_EXPORT Rows
    {
    public:
        // One row of the values, one a column in order; a value beyond those given, or null,
        // prints empty; a text prints as it stands, any other value as Document::valueText
        // prints it.
        // A column's format, where it has one, prints a value not null. The summed
        // columns add up what they print.
        void write(const QVariantList &values);
        // The sum row: the caption in the first column, in each summed column
        // the sum of what its rows printed, as its format prints it.
        void writeSums(const QString &caption);

    private:
        friend class ColumnTable;
        Rows(Kestrion::ContentWriter &writer, const ColumnTable &table,
             QList<Kestrion::ContentWriter::Look> looks);

        Kestrion::ContentWriter &m_writer;
        const ColumnTable &m_table;
        QList<Kestrion::ContentWriter::Look> m_looks;
        // The sums of the columns, by column; those of columns not summed stay 0.
        QList<Decimal> m_sums;
    };
    Rows rows(Kestrion::ContentWriter &writer) const;

    // The paragraph look of an alignment.
    static Kestrion::TextStyle textStyle(Align align);

    // How the head's cells look: shaded, every caption centred (the
    // default); or unshaded, a column's own caption at the left and a
    // group's centred over its columns (the older forms).
    enum HeadLook { ShadedHead, PlainHead };
    void setHeadLook(HeadLook look) { m_headLook = look; }

private:
    QList<Column> m_columns;
    int m_headRows = 1;
    HeadLook m_headLook = ShadedHead;
};
