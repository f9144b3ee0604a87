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
constexpr int maxLineLength = 50000;  // characters of one text line; Qt wraps a longer word slowly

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

} // namespace

// The attributes of a block element, with the style defaults registered for
// its name where the element lacks them: the same values as if the defaults
// had been written into the element, without the cost of writing them.
class Styled
{
public:
    Styled(QDomElement const &element, StyleTable const &styles)
        : m_element(element), m_styles(styles), m_name(element.tagName())
    {
    }

    QString operator()(QString const &name, QString const &fallback) const
    {
        const QDomAttr written = m_element.attributeNode(name);
        if (!written.isNull())
            return written.value();
        for (auto it = m_styles.constFind(m_name); it != m_styles.cend() && it.key() == m_name; ++it) {
            if (it->first == name)
                return it->second;
        }
        return fallback;
    }

private:
    mutable QDomElement m_element;
    StyleTable const &m_styles;
    QString m_name;
};

QDomDocument MarkupReader::parse(QString const &markup)
{
    QString prepared = markup;
    prepared.replace(QLatin1Char('&'), QLatin1String("&amp;"));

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

void MarkupReader::addStyles(QDomElement const &style, StyleTable &styles)
{
    for (QDomNode node = style.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        const QDomNamedNodeMap attributes = element.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            styles.insert(element.tagName(), qMakePair(attribute.name(), attribute.value()));
        }
    }
}

void MarkupReader::applyStyles(QDomElement &element, StyleTable const &styles)
{
    const QString name = element.tagName();
    for (auto it = styles.constFind(name); it != styles.cend() && it.key() == name; ++it) {
        if (!element.hasAttribute(it->first))
            element.setAttribute(it->first, it->second);
    }
}

void MarkupReader::setInContent(bool inContent)
{
    m_inContent = inContent;
}

void MarkupReader::clear()
{
    m_html.clear();
    m_cellDepth = 0;
    m_inContent = false;
    m_tableDepth = 0;
    m_blockCount = 0;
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
    return false;
}

QList<BlockInterface *> MarkupReader::readBlocks(QDomNode const &first, StyleTable const &styles)
{
    QList<BlockInterface *> blocks;
    for (QDomNode node = first; !node.isNull(); node = node.nextSibling()) {
        QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        const QString name = element.tagName();
        const Styled attribute(element, styles);
        BlockInterface *block = nullptr;

        if (name == QLatin1String("text") || name == QLatin1String("h1") || name == QLatin1String("h2")
            || name == QLatin1String("h3") || name == QLatin1String("p")) {
            readText(attribute, element.text(), blocks);
            continue;
        }
        if (!roomForBlocks(1))
            break;
        if (name == QLatin1String("test")) {
            auto *test = new Test;
            test->setColor(toColor(attribute(QStringLiteral("color"), QStringLiteral("white"))));
            test->setHeight(length(attribute(QStringLiteral("height"), QStringLiteral("100"))));
            block = test;
        } else if (name == QLatin1String("break")) {
            block = new Break;
        } else if (name == QLatin1String("check")) {
            auto *check = new Check;
            check->setBoxSize(length(attribute(QStringLiteral("size"), QStringLiteral("30"))));
            check->setChecked(toInt(attribute(QStringLiteral("checked"), QStringLiteral("1"))) == 1);
            block = check;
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
        } else if (name == QLatin1String("table")) {
            block = readTable(element, attribute, styles);
        } else if (name == QLatin1String("html")) {
            // The rich text receives its defaults as attributes of its element.
            applyStyles(element, styles);
            QString text;
            QTextStream stream(&text);
            element.save(stream, 0);
            stream.flush();
            auto *html = new HTML;
            html->setHtml(text);
            block = html;
        }
        if (block)
            blocks.append(block);
        else
            --m_blockCount;
    }
    return blocks;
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

    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.size() > maxLineLength) {
            qCDebug(lcKestrion) << "text line too long, shortened to" << maxLineLength << "characters";
            line.truncate(maxLineLength);
        }
    }
    if (!roomForBlocks(int(lines.size())))
        return;
    for (const QString &line : lines) {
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

Table *MarkupReader::readTable(QDomElement const &element, Styled const &attribute, StyleTable const &styles)
{
    if (m_tableDepth >= maxTableNesting) {
        qCDebug(lcKestrion) << "tables nested too deeply";
        return nullptr;
    }
    ++m_tableDepth;
    auto *table = new Table;
    const double border = boundedReal(attribute(QStringLiteral("border"), QStringLiteral("1")), -maxLength, maxLength);
    const int padding = length(attribute(QStringLiteral("padding"), QStringLiteral("5")));
    m_html += QLatin1String("<table>");

    QList<TableRow> rows;
    for (QDomNode rowNode = element.firstChild(); !rowNode.isNull(); rowNode = rowNode.nextSibling()) {
        const QDomElement rowElement = rowNode.toElement();
        TableRow row;
        row.header = toInt(rowElement.attribute(QStringLiteral("header"), QStringLiteral("0"))) != 0;
        m_html += QLatin1String("<tr>");
        for (QDomNode cellNode = rowElement.firstChild(); !cellNode.isNull(); cellNode = cellNode.nextSibling()) {
            const QDomElement cellElement = cellNode.toElement();
            const auto attribute = [&cellElement](QString const &name, QString const &fallback) {
                return cellElement.attribute(name, fallback);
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
            cell->setBlocks(readBlocks(cellElement.firstChild(), styles));
            row.cells.append(cell);
            m_html += QLatin1String("</td>");
            --m_cellDepth;
        }
        m_html += QLatin1String("</tr>");
        rows.append(row);
    }
    table->setRows(rows);
    m_html += QLatin1String("</table>");
    --m_tableDepth;
    return table;
}

} // namespace Kestrion
