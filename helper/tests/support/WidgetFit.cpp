/*
 * Measures the widgets of a window that is already laid out and returns a line of text for each
 * shortcoming found, so an empty list means nothing was found. problems() takes each visible
 * widget through up to three questions: need() for the size it wants, showsValue() for the text of
 * number and date fields, and reach() for the way up through its parents to the window.
 * problemsOnEveryTab() turns the tab pages, lets pending layout work run and repeats that check,
 * dropping lines it already has. Table columns, dialog sizes and the first focus are checked by
 * separate functions. Geometry is read as it stands, so layout has to be finished before a check
 * is called.
 */
#include "WidgetFit.h"

#include "ColumnSharing.h"
#include "DateEdit.h"
#include "DialogOpening.h"
#include "FormFit.h"
#include "NumberEdit.h"
#include "SheetPreview.h"
#include "TableView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace {

// Widgets whose inner parts are theirs to lay out.
bool composite(const QWidget *widget)
{
    // qobject_cast also accepts subclasses, so a class derived from one of these counts as
    // composite without being listed.
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
            || qobject_cast<const QAbstractSpinBox *>(widget)
            || qobject_cast<const QAbstractItemView *>(widget)
            || qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget)
            || qobject_cast<const QTabBar *>(widget) || qobject_cast<const QScrollBar *>(widget)
            || qobject_cast<const QCalendarWidget *>(widget) || qobject_cast<const QMenuBar *>(widget)
            || qobject_cast<const SheetPreview *>(widget);
}

// The walk starts at the parent, so a composite widget is itself still checked and only what lies
// inside it is passed over. The window is left out of the walk.
bool insideComposite(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (composite(up))
            return true;
    }
    return false;
}

// Kept apart from input() because need() asks these for one line of text only, not for their size
// hint.
bool textInput(const QWidget *widget)
{
    return qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

bool input(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget)
            || qobject_cast<const QAbstractSpinBox *>(widget) || textInput(widget);
}

// Searches nested layouts recursively, but does not enter the layouts of child widgets: an item
// counts only when it is this very widget. Spacers give null for both widget() and layout() and
// are passed by.
bool holds(const QLayout *layout, const QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && holds(item->layout(), widget)))
            return true;
    }
    return false;
}

// Whether a layout sizes the widget (else the form placed it by hand).
bool laidOut(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout() && holds(parent->layout(), widget);
}

// Gives class name, object name and a text where there is one, as in: QPushButton saveButton
// "Save". The text is cut at 60 characters, so a long label keeps its report on a readable line.
QString describe(const QWidget *widget)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        text = box->title();
    else if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        text = edit->placeholderText();
    QString line = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        line += QLatin1Char(' ') + widget->objectName();
    if (!text.isEmpty())
        line += QStringLiteral(" \"%1\"").arg(text.left(60));
    return line;
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The size the widget needs to show whole, or an invalid size when it has
// no need of its own to check.
QSize need(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // An empty label has nothing that could be cut off, so it asks for no size.
        if (label->text().isEmpty())
            return QSize();
        // The height of wrapped text depends on the width, so it is asked for the width the label
        // has now: a label squeezed narrower needs more lines and so more height.
        if (label->wordWrap())
            return QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
        return label->sizeHint();
    }
    if (qobject_cast<const QAbstractButton *>(widget))
        return widget->sizeHint();
    // Only the width is checked, for the title's sake; a height of 0 is met by whatever height the
    // box has.
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title().isEmpty() ? QSize() : QSize(box->minimumSizeHint().width(), 0);
    // Has to come before the input() branch, which would accept these widgets too.
    if (textInput(widget)) {
        // One line of text inside the frame and the document's margins.
        const auto *area = static_cast<const QFrame *>(widget);
        // With a line spacing of 17 and a frame of 1 this asks for 17 + 2 + 8 = 27 pixels. Both
        // text classes derive from QFrame, which makes the cast above valid.
        return QSize(0, widget->fontMetrics().lineSpacing() + 2 * area->frameWidth() + 8);
    }
    if (input(widget)) {
        // As wide as it takes to be read (or as its maximum lets it be), as
        // high as its minimum: a minimum size set on the widget stands before
        // that, and a field the form placed by hand keeps the width it was
        // given.
        const QSize least = widget->minimumSizeHint();
        // A field in a layout with a least width of 120 and a maximum of 80 is asked for 80, since
        // it cannot grow past its maximum. The minimum size hint is the floor in the next line:
        // with a hint of 40 and a maximum of 30 the answer is 40.
        const int readable = laidOut(widget) ? FormFit::leastWidth(widget) : least.width();
        const int width = qMin(readable, widget->maximumWidth());
        return QSize(widget->minimumWidth() > 0 ? widget->minimumWidth() : qMax(width, least.width()),
                     widget->minimumHeight() > 0 ? widget->minimumHeight() : least.height());
    }
    // A size of 0x0 is valid, unlike the empty QSize() below: the size test passes, yet problems()
    // goes on to check that the bar can be reached. The tabs themselves are checkTabBar()'s part.
    if (qobject_cast<const QTabBar *>(widget))
        return QSize(0, 0);
    return QSize();
}

// Whether the scroll area can scroll down far enough to show all of its widget.
bool scrollsDownOverWhole(const QScrollArea *area)
{
    // Content 500 high in a view of 300 needs a scroll range of at least 200; with a maximum of
    // 150 its last 50 pixels would never come into view.
    const int content = area->widget()->height();
    const int viewport = area->viewport()->height();
    return content <= viewport || content - viewport <= area->verticalScrollBar()->maximum();
}

// Why the rectangle (in the widget's coordinates) does not show in the
// window's view without scrolling across, or an empty text when it does.
// Scrolling down is fine.
QString reach(const QWidget *widget, QRect rect, const QWidget *window)
{
    // At the start of each round the rectangle is in the child's coordinates, and at the end in
    // its parent's. The walk ends at the window; a widget that does not descend from it runs out
    // of parents and is reported instead.
    for (const QWidget *child = widget; child != window; child = child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        if (!parent)
            return QStringLiteral("outside the window");
        // In a scroll area the content's parent is the viewport, and the viewport's parent is the
        // area, hence the look two levels up.
        const auto *area = parent->parentWidget()
                ? qobject_cast<const QScrollArea *>(parent->parentWidget())
                : nullptr;
        if (area && area->viewport() == parent && area->widget() == child) {
            // The rectangle is in the content's coordinates: with the area
            // scrolled to its left edge, it must lie within the view's width.
            if (rect.left() < 0 || rect.x() + rect.width() > parent->width()) {
                // A field from 250 to 350 in a view 300 wide is reported here, even if a
                // horizontal scroll bar could bring it in.
                return QStringLiteral("beyond the visible width of %1 (%2 to %3 of %4)")
                        .arg(describe(area))
                        .arg(rect.left())
                        .arg(rect.x() + rect.width())
                        .arg(parent->width());
            }
            if (!scrollsDownOverWhole(area))
                return QStringLiteral("in a scroll area that cannot scroll down to it");
            // Scrolled down into view, it shows as much as the view can hold.
            rect = QRect(rect.x(), 0, rect.width(), qMin(rect.height(), parent->height()));
            // Skips the translation below: the content's position holds the current scroll offset,
            // which must not decide the result. The rectangle now counts as lying at the top of
            // the viewport, and the next round carries on from there.
            continue;
        }
        rect.translate(child->pos());
        if (!parent->rect().contains(rect)) {
            return QStringLiteral("cut off by %1 (%2 at %3,%4 in %5)")
                    .arg(describe(parent), sizeText(rect.size()))
                    .arg(rect.x())
                    .arg(rect.y())
                    .arg(sizeText(parent->size()));
        }
    }
    return QString();
}

// The width a line edit has for its text: inside its frame, its padding and
// text margins and the margin the line edit keeps beside the text.
int textRoom(const QLineEdit *edit)
{
    // QLineEdit's own initStyleOption() is protected, so the option is filled here by hand. The
    // style works out the contents rectangle from it, including what a style sheet adds as
    // padding.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
            ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
            : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // Taken off on both sides: contents 100 wide with a right text margin of 20 leave 100 - 20 - 4
    // = 76 for the text.
    constexpr int beside = 2;
    return contents.width() - margins.left() - margins.right() - 2 * beside;
}

// The scroll area whose view holds the widget, or null.
const QScrollArea *scrollAreaAround(const QWidget *widget, const QWidget *window)
{
    // Finds the nearest area. The comparison with the viewport leaves out widgets that sit in the
    // area but beside its view, such as its scroll bars.
    for (const QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        const auto *area = qobject_cast<const QScrollArea *>(up->parentWidget());
        if (area && area->viewport() == up)
            return area;
    }
    return nullptr;
}

void checkTabBar(const QTabBar *bar, const QWidget *window, QStringList &found)
{
    // A tab bar down the side shows all its tabs at once: a tab that only
    // scrolling the form down would bring into view is a tab nobody finds.
    const bool vertical = bar->shape() == QTabBar::RoundedEast || bar->shape() == QTabBar::RoundedWest
            || bar->shape() == QTabBar::TriangularEast || bar->shape() == QTabBar::TriangularWest;
    if (vertical) {
        QRect tabs;
        for (int tab = 0; tab < bar->count(); ++tab) {
            if (bar->isTabVisible(tab))
                tabs |= bar->tabRect(tab);
        }
        // A bar with scroll buttons shows no more than its own height at once: tabs 400 high in a
        // bar of 300 count as 300. Without the buttons the whole height counts.
        const int shown = bar->usesScrollButtons() ? qMin(tabs.height(), bar->height()) : tabs.height();
        // A bar that is in no scroll area gets null here and skips this check.
        if (const QScrollArea *area = scrollAreaAround(bar, window);
            area && shown > area->viewport()->height()) {
            found.append(QStringLiteral("tab bar %1: its tabs are %2 high in a view %3 high")
                                 .arg(bar->tabText(0))
                                 .arg(shown)
                                 .arg(area->viewport()->height()));
        }
    }
    // With scroll buttons a tab may lie outside the bar and still be reached through them, so the
    // check of single tabs would report tabs that are not lost.
    if (bar->usesScrollButtons())
        return;
    for (int tab = 0; tab < bar->count(); ++tab) {
        if (!bar->isTabVisible(tab))
            continue;
        const QRect rect = bar->tabRect(tab);
        // The bar is asked first because reach() compares the rectangle only with the widgets
        // above the bar, not with the bar itself.
        const QString why = !bar->rect().contains(rect)
                ? QStringLiteral("cut off by its tab bar")
                : reach(bar, rect, window);
        if (!why.isEmpty())
            found.append(QStringLiteral("tab \"%1\": %2").arg(bar->tabText(tab), why));
    }
}

// Makes every tab widget around the widget show the page that holds it.
void settle()
{
    // Layout requests are posted events, and handling one can post others, for instance when a
    // page passes its new size on to its contents. A single round could leave sizes from before
    // the change.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace

namespace WidgetFit {

// True for whatever is neither a NumberEdit nor a DateEdit, so problems() can ask it of each
// widget without sorting them first.
bool showsValue(const QWidget *field)
{
    // The unit of a number field sits in the padding beside the text.
    const QLineEdit *edit = nullptr;
    // A sample value that has to fit even while the field is empty or holds something short.
    QString typical;
    if (const auto *number = qobject_cast<const NumberEdit *>(field)) {
        edit = number;
        typical = QStringLiteral("12345,678");
    } else if (const auto *date = qobject_cast<const DateEdit *>(field)) {
        // The date field's text is drawn by a line edit inside it, so that one is measured. If
        // there is none, edit stays null and the field passes.
        edit = date->findChild<QLineEdit *>();
        typical = QStringLiteral("2026-12-31");
    }
    if (!edit)
        return true;
    const int room = textRoom(edit);
    const QFontMetrics metrics = edit->fontMetrics();
    // Both texts must fit: with room for 60 pixels, a sample 66 wide fails the field even when its
    // present text is "1".
    return metrics.horizontalAdvance(typical) <= room && metrics.horizontalAdvance(edit->text()) <= room;
}

// Changes nothing in the window, and sees only the tab pages that are showing;
// problemsOnEveryTab() does the turning.
QStringList problems(QWidget *window, Across across)
{
    QStringList found;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        // isVisibleTo() asks whether the widget would show if the window did, so the window itself
        // need not be on screen. findChildren() also returns the contents of dialogs owned by the
        // window; the comparison of window() leaves those out.
        if (!widget->isVisibleTo(window) || widget->window() != window
            || insideComposite(widget, window))
            continue;
        if (const auto *bar = qobject_cast<const QTabBar *>(widget))
            checkTabBar(bar, window, found);
        // With another value of across, a horizontal scroll bar is not itself reported, though
        // reach() still reports the widgets beyond the view's width.
        if (const auto *area = qobject_cast<const QScrollArea *>(widget);
            area && across == Across::NoScrollBar && area->horizontalScrollBar()->maximum() > 0) {
            found.append(QStringLiteral("%1: scrolls across by %2")
                                 .arg(describe(area))
                                 .arg(area->horizontalScrollBar()->maximum()));
        }
        const QSize needed = need(widget);
        if (!needed.isValid())
            continue;
        if (widget->width() < needed.width() || widget->height() < needed.height()) {
            found.append(QStringLiteral("%1: %2, needs %3")
                                 .arg(describe(widget), sizeText(widget->size()), sizeText(needed)));
            // The size, the value and the reach give at most one line per widget, the first that
            // fails, since a widget that is too small would often fail the later questions for the
            // same cause.
            continue;
        }
        if (!showsValue(widget)) {
            found.append(QStringLiteral("%1: %2 does not show its value").arg(describe(widget), sizeText(widget->size())));
            continue;
        }
        const QString why = reach(widget, widget->rect(), window);
        if (!why.isEmpty())
            found.append(QStringLiteral("%1: %2").arg(describe(widget), why));
    }
    return found;
}

QStringList columnProblems(QWidget *window, Columns which)
{
    // Tests the form only, not whether the day exists; static, so that the pattern is built once.
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    QStringList found;
    const QList<TableView *> views = window->findChildren<TableView *>();
    for (TableView *view : views) {
        const QAbstractItemModel *model = view->model();
        if (!view->isVisibleTo(window) || view->window() != window || !model)
            continue;
        // Column positions are relative to the scrolled view, so the list goes to its left edge
        // before they are read. It stays there afterwards.
        view->horizontalScrollBar()->setValue(0);
        const int room = view->viewport()->width();
        // Whether a column holds numbers, dates or texts is judged from its first 20 rows at most,
        // which bounds the work on long lists.
        const int rows = qMin(model->rowCount(), 20);
        int checked = 0;
        // Goes by the order on screen, which differs from the model's once columns have been
        // moved; the model and the view are then asked by logical index.
        for (int visual = 0; visual < view->horizontalHeader()->count(); ++visual) {
            const int column = view->horizontalHeader()->logicalIndex(visual);
            if (view->isColumnHidden(column))
                continue;
            // Lets the first two columns that are not hidden through and stops at the third, where
            // the count reaches 3. For other values of which the count is not touched and the loop
            // runs to the end.
            if (which == Columns::Identifying && ++checked > 2)
                break;
            // Numbers align right; dates are written in one form.
            bool whole = false;
            bool dates = false;
            bool texts = false;
            for (int row = 0; row < rows; ++row) {
                const QModelIndex index = model->index(row, column);
                // One right-aligned cell is enough to make the column one whose values must show
                // whole.
                if (Qt::Alignment(model->data(index, Qt::TextAlignmentRole).toInt()) & Qt::AlignRight)
                    whole = true;
                const QString text = model->data(index).toString();
                if (!text.isEmpty())
                    (date.match(text).hasMatch() ? dates : texts) = true;
            }
            // Empty cells do not count either way, but one text that is no date makes the column
            // give way like a text, unless a cell is right-aligned.
            whole = whole || (dates && !texts);
            // QTableView declares sizeHintForColumn() protected while QAbstractItemView has it
            // public. The call through the base class is allowed and still runs the override.
            const int values = static_cast<const QAbstractItemView *>(view)->sizeHintForColumn(column);
            // A text gives way to the numbers and dates beside it down to
            // its first letters.
            const int least = whole ? values : ColumnSharing::narrowestWidth(view, column, values);
            // In a list 400 wide, a column at 380 with a width of 60 ends at 440 and is reported
            // as beyond the view. Its width is compared with its values only when it lies wholly
            // inside.
            const int left = view->columnViewportPosition(column);
            const int width = view->columnWidth(column);
            const QString caption = model->headerData(column, Qt::Horizontal).toString();
            const QString name = QStringLiteral("list %1 column \"%2\"").arg(view->objectName(), caption);
            if (left < 0 || left + width > room)
                found.append(QStringLiteral("%1: %2 to %3 of %4, beyond the list's visible width")
                                     .arg(name).arg(left).arg(left + width).arg(room));
            else if (width < least)
                found.append(QStringLiteral("%1: %2 wide, its values need %3").arg(name).arg(width).arg(least));
        }
    }
    return found;
}

// Only switches the pages; the layout of a page newly shown follows with the event loop, so sizes
// are to be read after that.
void bringForward(QWidget *widget)
{
    // Collected by prepending, so the outermost page comes first and an inner tab widget is
    // switched when the page around it is already current.
    QList<QWidget *> pages;
    for (QWidget *up = widget; up; up = up->parentWidget())
        pages.prepend(up);
    for (QWidget *up : std::as_const(pages)) {
        auto *stack = qobject_cast<QStackedWidget *>(up->parentWidget());
        // A tab page is a child of the QStackedWidget that QTabWidget keeps inside, so the tab
        // widget is its grandparent. Stacks outside a tab widget give null here and are left as
        // they are.
        auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
        if (tabs && tabs->indexOf(up) >= 0)
            tabs->setCurrentWidget(up);
    }
}

QStringList dialogSizeProblems(QWidget *dialog)
{
    QStringList found;
    const QSize size = dialog->size();
    const QSize wanted = dialog->sizeHint();
    const QScreen *screen = dialog->screen();
    // Without a screen the wanted size stands in for it, so the comparisons still have something
    // to work with.
    const QRect free = screen ? screen->availableGeometry() : QRect(QPoint(), wanted);
    // The frame the window manager adds stays on the screen too.
    const QSize frame = dialog->frameGeometry().size() - size;
    // A free area of 1366x728 and a frame of 2x30 leave 1364x698 for the dialog's inside.
    const QSize room = free.size() - frame;
    // A form that asks more than the screen has is held only to the screen: wanting 900 where 698
    // are free, the dialog has to open 698 high.
    if (size.width() < qMin(wanted.width(), room.width())
        || size.height() < qMin(wanted.height(), room.height()))
        found.append(QStringLiteral("dialog \"%1\": opens at %2, its form asks %3 (screen %4)")
                             .arg(dialog->windowTitle(), sizeText(size), sizeText(wanted),
                                  sizeText(free.size())));
    if (size.width() > room.width() || size.height() > room.height())
        found.append(QStringLiteral("dialog \"%1\": opens at %2, larger than the screen's %3")
                             .arg(dialog->windowTitle(), sizeText(size), sizeText(free.size())));
    // A form in a scroll area shows whole where the screen has the room:
    // the area's size hint is its whole form, not a part of it.
    const bool roomAcross = size.width() < room.width();
    // Each direction is judged by itself: a dialog already as high as the screen may scroll down,
    // but not across while there is width to spare.
    const bool roomDown = size.height() < room.height();
    const QList<QScrollArea *> areas = dialog->findChildren<QScrollArea *>();
    for (const QScrollArea *area : areas) {
        if (!area->widget() || !area->isVisibleTo(dialog))
            continue;
        const bool across = roomAcross && area->horizontalScrollBar()->maximum() > 0;
        const bool down = roomDown && area->verticalScrollBar()->maximum() > 0;
        // An area that scrolls both ways gives one line, which names only "across".
        if (across || down)
            found.append(QStringLiteral("dialog \"%1\": %2 scrolls %3 at %4 (its form %5), although the "
                                        "screen's %6 has the room")
                                 .arg(dialog->windowTitle(), describe(area),
                                      across ? QStringLiteral("across") : QStringLiteral("down"),
                                      sizeText(area->viewport()->size()), sizeText(area->widget()->size()),
                                      sizeText(free.size())));
    }
    return found;
}

QStringList dialogOpeningProblems(QDialog *dialog)
{
    QStringList found = dialogSizeProblems(dialog);
    // Takes null as well, which is what focusWidget() returns when no widget in the dialog has
    // been given the focus.
    const auto name = [](const QWidget *widget) {
        return widget ? QStringLiteral("%1 %2").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                    widget->objectName())
                      : QStringLiteral("nothing");
    };
    // A dialog without a first field passes. QWidget::focusWidget() tells which child has or would
    // get the focus, so the dialog need not be the active window, as it would for
    // QApplication::focusWidget().
    QWidget *first = DialogOpening::firstField(dialog);
    if (first && dialog->focusWidget() != first)
        found.append(QStringLiteral("dialog \"%1\": opens with the focus on %2, not on its first field %3")
                             .arg(dialog->windowTitle(), name(dialog->focusWidget()), name(first)));
    return found;
}

QStringList problemsOnEveryTab(QWidget *window, Across across)
{
    QStringList found = problems(window, across);
    // Starts with what the window shows before any tab is turned. A fault outside the tab widgets
    // turns up again on each page and is so reported once, without a tab's name.
    QSet<QString> seen(found.cbegin(), found.cend());
    const QList<QTabWidget *> tabWidgets = window->findChildren<QTabWidget *>();
    for (QTabWidget *tabs : tabWidgets) {
        // A tab widget nested in another's page is hidden until that page is current. One that
        // stays hidden even then is skipped below.
        bringForward(tabs);
        settle();
        if (!tabs->isVisibleTo(window))
            continue;
        for (int tab = 0; tab < tabs->count(); ++tab) {
            // A page the user cannot open is not held to fit.
            if (!tabs->isTabEnabled(tab) || !tabs->isTabVisible(tab))
                continue;
            tabs->setCurrentIndex(tab);
            settle();
            const QStringList more = problems(window, across);
            for (const QString &line : more) {
                // Compared without the tab prefix; with it, the same line would look new on each
                // page.
                if (seen.contains(line))
                    continue;
                seen.insert(line);
                found.append(QStringLiteral("[%1] %2").arg(tabs->tabText(tab), line));
            }
        }
        // Ends on the first tab, whichever was current before, so a caller that needs another page
        // has to select it again.
        tabs->setCurrentIndex(0);
        settle();
    }
    return found;
}

} // namespace WidgetFit
