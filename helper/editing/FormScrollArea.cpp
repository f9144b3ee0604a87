#include "FormScrollArea.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>

namespace {

// The narrowest width at which the wrapped label takes at most two lines.
int twoLineWidth(const QLabel *label)
{
    const int line = label->fontMetrics().lineSpacing();
    int narrow = label->minimumSizeHint().width();
    int wide = qMax(narrow, label->sizeHint().width());
    const int twoLines = label->heightForWidth(QWIDGETSIZE_MAX) + line;
    if (label->heightForWidth(wide) > twoLines)
        return wide;
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (label->heightForWidth(middle) <= twoLines)
            wide = middle;
        else
            narrow = middle + 1;
    }
    return wide;
}

} // namespace

FormScrollArea::FormScrollArea(QWidget *form, QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The form looks as it did without the area.
    viewport()->setAutoFillBackground(false);
    setForm(form);
}

void FormScrollArea::setForm(QWidget *form)
{
    setWidget(form);
    form->setAutoFillBackground(false);
    holdSizeHint();
}

bool FormScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::LayoutRequest
        && (watched == widget() || m_innerContents.contains(watched)))
        holdSizeHint();
    return QScrollArea::eventFilter(watched, event);
}

void FormScrollArea::holdSizeHint()
{
    QWidget *form = widget();
    if (!form || !form->layout())
        return;
    // A scroll area of the form's own keeps the width its content asks for,
    // so that the form as a whole scrolls across, and goes on scrolling down
    // by itself.
    const QList<QScrollArea *> inner = form->findChildren<QScrollArea *>();
    for (QScrollArea *area : inner) {
        QWidget *content = area->widget();
        if (!area->widgetResizable() || !content || !content->layout())
            continue;
        if (!m_innerContents.contains(content)) {
            m_innerContents.append(content);
            content->installEventFilter(this);
        }
        const int width = content->layout()->totalSizeHint().width()
                + area->verticalScrollBar()->sizeHint().width() + 2 * area->frameWidth();
        if (area->minimumWidth() != width)
            area->setMinimumWidth(width);
    }
    // The hint of the layout alone: the minimum set here must not feed back.
    const QSize hint = form->layout()->totalSizeHint();
    if (form->minimumSize() != hint)
        form->setMinimumSize(hint);
}

QSize FormScrollArea::sizeHint() const
{
    const QWidget *form = widget();
    if (!form)
        return QScrollArea::sizeHint();
    QSize hint = form->sizeHint().expandedTo(form->minimumSizeHint());
    const int frame = 2 * frameWidth();
    return hint + QSize(frame, frame);
}

QSize FormScrollArea::minimumSizeHint() const
{
    const QWidget *form = widget();
    if (!form)
        return QScrollArea::minimumSizeHint();
    const int bar = verticalScrollBar()->sizeHint().width();
    const int frame = 2 * frameWidth();
    const int width = form->minimumSizeHint().width() + bar + frame;
    const int lines = 4 * fontMetrics().height() + frame;
    return QSize(qMin(width, maximumWidth()), lines);
}

void FormScrollArea::fitWrappedLabels(QWidget *form)
{
    const QList<QFormLayout *> layouts = form->findChildren<QFormLayout *>();
    for (QFormLayout *layout : layouts) {
        int widest = 0;
        QList<QLabel *> wrapped;
        for (int row = 0; row < layout->rowCount(); ++row) {
            const QLayoutItem *item = layout->itemAt(row, QFormLayout::LabelRole);
            auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
            if (!label)
                continue;
            if (label->wordWrap())
                wrapped.append(label);
            else
                widest = qMax(widest, label->sizeHint().width());
        }
        if (widest == 0)
            continue;
        for (QLabel *label : std::as_const(wrapped)) {
            const int width = qMax(widest, twoLineWidth(label));
            if (label->maximumWidth() > width)
                label->setMaximumWidth(width);
        }
    }
}
