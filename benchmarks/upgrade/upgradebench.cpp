// Times the database upgrade: a copy of the template from its version to the
// current one, and files of the oldest version holding many register records
// through all steps, each beside a plain copy of the same file.

#include "compatibility/Compatibility.h"

#include "UpgradeFixtures.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QTextStream>

#include <cstdio>

namespace {

const QString DatabasePath = QStringLiteral("databases/user_1.db");
const QString Connection = QLatin1String(QSqlDatabase::defaultConnection);

QTextStream out(stdout);

bool openDatabase()
{
    QSqlDatabase db = QSqlDatabase::contains(Connection)
            ? QSqlDatabase::database(Connection, false)
            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(DatabasePath);
    return db.open();
}

// Times a plain copy of the database file, then the upgrade of the file.
bool measure(const QString &label)
{
    QSqlDatabase::database().close();
    const qint64 size = QFileInfo(DatabasePath).size();
    QElapsedTimer timer;
    timer.start();
    if (!QFile::copy(DatabasePath, QStringLiteral("databases/plain_copy.db")))
        return false;
    const qint64 copyMs = timer.elapsed();
    QFile::remove(QStringLiteral("databases/plain_copy.db"));

    if (!openDatabase())
        return false;
    Compatibility compatibility;
    const QString from = compatibility.version();
    timer.restart();
    compatibility.upgrade();
    const qint64 upgradeMs = timer.elapsed();
    out << qSetFieldWidth(34) << Qt::left << label << qSetFieldWidth(0)
        << from << " -> " << compatibility.version() << ": upgrade " << upgradeMs << " ms, plain copy "
        << copyMs << " ms (" << size / 1024 << " KiB)" << Qt::endl;
    return compatibility.version() == Compatibility::CurrentVersion;
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QCoreApplication app(argc, argv);
    environment.setUpApplication();
    // The debug lines of the steps are not what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("vestrano.*.debug=false"));
    const QString data = environment.root() + QStringLiteral("/data");

    if (!UpgradeFixtures::useTemplate(data) || !measure(QStringLiteral("template")))
        return 1;

    for (int records : {25000, 50000, 100000}) {
        if (!UpgradeFixtures::useTemplate(data) || !UpgradeFixtures::makeOldestVersion()
                || !UpgradeFixtures::addRegisterRecords(records)
                || !measure(QStringLiteral("oldest version, %1 records").arg(records)))
            return 1;
    }
    QSqlDatabase::database(Connection, false).close();
    return 0;
}
