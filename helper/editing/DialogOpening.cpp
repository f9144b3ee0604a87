#include "DialogOpening.h"

#include "AccessibleNames.h"
#include "FormTabOrder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

QPointer<DialogOpening> &everywhere()
{
    static QPointer<DialogOpening> watch;
    return watch;
}

// The toolkit's standard dialogs, which size and focus themselves.
const char *const StandardDialogs[] = {
    "QMessageBox", "QFileDialog", "QInputDialog", "QProgressDialog", "QColorDialog", "QFontDialog",
    "QErrorMessage", "QWizard", "QAbstractPrintDialog", "QPageSetupDialog", "QPrintPreviewDialog",
};

bool inButtonBox(const QWidget *widget, const QWidget *dialog)
{
    for (const QWidget *up = widget; up && up != dialog; up = up->parentWidget()) {
        if (qobject_cast<const QDialogButtonBox *>(up))
            return true;
    }
    return false;
}

// A widget Tab stops at that a person types into or chooses in.
bool field(const QWidget *widget, const QWidget *dialog)
{
    return widget != dialog && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(dialog)
            && widget->isEnabled() && !inButtonBox(widget, dialog) && !qobject_cast<const QScrollBar *>(widget)
            && !qobject_cast<const QTabBar *>(widget) && !qobject_cast<const QTabWidget *>(widget)
            && !(qobject_cast<const QAbstractScrollArea *>(widget)
                 && !qobject_cast<const QAbstractItemView *>(widget)
                 && widget->inherits("QScrollArea"));
}

} // namespace

DialogOpening::DialogOpening(QDialog *dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
    dialog->installEventFilter(this);
}

DialogOpening::DialogOpening(QObject *application)
    : QObject(application)
    , m_dialog(nullptr)
{
}

void DialogOpening::installEverywhere()
{
    if (everywhere() || !qApp)
        return;
    everywhere() = new DialogOpening(static_cast<QObject *>(qApp));
    qApp->installEventFilter(everywhere());
}

bool DialogOpening::installedEverywhere()
{
    return !everywhere().isNull();
}

bool DialogOpening::programDialog(const QDialog *dialog)
{
    for (const char *standard : StandardDialogs) {
        if (dialog->inherits(standard))
            return false;
    }
    return true;
}

void DialogOpening::install(QDialog *dialog)
{
    if (!dialog->findChild<DialogOpening *>(QString(), Qt::FindDirectChildrenOnly))
        new DialogOpening(dialog);
}

QWidget *DialogOpening::firstField(QDialog *dialog)
{
    // A field typed into or chosen in first, a button of the form only when
    // the form has no such field.
    QWidget *firstButton = nullptr;
    QWidget *widget = dialog;
    // The focus chain is a ring through every widget of the window.
    for (int steps = 0; steps < 10000; ++steps) {
        widget = widget->nextInFocusChain();
        if (widget == dialog)
            break;
        if (!field(widget, dialog))
            continue;
        if (!qobject_cast<QAbstractButton *>(widget))
            return widget;
        if (!firstButton)
            firstButton = widget;
    }
    return firstButton;
}

bool DialogOpening::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_dialog) {
        // The application's filters see the event before the dialog's own:
        // the one installed here opens the dialog on this very show.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *dialog = qobject_cast<QDialog *>(watched);
            if (dialog && programDialog(dialog))
                install(dialog);
        }
        return false;
    }
    if (watched == m_dialog && event->type() == QEvent::Show) {
        open();
        // The form lays out its fields once it shows: the size it asks
        // for then counts.
        QTimer::singleShot(0, this, [this] { fit(); });
    }
    return QObject::eventFilter(watched, event);
}

void DialogOpening::open()
{
    fit();
    AccessibleNames::apply(m_dialog);
    // Tab goes through the form as it is read, its buttons last.
    const QList<QWidget *> fields = FormTabOrder::fields(m_dialog);
    for (int i = 1; i < fields.size(); ++i)
        QWidget::setTabOrder(fields.at(i - 1), fields.at(i));
    placeButtonsLast();
    if (QWidget *first = firstField(m_dialog))
        first->setFocus(Qt::TabFocusReason);
}

void DialogOpening::fit()
{
    if (!m_dialog->isVisible())
        return;
    // The size the form asks for, within the screen's free area.
    const QScreen *screen = m_dialog->screen();
    const QRect free = screen ? screen->availableGeometry() : QRect();
    QSize size = m_dialog->size().expandedTo(m_dialog->sizeHint());
    const QWidget *over = m_dialog->parentWidget() ? m_dialog->parentWidget()->window() : nullptr;
    // The frame the window manager adds stays on the screen too. A window
    // manager frames the dialog only after it first shows: until then, its
    // frame is taken to be as large as its window's.
    QSize frame = m_dialog->frameGeometry().size() - m_dialog->geometry().size();
    if (frame.isNull() && over && over->isVisible() && !(m_dialog->windowFlags() & Qt::FramelessWindowHint))
        frame = over->frameGeometry().size() - over->geometry().size();
    if (free.isValid())
        size = size.boundedTo(free.size() - frame);
    if (size != m_dialog->size()) {
        m_dialog->resize(size);
        // Centred over the window it belongs to, within the free area.
        QRect place(QPoint(), size + frame);
        place.moveCenter(over ? over->geometry().center() : free.center());
        if (free.isValid()) {
            place.moveRight(qMin(place.right(), free.right()));
            place.moveBottom(qMin(place.bottom(), free.bottom()));
            place.moveLeft(qMax(place.left(), free.left()));
            place.moveTop(qMax(place.top(), free.top()));
        }
        m_dialog->move(place.topLeft());
    }
}

void DialogOpening::placeButtonsLast()
{
    // The buttons come after the fields in the Tab order.
    QWidget *last = nullptr;
    QList<QWidget *> buttons;
    QWidget *widget = m_dialog;
    for (int steps = 0; steps < 10000; ++steps) {
        widget = widget->nextInFocusChain();
        if (widget == m_dialog)
            break;
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (inButtonBox(widget, m_dialog))
            buttons.append(widget);
        else
            last = widget;
    }
    for (QWidget *button : std::as_const(buttons)) {
        if (last)
            QWidget::setTabOrder(last, button);
        last = button;
    }
}
