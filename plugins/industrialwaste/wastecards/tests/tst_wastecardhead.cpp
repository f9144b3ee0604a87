#include "wastecards/WasteCard2020.h"

#include "CardLayout.h"
#include "RecordRows.h"

#include "BenchDatabase.h"
#include "DocumentHead.h"
#include "StatementSteps.h"

#include "DocumentWork.h"
#include "FixedToday.h"
#include "PageEntries.h"
#include "Session.h"
#include "UserSettings.h"

#include "TestMain.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include <memory>

namespace {

// The rows the document page asks of the head.
const int HeadRows = DocumentWork::DocumentHeadRows;
// A landscape sheet, in device units.
const QSize Sheet(1123, 794);

// The registers: for the sheets, some cards of more rows than the head
// holds; for the cost, two ten times apart.
const int SheetRegister = 3000;
const int SmallRegister = 2000;
const int LargeRegister = 10 * SmallRegister;

// The values of the form over the register's year, with everything that
// follows a card's table asked for.
Document::Values yearOfRegister(const QList<int> &wastes)
{
    return {{QStringLiteral("dateFrom"), BenchDatabase::firstDay()},
            {QStringLiteral("dateTo"), BenchDatabase::lastDay()},
            {QStringLiteral("dsel2"), true},
            {QStringLiteral("wastes"), QVariant::fromValue(wastes)},
            {QStringLiteral("places"), QVariant::fromValue(QList<int>())},
            {QStringLiteral("regions"), QVariant::fromValue(QList<int>())},
            {QStringLiteral("quarterValueA"), QStringLiteral("7")},
            {QStringLiteral("sum"), true},
            {QStringLiteral("filters"), true},
            {QStringLiteral("showDates"), true}};
}

// The data rows of a card's markup.
int dataRows(const QString &markup)
{
    return int(recordRows(markup).size());
}

} // namespace

// The head of the record card, made before the whole list of cards, shows
// the first sheet of the first card as the whole list shows it, and reads
// as much of the register whatever its size.
class tst_WasteCardHead : public QObject
{
    Q_OBJECT

private:
    bool open(const QString &name) { return BenchDatabase::open(m_dir.filePath(name)); }

    void setFlags(bool byMonth, bool withoutStorage)
    {
        UserSettings settings(QStringLiteral("user_1"));
        settings.setFlag(UserSettings::WasteCardAlternative, byMonth);
        settings.setFlag(UserSettings::WasteCardAlternativeStorage, withoutStorage);
    }

    // The rows of the cases, layout, options and the wastes chosen, each on
    // each of the registers given.
    static void addCases(const QStringList &registers)
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("byMonth");
        QTest::addColumn<bool>("withoutStorage");
        QTest::addColumn<QList<int>>("wastes");
        const QList<int> all;
        const QList<int> two = {BenchDatabase::wastes().at(1), BenchDatabase::wastes().at(3)};
        const struct
        {
            const char *name;
            int layout;
            bool byMonth;
            bool withoutStorage;
            QList<int> wastes;
        } cases[] = {{"2020 by date", 2020, false, false, all},
                     {"2020 by month", 2020, true, false, all},
                     {"2019 without storage", 2019, false, true, all},
                     {"2015 by month, two wastes", 2015, true, false, two}};
        for (const QString &database : registers) {
            for (const auto &made : cases) {
                QTest::addRow("%s, %s", made.name, qPrintable(database))
                        << database << made.layout << made.byMonth << made.withoutStorage
                        << made.wastes;
            }
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Session::instance().setUser(QStringLiteral("user_1"));
        QString error;
        const struct
        {
            const char *name;
            int records;
            BenchDatabase::Shape shape;
        } registers[] = {{"even.db", SheetRegister, BenchDatabase::Shape::Even},
                         {"real.db", SheetRegister, BenchDatabase::Shape::Real},
                         {"small.db", SmallRegister, BenchDatabase::Shape::Even},
                         {"large.db", LargeRegister, BenchDatabase::Shape::Even}};
        for (const auto &made : registers) {
            QVERIFY2(BenchDatabase::create(m_dir.filePath(QLatin1String(made.name)), made.records,
                                           &error, made.shape),
                     qPrintable(error));
        }
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    }

    void cleanupTestCase()
    {
        QSqlDatabase::database().close();
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    }

    void sameFirstSheet_data()
    {
        addCases({QStringLiteral("even.db"), QStringLiteral("real.db")});
    }

    // The head's first sheet is that of the first card of the whole list,
    // a card of more rows than the head holds.
    void sameFirstSheet()
    {
        QFETCH(QString, database);
        QFETCH(int, layout);
        QFETCH(bool, byMonth);
        QFETCH(bool, withoutStorage);
        QFETCH(QList<int>, wastes);
        QVERIFY(open(database));
        setFlags(byMonth, withoutStorage);
        const FixedToday today(BenchDatabase::today());
        const std::unique_ptr<WasteRecordCard> document = cardOfLayout(layout, false);
        const Document::Values values = yearOfRegister(wastes);

        const QString head = document->headPage(values, HeadRows);
        QVERIFY(!head.isEmpty());
        QCOMPARE(dataRows(head), HeadRows);
        const PageEntries pages = document->entries(values);
        QVERIFY(!pages.isEmpty());
        const QString whole = pages.markup(0);
        QVERIFY2(dataRows(whole) > HeadRows, qPrintable(QString::number(dataRows(whole))));

        QString why;
        QVERIFY2(DocumentHead::sameFirstSheet(*document, values, Sheet, &why), qPrintable(why));
    }

    void sameCostOnATenTimesLargerRegister_data()
    {
        addCases({QStringLiteral("small.db")});
    }

    // The head reads about as much of a register ten times larger: the
    // first rows of its first card, not the whole period (the whole list
    // reads ten times as much).
    void sameCostOnATenTimesLargerRegister()
    {
        QFETCH(QString, database);
        QFETCH(int, layout);
        QFETCH(bool, byMonth);
        QFETCH(bool, withoutStorage);
        QFETCH(QList<int>, wastes);
        setFlags(byMonth, withoutStorage);
        const FixedToday today(BenchDatabase::today());
        const std::unique_ptr<WasteRecordCard> document = cardOfLayout(layout, false);
        const Document::Values values = yearOfRegister(wastes);
        qint64 steps[2] = {};
        qint64 wholeSteps[2] = {};
        const QString registers[2] = {database, QStringLiteral("large.db")};
        for (int i = 0; i < 2; ++i) {
            QVERIFY(open(registers[i]));
            {
                const StatementSteps counted;
                QVERIFY(!document->headPage(values, HeadRows).isEmpty());
                steps[i] = counted.count();
                QVERIFY(steps[i] > 0);
            }
            const StatementSteps counted;
            QVERIFY(!document->entries(values).markup(0).isEmpty());
            wholeSteps[i] = counted.count();
        }
        const QString figures = QStringLiteral("head %1 and %2 steps, whole list %3 and %4")
                                        .arg(steps[0]).arg(steps[1]).arg(wholeSteps[0]).arg(wholeSteps[1]);
        QVERIFY2(steps[1] <= 3 * steps[0], qPrintable(figures));
        // The whole list does grow with the register: the count sees it.
        QVERIFY2(wholeSteps[1] > 5 * wholeSteps[0], qPrintable(figures));
        qInfo().noquote() << figures;
    }

    // Nothing in the period, nothing of the chosen wastes, or the blank
    // form: no head.
    void noHead()
    {
        QVERIFY(open(QStringLiteral("small.db")));
        setFlags(false, false);
        const FixedToday today(BenchDatabase::today());
        Document::Values values = yearOfRegister({});
        QVERIFY(!WasteCard2020(false).headPage(values, HeadRows).isEmpty());
        QVERIFY(WasteCard2020(true).headPage(values, HeadRows).isEmpty());
        values.insert(QStringLiteral("wastes"), QVariant::fromValue(QList<int>{999999}));
        QVERIFY(WasteCard2020(false).headPage(values, HeadRows).isEmpty());
        values = yearOfRegister({});
        values.insert(QStringLiteral("dateFrom"), BenchDatabase::firstDay().addYears(-3));
        values.insert(QStringLiteral("dateTo"), BenchDatabase::firstDay().addYears(-2));
        QVERIFY(WasteCard2020(false).entries(values).isEmpty());
        QVERIFY(WasteCard2020(false).headPage(values, HeadRows).isEmpty());
    }

private:
    QTemporaryDir m_dir;
};

VESTRANO_TEST_MAIN(tst_WasteCardHead)
#include "tst_wastecardhead.moc"
