#include "externalreports/PRTR.h"
#include "externalreports/QuarterWaste.h"

#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "DocumentHead.h"
#include "DocumentWork.h"
#include "KestrionReport.h"
#include "PageEntries.h"
#include "ReportEnvelope.h"
#include "StatementSteps.h"

#include "FixedToday.h"
#include "Session.h"
#include "TestMain.h"

#include <QImage>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

namespace {

// What the document page asks of a head, and how many rows of each of its
// tables it lays out for the first sheet.
const int HeadRows = DocumentWork::DocumentHeadRows;
const int LaidOutRows = DocumentWork::HeadRows;
// A portrait sheet at the screen's resolution.
const QSize Sheet(794, 1123);

// The two registers the cost of a head is measured on, ten times apart.
const int SmallRegister = 2000;
const int LargeRegister = 10 * SmallRegister;

// What a head of the case gives: its first sheet that of the whole first
// page, with a table cut; the whole first page, no table being longer; or
// nothing, the document making no head.
enum class Head { Cut, Whole, None };

std::unique_ptr<Document> document(const QString &name)
{
    if (name == QLatin1String("PRTR"))
        return std::make_unique<PRTR>();
    return std::make_unique<QuarterWaste>();
}

Document::Values periodOf(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

// The heading of the quarterly report's section II, the table its head cuts.
const QString QuarterSectionII = QStringLiteral("II. INFORMACJA O MASIE");

// The first sheet of a laid-out report, painted.
QImage firstSheet(Kestrion::Report &report)
{
    QImage image(Sheet, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    report.paintSheet(&painter, 0);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Head)

// The head of the first page of the long reports of this folder: what the
// document page shows at once is the first sheet of the whole page, and
// making it reads about as much of a register ten times larger.
class tst_ReportHeads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        for (const auto &[shape, name] : {std::pair{BenchDatabase::Shape::Even, "even"},
                                          std::pair{BenchDatabase::Shape::Real, "real"}}) {
            for (int records : {SmallRegister, LargeRegister})
                QVERIFY(m_registers.create(index(QLatin1String(name), records), records, shape));
        }
        Session::instance().setUser(QStringLiteral("user_1"));
        m_today = std::make_unique<FixedToday>(BenchDatabase::today());
    }

    void cleanupTestCase()
    {
        m_today.reset();
    }

    void firstSheetOfTheWholePage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        // Run on the register first, undone after the case.
        QTest::addColumn<QString>("change");
        QTest::addColumn<Head>("expected");
        // The heading of the table the head ends with, and its caption rows.
        QTest::addColumn<QString>("lastHeading");
        QTest::addColumn<int>("captionRows");

        const QDate first = BenchDatabase::firstDay();
        const QDate last = BenchDatabase::lastDay();
        for (const char *shape : {"even", "real"}) {
            QTest::addRow("PRTR, the year, %s", shape)
                    << "PRTR" << shape << first << last << QString() << Head::Cut << "V.A. Transfer" << 2;
            QTest::addRow("QuarterWaste, the year, %s", shape)
                    << "QuarterWaste" << shape << first << last << QString() << Head::Cut << QuarterSectionII << 1;
        }
        // No hazardous transfer within the country: the foreign ones are
        // the first long table.
        QTest::newRow("PRTR, abroad first")
                << "PRTR" << "even" << first << last
                << "UPDATE industrial_waste_management_transfers SET fieldA=2 WHERE fieldA=0" << Head::Cut
                << "V.B. Transfer" << 2;
        // Half the managements are of record templates, which transfer nothing.
        QTest::newRow("PRTR, templates")
                << "PRTR" << "real" << first << last << "UPDATE industrial_wastes SET template=1 WHERE id % 2 = 0"
                << Head::Cut << "V.A. Transfer" << 2;
        // So few transfers that all of them are read for the head.
        QTest::newRow("PRTR, a few transfers")
                << "PRTR" << "even" << first << last
                << "DELETE FROM industrial_waste_management_transfers WHERE id > 1800" << Head::Cut
                << "V.A. Transfer" << 2;
        QTest::newRow("PRTR, releases to air first")
                << "PRTR" << "even" << first << last
                << "INSERT INTO prtrs (prtrWaste_id, prtrMethod_id, methodCode, dateFrom, dateTo, amountA, "
                   "amountB, methodC, user_id) SELECT 1 + id % 18, 1, 'C', '2025-01-01', '2025-12-31', id, id, 1, 1 "
                   "FROM industrial_wastes WHERE id <= 600"
                << Head::Cut << "III.A. Uwolnienia do powietrza" << 3;
        // A quarter's tables are no longer than the head's.
        QTest::newRow("PRTR, a quarter") << "PRTR" << "even" << first << QDate(2025, 3, 31) << QString()
                                         << Head::Whole << QString() << 0;
        QTest::newRow("PRTR, no record") << "PRTR" << "real" << QDate(2020, 1, 1) << QDate(2020, 12, 31)
                                         << QString() << Head::Whole << QString() << 0;
        QTest::newRow("QuarterWaste, no record") << "QuarterWaste" << "even" << QDate(2020, 1, 1)
                                                 << QDate(2020, 12, 31) << QString() << Head::None << QString() << 0;
    }

    void firstSheetOfTheWholePage()
    {
        QFETCH(QString, name);
        QFETCH(QString, shape);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, change);
        QFETCH(Head, expected);
        QFETCH(QString, lastHeading);
        QFETCH(int, captionRows);

        QVERIFY(BenchDatabase::open(path(shape, LargeRegister)));
        QSqlDatabase connection = QSqlDatabase::database();
        QVERIFY(connection.transaction());
        if (!change.isEmpty()) {
            QSqlQuery changing;
            QVERIFY2(changing.exec(change), qPrintable(changing.lastError().text()));
        }
        const std::unique_ptr<Document> made = document(name);
        const Document::Values values = periodOf(from, to);
        if (name == QLatin1String("PRTR")) {
            // The report offers its start from its one reading, before each
            // table's rows and as they grow: a long table's start gives the
            // whole page's first sheet, read from a part of the register;
            // a page of short tables is laid out whole.
            const DocumentHead::Start start = DocumentHead::typedStart(*made, values, Sheet);
            QString why;
            const bool sameSheet = DocumentHead::startGivesFirstSheet(*made, values, Sheet, &why);
            const int pages = made->entries(values).size();
            QVERIFY(connection.rollback());
            QCOMPARE(pages, 1);
            if (expected == Head::Cut) {
                QVERIFY2(sameSheet, qPrintable(why));
                QVERIFY2(start.steps < start.pageSteps,
                         qPrintable(QStringLiteral("%1 steps to the start, %2 to the whole page")
                                            .arg(start.steps)
                                            .arg(start.pageSteps)));
            } else {
                QVERIFY2(start.content.isEmpty() || sameSheet, qPrintable(why));
            }
            return;
        }
        const QString head = made->headPage(values, HeadRows);
        const PageEntries pages = made->entries(values);
        const QString page = pages.isEmpty() ? QString() : pages.markup(0);
        QVERIFY(connection.rollback());

        switch (expected) {
        case Head::None:
            QVERIFY(head.isEmpty());
            break;
        case Head::Whole:
            QVERIFY(!page.isEmpty());
            QCOMPARE(head, page);
            break;
        case Head::Cut: {
            // The head is the page as far as its cut table's rows, then
            // that table closed.
            const QString tableEnd = QStringLiteral("</table>");
            QVERIFY(head.endsWith(tableEnd));
            const QString opened = head.left(head.size() - tableEnd.size());
            QVERIFY(opened.size() < page.size());
            QVERIFY(page.startsWith(opened));
            // That table holds its caption rows and the head's rows.
            const int heading = opened.lastIndexOf(lastHeading);
            QVERIFY(heading > 0);
            QCOMPARE(opened.mid(heading).count(QStringLiteral("<tr")), captionRows + HeadRows);

            Kestrion::Report headReport;
            QVERIFY(headReport.layOutHead(ReportEnvelope::wrap(head), LaidOutRows, Sheet));
            Kestrion::Report whole;
            whole.setContent(ReportEnvelope::wrap(page));
            QVERIFY(whole.layout(Sheet) > 1);
            QVERIFY(firstSheet(headReport) == firstSheet(whole));
            break;
        }
        }
    }

    // The quarterly report's head is its first commune's page up to section
    // II's first rows, whatever the filters, templates and communes; none
    // where that section is no longer than the head.
    void quarterWasteHead_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QList<int>>("regions");
        QTest::addColumn<QList<int>>("places");
        // Run on the register first, undone after the case.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("cut");

        const QDate first = BenchDatabase::firstDay();
        const QDate last = BenchDatabase::lastDay();
        // Half the collection records: those of ids 3 apart from a multiple of 8.
        const QString half = QStringLiteral(" WHERE industrialWasteOperationType_id=11 AND id % 8 = 3");
        QTest::newRow("the year") << first << last << QList<int>() << QList<int>() << QString() << true;
        QTest::newRow("one region") << first << last << QList<int>{4} << QList<int>() << QString() << true;
        QTest::newRow("one place and its region")
                << first << last << QList<int>{5} << QList<int>{10} << QString() << true;
        QTest::newRow("a place of another region")
                << first << last << QList<int>{4} << QList<int>{10} << QString() << false;
        QTest::newRow("templates") << first << last << QList<int>() << QList<int>()
                                   << QStringLiteral("UPDATE industrial_wastes SET template=1") + half << true;
        QTest::newRow("a commune first in order")
                << first << last << QList<int>() << QList<int>()
                << QStringLiteral("UPDATE industrial_wastes SET originCommune='Gmina 0'") + half << true;
        QTest::newRow("managements of no method")
                << first << last << QList<int>() << QList<int>()
                << QStringLiteral("UPDATE industrial_waste_managements SET neutralizationMethod_id=NULL "
                                  "WHERE id % 3 = 0")
                << true;
        // Section II of a quarter holds fewer rows than the head.
        QTest::newRow("a quarter") << first << QDate(2025, 3, 31) << QList<int>() << QList<int>() << QString()
                                   << false;
        // The first commune's page is short, the second's long.
        QTest::newRow("a short first commune")
                << first << last << QList<int>() << QList<int>()
                << QStringLiteral("UPDATE industrial_wastes SET originCommune='Gmina 0' WHERE "
                                  "industrialWasteOperationType_id=11 AND id < 2000")
                << false;
        QTest::newRow("no record") << QDate(2020, 1, 1) << QDate(2020, 12, 31) << QList<int>() << QList<int>()
                                   << QString() << false;
    }

    void quarterWasteHead()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QList<int>, regions);
        QFETCH(QList<int>, places);
        QFETCH(QString, change);
        QFETCH(bool, cut);

        QVERIFY(BenchDatabase::open(path(QStringLiteral("real"), LargeRegister)));
        QSqlDatabase connection = QSqlDatabase::database();
        QVERIFY(connection.transaction());
        if (!change.isEmpty()) {
            QSqlQuery changing;
            QVERIFY2(changing.exec(change), qPrintable(changing.lastError().text()));
        }
        Document::Values values = periodOf(from, to);
        if (!regions.isEmpty())
            values.insert(QStringLiteral("regions"), QVariant::fromValue(regions));
        if (!places.isEmpty())
            values.insert(QStringLiteral("places"), QVariant::fromValue(places));
        QuarterWaste report;
        QString why;
        const bool sameSheet = cut && DocumentHead::sameFirstSheet(report, values, Sheet, &why);
        const QString head = report.headPage(values, HeadRows);
        const PageEntries pages = report.entries(values);
        const QString page = pages.isEmpty() ? QString() : pages.markup(0);
        QVERIFY(connection.rollback());

        if (!cut) {
            QCOMPARE(head, QString());
            return;
        }
        QVERIFY2(sameSheet, qPrintable(why));
        // The page up to section II's first rows, then that table closed.
        const QString opened = head.chopped(QStringLiteral("</table>").size());
        QVERIFY(page.startsWith(opened));
        QVERIFY(opened.size() < page.size());
        QCOMPARE(opened.mid(opened.lastIndexOf(QuarterSectionII)).count(QStringLiteral("<tr")), 1 + HeadRows);
    }

    void headReadsAboutAsMuchOfALargerRegister_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("rows");
        QTest::newRow("PRTR, even") << "PRTR" << "even" << HeadRows;
        QTest::newRow("PRTR, real") << "PRTR" << "real" << HeadRows;
        // The smaller register's section II holds fewer rows than a head.
        QTest::newRow("QuarterWaste, even, 64 rows") << "QuarterWaste" << "even" << 64;
        QTest::newRow("QuarterWaste, real, 64 rows") << "QuarterWaste" << "real" << 64;
    }

    // The steps of the head's statements on the register ten times larger
    // are at most three times those on the smaller.
    void headReadsAboutAsMuchOfALargerRegister()
    {
        QFETCH(QString, name);
        QFETCH(QString, shape);
        QFETCH(int, rows);
        const Document::Values values = BenchDatabase::year();
        qint64 steps[2] = {-1, -1};
        int at = 0;
        for (int records : {SmallRegister, LargeRegister}) {
            QVERIFY(BenchDatabase::open(path(shape, records)));
            const std::unique_ptr<Document> document = ::document(name);
            if (name == QLatin1String("PRTR")) {
                // The start it offers while its one reading goes on.
                const DocumentHead::Start start = DocumentHead::typedStart(*document, values, Sheet);
                QVERIFY(!start.content.isEmpty());
                steps[at++] = start.steps;
                continue;
            }
            const StatementSteps counter;
            QVERIFY(!document->headPage(values, rows).isEmpty());
            steps[at++] = counter.count();
        }
        qInfo().noquote() << QStringLiteral("head of the year: %1 steps for %2 records, %3 for %4")
                                     .arg(steps[0])
                                     .arg(SmallRegister)
                                     .arg(steps[1])
                                     .arg(LargeRegister);
        QVERIFY(steps[0] > 0);
        QVERIFY2(steps[1] <= 3 * steps[0],
                 qPrintable(QStringLiteral("%1 steps for %2 records, %3 for %4")
                                    .arg(steps[0])
                                    .arg(SmallRegister)
                                    .arg(steps[1])
                                    .arg(LargeRegister)));
    }

private:
    // The register of the shape and records among m_registers.
    static int index(const QString &shape, int records)
    {
        return (shape == QLatin1String("real") ? 2 : 0) + (records == LargeRegister ? 1 : 0);
    }

    QString path(const QString &shape, int records) const { return m_registers.path(index(shape, records)); }

    BenchRegisters m_registers;
    std::unique_ptr<FixedToday> m_today;
};

VESTRANO_TEST_MAIN(tst_ReportHeads)
#include "tst_reportheads.moc"
