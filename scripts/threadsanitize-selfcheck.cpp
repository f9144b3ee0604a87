// Races planted for scripts/threadsanitize.sh to find, as a check of the
// way it sorts the sanitizer's reports and of the orders
// scripts/threadsanitize-qt.cpp tells the sanitizer: a plain field, and the
// bytes of a QByteArray that one thread fills while another copies them,
// both accesses made inside Qt's library (memset and memcpy called from
// libQt6Core) on behalf of this program's code; and a plain field a
// QThread's work writes while the thread that started it reads it, before
// it waits for the thread's end. None is guarded by anything; the threads
// only wait for each other through a relaxed flag, which orders nothing for
// the sanitizer.
//
// Beside them, hand-overs that are ordered and must not be reported: a
// QThread's work, a QList and a field, read and freed after
// QThread::wait(); the same filled by a QThreadPool's work and taken after
// a QSemaphore the work released; the same written under a
// QReadWriteLock and read under it after; a QThread's work freed after
// isFinished() said it was done; a queued call a thread posts to an object
// of this one, whose event an event filter of this program reads (Qt makes
// the event after the post's release); implicitly shared text a thread lets
// go of before this one assigns over the last copy or clears the QVariant
// that holds it (Qt frees it, ordered by the counter's atomics only; the
// second is sorted as such); a folder listed by Qt's file-system model,
// whose own thread makes what Qt's code frees here (sorted as Qt's); a weak
// reference (QPointer) a thread lets go of
// before this one deletes its object (Qt frees the counter, sorted the
// same). And the C library's own: two threads reading the time zone again
// (tzset), each freeing and copying its name under the library's lock. And
// Qt's own lock: a QReadWriteLock two threads meet on, whose private part
// one makes and the other locks (sorted as Qt's).
// Started with "hand-overs", it makes these alone.
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileSystemModel>
#include <QList>
#include <QPointer>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QVariant>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

struct Planted
{
    int plantedField = 0;
    QByteArray plantedBytes;
};

std::atomic<int> g_started{0};

__attribute__((noinline)) void writePlantedField(Planted &planted, int value)
{
    planted.plantedField = value;
}

__attribute__((noinline)) int readPlantedField(const Planted &planted)
{
    return planted.plantedField;
}

__attribute__((noinline)) void writePlantedBytes(Planted &planted, char value)
{
    planted.plantedBytes.fill(value);
}

__attribute__((noinline)) qsizetype readPlantedBytes(const Planted &planted)
{
    const QByteArray copy(planted.plantedBytes.constData(), planted.plantedBytes.size());
    return copy.count('b');
}

struct Handed
{
    int handedField = 0;
    QList<int> handedList;
};

__attribute__((noinline)) void fillHanded(Handed &handed)
{
    handed.handedField = 7;
    for (int n = 0; n < 1000; ++n)
        handed.handedList.append(n);
}

__attribute__((noinline)) long long readHanded(const Handed &handed)
{
    long long sum = handed.handedField;
    for (int value : handed.handedList)
        sum += value;
    return sum;
}

std::atomic<int> g_threadStarted{0};
int plantedInThread = 0;

__attribute__((noinline)) void writePlantedInThread(int value)
{
    plantedInThread = value;
}

__attribute__((noinline)) int readPlantedInThread()
{
    return plantedInThread;
}

// The ordered hand-overs; what they read is added to the total.
long long handOvers()
{
    long long seen = 0;
    {
        auto *handed = new Handed;
        std::unique_ptr<QThread> thread(QThread::create([handed] { fillHanded(*handed); }));
        thread->start();
        thread->wait();
        seen += readHanded(*handed);
        delete handed;
    }
    {
        auto *handed = new Handed;
        QSemaphore done;
        QThreadPool pool;
        pool.start([handed, &done] {
            fillHanded(*handed);
            done.release();
        });
        done.acquire();
        seen += readHanded(*handed);
        delete handed;
        pool.waitForDone();
    }
    {
        Handed handed;
        QReadWriteLock lock;
        std::atomic<bool> filled{false};
        std::thread writer([&handed, &lock, &filled] {
            lock.lockForWrite();
            fillHanded(handed);
            lock.unlock();
            filled.store(true, std::memory_order_relaxed);
        });
        while (!filled.load(std::memory_order_relaxed)) {
        }
        lock.lockForRead();
        seen += readHanded(handed);
        lock.unlock();
        writer.join();
    }
    {
        auto *handed = new Handed;
        std::unique_ptr<QThread> thread(QThread::create([handed] { fillHanded(*handed); }));
        thread->start();
        while (!thread->isFinished())
            QThread::msleep(1);
        seen += readHanded(*handed);
        delete handed;
        thread->wait();
    }
    return seen;
}

// The race in a QThread's work.
long long plantedRaceInAQThread()
{
    long long seen = 0;
    std::unique_ptr<QThread> thread(QThread::create([] {
        g_threadStarted.fetch_add(1, std::memory_order_relaxed);
        while (g_threadStarted.load(std::memory_order_relaxed) < 2) {
        }
        for (int n = 0; n < 200; ++n)
            writePlantedInThread(n);
    }));
    thread->start();
    g_threadStarted.fetch_add(1, std::memory_order_relaxed);
    while (g_threadStarted.load(std::memory_order_relaxed) < 2) {
    }
    for (int n = 0; n < 200; ++n)
        seen += readPlantedInThread();
    thread->wait();
    return seen;
}

// A queued call from a thread to an object of this one: the event the
// post makes is read by an application event filter of ours before the
// call runs.
class MetaCalls : public QObject
{
public:
    int calls = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++calls;
        return false;
    }
};

long long queuedCallInspected()
{
    MetaCalls calls;
    QCoreApplication::instance()->installEventFilter(&calls);
    QObject receiver;
    // This thread's event loop is woken already: the thread's post wakes
    // nothing (a wake-up through the system would order it).
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    std::atomic<bool> posted{false};
    std::atomic<bool> ran{false};
    QThread *thread = QThread::create([&receiver, &posted, &ran] {
        QMetaObject::invokeMethod(&receiver, [&ran] { ran.store(true, std::memory_order_relaxed); },
                                  Qt::QueuedConnection);
        posted.store(true, std::memory_order_relaxed);
    });
    thread->start();
    while (!posted.load(std::memory_order_relaxed)) {
    }
    // The delivery alone orders the post for the sanitizer.
    while (!ran.load(std::memory_order_relaxed))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    thread->wait();
    delete thread;
    QCoreApplication::instance()->removeEventFilter(&calls);
    return calls.calls;
}

// A thread's finished() reaching a receiver of this thread queued: Qt's code
// makes the call's event inside the emission, on the ending thread, and
// posts it under its queue's lock, a futex; this thread's event filter reads
// it at its delivery. A slot connected directly after it keeps the emission
// going, so that the delivery comes before the emission's end (where the
// thread's end is told to the sanitizer). Qt's code and its queue alone
// order the event's making before its reading: sorted as Qt's. This thread
// takes the posted events without waiting for the wake-up the post makes
// (the sanitizer takes the wake-up's reading for an order, and the report
// was then made only in some runs): reported every run.
long long finishedEventInspected()
{
    MetaCalls calls;
    QCoreApplication::instance()->installEventFilter(&calls);
    QObject receiver;
    // Woken already, as in queuedCallInspected().
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    std::atomic<bool> posted{false};
    std::atomic<bool> delivered{false};
    QThread *thread = QThread::create([] {});
    QObject::connect(thread, &QThread::finished, &receiver,
                     [&delivered] { delivered.store(true, std::memory_order_relaxed); }, Qt::QueuedConnection);
    QObject::connect(thread, &QThread::finished, thread, [&posted, &delivered] {
        posted.store(true, std::memory_order_relaxed);
        for (int n = 0; n < 500 && !delivered.load(std::memory_order_relaxed); ++n)
            QThread::msleep(2);
    }, Qt::DirectConnection);
    thread->start();
    while (!posted.load(std::memory_order_relaxed)) {
    }
    // Delivered without waiting for the wake-up the post makes: a wait
    // would read it, and the sanitizer takes that reading for an order.
    while (!delivered.load(std::memory_order_relaxed))
        QCoreApplication::sendPostedEvents();
    thread->wait();
    delete thread;
    QCoreApplication::instance()->removeEventFilter(&calls);
    return calls.calls;
}

// A folder listed by a file-system model, as a file dialog lists it: Qt's
// own file-information thread, running Qt's code alone, makes the files'
// details and sends them to the model queued; Qt's code delivers them here,
// reads them and frees them, below this function, which only runs the event
// loop. Qt's queue orders the two under its lock (a futex), and nothing
// the sanitizer sees does: the posted events are taken without a wait on
// the thread's wake-up (which the sanitizer would see), so that the
// report is made every run, and is sorted as Qt's.
__attribute__((noinline)) long long folderListed()
{
    QTemporaryDir folder;
    for (int n = 0; n < 20; ++n) {
        QFile file(folder.filePath(QStringLiteral("plik%1.txt").arg(n)));
        if (!file.open(QIODevice::WriteOnly))
            return 0;
    }
    QFileSystemModel model;
    std::atomic<bool> loaded{false};
    QObject::connect(&model, &QFileSystemModel::directoryLoaded, &model,
                     [&loaded] { loaded.store(true, std::memory_order_relaxed); });
    const QModelIndex root = model.setRootPath(folder.path());
    while (!loaded.load(std::memory_order_relaxed))
        QCoreApplication::sendPostedEvents();
    return model.rowCount(root);
}

// A thread of its own deletes the copy, which lets go of the text it shares
// in our code; returned once it did, ordered by nothing the sanitizer sees.
QThread *letGo(QString *copy, std::atomic<bool> &dropped)
{
    QThread *thread = QThread::create([copy, &dropped] {
        delete copy;
        dropped.store(true, std::memory_order_relaxed);
    });
    thread->start();
    while (!dropped.load(std::memory_order_relaxed)) {
    }
    return thread;
}

// Text shared with a thread that lets go of its copy; this thread then
// assigns over the last one, which Qt's code frees.
long long sharedTextLetGo()
{
    QString shared(1000, QLatin1Char('x'));
    std::atomic<bool> dropped{false};
    QThread *thread = letGo(new QString(shared), dropped);
    // Assigned a copy, inside Qt's library, which frees what it held.
    const QString other = QStringLiteral("inna");
    shared = other;
    thread->wait();
    delete thread;
    return shared.size();
}

// The same held in a QVariant: this thread's clear() frees it inside Qt's
// library after the thread's copy let go of it in ours.
long long sharedTextInAVariantLetGo()
{
    QVariant shared(QString(1000, QLatin1Char('x')));
    std::atomic<bool> dropped{false};
    QThread *thread = letGo(new QString(shared.toString()), dropped);
    shared.clear();
    thread->wait();
    delete thread;
    return shared.isValid() ? 1 : 0;
}

// A weak reference to an object of this thread, let go on a thread of its
// own before this thread deletes the object: Qt's code frees the reference's
// counter, ordered by the counter's atomics only.
long long weakReferenceLetGo()
{
    auto *object = new QObject;
    auto *reference = new QPointer<QObject>(object);
    std::atomic<bool> dropped{false};
    QThread *thread = QThread::create([reference, &dropped] {
        delete reference;
        dropped.store(true, std::memory_order_relaxed);
    });
    thread->start();
    while (!dropped.load(std::memory_order_relaxed)) {
    }
    delete object;
    thread->wait();
    delete thread;
    return 1;
}

// The C library's time zone, read again by two threads: with TZ unset, every
// tzset() (mktime() calls it; Qt's local time does) frees the name it kept
// and keeps a new copy, under a lock of the C library's own that the
// sanitizer does not see. The threads order nothing else: the C library's
// alone, sorted as such.
long long timeZoneReadTwice()
{
    std::atomic<bool> read{false};
    std::thread thread([&read] {
        tzset();
        read.store(true, std::memory_order_relaxed);
    });
    while (!read.load(std::memory_order_relaxed)) {
    }
    tzset();
    thread.join();
    return 1;
}

// A QReadWriteLock that two threads meet on, the first in the program: the
// thread that waits for it takes the lock's private part (a mutex and two
// wait conditions) from Qt's free list of them, whose first block Qt's code
// allocates then, and publishes it in the lock's word; this thread, which
// holds the lock, finds it there when it lets go and locks the part's
// mutex. Qt's atomics alone hand the part over, as in a program whose pooled
// threads open databases at once (QSqlDatabase's list of connections is
// such a lock): sorted as Qt's. Run first, before any other lock of Qt's
// is waited for and makes the list's block.
__attribute__((noinline)) long long lockWaitedForFirst()
{
    static_assert(sizeof(QReadWriteLock) == sizeof(quintptr), "a QReadWriteLock is its word");
    QReadWriteLock lock;
    lock.lockForWrite();
    std::thread waiter([&lock] {
        lock.lockForWrite();
        lock.unlock();
    });
    // Locked for writing, the word holds 2 until the waiter has published
    // its private part there (an address). Read as an atomic: the waiter's
    // store is Qt's, unseen.
    const auto *word = reinterpret_cast<const quintptr *>(&lock);
    while (__atomic_load_n(word, __ATOMIC_RELAXED) == 2) {
    }
    lock.unlock();
    waiter.join();
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // The C library's default zone, as where the tests run.
    unsetenv("TZ");
    QCoreApplication application(argc, argv);
    const long long first = lockWaitedForFirst();
    // "hand-overs": the ordered hand-overs alone, which fail nothing.
    if (argc > 1 && QByteArray(argv[1]) == "hand-overs") {
        std::printf("%lld\n", first + handOvers() + queuedCallInspected() + finishedEventInspected() + folderListed()
                                       + sharedTextLetGo() + sharedTextInAVariantLetGo() + weakReferenceLetGo() + timeZoneReadTwice());
        return 0;
    }
    Planted planted;
    planted.plantedBytes = QByteArray(1 << 16, 'a');
    std::thread writer([&planted] {
        g_started.fetch_add(1, std::memory_order_relaxed);
        while (g_started.load(std::memory_order_relaxed) < 2) {
        }
        for (int n = 0; n < 200; ++n) {
            writePlantedField(planted, n);
            writePlantedBytes(planted, char('a' + n % 26));
        }
    });
    g_started.fetch_add(1, std::memory_order_relaxed);
    while (g_started.load(std::memory_order_relaxed) < 2) {
    }
    long long seen = first;
    for (int n = 0; n < 200; ++n) {
        seen += readPlantedField(planted);
        seen += readPlantedBytes(planted);
    }
    writer.join();
    seen += handOvers();
    seen += plantedRaceInAQThread();
    seen += queuedCallInspected();
    seen += finishedEventInspected();
    seen += folderListed();
    seen += sharedTextLetGo();
    seen += sharedTextInAVariantLetGo();
    seen += weakReferenceLetGo();
    seen += timeZoneReadTwice();
    std::printf("%lld\n", seen);
    return 0;
}
