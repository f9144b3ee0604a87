#include "wastecards/WasteCard2020.h"

#include "CardLayout.h"
#include "RecordRows.h"

#include "BenchDatabase.h"
#include "ListStart.h"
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

// More rows than a sheet holds.
const int SheetRows = DocumentWork::DocumentHeadRows;
// A landscape sheet, in device units.
const QSize Sheet(1123, 794);

// The registers: for the sheets, some cards of more rows than a sheet
// holds; a small one for what shows nothing; a larger one for the cost.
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

// The first record card, made while the list of cards is read, shows the
// first sheet of the first card as the whole list shows it, having read the
// lines of the first waste only.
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

    // The sheet shown while the list is read is the first sheet of the
    // first card of the whole list, a card of more rows than a sheet holds.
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

        const PageEntries pages = document->entries(values);
        QVERIFY(!pages.isEmpty());
        QVERIFY(pages.isTyped(0));
        QVERIFY2(dataRows(pages.markup(0)) > SheetRows, qPrintable(QString::number(dataRows(pages.markup(0)))));

        QString why;
        QVERIFY2(ListStart::givesFirstSheet(*document, values, Sheet, &why), qPrintable(why));
    }

    void firstCardBeforeTheRest_data()
    {
        addCases({QStringLiteral("large.db")});
    }

    // The first card is shown having read the lines of the first waste and
    // little more: on a register of five wastes of even shares, about a
    // quarter of what the whole list reads (bound: three eighths; of two
    // wastes chosen, three quarters). A list that gave its first card only
    // once it had read the whole period shows nothing before it ends.
    void firstCardBeforeTheRest()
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
        const ListStart::Taken taken = ListStart::of(*document, yearOfRegister(wastes), Sheet);
        QVERIFY(!taken.content.isEmpty());
        const QString figures = QStringLiteral("%1 steps to the first card, %2 for the whole list")
                                        .arg(taken.steps).arg(taken.listSteps);
        // Of two wastes chosen, the first is half the lines.
        const int share = wastes.isEmpty() ? 2 : 1;
        QVERIFY2(taken.steps > 0 && 4 * taken.steps < 3 * taken.listSteps / share, qPrintable(figures));
        qInfo().noquote() << figures;
    }

    // Nothing in the period, nothing of the chosen wastes, or the blank
    // form: nothing shown while the list is read.
    void noStart()
    {
        QVERIFY(open(QStringLiteral("small.db")));
        setFlags(false, false);
        const FixedToday today(BenchDatabase::today());
        Document::Values values = yearOfRegister({});
        WasteCard2020 card(false);
        WasteCard2020 blank(true);
        QVERIFY(!ListStart::of(card, values, Sheet).content.isEmpty());
        QVERIFY(ListStart::of(blank, values, Sheet).content.isEmpty());
        values.insert(QStringLiteral("wastes"), QVariant::fromValue(QList<int>{999999}));
        QVERIFY(ListStart::of(card, values, Sheet).content.isEmpty());
        values = yearOfRegister({});
        values.insert(QStringLiteral("dateFrom"), BenchDatabase::firstDay().addYears(-3));
        values.insert(QStringLiteral("dateTo"), BenchDatabase::firstDay().addYears(-2));
        QVERIFY(card.entries(values).isEmpty());
        QVERIFY(ListStart::of(card, values, Sheet).content.isEmpty());
    }

private:
    QTemporaryDir m_dir;
};

VESTRANO_TEST_MAIN(tst_WasteCardHead)
#include "tst_wastecardhead.moc"
