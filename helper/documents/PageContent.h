#pragma once

#include "helper_global.h"

#include "KestrionContentWriter.h"
#include "KestrionReportContent.h"

#include <QString>
#include <QVariant>

class Paragraph;
class TableCell;

// A page's body written as typed content (Kestrion::ReportContent), for
// PageEntries to hand the renderer as it stands: no markup is written or
// read for it. Its pieces take the looks of the markup builders (TableCell,
// Paragraph) and print as the markup those write prints, in the envelope's
// styles (ReportEnvelope). Texts are given as they print, not escaped.
//
//     PageContent page;
//     page.beginTable();
//     page.beginRow(PageContent::BandRow);
//     page.cell(TableCell().colSpan(2).boldText(), QStringLiteral("Dane"));
//     page.endRow();
//     …
//     page.endTable();
//     return page.takeBody();
class HELPER_EXPORT PageContent
{
public:
    using Row = Kestrion::ContentWriter::Row;
    static constexpr Row PlainRow = Kestrion::ContentWriter::PlainRow;
    static constexpr Row HeadRow = Kestrion::ContentWriter::HeadRow;
    static constexpr Row BandRow = Kestrion::ContentWriter::BandRow;

    // Begins the page's content frame.
    PageContent();

    // A paragraph of the look and text; of the value as Document::valueText prints it.
    void paragraph(const Paragraph &look, const QString &text);
    void paragraphValue(const Paragraph &look, const QVariant &value);
    // The end of a sheet: what follows begins the next.
    void pageBreak();

    // A table with the report's default frame ("<table>" in markup).
    void beginTable();
    void endTable();
    void beginRow(Row row = PlainRow);
    void endRow();
    // A cell of one paragraph of the text (TableCell::text), of the value
    // (TableCell::value), of a caption over a value (TableCell::captioned).
    void cell(const TableCell &look, const QString &text);
    void valueCell(const TableCell &look, const QVariant &value);
    void captionedCell(const TableCell &look, const QString &caption, const QVariant &value);
    // A cell of paragraphs of its own (TableCell::holding): its paragraphs
    // in the look of a cell's paragraph (cellParagraph) or of a paragraph
    // outside tables (paragraph), then endCell.
    void beginCell(const TableCell &look);
    void cellParagraph(const TableCell &look, const QString &text);
    void endCell();

    // Ends the content frame and hands the body written over, without a
    // copy: the page holds nothing after it and is not written again. A
    // page is so held once, by whoever takes it (PageEntries::append).
    Kestrion::ReportContent takeBody();

    // The looks the markup of a cell gives the cell and its paragraph.
    static Kestrion::CellStyle cellStyle(const TableCell &look);
    static Kestrion::TextStyle textStyle(const TableCell &look);
    static Kestrion::TextStyle textStyle(const Paragraph &look);

    // The writer of the body, for what writes pieces of its own into it (ColumnTable).
    Kestrion::ContentWriter &writer() { return m_writer; }
    // Between the rows of a table: offers the body so far, its tables ended
    // here, as the start of the page (PageStart), where one is waited for
    // and the rows written reach the next of a few growing counts (a sheet's
    // worth or more, not a layout at every row). Only tables that ask each
    // column's width may be cut so.
    void offerStart();
    // A table of its own frame and padding, in the report's units
    // ("<table border=… padding=…>" in markup); ended by endTable.
    void beginTable(int border, int padding = 5);
    // A cell of no paragraph ("<td …></td>" in markup).
    void emptyCell(const TableCell &look);
    // A check box in the cell begun ("<check …/>" in markup): ticked when
    // checked is 1, its side in the report's units.
    void checkBox(int checked, int size = 30);
    // A row of plain cells ("<tr><td><p>…</p></td>…</tr>" in markup): a text
    // as it stands, any other value as Document::valueText prints it.
    void plainRow(const QVariantList &values);
    // A row of the kind of one cell of the look and text; a row of a form's
    // title, bold and centred across the columns.
    void cellRow(const TableCell &look, const QString &text, Row row = PlainRow);
    void formTitleRow(int columns, const QString &title, Row row = PlainRow);
    // Offers the body so far, its tables ended here, as the start of the
    // page (PageStart) now, whatever the rows written: where a break has
    // ended the first sheet and what follows begins the next, so that the
    // rest is read after that sheet is shown. No table may be cut here but
    // one begun after that break.
    void offerStartHere();

private:
    Kestrion::ContentWriter m_writer;
    bool m_ended = false;
    // The rows offered at and the count of the next offer.
    int m_offerRows = 0;
    int m_nextOffer = FirstOffer;
    static constexpr int FirstOffer = 32;
    static constexpr int LastOffer = 4096;
};
