// Times the opening of a large user database of the current version: the
// plain opening of the connection, the opening with SQLite's quick check in
// the GUI thread (as before an upgrade), and the opening as the program does
// it when no upgrade is due (the check beside the window, with a read and a
// change of the GUI thread while it runs), each the median of a few runs.

#include "compatibility/Compatibility.h"
#include "startup/DatabaseCheck.h"
#include "startup/UserDatabase.h"

#include "UpgradeFixtures.h"

#include "MessageAnswers.h"
#include "QuickCheck.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

const QString DatabasePath = QStringLiteral("databases/user_1.db");
constexpr int Records = 300000;
constexpr int Runs = 5;

QTextStream out(stdout);

void closeDefaultConnection()
{
    QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}

// Register records and their managements with the texts a register holds,
// in one transaction.
bool fillRegister()
{
    QSqlDatabase::database().transaction();
    QSqlQuery record;
    record.prepare(QStringLiteral(
            "INSERT INTO industrial_wastes(waste_id, comment, originDate, originWeight, "
            "carNumber, numberB, templateName, user_id) VALUES(?, ?, ?, ?, ?, ?, ?, 1)"));
    QSqlQuery management;
    management.prepare(QStringLiteral(
            "INSERT INTO industrial_waste_managements(date, industrialWaste_id, weight, "
            "otherNumberB, otherCarNumber, recoverySomeNumber, commentk, ownerA_id) "
            "VALUES(?, ?, ?, ?, ?, ?, ?, 1)"));
    bool ok = true;
    for (int n = 1; n <= Records && ok; ++n) {
        const QString date = QStringLiteral("2019-%1-%2")
                                     .arg(n % 12 + 1, 2, 10, QLatin1Char('0'))
                                     .arg(n % 28 + 1, 2, 10, QLatin1Char('0'));
        record.addBindValue(n % 919 + 1);
        record.addBindValue(QStringLiteral("Odpady z linii produkcyjnej nr %1, partia %2")
                                    .arg(n % 17)
                                    .arg(n));
        record.addBindValue(date);
        record.addBindValue(n * 0.37);
        record.addBindValue(QStringLiteral("WX %1").arg(10000 + n % 9000));
        record.addBindValue(QStringLiteral("KPO/%1/2019").arg(n));
        record.addBindValue(QString());
        management.addBindValue(date);
        management.addBindValue(n);
        management.addBindValue(n * 0.11);
        management.addBindValue(QStringLiteral("KPO/%1/2019").arg(n));
        management.addBindValue(QStringLiteral("WY %1").arg(20000 + n % 9000));
        management.addBindValue(QStringLiteral("R%1").arg(n % 13 + 1));
        management.addBindValue(QStringLiteral("przekazano odbiorcy %1").arg(n % 250));
        ok = record.exec() && management.exec();
    }
    return QSqlDatabase::database().commit() && ok;
}

// The median of the runs' milliseconds.
qint64 median(QList<qint64> times)
{
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// Opens the database and reads from it, then runs the check when `check` is
// given and puts its time there; the milliseconds of it all, or -1.
qint64 openDirectly(qint64 *check)
{
    QElapsedTimer timer;
    timer.start();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        database.setDatabaseName(DatabasePath);
        QSqlQuery query(database);
        if (!database.open() || !query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            return -1;
        const qint64 opened = timer.elapsed();
        if (check) {
            if (!QuickCheck::problems(database).isEmpty())
                return -1;
            *check = timer.elapsed() - opened;
        }
    }
    const qint64 ms = timer.elapsed();
    closeDefaultConnection();
    return ms;
}

// The opening as the program does it; `besides` gets the time until the
// check beside the window has ended, `read` and `write` the time a first page
// of the register and a change 0.1 s later take while the check runs.
qint64 programOpen(qint64 *besides, qint64 *read, qint64 *write)
{
    QWidget window;
    QElapsedTimer timer;
    timer.start();
    if (!UserDatabase::open(&window))
        return -1;
    const qint64 ms = timer.elapsed();
    auto *check = window.findChild<DatabaseCheck *>();
    if (!check)
        return -1;
    QElapsedTimer meanwhile;
    meanwhile.start();
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT * FROM industrial_wastes ORDER BY id DESC LIMIT 100")))
        return -1;
    while (query.next()) {
    }
    *read = meanwhile.elapsed();
    // A reader holds its lock until it ends: a change made once the check
    // has begun waits for it.
    QThread::msleep(100);
    meanwhile.restart();
    if (!query.exec(QStringLiteral("UPDATE users SET prtrCity=prtrCity WHERE id=1")))
        return -1;
    *write = meanwhile.elapsed();
    query = QSqlQuery();
    QEventLoop loop;
    QObject::connect(check, &DatabaseCheck::finished, &loop, &QEventLoop::quit);
    if (!check->isFinished())
        loop.exec();
    *besides = timer.elapsed();
    closeDefaultConnection();
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    environment.setUpApplication();
    QLoggingCategory::setFilterRules(QStringLiteral("vestrano.*.debug=false"));
    MessageAnswers answers;

    if (!UpgradeFixtures::useTemplate(environment.root() + QStringLiteral("/data")))
        return 1;
    if (!Compatibility().upgrade() || !fillRegister())
        return 1;
    closeDefaultConnection();
    out << "database " << QFileInfo(DatabasePath).size() / (1024 * 1024) << " MiB at version "
        << Compatibility::CurrentVersion << ", " << Records << " register records, " << Records
        << " managements; medians of " << Runs << " runs" << Qt::endl;

    QList<qint64> plain, checked, check, program, besides, read, write;
    for (int run = 0; run < Runs; ++run) {
        qint64 checkMs = 0;
        qint64 besidesMs = 0;
        qint64 readMs = 0;
        qint64 writeMs = 0;
        plain.append(openDirectly(nullptr));
        checked.append(openDirectly(&checkMs));
        check.append(checkMs);
        program.append(programOpen(&besidesMs, &readMs, &writeMs));
        besides.append(besidesMs);
        read.append(readMs);
        write.append(writeMs);
        if (plain.last() < 0 || checked.last() < 0 || program.last() < 0)
            return 1;
    }
    if (!answers.asked().isEmpty())
        return 1;

    out << "plain open (connection and first read):      " << median(plain) << " ms" << Qt::endl;
    out << "open with the check in the GUI thread:        " << median(checked) << " ms (check "
        << median(check) << " ms)" << Qt::endl;
    out << "open as the program does, no upgrade due:     " << median(program)
        << " ms in the GUI thread; the check beside the window ends after " << median(besides)
        << " ms" << Qt::endl;
    out << "while the check runs: first 100 register records read in " << median(read)
        << " ms, a change 0.1 s later written in " << median(write) << " ms" << Qt::endl;
    return 0;
}
