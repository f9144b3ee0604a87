// Preloaded into the tests scripts/threadsanitize.sh runs: tells
// ThreadSanitizer about the order Qt's event queue, its thread pool, its
// semaphores and the end of its threads give, which it cannot see itself
// (Qt is not built with it, and their locks are futexes).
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
// startOnReservedThread(), by our code or by Qt's other libraries, which
// call QtCore through its exported functions: QImage converting and
// scaling in slices) becomes a runnable of ours, made before it is handed
// over: the runnable, and what the function holds, are made before the
// function runs on the pool's thread, which then deletes them; the function
// is done, its copy destroyed, before waitForDone() returns true.
// A QSemaphore's release() happens before the acquire() or tryAcquire()
// that takes what it released (a pool's slices are awaited so); a
// QReadWriteLock's unlock() before the next lock taken through Qt's
// exported functions (QtSql's list of connections).
// A thread's end: what a QThread's thread did up to its finished() signal
// (the slots connected directly to it included) happens before
// QThread::wait() returns true for it, before isFinished() says so, and
// before the next delivery of an event in the thread the QThread object
// belongs to (where finished() reaches a receiver queued).
// Qt marks the end under its own futex lock, and its threads are detached:
// no join tells the sanitizer. The end is seen through Qt's signal spy
// callbacks, which QtTest's own -vs option would take over.
// Qt's own work inside a post (the event a queued QMetaObject::invokeMethod()
// makes, the page of the queue's list it grows) is made with the calling
// thread's accesses ignored: the sanitizer sees only the allocations there,
// made after the release above, and would take the receiver's first look at
// the event for a race with them. Our code runs in no such call: a call of
// the receiver's own thread is not ignored.
// The last release of implicitly shared data (a QString, a QByteArray, a
// QList): a thread's deref, instrumented in our code, happens before Qt's
// code frees or reallocates the data for the last holder (its own deref is
// an atomic the sanitizer does not see).
// Nothing else is ordered: a race outside these hand-offs is still reported.
//
// Built by scripts/threadsanitize.sh, not instrumented itself; the sanitizer's
// annotations resolve to the runtime the tests are linked with. Nothing here
// takes a lock of the C library: the sanitizer would take it for an order
// of the program's.
#include <QArrayData>
#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaMethod>
#include <QMetaObject>
#include <QObject>
#include <QReadWriteLock>
#include <QRunnable>
#include <QSemaphore>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include <dlfcn.h>

#include <functional>
#include <memory>
#include <type_traits>

// Weak: a program run without the sanitizer (ctest itself, a tool a test
// starts) loads this too, and is left alone.
extern "C" {
void __tsan_acquire(void *address) __attribute__((weak));
void __tsan_release(void *address) __attribute__((weak));
void __tsan_ignore_thread_begin() __attribute__((weak));
void __tsan_ignore_thread_end() __attribute__((weak));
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

void acquire(void *mark)
{
    if (__tsan_acquire)
        __tsan_acquire(mark);
}

void release(void *mark)
{
    if (__tsan_release)
        __tsan_release(mark);
}

// Qt's own work in a post, with this thread's accesses ignored while it
// lasts (see above).
class QtWorkAlone
{
public:
    explicit QtWorkAlone(bool alone = true) : m_alone(alone && __tsan_ignore_thread_begin)
    {
        if (m_alone)
            __tsan_ignore_thread_begin();
    }
    ~QtWorkAlone()
    {
        if (m_alone)
            __tsan_ignore_thread_end();
    }
    QtWorkAlone(const QtWorkAlone &) = delete;
    QtWorkAlone &operator=(const QtWorkAlone &) = delete;

private:
    bool m_alone;
};

// Calls Qt's own function and, where it took what it waited for (it
// returns true, or returns nothing), acquires the mark: what was released
// on it happens before what follows the call.
template <typename Result, typename Object, typename... Parameters, typename... Arguments>
Result acquiredAfter(Result (*real)(Object *, Parameters...), Object *object, void *mark, Arguments... arguments)
{
    if constexpr (std::is_void_v<Result>) {
        real(object, arguments...);
        acquire(mark);
    } else {
        const Result taken = real(object, arguments...);
        if (taken)
            acquire(mark);
        return taken;
    }
}

bool delivering(void **)
{
    acquire(QThread::currentThread());
    return false; // the event is delivered as usual
}

// The end of a thread: a mark of its own beside its event mark (the QThread
// object), released where the thread's finished() signal has been emitted.
void *endOf(const QThread *thread)
{
    return const_cast<char *>(reinterpret_cast<const char *>(thread)) + 1;
}

// The index among the signals (the numbering Qt's signal spy callbacks use)
// of QThread::finished().
int finishedSignal = -1;

// The thread ends: its work up to here happens before a wait for it, and
// before the next delivery of an event in the thread its QThread object
// belongs to, where a connection to finished() is called queued.
void threadEnds(QObject *sender, int signal)
{
    if (signal != finishedSignal || !__tsan_release || sender != QThread::currentThread())
        return;
    __tsan_release(endOf(static_cast<QThread *>(sender)));
    if (void *mark = markOf(sender))
        __tsan_release(mark);
}

void signalBegins(QObject *sender, int signal, void **)
{
    threadEnds(sender, signal);
}

} // namespace

// Qt's own declaration is in a private header.
struct QSignalSpyCallbackSet
{
    using BeginCallback = void (*)(QObject *caller, int signalOrMethodIndex, void **argv);
    using EndCallback = void (*)(QObject *caller, int signalOrMethodIndex);
    BeginCallback signal_begin_callback = nullptr;
    BeginCallback slot_begin_callback = nullptr;
    EndCallback signal_end_callback = nullptr;
    EndCallback slot_end_callback = nullptr;
};
void qt_register_signal_spy_callbacks(QSignalSpyCallbackSet *callbacks);

namespace {

struct Registration
{
    Registration()
    {
        QInternal::registerCallback(QInternal::EventNotifyCallback, &delivering);
        if (!__tsan_release)
            return;
        const QMetaObject &meta = QThread::staticMetaObject;
        const int finished = meta.indexOfSignal("finished()");
        if (finished < 0)
            return;
        finishedSignal = 0;
        for (int method = 0; method < finished; ++method) {
            if (meta.method(method).methodType() == QMetaMethod::Signal)
                ++finishedSignal;
        }
        static QSignalSpyCallbackSet callbacks;
        // Once where the emission begins, for what the thread did before,
        // and again where it ends, for what the emission made (the event of
        // a queued call) and the slots it called directly.
        callbacks.signal_begin_callback = &signalBegins;
        callbacks.signal_end_callback = &threadEnds;
        qt_register_signal_spy_callbacks(&callbacks);
    }
} registration;

} // namespace

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto real = next<bool (*)(QThread *, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    return acquiredAfter(real, this, endOf(this), deadline);
}

bool QThread::isFinished() const
{
    static const auto real = next<bool (*)(const QThread *)>("_ZNK7QThread10isFinishedEv");
    return acquiredAfter(real, this, endOf(this));
}

void QSemaphore::release(int n)
{
    static const auto real = next<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7releaseEi");
    ::release(this);
    real(this, n);
}

void QSemaphore::acquire(int n)
{
    static const auto real = next<void (*)(QSemaphore *, int)>("_ZN10QSemaphore7acquireEi");
    acquiredAfter(real, this, this, n);
}

bool QSemaphore::tryAcquire(int n)
{
    static const auto real = next<bool (*)(QSemaphore *, int)>("_ZN10QSemaphore10tryAcquireEi");
    return acquiredAfter(real, this, this, n);
}

bool QSemaphore::tryAcquire(int n, int timeout)
{
    static const auto real = next<bool (*)(QSemaphore *, int, int)>("_ZN10QSemaphore10tryAcquireEii");
    return acquiredAfter(real, this, this, n, timeout);
}

// A QReadWriteLock (QtSql's list of connections is one): what a thread did
// before it unlocked happens before what the next holder does. Readers are
// ordered after readers too, which hides nothing: reads do not race.
void QReadWriteLock::lockForRead()
{
    static const auto real = next<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock11lockForReadEv");
    acquiredAfter(real, this, this);
}

void QReadWriteLock::lockForWrite()
{
    static const auto real = next<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock12lockForWriteEv");
    acquiredAfter(real, this, this);
}

bool QReadWriteLock::tryLockForRead()
{
    static const auto real = next<bool (*)(QReadWriteLock *)>("_ZN14QReadWriteLock14tryLockForReadEv");
    return acquiredAfter(real, this, this);
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    static const auto real = next<bool (*)(QReadWriteLock *, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    return acquiredAfter(real, this, this, timeout);
}

bool QReadWriteLock::tryLockForWrite()
{
    static const auto real = next<bool (*)(QReadWriteLock *)>("_ZN14QReadWriteLock15tryLockForWriteEv");
    return acquiredAfter(real, this, this);
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    static const auto real = next<bool (*)(QReadWriteLock *, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    return acquiredAfter(real, this, this, timeout);
}

void QReadWriteLock::unlock()
{
    static const auto real = next<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock6unlockEv");
    ::release(this);
    real(this);
}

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
    // A call that posts runs no code of ours here.
    const bool posted = type == Qt::QueuedConnection || blocking
            || (type == Qt::AutoConnection && object->thread() != QThread::currentThread());
    auto *handed = new Handed(slot, blocking ? &answered : nullptr);
    bool invoked = false;
    {
        const QtWorkAlone alone(posted);
        invoked = real(object, handed, type, ret);
    }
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
    const QtWorkAlone alone;
    real(this);
}

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    using Real = void (*)(QObject *, QEvent *, int);
    static const Real real = next<Real>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    if (void *mark = markOf(receiver))
        __tsan_release(mark);
    const QtWorkAlone alone;
    real(receiver, event, priority);
}

// An assignment drops the data held before inside Qt's library, whose own
// call to free it is not one a preload can take: what a holder is given
// names its data first (QArrayDataPointer), whose counter is the data's
// first member.
template <typename Shared>
void acquireHeld(const Shared *shared)
{
    if (QArrayData *data = *reinterpret_cast<QArrayData *const *>(shared))
        acquire(data);
}

QString &QString::operator=(const QString &other) noexcept
{
    using Real = QString &(*)(QString *, const QString &);
    static const Real real = next<Real>("_ZN7QStringaSERKS_");
    acquireHeld(this);
    return real(this, other);
}

QByteArray &QByteArray::operator=(const QByteArray &other) noexcept
{
    using Real = QByteArray &(*)(QByteArray *, const QByteArray &);
    static const Real real = next<Real>("_ZN10QByteArrayaSERKS_");
    acquireHeld(this);
    return real(this, other);
}

// The data's counter is its first member: the address our code's atomic
// deref released.
void QArrayData::deallocate(QArrayData *data, qsizetype objectSize, qsizetype alignment) noexcept
{
    using Real = void (*)(QArrayData *, qsizetype, qsizetype);
    static const Real real = next<Real>("_ZN10QArrayData10deallocateEPS_xx");
    if (data)
        acquire(data);
    real(data, objectSize, alignment);
}

QPair<QArrayData *, void *> QArrayData::reallocateUnaligned(QArrayData *data, void *dataPointer,
                                                           qsizetype objectSize, qsizetype newCapacity,
                                                           AllocationOption option) noexcept
{
    using Real = QPair<QArrayData *, void *> (*)(QArrayData *, void *, qsizetype, qsizetype, AllocationOption);
    static const Real real = next<Real>("_ZN10QArrayData19reallocateUnalignedEPS_PvxxNS_16AllocationOptionE");
    if (data)
        acquire(data);
    return real(data, dataPointer, objectSize, newCapacity, option);
}

namespace {

// A function for a pool's thread: made, with what it holds, before it is
// handed over; run after that; done, and its copy destroyed, before the
// pool's end of a wait that finds it done. The pool deletes it after its run.
class PoolWork : public QRunnable
{
public:
    PoolWork(std::function<void()> function, QThreadPool *pool) : m_function(std::move(function)), m_pool(pool)
    {
        __tsan_release(this);
    }

    void run() override
    {
        __tsan_acquire(this);
        m_function();
        m_function = nullptr;
        __tsan_release(m_pool);
    }

private:
    std::function<void()> m_function;
    QThreadPool *m_pool;
};

bool handsOver(const std::function<void()> &function)
{
    return __tsan_release && function;
}

} // namespace

void QThreadPool::start(std::function<void()> function, int priority)
{
    using Real = void (*)(QThreadPool *, std::function<void()>, int);
    using Runnable = void (*)(QThreadPool *, QRunnable *, int);
    static const Real real = next<Real>("_ZN11QThreadPool5startESt8functionIFvvEEi");
    static const Runnable runnable = next<Runnable>("_ZN11QThreadPool5startEP9QRunnablei");
    if (!handsOver(function))
        return real(this, std::move(function), priority);
    runnable(this, new PoolWork(std::move(function), this), priority);
}

bool QThreadPool::tryStart(std::function<void()> function)
{
    using Real = bool (*)(QThreadPool *, std::function<void()>);
    using Runnable = bool (*)(QThreadPool *, QRunnable *);
    static const Real real = next<Real>("_ZN11QThreadPool8tryStartESt8functionIFvvEE");
    static const Runnable runnable = next<Runnable>("_ZN11QThreadPool8tryStartEP9QRunnable");
    if (!handsOver(function))
        return real(this, std::move(function));
    auto *work = new PoolWork(std::move(function), this);
    if (runnable(this, work))
        return true;
    // Not started: the runnable stays the caller's.
    delete work;
    return false;
}

void QThreadPool::startOnReservedThread(std::function<void()> function)
{
    using Real = void (*)(QThreadPool *, std::function<void()>);
    using Runnable = void (*)(QThreadPool *, QRunnable *);
    static const Real real = next<Real>("_ZN11QThreadPool21startOnReservedThreadESt8functionIFvvEE");
    static const Runnable runnable = next<Runnable>("_ZN11QThreadPool21startOnReservedThreadEP9QRunnable");
    if (!handsOver(function))
        return real(this, std::move(function));
    runnable(this, new PoolWork(std::move(function), this));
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
