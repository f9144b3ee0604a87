/*
 * Gives SQL the same lower-casing that typed text gets: install() registers foldFunction() on one
 * SQLite connection, and needed() tells whether a search has to compare folded texts at all. The
 * registration belongs to the connection, so each one needs its own install() before its
 * statements call fold().
 */
#include "SearchFold.h"

#include "Filter.h"
#include "Logging.h"
#include "SqliteHandle.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace {

void foldFunction(sqlite3_context *context, int, sqlite3_value **values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(values[0]));
    // Asked for after sqlite3_value_text(), which may convert the value to UTF-8: the count is
    // then that of the converted text.
    const int bytes = sqlite3_value_bytes(values[0]);
    QByteArray folded(text, bytes);
    bool ascii = true;
    for (char &c : folded) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    // The loop stopped at the first byte of 0x80 or above with the rest still unlowered, so the
    // whole is made anew from the original bytes: "ABĆ" leaves the loop as "abĆ" and becomes "abć"
    // here.
    if (!ascii)
        folded = SearchFold::fold(QString::fromUtf8(text, bytes)).toUtf8();
    // The array dies when this function returns, so SQLITE_TRANSIENT makes SQLite take its own
    // copy.
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

bool asciiOnly(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

QString SearchFold::fold(const QString &text)
{
    return text.toLower();
}

bool SearchFold::install(const QSqlDatabase &database)
{
    sqlite3 *connection = SqliteHandle::of(database);
    if (!connection)
        return false;
    // A connection that has the function keeps it: it cannot be replaced
    // while the connection's statements are open.
    if (SqliteHandle::hasFunction(connection, "fold(NULL)"))
        return true;
    const int result = sqlite3_create_function_v2(connection, "fold", 1,
                                                  SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                                  foldFunction, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        qCDebug(lcHelper).noquote() << "fold:" << sqlite3_errmsg(connection);
        return false;
    }
    return true;
}

bool SearchFold::needed(int type, const QString &text)
{
    // "12/3" equals both its lower and its upper form, so no folding is needed; "abc" differs from
    // "ABC", so it is.
    if (type == Filter::Exactly)
        return text != fold(text) || text != text.toUpper();
    return !asciiOnly(text);
}
