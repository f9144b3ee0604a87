#include "DataDirectory.h"

#include "TestMain.h"

#include <QDir>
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
        const QString path = temp.path() + QStringLiteral("/a/b/Vestrano");
        QVERIFY(DataDirectory::prepare(path));
        QCOMPARE(QDir::current().canonicalPath(), QDir(path).canonicalPath());
        QVERIFY(QDir(path).exists(QStringLiteral("databases")));
        QVERIFY(QDir(path).exists(QStringLiteral("backup")));
        // A second pass over an existing directory changes nothing.
        QVERIFY(DataDirectory::prepare(path));
    }

    void aDirectoryThatCannotBeMadeCurrentIsReported()
    {
        QTemporaryDir temp;
        QFile blocker(temp.path() + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QVERIFY(QDir::setCurrent(temp.path()));
        QTest::ignoreMessage(QtDebugMsg, "dlaczego?");
        QVERIFY(!DataDirectory::prepare(blocker.fileName() + QStringLiteral("/sub")));
        // The folders then land in whatever directory is current.
        QVERIFY(QDir(temp.path()).exists(QStringLiteral("databases")));
    }
};

VESTRANO_TEST_MAIN(tst_DataDirectory)
#include "tst_datadirectory.moc"
