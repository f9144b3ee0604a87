#include "ListWork.h"

#include "ConnectionLoan.h"
#include "Filter.h"
#include "TableView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

struct ListWork::Reading
{
    QPointer<QObject> context;
    QPointer<QWidget> place;
    Prepare prepare;
    Work work;
    Done done;
    std::atomic<bool> cancelled{false};
    bool begun = false;
    bool ended = false;
    ConnectionLoan loan;
};

namespace {

// The readings begun and not ended, on the window's thread, and how many
// are asked for and not ended.
std::vector<ListWork::Handle> running;
int asked = 0;

// True while a list's reading holds the connection.
bool readingHolds()
{
    return std::any_of(running.cbegin(), running.cend(),
                       [](const ListWork::Handle &reading) { return !reading->loan.isBack(); });
}

// Whether the input reaches the widget at once while a list is read: it
// reads nothing there (a search box's text, a list's moves), or waits for
// the connection.
bool goesOn(QWidget *widget, const QEvent *event)
{
    for (QWidget *up = widget; up; up = up->isWindow() ? nullptr : up->parentWidget()) {
        if (qobject_cast<Filter *>(up))
            return Filter::goesOnWhileRead(event);
        if (qobject_cast<TableView *>(up))
            return TableView::goesOnWhileRead(event);
    }
    return false;
}

// The user's input while a list's reading holds the connection: where it
// would read, it waits for the connection (the window's events going on);
// a click outside a reading's place cancels that reading first.
class InputWait : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Shortcut:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            break;
        default:
            return false;
        }
        // The window system's input comes to a window first, which hands
        // it on to its widget (the one with the focus, or under the
        // pointer): it is judged there.
        if (watched->isWindowType())
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        // Input a list took goes on as it propagates to the list's parents,
        // also where the list began a reading with it.
        if (event == m_passed && widget && m_passedTo && widget->isAncestorOf(m_passedTo))
            return false;
        const bool goes = widget && goesOn(widget, event);
        if (goes) {
            m_passed = event;
            m_passedTo = widget;
        }
        if (!readingHolds())
            return false;
        if (widget && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
            // Left, the reading is not wanted any more.
            for (const ListWork::Handle &reading : std::vector<ListWork::Handle>(running)) {
                QWidget *place = reading->place;
                if (place && place != widget && !place->isAncestorOf(widget))
                    ListWork::cancel(reading);
            }
        }
        if (goes)
            return false;
        const QPointer<QObject> target(watched);
        ConnectionLoan::await();
        // Input for what went meanwhile goes nowhere.
        return !target;
    }

private:
    const QEvent *m_passed = nullptr;
    QPointer<QWidget> m_passedTo;
};

// Follows the user's input from the first reading on.
void followInput()
{
    static InputWait *wait = nullptr;
    if (wait)
        return;
    wait = new InputWait;
    wait->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(wait);
}

// The reading has ended: what asked for it learns how. Its functions go
// here, on the window's thread, with the connection back.
void finish(const ListWork::Handle &reading, bool begun)
{
    if (reading->ended)
        return;
    reading->ended = true;
    --asked;
    running.erase(std::remove(running.begin(), running.end(), reading), running.end());
    const ListWork::Done done = std::exchange(reading->done, {});
    reading->prepare = nullptr;
    reading->work = nullptr;
    if (done && reading->context)
        done(!begun || reading->cancelled.load());
}

void begin(const ListWork::Handle &reading)
{
    if (reading->cancelled.load() || !reading->context) {
        finish(reading, false);
        return;
    }
    reading->begun = true;
    // What the statement needs of the database is asked here, where the
    // connection is.
    if (const ListWork::Prepare prepare = std::exchange(reading->prepare, {}))
        prepare();
    QThread *thread = QThread::create([reading] {
        reading->loan.begin();
        if (!reading->cancelled.load())
            reading->work();
        // What the work holds goes here, where the connection is.
        reading->work = nullptr;
        reading->loan.giveBack();
    });
    thread->setObjectName(QStringLiteral("ListWork"));
    reading->loan = ConnectionLoan::lend(thread, &reading->cancelled, [reading] { finish(reading, true); });
    if (!reading->loan.isValid()) {
        // No connection to lend: the work runs here, and ends as a reading
        // beside the window does, on a later turn of the event loop.
        delete thread;
        reading->work();
        reading->work = nullptr;
        running.push_back(reading);
        QMetaObject::invokeMethod(
                QCoreApplication::instance(), [reading] { finish(reading, true); }, Qt::QueuedConnection);
        return;
    }
    running.push_back(reading);
    followInput();
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

} // namespace

ListWork::Handle ListWork::read(QObject *context, QWidget *place, const Work &work, const Done &done, Start start)
{
    return read(context, place, Prepare(), work, done, start);
}

ListWork::Handle ListWork::read(QObject *context, QWidget *place, const Prepare &prepare, const Work &work,
                                const Done &done, Start start)
{
    auto reading = std::make_shared<Reading>();
    reading->context = context;
    reading->place = place;
    reading->prepare = prepare;
    reading->work = work;
    reading->done = done;
    ++asked;
    const auto ask = [reading] {
        if (ConnectionLoan::isFree())
            begin(reading);
        else
            ConnectionLoan::afterwards(QCoreApplication::instance(), [reading] { begin(reading); });
    };
    if (start == AfterPause)
        QTimer::singleShot(TypingPause, QCoreApplication::instance(), ask);
    else
        ask();
    return reading;
}

void ListWork::cancel(const Handle &reading)
{
    if (reading)
        reading->cancelled = true;
}

bool ListWork::isRunning(const Handle &reading)
{
    return reading && !reading->ended;
}

void ListWork::leave(const QWidget *widget)
{
    for (const Handle &reading : running) {
        const QWidget *place = reading->place;
        if (widget && place && (place == widget || widget->isAncestorOf(place)))
            cancel(reading);
    }
    ConnectionLoan::await();
}

bool ListWork::isIdle()
{
    return asked == 0;
}
