// Loaded into every test (LD_PRELOAD, cmake/VestranoTesting.cmake) and into
// the programs the tests start: ends the process with both threads' stacks
// when a second thread enters a connection that another thread is inside.
//
// Qt's driver opens its connections without SQLite's own mutex, and the
// program lends the default connection to reading threads (ConnectionLoan,
// ConnectionRunner): one thread at a time may be inside the connection, or
// SQLite's state of it breaks, silently or much later. This library stands
// in front of SQLite's calls that read or change a connection or one of its
// statements, keeps for each connection the thread inside it and how deep,
// and lets the same thread in again (a function or trace callback of SQLite
// calling back into it) but no other.
//
// Only connections without a mutex of their own are watched: SQLite
// serialises the calls on a connection opened with one (sqlite3_db_mutex()
// is not null), so two threads on it are no fault. sqlite3_interrupt() is
// documented as safe from any thread while the connection runs (it only sets
// a flag the running statement reads), and is let through unwatched, as are
// sqlite3_db_handle() and sqlite3_sql() (reads of what a prepared statement
// keeps unchanged until it is finalised) and the calls on values and
// results made inside a function callback, on the thread that steps.

#include <sqlite3.h>

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

namespace {

struct Inside
{
    sqlite3 *db = nullptr;
    pthread_t thread;
    pid_t threadId = 0;
    int depth = 0;
    const char *call = nullptr;
};

// Only the connections some thread is inside at the moment take a slot.
constexpr int SlotCount = 256;
Inside slots[SlotCount];
int slotsUsed = 0;
pthread_mutex_t slotsLock = PTHREAD_MUTEX_INITIALIZER;

std::atomic<bool> otherStackWritten{false};
std::atomic<const char *> otherCall{nullptr};

pid_t threadId()
{
    // Asked of the kernel once a thread: every call into SQLite takes it.
    thread_local const pid_t id = static_cast<pid_t>(syscall(SYS_gettid));
    return id;
}

void writeText(const char *text)
{
    const ssize_t written = write(STDERR_FILENO, text, strlen(text));
    (void)written;
}

void writeStack(int skipped)
{
    void *frames[64];
    const int count = backtrace(frames, 64);
    if (count > skipped)
        backtrace_symbols_fd(frames + skipped, count - skipped, STDERR_FILENO);
}

// The thread that is inside the connection writes its own stack when asked.
int stackSignal()
{
    return SIGRTMIN + 5;
}

void writeOtherStack(int)
{
    char line[160];
    snprintf(line, sizeof line, "--- the stack of thread %d, inside %s on that connection:\n",
             threadId(), otherCall.load());
    writeText(line);
    writeStack(2);
    otherStackWritten = true;
}

[[noreturn]] void reportAndAbort(sqlite3 *db, const char *call, const Inside &other)
{
    char line[512];
    snprintf(line, sizeof line,
             "\n*** SQLite connection %p used by two threads at once: thread %d entered %s while "
             "thread %d is inside %s. The connection is opened without SQLite's mutex: one thread at "
             "a time may be inside it (helper/tests/support/SqliteGuard.cpp).\n"
             "--- the stack of thread %d, entering %s:\n",
             static_cast<void *>(db), threadId(), call, other.threadId, other.call, threadId(), call);
    writeText(line);
    writeStack(2);

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = writeOtherStack;
    sigemptyset(&action.sa_mask);
    sigaction(stackSignal(), &action, nullptr);
    otherCall = other.call;
    if (pthread_kill(other.thread, stackSignal()) == 0) {
        // Its stack for two seconds at most: it may have left meanwhile.
        for (int waited = 0; waited < 200 && !otherStackWritten; ++waited) {
            const timespec pause{0, 10 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
    }
    if (!otherStackWritten)
        writeText("--- the other thread's stack could not be written\n");
    writeText("*** aborting\n");
    abort();
}

// The slot of the connection this thread is now inside, -1 where the
// connection is not watched.
int enter(sqlite3 *db, const char *call)
{
    if (!db || sqlite3_db_mutex(db))
        return -1;
    const pthread_t self = pthread_self();
    pthread_mutex_lock(&slotsLock);
    int free = -1;
    for (int i = 0; i < slotsUsed; ++i) {
        Inside &slot = slots[i];
        if (slot.db == db) {
            if (!pthread_equal(slot.thread, self)) {
                const Inside other = slot;
                pthread_mutex_unlock(&slotsLock);
                reportAndAbort(db, call, other);
            }
            ++slot.depth;
            pthread_mutex_unlock(&slotsLock);
            return i;
        }
        if (!slot.db && free < 0)
            free = i;
    }
    if (free < 0 && slotsUsed < SlotCount)
        free = slotsUsed++;
    if (free >= 0)
        slots[free] = Inside{db, self, threadId(), 1, call};
    pthread_mutex_unlock(&slotsLock);
    return free;
}

void leave(int slot)
{
    if (slot < 0)
        return;
    pthread_mutex_lock(&slotsLock);
    if (--slots[slot].depth == 0) {
        slots[slot].db = nullptr;
        while (slotsUsed > 0 && !slots[slotsUsed - 1].db)
            --slotsUsed;
    }
    pthread_mutex_unlock(&slotsLock);
}

// Leaves the connection at the end of the call whatever it returns.
class Entered
{
public:
    Entered(sqlite3 *db, const char *call) : m_slot(enter(db, call)) {}
    ~Entered() { leave(m_slot); }
    Entered(const Entered &) = delete;
    Entered &operator=(const Entered &) = delete;

private:
    int m_slot;
};

template<typename Function>
Function *real(std::atomic<void *> &cache, const char *name)
{
    void *found = cache.load(std::memory_order_acquire);
    if (!found) {
        found = dlsym(RTLD_NEXT, name);
        if (!found) {
            writeText("*** SqliteGuard: SQLite's ");
            writeText(name);
            writeText(" not found\n");
            abort();
        }
        cache.store(found, std::memory_order_release);
    }
    return reinterpret_cast<Function *>(found);
}

sqlite3 *connectionOf(sqlite3_stmt *statement)
{
    return sqlite3_db_handle(statement);
}

sqlite3 *connectionOf(sqlite3 *db)
{
    return db;
}

// The first backtrace() loads the unwinder (it allocates): done here, so
// that a report in a signal handler's stack need not.
[[gnu::constructor]] void loadUnwinder()
{
    void *frame[1];
    backtrace(frame, 1);
}

} // namespace

// One guarded call: the connection's thread checked, then SQLite's own.
#define VESTRANO_GUARDED(result, name, parameters, arguments, on)                                 \
    extern "C" result name parameters                                                             \
    {                                                                                             \
        static std::atomic<void *> cache{nullptr};                                                \
        const Entered entered(connectionOf(on), #name);                                           \
        return real<decltype(name)>(cache, #name) arguments;                                      \
    }

using Callback = int (*)(void *);
using Function = void (*)(sqlite3_context *, int, sqlite3_value **);
using Final = void (*)(sqlite3_context *);
using Destroy = void (*)(void *);

// Preparing, running and ending statements.
VESTRANO_GUARDED(int, sqlite3_prepare, (sqlite3 *db, const char *sql, int bytes, sqlite3_stmt **statement, const char **tail), (db, sql, bytes, statement, tail), db)
VESTRANO_GUARDED(int, sqlite3_prepare_v2, (sqlite3 *db, const char *sql, int bytes, sqlite3_stmt **statement, const char **tail), (db, sql, bytes, statement, tail), db)
VESTRANO_GUARDED(int, sqlite3_prepare_v3, (sqlite3 *db, const char *sql, int bytes, unsigned int flags, sqlite3_stmt **statement, const char **tail), (db, sql, bytes, flags, statement, tail), db)
VESTRANO_GUARDED(int, sqlite3_prepare16_v2, (sqlite3 *db, const void *sql, int bytes, sqlite3_stmt **statement, const void **tail), (db, sql, bytes, statement, tail), db)
VESTRANO_GUARDED(int, sqlite3_prepare16_v3, (sqlite3 *db, const void *sql, int bytes, unsigned int flags, sqlite3_stmt **statement, const void **tail), (db, sql, bytes, flags, statement, tail), db)
VESTRANO_GUARDED(int, sqlite3_step, (sqlite3_stmt *statement), (statement), statement)
VESTRANO_GUARDED(int, sqlite3_reset, (sqlite3_stmt *statement), (statement), statement)
VESTRANO_GUARDED(int, sqlite3_finalize, (sqlite3_stmt *statement), (statement), statement)
VESTRANO_GUARDED(int, sqlite3_clear_bindings, (sqlite3_stmt *statement), (statement), statement)
VESTRANO_GUARDED(int, sqlite3_exec, (sqlite3 *db, const char *sql, int (*callback)(void *, int, char **, char **), void *data, char **error), (db, sql, callback, data, error), db)
VESTRANO_GUARDED(sqlite3_stmt *, sqlite3_next_stmt, (sqlite3 *db, sqlite3_stmt *statement), (db, statement), db)
VESTRANO_GUARDED(int, sqlite3_stmt_busy, (sqlite3_stmt *statement), (statement), statement)
VESTRANO_GUARDED(int, sqlite3_stmt_status, (sqlite3_stmt *statement, int what, int reset), (statement, what, reset), statement)

// Bound values.
VESTRANO_GUARDED(int, sqlite3_bind_blob, (sqlite3_stmt *statement, int i, const void *value, int bytes, Destroy destroy), (statement, i, value, bytes, destroy), statement)
VESTRANO_GUARDED(int, sqlite3_bind_double, (sqlite3_stmt *statement, int i, double value), (statement, i, value), statement)
VESTRANO_GUARDED(int, sqlite3_bind_int, (sqlite3_stmt *statement, int i, int value), (statement, i, value), statement)
VESTRANO_GUARDED(int, sqlite3_bind_int64, (sqlite3_stmt *statement, int i, sqlite3_int64 value), (statement, i, value), statement)
VESTRANO_GUARDED(int, sqlite3_bind_null, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(int, sqlite3_bind_text, (sqlite3_stmt *statement, int i, const char *value, int bytes, Destroy destroy), (statement, i, value, bytes, destroy), statement)
VESTRANO_GUARDED(int, sqlite3_bind_text16, (sqlite3_stmt *statement, int i, const void *value, int bytes, Destroy destroy), (statement, i, value, bytes, destroy), statement)
VESTRANO_GUARDED(int, sqlite3_bind_value, (sqlite3_stmt *statement, int i, const sqlite3_value *value), (statement, i, value), statement)
VESTRANO_GUARDED(int, sqlite3_bind_parameter_count, (sqlite3_stmt *statement), (statement), statement)
VESTRANO_GUARDED(const char *, sqlite3_bind_parameter_name, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(int, sqlite3_bind_parameter_index, (sqlite3_stmt *statement, const char *name), (statement, name), statement)

// Read columns (a text or blob may be converted in place, in the
// connection's memory).
VESTRANO_GUARDED(const void *, sqlite3_column_blob, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(int, sqlite3_column_bytes, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(int, sqlite3_column_bytes16, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(int, sqlite3_column_count, (sqlite3_stmt *statement), (statement), statement)
VESTRANO_GUARDED(int, sqlite3_data_count, (sqlite3_stmt *statement), (statement), statement)
VESTRANO_GUARDED(const char *, sqlite3_column_decltype, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(const void *, sqlite3_column_decltype16, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(double, sqlite3_column_double, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(int, sqlite3_column_int, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(sqlite3_int64, sqlite3_column_int64, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(const char *, sqlite3_column_name, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(const void *, sqlite3_column_name16, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(const void *, sqlite3_column_table_name16, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(const unsigned char *, sqlite3_column_text, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(const void *, sqlite3_column_text16, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(int, sqlite3_column_type, (sqlite3_stmt *statement, int i), (statement, i), statement)
VESTRANO_GUARDED(sqlite3_value *, sqlite3_column_value, (sqlite3_stmt *statement, int i), (statement, i), statement)

// The connection's state and what it tells.
VESTRANO_GUARDED(int, sqlite3_changes, (sqlite3 *db), (db), db)
VESTRANO_GUARDED(sqlite3_int64, sqlite3_changes64, (sqlite3 *db), (db), db)
VESTRANO_GUARDED(int, sqlite3_total_changes, (sqlite3 *db), (db), db)
VESTRANO_GUARDED(sqlite3_int64, sqlite3_total_changes64, (sqlite3 *db), (db), db)
VESTRANO_GUARDED(sqlite3_int64, sqlite3_last_insert_rowid, (sqlite3 *db), (db), db)
VESTRANO_GUARDED(int, sqlite3_get_autocommit, (sqlite3 *db), (db), db)
VESTRANO_GUARDED(int, sqlite3_errcode, (sqlite3 *db), (db), db)
VESTRANO_GUARDED(int, sqlite3_extended_errcode, (sqlite3 *db), (db), db)
VESTRANO_GUARDED(const char *, sqlite3_errmsg, (sqlite3 *db), (db), db)
VESTRANO_GUARDED(const void *, sqlite3_errmsg16, (sqlite3 *db), (db), db)
VESTRANO_GUARDED(int, sqlite3_extended_result_codes, (sqlite3 *db, int on), (db, on), db)
VESTRANO_GUARDED(int, sqlite3_busy_timeout, (sqlite3 *db, int milliseconds), (db, milliseconds), db)
VESTRANO_GUARDED(int, sqlite3_busy_handler, (sqlite3 *db, int (*handler)(void *, int), void *data), (db, handler, data), db)
VESTRANO_GUARDED(const char *, sqlite3_db_filename, (sqlite3 *db, const char *name), (db, name), db)

// Functions and hooks set on the connection.
VESTRANO_GUARDED(int, sqlite3_create_function, (sqlite3 *db, const char *name, int arguments, int encoding, void *data, Function function, Function step, Final final), (db, name, arguments, encoding, data, function, step, final), db)
VESTRANO_GUARDED(int, sqlite3_create_function_v2, (sqlite3 *db, const char *name, int arguments, int encoding, void *data, Function function, Function step, Final final, Destroy destroy), (db, name, arguments, encoding, data, function, step, final, destroy), db)
VESTRANO_GUARDED(int, sqlite3_create_window_function, (sqlite3 *db, const char *name, int arguments, int encoding, void *data, Function step, Final final, Final value, Function inverse, Destroy destroy), (db, name, arguments, encoding, data, step, final, value, inverse, destroy), db)
VESTRANO_GUARDED(int, sqlite3_trace_v2, (sqlite3 *db, unsigned int mask, int (*callback)(unsigned int, void *, void *, void *), void *data), (db, mask, callback, data), db)
VESTRANO_GUARDED(void, sqlite3_progress_handler, (sqlite3 *db, int steps, Callback callback, void *data), (db, steps, callback, data), db)
VESTRANO_GUARDED(void *, sqlite3_commit_hook, (sqlite3 *db, Callback callback, void *data), (db, callback, data), db)
VESTRANO_GUARDED(void *, sqlite3_rollback_hook, (sqlite3 *db, void (*callback)(void *), void *data), (db, callback, data), db)
VESTRANO_GUARDED(void *, sqlite3_update_hook, (sqlite3 *db, void (*callback)(void *, int, const char *, const char *, sqlite3_int64), void *data), (db, callback, data), db)
VESTRANO_GUARDED(int, sqlite3_set_authorizer, (sqlite3 *db, int (*callback)(void *, int, const char *, const char *, const char *, const char *), void *data), (db, callback, data), db)

// Closing.
VESTRANO_GUARDED(int, sqlite3_close, (sqlite3 *db), (db), db)
VESTRANO_GUARDED(int, sqlite3_close_v2, (sqlite3 *db), (db), db)

// Tells a test that the guard is loaded.
extern "C" int vestrano_sqlite_guard_loaded()
{
    return 1;
}
