#include "ConnectionHook.h"
#include "ConnectionLoan.h"
#include "ConnectionRunner.h"
#include "CrossThreadStatements.h"
#include "FinishedStatements.h"
#include "StatementGate.h"
#include "StatementProfile.h"
#include "StatementSteps.h"
#include "SteppedRows.h"

#include "TestDatabase.h"
#include "TestMain.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <dlfcn.h>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// A watcher of the tests on the default connection, made where the
// connection is free, and what it has counted so far.
struct Watch
{
    std::shared_ptr<void> watcher;
    std::function<qint64()> count;
};

template<typename Watcher, typename Counted>
Watch watch(std::shared_ptr<Watcher> watcher, Counted counted)
{
    return {watcher, [watcher, counted] { return qint64(counted(*watcher)); }};
}

Watch watchOf(const QString &name)
{
    if (name == QLatin1String("FinishedStatements")) {
        auto finished = std::make_shared<std::atomic<int>>(0);
        return {std::make_shared<FinishedStatements>([finished](const QString &) { ++*finished; }),
                [finished] { return qint64(finished->load()); }};
    }
    if (name == QLatin1String("StatementProfile"))
        return watch(std::make_shared<StatementProfile>(QSqlDatabase::database()),
                     [](const StatementProfile &profile) { return profile.statements(); });
    if (name == QLatin1String("StatementSteps"))
        return watch(std::make_shared<StatementSteps>(), [](const StatementSteps &steps) { return steps.count(); });
    if (name == QLatin1String("StatementGate")) {
        auto gate = std::make_shared<StatementGate>();
        gate->open();
        return watch(gate, [](const StatementGate &gate) { return gate.onWindow() + gate.beside(); });
    }
    if (name == QLatin1String("CrossThreadStatements"))
        return watch(std::make_shared<CrossThreadStatements>(),
                     [](const CrossThreadStatements &across) { return across.count(); });
    if (name == QLatin1String("authorizer")) {
        auto selects = std::make_shared<std::atomic<int>>(0);
        const auto authorize = [](void *state, int action, const char *, const char *, const char *, const char *) {
            if (action == SQLITE_SELECT)
                ++*static_cast<std::atomic<int> *>(state);
            return SQLITE_OK;
        };
        return {std::make_shared<ConnectionHook>(QSqlDatabase::database(), authorize, selects),
                [selects] { return qint64(selects->load()); }};
    }
    if (name == QLatin1String("SteppedRows"))
        return watch(std::make_shared<SteppedRows>(), [](const SteppedRows &rows) { return rows.over(0).size(); });
    return {};
}

// The SQL function hold(x), which returns x: its call waits until the hold
// is let go of, so that the statement that makes it stays inside its step.
struct Hold
{
    std::mutex mutex;
    std::condition_variable released;
    bool free = false;
    std::atomic<bool> inside{false};

    static void call(sqlite3_context *context, int, sqlite3_value **values)
    {
        auto *hold = static_cast<Hold *>(sqlite3_user_data(context));
        hold->inside = true;
        std::unique_lock<std::mutex> lock(hold->mutex);
        hold->released.wait_for(lock, std::chrono::minutes(1), [hold] { return hold->free; });
        sqlite3_result_value(context, values[0]);
    }
    void release()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        free = true;
        released.notify_all();
    }
};

// Runs the statements on the default connection, each read whole: the
// first column of the last one.
int runEach(const QStringList &statements)
{
    int last = -1;
    QSqlQuery query(QSqlDatabase::database());
    for (const QString &statement : statements) {
        if (query.exec(statement) && query.next())
            last = query.value(0).toInt();
        query.finish();
    }
    return last;
}

const QStringList BesideTheWindow{QStringLiteral("SELECT 1"), QStringLiteral("SELECT 2"), QStringLiteral("SELECT 3"),
                                  QStringLiteral("SELECT hold(7)")};
const QStringList OnTheWindow{QStringLiteral("SELECT 11"), QStringLiteral("SELECT 12"), QStringLiteral("SELECT 13"),
                              QStringLiteral("SELECT 14"), QStringLiteral("SELECT 15")};

} // namespace

// The tests' watchers of the connection (a trace, a progress handler, an
// authorizer) put their hooks on and take them off through ConnectionHook:
// never while a thread beside the window is inside a statement on it, which
// the guard of SQLite connections every test runs under would stop. What a
// watcher counts lives as long as its hook is on.
class tst_ConnectionHooks : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_database = std::make_unique<TestDatabase>();
        m_hold = std::make_shared<Hold>();
        m_holding.emplace(QSqlDatabase::database(), "hold", 1, &Hold::call, m_hold);
        QVERIFY(m_holding->isOn());
    }

    void cleanup()
    {
        m_hold->release();
        QTRY_VERIFY_WITH_TIMEOUT(ConnectionRunner::isFree(), 60000);
        m_holding.reset();
        m_database.reset();
    }

    // A watcher let go of while a thread of work is held inside a statement
    // (its hook still called as the statement goes on): the connection is
    // entered by one thread at a time, the statement reads on whole, and
    // the watcher counted what it was made for, until it was let go of.
    // Then a watcher of the kind made on the window counts the window's own
    // statements alone: the one let go of is off and took nothing with it.
    void aWatcherLetGoOfWhileAStatementIsHeldLetsItReadOn_data()
    {
        QTest::addColumn<QString>("watcher");
        // What it counted when the fourth statement beside the window was
        // held, and what a new one counts over five statements on
        // the window (-1: as one made before any loan counts over them).
        QTest::addColumn<int>("beside");
        QTest::addColumn<int>("onWindow");
        // The finished statements: the one held has not finished.
        QTest::newRow("FinishedStatements") << QStringLiteral("FinishedStatements") << 3 << 5;
        // The statements begun, the one held among them.
        QTest::newRow("StatementProfile") << QStringLiteral("StatementProfile") << 4 << 5;
        // A loan's statements are stopped through the progress handler: it
        // takes the counter's place while the loan runs.
        QTest::newRow("StatementSteps") << QStringLiteral("StatementSteps") << 0 << -1;
        QTest::newRow("StatementGate") << QStringLiteral("StatementGate") << 4 << 5;
        // A loan lends the connection to its thread: no statement runs across.
        QTest::newRow("CrossThreadStatements") << QStringLiteral("CrossThreadStatements") << 0 << 0;
        // The statements prepared (as the tests' authorizers watch), the one
        // held among them.
        QTest::newRow("an authorizer") << QStringLiteral("authorizer") << 4 << 5;
        // The statements that gave a row: not the one held yet.
        QTest::newRow("SteppedRows") << QStringLiteral("SteppedRows") << 3 << 0;
    }

    void aWatcherLetGoOfWhileAStatementIsHeldLetsItReadOn()
    {
        QFETCH(QString, watcher);
        QFETCH(int, beside);
        QFETCH(int, onWindow);
#ifdef VESTRANO_SQLITE_GUARD_PRELOADED
        QVERIFY2(dlsym(RTLD_DEFAULT, "vestrano_sqlite_guard_loaded"), "the guard of SQLite connections is not loaded");
#endif
        qint64 expectedOnWindow = onWindow;
        if (onWindow < 0) {
            const Watch reference = watchOf(watcher);
            runEach(OnTheWindow);
            expectedOnWindow = reference.count();
            QVERIFY(expectedOnWindow > 0);
        }

        Watch first = watchOf(watcher);
        QVERIFY(first.watcher);
        std::atomic<bool> stop{false};
        std::atomic<int> read{-1};
        ConnectionLoan loan;
        std::unique_ptr<QThread> borrower(QThread::create([&loan, &read] {
            loan.begin();
            read = runEach(BesideTheWindow);
            loan.giveBack();
        }));
        loan = ConnectionRunner::lend(borrower.get(), &stop);
        QVERIFY(loan.isValid());
        borrower->start();
        QTRY_VERIFY_WITH_TIMEOUT(m_hold->inside.load(), 10000);
        QCOMPARE(first.count(), qint64(beside));

        // Memory freed meanwhile is overwritten, so that a hook called with
        // what was let go of meets no leftover of it.
#ifdef __GLIBC__
        mallopt(M_PERTURB, 0x5a);
#endif
        first = Watch();
        QTest::qWait(20);
        m_hold->release();
        while (!loan.isBack())
            QCoreApplication::processEvents();
        QVERIFY(borrower->wait(60000));
        QTRY_VERIFY_WITH_TIMEOUT(ConnectionRunner::isFree(), 60000);
#ifdef __GLIBC__
        mallopt(M_PERTURB, 0);
#endif
        QCOMPARE(read.load(), 7);

        const Watch second = watchOf(watcher);
        QCOMPARE(runEach(OnTheWindow), 15);
        QCOMPARE(second.count(), expectedOnWindow);
    }

private:
    std::unique_ptr<TestDatabase> m_database;
    std::shared_ptr<Hold> m_hold;
    // hold() on the default connection.
    std::optional<ConnectionHook> m_holding;
};

VESTRANO_TEST_MAIN(tst_ConnectionHooks)
#include "tst_connectionhooks.moc"
