#include "SqliteHandle.h"
#include "TestMain.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSqlDatabase>

#include <sqlite3.h>

#include <dlfcn.h>

// The guard every test runs under (helper/tests/support/SqliteGuard.cpp):
// a connection without SQLite's mutex entered by a second thread while one
// is inside it ends the process with both stacks; the same thread coming
// back from a callback, a connection lent from thread to thread in turn, an
// interrupt from another thread and a connection with a mutex of its own go
// through.
class tst_SqliteGuard : public QObject
{
    Q_OBJECT

private slots:
    void aSecondThreadInsideAConnectionIsStopped_data()
    {
        QTest::addColumn<QString>("use");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("a statement prepared while another thread steps") << QStringLiteral("two-threads") << true;
        QTest::newRow("a function and a trace of a step calling back into it") << QStringLiteral("reentered")
                                                                              << false;
        QTest::newRow("lent from thread to thread in turn") << QStringLiteral("lent-in-turn") << false;
        QTest::newRow("interrupted from another thread while it steps") << QStringLiteral("interrupted") << false;
        QTest::newRow("a connection with SQLite's mutex") << QStringLiteral("serialized") << false;
    }

    void aSecondThreadInsideAConnectionIsStopped()
    {
        QFETCH(QString, use);
        QFETCH(bool, stopped);
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VESTRANO_SQLITE_GUARD_LIBRARY));
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(VESTRANO_SQLITE_GUARD_PROBE), { use });
        QVERIFY(probe.waitForFinished(60000));
        const QString errors = QString::fromLocal8Bit(probe.readAllStandardError());
        if (!stopped) {
            QVERIFY2(probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0, qPrintable(errors));
            QVERIFY2(!errors.contains(QStringLiteral("two threads")), qPrintable(errors));
            return;
        }
        QVERIFY2(probe.exitStatus() == QProcess::CrashExit, qPrintable(errors));
        QVERIFY2(errors.contains(QStringLiteral("used by two threads at once")), qPrintable(errors));
        QVERIFY2(errors.contains(QRegularExpression(QStringLiteral("entered sqlite3_prepare_v2 while thread \\d+ is "
                                                                   "inside sqlite3_step"))),
                 qPrintable(errors));
        // Both stacks, each through the call it was in.
        const qsizetype entering = errors.indexOf(QStringLiteral(", entering sqlite3_prepare_v2:"));
        const qsizetype inside = errors.indexOf(QStringLiteral(", inside sqlite3_step on that connection:"));
        QVERIFY2(entering >= 0 && inside > entering, qPrintable(errors));
        QVERIFY2(errors.indexOf(QStringLiteral("(sqlite3_prepare_v2+"), entering) < inside, qPrintable(errors));
        QVERIFY2(errors.indexOf(QStringLiteral("(sqlite3_step+"), inside) > inside, qPrintable(errors));
    }

    // Every test of the suite is started with the guard loaded, unless the
    // tree was configured without it (the sanitizers' trees); and Qt's
    // driver opens its connections without SQLite's mutex, the ones the
    // guard watches.
    void theTestsRunUnderIt()
    {
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("guarded"));
            database.setDatabaseName(QStringLiteral(":memory:"));
            QVERIFY(database.open());
            sqlite3 *db = SqliteHandle::of(database);
            QVERIFY(db);
            QVERIFY(!sqlite3_db_mutex(db));
            database.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("guarded"));
#ifdef VESTRANO_SQLITE_GUARD_PRELOADED
        QVERIFY(dlsym(RTLD_DEFAULT, "vestrano_sqlite_guard_loaded"));
#else
        QSKIP("This tree runs its tests without the guard.");
#endif
    }
};

VESTRANO_TEST_MAIN(tst_SqliteGuard)

#include "tst_sqliteguard.moc"
