/*
 * Checks how copies of a database file are numbered, reused, refused and chosen as the newest,
 * with real files in a temporary directory. init() rebuilds that directory before each test and
 * puts a source of 100000 bytes in it; the relative paths hold because DataDirectory::prepare()
 * makes the directory current. FixedToday sets the date that goes into a copy's name, while the
 * newest copy is told by the file times that the test sets itself.
 */
#include "BackupCopy.h"
#include "DataDirectory.h"

#include "FixedToday.h"
#include "TestFiles.h"
#include "TestMain.h"

#include <QDir>

#include <numeric>

class tst_BackupCopy : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The whole directory goes, so that no copy left by an earlier test shifts the numbers the
        // next one expects.
        QDir(m_data.path()).removeRecursively();
        QVERIFY(DataDirectory::prepare(m_data.path()));
        QFile file(QStringLiteral("databases/user_1.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bytes reach the disk when the file closes at the end of init(), before a test copies
        // it.
        file.write(QByteArray(100000, 'x'));
    }

    void copiesOfOneDayAreNumbered()
    {
        FixedToday today(QDate(2019, 12, 5));
        for (int n = 1; n <= 3; ++n) {
            // The progress is told every byte written, in pieces.
            QList<qint64> told;
            const QString copy = BackupCopy::make(QStringLiteral("databases/user_1.db"),
                                                  QStringLiteral("compatibility"), BackupCopy::Owner(), nullptr,
                                                  [&told](qint64 bytes) { told.append(bytes); });
            QCOMPARE(copy, QStringLiteral("backup/compatibility_20191205_%1.db").arg(n));
            QCOMPARE(QFileInfo(copy).size(), 100000);
            // The start value is a qint64 because std::accumulate adds in the type of that value.
            QCOMPARE(std::accumulate(told.cbegin(), told.cend(), qint64(0)), qint64(100000));
        }
        // Numbers run separately for each reason: three compatibility copies of this day exist,
        // yet the first removed one still gets 1.
        QCOMPARE(BackupCopy::nextPath(QStringLiteral("removed")),
                 QStringLiteral("backup/removed_20191205_1.db"));
    }

    void aCopyThatCannotBeWrittenIsReported()
    {
        QVERIFY(QDir(QStringLiteral("backup")).removeRecursively());
        // A failure comes back as an empty path, first with no folder to write to, then with a
        // source that does not exist.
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
            // A day later the same bytes still give the copy of the 5th: the contents decide, not
            // the date, so no file dated the 6th appears.
            FixedToday later(QDate(2019, 12, 6));
            QCOMPARE(BackupCopy::ensure(source, reason),
                     QStringLiteral("backup/compatibility_20191205_1.db"));
        }
        FixedToday today(QDate(2019, 12, 5));
        // One byte changed, the size the same: a copy of its own.
        QVERIFY(TestFiles::write(source, QByteArray(99999, 'x') + 'y'));
        // Number 1 of this day is taken by the old bytes, so the changed file gets 2; the second
        // call finds that copy and adds none.
        QCOMPARE(BackupCopy::ensure(source, reason), QStringLiteral("backup/compatibility_20191205_2.db"));
        QCOMPARE(BackupCopy::ensure(source, reason), QStringLiteral("backup/compatibility_20191205_2.db"));
        // Five calls of ensure() leave three copies: compatibility 1 and 2, and removed 1. The
        // filter keeps other files in the folder out of the count.
        QCOMPARE(QDir(QStringLiteral("backup")).entryList({ QStringLiteral("*.db") }, QDir::Files).size(),
                 3);
        QCOMPARE(TestFiles::contents(QStringLiteral("backup/compatibility_20191205_2.db")),
                 TestFiles::contents(source));
    }

    // The copy offered is the newest of the user's own data: never another
    // user's, one whose owner is unknown, or one of the template a new user
    // starts from.
    void theNewestCopyIsTheUsersLastWritten()
    {
        const BackupCopy::Owner administrator{ QStringLiteral("user_1"),
                                               QStringLiteral("Administrator") };
        QCOMPARE(BackupCopy::newest(administrator), QString());
        const QString pristine = QStringLiteral("template.db");
        QVERIFY(TestFiles::write(pristine, "szablon"));
        const QDateTime now = QDateTime::currentDateTime();
        struct Copy
        {
            const char *name;
            // Seconds added to the present time, so -3600 is a file written an hour ago.
            int age;
            BackupCopy::Owner owner;
            QByteArray contents;
        };
        const Copy copies[] = {
            { "removed_20191205_1.db", -3600, administrator, "dane" },
            // Newer, but the template of the first run.
            { "compatibility_20191206_1.db", -60, administrator, "szablon" },
            // Newer, but another user's, or a user of the same key elsewhere.
            { "compatibility_20191206_2.db", -50, { QStringLiteral("user_2"), QStringLiteral("Magazyn") },
              "magazyn" },
            { "removed_20191206_1.db", -40, { QStringLiteral("user_1"), QStringLiteral("Zakład") },
              "zakład" },
            { "compatibility_20191205_1.db", -7200, administrator, "starsze dane" },
        };
        for (const Copy &copy : copies) {
            const QString path = QStringLiteral("backup/") + QLatin1String(copy.name);
            QVERIFY(TestFiles::write(path, copy.contents));
            QVERIFY(BackupCopy::writeNote(path, QStringLiteral("databases/user_1.db"), copy.owner));
            // The time is set after the contents are written, since writing would renew it, and
            // setFileTime() needs the file open.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(now.addSecs(copy.age), QFileDevice::FileModificationTime));
        }
        // A copy of an earlier version, without a note.
        QVERIFY(TestFiles::write(QStringLiteral("backup/removed_20191207_1.db"), "bez notatki"));

        // With the template's bytes left out, the copy of 60 seconds ago drops out; those of 50
        // and 40 seconds ago have other owners, and the one without a note has none. Of the two
        // left, 3600 seconds ago beats 7200.
        QCOMPARE(BackupCopy::newest(administrator, pristine),
                 QStringLiteral("backup/removed_20191205_1.db"));
        // With no template to compare with, the copy of 60 seconds ago counts as the user's own
        // and wins.
        QCOMPARE(BackupCopy::newest(administrator),
                 QStringLiteral("backup/compatibility_20191206_1.db"));
        QCOMPARE(BackupCopy::owner(QStringLiteral("backup/compatibility_20191206_2.db")).name,
                 QStringLiteral("Magazyn"));
        // A copy without a note gives an owner with an empty key, not a failure.
        QCOMPARE(BackupCopy::owner(QStringLiteral("backup/removed_20191207_1.db")).key, QString());
    }

private:
    QTemporaryDir m_data;
};

VESTRANO_TEST_MAIN(tst_BackupCopy)
#include "tst_backupcopy.moc"
