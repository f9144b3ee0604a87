// Preloaded into the tests scripts/threadsanitize.sh runs: tells
// ThreadSanitizer about the order Qt's event queue gives, which it cannot see
// itself (Qt is not built with it, and the queue's lock is a futex).
//
// Posting an event to an object takes the lock of the queue of the object's
// thread, and that thread takes the same lock before it delivers what was
// posted. So whatever a thread did before it posted happens before whatever
// the receiving thread does from its next delivery on. The posts our code
// makes (a queued QMetaObject::invokeMethod(), deleteLater(), postEvent())
// release the receiving thread's mark here; every delivery of an event, seen
// through Qt's event-notify callback, acquires the mark of its own thread.
// A function given to QMetaObject::invokeMethod() is wrapped so that its run
// happens before its destruction, wherever the last reference drops (Qt
// counts them with atomics of its own), and, for a blocking call, before the
// caller goes on (Qt wakes it with a semaphore).
// A function handed to a QThreadPool (start(), tryStart(),
// startOnReservedThread()) runs after it was handed over, and is done with,
// its copy destroyed, before waitForDone() returns true: the pool hands
// both over under a futex lock of its own.
// Nothing else is ordered: a race outside these hand-offs is still reported.
//
// Built by scripts/threadsanitize.sh, not instrumented itself; the sanitizer's
// annotations resolve to the runtime the tests are linked with.
#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>

#include <functional>
#include <memory>

// Weak: a program run without the sanitizer (ctest itself, a tool a test
// starts) loads this too, and is left alone.
extern "C" {
void __tsan_acquire(void *address) __attribute__((weak));
void __tsan_release(void *address) __attribute__((weak));
}

namespace {

// The mark of a thread: its QThread object, which lives as long as the thread.
void *markOf(const QObject *receiver)
{
    return receiver && __tsan_release ? static_cast<void *>(receiver->thread()) : nullptr;
}

template <typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

bool delivering(void **)
{
    if (__tsan_acquire)
        __tsan_acquire(QThread::currentThread());
    return false; // the event is delivered as usual
}

struct Registration
{
    Registration() { QInternal::registerCallback(QInternal::EventNotifyCallback, &delivering); }
} registration;

} // namespace

namespace {

// A function handed to another thread: made, run and destroyed in order.
class Handed : public QtPrivate::QSlotObjectBase
{
public:
    Handed(QtPrivate::QSlotObjectBase *inner, void *answered)
        : QSlotObjectBase(&impl), m_inner(inner), m_answered(answered)
    {
        __tsan_release(this);
    }

private:
    static void impl(int which, QSlotObjectBase *self, QObject *receiver, void **arguments, bool *result)
    {
        auto *handed = static_cast<Handed *>(self);
        switch (which) {
        case Call:
            __tsan_acquire(handed);
            handed->m_inner->call(receiver, arguments);
            __tsan_release(handed);
            if (handed->m_answered)
                __tsan_release(handed->m_answered);
            break;
        case Destroy:
            __tsan_acquire(handed);
            handed->m_inner->destroyIfLastRef();
            delete handed;
            break;
        default:
            if (result)
                *result = false;
            break;
        }
    }

    QtPrivate::QSlotObjectBase *m_inner;
    void *m_answered;
};

} // namespace

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                   void *ret)
{
    using Real = bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *);
    static const Real real = next<Real>("_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    void *mark = markOf(object);
    if (!mark || !slot)
        return real(object, slot, type, ret);
    __tsan_release(mark);
    char answered = 0;
    const bool blocking = type == Qt::BlockingQueuedConnection;
    const bool invoked = real(object, new Handed(slot, blocking ? &answered : nullptr), type, ret);
    if (blocking)
        __tsan_acquire(&answered);
    return invoked;
}

void QObject::deleteLater()
{
    using Real = void (*)(QObject *);
    static const Real real = next<Real>("_ZN7QObject11deleteLaterEv");
    if (void *mark = markOf(this))
        __tsan_release(mark);
    real(this);
}

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    using Real = void (*)(QObject *, QEvent *, int);
    static const Real real = next<Real>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    if (void *mark = markOf(receiver))
        __tsan_release(mark);
    real(receiver, event, priority);
}

namespace {

// A function for a pool's thread: runs after the hand-over, and is done, and
// destroyed, before the pool's end of a wait that finds it done.
std::function<void()> forThePool(std::function<void()> function, QThreadPool *pool)
{
    if (!__tsan_release || !function)
        return function;
    auto handed = std::make_shared<char>();
    char *mark = handed.get();
    std::function<void()> wrapped = [function = std::move(function), handed, pool]() mutable {
        __tsan_acquire(handed.get());
        function();
        function = nullptr;
        __tsan_release(pool);
    };
    // Released once the wrapper, holding the function, is made.
    __tsan_release(mark);
    return wrapped;
}

} // namespace

void QThreadPool::start(std::function<void()> function, int priority)
{
    using Real = void (*)(QThreadPool *, std::function<void()>, int);
    static const Real real = next<Real>("_ZN11QThreadPool5startESt8functionIFvvEEi");
    real(this, forThePool(std::move(function), this), priority);
}

bool QThreadPool::tryStart(std::function<void()> function)
{
    using Real = bool (*)(QThreadPool *, std::function<void()>);
    static const Real real = next<Real>("_ZN11QThreadPool8tryStartESt8functionIFvvEE");
    return real(this, forThePool(std::move(function), this));
}

void QThreadPool::startOnReservedThread(std::function<void()> function)
{
    using Real = void (*)(QThreadPool *, std::function<void()>);
    static const Real real = next<Real>("_ZN11QThreadPool21startOnReservedThreadESt8functionIFvvEE");
    real(this, forThePool(std::move(function), this));
}

bool QThreadPool::waitForDone(int msecs)
{
    using Real = bool (*)(QThreadPool *, int);
    static const Real real = next<Real>("_ZN11QThreadPool11waitForDoneEi");
    const bool done = real(this, msecs);
    if (done && __tsan_acquire)
        __tsan_acquire(this);
    return done;
}
