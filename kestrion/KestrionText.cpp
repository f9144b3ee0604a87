#include "KestrionText_p.h"

#include "KestrionFonts.h"
#include "KestrionHyphenation_p.h"
#include "KestrionTextMeasures_p.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace Kestrion {

namespace {
const QString pageToken = QStringLiteral("$currentPage");
// Measured and laid-out widths differ by rounding: a code made smaller to fit
// its line is made a little smaller still.
constexpr qreal codeShrinkMargin = 0.97;
constexpr QChar shownSoftHyphen(0x00AD);
constexpr QChar shownZeroWidthSpace(0x200B);
constexpr QChar shownWordJoiner(0x2060);
// The smallest type a text is made to fit its line in, in points; a part too
// wide even so wraps inside the line instead.
constexpr qreal smallestPointSize = Hyphenation::smallestPointSize;

// The font of a text. The font of the last text laid out on the thread is
// used again while the next asks for the same: a font made anew looks its
// engine up in the font database, a copy shares the one found.
QFont textFont(QString const &family, int size, bool bold, bool italic)
{
    struct Last
    {
        QFont base;
        QString family;
        int size = 0;
        bool bold = false;
        bool italic = false;
        QFont font;
    };
    static thread_local std::unique_ptr<Last> last;
    const QFont base;
    if (last && last->base.isCopyOf(base) && last->family == family && last->size == size && last->bold == bold
        && last->italic == italic)
        return last->font;
    QFont font;
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setFamily(family);
    if (size > 0)
        font.setPointSize(size);
    // Letters drawn one by one, never joined into ligatures: the text of a
    // PDF stays searchable and copies as it was written ("fi", not "ﬁ").
    font.setStyleStrategy(QFont::PreferNoShaping);
    last = std::make_unique<Last>(Last{base, family, size, bold, italic, font});
    return font;
}

// The font a text shrinks to where a part of it is wider than its line. The
// numbers of one column shrink alike: the last one is kept per thread, so
// that its font engine is looked up once, not for every cell.
QFont shrunkFont(QFont const &font, qreal pointSize)
{
    struct Last
    {
        QFont font;
        qreal pointSize = 0;
        QFont shrunk;
    };
    static thread_local std::unique_ptr<Last> last;
    if (last && last->pointSize == pointSize && last->font == font)
        return last->shrunk;
    QFont shrunk(font);
    shrunk.setPointSizeF(pointSize);
    last = std::make_unique<Last>(Last{font, pointSize, shrunk});
    return shrunk;
}

// The signs that stand between the figures of numbers, dates and codes.
bool isFigureSign(QChar character)
{
    return character == QLatin1Char(' ') || character == QLatin1Char(',') || character == QLatin1Char('.')
           || character == QLatin1Char('-') || character == QLatin1Char('/') || character == QLatin1Char(':');
}

// A text of figures and the signs between them, with a figure.
bool isFigureText(QString const &text)
{
    bool figure = false;
    for (const QChar character : text) {
        if (character >= QLatin1Char('0') && character <= QLatin1Char('9'))
            figure = true;
        else if (!isFigureSign(character))
            return false;
    }
    return figure;
}

// Whether every figure of the font takes the same advance and none is
// kerned against another or against a sign: then a text of figures and signs
// lays out as the same text with every figure a nought. Learnt once per font
// and thread, for the first fonts a thread meets; a report of more fonts than
// that measures the figures of the others text by text.
bool evenFigures(QString const &family, int size, bool bold, bool italic)
{
    constexpr size_t learntFonts = 64;
    struct Font
    {
        QString family;
        int size;
        bool bold;
        bool italic;
        bool even;
    };
    static thread_local std::vector<Font> known;
    for (const Font &each : known) {
        if (each.size == size && each.bold == bold && each.italic == italic && each.family == family)
            return each.even;
    }
    if (known.size() >= learntFonts)
        return false;
    const QFontMetricsF metrics(textFont(family, size, bold, italic));
    const QString characters = QStringLiteral("0123456789 ,.-/:");
    constexpr int figures = 10;
    std::array<qreal, 16> advances{};
    for (int i = 0; i < characters.size(); ++i)
        advances[size_t(i)] = metrics.horizontalAdvance(QString(characters.at(i)));
    bool even = true;
    for (int i = 0; i < characters.size() && even; ++i) {
        even = i >= figures || advances[size_t(i)] == advances[0];
        for (int j = 0; j < characters.size() && even; ++j) {
            if (i < figures || j < figures)
                even = metrics.horizontalAdvance(QString(characters.at(i)) + characters.at(j))
                       == advances[size_t(i)] + advances[size_t(j)];
        }
    }
    known.push_back(Font{family, size, bold, italic, even});
    return even;
}
}

Text::Text()
{
    installFontSubstitutes();
}

Text::~Text()
{
    delete m_layout;
}

void Text::setText(QString const &text)
{
    setLiteralText(unescaped(text));
}

void Text::setLiteralText(QString const &text)
{
    m_text = text;
    if (m_layout)
        m_layout->setText(shownText());
    m_naturalWidth = -1;
    m_leastWidth = -1;
    m_stale = true;
}

QString Text::unescaped(QString const &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const std::array<std::pair<QLatin1String, QChar>, 4> entities{{
            {QLatin1String("&lt;"), QLatin1Char('<')},
            {QLatin1String("&gt;"), QLatin1Char('>')},
            {QLatin1String("&amp;"), QLatin1Char('&')},
            {QLatin1String("&quot;"), QLatin1Char('"')},
    }};
    // One pass: what an entity stands for is never read as the start of another.
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text.at(i) == QLatin1Char('&')) {
            const QStringView rest = QStringView(text).mid(i);
            const auto entity = std::find_if(entities.cbegin(), entities.cend(),
                                             [rest](auto const &each) { return rest.startsWith(each.first); });
            if (entity != entities.cend()) {
                plain += entity->second;
                i += entity->first.size();
                continue;
            }
        }
        plain += text.at(i++);
    }
    return plain;
}

void Text::setFontSize(int const &size)
{
    m_fontSize = size;
    fontChanged();
}

void Text::setFontFamily(QString const &family)
{
    m_fontFamily = family;
    fontChanged();
}

void Text::setBold(bool const &bold)
{
    if (bold == m_bold)
        return;
    m_bold = bold;
    fontChanged();
}

void Text::setItalic(bool const &italic)
{
    if (italic == m_italic)
        return;
    m_italic = italic;
    fontChanged();
}

void Text::fontChanged()
{
    // Another font measures the text anew.
    m_naturalWidth = -1;
    m_leastWidth = -1;
    m_stale = true;
}

void Text::setNaturalWidth(int const &width)
{
    m_naturalWidth = width;
}

void Text::setAlignment(Qt::Alignment const &alignment)
{
    m_alignment = alignment;
}

void Text::setFontColor(QColor const &color)
{
    m_fontColor = color;
}

void Text::setBackgroundColor(QColor const &color)
{
    m_backgroundColor = color;
}

void Text::setBorderColor(QColor const &color)
{
    m_borderColor = color;
}

void Text::setBorderWidth(float const &width)
{
    m_borderWidth = width;
}

void Text::setSpacingTop(int const &spacing)
{
    m_spacingTop = spacing;
    m_stale = true;
}

void Text::setSpacingBottom(int const &spacing)
{
    m_spacingBottom = spacing;
    m_stale = true;
}

void Text::setSpacingLeft(int const &spacing)
{
    m_spacingLeft = spacing;
    m_stale = true;
}

void Text::setSpacingRight(int const &spacing)
{
    m_spacingRight = spacing;
    m_naturalWidth = -1;
    m_leastWidth = -1;
    m_stale = true;
}

void Text::setRotated(bool const &rotated)
{
    m_rotated = rotated;
    m_leastWidth = -1;
    updateLineWidth();
    m_stale = true;
}

void Text::setSize(QSize const &available)
{
    m_available = available;
    m_pieces.clear();
    updateLineWidth();
}

void Text::updateLineWidth()
{
    if (m_available.width() < 0 && m_available.height() < 0)
        return;
    const int lineWidth = m_rotated ? m_available.height() : m_available.width();
    // Laying out again only when the width changes keeps tables of
    // thousands of cells cheap: a cell hands its blocks the same width often.
    if (lineWidth != m_lineWidth) {
        m_lineWidth = lineWidth;
        m_stale = true;
    }
}

void Text::setCurrentPage(int const &page)
{
    if (page == m_page || !m_text.contains(pageToken))
        return;
    m_page = page;
    if (m_layout)
        m_layout->setText(shownText());
    m_stale = true;
}

QString Text::shownText() const
{
    if (m_page <= 0)
        return m_text;
    QString shown = m_text;
    shown.replace(pageToken, QString::number(m_page));
    return shown;
}

void Text::makeLayout() const
{
    // The shaped glyphs stay with the layout while it is kept: a text is
    // shaped once for its measures, its widths and its painting.
    m_layout = new QTextLayout(shownText());
    m_layout->setCacheEnabled(true);
    // Made again after release(), it is laid out as it was; a text never
    // laid out has no lines.
    if (m_released)
        m_stale = true;
    m_released = false;
}

QTextLayout *Text::laidOut() const
{
    if (!m_layout)
        makeLayout();
    if (m_stale)
        layout();
    return m_layout;
}

void Text::release()
{
    if (m_stale || !m_layout)
        return;
    delete m_layout;
    m_layout = nullptr;
    m_released = true;
}

void Text::dropShaped()
{
    // A layout made again after release() but not yet laid out is let go
    // of too: made once more, it is laid out as release() leaves it.
    if (!m_layout)
        return;
    delete m_layout;
    m_layout = nullptr;
    m_stale = false;
    m_released = true;
}

TextMeasures::Key Text::measuresKey() const
{
    // Numbers, dates and codes are seldom the same twice, but in a font of
    // even figures those of one shape measure alike: they share one key.
    QString text = m_text;
    if (isFigureText(m_text) && evenFigures(m_fontFamily, m_fontSize, m_bold, m_italic)) {
        for (QChar &character : text) {
            if (character.isDigit())
                character = QLatin1Char('0');
        }
    }
    return TextMeasures::Key{text, m_fontFamily, m_fontSize, qMax(0, m_lineWidth), int(m_alignment), m_bold, m_italic};
}

bool Text::takeMeasures(TextMeasures::Key const &key) const
{
    const TextMeasures::Measures *noted = TextMeasures::local().find(key);
    if (!noted || (m_naturalWidth < 0 && noted->naturalWidth < 0))
        return false;
    // As if laid out and let go of: painting lays the text out again.
    m_stale = false;
    m_released = true;
    m_boundingHeight = noted->height;
    m_notedKeepsFrom = noted->keepsHeightFrom;
    if (m_naturalWidth < 0)
        m_naturalWidth = noted->naturalWidth + m_spacingRight;
    return true;
}

void Text::layout() const
{
    // A text laid out from scratch in a font and at a width in which the
    // same text was laid out before takes what that layout gave.
    // A page number changes from page to page: such a text is laid out each time.
    const bool fromScratch = !m_layout;
    const bool remembered = fromScratch && !m_text.contains(pageToken);
    const TextMeasures::Key key = remembered ? measuresKey() : TextMeasures::Key();
    m_fresh = false;
    if (remembered && takeMeasures(key))
        return;
    if (!m_layout)
        makeLayout();
    m_stale = false;
    m_notedKeepsFrom = INT_MAX;

    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    const QFont font = textFont(m_fontFamily, m_fontSize, m_bold, m_italic);
    const qreal lineWidth = qMax(0, m_lineWidth);
    // The text as written: a layout for a narrower line may have divided it.
    const QString shown = shownText();
    if (m_layout->text() != shown)
        m_layout->setText(shown);
    const bool sameFont = m_layout->font() == font;

    // Only the width changed and the text stands on one line that the new
    // width holds whole: laying it out again would give the same line, so
    // the line only takes the new width (a cell measured unbounded and then
    // placed in its column is laid out once).
    if (sameFont && m_layout->cacheEnabled() && m_layout->lineCount() == 1
        && m_layout->textOption().alignment() == option.alignment()) {
        QTextLine line = m_layout->lineAt(0);
        if (line.textStart() == 0 && line.textLength() > 0 && line.textLength() == m_layout->text().size()
            && line.naturalTextWidth() <= lineWidth && line.horizontalAdvance() <= lineWidth) {
            line.setLineWidth(lineWidth);
            m_boundingHeight = int(m_layout->boundingRect().height());
            return;
        }
    }

    // Justified lines keep spacing data with their glyphs: they are shaped
    // afresh for every layout and painting, as without a cache.
    m_layout->setCacheEnabled(!(m_alignment & Qt::AlignJustify));
    m_layout->setTextOption(option);
    if (!sameFont)
        m_layout->setFont(font);

    layoutLines(lineWidth);
    // Only a text of several lines can hold a word wider than its line.
    if (m_layout->lineCount() > 1 && lineWidth > 0)
        divideWords(font, lineWidth);
    m_boundingHeight = int(m_layout->boundingRect().height());
    if (remembered) {
        TextMeasures::local().insert(key, TextMeasures::Measures{m_boundingHeight, layoutKeepsHeightFrom(), lineAdvance()});
        m_fresh = true;
    }
}

int Text::lineAdvance() const
{
    // A text shown as written on one line that holds it whole measures its
    // advance there, from the glyphs already shaped; the same width as
    // measuring the text on its own. Spaces at the end of a line do not
    // count there. -1 for any other text.
    const QTextLine line = m_layout->lineCount() == 1 ? m_layout->lineAt(0) : QTextLine();
    if (line.isValid() && m_layout->cacheEnabled() && line.textStart() == 0 && line.textLength() == m_text.size()
        && line.horizontalAdvance() <= line.width() && !m_text.isEmpty() && !m_text.back().isSpace()
        && m_layout->text() == m_text)
        return int(std::ceil(line.horizontalAdvance()));
    return -1;
}

namespace {

// A text prepared for a line of that width in the font: the break
// opportunities it needs, in the font it is laid out in. A part that no break
// may divide (a code's group of digits, a word too short to divide or its
// part between two division points) wider than the line makes the text
// smaller until it fits, rather than divided inside it; never below 6 pt:
// what does not fit then wraps inside the line wherever it reaches the
// line's end.
Hyphenation::Breakable prepareLine(QString const &shown, QFont &font, qreal lineWidth)
{
    QFontMetricsF metrics(font);
    const qreal smallest = qMin(font.pointSizeF(), smallestPointSize);
    Hyphenation::Breakable prepared =
            Hyphenation::breakable(shown, metrics, lineWidth, font.pointSizeF() > 0 ? smallest / font.pointSizeF() : 1.0);
    if (prepared.widestPart > lineWidth) {
        const qreal fitting = font.pointSizeF() * lineWidth / prepared.widestPart * codeShrinkMargin;
        font = shrunkFont(font, qMax(fitting, smallest));
        // A text with nothing to divide in the larger font has nothing in the smaller one.
        if (prepared.text != shown) {
            metrics = QFontMetricsF(font);
            prepared = Hyphenation::breakable(shown, metrics, lineWidth, smallest / font.pointSizeF());
        }
    }
    return prepared;
}

} // namespace

QString Text::dividedFor(qreal const &lineWidth, qreal *pointSize) const
{
    QFont font = textFont(m_fontFamily, m_fontSize, m_bold, m_italic);
    const QString shown = m_text;
    if (pointSize)
        *pointSize = font.pointSizeF();
    if (lineWidth <= 0 || QFontMetricsF(font).horizontalAdvance(shown) <= lineWidth)
        return shown;
    QString divided = prepareLine(shown, font, lineWidth).text;
    if (pointSize)
        *pointSize = font.pointSizeF();
    // Written with the breaks the lines take and no other: a division point
    // where a line ends keeps its soft hyphen (or zero-width space), the
    // others are left out and a dash or slash inside a word is joined to what
    // follows, so that a reader, whose lines are a little wider or narrower,
    // divides a word where the page does or not at all. A part
    // that does not fit its line even in the smallest type wraps inside a
    // word or number: a zero-width space there lets a reader wrap it at the
    // same place.
    QTextLayout lines(divided, font);
    QTextOption option(m_alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    lines.setTextOption(option);
    lines.setCacheEnabled(true);
    QList<int> starts;
    lines.beginLayout();
    for (;;) {
        QTextLine line = lines.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        starts.append(line.textStart());
    }
    lines.endLayout();
    QString written;
    written.reserve(divided.size() + starts.size());
    for (int i = 0; i < divided.size(); ++i) {
        const QChar character = divided.at(i);
        const bool lineEnd = starts.contains(i + 1);
        if (starts.contains(i) && i > 0 && !divided.at(i - 1).isSpace() && !character.isSpace()
            && divided.at(i - 1) != shownSoftHyphen && divided.at(i - 1) != shownZeroWidthSpace)
            written += shownZeroWidthSpace;
        if ((character == shownSoftHyphen || character == shownZeroWidthSpace) && !lineEnd)
            continue;
        written += character;
        // A dash or slash inside a word that no line ends at joins its parts.
        if ((character == QLatin1Char('-') || character == QLatin1Char('/')) && !lineEnd && i + 1 < divided.size()
            && !divided.at(i + 1).isSpace() && i > 0 && !divided.at(i - 1).isSpace())
            written += shownWordJoiner;
    }
    return written;
}

void Text::divideWords(QFont font, qreal const &lineWidth) const
{
    const QString shown = m_layout->text();
    const Hyphenation::Breakable prepared = prepareLine(shown, font, lineWidth);
    if (prepared.text == shown && font == m_layout->font())
        return;
    m_layout->setFont(font);
    m_layout->setText(prepared.text);
    layoutLines(lineWidth);
    if (!prepared.text.contains(shownSoftHyphen))
        return;
    // A word divided at a soft hyphen shows a hyphen there. Written as a hyphen, it is one
    // in the PDF's text too (a soft hyphen there reads as an invisible character), and the
    // soft hyphens the lines did not divide at are left out.
    QString divided;
    divided.reserve(prepared.text.size());
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        QString part = prepared.text.mid(line.textStart(), line.textLength());
        const bool hyphen = part.endsWith(shownSoftHyphen);
        part.remove(shownSoftHyphen);
        divided += part;
        if (hyphen)
            divided += QLatin1Char('-');
    }
    m_layout->setText(divided);
    layoutLines(lineWidth);
}

void Text::layoutLines(qreal const &lineWidth) const
{
    qreal y = 0;
    m_layout->beginLayout();
    for (;;) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout->endLayout();
}

int Text::naturalWidth() const
{
    if (m_stale)
        layout();
    if (m_naturalWidth < 0) {
        const QTextLayout *layout = laidOut();
        // Rounded up, so that a text given its natural width does not wrap;
        // any text but one on a line that holds it whole is measured on its own.
        int natural = lineAdvance();
        if (natural < 0) {
            natural = int(std::ceil(QFontMetricsF(layout->font()).horizontalAdvance(m_text)));
            if (m_fresh)
                TextMeasures::local().setNaturalWidth(measuresKey(), natural);
        }
        m_naturalWidth = natural + m_spacingRight;
    }
    return m_naturalWidth;
}

int Text::leastWidth() const
{
    // A turned text runs along its cell's height.
    if (m_rotated)
        return 0;
    if (m_leastWidth >= 0)
        return m_leastWidth;
    m_leastWidth = 0;
    // Only a text with a figure or a written date form holds a part no line divides.
    const bool figures = std::any_of(m_text.cbegin(), m_text.cend(), [](QChar c) { return c.isDigit(); });
    if (!figures && !m_text.contains(QLatin1String("rr"), Qt::CaseInsensitive)
        && !m_text.contains(QLatin1String("gg"), Qt::CaseInsensitive))
        return 0;
    const QFont font = textFont(m_fontFamily, m_fontSize, m_bold, m_italic);
    const qreal widest = Hyphenation::widestWhole(shownText(), QFontMetricsF(font));
    if (widest <= 0)
        return 0;
    // A line that holds it in the text's own type, or else the line a text made
    // smaller fits it in at 6 pt, with the margin that takes and the pixel
    // rounding: the narrower of the two.
    int least = int(std::ceil(widest));
    if (font.pointSizeF() > smallestPointSize) {
        const QFont smallest = shrunkFont(font, smallestPointSize);
        const qreal small = Hyphenation::widestWhole(shownText(), QFontMetricsF(smallest));
        least = qMin(least, int(std::ceil(small / codeShrinkMargin)) + 1);
    }
    m_leastWidth = least + m_spacingRight;
    return m_leastWidth;
}

QStringList Text::lines() const
{
    const QTextLayout *layout = laidOut();
    const QString laid = layout->text();
    QStringList shown;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        QString text = laid.mid(line.textStart(), line.textLength());
        if (text.endsWith(shownSoftHyphen))
            text.back() = QLatin1Char('-');
        text.remove(shownSoftHyphen);
        text.remove(shownZeroWidthSpace);
        text.remove(shownWordJoiner);
        // The spaces a number or code keeps on its line are the text's own.
        if (!m_text.contains(QChar::Nbsp))
            text.replace(QChar::Nbsp, QLatin1Char(' '));
        shown.append(text);
    }
    return shown;
}

qreal Text::laidOutFontSize() const
{
    return laidOut()->font().pointSizeF();
}

QSize Text::size() const
{
    const int natural = naturalWidth();
    int width = m_lineWidth;
    if (!(m_alignment & (Qt::AlignRight | Qt::AlignHCenter)))
        width = qMin(m_lineWidth, natural);
    const int height = m_boundingHeight + m_spacingTop + m_spacingBottom;
    return m_rotated ? QSize(height, width) : QSize(width, height);
}

int Text::keepsHeightFrom() const
{
    if (m_rotated || m_stale)
        return INT_MAX;
    // Measured from an earlier layout of the same text, it keeps what that one did.
    return m_layout ? layoutKeepsHeightFrom() : m_notedKeepsFrom;
}

int Text::layoutKeepsHeightFrom() const
{
    // Laid out on one unbounded line, a text keeps its line, and so its
    // height, at any width that holds the whole line (the narrower line is
    // only set to the new width, see layout()). A turned or justified text
    // and a text of several lines are laid out again.
    if (m_rotated || !m_layout->cacheEnabled() || m_layout->lineCount() != 1 || m_layout->text() != m_text)
        return INT_MAX;
    const QTextLine line = m_layout->lineAt(0);
    if (m_text.isEmpty())
        return 0;
    if (line.textStart() != 0 || line.textLength() != m_text.size())
        return INT_MAX;
    return int(std::ceil(qMax(line.naturalTextWidth(), line.horizontalAdvance())));
}

int Text::lineBottom(int line, int height) const
{
    // The last line ends with the block, below its spacing.
    const QTextLayout *layout = laidOut();
    if (line + 1 >= layout->lineCount())
        return height;
    const QTextLine each = layout->lineAt(line);
    return int(m_spacingTop + each.y() + each.height());
}

QList<QSize> Text::split(int const &)
{
    const QSize whole = size();
    m_pieces.clear();
    const int pageHeight = m_available.height();
    const QTextLayout *layout = laidOut();
    if (m_rotated || pageHeight <= 0 || whole.height() <= pageHeight || layout->lineCount() < 2)
        return {whole};

    // Taller than a whole page: rather than lose the text, cut it between
    // lines into pieces of at most a page each (a single line taller than a
    // page stays one piece, which the page scales down).
    Piece piece;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int top = int(m_spacingTop + line.y());
        const int bottom = lineBottom(i, whole.height());
        if (piece.lineCount > 0 && bottom - piece.top > pageHeight) {
            piece.height = top - piece.top;
            m_pieces.append(piece);
            piece = Piece{top, 0, i, 0};
        }
        ++piece.lineCount;
    }
    piece.height = whole.height() - piece.top;
    m_pieces.append(piece);

    QList<QSize> sizes;
    for (const Piece &each : qAsConst(m_pieces))
        sizes.append(QSize(whole.width(), each.height));
    return sizes;
}

QList<int> Text::cuts() const
{
    const QSize whole = size();
    QList<int> cuts;
    // A turned text runs up the page: it has no line to cut between.
    if (m_rotated)
        return cuts;
    const QTextLayout *layout = laidOut();
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
        const int cut = lineBottom(i, whole.height());
        if (cut > (cuts.isEmpty() ? 0 : cuts.last()) && cut < whole.height())
            cuts.append(cut);
    }
    return cuts;
}

void Text::paint(QPainter *painter, int const &part)
{
    const QSize s = size();
    if (part >= 0 && part < m_pieces.size() && m_pieces.size() > 1)
        paintPiece(painter, s, m_pieces.at(part));
    else if (m_rotated)
        paintTurned(painter, s);
    else
        paintLine(painter, s);
}

void Text::paintRange(QPainter *painter, int const &top, int const &height)
{
    const QSize s = size();
    if (m_rotated || (top <= 0 && height >= s.height())) {
        paint(painter, -1);
        return;
    }
    // The lines that end inside the range: the range runs from one cut to another.
    Piece piece{top, height, 0, 0};
    const QTextLayout *layout = laidOut();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const int bottom = lineBottom(i, s.height());
        if (bottom <= top) {
            piece.firstLine = i + 1;
            continue;
        }
        if (bottom > top + height)
            break;
        ++piece.lineCount;
    }
    paintPiece(painter, s, piece);
}

void Text::paintPiece(QPainter *painter, QSize const &s, Piece const &piece) const
{
    painter->save();
    painter->translate(0, -piece.top);
    painter->setClipRect(QRect(0, piece.top, s.width(), piece.height), Qt::IntersectClip);
    paintBox(painter, s);
    painter->setPen(QPen(QBrush(m_fontColor, Qt::SolidPattern), 0));
    painter->translate(m_spacingLeft, m_spacingTop);
    // Only the piece's own lines: a text of many pages is not drawn whole on each.
    // A page number can change the lines since the split: stay inside them.
    const QTextLayout *layout = laidOut();
    const int end = qMin(piece.firstLine + piece.lineCount, layout->lineCount());
    for (int i = piece.firstLine; i < end; ++i)
        layout->lineAt(i).draw(painter, QPointF(0, 0));
    painter->restore();
}

void Text::paintTurned(QPainter *painter, QSize const &s) const
{
    painter->save();
    paintBox(painter, s);
    painter->setPen(QPen(QBrush(m_fontColor, Qt::SolidPattern), 0));
    painter->translate(m_spacingLeft, m_spacingTop);
    painter->translate(0, s.height());
    painter->rotate(-90);
    laidOut()->draw(painter, QPointF(0, 0));
    painter->restore();
}

void Text::paintLine(QPainter *painter, QSize const &s) const
{
    // The common case, a text neither turned nor cut, paints thousands of
    // times in a long table: the painter's state is not saved and restored
    // for it (every change of state costs a printer). Glyphs are filled with
    // the pen's brush alone, so a pen of the text's colour is kept as it is.
    paintBox(painter, s);
    const QTransform origin = painter->worldTransform();
    const QPen previous = painter->pen();
    const bool penChanges = previous.style() == Qt::NoPen || previous.brush().style() != Qt::SolidPattern
                            || previous.color() != m_fontColor;
    if (penChanges)
        painter->setPen(QPen(QBrush(m_fontColor, Qt::SolidPattern), 0));
    painter->translate(m_spacingLeft, m_spacingTop);
    laidOut()->draw(painter, QPointF(0, 0));
    if (penChanges)
        painter->setPen(previous);
    painter->setWorldTransform(origin);
}

void Text::paintBox(QPainter *painter, QSize const &s) const
{
    // A clear background without a border paints nothing: the painter's
    // state is not touched for it.
    if (m_borderWidth == 0 && m_backgroundColor.alpha() == 0)
        return;
    painter->save();
    if (m_borderWidth != 0)
        painter->setPen(QPen(m_borderColor, int(m_borderWidth)));
    else
        painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(m_backgroundColor, Qt::SolidPattern));
    painter->drawRect(0, 0, s.width(), s.height());
    painter->restore();
}

} // namespace Kestrion
