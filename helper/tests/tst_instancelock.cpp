#include "DataDirectory.h"
#include "InstanceLock.h"

#include "OtherProgram.h"
#include "TestMain.h"

#include <QDir>
#include <QTemporaryDir>

using Holder = InstanceLock::Holder;

class tst_InstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(QDir(m_data.path()).removeRecursively());
    }

    void oneHolderAtATime_data()
    {
        QTest::addColumn<Holder>("first");
        QTest::addColumn<Holder>("second");
        QTest::newRow("main program, then the main program") << Holder::MainProgram
                                                             << Holder::MainProgram;
        QTest::newRow("main program, then an import") << Holder::MainProgram << Holder::Import;
        QTest::newRow("import, then the main program") << Holder::Import << Holder::MainProgram;
        QTest::newRow("import, then an import") << Holder::Import << Holder::Import;
    }

    // Whoever comes second is refused and told who holds the directory; a
    // restart takes the lock again once it is released.
    void oneHolderAtATime()
    {
        QFETCH(Holder, first);
        QFETCH(Holder, second);
        InstanceLock holder(first, dataPath());
        QVERIFY(!holder.isRunning());
        QVERIFY(holder.isHeld());
        // The data directory is made for the lock when missing.
        QVERIFY(QFile::exists(dataPath() + QLatin1Char('/') + InstanceLock::fileName()));

        InstanceLock late(second, dataPath());
        QVERIFY(late.isRunning());
        QCOMPARE(late.holder(), first);
        QVERIFY(!late.isHeld());
        // Asking twice changes nothing.
        QVERIFY(late.isRunning());

        holder.release();
        QVERIFY(!QFile::exists(dataPath() + QLatin1Char('/') + InstanceLock::fileName()));
        QVERIFY(!late.isRunning());
        QVERIFY(late.isHeld());
        QVERIFY(holder.isRunning());
        QCOMPARE(holder.holder(), second);
    }

    // The lock lies in the data directory: another process with a temporary
    // folder of its own is seen all the same, another data directory is not.
    void anotherProcessWithAnotherTemporaryFolder()
    {
        OtherProgram other(dataPath(), QStringLiteral("main"));
        QVERIFY(other.holds());
        InstanceLock lock(Holder::MainProgram, dataPath());
        QVERIFY(lock.isRunning());
        QCOMPARE(lock.holder(), Holder::MainProgram);

        // Another data directory is another installation; this process's
        // lock there holds the other process off in turn.
        QTemporaryDir elsewhere;
        InstanceLock there(Holder::MainProgram, elsewhere.path());
        QVERIFY(!there.isRunning());
        OtherProgram refused(elsewhere.path(), QStringLiteral("main"));
        QVERIFY(!refused.holds());
    }

    // A holder that was killed leaves its lock file; the next start takes it
    // over, however long ago that was written.
    void aDeadHoldersLockIsTakenOver()
    {
        OtherProgram other(dataPath(), QStringLiteral("import"));
        QVERIFY(other.holds());
        InstanceLock lock(Holder::MainProgram, dataPath());
        QVERIFY(lock.isRunning());
        QCOMPARE(lock.holder(), Holder::Import);
        other.kill();
        QVERIFY(QFile::exists(dataPath() + QLatin1Char('/') + InstanceLock::fileName()));
        QVERIFY(!lock.isRunning());
        QVERIFY(lock.isHeld());
    }

    // A living holder keeps its lock however long it runs.
    void aLongRunningHolderKeepsItsLock()
    {
        OtherProgram other(dataPath(), QStringLiteral("main"));
        QVERIFY(other.holds());
        QFile file(dataPath() + QLatin1Char('/') + InstanceLock::fileName());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                 QFileDevice::FileModificationTime));
        file.close();
        QVERIFY(InstanceLock(Holder::MainProgram, dataPath()).isRunning());
    }

    void theProgramsDataDirectoryByDefault()
    {
        InstanceLock lock(Holder::MainProgram);
        QVERIFY(!lock.isRunning());
        QVERIFY(QFile::exists(DataDirectory::path() + QLatin1Char('/') + InstanceLock::fileName()));
    }

private:
    QString dataPath() const { return m_data.filePath(QStringLiteral("Vestrano")); }

    QTemporaryDir m_data;
};

VESTRANO_TEST_MAIN(tst_InstanceLock)
#include "tst_instancelock.moc"
