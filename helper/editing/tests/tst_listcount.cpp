#include "BusyWait.h"
#include "DatabaseWrites.h"
#include "ListCount.h"
#include "OpenedDatabase.h"
#include "SqliteHandle.h"
#include "TestDatabase.h"

#include "TestMain.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <sqlite3.h>

#include <memory>
#include <thread>

namespace {

// A list of wastes heavier than a bound, joined to their kinds, as a list's
// count reads it; "owner" is a table it does not read.
const QString CountOfHeavy = QStringLiteral(
        "SELECT COUNT(*) FROM (SELECT w.id, k.name FROM waste w JOIN kind k ON k.id = w.kind_id WHERE w.mass > ?)");

bool makeTables(int wastes)
{
    QStringList statements{QStringLiteral("CREATE TABLE kind (id INTEGER PRIMARY KEY, name TEXT)"),
                           QStringLiteral("CREATE TABLE waste (id INTEGER PRIMARY KEY, kind_id INTEGER, mass REAL)"),
                           QStringLiteral("CREATE TABLE owner (id INTEGER PRIMARY KEY, name TEXT)"),
                           QStringLiteral("CREATE TABLE kind_code (code TEXT PRIMARY KEY, kind_id INTEGER) WITHOUT ROWID"),
                           QStringLiteral("INSERT INTO kind VALUES (1, 'odpady'), (2, 'złom')"),
                           QStringLiteral("BEGIN")};
    for (int id = 1; id <= wastes; ++id)
        statements.append(QStringLiteral("INSERT INTO waste VALUES (%1, %2, %1)").arg(id).arg(id % 2 + 1));
    statements.append(QStringLiteral("COMMIT"));
    return TestDatabase::run(statements);
}

// The rows the count tells, -1 where it told none within the wait.
int countOf(const QString &statement, const QVariantList &values, ListCount::Handle *handle = nullptr,
            int waitMs = 30000)
{
    QObject context;
    int told = -2;
    const ListCount::Handle count = ListCount::count(&context, QSqlDatabase::database(), statement, values,
                                                     [&told](int rows) { told = rows; });
    if (handle)
        *handle = count;
    if (!QTest::qWaitFor([&told] { return told != -2; }, waitMs)) {
        ListCount::stop(count);
        if (!QTest::qWaitFor([] { return ListCount::isIdle(); }, 30000))
            qWarning("a stopped count has not ended");
        return -1;
    }
    return told;
}

// Whether a reader holds the file: another connection cannot lock it whole.
bool fileIsRead(const QString &path)
{
    sqlite3 *other = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &other) != SQLITE_OK) {
        sqlite3_close(other);
        return false;
    }
    const bool held = sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_BUSY;
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return held;
}

// A value as SQL's quote() writes it once bound.
QString quoted(const QVariant &value)
{
    if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull()))
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::QString)
        return QLatin1Char('\'') + value.toString() + QLatin1Char('\'');
    return value.toString();
}

} // namespace

class tst_ListCount : public QObject
{
    Q_OBJECT

private slots:
    // A list shown again is not counted again while the tables its count
    // read are as they were; a commit that wrote one of them, or any write
    // by another program (whose tables are not known), has it counted
    // again, and the count is right.
    void aListShownAgainIsCountedRight_data()
    {
        QTest::addColumn<bool>("byOtherProgram");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<bool>("countedAgain");
        QTest::addColumn<int>("rows");
        QTest::newRow("shown again unchanged") << false << QStringList() << false << 50;
        QTest::newRow("a row added to the listed table")
                << false << QStringList{"INSERT INTO waste VALUES (101, 1, 101)"} << true << 51;
        QTest::newRow("a row of it changed")
                << false << QStringList{"UPDATE waste SET mass = 10 WHERE id = 100"} << true << 49;
        QTest::newRow("a row of it removed") << false << QStringList{"DELETE FROM waste WHERE id = 99"} << true << 49;
        QTest::newRow("a joined table's row removed")
                << false << QStringList{"DELETE FROM kind WHERE id = 2"} << true << 25;
        QTest::newRow("a write in a table it does not read")
                << false << QStringList{"INSERT INTO owner VALUES (1, 'Kowalski')"} << false << 50;
        QTest::newRow("a write rolled back")
                << false
                << QStringList{"BEGIN", "INSERT INTO waste VALUES (101, 1, 101)",
                               "UPDATE waste SET mass = 10 WHERE id > 50", "ROLLBACK"}
                << false << 50;
        QTest::newRow("a savepoint's write rolled back, the rest committed")
                << false
                << QStringList{"BEGIN", "INSERT INTO owner VALUES (1, 'Kowalski')", "SAVEPOINT s",
                               "DELETE FROM waste WHERE id = 99", "ROLLBACK TO s", "COMMIT"}
                << true << 50;
        // Emptied whole, a table passes by SQLite's row hooks (its quick
        // delete); the count is made again whatever table it was.
        QTest::newRow("the listed table emptied whole") << false << QStringList{"DELETE FROM waste"} << true << 0;
        QTest::newRow("a joined table emptied whole") << false << QStringList{"DELETE FROM kind"} << true << 0;
        QTest::newRow("a table it does not read emptied whole")
                << false << QStringList{"INSERT INTO owner VALUES (1, 'Kowalski')", "DELETE FROM owner"} << true << 50;
        QTest::newRow("a row added to a table without rowids")
                << false << QStringList{"INSERT INTO kind_code VALUES ('odpady', 1)"} << true << 50;
        QTest::newRow("a row added by another program")
                << true << QStringList{"INSERT INTO waste VALUES (101, 1, 101)"} << true << 51;
        QTest::newRow("another program's write in a table it does not read")
                << true << QStringList{"INSERT INTO owner VALUES (1, 'Kowalski')"} << true << 50;
    }
    void aListShownAgainIsCountedRight()
    {
        QFETCH(bool, byOtherProgram);
        QFETCH(QStringList, writes);
        QFETCH(bool, countedAgain);
        QFETCH(int, rows);
        TestDatabase database;
        QVERIFY(database.isOpen());
        QVERIFY(OpenedDatabase::prepareConnection(QSqlDatabase::database()));
        QVERIFY(makeTables(100));
        const QVariantList heavierThan{50};

        QCOMPARE(countOf(CountOfHeavy, heavierThan), 50);
        const int reads = ListCount::reads();
        QCOMPARE(ListCount::known(QSqlDatabase::database(), CountOfHeavy, heavierThan), 50);
        // Another list's count is kept apart.
        QCOMPARE(ListCount::known(QSqlDatabase::database(), CountOfHeavy, QVariantList{90}), -1);

        if (byOtherProgram)
            TestDatabase::onFile(database.path(), writes);
        else
            QVERIFY(TestDatabase::run(writes));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM waste w JOIN kind k ON k.id = "
                                                     "w.kind_id WHERE w.mass > 50"))
                         .toInt(),
                 rows);

        QCOMPARE(ListCount::known(QSqlDatabase::database(), CountOfHeavy, heavierThan), countedAgain ? -1 : rows);
        QCOMPARE(countOf(CountOfHeavy, heavierThan), rows);
        QCOMPARE(ListCount::reads() - reads, countedAgain ? 1 : 0);
        // Counted again, it is kept again.
        QCOMPARE(countOf(CountOfHeavy, heavierThan), rows);
        QCOMPARE(ListCount::reads() - reads, countedAgain ? 1 : 0);
    }

    // A count is kept for its values as they are bound: no value, a null
    // string and an empty one, a number and its digits as text each count
    // rows of their own and are kept apart.
    void aCountIsKeptForItsValuesAsBound_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("rows");
        // quote() writes each as SQL would: NULL, '', '1', 1.
        QTest::newRow("no value") << QVariant() << 4;
        QTest::newRow("a null string") << QVariant(QString()) << 4;
        QTest::newRow("an empty string") << QVariant(QStringLiteral("")) << 2;
        QTest::newRow("digits") << QVariant(QStringLiteral("1")) << 3;
        QTest::newRow("a number") << QVariant(1) << 1;
    }
    void aCountIsKeptForItsValuesAsBound()
    {
        QFETCH(QVariant, value);
        QFETCH(int, rows);
        TestDatabase database;
        QVERIFY(database.isOpen());
        QVERIFY(OpenedDatabase::prepareConnection(QSqlDatabase::database()));
        QVERIFY(makeTables(10));
        const QString asQuoted = QStringLiteral("SELECT COUNT(*) FROM waste WHERE id <= length(quote(?))");
        const QVariantList others{QVariant(), QVariant(QStringLiteral("")), QVariant(QStringLiteral("1")),
                                  QVariant(1)};
        for (const QVariant &other : others)
            QCOMPARE(countOf(asQuoted, {other}), int(quoted(other).size()));
        QCOMPARE(ListCount::known(QSqlDatabase::database(), asQuoted, {value}), rows);
    }

    // Every filter typed keeps its count: past the most kept, the least
    // lately used is given up, the one shown again stays.
    void theCountsKeptAreBounded()
    {
        TestDatabase database;
        QVERIFY(database.isOpen());
        QVERIFY(OpenedDatabase::prepareConnection(QSqlDatabase::database()));
        QVERIFY(makeTables(20));
        QCOMPARE(countOf(CountOfHeavy, {0}), 20);
        QCOMPARE(countOf(CountOfHeavy, {1}), 19);
        for (int bound = 2; bound <= ListCount::MostKept; ++bound) {
            QCOMPARE(countOf(CountOfHeavy, {bound}), std::max(20 - bound, 0));
            QCOMPARE(ListCount::known(QSqlDatabase::database(), CountOfHeavy, {0}), 20);
        }
        QCOMPARE(ListCount::known(QSqlDatabase::database(), CountOfHeavy, {0}), 20);
        QCOMPARE(ListCount::known(QSqlDatabase::database(), CountOfHeavy, {1}), -1);
        QCOMPARE(ListCount::known(QSqlDatabase::database(), CountOfHeavy, {ListCount::MostKept}), 0);
    }

    // Watching a connection's writes leaves SQLite its quick delete of a
    // whole table (the truncate optimisation): the documents empty their
    // work tables that way, and a pre-update hook would have every row
    // deleted one by one. The plan of such a delete clears the table.
    void aTableIsStillEmptiedWhole()
    {
        TestDatabase database;
        QVERIFY(database.isOpen());
        QVERIFY(OpenedDatabase::prepareConnection(QSqlDatabase::database()));
        QVERIFY(makeTables(10));
        QVERIFY(DatabaseWrites::watch(QSqlDatabase::database()) != 0);
        QVERIFY(TestDatabase::run({"CREATE TEMP TABLE t__work (a INTEGER)"}));
        for (const QString &table : {QStringLiteral("waste"), QStringLiteral("t__work")}) {
            QSqlQuery plan(QSqlDatabase::database());
            QVERIFY(plan.exec(QStringLiteral("EXPLAIN DELETE FROM %1").arg(table)));
            QStringList opcodes;
            while (plan.next())
                opcodes.append(plan.value(1).toString());
            QVERIFY2(opcodes.contains(QLatin1String("Clear")), qPrintable(table + ": " + opcodes.join(' ')));
            QVERIFY2(!opcodes.contains(QLatin1String("Delete")), qPrintable(table + ": " + opcodes.join(' ')));
        }
    }

    // A write of the program that meets a long count holding the file (a
    // record's save on the window's thread, a document's on the thread the
    // connection is lent to) stops the count instead of waiting out the
    // busy timeout and failing; the count is then made again and is right.
    void aWriteStopsTheCountThatHoldsTheFile_data()
    {
        QTest::addColumn<bool>("onWorkThread");
        QTest::addColumn<bool>("listClosed");
        QTest::newRow("a record's save") << false << false;
        QTest::newRow("a document's save") << true << false;
        // Closed while its count waits to start again: the count still ends.
        QTest::newRow("a record's save, the list closed meanwhile") << false << true;
    }
    void aWriteStopsTheCountThatHoldsTheFile()
    {
        QFETCH(bool, onWorkThread);
        QFETCH(bool, listClosed);
        TestDatabase database;
        QVERIFY(database.isOpen());
        QVERIFY(OpenedDatabase::prepareConnection(QSqlDatabase::database()));
        QVERIFY(makeTables(10));
        // The count reads the file for minutes while "slow" says so.
        QVERIFY(TestDatabase::run({"CREATE TABLE slow (n INTEGER)", "INSERT INTO slow VALUES (2000000000)"}));
        const QString slowCount = QStringLiteral(
                "SELECT COUNT(*) FROM (SELECT w.id FROM waste w WHERE (WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
                "SELECT x + 1 FROM c WHERE x < (SELECT n FROM slow)) SELECT MAX(x) FROM c) > 0)");
        const QStringList save{"BEGIN", "INSERT INTO waste VALUES (11, 1, 11)", "UPDATE slow SET n = 1", "COMMIT"};

        auto context = std::make_unique<QObject>();
        int told = -2;
        const int reads = ListCount::reads();
        const ListCount::Handle count = ListCount::count(context.get(), QSqlDatabase::database(), slowCount, {},
                                                         [&told](int rows) { told = rows; });
        const auto stopCount = qScopeGuard([count] {
            ListCount::stop(count);
            if (!QTest::qWaitFor([] { return ListCount::isIdle(); }, 60000))
                qWarning("a stopped count has not ended");
        });
        // Asked once a turn: a failed try at the file's lock may itself hold
        // the count's next lock back for a moment, so a second asking (as
        // QTRY's message does) can differ from the first.
        QVERIFY(QTest::qWaitFor([&database] { return fileIsRead(database.path()); }, 30000));

        bool saved = false;
        if (onWorkThread) {
            sqlite3 *connection = SqliteHandle::of(QSqlDatabase::database());
            QVERIFY(connection);
            std::thread work([connection, &save, &saved] {
                const BusyWait busy(connection);
                saved = sqlite3_exec(connection, save.join(QLatin1Char(';')).toUtf8().constData(), nullptr,
                                     nullptr, nullptr)
                        == SQLITE_OK;
                if (!saved)
                    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
            });
            work.join();
        } else {
            saved = TestDatabase::run(save);
            if (!saved)
                TestDatabase::run({"ROLLBACK"});
        }
        QVERIFY(saved);
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT COUNT(*) FROM waste")).toInt(), 11);

        if (listClosed) {
            // The stopped count has told its end and waits to count again.
            QTest::qWait(10);
            context.reset();
            QTRY_VERIFY_WITH_TIMEOUT(ListCount::isIdle(), 30000);
            QVERIFY(!ListCount::isRunning(count));
            QCOMPARE(told, -2);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(told, 11, 30000);
        QCOMPARE(ListCount::reads() - reads, 2);
    }
};

VESTRANO_TEST_MAIN(tst_ListCount)

#include "tst_listcount.moc"
