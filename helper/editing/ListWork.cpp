#include "ListWork.h"

#include "ConnectionRunner.h"
#include "Filter.h"
#include "TableView.h"
#include "WindowEvents.h"

#include <QApplication>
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
    // Stops the statement: set by a cancel and by an interruption alike.
    std::atomic<bool> cancelled{false};
    // Cancelled for good (its list asked for another, "Anuluj", the page
    // left); an interruption alone reads the list again later.
    bool stopped = false;
    bool interrupted = false;
    bool begun = false;
    bool ended = false;
    ConnectionLoan loan;
};

namespace {

// The readings begun and not ended, on the window's thread; those asked for
// and not ended (begun, waiting for the connection or to go on after an
// interruption).
std::vector<ListWork::Handle> running;
std::vector<ListWork::Handle> asked;
// The readings interrupted, waiting until their place may take them again.
std::vector<ListWork::Handle> interrupted;

void begin(const ListWork::Handle &reading);
void finish(const ListWork::Handle &reading, bool begun);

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

// Whether the list of the place may be read again after an interruption:
// it shows, and no menu or dialog of another window stands over it, whose
// input would interrupt it again at once.
bool mayGoOn(const QWidget *place)
{
    if (!place || !place->isVisible() || QApplication::activePopupWidget())
        return false;
    const QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == place->window();
}

// Reads again, in the order interrupted, the lists whose places may take
// their readings again; looks again a moment later for the rest.
void goOnWhereFree()
{
    static QTimer *look = nullptr;
    if (!look) {
        look = new QTimer(QCoreApplication::instance());
        look->setSingleShot(true);
        look->setInterval(ConnectionRunner::FollowInterval);
        QObject::connect(look, &QTimer::timeout, look, [] { goOnWhereFree(); });
    }
    for (const ListWork::Handle &reading : std::vector<ListWork::Handle>(interrupted)) {
        // Its list went meanwhile: it ends.
        const bool gone = !reading->context || !reading->place;
        if (!gone && !mayGoOn(reading->place))
            continue;
        interrupted.erase(std::remove(interrupted.begin(), interrupted.end(), reading), interrupted.end());
        if (gone) {
            finish(reading, false);
            continue;
        }
        reading->cancelled = false;
        reading->interrupted = false;
        reading->loan = ConnectionLoan();
        if (ConnectionRunner::isFree())
            begin(reading);
        else
            ConnectionRunner::afterwards(QCoreApplication::instance(), [reading] { begin(reading); });
    }
    if (!interrupted.empty())
        look->start();
}

// Stops the reading's statement for input elsewhere than its place; its list
// keeps reading, and reads anew once its place may take it.
void interruptReading(const ListWork::Handle &reading)
{
    if (reading->stopped || reading->ended)
        return;
    reading->interrupted = true;
    reading->cancelled = true;
}

// The user's input while a list's reading holds the connection: where it
// would read, it is held for the connection (ConnectionRunner::holdInput),
// the window's events going on; input elsewhere than a reading's place
// interrupts that reading first. It waits for nothing itself.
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
        if (watched->isWindowType() || WindowEvents::isDelivering())
            return false;
        // Input behind input held waits behind it, wherever it goes, also
        // once the reading has given the connection back and the input held
        // is not yet delivered.
        if (WindowEvents::isHolding()) {
            ConnectionRunner::holdInput(watched, event);
            return true;
        }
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
        if (widget) {
            // Input elsewhere (a menu, a dialog, another page) does not
            // wait for a list it is not about, nor does it end its reading:
            // the reading stops and goes on afterwards.
            for (const ListWork::Handle &reading : std::vector<ListWork::Handle>(running)) {
                QWidget *place = reading->place;
                if (place && place != widget && !place->isAncestorOf(widget) && !reading->loan.isBack())
                    interruptReading(reading);
            }
        }
        if (goes)
            return false;
        // Input that would read waits for the connection, kept apart and
        // delivered once it is back (for what went meanwhile, nowhere).
        ConnectionRunner::holdInput(watched, event);
        return true;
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

// The reading has ended: what asked for it learns how, on the window's
// thread, with its connection back. Its functions go where no other
// reading holds the connection.
void finish(const ListWork::Handle &reading, bool begun)
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    if (reading->ended)
        return;
    reading->ended = true;
    asked.erase(std::remove(asked.begin(), asked.end(), reading), asked.end());
    running.erase(std::remove(running.begin(), running.end(), reading), running.end());
    interrupted.erase(std::remove(interrupted.begin(), interrupted.end(), reading), interrupted.end());
    // The functions may keep statements of the connection (a list's rows
    // read in part): they go only where no other reading holds it, for a
    // statement finalised here while another thread steps on the same
    // connection would break SQLite's state.
    struct Functions
    {
        ListWork::Prepare prepare;
        ListWork::Work work;
        ListWork::Done done;
    };
    auto functions = std::make_shared<Functions>(Functions{std::exchange(reading->prepare, {}),
                                                           std::exchange(reading->work, {}),
                                                           std::exchange(reading->done, {})});
    if (functions->done && reading->context)
        functions->done(!begun || reading->cancelled.load());
    // The connection's driver is not at hand here (lent, it is another
    // thread's): any loan, or one about to begin, defers them.
    if (!ConnectionRunner::isFree())
        ConnectionRunner::afterwards(QCoreApplication::instance(), [functions = std::move(functions)] {});
}

// The connection is back from the reading's work: it has ended, or it was
// interrupted and waits to go on.
void workEnded(const ListWork::Handle &reading)
{
    if (reading->interrupted && !reading->stopped && reading->context && !reading->ended) {
        running.erase(std::remove(running.begin(), running.end(), reading), running.end());
        reading->begun = false;
        interrupted.push_back(reading);
        goOnWhereFree();
        return;
    }
    finish(reading, true);
}

void begin(const ListWork::Handle &reading)
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    if (reading->ended)
        return;
    if (reading->stopped || !reading->context) {
        finish(reading, false);
        return;
    }
    reading->begun = true;
    // What the statement needs of the database is asked here, where the
    // connection is.
    if (reading->prepare)
        reading->prepare();
    QThread *thread = QThread::create([reading] {
        reading->loan.begin();
        if (!reading->cancelled.load())
            reading->work();
        reading->loan.giveBack();
    });
    thread->setObjectName(QStringLiteral("ListWork"));
    reading->loan = ConnectionRunner::lend(thread, &reading->cancelled, [reading] { workEnded(reading); });
    if (!reading->loan.isValid()) {
        // No connection to lend: the work runs here, and ends as a reading
        // beside the window does, on a later turn of the event loop.
        delete thread;
        reading->work();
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
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    auto reading = std::make_shared<Reading>();
    reading->context = context;
    reading->place = place;
    reading->prepare = prepare;
    reading->work = work;
    reading->done = done;
    asked.push_back(reading);
    const auto ask = [reading] {
        if (ConnectionRunner::isFree())
            begin(reading);
        else
            ConnectionRunner::afterwards(QCoreApplication::instance(), [reading] { begin(reading); });
    };
    if (start == AfterPause)
        QTimer::singleShot(TypingPause, QCoreApplication::instance(), ask);
    else
        ask();
    return reading;
}

void ListWork::cancel(const Handle &reading)
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    if (!reading || reading->ended)
        return;
    reading->stopped = true;
    reading->cancelled = true;
    // One waiting to go on after an interruption holds no connection: it
    // ends on the next turn of the event loop, as one that stops does.
    const auto waits = std::find(interrupted.begin(), interrupted.end(), reading);
    if (waits != interrupted.end()) {
        interrupted.erase(waits);
        QMetaObject::invokeMethod(
                QCoreApplication::instance(), [reading] { finish(reading, false); }, Qt::QueuedConnection);
    }
}

bool ListWork::isRunning(const Handle &reading)
{
    return reading && !reading->ended;
}

void ListWork::leave(const QWidget *widget)
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    for (const Handle &reading : std::vector<Handle>(asked)) {
        const QWidget *place = reading->place;
        if (widget && place && (place == widget || widget->isAncestorOf(place)))
            cancel(reading);
    }
    ConnectionRunner::await();
}

bool ListWork::isIdle()
{
    return asked.empty();
}
