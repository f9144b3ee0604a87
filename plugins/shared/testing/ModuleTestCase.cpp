/*
 * Renews the database before running the fixture's statements, and clears the session's unsaved
 * mark before releasing that database.
 */
#include "ModuleTestCase.h"

#include "Session.h"

#include <QTest>

QStringList ModuleTestCase::fixture() const
{
    return {};
}

void ModuleTestCase::init()
{
    QVERIFY(ModuleDatabase::renew(m_database));
    QVERIFY(ModuleDatabase::run(fixture()));
}

void ModuleTestCase::cleanup()
{
    Session::instance().setUnsavedChanges(false);
    m_database.reset();
}
