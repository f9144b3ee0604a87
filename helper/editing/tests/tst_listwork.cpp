#include "Editors.h"
#include "ListWork.h"
#include "Singleton.h"
#include "SqliteHandle.h"
#include "TableModel.h"

#include "TestMain.h"

#include <QHeaderView>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Counts the statements run on the default connection by a thread that does
// not own it (a statement run across threads).
class CrossThreadStatements
{
public:
    CrossThreadStatements()
        : m_driver(QSqlDatabase::database().driver())
        , m_handle(SqliteHandle::of(QSqlDatabase::database()))
    {
        if (m_handle)
            sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT, &CrossThreadStatements::traced, this);
    }
    ~CrossThreadStatements()
    {
        if (m_handle)
            sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
    }
    Q_DISABLE_COPY(CrossThreadStatements)

    bool isWatching() const { return m_handle != nullptr; }
    int count() const { return m_across.load(); }

private:
    static int traced(unsigned, void *context, void *, void *)
    {
        auto *watch = static_cast<CrossThreadStatements *>(context);
        if (watch->m_driver->thread() != QThread::currentThread())
            ++watch->m_across;
        return 0;
    }

    const QSqlDriver *m_driver;
    sqlite3 *m_handle;
    std::atomic<int> m_across{0};
};

// The SQL function gate(x), which returns x: its first call on a thread
// other than the window's waits until the gate is opened, so that a list
// read through it beside the window lasts until the test lets it go.
class ReadGate
{
public:
    ReadGate()
        : m_window(QThread::currentThread())
        , m_handle(SqliteHandle::of(QSqlDatabase::database()))
    {
        if (m_handle)
            sqlite3_create_function(m_handle, "gate", 1, SQLITE_UTF8, this, &ReadGate::gate, nullptr, nullptr);
    }
    ~ReadGate()
    {
        open();
        if (m_handle)
            sqlite3_create_function(m_handle, "gate", 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr);
    }
    Q_DISABLE_COPY(ReadGate)

    bool isInstalled() const { return m_handle != nullptr; }
    void open()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_opened.notify_all();
    }
    bool waited() const { return m_waited.load(); }

private:
    static void gate(sqlite3_context *context, int, sqlite3_value **values)
    {
        auto *self = static_cast<ReadGate *>(sqlite3_user_data(context));
        if (QThread::currentThread() != self->m_window) {
            std::unique_lock<std::mutex> lock(self->m_mutex);
            if (!self->m_open) {
                self->m_waited = true;
                // Bounded, so that a window that never opens it fails the test rather than hangs.
                self->m_opened.wait_for(lock, std::chrono::minutes(1), [self] { return self->m_open; });
            }
        }
        sqlite3_result_value(context, values[0]);
    }

    QThread *m_window;
    sqlite3 *m_handle;
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
    std::atomic<bool> m_waited{false};
};

bool addOwners(int last)
{
    return TestDatabase::run({QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 4 UNION ALL SELECT i + 1 FROM n "
                                             "WHERE i < %1) INSERT INTO owners (id, name) "
                                             "SELECT i, printf('Firma %d', i) FROM n")
                                      .arg(last)});
}

} // namespace

// While a list's reading beside the window holds the connection on its
// thread, the window's thread goes on; whatever asks a list for rows then
// reads nothing across threads and gets its rows once the reading ends.
class tst_ListWork : public QObject
{
    Q_OBJECT

private:
    QScopedPointer<TestDatabase> m_db;

private slots:
    void init()
    {
        m_db.reset(new TestDatabase);
        QVERIFY(m_db->isOpen());
        QVERIFY(createOwners());
        Singleton::instance()->setUser(QStringLiteral("user_1"));
        Singleton::instance()->setUnsavedChanges(false);
    }

    void cleanup() { m_db.reset(); }

    // A list other than the one read (another editor's, a picker's) is
    // asked for rows by a view laying itself out, read anew by a queued
    // call or filtered while a reading holds the connection: it reads
    // after the reading, never across threads.
    void listsReadOnlyWhereTheConnectionIs_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("more");
        QTest::addColumn<int>("firstId");
        QTest::newRow("next batch") << QStringLiteral("fetchMore") << true << 1;
        QTest::newRow("read anew") << QStringLiteral("select") << false << 1;
        QTest::newRow("filtered") << QStringLiteral("filter") << false << 301;
    }

    void listsReadOnlyWhereTheConnectionIs()
    {
        QFETCH(QString, asked);
        QFETCH(bool, more);
        QFETCH(int, firstId);
        QVERIFY(addOwners(600));
        QWidget window;
        TableModel list;
        list.setTable(QStringLiteral("owners"));
        list.setSort(0, Qt::AscendingOrder);
        QVERIFY(list.select());
        QCOMPARE(list.rowCount(), TableModel::Batch);

        const CrossThreadStatements across;
        QVERIFY(across.isWatching());
        // The reading runs a statement, then holds the connection until the
        // window's thread has asked the list for its rows.
        QSemaphore asking;
        const QSqlDriver *driver = QSqlDatabase::database().driver();
        bool held = false;
        int rowsMeanwhile = -1;
        QMetaObject::invokeMethod(
                &window,
                [&] {
                    held = driver->thread() != QThread::currentThread();
                    if (asked == QLatin1String("fetchMore"))
                        list.fetchMore();
                    else if (asked == QLatin1String("select"))
                        list.select();
                    else
                        list.setFilter(QStringLiteral("owners.id > ?"), {300});
                    rowsMeanwhile = list.rowCount();
                    asking.release();
                },
                Qt::QueuedConnection);
        const bool done = ListWork::run(&window, [&asking] {
            QSqlQuery query;
            query.exec(QStringLiteral("SELECT COUNT(*) FROM owners"));
            // Bounded, so that a window that never asks fails rather than hangs.
            asking.tryAcquire(1, 60000);
        });
        QVERIFY(done);
        QVERIFY(held);
        QCOMPARE(across.count(), 0);
        QCOMPARE(rowsMeanwhile, TableModel::Batch);
        settle();
        // The batch asked for is read, or the list anew from its start.
        QCOMPARE(list.rowCount() > TableModel::Batch, more);
        QCOMPARE(list.index(0, 0).data().toInt(), firstId);
        QCOMPARE(across.count(), 0);
    }

    // A row the user chooses while the list is sorted anew beside the window
    // is the record chosen, found again by its id in the list as it is
    // ordered after the sort, not the row of that number.
    void rowChosenDuringASortIsFoundByItsId()
    {
        // Names order the rows otherwise than their ids do; all of them are
        // held after the sort.
        QVERIFY(addOwners(200));
        ReadGate gate;
        QVERIFY(gate.isInstalled());
        OwnersEditor editor;
        editor.resize(900, 500);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        settle();
        // Read here at once; the user's sort reads through the gate beside the window.
        editor.model()->setFilter(QStringLiteral("gate(owners.id) > 0"));
        settle();
        QHeaderView *header = editor.table()->horizontalHeader();
        const int nameColumn = editor.model()->fieldIndex(QStringLiteral("name"));
        QVERIFY(header->sortIndicatorSection() != nameColumn);
        const int row = 5;
        const int chosen = editor.model()->index(row, 0).data().toInt();
        QVERIFY(chosen != 0);

        // The sort's statement waits at the gate; meanwhile the user chooses
        // the row, and the gate opens after the row change has reached the
        // editor.
        QTimer::singleShot(0, &editor, [&editor, &gate, row] {
            editor.table()->selectRow(row);
            QMetaObject::invokeMethod(&editor, [&gate] { gate.open(); }, Qt::QueuedConnection);
        });
        editor.table()->sortByColumn(nameColumn, Qt::AscendingOrder);
        settle();
        QVERIFY(gate.waited());
        QCOMPARE(header->sortIndicatorSection(), nameColumn);
        QVERIFY(editor.model()->index(row, 0).data().toInt() != chosen);
        QCOMPARE(editor.currentId(), chosen);
        QCOMPARE(editor.table()->currentIndex().siblingAtColumn(0).data().toInt(), chosen);
        QCOMPARE(editor.name->text(), QStringLiteral("Firma %1").arg(chosen));
    }
};

VESTRANO_TEST_MAIN(tst_ListWork)
#include "tst_listwork.moc"
