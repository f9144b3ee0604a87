#pragma once

#include "helper_global.h"

#include <QString>

class QSqlError;

// The statements that failed, counted per thread: every failure SQLite
// reports to its own log (a missing table or column, a refused access, a
// damaged file, a failing or full disk, an interrupted statement), through
// any connection and any statement, however the statement's own failure was
// handled, and the failures the program records beside them (a lock it gave
// up waiting for, which SQLite does not log). Work that reads the database
// tells afterwards whether a statement failed: "nothing found" and "could
// not be read" are told apart.
//
// sentence() gives the user the reason in Polish, one mapping for every
// part of the program.
class HELPER_EXPORT DatabaseErrors
{
public:
    // Takes SQLite's log and puts SqliteFullFolder's layer under the
    // connections; must run before the process's first connection opens.
    // False when SQLite had started already: only the failures recorded
    // through record() are counted then. A full disk's failure is recorded
    // with the folder that lacked room (a temporary folder told apart), and
    // sentence() names it.
    static bool install();
    // The failures this thread has met since the process began.
    static quint64 count();
    // The driver's (or SQLite's) text of this thread's last failure.
    static QString lastText();
    // SQLite's primary result code of this thread's last failure (0 unknown).
    static int lastCode();
    // Counts a failure met on this thread: a failed statement's error, or
    // SQLite's result code and text. Recording one SQLite logged as well
    // does no harm: the count grows either way, the text is the clearer one.
    static void record(const QSqlError &error);
    static void record(int code, const QString &text);

    // SQLite's primary result code of a driver's error; 0 when it has none.
    static int code(const QSqlError &error);
    // Why a statement failed, for the user: a whole Polish sentence (or two)
    // for SQLite's result code and error text.
    static QString sentence(int code, const QString &text);
    static QString sentence(const QSqlError &error);

    // While one lives, it keeps the first failure its thread meets: the
    // cause, where the statements after it fail in turn for want of what it
    // would have made.
    class HELPER_EXPORT Watch
    {
    public:
        Watch();
        ~Watch();
        Watch(const Watch &) = delete;
        Watch &operator=(const Watch &) = delete;

        bool failed() const { return m_failed; }
        // SQLite's primary result code (0 unknown) and text of the first failure.
        int code() const { return m_code; }
        QString text() const { return m_text; }

    private:
        friend class DatabaseErrors;
        void note(int code, const QString &text);

        Watch *m_outer;
        bool m_failed = false;
        int m_code = 0;
        QString m_text;
    };

    // While one lives, the failures SQLite logs on its thread are not
    // counted: for a statement whose failure the caller expects and
    // handles itself (dropping a table another statement still reads).
    class HELPER_EXPORT Expected
    {
    public:
        Expected();
        ~Expected();
        Expected(const Expected &) = delete;
        Expected &operator=(const Expected &) = delete;
    };
};
