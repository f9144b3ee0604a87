// Started by tst_sqliteguard with the guard loaded (LD_PRELOAD): uses one
// SQLite connection in the way its first argument names, and ends with 0
// when nothing stopped it, 3 when a use the guard must stop went through.

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

std::atomic<bool> stepping{false};
std::atomic<bool> otherDone{false};

bool waitFor(const std::atomic<bool> &flag)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!flag && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return flag;
}

// hold(): tells that its statement steps, and returns once the other thread
// has done its part.
void hold(sqlite3_context *context, int, sqlite3_value **)
{
    stepping = true;
    waitFor(otherDone);
    sqlite3_result_int(context, 1);
}

// nested(): a statement of its own on the connection that runs it.
void nested(sqlite3_context *context, int, sqlite3_value **)
{
    sqlite3 *db = sqlite3_context_db_handle(context);
    sqlite3_stmt *statement = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, "SELECT 41 + 1", -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_result_int(context, value);
}

int traced(unsigned int, void *, void *statement, void *)
{
    // Still inside the step that traces.
    sqlite3_stmt_busy(static_cast<sqlite3_stmt *>(statement));
    sqlite3_db_filename(sqlite3_db_handle(static_cast<sqlite3_stmt *>(statement)), "main");
    return 0;
}

sqlite3 *open(int threading)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | threading, nullptr)
        != SQLITE_OK) {
        std::fprintf(stderr, "cannot open: %s\n", sqlite3_errmsg(db));
        return nullptr;
    }
    sqlite3_create_function_v2(db, "hold", 0, SQLITE_UTF8, nullptr, hold, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "nested", 0, SQLITE_UTF8, nullptr, nested, nullptr, nullptr, nullptr);
    return db;
}

int single(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

// A statement held inside its step on another thread while this one does
// what `meanwhile` does on the same connection.
template<typename Meanwhile>
int whileAnotherSteps(sqlite3 *db, Meanwhile meanwhile)
{
    std::thread other([db] { single(db, "SELECT hold()"); });
    if (!waitFor(stepping)) {
        std::fprintf(stderr, "the other thread did not step\n");
        otherDone = true;
        other.join();
        return 2;
    }
    meanwhile();
    otherDone = true;
    other.join();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const char *use = argc > 1 ? argv[1] : "";
    if (!std::strcmp(use, "two-threads")) {
        sqlite3 *db = open(SQLITE_OPEN_NOMUTEX);
        const int result = whileAnotherSteps(db, [db] { single(db, "SELECT 1"); });
        return result ? result : 3;
    }
    if (!std::strcmp(use, "reentered")) {
        sqlite3 *db = open(SQLITE_OPEN_NOMUTEX);
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, traced, nullptr);
        return single(db, "SELECT nested()") == 42 ? 0 : 2;
    }
    if (!std::strcmp(use, "lent-in-turn")) {
        sqlite3 *db = open(SQLITE_OPEN_NOMUTEX);
        int sum = 0;
        for (int i = 0; i < 3; ++i) {
            std::thread reader([db, &sum] { sum += single(db, "SELECT 1"); });
            reader.join();
            sum += single(db, "SELECT 1");
        }
        return sum == 6 ? 0 : 2;
    }
    if (!std::strcmp(use, "interrupted")) {
        sqlite3 *db = open(SQLITE_OPEN_NOMUTEX);
        return whileAnotherSteps(db, [db] { sqlite3_interrupt(db); });
    }
    if (!std::strcmp(use, "serialized")) {
        sqlite3 *db = open(SQLITE_OPEN_FULLMUTEX);
        return whileAnotherSteps(db, [db] {
            std::thread release([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                otherDone = true;
            });
            // Waits on SQLite's mutex until the other statement has ended.
            single(db, "SELECT 1");
            release.join();
        });
    }
    std::fprintf(stderr, "unknown use \"%s\"\n", use);
    return 2;
}
