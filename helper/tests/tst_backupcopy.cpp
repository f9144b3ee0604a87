#include "BackupCopy.h"
#include "DataDirectory.h"

#include "FixedToday.h"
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

private:
    QTemporaryDir m_data;
};

VESTRANO_TEST_MAIN(tst_BackupCopy)
#include "tst_backupcopy.moc"
