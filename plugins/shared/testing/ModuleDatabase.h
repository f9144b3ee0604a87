#pragma once

#include "TestDatabase.h"

#include <QScopedPointer>
#include <QString>
#include <QVariantList>

// A user database of the current schema as the default connection while it
// lives: a copy of the template brought up to date by the upgrade steps once
// per test program, then copied afresh for every fixture.
class ModuleDatabase : public TestDatabase
{
public:
    ModuleDatabase();

    // Replaces a fixture's database with a fresh one; false when it did not open.
    static bool renew(QScopedPointer<ModuleDatabase> &database);

    // The values of the first column of a query, in order.
    static QVariantList column(const QString &statement);

    // Every column of a table, row by row in id order, each row's columns
    // joined by "|", as one text; "error: <message>" when the query failed.
    static QString tableText(const QString &table);

private:
    // The upgraded template of this test program.
    static QString upgradedFile();
};
