// The second process of the export's kill trials: exports the users of a
// data directory into an archive as the backup program does and, at the first
// bytes copied into the archive (its passing file beside the destination and
// a snapshot in the temporary folder both on the disk), prints "copying" and
// waits until the test kills it (or its input ends).
//
//   exportkiller <data directory> <archive>
//
// The environment (settings, temporary folder) is the test's, inherited.
#include "BackupExport.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestEnvironment::setUpApplication();
    if (argc != 3 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    BackupExport backup;
    backup.write(QString::fromLocal8Bit(argv[2]), [](qint64 done, qint64) {
        if (done <= 0)
            return;
        std::puts("copying");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        std::_Exit(3);
    });
    return 1;
}
