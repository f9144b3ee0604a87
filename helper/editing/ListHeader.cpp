#include "ListHeader.h"

#include "TableModel.h"

#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <optional>

namespace {

// The metrics of a caption as the style paints it: bold where its column
// holds the selection, so always measured bold.
QFontMetrics captionMetrics(const QWidget *header)
{
    QFont bold = header->font();
    bold.setBold(true);
    return QFontMetrics(bold);
}

} // namespace

ListHeader::ListHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    // As the table view's own header.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QString ListHeader::caption(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

int ListHeader::captionRoom(int logicalIndex) const
{
    int room = sectionSize(logicalIndex) - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    if (isSortIndicatorShown() && sortIndicatorSection() == logicalIndex)
        room -= style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, this)
                + style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return room;
}

QString ListHeader::shownCaption(int logicalIndex) const
{
    return shownCaption(caption(logicalIndex), captionRoom(logicalIndex), captionMetrics(this));
}

QString ListHeader::shownCaption(const QString &text, int room, const QFontMetrics &metrics)
{
    if (room <= 0 || metrics.horizontalAdvance(text) <= room)
        return text;
    // The words a line holds, the first ones first, on up to MostLines
    // lines; a word is never cut: the caption stops at the last word that
    // fits, with the ellipsis after it.
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    int taken = 0;
    for (const QString &word : words) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(longer) <= room) {
            line = longer;
            ++taken;
            continue;
        }
        if (line.isEmpty() || lines.size() + 1 == MostLines || metrics.horizontalAdvance(word) > room)
            break;
        lines.append(line);
        line = word;
        ++taken;
    }
    if (!line.isEmpty())
        lines.append(line);
    if (taken == words.size())
        return lines.join(QLatin1Char('\n'));
    // Words left over: the last line gives up its last words until the
    // ellipsis fits after it.
    const QString ellipsis(QChar(0x2026));
    while (!lines.isEmpty()) {
        QString &last = lines.last();
        if (metrics.horizontalAdvance(last + ellipsis) <= room) {
            last += ellipsis;
            return lines.join(QLatin1Char('\n'));
        }
        const int space = last.lastIndexOf(QLatin1Char(' '));
        if (space < 0)
            lines.removeLast();
        else
            last.truncate(space);
    }
    return ellipsis;
}

bool ListHeader::captionShortened(int logicalIndex) const
{
    return shortened(shownCaption(logicalIndex), caption(logicalIndex));
}

bool ListHeader::shortened(QString shown, const QString &caption)
{
    return shown.replace(QLatin1Char('\n'), QLatin1Char(' ')) != caption.simplified() && shown != caption;
}

QSize ListHeader::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    int lines = 1;
    for (int logical = 0; logical < count(); ++logical) {
        if (!isSectionHidden(logical))
            lines = qMax(lines, int(shownCaption(logical).count(QLatin1Char('\n'))) + 1);
    }
    hint.rheight() += (lines - 1) * captionMetrics(this).lineSpacing();
    return hint;
}

void ListHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    const QString shown = shownCaption(logicalIndex);
    if (shown == option->text)
        return;
    const bool cut = shortened(shown, option->text);
    option->text = shown;
    // The lines as laid out here, never elided again as one.
    if (auto *lines = qstyleoption_cast<QStyleOptionHeaderV2 *>(option))
        lines->textElideMode = Qt::ElideNone;
    if (cut)
        option->textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

bool ListHeader::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int logical = logicalIndexAt(help->pos());
        if (logical >= 0 && captionShortened(logical)) {
            QToolTip::showText(help->globalPos(), caption(logical), this);
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
}

void ListHeader::mouseReleaseEvent(QMouseEvent *event)
{
    // The click sorts the list as it is released.
    std::optional<TableModel::Beside> beside;
    if (auto *table = qobject_cast<TableModel *>(model()))
        beside.emplace(table);
    QHeaderView::mouseReleaseEvent(event);
}
