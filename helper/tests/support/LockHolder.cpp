// The other program of the tests that run two programs on one data
// directory: holds the directory's lock (InstanceLock) as the main program
// or an importing or exporting backup program does, in a process of its own, until its
// standard input closes or it is killed.
//
//   lockholder <data directory> main|import|export
//
// Prints "held" once it holds the lock, "refused" (exit code 2) when another
// holds it.
#include "InstanceLock.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 1;
    const QByteArray name(argv[2]);
    const InstanceLock::Holder role = name == "import" ? InstanceLock::Holder::Import
            : name == "export"                         ? InstanceLock::Holder::Export
                                                       : InstanceLock::Holder::MainProgram;
    InstanceLock lock(role, QString::fromLocal8Bit(argv[1]));
    if (lock.isRunning()) {
        std::puts("refused");
        return 2;
    }
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
