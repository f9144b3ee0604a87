#include "KestrionOdtWriter.h"

#include "KestrionBlockCell_p.h"
#include "KestrionBlockStack_p.h"
#include "KestrionBreak_p.h"
#include "KestrionCheck_p.h"
#include "KestrionContent_p.h"
#include "KestrionCountingFile_p.h"
#include "KestrionHTML_p.h"
#include "KestrionLogging_p.h"
#include "KestrionReport.h"
#include "KestrionTable_p.h"
#include "KestrionTableSegment_p.h"
#include "KestrionText_p.h"
#include "KestrionZipWriter_p.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextDocument>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>

namespace Kestrion {

namespace {

const QString pageNumberToken = QStringLiteral("$currentPage");
constexpr QChar uncheckedBox(0x2610);
constexpr QChar checkedBox(0x2612);
// Content a nested table is laid out in when its cell gives no width.
constexpr int fallbackWidth = 600;
constexpr int copyChunk = 256 * 1024;
// The width of a cell's border in the document, in points.
constexpr qreal borderPoints = 0.5;

const char documentNamespaces[] =
        " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
        " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
        " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
        " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
        " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
        " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
        " xmlns:loext=\"urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0\""
        " office:version=\"1.2\"";

QString alignmentName(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignRight)
        return QStringLiteral("end");
    return QStringLiteral("start");
}

// Characters XML 1.0 cannot hold are left out.
bool writable(QChar character)
{
    const char16_t code = character.unicode();
    if (code < 0x20)
        return code == '\t' || code == '\n';
    return code != 0xFFFE && code != 0xFFFF;
}

constexpr QChar writtenZeroWidthSpace(0x200B);
constexpr QChar writtenWordJoiner(0x2060);

// The text of a paragraph with word joiners after every character inside a
// code or number (a token with a digit) that a reader could break after
// where the printed page does not (no zero-width space follows it): the
// groups the page keeps whole stay whole in the document too.
QString codesKeptWhole(QString const &text)
{
    QString out;
    out.reserve(text.size() + 8);
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        const QStringView token = QStringView(text).mid(start, i - start);
        const bool code = std::any_of(token.cbegin(), token.cend(), [](QChar c) { return c.isDigit(); });
        for (qsizetype j = 0; j < token.size(); ++j) {
            out += token.at(j);
            if (code && j + 1 < token.size() && !token.at(j).isLetterOrNumber() && token.at(j) != writtenZeroWidthSpace
                && token.at(j) != writtenWordJoiner && token.at(j + 1) != writtenZeroWidthSpace && token.at(j + 1) != writtenWordJoiner)
                out += writtenWordJoiner;
        }
        if (i < text.size())
            out += text.at(i);
        start = i + 1;
    }
    return out;
}

// Whether a cell holds a turned text.
bool isTurned(BlockCell const *cell);

// The automatic styles of one XML part of the package, made as the blocks ask for them.
class StyleSet
{
public:
    explicit StyleSet(QString prefix) : m_prefix(std::move(prefix)) {}

    // Returns the name of a style of family whose properties element is written by properties.
    QString name(QString const &family, QString const &key, QString const &properties)
    {
        const QString whole = family + QLatin1Char('|') + key;
        auto found = m_names.constFind(whole);
        if (found != m_names.cend())
            return found.value();
        const QString made = m_prefix + QString::number(m_names.size() + 1);
        m_names.insert(whole, made);
        m_xml += QStringLiteral("<style:style style:name=\"%1\" style:family=\"%2\">%3</style:style>")
                         .arg(made, family, properties);
        return made;
    }
    QString xml() const { return m_xml; }

private:
    QString m_prefix;
    QHash<QString, QString> m_names;
    QString m_xml;
};

// Writes the blocks of one XML part: the body, or a header or footer.
class BlockWriter
{
public:
    BlockWriter(QXmlStreamWriter &xml, StyleSet &styles, int resolution, int pageHeight,
                std::function<bool()> const &carryOn = {})
        : m_xml(xml)
        , m_styles(styles)
        , m_resolution(resolution)
        , m_pageHeight(pageHeight)
        , m_carryOn(carryOn)
    {
    }

    void writeBlocks(QList<BlockInterface *> const &blocks, int width, Qt::Alignment cellAlignment = {});
    void breakPage() { m_breakPending = true; }
    void endAfterTable();

private:
    QString length(qreal deviceUnits) const
    {
        return QString::number(deviceUnits * 2.54 / m_resolution, 'f', 3) + QLatin1String("cm");
    }
    void writeBlock(BlockInterface *block, int width, Qt::Alignment cellAlignment);
    void writeParagraph(QString const &text, Text const *format, Qt::Alignment cellAlignment,
                        qreal pointSize = 0);
    void writeCharacters(QString const &text);
    void writeTable(Table *table, int width);
    void openTable(QList<float> const &columns, qreal total, bool keptWithNext);
    void writeCell(BlockCell *cell);
    QString paragraphStyle(Text const *format, Qt::Alignment cellAlignment, qreal pointSize);
    QString takeBreak()
    {
        const bool pending = m_breakPending;
        m_breakPending = false;
        return pending ? QStringLiteral("<style:paragraph-properties fo:break-before=\"page\"/>") : QString();
    }

    QXmlStreamWriter &m_xml;
    StyleSet &m_styles;
    int m_resolution;
    int m_pageHeight;
    std::function<bool()> m_carryOn;
    int m_tables = 0;
    // The tables being written, one inside another.
    int m_depth = 0;
    bool m_breakPending = false;
    // The next paragraph keeps with what follows it: the first of a row kept with the next row.
    bool m_keepWithNext = false;
};

QString BlockWriter::paragraphStyle(Text const *format, Qt::Alignment cellAlignment, qreal pointSize)
{
    const QString breakBefore = takeBreak();
    Qt::Alignment alignment = format ? format->alignment() : Qt::AlignLeft;
    // A text aligned left in a centred cell is placed in the middle by the cell (a cell
    // places its blocks at the left or in the middle, no other way).
    if (!(alignment & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)))
        alignment = cellAlignment & Qt::AlignHCenter;
    const bool keepWithNext = std::exchange(m_keepWithNext, false);
    QString paragraph = QStringLiteral("<style:paragraph-properties fo:text-align=\"%1\" fo:margin-top=\"%2\""
                                       " fo:margin-bottom=\"%3\"%4%5/>")
                                .arg(alignmentName(alignment), length(format ? format->spacingTop() : 0),
                                     length(format ? format->spacingBottom() : 0),
                                     breakBefore.isEmpty() ? QString() : QStringLiteral(" fo:break-before=\"page\""),
                                     keepWithNext ? QStringLiteral(" fo:keep-with-next=\"always\"") : QString());
    QString text;
    if (format) {
        // The size the printed page lays the text out in (a code made smaller to fit its column).
        const qreal size = pointSize > 0 ? pointSize : (format->fontSize() > 0 ? format->fontSize() : 10);
        text = QStringLiteral("<style:text-properties fo:font-size=\"%1pt\" style:font-name=\"%2\""
                              " fo:font-family=\"'%2'\" fo:font-weight=\"%3\" fo:font-style=\"%4\""
                              " fo:language=\"pl\" fo:country=\"PL\"%5/>")
                       .arg(QString::number(size, 'g', 4),
                            format->fontFamily().toHtmlEscaped(),
                            format->isBold() ? QStringLiteral("bold") : QStringLiteral("normal"),
                            format->isItalic() ? QStringLiteral("italic") : QStringLiteral("normal"),
                            QString());
    }
    return m_styles.name(QStringLiteral("paragraph"), paragraph + text, paragraph + text);
}

void BlockWriter::writeCharacters(QString const &text)
{
    // Runs of spaces, tabs and line ends are elements of their own in ODF.
    QString run;
    const auto flush = [&] {
        if (!run.isEmpty())
            m_xml.writeCharacters(run);
        run.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (!writable(character))
            continue;
        if (character == QLatin1Char('\n')) {
            flush();
            m_xml.writeEmptyElement(QStringLiteral("text:line-break"));
        } else if (character == QLatin1Char('\t')) {
            flush();
            m_xml.writeEmptyElement(QStringLiteral("text:tab"));
        } else if (character == QLatin1Char(' ') && (i == 0 || text.at(i - 1) == QLatin1Char(' '))) {
            qsizetype count = 1;
            while (i + count < text.size() && text.at(i + count) == QLatin1Char(' '))
                ++count;
            flush();
            m_xml.writeEmptyElement(QStringLiteral("text:s"));
            m_xml.writeAttribute(QStringLiteral("text:c"), QString::number(count));
            i += count - 1;
        } else if (character == QLatin1Char('$') && QStringView(text).mid(i).startsWith(pageNumberToken)) {
            flush();
            m_xml.writeStartElement(QStringLiteral("text:page-number"));
            m_xml.writeAttribute(QStringLiteral("text:select-page"), QStringLiteral("current"));
            m_xml.writeCharacters(QStringLiteral("1"));
            m_xml.writeEndElement();
            i += pageNumberToken.size() - 1;
        } else {
            run += character;
        }
    }
    flush();
}

void BlockWriter::writeParagraph(QString const &text, Text const *format, Qt::Alignment cellAlignment,
                                 qreal pointSize)
{
    m_xml.writeStartElement(QStringLiteral("text:p"));
    m_xml.writeAttribute(QStringLiteral("text:style-name"), paragraphStyle(format, cellAlignment, pointSize));
    writeCharacters(text);
    m_xml.writeEndElement();
}

void BlockWriter::endAfterTable()
{
    // A reader adds an empty paragraph of its own after a table that ends the text: a table that
    // fills its last page would push that paragraph, and a blank page, after it. The text ends
    // with a paragraph of no height instead.
    const QString properties = QStringLiteral("<style:paragraph-properties fo:line-height=\"0.01cm\" fo:margin-top=\"0cm\""
                                              " fo:margin-bottom=\"0cm\"/><style:text-properties fo:font-size=\"6pt\"/>");
    m_xml.writeStartElement(QStringLiteral("text:p"));
    m_xml.writeAttribute(QStringLiteral("text:style-name"), m_styles.name(QStringLiteral("paragraph"), properties, properties));
    m_xml.writeEndElement();
}

void BlockWriter::writeBlocks(QList<BlockInterface *> const &blocks, int width, Qt::Alignment cellAlignment)
{
    for (BlockInterface *block : blocks)
        writeBlock(block, width, cellAlignment);
}

void BlockWriter::writeBlock(BlockInterface *block, int width, Qt::Alignment cellAlignment)
{
    if (auto *text = dynamic_cast<Text *>(block)) {
        // Divided where the printed page divides it in a column of that width, in the size
        // the page prints it in; a turned text runs along its cell's height, undivided.
        qreal pointSize = 0;
        const QString divided = text->isRotated() ? text->text() : text->dividedFor(width, &pointSize);
        writeParagraph(codesKeptWhole(divided), text, cellAlignment, pointSize);
    } else if (auto *check = dynamic_cast<Check *>(block)) {
        writeParagraph(QString(check->isChecked() ? checkedBox : uncheckedBox), nullptr, cellAlignment);
    } else if (auto *table = dynamic_cast<Table *>(block)) {
        writeTable(table, width);
    } else if (dynamic_cast<Break *>(block)) {
        m_breakPending = true;
    } else if (auto *html = dynamic_cast<HTML *>(block)) {
        const QStringList lines = html->document()->toPlainText().split(QChar::ParagraphSeparator);
        for (const QString &line : lines)
            writeParagraph(line, nullptr, cellAlignment);
    }
    // Pictures and diagnostic boxes carry no text; they are left out.
}

void BlockWriter::writeTable(Table *table, int width)
{
    if (table->columnCount() <= 0)
        return;
    // The columns as the table lays them out for the width it is given.
    table->setSize(QSize(qMax(1, width), m_pageHeight));
    QList<float> columns = table->columnWidths();
    if (columns.size() != table->columnCount())
        columns = QList<float>(table->columnCount(), float(width) / table->columnCount());
    qreal total = 0;
    for (float column : qAsConst(columns))
        total += column;

    // The rows the page repeats atop every later sheet: a reader repeats only header rows that
    // open a table, so the rows above them (a title over the columns' heads) are a table of
    // their own, of the same columns, kept on the page of the head, as the page keeps them (a
    // table in a cell repeats nothing and stays whole).
    const QList<int> repeated = table->repeatedRows();
    const int headFirst = repeated.isEmpty() ? -1 : repeated.first();
    int headEnd = headFirst;
    while (headEnd - headFirst < repeated.size() && repeated.at(headEnd - headFirst) == headEnd)
        ++headEnd;
    ++m_depth;
    const bool titled = m_depth == 1 && headFirst > 0 && table->dividesBefore(headFirst);
    const bool headed = headFirst == 0 || titled;
    openTable(columns, total, titled);

    bool inHeader = false;
    table->visitSegments([&](TableSegment const &segment) {
        const QList<TableRow> &rows = segment.rows();
        for (int index = 0; index < rows.size(); ++index) {
            const int row = segment.firstRow() + index;
            if (titled && row == headFirst) {
                m_xml.writeEndElement();
                openTable(columns, total, false);
            }
            const bool header = headed && row >= headFirst && row < headEnd;
            if (header && !inHeader) {
                m_xml.writeStartElement(QStringLiteral("table:table-header-rows"));
                inHeader = true;
            } else if (!header && inHeader) {
                m_xml.writeEndElement();
                inHeader = false;
            }
            // A row is kept on one page, as the printed page keeps it (a reader divides one
            // taller than a page all the same), and is at least as high as the page has it:
            // the pages end where the printed pages end, and a turned text wraps in the
            // same height.
            const int rowHeight = m_pageHeight > 0 ? qMin(table->rowHeight(row), m_pageHeight) : table->rowHeight(row);
            const QString rowProperties = QStringLiteral("fo:keep-together=\"always\" style:min-row-height=\"%1\"")
                                                  .arg(length(rowHeight));
            m_xml.writeStartElement(QStringLiteral("table:table-row"));
            m_xml.writeAttribute(QStringLiteral("table:style-name"),
                                 m_styles.name(QStringLiteral("table-row"), rowProperties,
                                               QStringLiteral("<style:table-row-properties %1/>").arg(rowProperties)));
            // A row kept with the next (a group's band) says so by its first paragraph, which a
            // reader asked to in the settings keeps its row with the next row.
            bool firstCell = true;
            for (int column = 0; column < table->columnCount(); ++column) {
                const int placedIndex = segment.gridIndex(row, column);
                const TableSegment::Placed *placed =
                        placedIndex >= 0 ? &segment.placed().at(placedIndex) : nullptr;
                if (placed && (placed->row != row || placed->column != column)) {
                    m_xml.writeEmptyElement(QStringLiteral("table:covered-table-cell"));
                    continue;
                }
                auto *cell = placed ? dynamic_cast<BlockCell *>(placed->cell) : nullptr;
                if (!cell) {
                    m_xml.writeStartElement(QStringLiteral("table:table-cell"));
                    m_xml.writeEmptyElement(QStringLiteral("text:p"));
                    m_xml.writeEndElement();
                    continue;
                }
                writeCell(cell);
                if (placed->rowSpan > 1)
                    m_xml.writeAttribute(QStringLiteral("table:number-rows-spanned"), QString::number(placed->rowSpan));
                if (placed->columnSpan > 1)
                    m_xml.writeAttribute(QStringLiteral("table:number-columns-spanned"),
                                         QString::number(placed->columnSpan));
                // The cell's content, after its attributes.
                int cellWidth = 0;
                for (int each = column; each < column + placed->columnSpan && each < columns.size(); ++each)
                    cellWidth = int(cellWidth + columns.at(each));
                cellWidth -= 2 * cell->padding();
                if (cell->blocks().isEmpty())
                    m_xml.writeEmptyElement(QStringLiteral("text:p"));
                m_keepWithNext = firstCell && rows.at(index).keepWithNext;
                firstCell = false;
                writeBlocks(cell->blocks(), cellWidth > 0 ? cellWidth : fallbackWidth, cell->alignment());
                m_keepWithNext = false;
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }
        return !m_xml.hasError() && (!m_carryOn || m_carryOn());
    });
    if (inHeader)
        m_xml.writeEndElement();
    m_xml.writeEndElement();
    --m_depth;
}

void BlockWriter::openTable(QList<float> const &columns, qreal total, bool keptWithNext)
{
    QString properties = QStringLiteral("style:width=\"%1\" table:align=\"left\" fo:margin-top=\"0cm\""
                                        " fo:margin-bottom=\"0cm\"")
                                 .arg(length(total));
    if (!takeBreak().isEmpty())
        properties += QStringLiteral(" fo:break-before=\"page\"");
    if (keptWithNext)
        properties += QStringLiteral(" fo:keep-with-next=\"always\"");
    const QString tableStyle = m_styles.name(QStringLiteral("table"), properties,
                                             QStringLiteral("<style:table-properties %1/>").arg(properties));
    m_xml.writeStartElement(QStringLiteral("table:table"));
    m_xml.writeAttribute(QStringLiteral("table:name"), QStringLiteral("Tabela%1").arg(++m_tables));
    m_xml.writeAttribute(QStringLiteral("table:style-name"), tableStyle);
    for (float column : columns) {
        const QString columnLength = length(column);
        m_xml.writeEmptyElement(QStringLiteral("table:table-column"));
        m_xml.writeAttribute(QStringLiteral("table:style-name"),
                             m_styles.name(QStringLiteral("table-column"), columnLength,
                                           QStringLiteral("<style:table-column-properties style:column-width=\"%1\"/>")
                                                   .arg(columnLength)));
    }
}

bool isTurned(BlockCell const *cell)
{
    const QList<BlockInterface *> blocks = cell->blocks();
    return std::any_of(blocks.cbegin(), blocks.cend(), [](BlockInterface *block) {
        const auto *text = dynamic_cast<Text *>(block);
        return text && text->isRotated();
    });
}

void BlockWriter::writeCell(BlockCell *cell)
{
    // A reader sets a cell's content inside its border and padding, the printed page inside its
    // padding only: the padding is written less the border, so that the line is as wide.
    const qreal border = cell->border() > 0 ? borderPoints * m_resolution / 72.0 : 0;
    QString properties = QStringLiteral("fo:padding=\"%1\"").arg(length(qMax(0.0, cell->padding() - border)));
    properties += cell->border() > 0 ? QStringLiteral(" fo:border=\"%1pt solid #000000\"").arg(borderPoints)
                                     : QStringLiteral(" fo:border=\"none\"");
    // The fill shows where the frame does, as the cell paints it.
    const QColor fill = cell->backgroundColor();
    if (cell->border() > 0 && fill.alpha() > 0)
        properties += QStringLiteral(" fo:background-color=\"%1\"").arg(fill.name());
    // A cell of a turned text writes its lines from the bottom up, as the page
    // turns them, wrapped within its row's height (a turned character in a
    // line of its own would run the whole text up one line, a row as high as
    // the text is long).
    if (isTurned(cell))
        properties += QStringLiteral(" loext:writing-mode=\"bt-lr\"");
    const Qt::Alignment alignment = cell->alignment();
    if (alignment & Qt::AlignBottom)
        properties += QStringLiteral(" style:vertical-align=\"bottom\"");
    else if (alignment & Qt::AlignVCenter)
        properties += QStringLiteral(" style:vertical-align=\"middle\"");
    m_xml.writeStartElement(QStringLiteral("table:table-cell"));
    m_xml.writeAttribute(QStringLiteral("table:style-name"),
                         m_styles.name(QStringLiteral("table-cell"), properties,
                                       QStringLiteral("<style:table-cell-properties %1/>").arg(properties)));
    m_xml.writeAttribute(QStringLiteral("office:value-type"), QStringLiteral("string"));
}

// The blocks of every header or footer frame of the report.
QList<BlockInterface *> stackBlocks(Report const &report, int type)
{
    QList<BlockInterface *> blocks;
    for (FrameInterface *frame : report.frames()) {
        if (frame->type() == type) {
            if (auto *stack = dynamic_cast<BlockStack *>(frame))
                blocks += stack->blocks();
        }
    }
    return blocks;
}

QByteArray manifest()
{
    return QByteArrayLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\""
            " manifest:version=\"1.2\">"
            "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\""
            " manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>"
            "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>"
            "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>"
            "<manifest:file-entry manifest:full-path=\"settings.xml\" manifest:media-type=\"text/xml\"/>"
            "</manifest:manifest>");
}

// settings.xml: a reader keeps a row whose first paragraph keeps with the next (a group's band)
// on the page of the row after it, as the printed page keeps it; LibreOffice does so only where
// the document asks for it (TableRowKeep, read under the prefix "ooo").
QByteArray settings()
{
    return QByteArrayLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<office:document-settings xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
            " xmlns:config=\"urn:oasis:names:tc:opendocument:xmlns:config:1.0\""
            " xmlns:ooo=\"http://openoffice.org/2004/office\" office:version=\"1.2\"><office:settings>"
            "<config:config-item-set config:name=\"ooo:configuration-settings\">"
            "<config:config-item config:name=\"TableRowKeep\" config:type=\"boolean\">true</config:config-item>"
            "</config:config-item-set></office:settings></office:document-settings>");
}

QString defaultStyles()
{
    return QStringLiteral("<office:styles><style:default-style style:family=\"paragraph\">"
                          "<style:paragraph-properties fo:margin-top=\"0cm\" fo:margin-bottom=\"0cm\"/>"
                          "<style:text-properties fo:font-size=\"10pt\" fo:language=\"pl\" fo:country=\"PL\"/>"
                          "</style:default-style></office:styles>");
}

// styles.xml: the page layout and the header and footer of every page.
QByteArray pageStyles(Report const &report, QPageLayout const &page, int resolution, QSize const &content)
{
    StyleSet styles(QStringLiteral("MP"));
    QString stacks;
    for (int type : {int(FrameInterface::HeaderType), int(FrameInterface::FooterType)}) {
        const QList<BlockInterface *> blocks = stackBlocks(report, type);
        if (blocks.isEmpty())
            continue;
        QString part;
        QXmlStreamWriter xml(&part);
        BlockWriter writer(xml, styles, resolution, content.height());
        xml.writeStartElement(type == FrameInterface::HeaderType ? QStringLiteral("style:header")
                                                                  : QStringLiteral("style:footer"));
        writer.writeBlocks(blocks, content.width());
        xml.writeEndElement();
        stacks += part;
    }
    const QSizeF size = page.fullRect(QPageLayout::Millimeter).size();
    const QMarginsF margins = page.margins(QPageLayout::Millimeter);
    const auto mm = [](qreal value) { return QString::number(value, 'f', 2) + QLatin1String("mm"); };
    const QString layout =
            QStringLiteral("<style:page-layout style:name=\"Strona\"><style:page-layout-properties"
                           " fo:page-width=\"%1\" fo:page-height=\"%2\" style:print-orientation=\"%3\""
                           " fo:margin-top=\"%4\" fo:margin-bottom=\"%5\" fo:margin-left=\"%6\" fo:margin-right=\"%7\"/>"
                           "<style:header-style/><style:footer-style/></style:page-layout>")
                    .arg(mm(size.width()), mm(size.height()),
                         page.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                      : QStringLiteral("portrait"),
                         mm(margins.top()), mm(margins.bottom()), mm(margins.left()), mm(margins.right()));
    const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles")
                        + QLatin1String(documentNamespaces) + QLatin1Char('>') + defaultStyles()
                        + QStringLiteral("<office:automatic-styles>") + layout + styles.xml()
                        + QStringLiteral("</office:automatic-styles><office:master-styles>"
                                         "<style:master-page style:name=\"Standard\" style:page-layout-name=\"Strona\">")
                        + stacks
                        + QStringLiteral("</style:master-page></office:master-styles></office:document-styles>");
    return xml.toUtf8();
}

} // namespace

bool OdtWriter::write(Report &report, QPageLayout const &page, int const &resolution, QString const &fileName)
{
    return write(report, page, resolution, fileName, {});
}

bool OdtWriter::write(Report &report, QPageLayout const &page, int const &resolution, QString const &fileName,
                      std::function<bool()> const &carryOn, Failure *failure)
{
    return write(report, page, resolution, fileName, carryOn, failure, Files());
}

bool OdtWriter::write(Report &report, QPageLayout const &page, int const &resolution, QString const &fileName,
                      std::function<bool()> const &carryOn, Failure *failure, Files const &files)
{
    // The width the report was last laid out at on its sheets (the page's printable area, less
    // what the sheet keeps free), so that every table gets the columns its printed pages have.
    const QSize printable = page.paintRectPixels(resolution).size();
    const QSize sheet = report.laidOutSheet();
    const QSize content = sheet.width() > 0 && sheet.width() <= printable.width() ? sheet : printable;
    // The cause is taken first, before anything else leaves one of its own.
    const auto failed = [failure](QString const &folder, bool temporary, QFileDevice const &device, qint64 needed) {
        const int code = device.error() == QFileDevice::NoError ? 0 : errno;
        const QString error = device.error() == QFileDevice::NoError ? QString() : device.errorString();
        qCDebug(lcKestrion) << "OpenDocument: nie zapisano" << folder << temporary << error << code << needed;
        if (failure)
            *failure = Failure{folder, temporary, error, needed, code};
        return false;
    };

    // The body first, to a temporary file: its automatic styles are known only once it is written.
    // A temporary folder that fills up on the way still lets the body be made to its end, counted,
    // so that the failure tells how much room it needs.
    QTemporaryFile ownBody;
    QFile givenBody(files.body);
    QFile &body = files.body.isEmpty() ? static_cast<QFile &>(ownBody) : givenBody;
    if (files.body.isEmpty()) {
        if (!ownBody.open())
            return failed(QDir::tempPath(), true, ownBody, -1);
        // The same file again without a buffer, which would hide the cause of a failed write: the
        // writing gathers large blocks itself.
        ownBody.close();
    }
    const QString temporaryFolder = QFileInfo(body.fileName()).absolutePath();
    if (!body.open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
        return failed(temporaryFolder, true, body, -1);
    StyleSet styles(QStringLiteral("P"));
    CountingFile counted(&body);
    bool complete = true;
    {
        QXmlStreamWriter xml(&counted);
        BlockWriter writer(xml, styles, resolution, content.height(), carryOn);
        bool firstContent = true;
        bool endsWithTable = false;
        for (FrameInterface *frame : report.frames()) {
            auto *frameContent = dynamic_cast<Content *>(frame);
            if (!frameContent)
                continue;
            // Every content frame starts on a sheet of its own.
            if (!firstContent)
                writer.breakPage();
            firstContent = false;
            const QList<BlockInterface *> blocks = frameContent->blocks();
            writer.writeBlocks(blocks, content.width());
            if (!blocks.isEmpty())
                endsWithTable = dynamic_cast<Table *>(blocks.last()) != nullptr;
        }
        if (endsWithTable)
            writer.endAfterTable();
        complete = !xml.hasError() && (!carryOn || carryOn());
    }
    if (!complete)
        return false;
    if (!counted.flushFile()) {
        qCDebug(lcKestrion) << "OpenDocument: nie zapisano" << temporaryFolder << counted.failure()
                            << counted.failureCode();
        if (failure)
            *failure = Failure{temporaryFolder, true, counted.failure(), counted.counted(), counted.failureCode()};
        return false;
    }
    if (!body.seek(0))
        return failed(temporaryFolder, true, body, counted.counted());

    // The package, packed from the body's start onto device.
    const QByteArray styleParts = pageStyles(report, page, resolution, content);
    const auto pack = [&](QIODevice &device) {
        if (!body.seek(0))
            return false;
        ZipWriter zip(&device);
        // The media type comes first and stored, as the format asks.
        bool written = zip.begin(QStringLiteral("mimetype"), true)
                       && zip.write(QByteArrayLiteral("application/vnd.oasis.opendocument.text")) && zip.end();
        written = written && zip.begin(QStringLiteral("content.xml"), false)
                  && zip.write((QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content")
                                + QLatin1String(documentNamespaces) + QStringLiteral("><office:automatic-styles>")
                                + styles.xml() + QStringLiteral("</office:automatic-styles><office:body><office:text>"))
                                       .toUtf8());
        while (written && !body.atEnd())
            written = zip.write(body.read(copyChunk));
        written = written && zip.write(QByteArrayLiteral("</office:text></office:body></office:document-content>"))
                  && zip.end();
        written = written && zip.begin(QStringLiteral("styles.xml"), false) && zip.write(styleParts) && zip.end();
        written = written && zip.begin(QStringLiteral("settings.xml"), false) && zip.write(settings()) && zip.end();
        return written && zip.begin(QStringLiteral("META-INF/manifest.xml"), false) && zip.write(manifest())
               && zip.end() && zip.finish();
    };

    const QString folder = QFileInfo(fileName).absolutePath();
    // Without a buffer, every failed write fails at once with its cause; the package is written
    // in large blocks.
    QSaveFile replacing(fileName);
    QFile inPlace(fileName);
    QFileDevice &file = files.inPlace ? static_cast<QFileDevice &>(inPlace) : replacing;
    if (!file.open(files.inPlace ? QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered
                                 : QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(folder, false, file, -1);
    const bool written = pack(file);
    // A cancel while the parts were packed leaves an earlier file as it was.
    if (carryOn && !carryOn()) {
        replacing.cancelWriting();
        return false;
    }
    if (!written) {
        const int code = file.error() == QFileDevice::NoError ? 0 : errno;
        const QString error = file.errorString();
        replacing.cancelWriting();
        // The size of the whole package, packed again into a count alone.
        CountingFile size;
        const qint64 needed = pack(size) ? size.counted() : -1;
        qCDebug(lcKestrion) << "OpenDocument: nie zapisano" << folder << error << code << needed;
        if (failure)
            *failure = Failure{folder, false, error, needed, code};
        return false;
    }
    const qint64 whole = file.pos();
    if (files.inPlace ? !inPlace.flush() : !replacing.commit())
        return failed(folder, false, file, whole);
    return true;
}

} // namespace Kestrion
