#include "BackupCopy.h"
#include "DataDirectory.h"

#include "FixedToday.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>

class tst_BackupCopy : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QDir(m_data.path()).removeRecursively();
        QVERIFY(DataDirectory::prepare(m_data.path()));
        QFile file(QStringLiteral("databases/user_1.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(100000, 'x'));
    }

    void copiesOfOneDayAreNumbered()
    {
        FixedToday today(QDate(2019, 12, 5));
        for (int n = 1; n <= 3; ++n) {
            const QString copy = BackupCopy::make(QStringLiteral("databases/user_1.db"),
                                                  QStringLiteral("compatibility"));
            QCOMPARE(copy, QStringLiteral("backup/compatibility_20191205_%1.db").arg(n));
            QCOMPARE(QFileInfo(copy).size(), 100000);
        }
        QCOMPARE(BackupCopy::nextPath(QStringLiteral("removed")),
                 QStringLiteral("backup/removed_20191205_1.db"));
    }

    void aCopyThatCannotBeWrittenIsReported()
    {
        QVERIFY(QDir(QStringLiteral("backup")).removeRecursively());
        QCOMPARE(BackupCopy::make(QStringLiteral("databases/user_1.db"), QStringLiteral("removed")),
                 QString());
        QCOMPARE(BackupCopy::make(QStringLiteral("databases/none.db"), QStringLiteral("removed")),
                 QString());
    }

    void aRepeatedCopyOfTheSameBytesIsTheFirstOne()
    {
        const QString source = QStringLiteral("databases/user_1.db");
        const QString reason = QStringLiteral("compatibility");
        {
            FixedToday today(QDate(2019, 12, 5));
            QCOMPARE(BackupCopy::ensure(source, reason),
                     QStringLiteral("backup/compatibility_20191205_1.db"));
            // Another reason's copy of the same bytes does not count.
            QCOMPARE(BackupCopy::ensure(source, QStringLiteral("removed")),
                     QStringLiteral("backup/removed_20191205_1.db"));
        }
        {
            FixedToday later(QDate(2019, 12, 6));
            QCOMPARE(BackupCopy::ensure(source, reason),
                     QStringLiteral("backup/compatibility_20191205_1.db"));
        }
        FixedToday today(QDate(2019, 12, 5));
        // One byte changed, the size the same: a copy of its own.
        QVERIFY(TestFiles::write(source, QByteArray(99999, 'x') + 'y'));
        QCOMPARE(BackupCopy::ensure(source, reason), QStringLiteral("backup/compatibility_20191205_2.db"));
        QCOMPARE(BackupCopy::ensure(source, reason), QStringLiteral("backup/compatibility_20191205_2.db"));
        QCOMPARE(QDir(QStringLiteral("backup")).entryList(QDir::Files).size(), 3);
        QCOMPARE(TestFiles::contents(QStringLiteral("backup/compatibility_20191205_2.db")),
                 TestFiles::contents(source));
    }

    void theNewestCopyIsTheLastWritten()
    {
        QCOMPARE(BackupCopy::newest(), QString());
        const QDateTime now = QDateTime::currentDateTime();
        for (const auto &copy : {qMakePair("removed_20191205_1.db", -3600),
                                 qMakePair("compatibility_20191206_1.db", -60),
                                 qMakePair("compatibility_20191205_1.db", -7200)}) {
            QFile file(QStringLiteral("backup/") + QLatin1String(copy.first));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.setFileTime(now.addSecs(copy.second), QFileDevice::FileModificationTime));
        }
        QCOMPARE(BackupCopy::newest(), QStringLiteral("backup/compatibility_20191206_1.db"));
    }

private:
    QTemporaryDir m_data;
};

VESTRANO_TEST_MAIN(tst_BackupCopy)
#include "tst_backupcopy.moc"
