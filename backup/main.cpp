#include "MainWindow.h"

#include "DataDirectory.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // The main program's names, so that both share one settings store and
    // one data directory.
    QApplication::setApplicationName(QStringLiteral("Vestrano"));
    QApplication::setOrganizationName(QStringLiteral("Brovik"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));

    DataDirectory::prepare();

    QTranslator translator;
    if (translator.load(QStringLiteral("qt_pl"), QStringLiteral(":/i18n")))
        QApplication::installTranslator(&translator);

    MainWindow window;
    window.show();
    return QApplication::exec();
}
