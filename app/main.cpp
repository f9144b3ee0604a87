#include "startup/Startup.h"

#include <QLocale>

int main(int argc, char *argv[])
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    return Startup::run(argc, argv);
}
