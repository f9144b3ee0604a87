#pragma once

#include "kestrion_global.h"

#include "KestrionCellStyle.h"
#include "KestrionReportContent.h"
#include "KestrionTextStyle.h"

#include <QColor>
#include <QList>
#include <QString>

namespace Kestrion {

// Writes a report's typed content (ReportContent) element by element, in the
// order the report shows them: frames of blocks, tables of rows of cells,
// each cell of blocks. Elements are appended and never changed, so a long
// report is written once at the size its elements take.
//
//     ContentWriter writer;
//     writer.beginFrame(ContentWriter::Content);
//     writer.text(TextStyle().fontSize(11).bold(), QStringLiteral("Karta"));
//     writer.beginTable();
//     writer.beginRow(ContentWriter::HeadRow);
//     writer.cell(CellStyle().width(50), TextStyle().bold(), QStringLiteral("Kod"));
//     …
//     writer.endRow();
//     writer.endTable();
//     writer.endFrame();
//     report.setContent(writer.content());
class KESTRION_EXPORT ContentWriter
{
public:
    // The frames of a report: the content, paginated; a header and a footer
    // repeated on every sheet; a watermark drawn under every sheet.
    enum Frame { Content, Header, Footer, Watermark };
    // A row as the table treats it: a plain row, a row of the table's head
    // (repeated at the top of every later sheet the table runs over), a
    // group's band (kept on the sheet of the row after it).
    enum Row { PlainRow, HeadRow, BandRow };

    ContentWriter();
    /// Goes on writing after what the content holds.
    explicit ContentWriter(ReportContent const &content);
    /// The same, taking the content over: where nothing else shares it, what follows is written
    /// into it without a copy of what it holds.
    explicit ContentWriter(ReportContent &&content);

    /// Begins a frame; spacing is the room between a content frame's blocks, in device units.
    void beginFrame(Frame frame, int spacing = 0);
    /// Begins a watermark: its blocks drawn in a grid of rows and columns, turned and see-through.
    void beginWatermark(int rows, int columns, int rotation, float opacity);
    void endFrame();

    /// A paragraph of the text in the style: a line per line of the text.
    void text(TextStyle const &style, QString const &text);
    /// A check box of the side in device units, ticked or empty.
    void check(bool checked, int size = 30);
    /// A page break.
    void pageBreak();
    /// A picture of the file, its width and height in device units (-1: its own), scaled.
    void image(QString const &source, int width = -1, int height = -1, float scale = 1);
    /// A box of the colour and height (a test of the layout).
    void testBox(QColor const &color, int height);
    /// Rich text, the HTML given.
    void richText(QString const &html);

    /// Begins a table: its cells' frame (drawn where above 0) and padding, in device units.
    void beginTable(double border = 1, int padding = 5);
    void endTable();
    /// Begins a row of the table.
    void beginRow(Row row = PlainRow);
    void endRow();
    /// Begins a cell of the row; its blocks follow.
    void beginCell(CellStyle const &style);
    void endCell();
    /// A cell of one paragraph: beginCell, text, endCell.
    void cell(CellStyle const &style, TextStyle const &textStyle, QString const &text);
    /// A cell of no block.
    void emptyCell(CellStyle const &style);

    // The looks of a cell of one paragraph as this writer numbers them: a
    // table of many rows names each column's looks once (look) and then
    // writes its cells by them, without comparing the looks at every cell.
    struct Look
    {
        int cell = 0;
        int text = 0;
    };
    /// Returns the writer's numbers of the looks.
    Look look(CellStyle const &style, TextStyle const &textStyle);
    /// A cell of one paragraph of the looks, as cell() writes it.
    void cell(Look const &look, QString const &text);

    /// Returns what was written so far, shared; the writer goes on after it. What it writes next
    /// copies what it holds while the content returned lives: once done, take the content instead.
    ReportContent content() const { return m_content; }
    /// Hands over what was written, without a copy, leaving the writer empty: every table begun
    /// is dropped, and what it writes next begins a content of its own.
    ReportContent takeContent();
    /// Returns the bytes written so far.
    qsizetype position() const;
    /// Returns what was written so far with every table begun ended there, as though its rows
    /// ended with the last one written: the start of a longer content, written between rows. The
    /// writer goes on as it was.
    ReportContent contentEndingTables() const;

private:
    int textStyleNumber(TextStyle const &style);
    int cellStyleNumber(CellStyle const &style);

    // A table begun and not ended: where its start is, its rows so far, its
    // last row asking a width.
    struct OpenTable
    {
        qsizetype begin = 0;
        int rows = 0;
        int widthRow = -1;
    };

    ReportContent m_content;
    QList<OpenTable> m_tables;
};

} // namespace Kestrion
