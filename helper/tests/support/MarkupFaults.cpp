#include "MarkupFaults.h"

#include <QRegularExpression>

namespace {

// The text of the markup from the position on, without its tags, for naming
// where a fault is.
QString textFrom(const QString &markup, qsizetype at)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return QString(markup.mid(at, 200)).replace(tag, QStringLiteral(" ")).simplified().left(40);
}

// The same of the text before the position.
QString textBefore(const QString &markup, qsizetype at)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    const qsizetype from = qMax<qsizetype>(0, at - 200);
    QString text = markup.mid(from, at - from);
    // A tag cut off at the position is no text.
    if (text.lastIndexOf(QLatin1Char('<')) > text.lastIndexOf(QLatin1Char('>')))
        text.truncate(text.lastIndexOf(QLatin1Char('<')));
    return text.replace(tag, QStringLiteral(" ")).simplified().right(40);
}

} // namespace

QStringList MarkupFaults::found(const QString &markup)
{
    QStringList faults;
    // Paragraphs: an opening, a closing or an empty one ("<p/>").
    static const QRegularExpression paragraph(QStringLiteral("<(/?)p(?=[\\s>/])[^>]*?(/?)>"));
    int open = 0;
    qsizetype outer = 0;
    for (auto match = paragraph.globalMatch(markup); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        if (!next.capturedView(2).isEmpty())
            continue;
        if (!next.capturedView(1).isEmpty()) {
            open = qMax(0, open - 1);
            continue;
        }
        if (open == 0)
            outer = next.capturedEnd();
        else
            faults.append(QStringLiteral("a paragraph inside the paragraph \"%1\"").arg(textFrom(markup, outer)));
        ++open;
    }
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    for (auto match = marker.globalMatch(markup); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        faults.append(QStringLiteral("the marker %1 unfilled after \"%2\"")
                              .arg(next.captured(), textBefore(markup, next.capturedStart())));
    }
    return faults;
}
