#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The tables of report markup read back into their cells, so that a test
// names the cell it checks (its text, spans, width, shade) instead of
// comparing markup strings. Tables inside a cell count with that cell: its
// text holds theirs.
class MarkupCells
{
public:
    struct Cell
    {
        // The texts of the cell's paragraphs, one a line, their entities read.
        QString text;
        // The number of its paragraphs.
        int paragraphs = 0;
        int colSpan = 1;
        int rowSpan = 1;
        // The width in percent of the table's; 0 for none.
        int width = 0;
        bool shaded = false;
        // The paragraph's alignment ("left", "center", "right"), else the
        // cell's; empty for none.
        QString align;
        // The first paragraph or the cell bold.
        bool bold = false;
        // The check boxes, in order: true for one ticked.
        QList<bool> checks;
        // Every attribute of the cell as written.
        QMap<QString, QString> attributes;
        // The attributes of each of its paragraphs, in order.
        QList<QMap<QString, QString>> paragraphAttributes;
    };
    struct Row
    {
        bool head = false;
        QList<Cell> cells;
        // A group's band (PageContent::BandRow), kept with the row after it.
        bool band = false;
    };
    using Table = QList<Row>;

    // The tables of the markup that stand outside any cell, in order.
    static QList<Table> tables(const QString &markup);
    // The first table of the markup with a cell whose text begins with the
    // given text; empty for none.
    static Table tableWith(const QString &markup, const QString &cellText);
    // The texts of a row's cells, in order.
    static QStringList texts(const Row &row);
    // The texts of a table's rows, each its cells' texts.
    static QList<QStringList> texts(const Table &table);
    // The widths of a row's cells, in order; 0 for none.
    static QList<int> widths(const Row &row);
    // The attributes of a tag's inside ("td width='10%' colspan=\"2\"").
    static QMap<QString, QString> attributes(QStringView tag);

private:
    static Cell cellOf(const QMap<QString, QString> &attributes, QStringView inside);
};
