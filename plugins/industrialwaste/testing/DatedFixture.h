#pragma once

#include "FixedToday.h"
#include "ModuleDatabase.h"

#include <QDate>
#include <QScopedPointer>
#include <QStringList>

// A fresh module database for one test function, with "today" fixed, filled
// by the test's statements.
class DatedFixture
{
public:
    // Fixes today, opens a fresh database and runs the statements; false
    // when either fails.
    bool open(const QDate &today, const QStringList &statements)
    {
        m_today.reset(new FixedToday(today));
        return ModuleDatabase::renew(m_database) && ModuleDatabase::run(statements);
    }

    void close()
    {
        m_database.reset();
        m_today.reset();
    }

private:
    QScopedPointer<FixedToday> m_today;
    QScopedPointer<ModuleDatabase> m_database;
};
