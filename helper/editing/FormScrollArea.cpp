#include "FormScrollArea.h"

#include "FormFit.h"
#include "FormTabOrder.h"
#include "SideTabBars.h"
#include "TextStart.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>

FormScrollArea::FormScrollArea(QWidget *form, QWidget *parent)
    : FormScrollArea(parent)
{
    setForm(form);
}

FormScrollArea::FormScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // It holds the fields that take the focus; it shows none of its own.
    setFocusPolicy(Qt::NoFocus);
    // The form looks as it did without the area.
    viewport()->setAutoFillBackground(false);
}

void FormScrollArea::setForm(QWidget *form)
{
    setWidget(form);
    prepare(form);
}

bool FormScrollArea::event(QEvent *event)
{
    if (event->type() == QEvent::Polish && widget() && widget() != m_prepared) {
        // A Designer form polishes the first page of a stack or a tab widget
        // as it adds it, before it has set the texts: the form is prepared
        // as its window is polished, before the window first shows and
        // settles its size.
        QWidget *top = window();
        if (top != this && !top->testAttribute(Qt::WA_WState_Polished))
            top->installEventFilter(this);
        else
            prepare(widget());
    }
    return QScrollArea::event(event);
}

void FormScrollArea::prepare(QWidget *form)
{
    m_prepared = form;
    form->setAutoFillBackground(false);
    FormFit::fit(form);
    TextStart::install(form);
    FormTabOrder::prepare(form);
    holdLeastSize();
}

bool FormScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Polish && watched == window() && watched != this) {
        watched->removeEventFilter(this);
        if (widget() && widget() != m_prepared)
            prepare(widget());
    }
    if (event->type() == QEvent::LayoutRequest
        && (watched == widget() || m_innerContents.contains(watched))) {
        // Fields the form made or showed since are prepared in turn.
        if (watched == widget()) {
            FormFit::fit(widget());
            TextStart::install(widget());
        }
        holdLeastSize();
    }
    return QScrollArea::eventFilter(watched, event);
}

void FormScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (widget())
        SideTabBars::fit(widget(), viewport()->height());
}

void FormScrollArea::holdLeastSize()
{
    QWidget *form = widget();
    if (!form || !form->layout())
        return;
    // A scroll area of the form's own is as wide as its content's least
    // width, so that it never scrolls across, and goes on scrolling down by
    // itself.
    const QList<QScrollArea *> inner = form->findChildren<QScrollArea *>();
    for (QScrollArea *area : inner) {
        QWidget *content = area->widget();
        if (!area->widgetResizable() || !content || !content->layout())
            continue;
        if (!m_innerContents.contains(content)) {
            m_innerContents.append(content);
            content->installEventFilter(this);
        }
        const int width = content->layout()->totalMinimumSize().width()
                + area->verticalScrollBar()->sizeHint().width() + 2 * area->frameWidth();
        if (area->minimumWidth() != width)
            area->setMinimumWidth(width);
    }
    // The layout's own sizes: the minimum set here must not feed back. The
    // height of its hint keeps text areas and lists as high as they ask.
    const QSize least(form->layout()->totalMinimumSize().width(),
                      form->layout()->totalSizeHint().height());
    if (form->minimumSize() != least)
        form->setMinimumSize(least);
    // The layout around the area keeps the hints it read before: it reads
    // them anew when they changed.
    const QSize hints[] = { sizeHint(), minimumSizeHint() };
    if (hints[0] != m_hints[0] || hints[1] != m_hints[1]) {
        m_hints[0] = hints[0];
        m_hints[1] = hints[1];
        updateGeometry();
    }
}

QSize FormScrollArea::sizeHint() const
{
    const QWidget *form = widget();
    if (!form)
        return QScrollArea::sizeHint();
    const QSize hint = form->sizeHint().expandedTo(form->minimumSizeHint());
    const int frame = 2 * frameWidth();
    const int bar = verticalScrollBar()->sizeHint().width();
    return hint + QSize(frame + bar, frame);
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
