#include "FormTabOrder.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QAbstractButton>
#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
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

// The number a box is titled with ("§ 3", "3."), or -1.
int numberOf(const QWidget *widget)
{
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        text = box->title();
    static const QRegularExpression Numbered(QStringLiteral("^[^\\w]*(\\d+)(?!\\w)"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = Numbered.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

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
        // Boxes numbered "§ 1" to "§ 14" are read by their numbers, whether
        // the grid fills its rows or its columns with them.
        QList<int> numbers;
        for (const Placed &one : std::as_const(placed)) {
            if (!one.item->widget())
                continue;
            const int number = numberOf(one.item->widget());
            if (number < 0 || numbers.contains(number)) {
                numbers.clear();
                break;
            }
            numbers.append(number);
        }
        if (numbers.size() > 1) {
            std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
                const int first = a.item->widget() ? numberOf(a.item->widget()) : -1;
                const int second = b.item->widget() ? numberOf(b.item->widget()) : -1;
                return first < second;
            });
        }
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

// Text shown read only, as help beside a form: nothing in it to edit or
// choose with keys, and a cursor it would not show.
bool helpPane(const QWidget *widget)
{
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        return edit->isReadOnly() && !(edit->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        return edit->isReadOnly() && !(edit->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    return false;
}

bool stopsTab(const QWidget *widget)
{
    // A scroll area only holds what is focused; a tab bar's pages are
    // brought forward by the Tab that reaches their fields.
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && !qobject_cast<const QScrollBar *>(widget)
            && !qobject_cast<const QTabBar *>(widget) && !qobject_cast<const QScrollArea *>(widget) && !helpPane(widget);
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
    // A list, an editor of text or numbers, a field with a button inside
    // it (a date's calendar, a picker, a search box's menu), whose keys
    // press the button: its insides are its own.
    if (qobject_cast<QAbstractScrollArea *>(widget) || qobject_cast<QLineEdit *>(widget)
        || qobject_cast<QAbstractSpinBox *>(widget))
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

// True while the widget's page is being taken to the background: still
// its tab widget's current page, no longer shown.
bool leavingPage(const QWidget *widget)
{
    for (const QWidget *up = widget; up && !up->isWindow(); up = up->parentWidget()) {
        const auto *stack = isTabPage(up) ? static_cast<const QStackedWidget *>(up->parentWidget()) : nullptr;
        if (stack && stack->currentWidget() == up && !up->isVisible() && stack->isVisible())
            return true;
    }
    return false;
}

// The part of a field that holds the focus, in the coordinates of the
// content it stands on: a list's current cell, the line of a text's cursor;
// empty for a field that is all one part.
QRect focusedPart(QWidget *widget, const QWidget *content)
{
    QRect part;
    QWidget *viewport = nullptr;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
        if (view->currentIndex().isValid())
            part = view->visualRect(view->currentIndex());
        viewport = view->viewport();
    } else if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget)) {
        part = edit->cursorRect();
        viewport = edit->viewport();
    } else if (const auto *edit = qobject_cast<const QTextEdit *>(widget)) {
        part = edit->cursorRect();
        viewport = edit->viewport();
    }
    if (!viewport || part.isEmpty())
        return {};
    part = part.intersected(viewport->rect());
    return part.isEmpty() ? QRect() : QRect(viewport->mapTo(content, part.topLeft()), part.size());
}

// Scrolls the widget into view in the scroll area that holds it, then in
// those around that one; the tab bars of the pages it is on show above it
// too. A field at the head of its page that the view cannot hold with the
// page's tab shows with the tab at the view's head and as much of itself as
// the rest of the view holds; the part of it that holds the focus shows in
// any case.
void scrollIntoView(QWidget *widget)
{
    for (QWidget *up = widget->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(up);
        QWidget *content = area ? area->widget() : nullptr;
        if (!content || !content->isAncestorOf(widget))
            continue;
        area->ensureWidgetVisible(widget);
        // The whole field where the view can hold it, not only the line of
        // its cursor or the current cell of a list, which is all the toolkit
        // scrolls to: its foot, then its head, which wins where the field
        // is taller than the view.
        QRect shown(widget->mapTo(content, QPoint()), widget->size());
        area->ensureVisible(shown.x() + shown.width(), shown.y() + shown.height(), 0, 0);
        area->ensureVisible(shown.x(), shown.y(), 0, 0);
        for (QWidget *inner = widget->parentWidget(); inner && inner != content; inner = inner->parentWidget()) {
            auto *tabs = qobject_cast<QTabWidget *>(inner);
            if (!tabs || !tabs->tabBar()->isVisible())
                continue;
            // The tab of the page, not the whole bar: a bar at the page's
            // side runs as tall as its tabs.
            const QTabBar *tabBar = tabs->tabBar();
            const QRect tab = tabBar->tabRect(tabBar->currentIndex());
            const QRect bar(tabBar->mapTo(content, tab.topLeft()), tab.size());
            const QRect both = shown.united(bar);
            const int view = area->viewport()->height();
            if (both.height() > view) {
                // Too tall together: a field whose head stands in the upper
                // half of the view below its tab (a long list, a text of many
                // lines at the page's head) shows with the tab at the view's
                // head, as much of it as the rest holds; a field further down
                // the page shows as it is, without the tab.
                if (bar.y() <= shown.y() && shown.y() - bar.y() <= view / 2) {
                    area->ensureVisible(shown.center().x(), bar.y(), 0, 0);
                    area->verticalScrollBar()->setValue(bar.y());
                }
                break;
            }
            // Its foot in view, then its head: the head wins where it was out.
            area->ensureVisible(shown.center().x(), both.y() + both.height(), 0, 0);
            area->ensureVisible(shown.center().x(), both.y(), 0, 0);
            shown = both;
        }
        const QRect part = focusedPart(widget, content);
        if (!part.isEmpty()) {
            area->ensureVisible(part.center().x(), part.y() + part.height(), 0, 0);
            area->ensureVisible(part.center().x(), part.y(), 0, 0);
        }
    }
}

// Brings forward every page of a tab widget that holds the widget. The
// focus leaves a page before it goes to the background: a page hidden with
// the focus on it has the toolkit move the focus on from there (its
// focusNextPrevChild), which would bring another page forward in the middle
// of this switch, and two pages would show at once. The caller focuses the
// widget next.
void bringForward(QWidget *widget, const QWidget *top)
{
    QList<QWidget *> chain;
    for (QWidget *up = widget; up && up != top; up = up->parentWidget())
        chain.prepend(up);
    for (QWidget *up : std::as_const(chain)) {
        auto *stack = qobject_cast<QStackedWidget *>(up->parentWidget());
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (!tabs || tabs->currentWidget() == up)
            continue;
        QWidget *focused = QApplication::focusWidget();
        if (focused && tabs->currentWidget() && tabs->currentWidget()->isAncestorOf(focused))
            focused->clearFocus();
        tabs->setCurrentWidget(up);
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

void FormTabOrder::prepare(QWidget *form)
{
    for (QScrollArea *area : form->findChildren<QScrollArea *>())
        area->setFocusPolicy(Qt::NoFocus);
    for (QPlainTextEdit *edit : form->findChildren<QPlainTextEdit *>()) {
        edit->setTabChangesFocus(true);
        if (helpPane(edit))
            edit->setFocusPolicy(Qt::NoFocus);
    }
    for (QTextEdit *edit : form->findChildren<QTextEdit *>()) {
        edit->setTabChangesFocus(true);
        if (helpPane(edit))
            edit->setFocusPolicy(Qt::NoFocus);
    }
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
    QSet<QWidget *> seen(widgets.cbegin(), widgets.cend());
    if (m_form)
        seen.insert(m_form);
    for (const QPointer<QWidget> &widget : m_after) {
        if (widget)
            collect(widget, widgets, seen);
    }
    return widgets;
}

bool FormTabOrder::reachable(QWidget *widget, const QWidget *top)
{
    // Of a set of choices the one focused last keeps Tab's focus, as the
    // toolkit gives it; a list with no rows has nothing to show the focus on.
    if (!widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
        return false;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget);
        view && (!view->model() || view->model()->rowCount(view->rootIndex()) == 0))
        return false;
    // Hidden by the form itself, not merely on a page in the background.
    for (QWidget *up = widget; up && up != top; up = up->parentWidget()) {
        if (hiddenByForm(up))
            return false;
    }
    return true;
}

QList<QWidget *> FormTabOrder::stops() const
{
    QList<QWidget *> found;
    if (!m_form)
        return found;
    const QWidget *top = m_form->window();
    for (QWidget *widget : order()) {
        if (reachable(widget, top))
            found.append(widget);
    }
    return found;
}

QWidget *FormTabOrder::first() const
{
    if (!m_form)
        return nullptr;
    const QWidget *top = m_form->window();
    // The first field typed into or chosen in; a button only in a form of
    // buttons alone.
    QWidget *button = nullptr;
    for (QWidget *widget : fields(m_form)) {
        if (!reachable(widget, top))
            continue;
        if (qobject_cast<QAbstractButton *>(widget)) {
            if (!button)
                button = widget;
            continue;
        }
        bringForward(widget, top);
        return widget;
    }
    if (button)
        bringForward(button, top);
    return button;
}

int FormTabOrder::focusedAt(const QList<QWidget *> &widgets) const
{
    // The focused widget, or the field it is part of, within its window.
    for (QWidget *up = QApplication::focusWidget(); up; up = up->parentWidget()) {
        if (const int at = int(widgets.indexOf(up)); at >= 0)
            return at;
        if (up->isWindow())
            break;
    }
    return -1;
}

bool FormTabOrder::holdsFocus() const
{
    return m_form && focusedAt(order()) >= 0;
}

void FormTabOrder::focus(QWidget *widget, Qt::FocusReason reason)
{
    bringForward(widget, widget->window());
    widget->setFocus(reason);
    // A page brought forward lays out its fields first, and a page taller
    // than the one before gives the scroll areas their ranges once the
    // layouts above it have settled, level by level: where the widget
    // stands counts.
    for (int level = 0; level < 12; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    scrollIntoView(widget);
}

bool FormTabOrder::move(bool next) const
{
    if (!m_form)
        return false;
    const QWidget *top = m_form->window();
    const QList<QWidget *> widgets = order();
    const int at = focusedAt(widgets);
    if (at < 0)
        return false;
    // The focused widget's page is going to the background as another tab
    // is chosen: the toolkit moves the focus off it to a widget shown now,
    // and no page changes meanwhile.
    const bool leavingHidden = leavingPage(QApplication::focusWidget());
    // Round the order, from the last to the first and back.
    const int count = int(widgets.size());
    for (int step = 1; step < count; ++step) {
        QWidget *widget = widgets.at(((next ? at + step : at - step) % count + count) % count);
        if (!reachable(widget, top) || !widget->window()->isVisible())
            continue;
        if (!leavingHidden)
            bringForward(widget, top);
        if (!widget->isVisible())
            continue;
        // Off a page going to the background the focus only waits for the
        // page coming forward, which takes it (nothing scrolls meanwhile).
        if (leavingHidden)
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        else
            focus(widget, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return false;
}
