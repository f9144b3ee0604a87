#pragma once

#include "FixedToday.h"
#include "ModuleDatabase.h"

#include <QScopedPointer>
#include <QStringList>

// A fresh module database for one test function, with "today" fixed at
// 31 March 2025 so that the sections' default period is the year 2024.
class SectionFixture
{
public:
    // Opens a fresh database and runs the statements; false when either fails.
    bool open(const QStringList &statements)
    {
        m_today.reset(new FixedToday(QDate(2025, 3, 31)));
        return ModuleDatabase::renew(m_database) && ModuleDatabase::run(statements);
    }

    void close()
    {
        m_today.reset();
        m_database.reset();
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
};
