/*
 * Counts the SQL statements a connection runs and the time they take, and formats the totals as
 * text. SQLite calls traced when a statement starts and again when it finishes, and both calls
 * meet in the shared Counts, keyed by statement pointer while it runs and by SQL text afterwards.
 * Runs are counted at the start and times at the finish, so a statement still running already
 * shows in mostRun but not yet in slowest.
 */
#include "StatementProfile.h"

#include <sqlite3.h>

#include <algorithm>

StatementProfile::StatementProfile(const QSqlDatabase &database)
    : m_counts(std::make_shared<Counts>())
    , m_hook(database, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &StatementProfile::traced, m_counts)
{
}

// Empties the object in place, because the hook holds the same one. A statement running meanwhile
// is forgotten, and its finish is then ignored.
void StatementProfile::restart()
{
    *m_counts = Counts();
}

namespace {

// The texts of the statements by the time they took, longest first.
QList<QString> byTime(const QHash<QString, qint64> &times)
{
    QList<QString> texts = times.keys();
    std::sort(texts.begin(), texts.end(), [&times](const QString &one, const QString &other) {
        return times.value(one) > times.value(other);
    });
    return texts;
}

} // namespace

QString StatementProfile::slowest() const
{
    const QList<QString> texts = byTime(m_counts->times);
    if (texts.isEmpty())
        return QString();
    const QString &text = texts.first();
    // The SQL goes in last, so a "%1" within it is not taken for a placeholder.
    return QStringLiteral("%1 s %2× %3")
            .arg(double(m_counts->times.value(text)) / 1e9, 0, 'f', 3)
            .arg(m_counts->runs.value(text))
            .arg(text.simplified().left(90));
}

QString StatementProfile::slowestWhole(int count) const
{
    QString lines;
    for (const QString &text : byTime(m_counts->times).mid(0, count))
        lines += QStringLiteral("%1\t%2\t%3\n")
                         .arg(double(m_counts->times.value(text)) / 1e9, 0, 'f', 3)
                         .arg(m_counts->runs.value(text))
                         .arg(text.simplified());
    return lines;
}

QString StatementProfile::mostRun() const
{
    QString text;
    int most = 0;
    for (auto run = m_counts->runs.cbegin(); run != m_counts->runs.cend(); ++run) {
        if (run.value() > most) {
            most = run.value();
            text = run.key();
        }
    }
    if (most == 0)
        return QString();
    return QStringLiteral("%1× %2").arg(most).arg(text.simplified().left(90));
}

int StatementProfile::traced(unsigned type, void *context, void *statement, void *detail)
{
    auto *profile = static_cast<Counts *>(context);
    if (type == SQLITE_TRACE_STMT) {
        // A trigger's program reports itself as a comment: it belongs to
        // the statement that fired it.
        const char *text = static_cast<const char *>(detail);
        if ((text && qstrncmp(text, "--", 2) == 0) || profile->running.contains(statement))
            return 0;
        // The value is worked out before the insert, so it is true just for a statement started
        // with none running.
        profile->running.insert(statement, profile->running.isEmpty());
        ++profile->statements;
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
        ++profile->runs[sql];
        profile->texts.insert(statement, sql);
    } else if (type == SQLITE_TRACE_PROFILE) {
        const auto found = profile->running.constFind(statement);
        if (found == profile->running.cend())
            return 0;
        const qint64 nanoseconds = *static_cast<const qint64 *>(detail);
        if (found.value())
            profile->nanoseconds += nanoseconds;
        // Inner statements add here too: a 5 ms statement with a 2 ms one inside gives 5 ms to the
        // total, but 5 and 2 to their texts.
        profile->times[profile->texts.take(statement)] += nanoseconds;
        profile->running.erase(found);
    }
    return 0;
}
