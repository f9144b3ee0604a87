#include "recyclingreport/RecyclingAmount.h"

#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "DocumentHead.h"
#include "DocumentWork.h"
#include "StatementSteps.h"

#include "FixedToday.h"
#include "PageEntries.h"
#include "Session.h"

#include "TestMain.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Registers of both shapes, each with some 300 records of every packaging
// product in the year.
const int Records = 3000;

// A landscape A4 sheet at the screen's resolution, as the document page lays it out.
const QSize Sheet(1121, 792);

// The period's values; a null date stands for a date not given.
Document::Values period(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

} // namespace

// The recycling report's start gives its first sheet alone: the head table
// and table 1.1 of the packaging, the sheet's break and the heading of the
// next table, without the tables that follow and the income records of
// section 2, which run to thousands of sheets. Its rows add up the period's
// records of each product, so what the start reads grows with the register;
// it is a small part of what the whole report reads.
class tst_RecyclingAmountHead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_registers.create(Even, Records, BenchDatabase::Shape::Even));
        QVERIFY(m_registers.create(Real, Records, BenchDatabase::Shape::Real));
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void headGivesTheFirstSheet_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("change");
        const QDate first = BenchDatabase::firstDay();
        const QDate last = BenchDatabase::lastDay();
        QTest::newRow("the year, even") << int(Even) << first << last << QString();
        QTest::newRow("the year, real") << int(Real) << first << last << QString();
        // The dates given the other way round, and a period with no date
        // given, which the report completes from 1 January to today.
        QTest::newRow("a quarter backwards") << int(Real) << QDate(2025, 3, 31) << QDate(2025, 1, 1) << QString();
        QTest::newRow("no dates") << int(Even) << QDate() << QDate() << QString();
        // Table 1.1 empty; the report still runs to the next sheets.
        QTest::newRow("no record in the period")
                << int(Even) << QDate(2020, 1, 1) << QDate(2020, 12, 31) << QString();
        // Products without a name make rows of their own, and a long name
        // wraps: the rows of table 1.1 change.
        QTest::newRow("names changed")
                << int(Real) << first << last
                << QStringLiteral("UPDATE packaging_products SET name = NULL WHERE id IN (10, 120); "
                                  "UPDATE packaging_products SET name = name || ' – ' || name || ' & <' "
                                  "WHERE id = 40");
    }

    // The head's first sheet, laid out as the document page lays it out
    // first, is the whole report's first sheet; the head is the report's
    // start, its last table closed.
    void headGivesTheFirstSheet()
    {
        QFETCH(int, shape);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, change);
        QVERIFY(BenchDatabase::open(m_registers.path(shape)));
        const FixedToday today(BenchDatabase::today());
        QSqlDatabase database = QSqlDatabase::database();
        // Changed for this case alone.
        QVERIFY(database.transaction());
        for (const QString &statement : change.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            QVERIFY2(QSqlQuery().exec(statement), qPrintable(statement));

        RecyclingAmount document(false);
        const Document::Values values = period(from, to);
        QString why;
        QVERIFY2(DocumentHead::sameFirstSheet(document, values, Sheet, &why), qPrintable(why));
        const QString head = document.headPage(values, DocumentWork::DocumentHeadRows);
        const QString whole = document.entries(values).markup(0);
        QVERIFY(DocumentHead::isStartOf(head, whole));
        // Nothing of the tables after table 1.1 but the next one's head.
        QVERIFY(head.contains(QStringLiteral("<h2>Tabela 2 - ")));
        QVERIFY(!head.contains(QStringLiteral("Tabela 3 - ")));
        QVERIFY(!head.contains(QStringLiteral("Dział 2.")));
        QVERIFY(database.rollback());
    }

    // The blank form reads nothing and is made at once: it has no start of its own.
    void blankFormHasNoHead()
    {
        RecyclingAmount blank(true);
        QCOMPARE(blank.headPage(period(QDate(), QDate()), DocumentWork::DocumentHeadRows), QString());
    }

    void headReadsLittleOfWhatTheReportReads_data()
    {
        QTest::addColumn<int>("shape");
        QTest::newRow("even") << int(Even);
        QTest::newRow("real") << int(Real);
    }

    // SQLite's steps while the head is made are a small part of the steps
    // while the whole report is made: the head reads the records of table
    // 1.1 once, not those of the tables after it nor the income records.
    void headReadsLittleOfWhatTheReportReads()
    {
        QFETCH(int, shape);
        QVERIFY(BenchDatabase::open(m_registers.path(shape)));
        const FixedToday today(BenchDatabase::today());
        RecyclingAmount document(false);
        const Document::Values values = BenchDatabase::year();
        const qint64 head = DocumentHead::steps(document, values);
        qint64 whole = 0;
        {
            const StatementSteps steps;
            QVERIFY(!document.entries(values).isEmpty());
            whole = steps.count();
        }
        qInfo().noquote() << QStringLiteral("head %1 steps, whole report %2").arg(head).arg(whole);
        QVERIFY(head > 0);
        QVERIFY2(4 * head <= whole, qPrintable(QStringLiteral("head %1 steps, whole report %2").arg(head).arg(whole)));
    }

private:
    enum Register { Even, Real };

    BenchRegisters m_registers;
};

VESTRANO_TEST_MAIN(tst_RecyclingAmountHead)
#include "tst_recyclingamounthead.moc"
