/*
 * Puts a report body into the fixed frame every report shares, in two forms. As markup, the body
 * goes between Opening and Closing, as a string or directly as UTF-8 bytes, and body cuts it out
 * again by their lengths. As typed content, a ContentWriter appends the footer, while
 * paragraphStyle and headingStyle give the values that Opening holds as styles.
 */
#include "ReportEnvelope.h"

#include "KestrionContentWriter.h"
#include "KestrionReportContent.h"
#include "KestrionTextStyle.h"

#include <QStringEncoder>
#include <utility>

namespace {

// The styles of Opening and the footer of Closing, as the typed envelope
// writes them: keep both in step.
const char Opening[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"
                       "<report>"
                       "<style>"
                       "<h1 spacing-bottom=\"7\" font-size=\"11\" bold=\"1\"/>"
                       "<h2 spacing-bottom=\"4\" spacing-top=\"4\" font-size=\"8\" bold=\"1\"/>"
                       "<h3 spacing-bottom=\"4\" spacing-top=\"4\" font-size=\"8\" bold=\"1\"/>"
                       "<p font-size=\"8\"/>"
                       "<text font-size=\"8\"/>"
                       "</style>"
                       "<content>";
const char Closing[] = "</content>"
                       "<footer>"
                       "<text align=\"right\">Strona $currentPage</text>"
                       "</footer>"
                       "</report>";
// Less one for the terminating null, which must not get into the report. The text is plain ASCII,
// so the size counts both bytes and UTF-16 units.
constexpr qsizetype OpeningSize = sizeof(Opening) - 1;
constexpr qsizetype ClosingSize = sizeof(Closing) - 1;

// The bytes of the text in UTF-8: a character below U+0080 takes one, below
// U+0800 two, a surrogate pair four and any other unit three (half a pair
// too, written as the replacement character).
qsizetype utf8Size(QStringView text)
{
    qsizetype size = 0;
    const qsizetype length = text.size();
    // For example, "aż€" counts 1 + 2 + 3 = 6 bytes.
    for (qsizetype at = 0; at < length; ++at) {
        const char16_t unit = text[at].unicode();
        if (unit < 0x80) {
            size += 1;
        } else if (unit < 0x800) {
            size += 2;
        } else if (QChar::isHighSurrogate(unit) && at + 1 < length && QChar::isLowSurrogate(text[at + 1].unicode())) {
            size += 4;
            // The low half is already counted in the four bytes of its pair.
            ++at;
        } else {
            size += 3;
        }
    }
    return size;
}

} // namespace

QString ReportEnvelope::wrap(const QString &body)
{
    QString report;
    report.reserve(OpeningSize + body.size() + ClosingSize);
    report += QLatin1String(Opening, OpeningSize);
    report += body;
    report += QLatin1String(Closing, ClosingSize);
    return report;
}

QByteArray ReportEnvelope::wrapUtf8(const QString &body)
{
    // Allocated once at its final size and left uninitialized, since the three writes below fill
    // every byte.
    QByteArray report(OpeningSize + utf8Size(body) + ClosingSize, Qt::Uninitialized);
    char *const start = report.data();
    memcpy(start, Opening, OpeningSize);
    // Half a surrogate pair, also at the end, becomes the replacement character.
    QStringEncoder encode(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    // The encoder writes straight into the array without knowing where it ends, so utf8Size must
    // count exactly what it produces, replacement characters included.
    char *const end = encode.appendToBuffer(start + OpeningSize, body);
    Q_ASSERT(end + ClosingSize == start + report.size());
    memcpy(end, Closing, ClosingSize);
    return report;
}

QString ReportEnvelope::body(const QByteArray &report)
{
    // Too short to hold both frames, so there is no body to cut out. Only the length is checked:
    // the cut fits reports framed with these same texts, as wrapUtf8 makes them.
    if (report.size() < OpeningSize + ClosingSize)
        return QString();
    return QString::fromUtf8(report.constData() + OpeningSize, report.size() - OpeningSize - ClosingSize);
}

Kestrion::ReportContent ReportEnvelope::wrap(Kestrion::ReportContent &&body)
{
    // The writer takes over the body and continues it, so the footer is added after the content.
    Kestrion::ContentWriter writer(std::move(body));
    writer.beginFrame(Kestrion::ContentWriter::Footer);
    writer.text(paragraphStyle().align(Qt::AlignRight), QStringLiteral("Strona $currentPage"));
    writer.endFrame();
    return writer.takeContent();
}

Kestrion::TextStyle ReportEnvelope::paragraphStyle()
{
    return Kestrion::TextStyle().fontSize(8);
}

Kestrion::TextStyle ReportEnvelope::headingStyle(int level)
{
    Q_ASSERT(level >= 1 && level <= 3);
    // Level 1 matches the h1 style in Opening; levels 2 and 3 share one look, as h2 and h3 do
    // there.
    if (level == 1)
        return Kestrion::TextStyle().spacingBottom(7).fontSize(11).bold();
    return Kestrion::TextStyle().spacingBottom(4).spacingTop(4).fontSize(8).bold();
}
