/*
 * Lends the database connection to a second thread and takes it back, checking that the loan
 * reports the return only once the connection belongs to the lending thread again. The order is
 * fixed: lend() before the thread starts, then begin(), the reads and giveBack() on the borrower,
 * while the lender polls isBack(). Each row of data gets a fresh database.
 */
#include "ConnectionLoan.h"
#include "ConnectionRunner.h"

#include "TestDatabase.h"
#include "TestMain.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <memory>

class tst_ConnectionLoan : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_database = std::make_unique<TestDatabase>();
        // The recursion adds 1 while i is below 2000, so the table holds 1 to 2000, the count read
        // at the end.
        QVERIFY(TestDatabase::run({ QStringLiteral("CREATE TABLE numbers (n INTEGER)"),
                                    QStringLiteral("WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c "
                                                   "WHERE i < 2000) INSERT INTO numbers SELECT i FROM c") }));
    }

    void cleanup() { m_database.reset(); }

    // The lending thread looks at a loan as the window does while a list is
    // read (at every event, without waiting): whenever the loan says the
    // connection is back, it is the lending thread's again and reads there
    // at once; until then the borrower reads through it.
    void theConnectionIsBackWhenTheLoanSaysSo_data()
    {
        QTest::addColumn<int>("statements");
        QTest::newRow("given back at once") << 0;
        QTest::newRow("given back after its statements") << 200;
    }

    void theConnectionIsBackWhenTheLoanSaysSo()
    {
        QFETCH(int, statements);
        const QSqlDriver *driver = QSqlDatabase::database().driver();
        std::atomic<bool> stop{ false };
        std::atomic<int> read{ 0 };
        ConnectionLoan loan;
        std::unique_ptr<QThread> borrower(QThread::create([&loan, &read, statements] {
            loan.begin();
            QSqlQuery query(QSqlDatabase::database());
            for (int statement = 0; statement < statements; ++statement) {
                if (query.exec(QStringLiteral("SELECT count(*) FROM numbers")) && query.next())
                    read += query.value(0).toInt() > 0 ? 1 : 0;
                // Ends the statement, so that none is still active on the connection when it is
                // given back.
                query.finish();
            }
            loan.giveBack();
        }));
        // The borrower's function refers to this variable, so it must hold the real loan before
        // start().
        loan = ConnectionRunner::lend(borrower.get(), &stop);
        QVERIFY(loan.isValid());
        QVERIFY(ConnectionRunner::holds(driver));
        borrower->start();
        while (!loan.isBack())
            QCoreApplication::processEvents();
        QCOMPARE(driver->thread(), QThread::currentThread());
        // Checked before wait(): each statement adds 1, so 200 here shows that all reads were over
        // when the loan said it was back.
        QCOMPARE(read.load(), statements);
        QVERIFY(borrower->wait(60000));
        QTRY_VERIFY(ConnectionRunner::isFree());
        QVERIFY(!ConnectionRunner::holds(driver));
        QCOMPARE(TestDatabase::scalar(QStringLiteral("SELECT count(*) FROM numbers")).toInt(), 2000);
    }

private:
    std::unique_ptr<TestDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_ConnectionLoan)
#include "tst_connectionloan.moc"
