#include "KestrionMarkupReader_p.h"

#include "KestrionBlockCell_p.h"
#include "KestrionBlockLook_p.h"
#include "KestrionBreak_p.h"
#include "KestrionCheck_p.h"
#include "KestrionHTML_p.h"
#include "KestrionImage_p.h"
#include "KestrionLogging_p.h"
#include "KestrionMarkupScanner_p.h"
#include "KestrionMarkupSource_p.h"
#include "KestrionMarkupValues_p.h"
#include "KestrionReadBounds_p.h"
#include "KestrionSegmentPlanner_p.h"
#include "KestrionTable_p.h"
#include "KestrionTableMarkup_p.h"
#include "KestrionTableRow_p.h"
#include "KestrionTest_p.h"
#include "KestrionText_p.h"

#include <QStringDecoder>
#include <QTextStream>
#include <QVarLengthArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>

namespace Kestrion {

namespace {

// Bytes of markup handed to the stream reader at a time.
constexpr qint64 FeedSize = 64 * 1024;

constexpr int maxNesting = ReadBounds::maxNesting;
constexpr int maxTableNesting = ReadBounds::maxTableNesting;
constexpr int maxLength = ReadBounds::maxLength;
constexpr int maxSpan = ReadBounds::maxSpan;
constexpr int maxFontSize = ReadBounds::maxFontSize;

int length(QString const &value)
{
    return MarkupValues::toLength(value);
}

// -1 (or any negative value) means "not given".
int optionalLength(QString const &value, int upper = maxLength)
{
    return MarkupValues::toOptionalLength(value, upper);
}

double boundedReal(QString const &value, double lower, double upper)
{
    return MarkupValues::toBoundedReal(value, lower, upper);
}

int toInt(QString const &value)
{
    return MarkupValues::toInt(value);
}

bool isOn(QString const &value)
{
    return MarkupValues::isOn(value);
}

QColor toColor(QString const &value)
{
    return MarkupValues::toColor(value);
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
        : m_attributes(attributes)
    {
        // The defaults of the element's name, newest first, looked up once:
        // a text asks for some fifteen attributes.
        for (auto it = styles.constFind(name); it != styles.cend() && it.key() == name; ++it)
            m_defaults.append(&*it);
    }

    QString operator()(QString const &name, QString const &fallback) const
    {
        if (const QXmlStreamAttribute *written = attributeNamed(m_attributes, name))
            return written->value().toString();
        for (const QPair<QString, QString> *style : m_defaults) {
            if (style->first == name)
                return style->second;
        }
        return fallback;
    }

private:
    QXmlStreamAttributes const &m_attributes;
    QVarLengthArray<const QPair<QString, QString> *, 8> m_defaults;
};

// A text element's look, and the element, attributes and styles it was read from.
struct MarkupReader::KeptTextLook
{
    QString name;
    QXmlStreamAttributes attributes;
    StyleTable const *styles = nullptr;
    int stylesVersion = -1;
    TextLook look;
};

// A cell element's look in its table, and the attributes and table it was read from.
struct MarkupReader::KeptCellLook
{
    QXmlStreamAttributes attributes;
    double tableBorder = 1;
    int tablePadding = 5;
    CellLook look;
};

MarkupReader::MarkupReader() = default;

MarkupReader::~MarkupReader() = default;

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
    m_source.reset();
    m_keepTables = true;
    m_inContent = false;
    m_tableDepth = 0;
    m_budget = BlockBudget();
    m_complete = true;
    m_unreadable = false;
    m_cut = false;
    m_cutColumnsFixed = true;
    m_cutTables.clear();
}

bool MarkupReader::roomForBlocks(int count)
{
    if (ReadBounds::roomFor(m_budget, count))
        return true;
    m_complete = false;
    return false;
}

void MarkupReader::giveBack(int count)
{
    m_budget.total -= count;
    m_budget.held -= count;
}

void MarkupReader::feedFrom(QByteArray const &text, qint64 from)
{
    m_feed = text;
    m_fed = from;
    feed();
}

bool MarkupReader::feed()
{
    if (m_fed >= m_feed.size())
        return false;
    // The stream reader decodes what it is given at once: given a long
    // report whole, it would hold it a second time, and again after every
    // table read directly.
    const qint64 piece = qMin<qint64>(FeedSize, m_feed.size() - m_fed);
    m_xml->addData(m_feed.mid(m_fed, piece));
    m_fed += piece;
    return true;
}

bool MarkupReader::next()
{
    if (m_failed || m_xml->atEnd())
        return false;
    QXmlStreamReader::TokenType token = m_xml->readNext();
    // Out of markup in the middle of it: the reader goes on with the next piece.
    while (token == QXmlStreamReader::Invalid && m_xml->error() == QXmlStreamReader::PrematureEndOfDocumentError
           && feed())
        token = m_xml->readNext();
    if (m_xml->hasError()) {
        qCDebug(lcKestrion).noquote() << "markup not well-formed:" << m_xml->errorString() << "at line"
                                      << m_xml->lineNumber() << "column" << m_xml->columnNumber();
        m_failed = true;
        m_malformed = true;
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

qint64 MarkupReader::nodeEnd() const
{
    // The reader has taken the "<" after a text already.
    const bool text = m_xml->isCharacters() && !m_xml->isCDATA();
    return m_source->byteOffset(m_xml->characterOffset() + m_unitShift - (text ? 1 : 0));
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
    return read(markup.toUtf8());
}

QList<FrameMarkup> MarkupReader::read(QByteArray const &utf8)
{
    clear();
    // Kept and read as UTF-8, every "&" taken literally, as the reader
    // would read the text itself. The stream reader takes a byte order mark
    // for no character: the markup is kept without it, so that both count
    // characters alike. Markup that needs neither is kept as given, shared
    // with the caller's copy.
    QByteArray prepared = utf8;
    if (prepared.contains('&'))
        prepared.replace("&", "&amp;");
    if (prepared.startsWith("\xef\xbb\xbf"))
        prepared.remove(0, 3);
    m_source = std::make_shared<MarkupSource>(prepared);
    prepared.clear();
    QList<FrameMarkup> frames = readReport(m_source->text());
    if (m_failed) {
        for (const FrameMarkup &frame : qAsConst(frames))
            qDeleteAll(frame.blocks);
        frames.clear();
        const bool malformed = m_malformed;
        clear();
        // Nothing read of markup that was there is content lost too.
        m_complete = isBlank(utf8);
        m_unreadable = malformed && !m_complete;
    }
    return frames;
}

bool MarkupReader::isBlank(QByteArray const &utf8)
{
    // As QString::trimmed tells white space, a piece at a time: a long
    // markup is not decoded whole for it.
    constexpr qsizetype Piece = 1 << 16;
    QStringDecoder decode(QStringDecoder::Utf8);
    for (qsizetype at = 0; at < utf8.size(); at += Piece) {
        const QString text = decode(QByteArrayView(utf8.constData() + at, qMin(Piece, utf8.size() - at)));
        for (const QChar character : text) {
            if (!character.isSpace())
                return false;
        }
    }
    return true;
}

QList<FrameMarkup> MarkupReader::readReport(QByteArray const &prepared)
{
    // UTF-8 whatever the markup declares, as for text handed over as a
    // string: the empty text tells the reader so.
    auto first = std::make_unique<QXmlStreamReader>();
    first->addData(QString());
    first->setNamespaceProcessing(false);
    m_reader = std::move(first);
    m_xml = m_reader.get();
    feedFrom(prepared, 0);
    m_unitShift = 0;
    m_depth = 0;
    m_failed = false;
    m_malformed = false;

    QList<FrameMarkup> frames;
    StyleTable styles;
    while (next() && !m_xml->isStartElement()) {
        if (m_xml->tokenType() == QXmlStreamReader::DTD)
            m_keepTables = false;
    }
    if (m_xml->isStartElement() && m_xml->qualifiedName() == QLatin1String("report")) {
        while (next() && !m_xml->isEndElement()) {
            if (!m_xml->isStartElement())
                continue;
            const QString name = m_xml->qualifiedName().toString();
            if (name == QLatin1String("style")) {
                readStyles(styles);
            } else if (name == QLatin1String("content") || name == QLatin1String("header")
                       || name == QLatin1String("footer") || name == QLatin1String("watermark")) {
                FrameMarkup frame;
                frame.name = name;
                frame.attributes = m_xml->attributes();
                // Only the content keeps its tables as markup.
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
    m_reader.reset();
    m_feed.clear();
    return frames;
}

void MarkupReader::startPart(QXmlStreamReader &xml, QByteArray const &nodes, int depth, BlockBudget const &budget)
{
    // The nodes within an element standing where their parent stood, read
    // as a table's rows or cells were read the first time.
    m_keepTables = false;
    m_tableDepth = 1;
    m_budget = budget;
    xml.setNamespaceProcessing(false);
    xml.addData(QString());
    xml.addData(QByteArrayLiteral("<part>"));
    xml.addData(nodes);
    xml.addData(QByteArrayLiteral("</part>"));
    m_xml = &xml;
    m_depth = depth - 1;
    while (next() && !xml.isStartElement()) {
    }
}

TableCell *MarkupReader::readCell(QByteArray const &cell, StyleTable const &styles, double border, int padding,
                                  int depth)
{
    MarkupReader reader;
    // A cell of the plainest markup is read directly.
    MarkupScanner scan(cell, 0);
    QString name;
    QXmlStreamAttributes attributes;
    bool empty = false;
    scan.skipSpace();
    if (scan.startTag(name, attributes, empty) && name == QLatin1String("td")) {
        int span = 0;
        bool plain = false;
        BlockCell *quick = reader.readCellQuickly(scan, attributes, empty, border, padding, styles, span, plain);
        if (plain && scan.position() == cell.size())
            return quick;
        delete quick;
    }
    // The cell stands two levels below its table.
    QXmlStreamReader xml;
    reader.startPart(xml, cell, depth + 1, BlockBudget());
    QList<TableCell *> cells;
    int span = 0;
    reader.readRow(cells, span, border, padding, styles);
    // Only the one cell is asked for.
    while (cells.size() > 1)
        delete cells.takeLast();
    return cells.value(0);
}

QList<TableRow> MarkupReader::readRows(QByteArray const &rows, StyleTable const &styles, double border, int padding,
                                       int depth, BlockBudget const &budget)
{
    MarkupReader reader;
    QList<TableRow> read;
    if (reader.readPlainRows(rows, styles, border, padding, budget, read))
        return read;
    // The rows stand one level below their table.
    QXmlStreamReader xml;
    reader.startPart(xml, rows, depth, budget);
    while (reader.next() && !xml.isEndElement()) {
        if (!reader.atNode())
            continue;
        TableRow row;
        int span = 0;
        reader.readRowNode(row, span, border, padding, styles);
        read.append(row);
    }
    return read;
}

void MarkupReader::readStyles(StyleTable &styles)
{
    ++m_stylesVersion;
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

        if (name == QLatin1String("text") || name == QLatin1String("h1") || name == QLatin1String("h2")
            || name == QLatin1String("h3") || name == QLatin1String("p")) {
            readText(name, attributes, styles, elementText(), blocks);
            continue;
        }
        if (!roomForBlocks(1)) {
            // The rest of this level is left out; it is still read through.
            full = true;
            skipElement();
            continue;
        }
        bool made = true;
        BlockInterface *block = nullptr;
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
                image->setScale(
                    float(boundedReal(attribute(QStringLiteral("scale"), QStringLiteral("1")), 0, 100)));
            }
            block = image;
            skipElement();
        } else if (name == QLatin1String("table")) {
            Table *table = nullptr;
            made = readTable(attribute, styles, &table);
            block = table;
        } else if (name == QLatin1String("html")) {
            richText = new HTML;
            richSource = readRichText(styles);
            block = richText;
        } else {
            made = false;
            skipElement();
        }
        if (block)
            blocks.append(block);
        if (!made)
            giveBack(1);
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

TextLook const &MarkupReader::textLook(QString const &name, QXmlStreamAttributes const &attributes,
                                                     StyleTable const &styles)
{
    const auto sameLook = [&](const std::unique_ptr<KeptTextLook> &kept) {
        return kept->name == name && kept->styles == &styles && kept->stylesVersion == m_stylesVersion
                && kept->attributes == attributes;
    };
    const auto found = std::find_if(m_textLooks.cbegin(), m_textLooks.cend(), sameLook);
    if (found != m_textLooks.cend())
        return (*found)->look;
    KeptTextLook *kept = nullptr;
    if (int(m_textLooks.size()) < KeptTextLooks) {
        m_textLooks.push_back(std::make_unique<KeptTextLook>());
        kept = m_textLooks.back().get();
    } else {
        kept = m_textLooks.at(m_nextTextLook).get();
        m_nextTextLook = (m_nextTextLook + 1) % KeptTextLooks;
    }
    const Styled attribute(name, attributes, styles);
    kept->name = name;
    kept->attributes = attributes;
    kept->styles = &styles;
    kept->stylesVersion = m_stylesVersion;
    TextLook *look = &kept->look;
    look->spacingBottom = length(attribute(QStringLiteral("spacing-bottom"), QStringLiteral("0")));
    look->spacingTop = length(attribute(QStringLiteral("spacing-top"), QStringLiteral("0")));
    look->spacingLeft = length(attribute(QStringLiteral("spacing-left"), QStringLiteral("0")));
    look->spacingRight = length(attribute(QStringLiteral("spacing-right"), QStringLiteral("0")));
    look->fontSize = qMin(toInt(attribute(QStringLiteral("font-size"), QStringLiteral("10"))), maxFontSize);
    look->background = toColor(attribute(QStringLiteral("background-color"), QStringLiteral("transparent")));
    look->border = toColor(attribute(QStringLiteral("border-color"), QStringLiteral("black")));
    look->font = toColor(attribute(QStringLiteral("font-color"), QStringLiteral("black")));
    look->borderWidth =
        float(boundedReal(attribute(QStringLiteral("border-width"), QStringLiteral("0")), 0, maxLength));
    look->family = attribute(QStringLiteral("font-family"), QStringLiteral("Verdana"));
    look->bold = isOn(attribute(QStringLiteral("bold"), QStringLiteral("false")));
    look->rotated = isOn(attribute(QStringLiteral("rotate"), QStringLiteral("false")));
    look->italic = isOn(attribute(QStringLiteral("italic"), QStringLiteral("false")));
    const QString align = attribute(QStringLiteral("align"), QStringLiteral("left"));
    look->aligned = true;
    if (align == QLatin1String("left"))
        look->alignment = Qt::AlignLeft;
    else if (align == QLatin1String("right"))
        look->alignment = Qt::AlignRight;
    else if (align == QLatin1String("center"))
        look->alignment = Qt::AlignHCenter;
    else if (align == QLatin1String("justify"))
        look->alignment = Qt::AlignJustify;
    else
        look->aligned = false;
    return *look;
}

void MarkupReader::readText(QString const &name, QXmlStreamAttributes const &attributes, StyleTable const &styles,
                            QString const &text, QList<BlockInterface *> &blocks)
{
    if (!BlockLook::appendText(textLook(name, attributes, styles), text, BlockLook::MarkupText, m_budget, blocks))
        m_complete = false;
}

bool MarkupReader::readTable(Styled const &attribute, StyleTable const &styles, Table **made)
{
    if (m_tableDepth >= maxTableNesting) {
        qCDebug(lcKestrion) << "tables nested too deeply";
        m_complete = false;
        skipElement();
        return false;
    }
    // A table of the content keeps its rows as markup: it measures a segment
    // of them at a time and lets go of it.
    const bool kept = m_keepTables && m_inContent && m_tableDepth == 0;
    ++m_tableDepth;
    const double border = boundedReal(attribute(QStringLiteral("border"), QStringLiteral("1")), -maxLength, maxLength);
    const int padding = length(attribute(QStringLiteral("padding"), QStringLiteral("5")));
    auto *table = new Table;
    if (kept)
        table->setSegmentRows(new TableMarkup(m_source, styles, border, padding, m_depth));

    // Every node of the table is a row, every node of a row a cell: a text
    // or a comment makes an empty one.
    QList<TableRow> rows;
    SegmentPlanner planner;
    const qint64 tableBegin = kept ? nodeEnd() : 0;
    qint64 end = tableBegin;
    planner.begin(tableBegin, m_budget);
    // Set once the table's first rows are read and the rest is skipped.
    bool cutting = false;
    // Ends the segment of the rows read; false where no further rows are to be read.
    const auto endSegment = [&] {
        planner.handOver(*table, rows, end, m_budget);
        if (!kept)
            return true;
        if (m_carryOn && !m_carryOn()) {
            // Stopped: nothing of the markup is read, as if it were not well-formed.
            qCDebug(lcKestrion) << "reading stopped";
            m_failed = true;
            return false;
        }
        if (m_headRows >= 0 && table->rowCount() >= m_headRows) {
            cutting = true;
            m_cut = true;
            m_cutTables.append(table);
            m_cutColumnsFixed = m_cutColumnsFixed && table->columnsFixed();
            return false;
        }
        return true;
    };
    // The rows of a long table are mostly the plainest markup, read directly.
    if (kept && !readRowsQuickly(table, styles, border, padding, rows, planner, tableBegin, end, endSegment)) {
        end = tableBegin;
        planner.begin(tableBegin, m_budget);
    }
    while (next() && !m_xml->isEndElement()) {
        if (!atNode())
            continue;
        if (cutting) {
            // The rest of the rows is not read; a width asked in it would fix
            // its column anew.
            if (!m_xml->isStartElement())
                continue;
            for (int level = 0; next();) {
                if (m_xml->isStartElement()) {
                    ++level;
                    if (m_xml->attributes().hasAttribute(QLatin1String("width")))
                        m_cutColumnsFixed = false;
                } else if (m_xml->isEndElement() && level-- == 0) {
                    break;
                }
            }
            continue;
        }
        const qint64 held = m_budget.held;
        TableRow row;
        int span = 0;
        readRowNode(row, span, border, padding, styles, kept);
        rows.append(row);
        if (!kept)
            continue;
        end = nodeEnd();
        if (planner.addRow(span, row.header, int(m_budget.held - held)))
            endSegment();
    }
    if (kept && planner.rows() > 0)
        endSegment();
    if (!kept)
        table->setRows(rows);
    --m_tableDepth;
    *made = table;
    return true;
}

bool MarkupReader::readRowsQuickly(Table *table, StyleTable const &styles, double border, int padding,
                                   QList<TableRow> &rows, SegmentPlanner &planner, qint64 begin, qint64 &end,
                                   std::function<bool()> const &endSegment)
{
    // The rows of the table of the content, its element's start tag just
    // read (not an empty element), below the report and the content.
    const QByteArray &text = m_source->text();
    if (m_depth != 3 || m_depth + 3 > maxNesting || begin < 2 || text.at(begin - 2) == '/')
        return false;
    const qint64 units = m_xml->characterOffset() + m_unitShift;
    const BlockBudget budget = m_budget;
    const bool complete = m_complete;

    MarkupScanner scan(text, begin);
    bool plain = true;
    for (;;) {
        scan.skipSpace();
        if (scan.atEndTag(QLatin1String("table")))
            break;
        const qint64 held = m_budget.held;
        TableRow row;
        int span = 0;
        plain = readRowQuickly(scan, row, span, border, padding, styles);
        rows.append(row);
        if (!plain)
            break;
        end = scan.position();
        if (planner.addRow(span, row.header, int(m_budget.held - held)) && !endSegment()) {
            if (m_failed)
                return true;
            // The rest of the rows is skipped unread: directly where it is
            // plain enough, else by the stream reader.
            MarkupScanner skipping = scan;
            bool widthAsked = false;
            if (skipping.skipTo(QLatin1String("table"), QLatin1String("width"), widthAsked)) {
                scan = skipping;
                // A width asked in a row left out would fix its column anew.
                if (widthAsked)
                    m_cutColumnsFixed = false;
            }
            break;
        }
    }
    if (!plain) {
        // Anything else is read by the stream reader, from the table's start on.
        for (const TableRow &row : qAsConst(rows))
            qDeleteAll(row.cells);
        rows.clear();
        table->setSegmentRows(new TableMarkup(m_source, styles, border, padding, m_depth));
        planner = SegmentPlanner();
        m_budget = budget;
        m_complete = complete;
        return false;
    }
    if (planner.rows() > 0)
        endSegment();

    // The stream reader goes on from the table's end tag (or from the rows
    // not to be read), its elements open as they were, counting characters
    // from where it stands.
    auto rest = std::make_unique<QXmlStreamReader>();
    rest->setNamespaceProcessing(false);
    rest->addData(QString());
    rest->addData(QByteArrayLiteral("<report><content><table>"));
    for (int open = 0; open < 3 && !rest->atEnd();) {
        if (rest->readNext() == QXmlStreamReader::StartElement)
            ++open;
    }
    m_unitShift = units + scan.units() - rest->characterOffset();
    m_reader = std::move(rest);
    m_xml = m_reader.get();
    feedFrom(text, scan.position());
    return true;
}

bool MarkupReader::readPlainRows(QByteArray const &rows, StyleTable const &styles, double border, int padding,
                                 BlockBudget const &budget, QList<TableRow> &read)
{
    // Rows of the plainest markup, as a long table's mostly are, read directly;
    // nothing is read when any is not.
    m_budget = budget;
    MarkupScanner scan(rows, 0);
    for (;;) {
        scan.skipSpace();
        if (scan.position() >= rows.size())
            return true;
        TableRow row;
        int span = 0;
        const bool plain = readRowQuickly(scan, row, span, border, padding, styles);
        // Read again, a row is not read by the cell: where its cells stand is not kept.
        row.cellsBegin = -1;
        row.cellEnds.clear();
        read.append(row);
        if (!plain) {
            for (const TableRow &each : qAsConst(read))
                qDeleteAll(each.cells);
            read.clear();
            return false;
        }
    }
}

bool MarkupReader::readRowQuickly(MarkupScanner &scan, TableRow &row, int &span, double border, int padding,
                                  StyleTable const &styles)
{
    QString name;
    QXmlStreamAttributes attributes;
    bool empty = false;
    if (!scan.startTag(name, attributes, empty) || empty || name != QLatin1String("tr"))
        return false;
    row.header = toInt(valueOf(attributes, QStringLiteral("header"), QStringLiteral("0"))) != 0;
    row.keepWithNext = toInt(valueOf(attributes, QStringLiteral("keep-with-next"), QStringLiteral("0"))) != 0;
    row.cellsBegin = scan.position();
    for (;;) {
        scan.skipSpace();
        if (scan.endTag(QLatin1String("tr")))
            return true;
        if (!scan.startTag(name, attributes, empty) || name != QLatin1String("td"))
            return false;
        bool plain = false;
        row.cells.append(readCellQuickly(scan, attributes, empty, border, padding, styles, span, plain));
        if (!plain)
            return false;
        row.cellEnds.append(scan.position());
    }
}

BlockCell *MarkupReader::readCellQuickly(MarkupScanner &scan, QXmlStreamAttributes const &attributes, bool empty,
                                         double border, int padding, StyleTable const &styles, int &span, bool &plain)
{
    BlockCell *cell = makeCell(attributes, border, padding, span);
    QList<BlockInterface *> blocks;
    plain = empty || readTextsQuickly(scan, blocks, styles);
    cell->setBlocks(blocks);
    return cell;
}

bool MarkupReader::readTextsQuickly(MarkupScanner &scan, QList<BlockInterface *> &blocks, StyleTable const &styles)
{
    static const std::array<QLatin1String, 5> textNames{QLatin1String("text"), QLatin1String("p"),
                                                        QLatin1String("h1"), QLatin1String("h2"),
                                                        QLatin1String("h3")};
    QString name;
    QXmlStreamAttributes attributes;
    for (;;) {
        scan.skipSpace();
        if (scan.endTag(QLatin1String("td")))
            return true;
        bool empty = false;
        if (!scan.startTag(name, attributes, empty))
            return false;
        const auto textName = std::find(textNames.cbegin(), textNames.cend(), name);
        if (textName == textNames.cend())
            return false;
        QString text;
        if (!empty && (!scan.text(text) || !scan.endTag(*textName)))
            return false;
        // Text of white space alone is no node: the element's text is empty.
        if (text.isEmpty() || text.trimmed().isEmpty())
            text = QStringLiteral("");
        readText(name, attributes, styles, text, blocks);
    }
}

void MarkupReader::readRowNode(TableRow &row, int &span, double border, int padding, StyleTable const &styles,
                               bool marked)
{
    if (m_xml->isStartElement()) {
        const QXmlStreamAttributes attributes = m_xml->attributes();
        row.header = toInt(valueOf(attributes, QStringLiteral("header"), QStringLiteral("0"))) != 0;
        row.keepWithNext = toInt(valueOf(attributes, QStringLiteral("keep-with-next"), QStringLiteral("0"))) != 0;
        // Where each cell stands, for a cell to be read again alone.
        if (marked)
            row.cellsBegin = nodeEnd();
        readRow(row.cells, span, border, padding, styles, marked ? &row.cellEnds : nullptr);
    }
}

void MarkupReader::readRow(QList<TableCell *> &cells, int &span, double border, int padding, StyleTable const &styles,
                           QVector<qint64> *ends)
{
    while (next() && !m_xml->isEndElement()) {
        if (!atNode())
            continue;
        const bool element = m_xml->isStartElement();
        const QXmlStreamAttributes cellAttributes = element ? m_xml->attributes() : QXmlStreamAttributes();
        BlockCell *cell = makeCell(cellAttributes, border, padding, span);
        if (element)
            cell->setBlocks(readBlocks(styles));
        cells.append(cell);
        if (ends)
            ends->append(nodeEnd());
    }
}

CellLook const &MarkupReader::cellLook(QXmlStreamAttributes const &cellAttributes, double border, int padding)
{
    KeptCellLook *kept = m_lastCell.get();
    if (!kept || kept->tableBorder != border || kept->tablePadding != padding
        || !(kept->attributes == cellAttributes)) {
        if (!kept) {
            m_lastCell = std::make_unique<KeptCellLook>();
            kept = m_lastCell.get();
        }
        const auto attribute = [&cellAttributes](QString const &name, QString const &fallback) {
            return valueOf(cellAttributes, name, fallback);
        };
        kept->attributes = cellAttributes;
        kept->tableBorder = border;
        kept->tablePadding = padding;
        CellLook *look = &kept->look;
        look->rowSpan = qBound(1, toInt(attribute(QStringLiteral("rowspan"), QStringLiteral("1"))), maxSpan);
        look->columnSpan = qBound(1, toInt(attribute(QStringLiteral("colspan"), QStringLiteral("1"))), maxSpan);
        QString width = attribute(QStringLiteral("width"), QStringLiteral("-1"));
        QString height = attribute(QStringLiteral("height"), QStringLiteral("-1"));
        look->requestedWidth = optionalLength(width.remove(QLatin1Char('%')), 100);
        look->requestedHeight = optionalLength(height.remove(QLatin1Char('%')));
        look->padding = length(attribute(QStringLiteral("padding"), QStringLiteral("5")));
        look->border = boundedReal(attribute(QStringLiteral("border"), QStringLiteral("1")), -maxLength, maxLength);
        look->followTable(border, padding);
        look->background = toColor(attribute(QStringLiteral("background-color"), QStringLiteral("transparent")));
        look->alignment =
            MarkupValues::cellAlignment(attribute(QStringLiteral("align"), QStringLiteral("left middle")));
    }
    return kept->look;
}

BlockCell *MarkupReader::makeCell(QXmlStreamAttributes const &cellAttributes, double border, int padding, int &span)
{
    const CellLook &look = cellLook(cellAttributes, border, padding);
    span = qMax(span, look.rowSpan);
    return BlockLook::cell(look);
}

} // namespace Kestrion
