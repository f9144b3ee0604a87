#include "StatementProfile.h"

#include "SqliteHandle.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>

StatementProfile::StatementProfile(const QSqlDatabase &database)
{
    m_handle = SqliteHandle::of(database);
    if (m_handle)
        sqlite3_trace_v2(m_handle, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &StatementProfile::traced, this);
}

StatementProfile::~StatementProfile()
{
    if (m_handle)
        sqlite3_trace_v2(m_handle, 0, nullptr, nullptr);
}

void StatementProfile::restart()
{
    m_statements = 0;
    m_nanoseconds = 0;
    m_running.clear();
    m_runs.clear();
    m_times.clear();
    m_texts.clear();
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
    const QList<QString> texts = byTime(m_times);
    if (texts.isEmpty())
        return QString();
    const QString &text = texts.first();
    return QStringLiteral("%1 s %2× %3")
            .arg(double(m_times.value(text)) / 1e9, 0, 'f', 3)
            .arg(m_runs.value(text))
            .arg(text.simplified().left(90));
}

QString StatementProfile::slowestWhole(int count) const
{
    QString lines;
    for (const QString &text : byTime(m_times).mid(0, count))
        lines += QStringLiteral("%1\t%2\t%3\n")
                         .arg(double(m_times.value(text)) / 1e9, 0, 'f', 3)
                         .arg(m_runs.value(text))
                         .arg(text.simplified());
    return lines;
}

QString StatementProfile::mostRun() const
{
    QString text;
    int most = 0;
    for (auto run = m_runs.cbegin(); run != m_runs.cend(); ++run) {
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
    auto *profile = static_cast<StatementProfile *>(context);
    if (type == SQLITE_TRACE_STMT) {
        // A trigger's program reports itself as a comment: it belongs to
        // the statement that fired it.
        const char *text = static_cast<const char *>(detail);
        if ((text && qstrncmp(text, "--", 2) == 0) || profile->m_running.contains(statement))
            return 0;
        profile->m_running.insert(statement, profile->m_running.isEmpty());
        ++profile->m_statements;
        const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
        ++profile->m_runs[sql];
        profile->m_texts.insert(statement, sql);
    } else if (type == SQLITE_TRACE_PROFILE) {
        const auto found = profile->m_running.constFind(statement);
        if (found == profile->m_running.cend())
            return 0;
        const qint64 nanoseconds = *static_cast<const qint64 *>(detail);
        if (found.value())
            profile->m_nanoseconds += nanoseconds;
        profile->m_times[profile->m_texts.take(statement)] += nanoseconds;
        profile->m_running.erase(found);
    }
    return 0;
}
