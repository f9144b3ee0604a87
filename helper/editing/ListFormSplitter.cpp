#include "ListFormSplitter.h"

#include "ColumnSharing.h"
#include "TableView.h"

#include <QHeaderView>
#include <QScrollBar>

#include <QEvent>

int ListFormSplitter::firstColumnsWidth(const TableView *view, int count)
{
    int width = 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width();
    const QHeaderView *header = view->horizontalHeader();
    for (int visual = 0; view->model() && visual < header->count() && count > 0; ++visual) {
        const int column = header->logicalIndex(visual);
        if (view->isColumnHidden(column))
            continue;
        width += ColumnSharing::leastWidth(view, column, view->columnWidths().value(column, view->columnWidth(column)));
        --count;
    }
    return width;
}

ListFormSplitter::ListFormSplitter(QWidget *list, QWidget *form, QWidget *parent)
    : QSplitter(Qt::Horizontal, parent)
    , m_list(list)
    , m_form(form)
{
    setChildrenCollapsible(false);
    addWidget(list);
    addWidget(form);
    // The list comes first among the page's children, as it does on screen:
    // whatever looks for a control of the page meets the list's before the
    // form's.
    list->lower();
    setStretchFactor(0, 0);
    setStretchFactor(1, 1);
    // Rows read later may hold longer values than the first ones.
    if (auto *view = list->findChild<TableView *>())
        connect(view, &TableView::valuesChanged, this, &ListFormSplitter::fit);
    connect(this, &QSplitter::splitterMoved, this, [this] {
        if (orientation() == Qt::Horizontal)
            m_userListWidth = sizes().value(0);
    });
}

void ListFormSplitter::fit()
{
    if (m_fitting || !m_form->isVisibleTo(this) || !m_list->isVisibleTo(this))
        return;
    const auto *view = m_list->findChild<TableView *>();
    const int formLeast = qMax(m_form->minimumSizeHint().width(), m_form->minimumWidth());
    // A page too narrow for the list's numbers, dates and identifiers and
    // the start of its texts beside the form shows the list above the
    // form, each as wide as the page.
    const int listReadable = view ? view->leastColumnsWidth() : 0;
    const bool stacked = listReadable + handleWidth() + formLeast > width()
            && height() >= 2 * StackedListHeight;
    const Qt::Orientation wantedOrientation = stacked ? Qt::Vertical : Qt::Horizontal;
    if (orientation() != wantedOrientation) {
        m_fitting = true;
        setOrientation(wantedOrientation);
        m_fitting = false;
    }
    if (stacked) {
        // The list keeps room for a few rows; the form scrolls down.
        const int total = height() - handleWidth();
        const int list = qMax(StackedListHeight, total * 2 / 5);
        const QList<int> wanted{ list, total - list };
        if (sizes() != wanted) {
            m_fitting = true;
            setSizes(wanted);
            m_fitting = false;
        }
        return;
    }
    const int total = width() - handleWidth();
    // The list shows at least its first two columns whole, as far as the
    // form's least width allows, and its numbers, dates and identifiers
    // beside the start of its texts.
    int listLeast = qMax(m_list->minimumSizeHint().width(), m_list->minimumWidth());
    if (view)
        listLeast = qMax(listLeast, qMin(qMax(firstColumnsWidth(view, 2), listReadable), total - formLeast));
    const int formMost = qMax(formLeast, m_form->maximumWidth());
    const int formWanted = qBound(formLeast, m_form->sizeHint().width(), formMost);

    // A page wide enough for a comfortable list widens the form too, so
    // that its fields show more of their values; the list keeps the width
    // that shows all its columns.
    int comfortable = ListComfortableWidth;
    if (view)
        comfortable = qMax(comfortable, listReadable);
    int form = m_userListWidth > 0 ? total - m_userListWidth
                                   : qMax(qMin(formWanted, total - ListLeastWidth),
                                          qMin(formMost, total - comfortable));
    form = qBound(formLeast, form, formMost);
    form = qMax(0, qMin(form, total - listLeast));
    const QList<int> wanted{ total - form, form };
    if (sizes() == wanted)
        return;
    m_fitting = true;
    setSizes(wanted);
    m_fitting = false;
}

bool ListFormSplitter::event(QEvent *event)
{
    const bool done = QSplitter::event(event);
    // A form that changed what it asks for (a field shown, a form built
    // after the page) gets its width anew.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show)
        fit();
    return done;
}

void ListFormSplitter::resizeEvent(QResizeEvent *event)
{
    QSplitter::resizeEvent(event);
    fit();
}
