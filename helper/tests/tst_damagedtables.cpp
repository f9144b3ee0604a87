#include "DamagedTables.h"

#include "DatabaseErrors.h"
#include "DatabaseFile.h"
#include "Sql.h"
#include "SqliteHandle.h"
#include "TestDatabase.h"
#include "TestMain.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtEndian>

#include <sqlite3.h>

#include <memory>

namespace {

constexpr int PageSize = 4096;

// The pages of a table's tree that hold its rows, in the file's order.
QList<int> leafPages(const QByteArray &file)
{
    QList<int> pages;
    for (int page = 2; page * PageSize <= file.size(); ++page) {
        if (uchar(file.at((page - 1) * PageSize)) == 0x0d)
            pages.append(page);
    }
    return pages;
}

} // namespace

// A database whose pages were damaged the way SQLite reads without an
// error: a read of the table ends early, with no failure for anyone to
// count. The check names the table; once kept as damaged, every statement
// that reads it counts as failed, the others read on.
class tst_DamagedTables : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_database.reset(new TestDatabase);
        QVERIFY(m_database->isOpen());
        QVERIFY(TestDatabase::run({
                QStringLiteral("PRAGMA page_size=%1").arg(PageSize),
                QStringLiteral("CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT)"),
                // Many pages of rows.
                QStringLiteral("INSERT INTO items WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                               "WHERE i<2000) SELECT i, printf('item %d of a long name', i) FROM n"),
                QStringLiteral("CREATE TABLE others (id INTEGER PRIMARY KEY, name TEXT)"),
                QStringLiteral("INSERT INTO others VALUES (1, 'one'), (2, 'two')")}));
    }

    void cleanup()
    {
        DamagedTables::set(m_database->path(), QStringList());
        m_database.reset();
    }

    void aTableOnADamagedPageIsNamedAndItsReadsFail_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("readsShort");
        QTest::newRow("a leaf's count of cells cut") << "cells" << true;
        QTest::newRow("a leaf overwritten") << "garbage" << false;
    }

    void aTableOnADamagedPageIsNamedAndItsReadsFail()
    {
        QFETCH(QString, damage);
        QFETCH(bool, readsShort);
        const QString path = m_database->path();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const QList<int> leaves = leafPages(bytes);
        QVERIFY(leaves.size() > 10);
        // A page amid the rows of items (the last leaf is others').
        const int at = (leaves.at(leaves.size() / 2) - 1) * PageSize;
        if (damage == QLatin1String("cells"))
            qToBigEndian<quint16>(2, bytes.data() + at + 3);
        else
            bytes.replace(at, PageSize, QByteArray(PageSize, '\x5a'));
        // The change counter tells the open connection its pages are stale.
        qToBigEndian<quint32>(qFromBigEndian<quint32>(bytes.constData() + 24) + 1, bytes.data() + 24);
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size() && file.flush());

        // Read as it is, the table ends early with no failure, or fails.
        const quint64 before = DatabaseErrors::count();
        int rows = 0;
        {
            QSqlQuery query;
            if (!readsShort)
                QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("malformed")));
            QVERIFY(Sql::exec(query, QStringLiteral("SELECT name FROM items")));
            while (Sql::next(query))
                ++rows;
        }
        QVERIFY(rows < 2000);
        QCOMPARE(DatabaseErrors::count() == before, readsShort);

        // The check names the table and no other.
        // Its progress is told before the first table and after each.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("quick_check")));
        QStringList told;
        QCOMPARE(DatabaseFile::damagedTables(path, [&told](int checked, int tables) {
                     told.append(QStringLiteral("%1/%2").arg(checked).arg(tables));
                 }),
                 QStringList{QStringLiteral("items")});
        QCOMPARE(told, (QStringList{QStringLiteral("0/2"), QStringLiteral("1/2"), QStringLiteral("2/2")}));

        // Kept as damaged, a statement reading it fails; one reading others does not.
        DamagedTables::set(path, {QStringLiteral("items")});
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("table items lies on pages")));
        const DamagedTables::Reads reads(SqliteHandle::of(QSqlDatabase::database()));
        {
            const DatabaseErrors::Watch failures;
            QSqlQuery query;
            QVERIFY(Sql::exec(query, QStringLiteral("SELECT name FROM others")));
            QVERIFY(!failures.failed());
        }
        // Read alone, in a join, or by its key alone.
        for (const QString &statement : {QStringLiteral("SELECT name FROM items"),
                                         QStringLiteral("SELECT o.name FROM others o JOIN items i ON i.id=o.id"),
                                         QStringLiteral("SELECT max(id) FROM items")}) {
            const DatabaseErrors::Watch failures;
            QSqlQuery query;
            query.exec(statement);
            QVERIFY2(failures.failed(), qPrintable(statement));
            QCOMPARE(failures.code(), SQLITE_CORRUPT);
        }
        // Opened under another name, the file keeps its damage.
        QCOMPARE(DamagedTables::of(QFileInfo(path).absoluteFilePath()), QStringList{QStringLiteral("items")});
        DamagedTables::set(path, QStringList());
        QCOMPARE(DamagedTables::of(path), QStringList());
    }

private:
    std::unique_ptr<TestDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_DamagedTables)
#include "tst_damagedtables.moc"
