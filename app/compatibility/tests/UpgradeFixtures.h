#pragma once

#include <QString>

// Databases for the upgrade tests and benchmark, built on the default
// connection from a copy of the template.
class UpgradeFixtures
{
public:
    // Makes `data` a fresh data directory whose user_1 has a copy of the
    // template as database, open as the default connection.
    static bool useTemplate(const QString &data);
    // Turns the template into a file of the oldest version: no `details`,
    // nothing of "5.0.1" to "5.0.3", no rates of 2012, texts for booleans,
    // old limit rows, records without template flags, packaging-waste rows
    // and loose sludge targets.
    static bool makeOldestVersion();
    // Adds register records, a quarter each with the template flag 'true',
    // 'false', NULL and 0, in one transaction.
    static bool addRegisterRecords(int count);

private:
    static bool run(const QString &sql);
};
