#include "FormTabOrder.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>

namespace {

void collect(QWidget *widget, QList<QWidget *> &found, QSet<QWidget *> &seen);

// The items of a layout in reading order.
QList<QLayoutItem *> itemsInOrder(QLayout *layout)
{
    QList<QLayoutItem *> items;
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        struct Placed
        {
            int row, column;
            QLayoutItem *item;
        };
        QList<Placed> placed;
        for (int i = 0; i < grid->count(); ++i) {
            int row, column, rows, columns;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            placed.append({ row, column, grid->itemAt(i) });
        }
        std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        for (const Placed &one : std::as_const(placed))
            items.append(one.item);
        return items;
    }
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        for (int row = 0; row < form->rowCount(); ++row) {
            for (const auto role : { QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole }) {
                if (QLayoutItem *item = form->itemAt(row, role))
                    items.append(item);
            }
        }
        return items;
    }
    QList<QLayoutItem *> plain;
    for (int i = 0; i < layout->count(); ++i)
        plain.append(layout->itemAt(i));
    // A box laid out from right to left or bottom to top is read the other way.
    if (auto *box = qobject_cast<QBoxLayout *>(layout)) {
        if (box->direction() == QBoxLayout::RightToLeft || box->direction() == QBoxLayout::BottomToTop)
            std::reverse(plain.begin(), plain.end());
    }
    return plain;
}

void collectLayout(QLayout *layout, QList<QWidget *> &found, QSet<QWidget *> &seen)
{
    for (QLayoutItem *item : itemsInOrder(layout)) {
        if (QWidget *widget = item->widget())
            collect(widget, found, seen);
        else if (QLayout *inner = item->layout())
            collectLayout(inner, found, seen);
    }
}

bool stopsTab(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && !qobject_cast<const QScrollBar *>(widget)
            && !qobject_cast<const QTabBar *>(widget);
}

// A page of a tab widget, shown or not as its tab is chosen.
bool isTabPage(const QWidget *widget)
{
    const auto *stack = qobject_cast<const QStackedWidget *>(widget->parentWidget());
    return stack && qobject_cast<const QTabWidget *>(stack->parentWidget());
}

// Hidden by the form: hide() called on it (a widget not shown yet only
// because its window or page was not is not).
bool hiddenByForm(const QWidget *widget)
{
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && !isTabPage(widget);
}

void collect(QWidget *widget, QList<QWidget *> &found, QSet<QWidget *> &seen)
{
    if (seen.contains(widget) || widget->isWindow())
        return;
    seen.insert(widget);
    // Hidden by the form, with all it holds.
    if (hiddenByForm(widget))
        return;
    if (stopsTab(widget))
        found.append(widget);
    if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        for (int page = 0; page < tabs->count(); ++page)
            collect(tabs->widget(page), found, seen);
        return;
    }
    if (auto *stack = qobject_cast<QStackedWidget *>(widget)) {
        for (int page = 0; page < stack->count(); ++page)
            collect(stack->widget(page), found, seen);
        return;
    }
    if (auto *area = qobject_cast<QScrollArea *>(widget)) {
        if (area->widget())
            collect(area->widget(), found, seen);
        return;
    }
    // A list, an editor of text or numbers: its insides are its own.
    if (qobject_cast<QAbstractScrollArea *>(widget))
        return;
    if (widget->layout())
        collectLayout(widget->layout(), found, seen);
    // Children placed by hand, outside the layout: by their place.
    QList<QWidget *> loose;
    for (QObject *child : widget->children()) {
        auto *childWidget = qobject_cast<QWidget *>(child);
        if (childWidget && !seen.contains(childWidget) && !childWidget->isWindow())
            loose.append(childWidget);
    }
    std::stable_sort(loose.begin(), loose.end(), [](const QWidget *a, const QWidget *b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    for (QWidget *child : std::as_const(loose))
        collect(child, found, seen);
}

// Brings forward every page of a tab widget or stack that holds the widget.
void bringForward(QWidget *widget, const QWidget *top)
{
    QList<QWidget *> chain;
    for (QWidget *up = widget; up && up != top; up = up->parentWidget())
        chain.prepend(up);
    for (QWidget *up : std::as_const(chain)) {
        if (auto *stack = qobject_cast<QStackedWidget *>(up->parentWidget())) {
            if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
                tabs->setCurrentWidget(up);
        }
    }
}

} // namespace

QList<QWidget *> FormTabOrder::fields(QWidget *form)
{
    QList<QWidget *> found;
    QSet<QWidget *> seen;
    if (!form)
        return found;
    seen.insert(form);
    if (form->layout())
        collectLayout(form->layout(), found, seen);
    for (QObject *child : form->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && !seen.contains(widget) && !widget->isWindow())
            collect(widget, found, seen);
    }
    return found;
}

void FormTabOrder::letTabLeaveTexts(QWidget *form)
{
    for (QPlainTextEdit *edit : form->findChildren<QPlainTextEdit *>())
        edit->setTabChangesFocus(true);
    for (QTextEdit *edit : form->findChildren<QTextEdit *>())
        edit->setTabChangesFocus(true);
}

FormTabOrder::FormTabOrder(QWidget *form, const QList<QWidget *> &after)
    : m_form(form)
{
    for (QWidget *widget : after)
        m_after.append(widget);
}

QList<QWidget *> FormTabOrder::order() const
{
    QList<QWidget *> widgets = fields(m_form);
    for (const QPointer<QWidget> &widget : m_after) {
        if (widget)
            widgets.append(widget);
    }
    return widgets;
}

bool FormTabOrder::reachable(QWidget *widget, const QWidget *top)
{
    if (!widget->isEnabled())
        return false;
    // Hidden by the form itself, not merely on a page in the background.
    for (QWidget *up = widget; up && up != top; up = up->parentWidget()) {
        if (hiddenByForm(up))
            return false;
    }
    return true;
}

QWidget *FormTabOrder::first() const
{
    if (!m_form)
        return nullptr;
    const QWidget *top = m_form->window();
    for (QWidget *widget : fields(m_form)) {
        if (reachable(widget, top)) {
            bringForward(widget, top);
            return widget;
        }
    }
    return nullptr;
}

bool FormTabOrder::move(bool next) const
{
    QWidget *focused = QApplication::focusWidget();
    if (!m_form || !focused)
        return false;
    const QWidget *top = m_form->window();
    const QList<QWidget *> widgets = order();
    // The focused widget, or the field it is part of.
    int at = -1;
    for (QWidget *up = focused; up && at < 0 && up != top; up = up->parentWidget())
        at = widgets.indexOf(up);
    if (at < 0)
        return false;
    for (int i = at + (next ? 1 : -1); i >= 0 && i < widgets.size(); i += next ? 1 : -1) {
        QWidget *widget = widgets.at(i);
        if (!reachable(widget, top) || !widget->window()->isVisible())
            continue;
        bringForward(widget, top);
        if (!widget->isVisible())
            continue;
        widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}
