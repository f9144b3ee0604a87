/*
 * Checks where the data directory lies and what prepare() does with a path: on success it creates
 * the folders and makes the directory current, on failure it returns false with a reason and
 * leaves the files and the current directory as they were. Each test of prepare() builds its own
 * tree in a temporary directory. The failing cases run under Unprivileged, because file
 * permissions may not bind a superuser.
 */
#include "DataDirectory.h"

#include "TestFiles.h"
#include "TestMain.h"
#include "Unprivileged.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

class tst_DataDirectory : public QObject
{
    Q_OBJECT

private slots:
    void pathIsThePlatformDataLocation()
    {
        const QString path = DataDirectory::path();
        QVERIFY(path.startsWith(qEnvironmentVariable("XDG_DATA_HOME")));
        QVERIFY(path.endsWith(QStringLiteral("Brovik/Vestrano")));
    }

    void prepareCreatesTheFolders()
    {
        QTemporaryDir temp;
        // Neither a nor b exists yet, so prepare() has to create the parents too.
        const QString path = temp.path() + QStringLiteral("/a/b/Vestrano");
        QVERIFY(DataDirectory::prepare(path));
        // Canonical paths are compared, since the temporary directory may be reached through a
        // symbolic link.
        QCOMPARE(QDir::current().canonicalPath(), QDir(path).canonicalPath());
        QVERIFY(QDir(path).exists(QStringLiteral("databases")));
        QVERIFY(QDir(path).exists(QStringLiteral("backup")));
        // A second pass over an existing directory changes nothing.
        QVERIFY(DataDirectory::prepare(path));
        // Hidden entries are listed too, so a file left over from a trial write would show here.
        QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList({QStringLiteral("backup"), QStringLiteral("databases")}));
    }

    void anUnusableDirectoryIsReportedAndLeavesNoTrace_data()
    {
        QTest::addColumn<QString>("path");
        // The start of the reason expected; %1 stands for the test's folder, which does not exist
        // yet when the rows are made.
        QTest::addColumn<QString>("problem");
        // Paths below the test's folder; "file" is a file, "locked" a folder
        // that refuses new entries, "open" a usable folder.
        QTest::newRow("below a file") << "file/Vestrano" << "„%1/file” nie jest katalogiem";
        QTest::newRow("a file in its place") << "file" << "to nie jest katalog";
        QTest::newRow("in a folder that refuses new entries")
                << "locked/Vestrano" << "nie można utworzyć katalogu w „%1/locked”";
        QTest::newRow("a file in place of a folder")
                << "open/databasesfile" << "„databases” nie jest folderem";
        QTest::newRow("a folder that refuses new files")
                << "open/readonlybackup" << "nie można zapisywać plików w folderze „backup”";
    }

    void anUnusableDirectoryIsReportedAndLeavesNoTrace()
    {
        QFETCH(QString, path);
        QFETCH(QString, problem);

        QTemporaryDir temp;
        const QDir base(temp.path());
        QVERIFY(TestFiles::write(base.filePath(QStringLiteral("file")), "a file"));
        QVERIFY(TestFiles::lockFolder(base.filePath(QStringLiteral("locked"))));
        QVERIFY(base.mkpath(QStringLiteral("open/databasesfile")));
        QVERIFY(TestFiles::write(base.filePath(QStringLiteral("open/databasesfile/databases")), "x"));
        QVERIFY(base.mkpath(QStringLiteral("open/readonlybackup/databases")));
        // This folder is open to everyone, so that the case can fail only at backup, which is
        // locked next.
        QVERIFY(QFile::setPermissions(base.filePath(QStringLiteral("open/readonlybackup/databases")),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                              | QFileDevice::WriteOther | QFileDevice::ExeOther));
        QVERIFY(TestFiles::lockFolder(base.filePath(QStringLiteral("open/readonlybackup/backup"))));

        // The program may have been started from any directory: it gets
        // nothing of the data.
        QTemporaryDir started;
        // An empty folder of its own is made current, so that a file written by a relative path
        // after a failure would be found there.
        QVERIFY(QDir::setCurrent(started.path()));
        // Taken once the tree is complete and before prepare() runs, to be compared with the tree
        // after the failure.
        const QStringList before = TestFiles::tree(temp.path());

        QString why;
        // Must stand before the call: it announces a debug message that prepare() is expected to
        // print, and the test fails if none matches.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^dlaczego\\? ")));
        {
            Unprivileged user({base.filePath(path)});
            if (!user.permissionsBind())
                QSKIP("File permissions do not bind the superuser here.");
            QVERIFY(!DataDirectory::prepare(base.filePath(path), &why));
        }
        // The system's own words may follow.
        const QString expected = problem.contains(QLatin1String("%1"))
                ? problem.arg(QDir::toNativeSeparators(temp.path()))
                : problem;
        QVERIFY2(why.startsWith(expected), qPrintable(why));
        QCOMPARE(QDir::current().canonicalPath(), QDir(started.path()).canonicalPath());
        QVERIFY(QDir(started.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        QCOMPARE(TestFiles::tree(temp.path()), before);
        // The folders are unlocked at the end so that QTemporaryDir can remove them with their
        // contents.
        TestFiles::unlockFolder(base.filePath(QStringLiteral("locked")));
        TestFiles::unlockFolder(base.filePath(QStringLiteral("open/readonlybackup/backup")));
    }
};

VESTRANO_TEST_MAIN(tst_DataDirectory)
#include "tst_datadirectory.moc"
