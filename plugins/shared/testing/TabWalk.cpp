#include "TabWalk.h"

#include "FormWalk.h"

#include "DataMapper.h"
#include "EditorActions.h"
#include "Filter.h"
#include "FormScrollArea.h"
#include "MessageAnswers.h"
#include "RecordKeys.h"
#include "Session.h"
#include "SwitcherPage.h"
#include "TableEditor.h"
#include "TableView.h"
#include "TabBarFit.h"
#include "SpecialField.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

namespace {

const char *const UnsavedQuestion =
        "Dokonano zmian, które nie zostały zapisane. Kontynuować operację i odrzucić wprowadzone dane?";

// A record editor shown beside its form (not a plain list, nor one shown
// as a list alone), which the walks go through.
bool besideItsForm(const TableEditor *editor)
{
    return editor->screenKind() == TableEditor::ComplexScreen && editor->isVisible() && !editor->listMode();
}

// Gives the widget the focus in its active window, as a click would.
void focusOn(QWidget *widget)
{
    widget->activateWindow();
    EditorActions::settle();
    widget->setFocus(Qt::MouseFocusReason);
    EditorActions::settle();
}

// The key as a window system delivers it to the focused widget.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return;
    QTest::keyClick(focused, Qt::Key(key), modifiers);
    EditorActions::settle();
}

void pressTab(bool forward)
{
    if (forward)
        press(Qt::Key_Tab);
    else
        press(Qt::Key_Backtab, Qt::ShiftModifier);
}

// A page of a tab widget: shown or not as its tab is chosen, never hidden
// by the form.
bool tabPage(const QWidget *widget)
{
    const auto *stack = qobject_cast<const QStackedWidget *>(widget->parentWidget());
    return stack && qobject_cast<const QTabWidget *>(stack->parentWidget());
}

// Hidden by the form, or within what it hid (a page in the background is
// not hidden).
bool hiddenWithin(const QWidget *widget, const QWidget *top)
{
    for (const QWidget *up = widget; up && up != top; up = up->parentWidget()) {
        if (up->isHidden() && up->testAttribute(Qt::WA_WState_ExplicitShowHide) && !tabPage(up))
            return true;
    }
    return false;
}

// A part of another widget that takes the keys for it: the inside of a
// list or a choice box, a spin box's text, a line edit's inline button.
bool partOfAnother(const QWidget *widget, const QWidget *top)
{
    for (const QWidget *up = widget->parentWidget(); up && up != top; up = up->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(up) || qobject_cast<const QComboBox *>(up)
            || qobject_cast<const QAbstractSpinBox *>(up) || qobject_cast<const QLineEdit *>(up))
            return true;
    }
    return false;
}

// The widgets of the part a person may reach with Tab: those that take
// the focus from Tab, enabled, not hidden and no part of another widget,
// no list without rows (nothing in it could show the focus); the part
// itself among them when it takes the focus. The windows of the part (a
// detail list's record dialog) have orders of their own.
QList<QWidget *> reachableIn(QWidget *part)
{
    QList<QWidget *> found;
    if (!part)
        return found;
    QList<QWidget *> widgets{ part };
    widgets += part->findChildren<QWidget *>();
    for (QWidget *widget : std::as_const(widgets)) {
        if (widget->window() != part->window() || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy()
            || !widget->isEnabled() || qobject_cast<QScrollBar *>(widget) || qobject_cast<QTabBar *>(widget)
            || hiddenWithin(widget, part->window()) || partOfAnother(widget, part))
            continue;
        if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && view->model()->rowCount() == 0)
            continue;
        found.append(widget);
    }
    return found;
}

// The tab page that holds the widget within the form, or the form.
const QWidget *pageOf(const QWidget *widget, const QWidget *form)
{
    const QWidget *page = form;
    for (const QWidget *up = widget; up && up != form; up = up->parentWidget()) {
        if (tabPage(up) && page == form)
            page = up;
    }
    return page;
}

// The form's first field, where typing starts: the top left one typed
// into or chosen in (a button only in a form of buttons alone), every tab
// widget of the form on its first page (which the call brings forward).
QWidget *firstField(QWidget *form, const QList<QWidget *> &stops)
{
    for (QTabWidget *tabs : form->findChildren<QTabWidget *>())
        tabs->setCurrentIndex(0);
    EditorActions::settle();
    const bool onlyButtons = std::all_of(stops.cbegin(), stops.cend(), [form](const QWidget *stop) {
        return !form->isAncestorOf(stop) || !stop->isVisible() || qobject_cast<const QAbstractButton *>(stop);
    });
    QWidget *first = nullptr;
    for (QWidget *stop : stops) {
        if (!form->isAncestorOf(stop) || !stop->isVisible() || (!onlyButtons && qobject_cast<QAbstractButton *>(stop)))
            continue;
        const QPoint at = stop->mapTo(form, QPoint());
        const QPoint before = first ? first->mapTo(form, QPoint()) : QPoint();
        if (!first || at.y() < before.y() - 4 || (qAbs(at.y() - before.y()) <= 4 && at.x() < before.x()))
            first = stop;
    }
    return first;
}

// The number of a box numbered "§ 3", or -1.
int boxNumber(const QWidget *widget)
{
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    static const QRegularExpression Numbered(QStringLiteral("^§\\s*(\\d+)$"));
    const QRegularExpressionMatch match = Numbered.match(button ? button->text() : QString());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A widget that takes what a person types into the editor's own record:
// no search box, nothing of a list within the form.
bool typedInto(TableEditor *editor, QWidget *widget)
{
    return qobject_cast<QLineEdit *>(widget) && !qobject_cast<Filter *>(widget) && widget->isVisible()
            && RecordKeys::takesTypedText(widget) && FormWalk::editorOf(widget) == editor;
}

// Types a "5" into the field as a person does, at its end, or at its
// start where its end takes nothing more (a full input mask); true when
// the field took it.
bool typeFive(QLineEdit *field)
{
    const QString before = field->text();
    for (const int key : { int(Qt::Key_End), int(Qt::Key_Home) }) {
        QTest::keyClick(field, Qt::Key(key));
        QTest::keyClick(field, Qt::Key_5);
        EditorActions::settle();
        if (field->text() != before)
            return true;
    }
    return false;
}

// The scroll areas that show the form: the editor's and the form's own.
QList<QAbstractScrollArea *> formAreas(TableEditor *editor)
{
    QList<QAbstractScrollArea *> areas{ editor->formArea() };
    for (QScrollArea *area : editor->centralWidget()->findChildren<QScrollArea *>()) {
        if (FormWalk::editorOf(area) == editor)
            areas.append(area);
    }
    return areas;
}

// The widgets of the round after the form on a screen with the list beside
// it: the record buttons enabled and shown, the list, the bar under it.
QList<QWidget *> afterTheForm(TableEditor *editor)
{
    QList<QWidget *> after;
    for (QWidget *button : { static_cast<QWidget *>(editor->newButton()), static_cast<QWidget *>(editor->removeButton()),
                             static_cast<QWidget *>(editor->saveButton()) }) {
        if (button && button->isEnabled() && button->isVisible())
            after.append(button);
    }
    if (editor->rowCount() > 0)
        after.append(editor->table());
    after += reachableIn(editor->leftToolbarWidget());
    return after;
}

} // namespace

TabWalk::TabWalk(MessageAnswers &answers)
    : m_answers(answers)
{
}

QString TabWalk::stopName(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nic");
    if (qobject_cast<const TableView *>(widget))
        return QStringLiteral("lista");
    if (qobject_cast<const Filter *>(widget))
        return QStringLiteral("filtr");
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget); button && !button->text().isEmpty())
        return QStringLiteral("„%1”").arg(button->text().remove(QLatin1Char('&')).simplified());
    return QString::fromLatin1(widget->metaObject()->className());
}

void TabWalk::problem(const QString &place, const QString &text)
{
    m_problems.append(place + QStringLiteral(": ") + text);
}

QList<QWidget *> TabWalk::walkFrom(QWidget *start, bool forward, int steps, bool grabs, const QString &place)
{
    // The text cursor held on while the round is walked. A plain text field
    // shows its focus by its cursor alone (the style draws its frame alike
    // with the focus and without), and the cursor blinks off for half of
    // every flash: a step slower than that (a loaded machine, a sanitizer)
    // grabbed such a field with its cursor off, as if it showed no focus.
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);
    const auto restoreFlash = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });
    QList<QWidget *> visited{ start };
    QHash<QWidget *, QImage> focused;
    focusOn(start);
    if (QApplication::focusWidget() != start) {
        problem(place, QStringLiteral("%1 takes no focus").arg(stopName(start)));
        return visited;
    }
    for (int step = 0; step < steps; ++step) {
        QWidget *was = QApplication::focusWidget();
        pressTab(forward);
        QWidget *now = QApplication::focusWidget();
        if (!now) {
            problem(place, QStringLiteral("Tab from %1 leaves nothing focused").arg(stopName(was)));
            break;
        }
        if (!now->isVisible() || now->visibleRegion().isEmpty()) {
            problem(place, QStringLiteral("Tab stops at %1 out of view").arg(stopName(now)));
        }
        checkPages(now, place, true);
        if (grabs) {
            // A stop shows the focus: the widget looks other with it.
            focused.insert(now, now->grab().toImage());
            if (focused.contains(was) && was->grab().toImage() == focused.value(was))
                problem(place, QStringLiteral("%1 shows no focus").arg(stopName(was)));
        }
        if (now == start) {
            if (grabs) {
                // The start had the focus from a click at first: once more
                // as Tab gives it.
                pressTab(forward);
                QWidget *second = QApplication::focusWidget();
                if (second && second != now && now->grab().toImage() == focused.value(now))
                    problem(place, QStringLiteral("%1 shows no focus").arg(stopName(now)));
            }
            return visited;
        }
        if (visited.contains(now)) {
            problem(place, QStringLiteral("Tab comes to %1 a second time before the round closes")
                                   .arg(stopName(now)));
            return visited;
        }
        visited.append(now);
    }
    problem(place, QStringLiteral("Tab from %1 never comes back to it (%2 steps)").arg(stopName(start)).arg(steps));
    return visited;
}

void TabWalk::checkRound(const QList<QWidget *> &round, const QList<QWidget *> &before, const QList<QWidget *> &after,
                         const QString &place)
{
    for (QWidget *stop : after) {
        if (!round.contains(stop))
            problem(place, QStringLiteral("Tab never reaches %1").arg(stopName(stop)));
    }
    for (QWidget *stop : round) {
        if (!before.contains(stop) && !after.contains(stop))
            problem(place, QStringLiteral("Tab stops at %1 (%2), no stop of this round")
                                   .arg(stopName(stop), QString::fromLatin1(stop->metaObject()->className())));
    }
}

void TabWalk::checkSameRound(const QList<QWidget *> &round, const QList<QWidget *> &other, const QString &what,
                             const QString &place)
{
    // The other round, begun elsewhere or walked backwards, turned to begin
    // where the round begins.
    const int at = int(other.indexOf(round.value(0)));
    QList<QWidget *> turned;
    for (int i = 0; at >= 0 && i < other.size(); ++i)
        turned.append(other.at((at + i) % other.size()));
    if (turned == round)
        return;
    QStringList names;
    for (const QWidget *widget : other)
        names.append(stopName(widget));
    problem(place, QStringLiteral("%1 goes another round: %2").arg(what, names.join(QStringLiteral(", "))));
}

void TabWalk::checkPages(QWidget *now, const QString &place, bool barInView)
{
    // One page of every tab widget shows: the one its tab stands on.
    for (QTabWidget *tabs : now->window()->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible())
            continue;
        QStringList shown;
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isVisible())
                shown.append(TabBarFit::title(tabs, page));
        }
        if (shown.size() != 1 || !tabs->currentWidget()->isVisible())
            problem(place, QStringLiteral("at %1 the pages %2 show, not the page %3 alone")
                                   .arg(stopName(now), shown.join(QStringLiteral(", ")),
                                        TabBarFit::title(tabs, tabs->currentIndex())));
    }
    // The tab bars of the pages the focused widget is on show above it,
    // where its scroll area is high enough for both, or where the widget
    // stands at the head of its page (within half the view below the tab:
    // a long list, a text of many lines), however tall it is.
    for (QWidget *up = now->parentWidget(); barInView && up && !up->isWindow(); up = up->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(up);
        if (!tabs || !tabs->tabBar()->isVisible())
            continue;
        QScrollArea *area = nullptr;
        for (QWidget *around = tabs->parentWidget(); around && !area && !around->isWindow();
             around = around->parentWidget())
            area = qobject_cast<QScrollArea *>(around);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(tabs))
            continue;
        QWidget *viewport = area->viewport();
        // The tab of the page: a bar at the pages' side runs as tall as its
        // tabs, and a bar may be wider than the view.
        const QTabBar *tabBar = tabs->tabBar();
        const QRect tab = tabBar->tabRect(tabBar->currentIndex());
        const QRect bar(tabBar->mapTo(viewport, tab.topLeft()), tab.size());
        const QRect field(now->mapTo(viewport, QPoint()), now->size());
        const bool atHead = bar.y() <= field.y() && field.y() - bar.y() <= viewport->height() / 2;
        if ((bar.united(field).height() <= viewport->height() || atHead) && !viewport->rect().contains(bar))
            problem(place, QStringLiteral("at %1 the tab bar of its page (%2) is out of view")
                                   .arg(stopName(now), TabBarFit::title(tabs, tabs->currentIndex())));
    }
}

void TabWalk::clickTabs(TableEditor *editor, const QString &place)
{
    // Each tab clicked with the focus in a field of the page shown.
    for (QTabWidget *tabs : editor->centralWidget()->findChildren<QTabWidget *>()) {
        if (!tabs->isVisible() || FormWalk::editorOf(tabs) != editor)
            continue;
        for (int tab = tabs->count() - 1; tab >= 0; --tab) {
            if (!tabs->isTabEnabled(tab) || !tabs->tabBar()->isVisible())
                continue;
            const QList<QWidget *> fields = reachableIn(tabs->currentWidget());
            for (QWidget *field : fields) {
                if (field->isVisible()) {
                    focusOn(field);
                    break;
                }
            }
            // The tab bar in view first, as the user scrolls to it.
            QTabBar *bar = tabs->tabBar();
            for (QWidget *up = tabs->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
                if (auto *area = qobject_cast<QScrollArea *>(up); area && area->widget() && area->widget()->isAncestorOf(bar))
                    area->ensureWidgetVisible(bar, 0, 0);
            }
            EditorActions::settle();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
            EditorActions::settle();
            const QString clicked = QStringLiteral("a click on the tab %1").arg(TabBarFit::title(tabs, tab));
            if (tabs->currentIndex() != tab)
                problem(place, QStringLiteral("%1 shows the page %2").arg(clicked, TabBarFit::title(tabs, tabs->currentIndex())));
            QWidget *focused = QApplication::focusWidget();
            if (focused)
                checkPages(focused, place + QStringLiteral(", ") + clicked, false);
        }
    }
    Session::instance().setUnsavedChanges(false);
}

void TabWalk::walkRounds(QWidget *page, const QString &place)
{
    for (TableEditor *editor : FormWalk::standAloneEditors(page)) {
        if (!besideItsForm(editor))
            continue;
        const QString where = place + QStringLiteral(" > ") + FormWalk::editorTitle(editor);
        walkEditorRound(editor, where);
        if (editor->rowCount() == 0 || editor->formPanel()->isHidden())
            continue;
        clickTabs(editor, where);
        editor->table()->selectRow(0);
        EditorActions::settle();
        for (TableEditor *detail : FormWalk::details(editor))
            walkDialogRound(detail, where, 0);
        Session::instance().setUnsavedChanges(false);
    }
}

void TabWalk::walkEditorRound(TableEditor *editor, const QString &place)
{
    QWidget *form = editor->centralWidget();
    if (editor->rowCount() > 0) {
        editor->table()->selectRow(0);
        EditorActions::settle();
    }
    const bool formShown = !editor->formPanel()->isHidden();
    const QList<QWidget *> fields = formShown ? reachableIn(form) : QList<QWidget *>();
    const QList<QWidget *> after = afterTheForm(editor);
    QWidget *first = firstField(form, fields);
    QWidget *start = first ? first : after.value(0);
    if (!start)
        return;
    const QList<QWidget *> expected = fields + after;
    const int steps = int(expected.size()) + 10;
    const QList<QWidget *> round = walkFrom(start, true, steps, true, place);
    // What Tab reaches may change on the way (a list's first row taken
    // current enables its "Usuń"; a choice focused leaves its set one stop):
    // the stops as the round left them.
    checkRound(round, expected, (formShown ? reachableIn(form) : QList<QWidget *>()) + afterTheForm(editor), place);

    // Form, record buttons, list, bar, in that order; within a box as it
    // is read, never back up or to the left, but for boxes numbered "§ 1",
    // "§ 2" and on.
    const auto section = [&](QWidget *widget) {
        if (form->isAncestorOf(widget))
            return 0;
        if (widget == editor->newButton() || widget == editor->removeButton() || widget == editor->saveButton())
            return 1;
        if (widget == editor->table())
            return 2;
        return 3;
    };
    // The round closes where the order begins: its first stop, which may
    // come before the first field typing starts in (a box to tick).
    QWidget *orderStart = editor->tabStops().value(0);
    QWidget *previous = nullptr;
    for (QWidget *now : round) {
        if (now == orderStart)
            previous = nullptr;
        if (previous && section(now) < section(previous))
            problem(place, QStringLiteral("Tab goes back from %1 to %2").arg(stopName(previous), stopName(now)));
        const bool numbered = previous && boxNumber(now) > 0 && boxNumber(now) == boxNumber(previous) + 1;
        if (previous && section(now) == 0 && section(previous) == 0 && !numbered
            && previous->parentWidget() == now->parentWidget() && pageOf(now, form) == pageOf(previous, form)) {
            const QRect was(previous->mapTo(form, QPoint()), previous->size());
            const QRect is(now->mapTo(form, QPoint()), now->size());
            if (is.bottom() < was.top()
                || (is.top() < was.bottom() && is.bottom() > was.top() && is.right() < was.left()))
                problem(place,
                        QStringLiteral("Tab jumps back from %1 to %2").arg(stopName(previous), stopName(now)));
        }
        previous = now;
    }
    QList<QWidget *> buttons;
    for (QWidget *widget : round) {
        if (section(widget) == 1)
            buttons.append(widget);
    }
    QList<QWidget *> buttonOrder;
    for (QWidget *widget : after) {
        if (section(widget) == 1)
            buttonOrder.append(widget);
    }
    if (buttons != buttonOrder)
        problem(place, QStringLiteral("the record buttons are not reached as they stand"));
    const int list = int(round.indexOf(editor->table()));
    if (list >= 0 && round.value(list + 1, round.value(0)) != editor->filter())
        problem(place, QStringLiteral("Tab from the list goes to %1, not its search box")
                               .arg(stopName(round.value(list + 1, round.value(0)))));

    QStringList names;
    for (const QWidget *widget : round)
        names.append(stopName(widget));
    m_paths.append(place + QStringLiteral(": ") + names.join(QStringLiteral(", ")));

    // The same round from the list, and backwards from either.
    QWidget *fromList = list >= 0 ? editor->table() : start;
    checkSameRound(round, walkFrom(fromList, true, steps, false, place), QStringLiteral("Tab from the list"), place);
    QList<QWidget *> back = walkFrom(start, false, steps, false, place);
    std::reverse(back.begin(), back.end());
    checkSameRound(round, back, QStringLiteral("Shift+Tab from the first field"), place);
    back = walkFrom(fromList, false, steps, false, place);
    std::reverse(back.begin(), back.end());
    checkSameRound(round, back, QStringLiteral("Shift+Tab from the list"), place);
    Session::instance().setUnsavedChanges(false);

    // Another record is read from the top of its form, however far Tab or
    // the user scrolled the one before.
    if (editor->rowCount() > 1 && formShown) {
        for (QAbstractScrollArea *area : formAreas(editor))
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        editor->table()->selectRow(1);
        EditorActions::settle();
        for (QAbstractScrollArea *area : formAreas(editor)) {
            if (area->verticalScrollBar()->value() != area->verticalScrollBar()->minimum())
                problem(place, QStringLiteral("another record shows the form scrolled (%1 by %2)")
                                       .arg(area->objectName())
                                       .arg(area->verticalScrollBar()->value()));
        }
        Session::instance().setUnsavedChanges(false);
    }
}

void TabWalk::walkDialogRound(TableEditor *detail, const QString &place, int depth)
{
    const QString where = place + QStringLiteral(" > ") + FormWalk::editorTitle(detail);
    QAbstractButton *add = detail->newButton();
    if (depth > 2 || !detail->isEnabled() || !add || !add->isEnabled() || !detail->isVisible())
        return;
    add->click();
    EditorActions::settle();
    QDialog *dialog = detail->dialog();
    if (!dialog || !dialog->isVisible()) {
        problem(where, QStringLiteral("\"Dodaj\" opens no record dialog"));
        return;
    }
    QWidget *form = detail->centralWidget();
    const QList<QWidget *> fields = reachableIn(form);
    QDialogButtonBox *box = FormWalk::dialogButtons(dialog);
    const QList<QWidget *> buttons = reachableIn(box);
    QWidget *first = firstField(form, fields);
    QWidget *start = first ? first : buttons.value(0);
    if (start) {
        const QList<QWidget *> expected = fields + buttons;
        const int steps = int(expected.size()) + 10;
        const QList<QWidget *> round = walkFrom(start, true, steps, true, where);
        checkRound(round, expected, reachableIn(form) + reachableIn(box), where);
        bool inButtons = false;
        for (QWidget *widget : round) {
            if (inButtons && form->isAncestorOf(widget))
                problem(where, QStringLiteral("Tab goes back from the buttons to %1").arg(stopName(widget)));
            inButtons = inButtons || buttons.contains(widget);
        }
        QStringList names;
        for (const QWidget *widget : round)
            names.append(stopName(widget));
        m_paths.append(where + QStringLiteral(": ") + names.join(QStringLiteral(", ")));
        QList<QWidget *> back = walkFrom(start, false, steps, false, where);
        std::reverse(back.begin(), back.end());
        checkSameRound(round, back, QStringLiteral("Shift+Tab"), where);
    }
    // The dialog's own detail lists, under the record it adds.
    for (TableEditor *inner : FormWalk::details(detail))
        walkDialogRound(inner, where, depth + 1);
    // Closed as it opened: nothing typed, nothing asked.
    focusOn(start ? start : dialog);
    const int asked = int(m_answers.asked().size());
    press(Qt::Key_Escape);
    if (dialog->isVisible())
        problem(where, QStringLiteral("Esc leaves the record dialog open"));
    if (m_answers.asked().size() != asked)
        problem(where, QStringLiteral("Esc with nothing typed asks: %1").arg(m_answers.texts().constLast()));
}

void TabWalk::walkNewRecords(QWidget *page, const QString &place)
{
    for (TableEditor *editor : FormWalk::standAloneEditors(page)) {
        if (!besideItsForm(editor) || editor->formPanel()->isHidden() || !editor->newButton()
            || !editor->newButton()->isEnabled())
            continue;
        const QString where = place + QStringLiteral(" > ") + FormWalk::editorTitle(editor);
        // The first field as the form shows a stored record, on its first
        // page.
        if (editor->rowCount() > 0) {
            editor->table()->selectRow(0);
            EditorActions::settle();
        }
        QWidget *first = firstField(editor->centralWidget(), reachableIn(editor->centralWidget()));
        walkNewRecord(editor, first, QStringLiteral("\"Dodaj\""), where);
        walkNewRecord(editor, first, QStringLiteral("Insert"), where);
        for (QAction *action : editor->actions()) {
            if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Insert))
                walkNewRecord(editor, first, QStringLiteral("\"%1\"").arg(action->text()), where);
        }
        if (editor->rowCount() > 0) {
            editor->table()->selectRow(0);
            EditorActions::settle();
            walkNewDetailRecords(editor, where, 0);
        }
        if (editor->rowCount() > 1)
            walkLeavingAnEdit(editor, where);
        Session::instance().setUnsavedChanges(false);
    }
}

void TabWalk::walkNewRecord(TableEditor *editor, QWidget *first, const QString &way, const QString &place)
{
    const QString where = place + QStringLiteral(", ") + way;
    QWidget *form = editor->centralWidget();
    // From another row than the first, the form scrolled down on another
    // page, the focus in the list.
    editor->table()->selectRow(qMin(1, editor->rowCount() - 1));
    EditorActions::settle();
    for (QTabWidget *tabs : form->findChildren<QTabWidget *>())
        tabs->setCurrentIndex(tabs->count() - 1);
    EditorActions::settle();
    for (QAbstractScrollArea *area : formAreas(editor))
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    focusOn(editor->rowCount() > 0 ? static_cast<QWidget *>(editor->table()) : editor->filter());
    const int before = editor->currentId();
    const int rows = editor->rowCount();
    const int asked = int(m_answers.asked().size());
    const bool fromTemplate = way != QStringLiteral("\"Dodaj\"") && way != QStringLiteral("Insert");
    if (way == QStringLiteral("\"Dodaj\"")) {
        editor->newButton()->click();
    } else if (way == QStringLiteral("Insert")) {
        press(Qt::Key_Insert);
    } else {
        // The first template offered, as a person chooses it.
        bool chosen = false;
        EditorActions::whenModal([&chosen](QDialog *dialog) {
            auto *templates = dialog->findChild<QComboBox *>();
            if (templates && templates->count() > 0) {
                templates->setCurrentIndex(0);
                chosen = true;
                EditorActions::press(dialog, QDialogButtonBox::Ok);
            } else {
                dialog->reject();
            }
        });
        press(Qt::Key_Insert, Qt::ControlModifier);
        if (!chosen) {
            problem(where, QStringLiteral("no template to add a record from"));
            return;
        }
        // The window system gives the window back its activation, with the
        // focus the program left in it, once the dialog over it closed.
        if (!QApplication::activeWindow())
            editor->window()->activateWindow();
    }
    EditorActions::settle();
    if (m_answers.asked().size() != asked)
        problem(where, QStringLiteral("asks: %1").arg(m_answers.texts().constLast()));
    const int id = editor->currentId();
    const QModelIndex current = editor->table()->currentIndex();
    if (id == 0 || id == before) {
        problem(where, QStringLiteral("the form shows no new record (%1, before %2)").arg(id).arg(before));
        return;
    }
    if (!current.isValid() || editor->model()->index(current.row(), 0).data().toInt() != id)
        problem(where, QStringLiteral("the list's current row is not the new record"));
    else if (!editor->table()->viewport()->rect().intersects(editor->table()->visualRect(current)))
        problem(where, QStringLiteral("the new record's row is out of the list's view"));
    for (QAbstractScrollArea *area : formAreas(editor)) {
        if (area->verticalScrollBar()->value() != area->verticalScrollBar()->minimum())
            problem(where, QStringLiteral("the form is not at its top (%1 scrolled by %2)")
                                   .arg(area->objectName())
                                   .arg(area->verticalScrollBar()->value()));
    }
    QWidget *focused = QApplication::focusWidget();
    // A form shown with no record at first takes its fields now.
    if (!first)
        first = firstField(form, reachableIn(form));
    if (focused != first) {
        problem(where,
                QStringLiteral("the focus is on %1, not the first field %2").arg(stopName(focused), stopName(first)));
    }
    // A picker in front takes a typed character as the start of its search.
    if (auto *picker = qobject_cast<SpecialField *>(focused); picker && picker->isEnabled())
        typeIntoPicker(picker, editor, where);
    // A typed "5" lands in the record: in the first field, or the first
    // that takes typed text.
    auto *typed = qobject_cast<QLineEdit *>(focused && typedInto(editor, focused) ? focused : nullptr);
    for (QWidget *field : reachableIn(form)) {
        if (!typed && typedInto(editor, field))
            typed = static_cast<QLineEdit *>(field);
    }
    if (!typed) {
        editor->table()->selectRow(0);
        EditorActions::settle();
        Session::instance().setUnsavedChanges(false);
        return;
    }
    if (typed != focused)
        focusOn(typed);
    if (!typeFive(typed) || !editor->saveButton()->isEnabled())
        problem(where, QStringLiteral("a \"5\" typed into %1 is no edit").arg(stopName(typed)));
    // Esc asks before what was typed goes with the record; "Nie" keeps
    // both, "Tak" lets them go. A record a template wrote is stored: Esc
    // takes back the "5" alone, without a word.
    m_answers.clear();
    // An answer left unasked would answer a later question.
    if (!fromTemplate)
        m_answers.enqueue(QMessageBox::No);
    press(Qt::Key_Escape);
    if (fromTemplate) {
        if (!m_answers.asked().isEmpty() || editor->currentId() != id || editor->saveButton()->isEnabled())
            problem(where, QStringLiteral("Esc does not take back the edit of a stored record alone"));
    } else {
        if (m_answers.texts() != QStringList{ QString::fromUtf8(UnsavedQuestion) })
            problem(where,
                    QStringLiteral("Esc after a typed \"5\" asks %1").arg(m_answers.texts().join(QLatin1Char('|'))));
        if (editor->currentId() != id || !editor->saveButton()->isEnabled())
            problem(where, QStringLiteral("\"Nie\" to Esc's question does not keep the record as typed"));
        m_answers.enqueue(QMessageBox::Yes);
        press(Qt::Key_Escape);
        if (editor->currentId() == id || editor->rowCount() != rows)
            problem(where, QStringLiteral("\"Tak\" to Esc's question keeps the new record"));
        checkReturned(editor, before, QStringLiteral("\"Tak\" to Esc's question"), where);
        // Esc on a new record with nothing typed: no question, no row left.
        m_answers.clear();
        if (way == QStringLiteral("\"Dodaj\"")) {
            const int current = editor->currentId();
            editor->newButton()->click();
            EditorActions::settle();
            press(Qt::Key_Escape);
            if (!m_answers.asked().isEmpty())
                problem(where, QStringLiteral("Esc with nothing typed asks: %1").arg(m_answers.texts().constLast()));
            if (editor->rowCount() != rows)
                problem(where, QStringLiteral("Esc with nothing typed leaves the new row in the list"));
            checkReturned(editor, current, QStringLiteral("Esc with nothing typed"), where);
        }
    }
    m_answers.clear();
    if (editor->rowCount() > 0) {
        editor->table()->selectRow(0);
        EditorActions::settle();
    }
    Session::instance().setUnsavedChanges(false);
}

void TabWalk::checkReturned(TableEditor *editor, int before, const QString &what, const QString &place)
{
    // The row current before "Dodaj" is current again, its form shows it,
    // the focus is on a control that takes it, nothing marked unsaved.
    const QModelIndex current = editor->table()->currentIndex();
    if (before != 0 && (editor->currentId() != before || !current.isValid()
                        || editor->model()->index(current.row(), 0).data().toInt() != before))
        problem(place, QStringLiteral("after %1 the row current before (%2) is not current (%3)")
                               .arg(what)
                               .arg(before)
                               .arg(editor->currentId()));
    const QList<QWidget *> fields = reachableIn(editor->centralWidget());
    if (before != 0 && fields.isEmpty())
        problem(place, QStringLiteral("after %1 the form takes nothing").arg(what));
    QWidget *focused = QApplication::focusWidget();
    if (!focused || !focused->isEnabled() || !focused->isVisible())
        problem(place, QStringLiteral("after %1 the focus is on %2, which cannot take it").arg(what, stopName(focused)));
    if (editor->saveButton()->isEnabled() || Session::instance().unsavedChanges())
        problem(place, QStringLiteral("after %1 the record is marked unsaved").arg(what));
}

void TabWalk::typeIntoPicker(SpecialField *picker, TableEditor *editor, const QString &place)
{
    QTest::keyClick(picker, Qt::Key_Q);
    EditorActions::settle();
    QDialog *dialog = picker->dialog();
    Filter *search = nullptr;
    if (dialog) {
        const auto *inside = dialog->findChild<TableEditor *>();
        search = inside ? inside->filter() : dialog->findChild<Filter *>();
    }
    if (!dialog || !dialog->isVisible() || !search || search->text() != QStringLiteral("q"))
        problem(place, QStringLiteral("a \"q\" typed into the picker %1 starts no search in it (%2)")
                               .arg(stopName(picker), search ? search->text() : QStringLiteral("no search box")));
    if (dialog && dialog->isVisible()) {
        dialog->reject();
        EditorActions::settle();
    }
    if (!QApplication::activeWindow())
        editor->window()->activateWindow();
    EditorActions::settle();
    Session::instance().setUnsavedChanges(editor->dataMapper()->unsavedData());
}

void TabWalk::walkNewDetailRecords(TableEditor *editor, const QString &place, int depth)
{
    for (TableEditor *detail : FormWalk::details(editor)) {
        QAbstractButton *add = detail->newButton();
        if (depth > 2 || !detail->isEnabled() || !add || !add->isEnabled() || !detail->isVisible())
            continue;
        const QString where = place + QStringLiteral(" > ") + FormWalk::editorTitle(detail);
        const int rows = detail->rowCount();
        add->click();
        EditorActions::settle();
        QDialog *dialog = detail->dialog();
        if (!dialog || !dialog->isVisible()) {
            problem(where, QStringLiteral("\"Dodaj\" opens no record dialog"));
            continue;
        }
        const int id = detail->currentId();
        QWidget *form = detail->centralWidget();
        const QList<QWidget *> fields = reachableIn(form);
        QWidget *focused = QApplication::focusWidget();
        QWidget *first = firstField(form, fields);
        if (first && focused != first)
            problem(where, QStringLiteral("the dialog opens with the focus on %1, not on %2")
                                   .arg(stopName(focused), stopName(first)));
        walkNewDetailRecords(detail, where, depth + 1);
        QLineEdit *typed = nullptr;
        for (QWidget *field : fields) {
            if (!typed && typedInto(detail, field))
                typed = static_cast<QLineEdit *>(field);
        }
        if (typed) {
            focusOn(typed);
            if (!typeFive(typed))
                problem(where, QStringLiteral("%1 takes no \"5\"").arg(stopName(typed)));
            m_answers.clear();
            m_answers.enqueue(QMessageBox::No);
            press(Qt::Key_Escape);
            if (m_answers.texts() != QStringList{ QString::fromUtf8(UnsavedQuestion) })
                problem(where,
                        QStringLiteral("Esc after a typed \"5\" asks %1").arg(m_answers.texts().join(QLatin1Char('|'))));
            if (!dialog->isVisible() || detail->currentId() != id)
                problem(where, QStringLiteral("\"Nie\" to Esc's question does not keep the dialog open"));
            m_answers.enqueue(QMessageBox::Yes);
        }
        focusOn(typed ? static_cast<QWidget *>(typed) : dialog);
        press(Qt::Key_Escape);
        if (dialog->isVisible())
            problem(where, QStringLiteral("Esc leaves the record dialog open"));
        if (detail->rowCount() != rows)
            problem(where, QStringLiteral("the record dialog closed with Esc leaves the new row"));
        m_answers.clear();
        Session::instance().setUnsavedChanges(false);
    }
}

void TabWalk::walkLeavingAnEdit(TableEditor *editor, const QString &place)
{
    // An edit, and another row chosen: the question defaults to "Nie".
    editor->table()->selectRow(0);
    EditorActions::settle();
    QLineEdit *typed = nullptr;
    for (QWidget *field : reachableIn(editor->centralWidget())) {
        if (!typed && typedInto(editor, field))
            typed = static_cast<QLineEdit *>(field);
    }
    if (!typed)
        return;
    focusOn(typed);
    if (!typeFive(typed))
        return;
    m_answers.clear();
    editor->table()->selectRow(1);
    EditorActions::settle();
    for (const Message::Request &request : m_answers.asked()) {
        if (request.buttons.testFlag(QMessageBox::Yes) && request.buttons.testFlag(QMessageBox::No)
            && request.defaultButton != QMessageBox::No)
            problem(place, QStringLiteral("\"%1\" does not default to \"Nie\"").arg(request.text));
    }
    if (m_answers.asked().isEmpty())
        problem(place, QStringLiteral("leaving an edited record asks nothing"));
    m_answers.clear();
    Session::instance().setUnsavedChanges(false);
}

void TabWalk::walkDeleteQuestions(QWidget *page, const QString &place)
{
    for (TableEditor *editor : FormWalk::standAloneEditors(page)) {
        if (!besideItsForm(editor) || editor->formPanel()->isHidden() || !editor->removeButton()
            || editor->rowCount() < 2)
            continue;
        const QString where = place + QStringLiteral(" > ") + FormWalk::editorTitle(editor);
        // Each row as the list shows it, and the question about it.
        QHash<QString, QString> named;
        const int rows = qMin(editor->rowCount(), 12);
        for (int row = 0; row < rows; ++row) {
            editor->table()->selectRow(row);
            EditorActions::settle();
            if (!editor->removeButton()->isEnabled())
                continue;
            QStringList shown;
            QString date;
            for (int column = 0; column < editor->model()->columnCount(); ++column) {
                if (editor->table()->isColumnHidden(column))
                    continue;
                const QString text = editor->model()->index(row, column).data().toString().simplified();
                shown.append(text);
                if (date.isEmpty() && QDate::fromString(text, Qt::ISODate).isValid())
                    date = text;
            }
            m_answers.clear();
            m_answers.enqueue(QMessageBox::No);
            editor->removeButton()->click();
            EditorActions::settle();
            const QList<Message::Request> asked = m_answers.asked();
            m_answers.clear();
            // A row in use is refused at once: no question names it.
            if (asked.size() != 1 || !asked.first().buttons.testFlag(QMessageBox::Yes))
                continue;
            const QString question = asked.first().text;
            m_paths.append(where + QStringLiteral(": ") + question);
            if (editor->rowCount() < rows)
                problem(where, QStringLiteral("\"Nie\" to %1 deletes the row").arg(question));
            if (!date.isEmpty() && !question.contains(date))
                problem(where, QStringLiteral("%1 does not give the date %2").arg(question, date));
            const QString reads = shown.join(QLatin1Char('|'));
            if (named.contains(question) && named.value(question) != reads)
                problem(where, QStringLiteral("%1 names two rows: %2 and %3").arg(question, named.value(question), reads));
            named.insert(question, reads);
        }
        Session::instance().setUnsavedChanges(false);
    }
}

void TabWalk::walkPanes(QWidget *items, QWidget *page, const QString &place)
{
    const QString where = place + QStringLiteral(", F6");
    // Where F6 must come: the page's choice of catalogue, and each record
    // editor beside its form.
    QList<QWidget *> panes;
    if (QComboBox *catalogues = SwitcherPage::combo(*page); catalogues && catalogues->isVisible())
        panes.append(catalogues);
    for (TableEditor *editor : FormWalk::standAloneEditors(page)) {
        if (besideItsForm(editor))
            panes.append(editor);
    }
    const auto paneOf = [&panes](QWidget *widget) -> QWidget * {
        for (QWidget *pane : std::as_const(panes)) {
            if (pane == widget || pane->isAncestorOf(widget))
                return pane;
        }
        return nullptr;
    };
    const auto round = [&](bool next) {
        QList<QWidget *> visited{ items };
        focusOn(items);
        for (int step = 0; step < int(panes.size()) + 6; ++step) {
            press(Qt::Key_F6, next ? Qt::NoModifier : Qt::ShiftModifier);
            QWidget *now = QApplication::focusWidget();
            if (now == items)
                return visited;
            if (!now || visited.contains(now)) {
                problem(where, QStringLiteral("%1 comes to %2 a second time before the item list")
                                       .arg(next ? QStringLiteral("F6") : QStringLiteral("Shift+F6"), stopName(now)));
                return visited;
            }
            visited.append(now);
        }
        problem(where, QStringLiteral("F6 never comes back to the item list"));
        return visited;
    };
    const QList<QWidget *> forward = round(true);
    QList<QWidget *> reached;
    QStringList names;
    for (QWidget *widget : forward) {
        names.append(widget == items ? QStringLiteral("lista modułu") : stopName(widget));
        if (QWidget *pane = paneOf(widget); pane && !reached.contains(pane))
            reached.append(pane);
    }
    m_paths.append(where + QStringLiteral(": ") + names.join(QStringLiteral(", ")));
    if (reached != panes) {
        QStringList wanted;
        for (QWidget *pane : std::as_const(panes)) {
            auto *editor = qobject_cast<TableEditor *>(pane);
            wanted.append(editor ? FormWalk::editorTitle(editor) : stopName(pane));
        }
        problem(where, QStringLiteral("F6 does not reach, in order: %1").arg(wanted.join(QStringLiteral(", "))));
    }
    // An editor entered at one of its Tab stops: where its focus was last,
    // or its first.
    for (QWidget *widget : forward) {
        auto *editor = qobject_cast<TableEditor *>(paneOf(widget));
        if (editor && !editor->tabStops().contains(widget))
            problem(where, QStringLiteral("F6 enters %1 at %2, no stop of its Tab round")
                                   .arg(FormWalk::editorTitle(editor), stopName(widget)));
    }
    QList<QWidget *> backward = round(false);
    if (!backward.isEmpty())
        std::reverse(backward.begin() + 1, backward.end());
    if (backward != forward)
        problem(where, QStringLiteral("Shift+F6 goes another round"));
    // Tab goes on from the item list into the page, and Shift+Tab too.
    for (const bool next : { true, false }) {
        focusOn(items);
        pressTab(next);
        QWidget *now = QApplication::focusWidget();
        if (!now || !page->isAncestorOf(now))
            problem(where, QStringLiteral("%1 from the item list goes to %2, not into the page")
                                   .arg(next ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"), stopName(now)));
    }
}
