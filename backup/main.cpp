#include "MainWindow.h"

#include "DataDirectory.h"
#include "ImportRecovery.h"
#include "InstanceLock.h"
#include "ProgramEnd.h"
#include "TemporaryFiles.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // A file-size limit is a failed write, told as one.
    ProgramEnd::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // The main program's names, so that both share one settings store and
    // one data directory.
    QApplication::setApplicationName(QStringLiteral("Vestrano"));
    QApplication::setOrganizationName(QStringLiteral("Brovik"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    DataDirectory::prepare();
    // From here a crash leaves its log in the data directory; one that ended
    // the last run is told.
    ProgramEnd::install(DataDirectory::path(), QStringLiteral("backup"));
    // What an export that a stop cut short left: its snapshots and the
    // archive's passing file.
    TemporaryFiles::removeLeftovers();

    QTranslator translator;
    if (translator.load(QStringLiteral("qt_pl"), QStringLiteral(":/i18n")))
        QApplication::installTranslator(&translator);
    ProgramEnd::tellLastEnd(nullptr, DataDirectory::path(), QStringLiteral("backup"));

    {
        // An import that a stop cut short is finished or undone before
        // anything reads the users. Whoever holds the data directory now
        // (the main program, another import) did or does that itself.
        InstanceLock lock(InstanceLock::Holder::Import, QDir::currentPath());
        if (!lock.isRunning() && !ImportRecovery::run())
            return 1;
    }

    MainWindow window;
    window.show();
    return QApplication::exec();
}
