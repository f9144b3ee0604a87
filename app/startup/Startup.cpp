#include "Startup.h"

#include "SingleInstanceGuard.h"

#include "DataDirectory.h"
#include "Settings.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTranslator>

int Startup::run(int &argc, char **argv)
{
    int code = RestartExitCode;
    while (code == RestartExitCode)
        code = runPass(argc, argv);
    return code;
}

int Startup::runPass(int &argc, char **argv)
{
    QApplication application(argc, argv);

    SingleInstanceGuard guard;
    if (guard.isRunning()) {
        // Shown before the translation is installed, as the first thing a
        // second start does.
        QMessageBox::information(nullptr, QStringLiteral("Vestrano"),
                                 QStringLiteral("Program jest już uruchomiony."));
        return 0;
    }

    QTranslator translator;
    if (translator.load(QStringLiteral("qt_pl"), QStringLiteral(":/i18n")))
        QApplication::installTranslator(&translator);

    QApplication::setApplicationName(QStringLiteral("Vestrano"));
    QApplication::setOrganizationName(QStringLiteral("Brovik"));
    QApplication::setApplicationVersion(QStringLiteral("5.16.7"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/vestrano.png")));

    DataDirectory::prepare();

    Settings settings;
    settings.beginGroup(QStringLiteral("users"));
    const bool firstRun = settings.childGroups().isEmpty();
    settings.endGroup();
    Q_UNUSED(firstRun)

    return 0;
}
