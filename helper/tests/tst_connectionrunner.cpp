#include "ConnectionRunner.h"

#include "ListWork.h"
#include "PlantedCall.h"
#include "TestDatabase.h"
#include "TestMain.h"

#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <memory>

namespace {

// Runs the function on a thread of work and waits for it.
void onAThreadOfWork(const std::function<void()> &function)
{
    std::unique_ptr<QThread> thread(QThread::create(function));
    thread->start();
    thread->wait();
}

// The call planted in the child: each but "borrower" breaks the runner's
// rule of who may use the connection when. Returns when no assert fired.
void plant(const QByteArray &call)
{
    TestDatabase database;
    std::atomic<bool> stop{false};
    std::unique_ptr<QThread> borrower(QThread::create([] {}));
    if (call == "borrower") {
        // The rule kept: the borrower begins, reads and gives back on its
        // own thread; the window's thread waits for the connection.
        ConnectionLoan loan;
        borrower.reset(QThread::create([&loan] {
            loan.begin();
            QSqlQuery query;
            query.exec(QStringLiteral("SELECT 1"));
            loan.giveBack();
        }));
        loan = ConnectionRunner::lend(borrower.get(), &stop);
        borrower->start();
        ConnectionRunner::await();
        borrower->wait();
    } else if (call == "begin") {
        ConnectionRunner::lend(borrower.get(), &stop).begin();
    } else if (call == "giveBack") {
        ConnectionRunner::lend(borrower.get(), &stop).giveBack();
    } else if (call == "lend") {
        onAThreadOfWork([&stop] { ConnectionRunner::lend(QThread::currentThread(), &stop); });
    } else if (call == "await") {
        onAThreadOfWork([] { ConnectionRunner::await(); });
    } else if (call == "afterwards") {
        onAThreadOfWork([] { ConnectionRunner::afterwards(QCoreApplication::instance(), [] {}); });
    } else if (call == "listRead") {
        onAThreadOfWork([] { ListWork::read(nullptr, nullptr, [] {}, [](bool) {}); });
    }
}

} // namespace

// The runner of the lent connection asserts which thread calls it: the
// window's thread lends, waits and queues; only the borrowing thread begins
// and gives back. A call planted on the wrong side ends the process with
// the assert's message (run in a child, as an expected failure), while the
// same calls on their own side go through.
class tst_ConnectionRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QByteArray call = PlantedCall::asked();
        if (!call.isEmpty())
            PlantedCall::runAndEnd([&call] { plant(call); });
    }

    void aCallOnTheWrongThreadFiresItsAssert_data()
    {
        QTest::addColumn<QByteArray>("call");
        // The assert's condition and its file; empty where none fires.
        QTest::addColumn<QString>("assertion");
        QTest::addColumn<QString>("file");
        const QString borrower = QStringLiteral("QThread::currentThread() == m_state->borrower");
        const QString window = QStringLiteral("QThread::currentThread() == windowThread()");
        const QString listWindow = QStringLiteral("QThread::currentThread() == ConnectionRunner::windowThread()");
        QTest::newRow("borrower's calls on its own thread") << QByteArray("borrower") << QString() << QString();
        QTest::newRow("loan begun on the window's thread") << QByteArray("begin") << borrower
                                                           << QStringLiteral("ConnectionLoan.cpp");
        QTest::newRow("loan given back on the window's thread")
                << QByteArray("giveBack") << borrower << QStringLiteral("ConnectionLoan.cpp");
        QTest::newRow("lent from a thread of work") << QByteArray("lend") << window
                                                    << QStringLiteral("ConnectionRunner.cpp");
        QTest::newRow("waited for on a thread of work")
                << QByteArray("await") << window << QStringLiteral("ConnectionRunner.cpp");
        QTest::newRow("queued from a thread of work")
                << QByteArray("afterwards") << window << QStringLiteral("ConnectionRunner.cpp");
        QTest::newRow("list read from a thread of work")
                << QByteArray("listRead") << listWindow << QStringLiteral("ListWork.cpp");
    }

    void aCallOnTheWrongThreadFiresItsAssert()
    {
#if defined(QT_NO_DEBUG) && !defined(QT_FORCE_ASSERTS)
        QSKIP("asserts are off in this tree");
#endif
        QFETCH(QByteArray, call);
        QFETCH(QString, assertion);
        QFETCH(QString, file);
        const PlantedCall child(call);
        if (assertion.isEmpty()) {
            QVERIFY2(child.endedNormally(), qPrintable(child.said()));
            return;
        }
        QVERIFY2(child.endedAbnormally(), qPrintable(child.said()));
        const QString expected = QStringLiteral("ASSERT: \"%1\" in file ").arg(assertion);
        QVERIFY2(child.said().contains(expected), qPrintable(child.said()));
        QVERIFY2(child.said().contains(QLatin1Char('/') + file + QLatin1String(", line ")), qPrintable(child.said()));
    }
};

VESTRANO_TEST_MAIN(tst_ConnectionRunner)
#include "tst_connectionrunner.moc"
