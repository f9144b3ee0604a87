#include "WindowEvents.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <memory>
#include <utility>

namespace {

int nested = 0;
// What the innermost runUntil waits for.
const std::function<bool()> *awaited = nullptr;

struct Held
{
    QPointer<QObject> target;
    std::unique_ptr<QEvent> event;
};

// The input kept for the connection, in the order it came, and what tells
// whether it is still held.
std::deque<Held> held;
std::function<bool()> stillHeld;
// The kept input is being delivered now.
bool delivering = false;
// What is kept waits for the end of the nested runs of the events.
bool deliverAfterNested = false;

void process(QEventLoop::ProcessEventsFlags flags, WindowEvents::Wait wait)
{
    Q_ASSERT(QThread::currentThread() == WindowEvents::thread());
    if (wait == WindowEvents::WaitForMore)
        flags |= QEventLoop::WaitForMoreEvents;
    ++nested;
    QCoreApplication::processEvents(flags);
    --nested;
    if (nested == 0 && deliverAfterNested) {
        deliverAfterNested = false;
        QMetaObject::invokeMethod(QCoreApplication::instance(), &WindowEvents::deliverHeld, Qt::QueuedConnection);
    }
}

// A modal window stands over the target's window: Qt would drop the window
// system's input for it.
bool blocked(const QObject *target)
{
    const auto *widget = qobject_cast<const QWidget *>(target);
    const QWidget *modal = QApplication::activeModalWidget();
    return widget && modal && modal != widget->window() && !modal->isAncestorOf(widget);
}

// Delivers input kept for its target. A click goes through the window, as
// the window system's does: to a popup opened meanwhile (a menu the click
// before opened), else to the widget under it, which holds the mouse
// between a press and its release.
void deliver(QObject *target, QEvent *event)
{
    const auto *widget = qobject_cast<const QWidget *>(target);
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove;
    if (widget && mouse) {
        const auto *click = static_cast<const QMouseEvent *>(event);
        QWidget *top = QApplication::activePopupWidget();
        if (!top)
            top = widget->window();
        if (QWindow *window = top->windowHandle()) {
            const QPointF global = click->globalPosition();
            QMouseEvent routed(click->type(), QPointF(window->mapFromGlobal(global.toPoint())), global,
                               click->button(), click->buttons(), click->modifiers(), click->pointingDevice());
            QCoreApplication::sendEvent(window, &routed);
            return;
        }
    }
    QCoreApplication::sendEvent(target, event);
}

} // namespace

QThread *WindowEvents::thread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application ? application->thread() : QThread::currentThread();
}

void WindowEvents::run(Wait wait)
{
    process(QEventLoop::ExcludeUserInputEvents, wait);
}

void WindowEvents::runBeside(const QWidget *dialog, Wait wait)
{
    process(takesInput(dialog) ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents, wait);
}

void WindowEvents::runUntil(const std::function<bool()> &done)
{
    Q_ASSERT(QThread::currentThread() == WindowEvents::thread());
    const std::function<bool()> *const outer = std::exchange(awaited, &done);
    QMetaObject::Connection wake;
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance()) {
        // Only the innermost wait is woken, and only in its own run of the
        // events: an outer one fulfilled meanwhile is asked again once the
        // inner one returns, and a dialog's loop opened by an event run here
        // sleeps as it would, not woken over and over until it closes.
        const int level = QThread::currentThread()->loopLevel();
        wake = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                                [dispatcher, &done, level] {
                                    if (awaited == &done && QThread::currentThread()->loopLevel() == level
                                        && done())
                                        dispatcher->wakeUp();
                                },
                                Qt::DirectConnection);
    }
    while (!done())
        run(WaitForMore);
    QObject::disconnect(wake);
    awaited = outer;
}

bool WindowEvents::takesInput(const QWidget *dialog)
{
    return dialog && dialog->isVisible() && dialog->isModal() && QApplication::activeModalWidget() == dialog;
}

int WindowEvents::depth()
{
    return nested;
}

void WindowEvents::hold(QObject *target, const QEvent *event, const std::function<bool()> &holds)
{
    Q_ASSERT(QThread::currentThread() == WindowEvents::thread());
    // What is kept goes with the application, not after it.
    static const bool dropsAtTheEnd = [] {
        qAddPostRoutine([] {
            held.clear();
            stillHeld = nullptr;
        });
        return true;
    }();
    Q_UNUSED(dropsAtTheEnd)
    stillHeld = holds;
    held.push_back({target, std::unique_ptr<QEvent>(event->clone())});
}

bool WindowEvents::isHolding()
{
    return !held.empty();
}

bool WindowEvents::isDelivering()
{
    return delivering;
}

void WindowEvents::deliverHeld()
{
    Q_ASSERT(QThread::currentThread() == WindowEvents::thread());
    if (nested > 0) {
        deliverAfterNested = true;
        return;
    }
    // A delivery going on (further down the stack) goes on itself.
    if (delivering)
        return;
    while (!held.empty() && !(stillHeld && stillHeld())) {
        Held next = std::move(held.front());
        held.pop_front();
        if (!next.target || blocked(next.target))
            continue;
        delivering = true;
        deliver(next.target, next.event.get());
        delivering = false;
    }
}
