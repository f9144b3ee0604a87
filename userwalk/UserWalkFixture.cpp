// Lays out the installation the user walks start the program on: the data
// folder and the settings store of the environment it runs in (HOME and the
// XDG folders of the walk), one program user, "Administrator", whose
// database holds a register as large users keep it:
//
//   userwalk_fixture [records] [shape]
//
// The register has `records` records (700 unless given) of the year before
// the walks' own, every one naming a sender, a receiver and a carrier of
// 300 owners whose names are 200 characters long, notes of 200 characters
// on every fifth record, twenty wastes, and as many rows in every other
// module's tables (contracts numbered "U/<number>/<year>"); every table the register leaves empty gets the full
// fixture's rows (FullFixture), so that every catalogue has rows to walk.
// Every identifier, code and number then holds the longest
// value its field takes (LongestValues), so that a list that cuts one
// shows it. Two records of the earliest days are templates of the register,
// so that a record made from one falls far from the rows the list shows.
// A shape named (BenchShape::names(), e.g. "x5", the heavy records) gives
// the register that shape in place of the walks' own, for a walk that needs
// a list whose reading takes a moment. Exits with 1, the reason on the
// error output, when something could not be written.
#include "BenchDatabase.h"
#include "BenchShape.h"
#include "DataDirectory.h"
#include "FullFixture.h"
#include "Installation.h"
#include "LongestValues.h"
#include "UserSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>

namespace {

int fail(const QString &reason)
{
    std::fprintf(stderr, "userwalk_fixture: %s\n", qPrintable(reason));
    return 1;
}

BenchShape shape()
{
    BenchShape shape;
    shape.seed = 122;
    shape.name = QStringLiteral("userwalk");
    shape.owners = 300;
    shape.namedOwners = 300;
    shape.parties = 3;
    shape.days = 365;
    shape.wastes = 20;
    shape.communes = 20;
    shape.nameLength = 200;
    shape.fullNames = true;
    shape.noteLength = 200;
    shape.noteEvery = 5;
    shape.invoiceItems = 4;
    return shape;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vestrano"));
    QCoreApplication::setOrganizationName(QStringLiteral("Brovik"));
    const int records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 700;
    if (records < 1)
        return fail(QStringLiteral("the records must be a positive number"));
    BenchShape registerShape = shape();
    if (argc > 2) {
        registerShape = BenchShape::named(QString::fromLocal8Bit(argv[2]));
        if (registerShape.name.isEmpty())
            return fail(QStringLiteral("no shape is named %1 (%2)")
                                .arg(QString::fromLocal8Bit(argv[2]), BenchShape::names().join(QStringLiteral(", "))));
    }

    const QString data = DataDirectory::path();
    if (!Installation::reset(data))
        return fail(QStringLiteral("the data folder %1 could not be prepared").arg(data));
    const QString database = QStringLiteral("databases/user_1.db");
    const UserSettings user(QStringLiteral("user_1"));
    user.setName(QStringLiteral("Administrator"));
    user.setDatabase(database);

    QString error;
    const QString path = QDir(data).filePath(database);
    if (!BenchDatabase::create(path, records, &error, registerShape))
        return fail(error);
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    if (!BenchDatabase::open(path))
        return fail(QStringLiteral("the database %1 could not be opened").arg(path));
    if (!FullFixture::fill())
        return fail(QStringLiteral("the rows of the other tables could not be written"));
    if (!LongestValues::apply())
        return fail(QStringLiteral("the longest values could not be written"));
    // Contracts numbered as the users number them: kind, number and year.
    QSqlQuery numbers;
    if (!numbers.exec(QStringLiteral("UPDATE contracts SET name = 'U/' || id || '/2025'")))
        return fail(numbers.lastError().text());
    QSqlQuery templates;
    if (!templates.exec(QStringLiteral(
                "UPDATE industrial_wastes SET template = 1, templateName = 'Szablon ' || id "
                "WHERE id IN (SELECT id FROM industrial_wastes ORDER BY originDate, id LIMIT 2)")))
        return fail(templates.lastError().text());
    QSqlDatabase::database().close();
    std::printf("%s\n", qPrintable(path));
    return 0;
}
