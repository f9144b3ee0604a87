/*
 * Divides a window into panes and moves the keyboard focus between them with F6 and Shift+F6, and
 * between single stops through moveTab(). A pane is either a whole record editor or a run of
 * neighbouring fields outside such editors. currentPanes() builds the list afresh for each
 * question, since widgets come, go and hide, so a pane is known across calls by its key: the
 * editor, or the run's first widget. noteFocus() remembers under that key where the focus was, and
 * movePane() returns there.
 */
#include "FocusPanes.h"

#include "FormTabOrder.h"
#include "TableEditor.h"

#include <QApplication>
#include <QKeySequence>
#include <QShortcut>

#include <algorithm>

namespace {

// The outermost record editor beside its form that holds the widget within
// the area, or null.
TableEditor *editorOf(QWidget *widget, const QWidget *area)
{
    TableEditor *found = nullptr;
    for (QWidget *up = widget; up && up != area; up = up->parentWidget()) {
        auto *editor = qobject_cast<TableEditor *>(up);
        // The climb goes on after a hit, so an editor nested in another counts as part of the
        // outer one. The area itself is not examined.
        if (editor && editor->screenKind() == TableEditor::ComplexScreen)
            found = editor;
    }
    return found;
}

// isVisible() is also false when a parent is hidden, so the fields of a hidden page drop out.
bool takesFocusNow(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

} // namespace

FocusPanes::FocusPanes(QWidget *window, const QList<QWidget *> &areas)
    : QObject(window)
    , m_window(window)
{
    for (QWidget *area : areas)
        m_areas.append(area);
    const auto key = [this](const QKeySequence &sequence, bool next) {
        auto *shortcut = new QShortcut(sequence, m_window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, next] { movePane(next); });
    };
    key(QKeySequence(Qt::Key_F6), true);
    key(QKeySequence(Qt::SHIFT | Qt::Key_F6), false);
    // The signal covers the whole application; noteFocus() sifts out other windows.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { noteFocus(now); });
}

QList<FocusPanes::Pane> FocusPanes::currentPanes() const
{
    QList<Pane> panes;
    for (const QPointer<QWidget> &area : m_areas) {
        // The area may have been destroyed since the constructor; the QPointer is null then.
        if (!area || !area->isVisible())
            continue;
        QList<QWidget *> widgets;
        if (area->focusPolicy() & Qt::TabFocus)
            widgets.append(area);
        widgets += FormTabOrder::fields(area);
        // A run of widgets outside every editor is one pane.
        bool run = false;
        for (QWidget *widget : std::as_const(widgets)) {
            if (TableEditor *editor = editorOf(widget, area)) {
                // An editor ends the run even when it is hidden or listed already: fields a, b,
                // editor E, field c give the panes {a, b}, E and {c}. A field that cannot take the
                // focus now is skipped without ending the run.
                run = false;
                const bool listed = std::any_of(panes.cbegin(), panes.cend(),
                                                [editor](const Pane &pane) { return pane.key == editor; });
                if (listed || !editor->isVisible())
                    continue;
                const QList<QWidget *> stops = editor->tabStops();
                // Empty panes are left out here, and a run gets its first stop as soon as it is
                // made; enter() relies on this when it takes the first or last stop.
                if (!stops.isEmpty())
                    panes.append(Pane{ editor, true, stops });
                continue;
            }
            if (!takesFocusNow(widget))
                continue;
            if (!run)
                panes.append(Pane{ widget, false, {} });
            run = true;
            panes.last().stops.append(widget);
        }
    }
    return panes;
}

QList<QList<QWidget *>> FocusPanes::panes() const
{
    QList<QList<QWidget *>> found;
    for (const Pane &pane : currentPanes())
        found.append(pane.stops);
    return found;
}

int FocusPanes::focusedPane(const QList<Pane> &panes, int *stop)
{
    // Climbs from the focused widget, because the focus may sit in a child of a stop. Inside an
    // editor but at none of its stops, the pane is found while the stop is -1.
    for (QWidget *up = QApplication::focusWidget(); up; up = up->parentWidget()) {
        for (int index = 0; index < panes.size(); ++index) {
            const int at = int(panes.at(index).stops.indexOf(up));
            if (at >= 0 || (panes.at(index).editor && up == panes.at(index).key)) {
                if (stop)
                    *stop = at;
                return index;
            }
        }
        if (up->isWindow())
            break;
    }
    return -1;
}

void FocusPanes::enter(const Pane &pane, bool atStart, Qt::FocusReason reason)
{
    QWidget *target = atStart ? pane.stops.constFirst() : pane.stops.constLast();
    FormTabOrder::focus(target, reason);
}

bool FocusPanes::movePane(bool next)
{
    const QList<Pane> panes = currentPanes();
    if (panes.isEmpty())
        return false;
    const int at = focusedPane(panes);
    // The sole pane already has the focus, so there is nowhere to go.
    if (at >= 0 && panes.size() == 1)
        return false;
    const int count = int(panes.size());
    // From outside the panes, forward enters the first and backward the last. Adding count keeps
    // the remainder from being negative: back from pane 0 of 3 gives (-1 + 3) % 3 = 2.
    const int to = at < 0 ? (next ? 0 : count - 1) : ((next ? at + 1 : at - 1) % count + count) % count;
    const Pane &pane = panes.at(to);
    // Where the pane's focus was last, while it is still there to take it.
    QWidget *last = m_last.value(pane.key);
    if (last && pane.stops.contains(last) && takesFocusNow(last))
        FormTabOrder::focus(last, Qt::OtherFocusReason);
    else
        enter(pane, true, Qt::OtherFocusReason);
    return true;
}

bool FocusPanes::moveTab(bool next)
{
    const QList<Pane> panes = currentPanes();
    int stop = -1;
    const int at = focusedPane(panes, &stop);
    // False leaves the key to the caller: an editor's inner order is not handled here, and without
    // a known stop there is no neighbour to go to.
    if (at < 0 || panes.at(at).editor || stop < 0)
        return false;
    const QList<QWidget *> &stops = panes.at(at).stops;
    const int within = next ? stop + 1 : stop - 1;
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    if (within >= 0 && within < stops.size()) {
        FormTabOrder::focus(stops.at(within), reason);
        return true;
    }
    const int count = int(panes.size());
    // Past the run's end Tab enters the next pane at its first stop, and Shift+Tab the previous
    // one at its last, going round at the ends. A sole pane is thus entered again from its other
    // end.
    enter(panes.at(((next ? at + 1 : at - 1) % count + count) % count), next, reason);
    return true;
}

void FocusPanes::noteFocus(QWidget *now)
{
    if (!now || now->window() != m_window)
        return;
    const QList<Pane> panes = currentPanes();
    const int at = focusedPane(panes);
    // Focus outside the panes leaves the remembered places untouched.
    if (at >= 0)
        m_last.insert(panes.at(at).key, now);
}
