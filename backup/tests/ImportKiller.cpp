// The second process of the import's kill trial: imports an archive into a
// data directory as the backup program does and kills itself at the given
// moment, counted from 1 over every moment a kill leaves the disk
// differently: each stage of each file the import writes whole (the
// staging folder's mark, the journal, the notes beside the copies; see
// FileCopy::ReplaceStage) and each step of the import (ImportJournal's
// step hook).
//
//   importkiller <data directory> <archive> <moment> <today as yyyy-MM-dd>
//
// Prints each moment as it comes ("3 written import.journal"); when the
// import ends before the moment, prints "ended" and exits with 0 when the
// import finished, 1 otherwise. The environment (settings, temporary
// folder) is the test's, inherited.
#include "BackupImport.h"

#include "Clock.h"
#include "FileCopy.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

namespace {

std::atomic<int> moments{ 0 };
int killedAt = 0;

void reach(const QString &moment)
{
    const int count = ++moments;
    std::printf("%d %s\n", count, qPrintable(moment));
    std::fflush(stdout);
    if (count != killedAt)
        return;
#ifdef Q_OS_UNIX
    ::kill(::getpid(), SIGKILL);
#endif
    std::_Exit(9);
}

void reachStage(FileCopy::ReplaceStage stage, const QString &path)
{
    static const char *const names[] = { "opened", "written", "synced", "renamed" };
    reach(QLatin1String(names[int(stage)]) + QLatin1Char(' ') + QDir().relativeFilePath(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    TestEnvironment::setUpApplication();
    if (argc != 5 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1])))
        return 2;
    killedAt = std::atoi(argv[3]);
    Clock::setToday(QDate::fromString(QString::fromLatin1(argv[4]), Qt::ISODate));
    FileCopy::setReplaceStageHook(reachStage);

    BackupImport import;
    import.setStepHook([](const QString &step) {
        reach(step);
        return true;
    });
    bool finished = false;
    if (import.open(QString::fromLocal8Bit(argv[2])) == BackupArchive::Status::Read
            && import.stage())
        finished = import.replace() == ImportJournal::Outcome::Finished;
    std::puts("ended");
    return finished ? 0 : 1;
}
