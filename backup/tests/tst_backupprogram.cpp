#include "BackupFixture.h"

#include "DataDirectory.h"
#include "ProgramEnd.h"
#include "WriteFailure.h"

#include "ChildProgram.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>


// The built backup program as a user runs it: started with the signal
// dispositions a user's program starts with, driven from inside by what a
// user does (ProgramDriver).
class tst_BackupProgram : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(BackupFixture::reset(DataDirectory::path())); }

    // Under a file-size limit (as `ulimit -f` sets it) an archive that
    // outgrows it is a failed write, told with the limit; the program goes
    // on and ends as the user ends it, the earlier archive as it was and
    // nothing of the export left beside it or in the temporary folder.
    void aFileSizeLimitIsToldAndTheProgramGoesOn()
    {
        // Each database within the limit, the archive of both past it; the
        // limit (about 700 KiB) above what a sanitized build's program needs
        // to start (ChildProgram::smallestFileSizeLimit).
        const QByteArray database = BackupFixture::database(QString(100, QLatin1Char('x')), 4000);
        for (const QString &key : { QStringLiteral("user_1"), QStringLiteral("user_2") }) {
            QVERIFY(BackupFixture::addUser(key, key, QStringLiteral("databases/%1.db").arg(key), database));
        }
        const qint64 limit = database.size() * 3 / 2;
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("kopia.backup"));
        const QByteArray earlier("an earlier archive");
        QVERIFY(TestFiles::write(target, earlier));

        ChildProgram program(QStringLiteral(BACKUP_PROGRAM));
        program.setDriver(QStringLiteral(BACKUP_EXPORT_DRIVER));
        program.setEnvironment(QStringLiteral("VESTRANO_DRIVER_FILE"), target);
        program.setFileSizeLimit(limit);
        QVERIFY(program.start());
        QVERIFY2(program.waitForEnd(120000), qPrintable(program.lines().join(QLatin1Char('\n'))));
        const QStringList lines = program.lines();
        QVERIFY2(program.endedNormally() && program.exitCode() == 0,
                 qPrintable(program.end() + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))));
        // The file dialog asks whether to replace the earlier archive; then
        // the failure is told.
        const QStringList messages = lines.filter(QRegularExpression(QStringLiteral("^message: ")));
        QCOMPARE(messages.size(), 2);
        QCOMPARE(messages.last(),
                 QStringLiteral("message: Nie udało się zapisać kopii zapasowej w pliku %1. Błąd zapisu: plik "
                                "przekroczył największy rozmiar, na jaki system pozwala temu programowi (%2).")
                         .arg(QDir::toNativeSeparators(target), WriteFailure::size(limit)));
        QVERIFY(lines.contains(QStringLiteral("done")));
        QCOMPARE(TestFiles::contents(target), earlier);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ QStringLiteral("kopia.backup") });
        QCOMPARE(QDir(program.temporaryFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The program ended by a crash leaves the signal and a backtrace in its
    // log in the data directory, and its next start says so, naming the log.
    void aCrashIsLoggedAndToldAtTheNextStart_data() { ChildProgram::addCrashRows(); }

    void aCrashIsLoggedAndToldAtTheNextStart()
    {
        QFETCH(int, signal);
        QFETCH(QString, name);
        QFETCH(QString, words);
        const QString log = ProgramEnd::logPath(DataDirectory::path(), QStringLiteral("backup"));
        {
            ChildProgram program(QStringLiteral(BACKUP_PROGRAM));
            QVERIFY(program.start());
            QVERIFY2(program.crashBy(signal), qPrintable(program.end()));
        }
        const QString lack = ChildProgram::lackOfCrashLog(log, signal, name);
        QVERIFY2(lack.isEmpty(), qPrintable(lack));
        const QString logged = QString::fromUtf8(TestFiles::contents(log));

        ChildProgram next(QStringLiteral(BACKUP_PROGRAM));
        next.setDriver(QStringLiteral(BACKUP_EXPORT_DRIVER));
        QVERIFY(next.start());
        QVERIFY(next.waitForEnd(60000));
        const QStringList lines = next.lines();
        QVERIFY2(next.endedNormally() && next.exitCode() == 0, qPrintable(next.end()));
        const QStringList messages = lines.filter(QRegularExpression(QStringLiteral("^message: ")));
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().startsWith(QStringLiteral("message: Poprzednie")));
        const QRegularExpressionMatch match = ChildProgram::crashTold(words).match(messages.first());
        QVERIFY2(match.hasMatch(), qPrintable(messages.first()));
        QCOMPARE(QString::fromUtf8(TestFiles::contents(QDir::fromNativeSeparators(match.captured(1)))), logged);
        QVERIFY(!QFileInfo::exists(log));
    }
};

VESTRANO_TEST_MAIN(tst_BackupProgram)
#include "tst_backupprogram.moc"
