#pragma once

#include "helper_global.h"

#include "TableCell.h"

#include "KestrionContentWriter.h"

#include <QList>
#include <QString>
#include <QVariant>

// A document's table declared by its columns: each column once, with the
// captions of its head (those of the groups above it, its own last), the
// width it asks, how its values stand and whether they are summed. The head
// rows and their spans are made from the declaration: columns side by side
// under the same caption at the same row share one cell across them, a
// column's own caption reaches down to the last head row, and a group's
// cell is as high as leaves its columns' captions the rows below it.
//
//     const ColumnTable masses({
//         {{{"Data"}}, 10, Align::Center},
//         {{{"Masa [Mg]", Bold}, {"przyjęta"}}, 8, Align::Right, Sums},
//         {{{"Masa [Mg]", Bold}, {"przekazana"}}, 8, Align::Right, Sums},
//     });
//     masses.writeHead(writer);      // two head rows: "Data" two rows high
//     ColumnTable::Rows rows = masses.rows(writer);
//     rows.write({date, accepted, transferred});
class HELPER_EXPORT ColumnTable
{
public:
    using Align = TableCell::Align;
    enum CaptionLook { Plain, Bold };
    enum Summing { NotSummed, Sums };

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
        void write(const QVariantList &values);

    private:
        friend class ColumnTable;
        Rows(Kestrion::ContentWriter &writer, QList<Kestrion::ContentWriter::Look> looks);

        Kestrion::ContentWriter &m_writer;
        QList<Kestrion::ContentWriter::Look> m_looks;
    };
    Rows rows(Kestrion::ContentWriter &writer) const;

    // The paragraph look of an alignment.
    static Kestrion::TextStyle textStyle(Align align);

private:
    QList<Column> m_columns;
    int m_headRows = 1;
};
