#include "DecimalSums.h"

#include "Decimal.h"
#include "ExactSum.h"
#include "Logging.h"
#include "SqliteHandle.h"

#include <QSqlDatabase>

#include <sqlite3.h>

#include <new>

namespace {

// What a sum has added so far, in the aggregate context SQLite zeroes.
struct Sum
{
    bool started;
    ExactSum added;
};

// The sum in the context, at the alignment its decimal needs, which
// SQLite's allocation need not give; null for none (allocate 0) or no memory.
Sum *sumIn(sqlite3_context *context, int allocate)
{
    auto *memory = static_cast<char *>(
            sqlite3_aggregate_context(context, allocate > 0 ? int(sizeof(Sum) + alignof(Sum)) : 0));
    if (!memory)
        return nullptr;
    const auto at = reinterpret_cast<quintptr>(memory);
    return reinterpret_cast<Sum *>(memory + (alignof(Sum) - at % alignof(Sum)) % alignof(Sum));
}

Sum *sumOf(sqlite3_context *context)
{
    Sum *sum = sumIn(context, 1);
    if (sum && !sum->started) {
        new (&sum->added) ExactSum();
        sum->started = true;
    }
    return sum;
}

// The value by the decimal it was typed as.
Decimal decimalOf(sqlite3_value *value, int type)
{
    if (type == SQLITE_INTEGER)
        return Decimal::fromInteger(sqlite3_value_int64(value));
    return Decimal::fromDouble(sqlite3_value_double(value));
}

void add(sqlite3_context *context, sqlite3_value *value, int direction)
{
    const int type = sqlite3_value_numeric_type(value);
    Sum *sum = sumOf(context);
    if (!sum || type == SQLITE_NULL)
        return;
    sum->added.add(decimalOf(value, type), sqlite3_value_double(value), type == SQLITE_INTEGER,
                   type == SQLITE_INTEGER ? sqlite3_value_int64(value) : 0, direction);
}

void step(sqlite3_context *context, int, sqlite3_value **values)
{
    add(context, values[0], 1);
}

void inverse(sqlite3_context *context, int, sqlite3_value **values)
{
    add(context, values[0], -1);
}

void resultOf(sqlite3_context *context, bool total)
{
    const Sum *sum = sumIn(context, 0);
    if (!sum || !sum->started || sum->added.count() == 0) {
        if (total)
            sqlite3_result_double(context, 0.0);
        else
            sqlite3_result_null(context);
        return;
    }
    if (!sum->added.isReal() && !total) {
        if (sum->added.overflowed())
            sqlite3_result_error(context, "integer overflow", -1);
        else
            sqlite3_result_int64(context, sum->added.integers());
        return;
    }
    sqlite3_result_double(context, sum->added.real());
}

void sumValue(sqlite3_context *context)
{
    resultOf(context, false);
}

// avg(): the exact sum over the count, to the real nearest it; NULL of nothing.
void averageValue(sqlite3_context *context)
{
    const Sum *sum = sumIn(context, 0);
    if (!sum || !sum->started || sum->added.count() == 0) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_double(context, sum->added.mean());
}

void totalValue(sqlite3_context *context)
{
    resultOf(context, true);
}

// balance(added, taken): the exact sum of the first column less that of the
// second, a NULL of either counting as none; NULL when neither holds a value.
void balanceStep(sqlite3_context *context, int, sqlite3_value **values)
{
    Sum *sum = sumOf(context);
    if (!sum)
        return;
    for (const int column : { 0, 1 }) {
        const int type = sqlite3_value_numeric_type(values[column]);
        if (type == SQLITE_NULL)
            continue;
        const Decimal figure = decimalOf(values[column], type);
        const double plain = sqlite3_value_double(values[column]);
        sum->added.add(column == 0 ? figure : -figure, column == 0 ? plain : -plain, false, 0);
    }
}

void balanceValue(sqlite3_context *context)
{
    resultOf(context, false);
}

// printed(value, decimals): the value as a document prints it, the decimal
// typed rounded half away from zero to the decimals (0 to 9); NULL stays NULL.
void printedFunction(sqlite3_context *context, int, sqlite3_value **values)
{
    const int type = sqlite3_value_numeric_type(values[0]);
    if (type == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    if (type == SQLITE_INTEGER) {
        sqlite3_result_int64(context, sqlite3_value_int64(values[0]));
        return;
    }
    const int decimals = qBound(0, sqlite3_value_int(values[1]), 9);
    const Decimal printed = decimalOf(values[0], type).rounded(decimals);
    sqlite3_result_double(context, printed.outOfRange() ? sqlite3_value_double(values[0]) : printed.toDouble());
}

// A function of no use but to tell that the sums are in place.
void marker(sqlite3_context *context, int, sqlite3_value **)
{
    sqlite3_result_int(context, 1);
}

constexpr char Marker[] = "decimal_sums";

} // namespace

bool DecimalSums::install(const QSqlDatabase &database)
{
    sqlite3 *connection = SqliteHandle::of(database);
    if (!connection)
        return false;
    // A connection that has them keeps them: they cannot be replaced while
    // the connection's statements are open.
    if (SqliteHandle::hasFunction(connection, "decimal_sums()"))
        return true;
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    for (const auto &[name, value] : { std::pair{ "sum", &sumValue }, std::pair{ "total", &totalValue },
                                       std::pair{ "avg", &averageValue } }) {
        if (sqlite3_create_window_function(connection, name, 1, flags, nullptr, step, value, value, inverse,
                                           nullptr)
            != SQLITE_OK) {
            qCDebug(lcHelper).noquote() << name << "in decimals:" << sqlite3_errmsg(connection);
            return false;
        }
    }
    if (sqlite3_create_function_v2(connection, "balance", 2, flags, nullptr, nullptr, balanceStep, balanceValue,
                                   nullptr)
                != SQLITE_OK
        || sqlite3_create_function_v2(connection, "printed", 2, flags, nullptr, printedFunction, nullptr, nullptr,
                                      nullptr)
                   != SQLITE_OK
        || sqlite3_create_function_v2(connection, Marker, 0, flags, nullptr, marker, nullptr, nullptr, nullptr)
                != SQLITE_OK) {
        qCDebug(lcHelper).noquote() << Marker << sqlite3_errmsg(connection);
        return false;
    }
    return true;
}
