/*
 * Turns the compact byte form of a report's elements back into report markup, and manages how
 * copies of a content share that form. The elements lie one after the other in a byte array, and
 * text and cell elements name their look by a number into lists kept beside it. A cursor walks the
 * bytes once from the start, and the markup writer appends tags as it meets each element, so the
 * output follows the stored order. Contents share one reference-counted block, which is copied
 * when a holder of a shared block asks for write access.
 */
#include "KestrionReportContent.h"

#include "KestrionContentCodec_p.h"
#include "KestrionContentData_p.h"
#include "KestrionMarkupText.h"
#include "KestrionReportProbe_p.h"

#include <atomic>

namespace Kestrion {

namespace {

// A number as markup writes it: whole numbers without decimals.
QString numberText(double value)
{
    // A value that survives the round trip through a 64-bit integer is written whole, others with
    // up to ten significant digits: 2.0 gives "2", 1.25 gives "1.25".
    return value == double(qint64(value)) ? QString::number(qint64(value)) : QString::number(value, 'g', 10);
}

// A colour as markup names it.
QString colorText(QColor const &color)
{
    if (color == QColor(Qt::black))
        return QStringLiteral("black");
    // Every fully transparent colour becomes the one word, whatever its red, green and blue.
    // Opaque black was matched before, and black with alpha 0 is not equal to it, so it still
    // arrives here.
    if (color.alpha() == 0)
        return QStringLiteral("transparent");
    if (color == QColor(Qt::white))
        return QStringLiteral("white");
    // Alpha is written only where it matters: opaque red gives "#ff0000", red with alpha 128 gives
    // "#80ff0000", alpha first.
    return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
}

// An attribute; every "&" of markup stands for itself, so a value is quoted
// with the quote it does not hold.
void appendAttribute(QString &markup, const char *name, QString const &value)
{
    // Single quotes are the normal case; a value such as it's is put in double quotes instead.
    const QChar quote = value.contains(QLatin1Char('\'')) ? QLatin1Char('"') : QLatin1Char('\'');
    markup += QLatin1Char(' ');
    markup += QLatin1String(name);
    markup += QLatin1Char('=');
    markup += quote;
    QString held = markupText(value);
    // Matters only for a value holding both kinds of quote: double quotes are chosen then, and
    // those inside become spaces, since one left in would end the attribute early.
    held.replace(quote, QLatin1Char(' '));
    markup += held;
    markup += quote;
}

// The markup of the elements of a content; styles are written out once
// each and then copied.
class MarkupWriter
{
public:
    // Both lists get their full length here, one empty string per style, and are not resized
    // later, so references returned into them stay valid while the writer lives. The data is held
    // by reference and must outlive the writer.
    explicit MarkupWriter(ContentData const &data)
        : m_data(data)
        , m_textOpenings(data.textStyles.size())
        , m_cellOpenings(data.cellStyles.size())
    {
    }

    // Writes the elements from the cursor on; with blocksOnly, the frames' blocks without the frames.
    void write(ContentCodec::Cursor &cursor, QString &markup, bool blocksOnly)
    {
        // Each turn reads one kind byte and then exactly the fields stored for that kind, in
        // stored order. A field left unread, or read out of turn, would make the next turn take
        // the middle of an element for a kind byte.
        while (!cursor.atEnd() && !cursor.isBroken()) {
            switch (cursor.byte()) {
            case ContentCodec::FrameBegin:
                frameBegin(cursor, blocksOnly ? nullptr : &markup);
                break;
            case ContentCodec::FrameEnd:
                // Closing tags come off a stack, so each one matches the frame opened last; an end
                // without a begin adds nothing.
                if (!blocksOnly)
                    markup += m_frameEnds.isEmpty() ? QString() : m_frameEnds.takeLast();
                break;
            case ContentCodec::Text: {
                const int style = cursor.count();
                markup += textOpening(style);
                markup += markupText(cursor.text());
                markup += QLatin1String("</p>");
                break;
            }
            case ContentCodec::Check: {
                const int size = cursor.count();
                const bool checked = cursor.byte() != 0;
                markup += QLatin1String("<check");
                // The size is left out when it is 30, while the checked state is written either
                // way.
                if (size != 30)
                    appendAttribute(markup, "size", QString::number(size));
                appendAttribute(markup, "checked", checked ? QStringLiteral("1") : QStringLiteral("0"));
                markup += QLatin1String("/>");
                break;
            }
            case ContentCodec::Break:
                markup += QLatin1String("<break/>");
                break;
            case ContentCodec::Image: {
                markup += QLatin1String("<image");
                appendAttribute(markup, "src", cursor.text());
                // The three fields are read into locals before any is tested, because the cursor
                // has to pass them even when no attribute comes of them. A negative width or
                // height means none was given.
                const qint64 width = cursor.signedNumber();
                const qint64 height = cursor.signedNumber();
                const float scale = cursor.raw<float>();
                if (width >= 0)
                    appendAttribute(markup, "width", QString::number(width));
                if (height >= 0)
                    appendAttribute(markup, "height", QString::number(height));
                if (scale != 1)
                    appendAttribute(markup, "scale", numberText(scale));
                markup += QLatin1String("/>");
                break;
            }
            case ContentCodec::TestBox: {
                const QRgb rgba = cursor.raw<quint32>();
                const bool valid = cursor.byte() != 0;
                const int height = cursor.count();
                markup += QLatin1String("<test");
                // The colour's bytes are present even when the flag says it is not valid; they are
                // read and then ignored.
                if (valid)
                    appendAttribute(markup, "color", colorText(QColor::fromRgba(rgba)));
                appendAttribute(markup, "height", QString::number(height));
                markup += QLatin1String("/>");
                break;
            }
            case ContentCodec::RichText:
                markup += QLatin1String("<html>");
                // Rich text goes out as it is held, without the markupText step that paragraphs
                // and attribute values pass through, because its own tags have to stay tags.
                markup += cursor.text();
                markup += QLatin1String("</html>");
                break;
            case ContentCodec::TableBegin: {
                const double border = cursor.raw<double>();
                const int padding = cursor.count();
                // These two values have no attribute in the markup; they are read only to bring
                // the cursor to the next element.
                cursor.raw<qint64>();
                cursor.raw<qint32>();
                markup += QLatin1String("<table");
                if (border != 1)
                    appendAttribute(markup, "border", numberText(border));
                if (padding != 5)
                    appendAttribute(markup, "padding", QString::number(padding));
                markup += QLatin1Char('>');
                break;
            }
            case ContentCodec::TableEnd:
                markup += QLatin1String("</table>");
                break;
            case ContentCodec::RowBegin: {
                const quint8 flags = cursor.byte();
                // A row carrying both flags is written as a header only, since that flag is tested
                // first.
                markup += flags & ContentCodec::RowHeader ? QLatin1String("<tr header='1'>")
                        : flags & ContentCodec::RowKeepWithNext ? QLatin1String("<tr keep-with-next='1'>")
                                                  : QLatin1String("<tr>");
                break;
            }
            case ContentCodec::RowEnd:
                markup += QLatin1String("</tr>");
                break;
            case ContentCodec::CellBegin:
                markup += cellOpening(cursor.count());
                break;
            case ContentCodec::CellEnd:
                markup += QLatin1String("</td>");
                break;
            default:
                // The length of an unknown element can't be told, so there is no finding the next
                // one; writing ends with what has been appended so far.
                return;
            }
        }
    }

private:
    // Reads a frame's kind and its fields, and writes the opening tag unless markup is null. The
    // fields are read in both cases, because the blocks that follow start right after them.
    void frameBegin(ContentCodec::Cursor &cursor, QString *markup)
    {
        const quint8 kind = cursor.byte();
        QString opening;
        const char *name = "content";
        switch (kind) {
        case ContentCodec::ContentFrame: {
            const int spacing = cursor.count();
            opening = QStringLiteral("<content");
            if (spacing != 0)
                appendAttribute(opening, "spacing", QString::number(spacing));
            break;
        }
        case ContentCodec::HeaderFrame:
            name = "header";
            opening = QStringLiteral("<header");
            break;
        case ContentCodec::FooterFrame:
            name = "footer";
            opening = QStringLiteral("<footer");
            break;
        // Any kind other than the three above is read as a watermark, with its four fields.
        default: {
            name = "watermark";
            const int rows = cursor.count();
            const int columns = cursor.count();
            const qint64 rotation = cursor.signedNumber();
            const float opacity = cursor.raw<float>();
            opening = QStringLiteral("<watermark");
            appendAttribute(opening, "rows", QString::number(rows));
            appendAttribute(opening, "cols", QString::number(columns));
            appendAttribute(opening, "rotation", QString::number(rotation));
            appendAttribute(opening, "opacity", numberText(opacity));
            break;
        }
        }
        m_frameEnds.append(QStringLiteral("</") + QLatin1String(name) + QLatin1Char('>'));
        if (markup)
            *markup += opening + QLatin1Char('>');
    }

    QString const &textOpening(int number)
    {
        static const QString none;
        if (number < 0 || number >= m_textOpenings.size())
            return none;
        // Filled at the first use of a style and returned as it is afterwards. An empty string can
        // mark "not made yet" because a finished opening holds at least the tag itself.
        QString &opening = m_textOpenings[number];
        if (!opening.isEmpty())
            return opening;
        const TextStyle &style = m_data.textStyles.at(number);
        // A default style to compare with: a family or colour equal to its own is left out of the
        // tag.
        const TextStyle plain;
        // The type size always: a report's style defaults give a paragraph
        // of no size a size of their own.
        opening = QStringLiteral("<p");
        appendAttribute(opening, "font-size", QString::number(style.fontSize()));
        if (style.fontFamily() != plain.fontFamily())
            appendAttribute(opening, "font-family", style.fontFamily());
        if (style.isBold())
            appendAttribute(opening, "bold", QStringLiteral("1"));
        if (style.isItalic())
            appendAttribute(opening, "italic", QStringLiteral("1"));
        if (style.isRotated())
            appendAttribute(opening, "rotate", QStringLiteral("1"));
        // Vertical flags are masked off so that the comparisons below can be exact. Left
        // alignment, or none, writes no attribute.
        const Qt::Alignment align = style.alignment() & Qt::AlignHorizontal_Mask;
        if (align == Qt::AlignRight)
            appendAttribute(opening, "align", QStringLiteral("right"));
        else if (align == Qt::AlignHCenter)
            appendAttribute(opening, "align", QStringLiteral("center"));
        else if (align == Qt::AlignJustify)
            appendAttribute(opening, "align", QStringLiteral("justify"));
        if (style.fontColor() != plain.fontColor())
            appendAttribute(opening, "font-color", colorText(style.fontColor()));
        if (style.backgroundColor() != plain.backgroundColor())
            appendAttribute(opening, "background-color", colorText(style.backgroundColor()));
        if (style.frameWidth() != 0)
            appendAttribute(opening, "border-width", numberText(style.frameWidth()));
        if (style.frameColor() != plain.frameColor())
            appendAttribute(opening, "border-color", colorText(style.frameColor()));
        const auto spacing = [&opening](const char *name, int units) {
            if (units != 0)
                appendAttribute(opening, name, QString::number(units));
        };
        spacing("spacing-top", style.spacingTop());
        spacing("spacing-bottom", style.spacingBottom());
        spacing("spacing-left", style.spacingLeft());
        spacing("spacing-right", style.spacingRight());
        opening += QLatin1Char('>');
        return opening;
    }

    QString const &cellOpening(int number)
    {
        // Given for a number outside the list, so that the closing tag written at the cell's end
        // still has an opening.
        static const QString none = QStringLiteral("<td>");
        if (number < 0 || number >= m_cellOpenings.size())
            return none;
        QString &opening = m_cellOpenings[number];
        if (!opening.isEmpty())
            return opening;
        const CellStyle &style = m_data.cellStyles.at(number);
        opening = QStringLiteral("<td");
        if (style.rowSpan() != 1)
            appendAttribute(opening, "rowspan", QString::number(style.rowSpan()));
        if (style.columnSpan() != 1)
            appendAttribute(opening, "colspan", QString::number(style.columnSpan()));
        // For width, height, padding and border a negative value means not set, while 0 is a real
        // value and is written. A width is a percentage: 40 gives width='40%'.
        if (style.width() >= 0)
            appendAttribute(opening, "width", QString::number(style.width()) + QLatin1Char('%'));
        if (style.height() >= 0)
            appendAttribute(opening, "height", QString::number(style.height()));
        if (style.padding() >= 0)
            appendAttribute(opening, "padding", QString::number(style.padding()));
        if (style.border() >= 0)
            appendAttribute(opening, "border", numberText(style.border()));
        if (style.backgroundColor().alpha() != 0)
            appendAttribute(opening, "background-color", colorText(style.backgroundColor()));
        const Qt::Alignment alignment = style.alignment();
        // Left and vertically centred is the default and is not written. Otherwise the horizontal
        // word comes first, and top alignment adds no second word: right with bottom gives "right
        // bottom", left with top just "left".
        if (alignment != (Qt::AlignLeft | Qt::AlignVCenter)) {
            QString words;
            if (alignment & Qt::AlignRight)
                words = QStringLiteral("right");
            else if (alignment & Qt::AlignHCenter)
                words = QStringLiteral("center");
            else
                words = QStringLiteral("left");
            if (alignment & Qt::AlignVCenter)
                words += QStringLiteral(" middle");
            else if (alignment & Qt::AlignBottom)
                words += QStringLiteral(" bottom");
            appendAttribute(opening, "align", words);
        }
        opening += QLatin1Char('>');
        return opening;
    }

    ContentData const &m_data;
    QList<QString> m_textOpenings;
    QList<QString> m_cellOpenings;
    // Closing tags of the frames begun, the latest last.
    QStringList m_frameEnds;
};

} // namespace

#ifdef VESTRANO_TEST_SEAMS
namespace {
// Atomic, so that copies made on different threads are all counted.
std::atomic<qint64> copiesMade{0};
}

qint64 ReportProbe::contentCopies()
{
    return copiesMade.load();
}
#endif

// Runs when a shared block has to be detached for writing. The base's copy constructor starts a
// fresh reference count instead of taking over the other's.
ContentData::ContentData(ContentData const &other)
    : QSharedData(other)
    , bytes(other.bytes)
    , textStyles(other.textStyles)
    , cellStyles(other.cellStyles)
    , textStyleNumbers(other.textStyleNumbers)
    , cellStyleNumbers(other.cellStyleNumbers)
{
#ifdef VESTRANO_TEST_SEAMS
    // A detach from the shared empty content copies no element.
    if (!other.bytes.isEmpty())
        ++copiesMade;
#endif
}

// What an empty content holds, and one moved from: no element, shared by
// all, so that an empty content costs no allocation of its own (a writer
// writing into it detaches first).
static QSharedDataPointer<ContentData> const &noElements()
{
    // The static pointer keeps a reference of its own, so any content using this block sees a
    // count of at least two, and a write through it copies the block rather than changing it for
    // all.
    static QSharedDataPointer<ContentData> const none(new ContentData);
    return none;
}

ReportContent::ReportContent()
    : d(noElements())
{
}

ReportContent::ReportContent(ReportContent const &other) = default;

ReportContent &ReportContent::operator=(ReportContent const &other) = default;

ReportContent::ReportContent(ReportContent &&other) noexcept
    : d(noElements())
{
    // The other is left with the shared empty block, not a null pointer, so every method still
    // works on it.
    d.swap(other.d);
}

ReportContent &ReportContent::operator=(ReportContent &&other) noexcept
{
    // Without this test, moving a content onto itself would empty it.
    if (this != &other) {
        d.swap(other.d);
        // Lets go of the elements this content held before, which the swap had handed to the
        // other.
        other.d = noElements();
    }
    return *this;
}

// Defined here, like the copy operations, because the shared pointer needs the complete
// ContentData to delete it, and the header only declares that class.
ReportContent::~ReportContent() = default;

bool ReportContent::isEmpty() const
{
    return d->bytes.isEmpty();
}

void ReportContent::squeeze()
{
    // A content shared is left as it is: squeezed, it would be copied.
    const ContentData *const held = d.constData();
    // Read through the const pointer, as a non-const access would detach first. Nothing is done
    // either when the bytes already fit their room and both lookup tables are empty, as after an
    // earlier squeeze.
    if (held->ref.loadRelaxed() != 1
        || (held->bytes.capacity() == held->bytes.size() && held->textStyleNumbers.isEmpty()
            && held->cellStyleNumbers.isEmpty()))
        return;
    // The count is one at this point, so this write access makes no copy.
    ContentData &data = *d;
    data.bytes.squeeze();
    data.textStyles.squeeze();
    data.cellStyles.squeeze();
    // Assigning a new table also gives back the old one's memory. The style lists stay, since the
    // numbers in the bytes point into them.
    data.textStyleNumbers = QHash<TextStyle, int>();
    data.cellStyleNumbers = QHash<CellStyle, int>();
}

qsizetype ReportContent::size() const
{
    return d->bytes.size();
}

QString ReportContent::markup() const
{
    QString markup = QStringLiteral("<report>");
    ContentCodec::Cursor cursor(d->bytes, 0);
    MarkupWriter(*d).write(cursor, markup, false);
    markup += QLatin1String("</report>");
    return markup;
}

QString ReportContent::contentMarkup(qsizetype end) const
{
    QString markup;
    // Reserves two characters per stored byte as a first guess, to save regrowing; the string
    // still grows if the markup is longer.
    markup.reserve((end < 0 ? d->bytes.size() : end) * 2);
    // The writer closes nothing by itself: an end that falls inside a table gives markup whose
    // table, row or cell tags stay open.
    ContentCodec::Cursor cursor(d->bytes, 0, end);
    MarkupWriter(*d).write(cursor, markup, true);
    return markup;
}

bool ReportContent::operator==(ReportContent const &other) const
{
    // Copies that still share one block are equal without comparing a byte. The lookup tables are
    // not compared below, so a squeezed content still equals its unsqueezed twin.
    if (d == other.d)
        return true;
    // Styles are numbered in the order they were first used: the same
    // elements of the same looks are written by the same calls.
    return d->bytes == other.d->bytes && d->textStyles == other.d->textStyles
            && d->cellStyles == other.d->cellStyles;
}

} // namespace Kestrion
