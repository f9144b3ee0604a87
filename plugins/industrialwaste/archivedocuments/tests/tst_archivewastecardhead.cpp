#include "archivedocuments/WasteCard.h"

#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "ListStart.h"

#include "FixedToday.h"
#include "PageEntries.h"
#include "Session.h"
#include "UserSettings.h"

#include "TestMain.h"

#include <QSqlQuery>

namespace {

// The registers: two of the even shape ten times apart, and one of the
// shape large users keep. The first card of each holds some 700 lines, more
// than a sheet holds.
const int SmallRegister = 2000;
const int LargeRegister = 10 * SmallRegister;

// A landscape A4 sheet at the screen's resolution, as the document page lays it out.
const QSize Sheet(1121, 792);

QVariant idList(const QList<int> &ids)
{
    return QVariant::fromValue(ids);
}

} // namespace

// The first archive record card, made while the list of cards is read,
// shows the first sheet of the first card as the whole list shows it, on
// registers of both shapes, with every option and filter, having read the
// lines of the first waste only.
class tst_ArchiveWasteCardHead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_registers.create(Small, SmallRegister));
        QVERIFY(m_registers.create(Large, LargeRegister));
        QVERIFY(m_registers.create(Real, SmallRegister, BenchDatabase::Shape::Real));
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void cleanup()
    {
        setByMonth(false);
    }

    void sameFirstSheet_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("byMonth");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<QString>("change");

        const QVariantMap none;
        const QVariantMap sums{{QStringLiteral("sum"), true}};
        // Nine places of ten with the place and region paragraphs.
        const QVariantMap filtered{{QStringLiteral("filters"), true},
                                   {QStringLiteral("places"), idList({1, 2, 3, 4, 5, 6, 7, 8, 9})},
                                   {QStringLiteral("regions"), idList({1, 2, 3, 4, 5})}};
        const QVariantMap secondWaste{{QStringLiteral("wastes"), idList({BenchDatabase::wastes().at(1)})}};
        // The first waste with PCB contents only: its card of the lowest content comes first.
        const QString contents = QStringLiteral(
                "UPDATE industrial_wastes SET pcb = CASE WHEN id % 5 = 0 THEN 2.5 ELSE 0.5 END WHERE waste_id = %1")
                                         .arg(BenchDatabase::wastes().constFirst());
        // The earliest lines of the first card are managements of records of the year before.
        const QString earlier = QStringLiteral(
                "UPDATE industrial_wastes SET originDate = '2024-12-31' WHERE id IN (SELECT industrialWaste_id "
                "FROM industrial_waste_managements WHERE `date` < '2025-02-01') AND waste_id = %1")
                                        .arg(BenchDatabase::wastes().constFirst());
        // Cards of one kind of lines: register records without managements,
        // or managements of records taken from storage.
        const QString records = QStringLiteral("DELETE FROM industrial_waste_managements");
        const QString managements = QStringLiteral("UPDATE industrial_wastes SET industrialWasteOperationType_id = 6");
        // A first card shorter than a sheet's worth of rows the page offers
        // a start at, more than one sheet: shown as made whole.
        const QString quarter = QStringLiteral("DELETE FROM industrial_wastes WHERE id % 4 <> 0");
        // A register record of no waste makes a card that comes first: the
        // period is read in one part.
        const QString noWaste = QStringLiteral("UPDATE industrial_wastes SET waste_id = NULL WHERE id = 7");
        // Records of waste 0 (none, as the archive layout stores it) make a
        // card that comes before every other waste's.
        const QString wasteZero = QStringLiteral("UPDATE industrial_wastes SET waste_id = 0 WHERE id % 7 = 0");

        for (const int shape : {Small, Real}) {
            const char *name = shape == Small ? "even" : "real";
            for (const bool byMonth : {false, true}) {
                const char *order = byMonth ? "by month" : "by date";
                QTest::addRow("%s, %s", name, order) << shape << byMonth << none << QString();
                QTest::addRow("%s, %s, sums", name, order) << shape << byMonth << sums << QString();
                QTest::addRow("%s, %s, places and regions", name, order)
                        << shape << byMonth << filtered << QString();
                QTest::addRow("%s, %s, second waste", name, order) << shape << byMonth << secondWaste << QString();
                QTest::addRow("%s, %s, PCB contents", name, order) << shape << byMonth << none << contents;
                QTest::addRow("%s, %s, records of the year before", name, order)
                        << shape << byMonth << sums << earlier;
            }
        }
        for (const bool byMonth : {false, true}) {
            const char *order = byMonth ? "by month" : "by date";
            QTest::addRow("even, %s, records alone", order) << int(Small) << byMonth << sums << records;
            QTest::addRow("even, %s, managements alone", order) << int(Small) << byMonth << sums << managements;
            QTest::addRow("even, %s, a short first card", order) << int(Small) << byMonth << sums << quarter;
            QTest::addRow("even, %s, a card of no waste", order) << int(Small) << byMonth << none << noWaste;
            QTest::addRow("even, %s, a card of waste 0", order) << int(Small) << byMonth << sums << wasteZero;
        }
    }

    // The sheet shown while the list is read, laid out as the document page
    // lays it out first, is the whole first card's first sheet.
    void sameFirstSheet()
    {
        QFETCH(int, shape);
        QFETCH(bool, byMonth);
        QFETCH(QVariantMap, options);
        QFETCH(QString, change);
        QVERIFY(BenchDatabase::open(m_registers.path(shape)));
        const FixedToday today(BenchDatabase::today());
        setByMonth(byMonth);
        Changed changed(change);

        WasteCard card(false);
        const Document::Values values = BenchDatabase::year(options);
        const PageEntries pages = card.entries(values);
        QVERIFY(!pages.isEmpty());
        QVERIFY(pages.isTyped(0));
        QString why;
        QVERIFY2(ListStart::givesFirstSheet(card, values, Sheet, &why), qPrintable(why));
    }

    void firstCardBeforeTheRest_data()
    {
        QTest::addColumn<bool>("byMonth");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<int>("share");
        const QVariantMap filtered{{QStringLiteral("filters"), true},
                                   {QStringLiteral("places"), idList({1, 2, 3, 4, 5, 6, 7, 8, 9})},
                                   {QStringLiteral("regions"), idList({1, 2, 3, 4, 5})}};
        const QVariantMap two{{QStringLiteral("wastes"),
                               idList({BenchDatabase::wastes().at(1), BenchDatabase::wastes().at(3)})}};
        for (const bool byMonth : {false, true}) {
            const char *order = byMonth ? "by month" : "by date";
            QTest::addRow("%s", order) << byMonth << QVariantMap() << 2;
            QTest::addRow("%s, places and regions", order) << byMonth << filtered << 2;
            QTest::addRow("%s, two wastes", order) << byMonth << two << 1;
        }
    }

    // The first card is shown having read the lines of the first waste and
    // little more: on a register of five wastes of even shares, about a
    // quarter of what the whole list reads (bound: three eighths; of two
    // wastes chosen, three quarters). A list that gave its first card only
    // once it had read the whole period shows nothing before it ends.
    void firstCardBeforeTheRest()
    {
        QFETCH(bool, byMonth);
        QFETCH(QVariantMap, options);
        QFETCH(int, share);
        QVERIFY(BenchDatabase::open(m_registers.path(Large)));
        const FixedToday today(BenchDatabase::today());
        setByMonth(byMonth);
        WasteCard card(false);
        const ListStart::Taken taken = ListStart::of(card, BenchDatabase::year(options), Sheet);
        QVERIFY(!taken.content.isEmpty());
        const QString figures = QStringLiteral("%1 steps to the first card, %2 for the whole list")
                                        .arg(taken.steps).arg(taken.listSteps);
        QVERIFY2(taken.steps > 0 && 4 * taken.steps < 3 * taken.listSteps / share, qPrintable(figures));
        qInfo().noquote() << figures;
    }

    // Nothing in the period, nothing of the chosen wastes, or the blank
    // card: nothing shown while the list is read.
    void noStart()
    {
        QVERIFY(BenchDatabase::open(m_registers.path(Small)));
        const FixedToday today(BenchDatabase::today());
        WasteCard card(false);
        QVERIFY(!ListStart::of(card, BenchDatabase::year(), Sheet).content.isEmpty());
        const Document::Values lastYear{{QStringLiteral("dateFrom"), QDate(2024, 1, 1)},
                                        {QStringLiteral("dateTo"), QDate(2024, 12, 31)}};
        QVERIFY(card.entries(lastYear).isEmpty());
        QVERIFY(ListStart::of(card, lastYear, Sheet).content.isEmpty());
        // No waste in the filter has a line.
        const Document::Values unknown = BenchDatabase::year({{QStringLiteral("wastes"), idList({999999})}});
        QVERIFY(card.entries(unknown).isEmpty());
        QVERIFY(ListStart::of(card, unknown, Sheet).content.isEmpty());

        WasteCard blank(true);
        QVERIFY(ListStart::of(blank, BenchDatabase::year(), Sheet).content.isEmpty());
    }

private:
    enum Register { Small, Large, Real };

    // A change of the register for one case, taken back when it ends.
    class Changed
    {
    public:
        explicit Changed(const QString &statement)
        {
            if (statement.isEmpty())
                return;
            m_open = QSqlQuery().exec(QStringLiteral("SAVEPOINT head_case"));
            QSqlQuery change;
            if (!change.exec(statement))
                qWarning("%s", qPrintable(statement));
        }
        ~Changed()
        {
            if (!m_open)
                return;
            QSqlQuery().exec(QStringLiteral("ROLLBACK TO head_case"));
            QSqlQuery().exec(QStringLiteral("RELEASE head_case"));
        }
        Q_DISABLE_COPY(Changed)

    private:
        bool m_open = false;
    };

    static void setByMonth(bool on)
    {
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::WasteCardAlternative, on);
    }

    BenchRegisters m_registers;
};

VESTRANO_TEST_MAIN(tst_ArchiveWasteCardHead)

#include "tst_archivewastecardhead.moc"
