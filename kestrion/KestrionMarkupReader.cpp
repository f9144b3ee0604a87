#include "KestrionMarkupReader.h"

#include "KestrionBlockCell.h"
#include "KestrionBreak.h"
#include "KestrionCheck.h"
#include "KestrionHTML.h"
#include "KestrionImage.h"
#include "KestrionLogging.h"
#include "KestrionTable.h"
#include "KestrionTest.h"
#include "KestrionText.h"

#include <QTextStream>
#include <QXmlStreamReader>

#include <cmath>

namespace Kestrion {

namespace {

// Bounds that no real report comes near; they keep hostile markup from
// exhausting the stack, the memory or the time of the process.
constexpr int maxNesting = 128;       // element depth of the whole markup
constexpr int maxTableNesting = 8;    // tables inside table cells
constexpr int maxBlocks = 250000;     // blocks of one report
constexpr int maxLength = 100000;     // any length, in device units
constexpr int maxSpan = 100000;       // row or column span
constexpr int maxFontSize = 1000;     // points
constexpr int maxLineLength = 50000;  // characters of one text block; Qt wraps a longer word slowly
constexpr int maxWordPiece = 5000;    // characters of a block holding part of a longer word

int length(QString const &value)
{
    return qBound(0, MarkupReader::toInt(value), maxLength);
}

// -1 (or any negative value) means "not given".
int optionalLength(QString const &value, int upper = maxLength)
{
    const int number = MarkupReader::toInt(value);
    return number < 0 ? -1 : qMin(number, upper);
}

double boundedReal(QString const &value, double lower, double upper)
{
    const double number = MarkupReader::toReal(value);
    return std::isfinite(number) ? qBound(lower, number, upper) : 0.0;
}

QString displayedText(QString line)
{
    line.replace(QLatin1String("&lt;"), QLatin1String("<"));
    line.replace(QLatin1String("&gt;"), QLatin1String(">"));
    return line.toHtmlEscaped();
}

// Every "&" of report markup stands for itself.
QString literalAmpersands(QString markup)
{
    markup.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    return markup;
}

// The named attribute among those of one element, or null.
const QXmlStreamAttribute *attributeNamed(QXmlStreamAttributes const &attributes, QString const &name)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.qualifiedName() == name)
            return &attribute;
    }
    return nullptr;
}

// The value of the named attribute among those of one element, or fallback.
QString valueOf(QXmlStreamAttributes const &attributes, QString const &name, QString const &fallback)
{
    const QXmlStreamAttribute *attribute = attributeNamed(attributes, name);
    return attribute ? attribute->value().toString() : fallback;
}

// A tree element with the name and the attributes of the element the reader stands at.
QDomElement elementAt(QXmlStreamReader const &xml, QDomDocument &document)
{
    QDomElement element = document.createElement(xml.qualifiedName().toString());
    const QXmlStreamAttributes attributes = xml.attributes();
    for (const QXmlStreamAttribute &attribute : attributes)
        element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
    return element;
}

} // namespace

QString FrameMarkup::attribute(QString const &name, QString const &fallback) const
{
    return valueOf(attributes, name, fallback);
}

// The attributes of a block element, with the style defaults registered for
// its name where the element lacks them: the same values as if the defaults
// had been written into the element, without the cost of writing them.
class Styled
{
public:
    Styled(QString const &name, QXmlStreamAttributes const &attributes, StyleTable const &styles)
        : m_attributes(attributes), m_styles(styles), m_name(name)
    {
    }

    QString operator()(QString const &name, QString const &fallback) const
    {
        if (const QXmlStreamAttribute *written = attributeNamed(m_attributes, name))
            return written->value().toString();
        for (auto it = m_styles.constFind(m_name); it != m_styles.cend() && it.key() == m_name; ++it) {
            if (it->first == name)
                return it->second;
        }
        return fallback;
    }

private:
    QXmlStreamAttributes const &m_attributes;
    StyleTable const &m_styles;
    QString const &m_name;
};

QDomDocument MarkupReader::parse(QString const &markup)
{
    const QString prepared = literalAmpersands(markup);

    // The document tree frees its nodes recursively: refuse nesting deep
    // enough to exhaust the stack before a tree is ever built.
    QXmlStreamReader scan(prepared);
    int depth = 0;
    while (!scan.atEnd()) {
        const QXmlStreamReader::TokenType token = scan.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxNesting) {
            qCDebug(lcKestrion) << "markup nested too deeply";
            return QDomDocument();
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    if (scan.hasError())
        return QDomDocument();

    QDomDocument document;
    if (!document.setContent(prepared))
        return QDomDocument();
    return document;
}

void MarkupReader::applyStyles(QDomElement &element, StyleTable const &styles)
{
    const QString name = element.tagName();
    for (auto it = styles.constFind(name); it != styles.cend() && it.key() == name; ++it) {
        if (!element.hasAttribute(it->first))
            element.setAttribute(it->first, it->second);
    }
}

void MarkupReader::clear()
{
    m_html.clear();
    m_cellDepth = 0;
    m_inContent = false;
    m_tableDepth = 0;
    m_blockCount = 0;
    m_complete = true;
}

int MarkupReader::toInt(QString const &value)
{
    bool ok = false;
    const int number = value.toInt(&ok, 10);
    return ok ? number : 0;
}

double MarkupReader::toReal(QString const &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? number : 0.0;
}

int MarkupReader::toLength(QString const &value)
{
    return length(value);
}

int MarkupReader::toBoundedInt(QString const &value, int lower, int upper)
{
    return qBound(lower, toInt(value), upper);
}

double MarkupReader::toBoundedReal(QString const &value, double lower, double upper)
{
    return boundedReal(value, lower, upper);
}

bool MarkupReader::isOn(QString const &value)
{
    return value == QLatin1String("yes") || value == QLatin1String("1") || value == QLatin1String("true");
}

QColor MarkupReader::toColor(QString const &value)
{
    return QColor::fromString(value);
}

Qt::Alignment MarkupReader::cellAlignment(QString const &words)
{
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    if (words.contains(QLatin1String("left")))
        alignment = Qt::AlignLeft;
    if (words.contains(QLatin1String("right")))
        alignment = Qt::AlignRight;
    if (words.contains(QLatin1String("center")))
        alignment = Qt::AlignHCenter;
    if (words.contains(QLatin1String("middle")))
        alignment ^= Qt::AlignVCenter;
    if (words.contains(QLatin1String("top")))
        alignment ^= Qt::AlignTop;
    if (words.contains(QLatin1String("bottom")))
        alignment ^= Qt::AlignBottom;
    return alignment;
}

bool MarkupReader::roomForBlocks(int count)
{
    if (m_blockCount + count <= maxBlocks) {
        m_blockCount += count;
        return true;
    }
    if (m_blockCount < maxBlocks) {
        qCDebug(lcKestrion) << "too many blocks, the rest of the report is left out";
        m_blockCount = maxBlocks;
    }
    m_complete = false;
    return false;
}

bool MarkupReader::next()
{
    if (m_failed || m_xml->atEnd())
        return false;
    const QXmlStreamReader::TokenType token = m_xml->readNext();
    if (m_xml->hasError()) {
        m_failed = true;
        return false;
    }
    if (token == QXmlStreamReader::StartElement && ++m_depth > maxNesting) {
        qCDebug(lcKestrion) << "markup nested too deeply";
        m_failed = true;
        return false;
    }
    if (token == QXmlStreamReader::EndElement)
        --m_depth;
    return token != QXmlStreamReader::EndDocument;
}

bool MarkupReader::atNode() const
{
    switch (m_xml->tokenType()) {
    case QXmlStreamReader::StartElement:
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::ProcessingInstruction:
    case QXmlStreamReader::EntityReference:
        return true;
    case QXmlStreamReader::Characters:
        // Text of white space alone, as between the lines of indented markup,
        // is no node; a character data section always is.
        return m_xml->isCDATA() || !m_xml->text().trimmed().isEmpty();
    default:
        return false;
    }
}

void MarkupReader::skipElement()
{
    for (int level = 0; next();) {
        if (m_xml->isStartElement())
            ++level;
        else if (m_xml->isEndElement() && level-- == 0)
            return;
    }
}

QString MarkupReader::elementText()
{
    // The text of every text node inside the element, at any depth.
    QString text = QStringLiteral("");
    for (int level = 0; next();) {
        if (m_xml->isStartElement())
            ++level;
        else if (m_xml->isEndElement() && level-- == 0)
            break;
        else if (m_xml->isCharacters() && atNode())
            text += m_xml->text();
    }
    return text;
}

QList<FrameMarkup> MarkupReader::read(QString const &markup)
{
    const QString prepared = literalAmpersands(markup);
    QXmlStreamReader xml(prepared);
    xml.setNamespaceProcessing(false);
    m_xml = &xml;
    m_depth = 0;
    m_failed = false;

    QList<FrameMarkup> frames;
    StyleTable styles;
    while (next() && !xml.isStartElement()) {
    }
    if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("report")) {
        while (next() && !xml.isEndElement()) {
            if (!xml.isStartElement())
                continue;
            const QStringView name = xml.qualifiedName();
            if (name == QLatin1String("style")) {
                readStyles(styles);
            } else if (name == QLatin1String("content") || name == QLatin1String("header")
                       || name == QLatin1String("footer") || name == QLatin1String("watermark")) {
                FrameMarkup frame;
                frame.name = name.toString();
                frame.attributes = xml.attributes();
                // Only the content mirrors its text.
                m_inContent = frame.name == QLatin1String("content");
                frame.blocks = readBlocks(styles, &frame.hasChildNodes);
                m_inContent = false;
                frames.append(frame);
            } else {
                skipElement();
            }
        }
    }
    // What follows the report only has to be well-formed.
    while (next()) {
    }
    m_xml = nullptr;

    if (m_failed) {
        for (const FrameMarkup &frame : qAsConst(frames))
            qDeleteAll(frame.blocks);
        frames.clear();
        clear();
        // Nothing read of markup that was there is content lost too.
        m_complete = markup.trimmed().isEmpty();
    }
    return frames;
}

void MarkupReader::readStyles(StyleTable &styles)
{
    // Each child element registers its attributes as defaults for its name.
    while (next() && !m_xml->isEndElement()) {
        if (!m_xml->isStartElement())
            continue;
        const QString name = m_xml->qualifiedName().toString();
        const QXmlStreamAttributes attributes = m_xml->attributes();
        for (const QXmlStreamAttribute &attribute : attributes)
            styles.insert(name, qMakePair(attribute.qualifiedName().toString(), attribute.value().toString()));
        skipElement();
    }
}

QList<BlockInterface *> MarkupReader::readBlocks(StyleTable const &styles, bool *hasChildNodes)
{
    QList<BlockInterface *> blocks;
    bool full = false;
    // Rich text is written out with the line break that ends it unless a
    // text follows it directly, which only the next node tells.
    HTML *richText = nullptr;
    QString richSource;
    const auto settleRichText = [&](bool textFollows) {
        if (!richText)
            return;
        if (textFollows && richSource.endsWith(QLatin1Char('\n')))
            richSource.chop(1);
        richText->setHtml(richSource);
        richText = nullptr;
    };

    while (next() && !m_xml->isEndElement()) {
        if (!atNode())
            continue;
        if (hasChildNodes)
            *hasChildNodes = true;
        settleRichText(m_xml->isCharacters());
        if (!m_xml->isStartElement())
            continue;
        if (full) {
            skipElement();
            continue;
        }
        const QString name = m_xml->qualifiedName().toString();
        const QXmlStreamAttributes attributes = m_xml->attributes();
        const Styled attribute(name, attributes, styles);
        BlockInterface *block = nullptr;

        if (name == QLatin1String("text") || name == QLatin1String("h1") || name == QLatin1String("h2")
            || name == QLatin1String("h3") || name == QLatin1String("p")) {
            readText(attribute, elementText(), blocks);
            continue;
        }
        if (!roomForBlocks(1)) {
            // The rest of this level is left out; it is still read through.
            full = true;
            skipElement();
            continue;
        }
        if (name == QLatin1String("test")) {
            auto *test = new Test;
            test->setColor(toColor(attribute(QStringLiteral("color"), QStringLiteral("white"))));
            test->setHeight(length(attribute(QStringLiteral("height"), QStringLiteral("100"))));
            block = test;
            skipElement();
        } else if (name == QLatin1String("break")) {
            block = new Break;
            skipElement();
        } else if (name == QLatin1String("check")) {
            auto *check = new Check;
            check->setBoxSize(length(attribute(QStringLiteral("size"), QStringLiteral("30"))));
            check->setChecked(toInt(attribute(QStringLiteral("checked"), QStringLiteral("1"))) == 1);
            block = check;
            skipElement();
        } else if (name == QLatin1String("image")) {
            auto *image = new Image;
            const QString source = attribute(QStringLiteral("src"), QStringLiteral(""));
            if (!source.isEmpty()) {
                image->setSource(source);
                image->setWidth(optionalLength(attribute(QStringLiteral("width"), QStringLiteral("-1"))));
                image->setHeight(optionalLength(attribute(QStringLiteral("height"), QStringLiteral("-1"))));
                image->setScale(float(boundedReal(attribute(QStringLiteral("scale"), QStringLiteral("1")), 0, 100)));
            }
            block = image;
            skipElement();
        } else if (name == QLatin1String("table")) {
            block = readTable(attribute, styles);
        } else if (name == QLatin1String("html")) {
            richText = new HTML;
            richSource = readRichText(styles);
            block = richText;
        } else {
            skipElement();
        }
        if (block)
            blocks.append(block);
        else
            --m_blockCount;
    }
    settleRichText(false);
    return blocks;
}

QString MarkupReader::readRichText(StyleTable const &styles)
{
    // The rich text receives its defaults as attributes of its element,
    // written out as markup of its own.
    QDomDocument document;
    QDomElement element = elementAt(*m_xml, document);
    readTree(document, element);
    applyStyles(element, styles);
    QString text;
    QTextStream stream(&text);
    element.save(stream, 0);
    stream.flush();
    return text;
}

void MarkupReader::readTree(QDomDocument &document, QDomNode &parent)
{
    while (next() && !m_xml->isEndElement()) {
        if (!atNode())
            continue;
        switch (m_xml->tokenType()) {
        case QXmlStreamReader::StartElement: {
            QDomElement element = elementAt(*m_xml, document);
            parent.appendChild(element);
            readTree(document, element);
            break;
        }
        case QXmlStreamReader::Characters:
            parent.appendChild(m_xml->isCDATA() ? QDomNode(document.createCDATASection(m_xml->text().toString()))
                                                : QDomNode(document.createTextNode(m_xml->text().toString())));
            break;
        case QXmlStreamReader::Comment:
            parent.appendChild(document.createComment(m_xml->text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            parent.appendChild(document.createProcessingInstruction(m_xml->processingInstructionTarget().toString(),
                                                                     m_xml->processingInstructionData().toString()));
            break;
        default:
            parent.appendChild(document.createEntityReference(m_xml->name().toString()));
            break;
        }
    }
}

void MarkupReader::readText(Styled const &attribute, QString const &text, QList<BlockInterface *> &blocks)
{
    const int spacingBottom = length(attribute(QStringLiteral("spacing-bottom"), QStringLiteral("0")));
    const int spacingTop = length(attribute(QStringLiteral("spacing-top"), QStringLiteral("0")));
    const int spacingLeft = length(attribute(QStringLiteral("spacing-left"), QStringLiteral("0")));
    const int spacingRight = length(attribute(QStringLiteral("spacing-right"), QStringLiteral("0")));
    const int fontSize = qMin(toInt(attribute(QStringLiteral("font-size"), QStringLiteral("10"))), maxFontSize);
    const QColor background = toColor(attribute(QStringLiteral("background-color"), QStringLiteral("transparent")));
    const QColor border = toColor(attribute(QStringLiteral("border-color"), QStringLiteral("black")));
    const QColor font = toColor(attribute(QStringLiteral("font-color"), QStringLiteral("black")));
    const float borderWidth = float(boundedReal(attribute(QStringLiteral("border-width"), QStringLiteral("0")), 0, maxLength));
    const QString family = attribute(QStringLiteral("font-family"), QStringLiteral("Verdana"));
    const bool bold = isOn(attribute(QStringLiteral("bold"), QStringLiteral("false")));
    const bool rotated = isOn(attribute(QStringLiteral("rotate"), QStringLiteral("false")));
    const bool italic = isOn(attribute(QStringLiteral("italic"), QStringLiteral("false")));
    const QString align = attribute(QStringLiteral("align"), QStringLiteral("left"));

    bool aligned = true;
    Qt::Alignment alignment;
    if (align == QLatin1String("left"))
        alignment = Qt::AlignLeft;
    else if (align == QLatin1String("right"))
        alignment = Qt::AlignRight;
    else if (align == QLatin1String("center"))
        alignment = Qt::AlignHCenter;
    else if (align == QLatin1String("justify"))
        alignment = Qt::AlignJustify;
    else
        aligned = false;

    const QStringList lines = text.split(QLatin1Char('\n'));
    // A line longer than Qt wraps quickly continues in further text blocks,
    // each ending after a space where the line has one near its end; a word
    // without end goes on in blocks of a size Qt still wraps quickly.
    QStringList pieces;
    for (const QString &line : lines) {
        qsizetype from = 0;
        while (line.size() - from > maxLineLength) {
            qsizetype cut = line.lastIndexOf(QLatin1Char(' '), from + maxLineLength - 1);
            if (cut < from + maxLineLength / 2) {
                cut = from + maxWordPiece - 1;
                if (line.at(cut).isHighSurrogate())
                    --cut;
            }
            pieces.append(line.mid(from, cut + 1 - from));
            from = cut + 1;
        }
        pieces.append(from == 0 ? line : line.mid(from));
    }
    if (!roomForBlocks(int(pieces.size())))
        return;
    for (const QString &line : qAsConst(pieces)) {
        auto *text = new Text;
        text->setText(line);
        text->setSpacingBottom(spacingBottom);
        text->setSpacingTop(spacingTop);
        text->setSpacingLeft(spacingLeft);
        text->setSpacingRight(spacingRight);
        text->setFontSize(fontSize);
        text->setBackgroundColor(background);
        text->setBorderColor(border);
        text->setFontColor(font);
        text->setBorderWidth(borderWidth);
        text->setFontFamily(family);
        text->setBold(bold);
        text->setRotated(rotated);
        text->setItalic(italic);
        if (aligned)
            text->setAlignment(alignment);
        blocks.append(text);
    }

    if (!m_inContent)
        return;
    // The mirror shows what the page shows, as HTML text.
    QString joined;
    for (const QString &line : lines) {
        if (!joined.isEmpty())
            joined += QLatin1String("<br/>");
        joined += displayedText(line);
    }
    if (m_cellDepth > 0 && m_html.endsWith(QLatin1String("</p>"))) {
        m_html.insert(m_html.size() - 4, QLatin1String("<br/>") + joined);
        return;
    }
    QString alignText = align.toHtmlEscaped();
    alignText.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    m_html += (bold ? QStringLiteral("<p align='%1' class='bold'>") : QStringLiteral("<p align='%1'>")).arg(alignText);
    m_html += joined;
    m_html += QLatin1String("</p>");
}

Table *MarkupReader::readTable(Styled const &attribute, StyleTable const &styles)
{
    if (m_tableDepth >= maxTableNesting) {
        qCDebug(lcKestrion) << "tables nested too deeply";
        m_complete = false;
        skipElement();
        return nullptr;
    }
    ++m_tableDepth;
    auto *table = new Table;
    const double border = boundedReal(attribute(QStringLiteral("border"), QStringLiteral("1")), -maxLength, maxLength);
    const int padding = length(attribute(QStringLiteral("padding"), QStringLiteral("5")));
    m_html += QLatin1String("<table>");

    // Every node of the table is a row, every node of a row a cell: a text
    // or a comment makes an empty one.
    QList<TableRow> rows;
    while (next() && !m_xml->isEndElement()) {
        if (!atNode())
            continue;
        TableRow row;
        m_html += QLatin1String("<tr>");
        if (m_xml->isStartElement()) {
            row.header = toInt(valueOf(m_xml->attributes(), QStringLiteral("header"), QStringLiteral("0"))) != 0;
            readRow(row.cells, border, padding, styles);
        }
        m_html += QLatin1String("</tr>");
        rows.append(row);
    }
    table->setRows(rows);
    m_html += QLatin1String("</table>");
    --m_tableDepth;
    return table;
}

void MarkupReader::readRow(QList<TableCell *> &cells, double border, int padding, StyleTable const &styles)
{
    while (next() && !m_xml->isEndElement()) {
        if (!atNode())
            continue;
        const bool element = m_xml->isStartElement();
        const QXmlStreamAttributes cellAttributes = element ? m_xml->attributes() : QXmlStreamAttributes();
        const auto attribute = [&cellAttributes](QString const &name, QString const &fallback) {
            return valueOf(cellAttributes, name, fallback);
        };
        const int rowSpan = qBound(1, toInt(attribute(QStringLiteral("rowspan"), QStringLiteral("1"))), maxSpan);
        const int columnSpan = qBound(1, toInt(attribute(QStringLiteral("colspan"), QStringLiteral("1"))), maxSpan);
        QString width = attribute(QStringLiteral("width"), QStringLiteral("-1"));
        QString height = attribute(QStringLiteral("height"), QStringLiteral("-1"));
        int cellPadding = length(attribute(QStringLiteral("padding"), QStringLiteral("5")));
        double cellBorder = boundedReal(attribute(QStringLiteral("border"), QStringLiteral("1")), -maxLength, maxLength);
        const QColor background = toColor(attribute(QStringLiteral("background-color"), QStringLiteral("transparent")));
        const QString align = attribute(QStringLiteral("align"), QStringLiteral("left middle"));

        ++m_cellDepth;
        m_html += QStringLiteral("<td colspan='%1' rowspan='%2'>").arg(columnSpan).arg(rowSpan);
        auto *cell = new BlockCell;
        // A cell at the default value follows its table.
        if (cellBorder != border && cellBorder == 1)
            cellBorder = border;
        if (cellPadding != padding && cellPadding == 5)
            cellPadding = padding;
        cell->setRowSpan(rowSpan);
        cell->setBorder(cellBorder);
        cell->setColumnSpan(columnSpan);
        cell->setRequestedWidth(optionalLength(width.remove(QLatin1Char('%')), 100));
        cell->setRequestedHeight(optionalLength(height.remove(QLatin1Char('%'))));
        cell->setPadding(cellPadding);
        cell->setBackgroundColor(background);
        cell->setAlignment(cellAlignment(align));
        if (element)
            cell->setBlocks(readBlocks(styles));
        cells.append(cell);
        m_html += QLatin1String("</td>");
        --m_cellDepth;
    }
}

} // namespace Kestrion
