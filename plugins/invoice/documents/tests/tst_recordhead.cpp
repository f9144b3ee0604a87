#include "documents/Record.h"

#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "DocumentHead.h"
#include "DocumentWork.h"

#include "FixedToday.h"
#include "PageEntries.h"
#include "Session.h"

#include "TestMain.h"

#include <QRegularExpression>
#include <QSqlDatabase>

#include <numeric>

namespace {

// The registers: two of the even shape ten times apart, with an invoice a
// record, and one of the shape large users keep, with an invoice for four
// records. Each holds more invoices in its year than a head holds.
const int SmallRegister = 2000;
const int LargeRegister = 10 * SmallRegister;
const int RealRegister = 3000;

// How much more the head may read of the larger register: a head that reads
// the whole period reads ten times as much.
const int Growth = 3;

// A landscape A4 sheet at the screen's resolution, as the document page lays it out.
const QSize Sheet(1121, 792);

const QString TableEnd = QStringLiteral("</table>");

// Heads of as many lines as the register's goods, and of those of all its
// invoices but the last.
const int AllLines = 0;
const int AllButLastLines = -1;

Document::Values period(const QDate &from, const QDate &to, bool sum)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}, {QStringLiteral("sum"), sum}};
}

// The invoice rows of the register's markup: its rows but the caption row
// and the sum row.
int invoiceRows(const QString &markup)
{
    // Every row but the caption row (the head) and the sum row.
    return int(markup.count(QStringLiteral("<tr>"))) - (markup.contains(QStringLiteral("SUMA:")) ? 1 : 0);
}

// The lines of goods of each invoice row of the register's markup, an
// invoice of no goods counting one.
QList<int> goodsLines(const QString &markup)
{
    static const QRegularExpression good(QStringLiteral("<p>\\d+\\) "));
    QList<int> lines;
    // The caption row is a head row of its own kind; the sum row holds no
    // goods.
    const QStringList rows = markup.split(QStringLiteral("<tr>"));
    for (int row = 1; row < rows.size(); ++row) {
        if (rows.at(row).contains(QStringLiteral("SUMA:")))
            continue;
        lines.append(std::max<int>(1, int(rows.at(row).count(good))));
    }
    return lines;
}

// How many invoices a head of `rows` keeps of a register of invoices of
// these lines: up to the one that brings them `rows` lines, or `rows`
// invoices.
int headInvoices(const QList<int> &lines, int rows)
{
    int held = 0;
    for (int invoice = 0; invoice < lines.size(); ++invoice) {
        if (invoice == rows || held >= rows)
            return invoice;
        held += lines.at(invoice);
    }
    return int(lines.size());
}

} // namespace

// The invoice register shows its first sheet from a head made of the
// period's first invoices and their items alone: the sheet of the whole
// register, its sum row left out where the head was cut short, read at
// about the same cost from a register ten times larger.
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

    void generic_data()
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

    void headGivesTheFirstSheet_data() { generic_data(); }

    // The head's first sheet, laid out as the document page lays it out
    // first, is the whole register's first sheet; the head is the register
    // up to its first invoices, without the sums of the whole period.
    void headGivesTheFirstSheet()
    {
        QFETCH(int, shape);
        QFETCH(QDate, from);
        QFETCH(bool, sum);
        QVERIFY(BenchDatabase::open(m_registers.path(shape)));
        const FixedToday today(BenchDatabase::today());
        Record record;
        const Document::Values values = period(from, BenchDatabase::lastDay(), sum);
        QString why;
        QVERIFY2(DocumentHead::sameFirstSheet(record, values, Sheet, &why), qPrintable(why));

        const QString head = record.headPage(values, DocumentWork::DocumentHeadRows);
        const QString whole = record.entries(values).markup(0);
        QVERIFY(invoiceRows(whole) > DocumentWork::DocumentHeadRows);
        QCOMPARE(whole.contains(QStringLiteral("SUMA:")), sum);
        QVERIFY(DocumentHead::isStartOf(head, whole));
        const int kept = headInvoices(goodsLines(whole), DocumentWork::DocumentHeadRows);
        QVERIFY(kept < invoiceRows(whole));
        QCOMPARE(invoiceRows(head), kept);
        QVERIFY(!head.contains(QStringLiteral("SUMA:")));
    }

    void headOfAShortRegisterIsTheRegister_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("sum");
        const QDate first = BenchDatabase::firstDay();
        const QDate last = BenchDatabase::lastDay();
        const int head = DocumentWork::DocumentHeadRows;
        QTest::newRow("a month, with the sum") << QDate(2025, 3, 1) << QDate(2025, 3, 31) << head << true;
        QTest::newRow("a year of no invoices") << QDate(2030, 1, 1) << QDate(2030, 12, 31) << head << true;
        QTest::newRow("the year, as many lines as its goods") << first << last << AllLines << true;
        // One invoice more than the head's lines hold: it is cut, and has no sum.
        QTest::newRow("the year, the lines of all but its last invoice") << first << last << AllButLastLines << true;
        QTest::newRow("the year, one invoice") << first << last << 1 << false;
        QTest::newRow("the year, one line") << first << last << 1 << true;
    }

    // A register of no more lines of goods than the head holds is the head
    // whole, with its sums; a longer one is cut after the invoice that
    // brings the head its lines.
    void headOfAShortRegisterIsTheRegister()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(int, rows);
        QFETCH(bool, sum);
        QVERIFY(BenchDatabase::open(m_registers.path(Small)));
        const FixedToday today(BenchDatabase::today());
        Record record;
        const Document::Values values = period(from, to, sum);
        const QString whole = record.entries(values).markup(0);
        const QList<int> lines = goodsLines(whole);
        const int all = std::accumulate(lines.cbegin(), lines.cend(), 0);
        if (rows == AllLines)
            rows = all;
        else if (rows == AllButLastLines)
            rows = all - lines.constLast();
        const QString head = record.headPage(values, rows);
        const int kept = headInvoices(lines, rows);
        if (kept == invoiceRows(whole)) {
            QCOMPARE(head, whole);
        } else {
            QCOMPARE(invoiceRows(head), kept);
            QVERIFY(!head.contains(QStringLiteral("SUMA:")));
            QVERIFY(whole.startsWith(head.chopped(TableEnd.size())));
        }
    }

    void headCostDoesNotFollowTheRegister_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::newRow("the year") << BenchDatabase::firstDay();
        QTest::newRow("April to December") << QDate(2025, 4, 1);
    }

    // SQLite's steps while the head is made, on a register ten times larger:
    // about as many, where the whole register's grow tenfold.
    void headCostDoesNotFollowTheRegister()
    {
        QFETCH(QDate, from);
        const FixedToday today(BenchDatabase::today());
        Record record;
        QString why;
        const Document::Values values = period(from, BenchDatabase::lastDay(), true);
        QVERIFY2(DocumentHead::stepsGrowAtMost(record, values, m_registers.path(Small), m_registers.path(Large),
                                               Growth, &why),
                 qPrintable(why));
    }

private:
    enum Register { Small, Large, Real };

    BenchRegisters m_registers;
};

VESTRANO_TEST_MAIN(tst_RecordHead)
#include "tst_recordhead.moc"
