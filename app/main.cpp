#include "startup/Startup.h"

#include "ProgramEnd.h"

#include <QLocale>

int main(int argc, char *argv[])
{
    // A file-size limit is a failed write, told as one.
    ProgramEnd::ignoreFileSizeSignal();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    return Startup::run(argc, argv);
}
