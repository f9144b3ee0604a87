#include "recyclingreport/RecyclingAmount.h"

#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "DocumentHead.h"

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

// The recycling report shows its first sheet from the start of its one
// reading: the head table and table 1.1 of the packaging, the sheet's break
// and the head of the next table, offered before the tables that follow and
// the income records of section 2, which run to thousands of sheets, are
// read. Its rows add up the period's records of each product, so what the
// start reads grows with the register; it is a small part of what the whole
// report reads.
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

    void startGivesTheFirstSheet_data()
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

    // The start's first sheet, laid out as the document page lays it out,
    // is the whole report's first sheet, and it is taken before the tables
    // after table 1.1 are read: at a small part of the whole report's steps.
    void startGivesTheFirstSheet()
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
        QVERIFY2(DocumentHead::startGivesFirstSheet(document, values, Sheet, &why), qPrintable(why));
        const DocumentHead::Start start = DocumentHead::typedStart(document, values, Sheet);
        QVERIFY2(4 * start.steps <= start.pageSteps,
                 qPrintable(QStringLiteral("start %1 steps, whole report %2").arg(start.steps).arg(start.pageSteps)));
        QVERIFY(database.rollback());
    }

    // The blank form reads nothing and is held made: it offers no start.
    void blankFormOffersNoStart()
    {
        RecyclingAmount blank(true);
        const Document::Values values = period(QDate(), QDate());
        QVERIFY(!blank.entries(values).isKept(0));
        QVERIFY(DocumentHead::typedStart(blank, values, Sheet).content.isEmpty());
    }

private:
    enum Register { Even, Real };

    BenchRegisters m_registers;
};

VESTRANO_TEST_MAIN(tst_RecyclingAmountHead)
#include "tst_recyclingamounthead.moc"
