#include "documents/Record.h"

#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "DocumentHead.h"

#include "FixedToday.h"
#include "PageEntries.h"
#include "Session.h"

#include "TestMain.h"

#include <QSqlDatabase>

namespace {

// The registers: two of the even shape ten times apart, with an invoice a
// record, and one of the shape large users keep, with an invoice for four
// records. Each holds more invoices in its year than its first sheet holds.
const int SmallRegister = 2000;
const int LargeRegister = 10 * SmallRegister;
const int RealRegister = 3000;

// How much more the start may read of the larger register: a start that
// reads the whole period reads ten times as much.
const int Growth = 3;

// A landscape A4 sheet at the screen's resolution, as the document page lays it out.
const QSize Sheet(1121, 792);

Document::Values period(const QDate &from, const QDate &to, bool sum)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}, {QStringLiteral("sum"), sum}};
}

} // namespace

// The invoice register shows its first sheet from the start of its one
// reading: the sheet of the whole register, offered while its first
// invoices are written, read at about the same cost from a register ten
// times larger.
class tst_RecordHead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_registers.create(Small, SmallRegister));
        QVERIFY(m_registers.create(Large, LargeRegister));
        QVERIFY(m_registers.create(Real, RealRegister, BenchDatabase::Shape::Real));
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void startGivesTheFirstSheet_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<bool>("sum");
        for (const int shape : {Small, Real}) {
            const char *name = shape == Small ? "even" : "real";
            for (const bool sum : {false, true}) {
                const char *sums = sum ? "with the sum" : "without the sum";
                QTest::addRow("%s, the year, %s", name, sums) << shape << BenchDatabase::firstDay() << sum;
                // The invoices of the period are not the first by their key.
                QTest::addRow("%s, April to December, %s", name, sums)
                        << shape << QDate(2025, 4, 1) << sum;
            }
        }
    }

    // The start's first sheet, laid out as the document page lays it out,
    // is the whole register's first sheet, and it is taken while a small
    // part of the register is read.
    void startGivesTheFirstSheet()
    {
        QFETCH(int, shape);
        QFETCH(QDate, from);
        QFETCH(bool, sum);
        QVERIFY(BenchDatabase::open(m_registers.path(shape)));
        const FixedToday today(BenchDatabase::today());
        Record record;
        const Document::Values values = period(from, BenchDatabase::lastDay(), sum);
        QString why;
        QVERIFY2(DocumentHead::startGivesFirstSheet(record, values, Sheet, &why), qPrintable(why));
        const DocumentHead::Start start = DocumentHead::typedStart(record, values, Sheet);
        QVERIFY2(4 * start.steps < start.pageSteps,
                 qPrintable(QStringLiteral("%1 steps to the start, %2 to the whole page")
                                    .arg(start.steps)
                                    .arg(start.pageSteps)));
    }

    // A register of one sheet offers no start: its page is laid out whole.
    void aShortRegisterIsLaidOutWhole()
    {
        QVERIFY(BenchDatabase::open(m_registers.path(Small)));
        const FixedToday today(BenchDatabase::today());
        Record record;
        const Document::Values values = period(QDate(2030, 1, 1), QDate(2030, 12, 31), true);
        QVERIFY(DocumentHead::typedStart(record, values, Sheet).content.isEmpty());
        QCOMPARE(record.entries(values).size(), 1);
    }

    void startCostDoesNotFollowTheRegister_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::newRow("the year") << BenchDatabase::firstDay();
        QTest::newRow("April to December") << QDate(2025, 4, 1);
    }

    // SQLite's steps until the start gives the first sheet, on a register
    // ten times larger: about as many, where the whole register's grow
    // tenfold.
    void startCostDoesNotFollowTheRegister()
    {
        QFETCH(QDate, from);
        const FixedToday today(BenchDatabase::today());
        Record record;
        const Document::Values values = period(from, BenchDatabase::lastDay(), true);
        qint64 steps[2] = {};
        const int registers[2] = {Small, Large};
        for (int i = 0; i < 2; ++i) {
            QVERIFY(BenchDatabase::open(m_registers.path(registers[i])));
            steps[i] = DocumentHead::typedStart(record, values, Sheet).steps;
        }
        QVERIFY2(steps[0] > 0 && steps[1] <= Growth * steps[0],
                 qPrintable(QStringLiteral("%1 steps on the smaller register, %2 on the larger")
                                    .arg(steps[0])
                                    .arg(steps[1])));
    }

private:
    enum Register { Small, Large, Real };

    BenchRegisters m_registers;
};

VESTRANO_TEST_MAIN(tst_RecordHead)
#include "tst_recordhead.moc"
