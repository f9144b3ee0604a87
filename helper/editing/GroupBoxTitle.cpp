/*
 * Takes over the drawing and clicking of a group box's title by filtering the box's events. The
 * box's own title is emptied and its text kept here; a resize, a font or style change or a layout
 * request measures the wrapped lines anew and widens the layout's top margin by the extra height.
 * Painting moves the frame down by that same height and draws the lines above it. Measuring,
 * painting and hit testing share one font, one rectangle and one set of flags, so they agree on
 * where each line breaks.
 */
#include "GroupBoxTitle.h"

#include <QEvent>
#include <QGroupBox>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionGroupBox>

namespace {

// The style draws group titles in bold.
QFont titleFont(const QGroupBox *box)
{
    // Every measurement below goes through this font: bold text is usually wider, and measured in
    // the plain font it could break at other words than the drawn lines.
    QFont font = box->font();
    font.setBold(true);
    return font;
}

// The box as the style sees it without a title of its own.
QStyleOptionGroupBox boxOption(const QGroupBox *box)
{
    // The text stays empty and the label is not among the sub-controls, so the style draws a frame
    // or a tick but no title.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    if (box->isCheckable()) {
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
        option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    }
    return option;
}

constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

GroupBoxTitle::GroupBoxTitle(QGroupBox *box, const QString &text)
    : QObject(box)
    , m_box(box)
    , m_text(text)
{
    // The box is the QObject parent: it deletes this object along with itself, so m_box needs no
    // guard.
    setObjectName(QStringLiteral("groupBoxTitle"));
    box->setTitle(QString());
    // With its title emptied the box would have no name for a screen reader. A name the form has
    // set is kept; otherwise "&Dane" gives "Dane".
    if (box->accessibleName().isEmpty())
        box->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    box->installEventFilter(this);
    makeRoom();
    box->update();
}

GroupBoxTitle *GroupBoxTitle::of(const QGroupBox *box)
{
    // Direct children only, or the title of a group box nested inside would be taken for this
    // box's own.
    return box->findChild<GroupBoxTitle *>(QString(), Qt::FindDirectChildrenOnly);
}

bool GroupBoxTitle::wrapLong(QGroupBox *box)
{
    // A second call must not build a second title: the box's own title is empty by now, and two
    // filters would both paint.
    if (of(box))
        return true;
    const QString title = box->title();
    if (title.isEmpty())
        return false;
    const int width = QFontMetrics(titleFont(box)).horizontalAdvance(title);
    // The bold width is held against the box's plain font: at an average of 7 px the limit is 280
    // px, so a title of 281 px is taken over.
    if (width <= LongCharacters * box->fontMetrics().averageCharWidth())
        return false;
    new GroupBoxTitle(box, title);
    return true;
}

QString GroupBoxTitle::text(const QGroupBox *box)
{
    const GroupBoxTitle *title = of(box);
    return title ? title->m_text : box->title();
}

int GroupBoxTitle::lineCount(const QGroupBox *box)
{
    const GroupBoxTitle *title = of(box);
    if (!title)
        return box->title().isEmpty() ? 0 : 1;
    const QFontMetrics metrics(titleFont(box));
    const QRect rect = title->textRect();
    // Whole division turns height into lines: 48 px at 16 px a line gives 3.
    return metrics.boundingRect(rect, TextFlags, title->m_text).height() / metrics.height();
}

QRect GroupBoxTitle::textRect() const
{
    // The lines begin where the style puts a title of one line (beside the
    // tick) and end at the right edge of the content.
    const QStyleOptionGroupBox option = boxOption(m_box);
    const QRect label = m_box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                       QStyle::SC_GroupBoxLabel, m_box);
    // At least one pixel right of the start, so that a very narrow box still gives a rectangle to
    // wrap in. The bottom is practically unlimited: only the width decides the breaks.
    const int right = qMax(label.left() + 1, m_box->contentsRect().right());
    return QRect(QPoint(label.left(), label.top()), QPoint(right, QWIDGETSIZE_MAX));
}

void GroupBoxTitle::makeRoom()
{
    QLayout *layout = m_box->layout();
    // A box without a layout yet is left alone; a later resize or layout request comes back here.
    if (!layout)
        return;
    // Read once, before any room is added. Read again later it would already hold the room, and
    // the margin would grow with every change.
    if (m_layoutTop < 0)
        m_layoutTop = layout->contentsMargins().top();
    const QFontMetrics metrics(titleFont(m_box));
    const int lines = metrics.boundingRect(textRect(), TextFlags, m_text).height();
    // The box leaves one line for a title of its own.
    const int room = qMax(0, lines - metrics.height());
    // Setting the margins asks for a new layout, which arrives here again as a LayoutRequest; this
    // return ends the round.
    if (room == m_room)
        return;
    m_room = room;
    QMargins margins = layout->contentsMargins();
    margins.setTop(m_layoutTop + room);
    layout->setContentsMargins(margins);
}

void GroupBoxTitle::paint()
{
    QPainter painter(m_box);
    QStyle *style = m_box->style();
    const QStyleOptionGroupBox option = boxOption(m_box);

    // The frame below all the title's lines. Without the box the style
    // places its top as below a title of one line.
    QStyleOptionGroupBox frame = option;
    frame.subControls = QStyle::SC_GroupBoxFrame;
    frame.rect.setTop(frame.rect.top() + m_room);
    style->drawComplexControl(QStyle::CC_GroupBox, &frame, &painter, nullptr);

    // Drawn from the option that was not moved down, so the tick stays beside the first line.
    if (m_box->isCheckable()) {
        QStyleOptionGroupBox tick = option;
        tick.subControls = QStyle::SC_GroupBoxCheckBox;
        style->drawComplexControl(QStyle::CC_GroupBox, &tick, &painter, m_box);
    }

    painter.setFont(titleFont(m_box));
    const QRect rect = textRect();
    style->drawItemText(&painter, rect, TextFlags, m_box->palette(), m_box->isEnabled(), m_text,
                        QPalette::WindowText);
    if (m_box->hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(m_box);
        focus.rect = painter.fontMetrics().boundingRect(rect, TextFlags, m_text).adjusted(-2, 0, 2, 0);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, m_box);
    }
}

bool GroupBoxTitle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        paint();
        // The box must not paint itself after this, or its own frame would cover the title.
        return true;
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutRequest:
        makeRoom();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        // A click on the title's lines ticks the box, as one on a title of
        // one line does.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_box->isCheckable() || !m_box->isEnabled() || mouse->button() != Qt::LeftButton)
            break;
        const QFontMetrics metrics(titleFont(m_box));
        const QRect lines = metrics.boundingRect(textRect(), TextFlags, m_text);
        // A click beside the lines, on the tick for one, is left to the box itself.
        if (!lines.contains(mouse->position().toPoint()))
            break;
        // The press is only swallowed; the box changes on the release.
        if (event->type() == QEvent::MouseButtonRelease) {
            m_box->setChecked(!m_box->isChecked());
            // setChecked() emits toggled() but not clicked(), so listeners to a user's click are
            // told here, with the new state.
            QMetaObject::invokeMethod(m_box, "clicked", Qt::DirectConnection, Q_ARG(bool, m_box->isChecked()));
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
