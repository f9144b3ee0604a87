// Makes the program's data for a walk of the built program under a window
// system (scripts/clickswhileatwork.sh), in the settings and data folders
// the program finds in the environment it runs in: the one program user
// "user_1", working in the module named, whose database is a generated
// register of that many records (BenchDatabase, the real shape).
//
//   registerfile <records> <module>

#include "BenchDatabase.h"
#include "TestUser.h"
#include "UserSettings.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vestrano"));
    QApplication::setOrganizationName(QStringLiteral("Brovik"));
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    bool number = false;
    const int records = arguments.value(1).toInt(&number);
    if (arguments.size() != 3 || !number || records < 1) {
        out << "usage: registerfile <records> <module>" << Qt::endl;
        return 2;
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    prepareUser(data);
    UserSettings(QStringLiteral("user_1")).setModule(arguments.at(2));
    const QString database = QDir(data).filePath(QStringLiteral("databases/user_1.db"));
    QString error;
    if (!BenchDatabase::create(database, records, &error, BenchDatabase::Shape::Real)) {
        out << "the register could not be made: " << error << Qt::endl;
        return 1;
    }
    out << database << Qt::endl;
    return 0;
}
