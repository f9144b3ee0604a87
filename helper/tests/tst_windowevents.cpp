#include "WindowEvents.h"

#include "TestMain.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <memory>

// A wait for what a thread hands over to the window's thread ends once the
// event that brings it has run, whichever event dispatcher runs the events:
// Qt's own (this test runs under it) sleeps after running the events that
// were waiting, unless it is woken.
class tst_WindowEvents : public QObject
{
    Q_OBJECT

private slots:
    void aWaitEndsOnceAnEventItRunsFulfilsIt()
    {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        QVERIFY(dispatcher);
        QObject context;
        bool done = false;
        bool rescued = false;
        // The hand-over comes as the thread goes to sleep: the sleep takes
        // its wake-up and ends, and the next run of the events runs it, with
        // nothing else to come.
        std::unique_ptr<QThread> handOver;
        connect(
                dispatcher, &QAbstractEventDispatcher::aboutToBlock, &context,
                [&] {
                    if (handOver)
                        return;
                    handOver.reset(QThread::create([&context, &done] {
                        QMetaObject::invokeMethod(&context, [&done] { done = true; }, Qt::QueuedConnection);
                    }));
                    handOver->start();
                    handOver->wait();
                },
                Qt::DirectConnection);
        // A wait that would not end is ended, and fails, after a minute.
        QTimer::singleShot(60000, &context, [&rescued] { rescued = true; });
        WindowEvents::runUntil([&] { return done || rescued; });
        QVERIFY(handOver);
        QVERIFY(done);
        QVERIFY(!rescued);
    }

    // A wait within a wait ends with its own: the outer one, fulfilled
    // meanwhile, is asked once the inner one has returned.
    void aWaitWithinAWaitEndsWithItsOwn()
    {
        QObject context;
        bool outer = false;
        bool inner = false;
        bool innerEnded = false;
        bool rescued = false;
        QTimer::singleShot(60000, &context, [&rescued] { rescued = true; });
        QMetaObject::invokeMethod(
                &context,
                [&] {
                    QMetaObject::invokeMethod(&context, [&outer] { outer = true; }, Qt::QueuedConnection);
                    QTimer::singleShot(10, &context, [&inner] { inner = true; });
                    WindowEvents::runUntil([&] { return inner || rescued; });
                    innerEnded = true;
                },
                Qt::QueuedConnection);
        WindowEvents::runUntil([&] { return (outer && innerEnded) || rescued; });
        QVERIFY(outer);
        QVERIFY(inner);
        QVERIFY(!rescued);
    }

    // A dialog's loop opened by an event the wait runs, while the wait is
    // fulfilled, sleeps between its events: it is not woken again and
    // again until it closes. Counted by the times the thread goes to sleep
    // while a timer of the loop's own fires ten times.
    void aDialogsLoopWithinAFulfilledWaitSleeps()
    {
        QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        QVERIFY(dispatcher);
        QObject context;
        bool done = false;
        bool rescued = false;
        int sleeps = -1;
        QTimer::singleShot(60000, &context, [&rescued] { rescued = true; });
        QMetaObject::invokeMethod(
                &context,
                [&] {
                    done = true;
                    QEventLoop dialog;
                    int ticks = 0;
                    sleeps = 0;
                    const QMetaObject::Connection counting = connect(
                            dispatcher, &QAbstractEventDispatcher::aboutToBlock, &context, [&sleeps] { ++sleeps; },
                            Qt::DirectConnection);
                    QTimer tick;
                    connect(&tick, &QTimer::timeout, &dialog, [&ticks, &dialog] {
                        if (++ticks == 10)
                            dialog.quit();
                    });
                    tick.start(5);
                    dialog.exec();
                    disconnect(counting);
                },
                Qt::QueuedConnection);
        WindowEvents::runUntil([&] { return done || rescued; });
        QVERIFY(!rescued);
        // About one sleep a tick; woken over and over, thousands.
        QVERIFY2(sleeps >= 0 && sleeps < 100, qPrintable(QString::number(sleeps)));
    }
};

VESTRANO_TEST_MAIN(tst_WindowEvents)
#include "tst_windowevents.moc"
