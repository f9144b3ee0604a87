#include "archivedocuments/WasteCard.h"

#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "DocumentHead.h"
#include "DocumentWork.h"

#include "FixedToday.h"
#include "PageEntries.h"
#include "Session.h"
#include "UserSettings.h"

#include "TestMain.h"

#include <QSqlQuery>

namespace {

// The registers: two of the even shape ten times apart, and one of the
// shape large users keep. The first card of each holds some 700 lines, more
// than a head holds.
const int SmallRegister = 2000;
const int LargeRegister = 10 * SmallRegister;

// How much more the head may read of the larger register: a head that reads
// the whole period reads ten times as much.
const int Growth = 3;

// A landscape A4 sheet at the screen's resolution, as the document page lays it out.
const QSize Sheet(1121, 792);

QVariant idList(const QList<int> &ids)
{
    return QVariant::fromValue(ids);
}

} // namespace

// The archive record card shows its first sheet from a head made of the
// first card's first lines alone: the same sheet as the whole card's, on
// registers of both shapes, with every option and filter, and read at about
// the same cost from a register ten times larger.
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

    void headGivesTheFirstSheet_data()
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
    }

    // The head's first sheet, laid out as the document page lays it out
    // first, is the whole first card's first sheet.
    void headGivesTheFirstSheet()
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
        QString why;
        QVERIFY2(DocumentHead::sameFirstSheet(card, values, Sheet, &why), qPrintable(why));
        // The head holds the first card's first lines and no more: its table
        // is the whole card's up to there.
        const QString head = card.headPage(values, DocumentWork::DocumentHeadRows);
        const QString whole = card.entries(values).markup(0);
        const QString table = QStringLiteral("</table>");
        QVERIFY(head.endsWith(table));
        QVERIFY(whole.startsWith(head.chopped(table.size())));
        QCOMPARE(head.count(QStringLiteral("<tr>")) - header(head), DocumentWork::DocumentHeadRows);
    }

    void headOfAShortCardIsTheCard_data()
    {
        QTest::addColumn<bool>("byMonth");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("change");

        const QVariantMap sums{{QStringLiteral("sum"), true}};
        const QVariantMap filtered{{QStringLiteral("sum"), true},
                                   {QStringLiteral("filters"), true},
                                   {QStringLiteral("places"), idList({3})},
                                   {QStringLiteral("regions"), idList({3})}};
        // Cards of one kind of lines: register records without managements,
        // or managements of records taken from storage.
        const QString records = QStringLiteral("DELETE FROM industrial_waste_managements");
        const QString managements = QStringLiteral("UPDATE industrial_wastes SET industrialWasteOperationType_id = 6");
        for (const bool byMonth : {false, true}) {
            const char *order = byMonth ? "by month" : "by date";
            QTest::addRow("%s, every line", order) << byMonth << sums << 1000000 << QString();
            QTest::addRow("%s, one place, every line", order)
                    << byMonth << filtered << DocumentWork::DocumentHeadRows << QString();
            QTest::addRow("%s, ten lines", order) << byMonth << sums << 10 << QString();
            QTest::addRow("%s, one line", order) << byMonth << filtered << 1 << QString();
            for (const int rows : {1, 10, 339, 340, 399, 400}) {
                QTest::addRow("%s, records alone, %d lines", order, rows) << byMonth << sums << rows << records;
                QTest::addRow("%s, managements alone, %d lines", order, rows)
                        << byMonth << sums << rows << managements;
            }
        }
    }

    // A card of more lines than the head holds is cut after its first
    // lines; a shorter one is the head whole, with its sums and paragraphs.
    void headOfAShortCardIsTheCard()
    {
        QFETCH(bool, byMonth);
        QFETCH(QVariantMap, options);
        QFETCH(int, rows);
        QFETCH(QString, change);
        QVERIFY(BenchDatabase::open(m_registers.path(Small)));
        const FixedToday today(BenchDatabase::today());
        setByMonth(byMonth);
        Changed changed(change);

        WasteCard card(false);
        const Document::Values values = BenchDatabase::year(options);
        const QString whole = card.entries(values).markup(0);
        const QString head = card.headPage(values, rows);
        const int lines = whole.count(QStringLiteral("<tr>")) - header(whole)
                - (whole.contains(QStringLiteral("SUMA")) ? 1 : 0);
        if (lines <= rows) {
            QCOMPARE(head, whole);
        } else {
            QCOMPARE(head.count(QStringLiteral("<tr>")) - header(head), rows);
            QVERIFY(whole.startsWith(head.chopped(8)));
            QVERIFY(!head.contains(QStringLiteral("SUMA")));
        }
    }

    void headOfAShortFirstCardGivesItsFirstSheet_data()
    {
        QTest::addColumn<bool>("byMonth");
        QTest::addColumn<QVariantMap>("options");

        const QVariantMap none;
        const QVariantMap sums{{QStringLiteral("sum"), true}};
        for (const bool byMonth : {false, true}) {
            const char *order = byMonth ? "by month" : "by date";
            QTest::addRow("%s", order) << byMonth << none;
            QTest::addRow("%s, sums", order) << byMonth << sums;
        }
    }

    // A first card too short for the document page to cut still shows its
    // first sheet from its head: the whole list of a large register is not
    // waited for.
    void headOfAShortFirstCardGivesItsFirstSheet()
    {
        QFETCH(bool, byMonth);
        QFETCH(QVariantMap, options);
        QVERIFY(BenchDatabase::open(m_registers.path(Small)));
        const FixedToday today(BenchDatabase::today());
        setByMonth(byMonth);
        // The first card keeps a quarter of its records and their
        // managements: fewer lines than the document page lays out of a
        // table before it shows a sheet, more than one sheet.
        Changed changed(QStringLiteral("DELETE FROM industrial_wastes WHERE id % 4 <> 0"));

        WasteCard card(false);
        const Document::Values values = BenchDatabase::year(options);
        const QString whole = card.entries(values).markup(0);
        const int lines = whole.count(QStringLiteral("<tr>")) - header(whole);
        QVERIFY2(lines <= DocumentWork::HeadRows, qPrintable(QString::number(lines)));
        QString why;
        QVERIFY2(DocumentHead::sameFirstSheet(card, values, Sheet, &why), qPrintable(why));
        QCOMPARE(card.headPage(values, DocumentWork::DocumentHeadRows), whole);
    }

    // Nothing in the period, no head; nor for the blank card.
    void headOfNoCard()
    {
        QVERIFY(BenchDatabase::open(m_registers.path(Small)));
        const FixedToday today(BenchDatabase::today());
        WasteCard card(false);
        const Document::Values lastYear{{QStringLiteral("dateFrom"), QDate(2024, 1, 1)},
                                        {QStringLiteral("dateTo"), QDate(2024, 12, 31)}};
        QVERIFY(card.entries(lastYear).isEmpty());
        QCOMPARE(card.headPage(lastYear, DocumentWork::DocumentHeadRows), QString());
        // No waste in the filter has a line.
        QVERIFY(card.headPage(BenchDatabase::year({{QStringLiteral("wastes"), idList({999999})}}),
                              DocumentWork::DocumentHeadRows)
                        .isEmpty());

        QCOMPARE(WasteCard(true).headPage(BenchDatabase::year(), DocumentWork::DocumentHeadRows), QString());
    }

    // A register record of no waste makes a card that prints the lines of
    // waste 0: its head is left to the whole document.
    void noHeadForACardOfNoWaste()
    {
        QVERIFY(BenchDatabase::open(m_registers.path(Small)));
        const FixedToday today(BenchDatabase::today());
        Changed changed(QStringLiteral("UPDATE industrial_wastes SET waste_id = NULL WHERE id = 7"));
        WasteCard card(false);
        QVERIFY(!card.entries(BenchDatabase::year()).isEmpty());
        QCOMPARE(card.headPage(BenchDatabase::year(), DocumentWork::DocumentHeadRows), QString());
    }

    void headCostDoesNotFollowTheRegister_data()
    {
        QTest::addColumn<bool>("byMonth");
        QTest::addColumn<QVariantMap>("options");
        QTest::addColumn<int>("rows");
        const QVariantMap filtered{{QStringLiteral("filters"), true},
                                   {QStringLiteral("places"), idList({1, 2, 3, 4, 5, 6, 7, 8, 9})},
                                   {QStringLiteral("regions"), idList({1, 2, 3, 4, 5})}};
        const QVariantMap lastWaste{{QStringLiteral("wastes"), idList({BenchDatabase::wastes().constLast()})}};
        // A head of a few lines costs hardly more than finding them: what it
        // reads of the register stands out. By month it reads the
        // managements of the month of its last line whole (a line goes by
        // its record's date there): only a head of many lines reads about as
        // much of a larger register.
        for (const int rows : {16, DocumentWork::DocumentHeadRows}) {
            for (const bool byMonth : {false, true}) {
                if (byMonth && rows < DocumentWork::DocumentHeadRows)
                    continue;
                const char *order = byMonth ? "by month" : "by date";
                QTest::addRow("%s, %d lines", order, rows) << byMonth << QVariantMap() << rows;
                QTest::addRow("%s, %d lines, places and regions", order, rows) << byMonth << filtered << rows;
                QTest::addRow("%s, %d lines, last waste", order, rows) << byMonth << lastWaste << rows;
            }
        }
    }

    // SQLite's steps while the head is made, on a register ten times larger:
    // about as many, where the whole document's grow tenfold.
    void headCostDoesNotFollowTheRegister()
    {
        QFETCH(bool, byMonth);
        QFETCH(QVariantMap, options);
        QFETCH(int, rows);
        const FixedToday today(BenchDatabase::today());
        setByMonth(byMonth);
        WasteCard card(false);
        QString why;
        QVERIFY2(DocumentHead::stepsGrowAtMost(card, BenchDatabase::year(options), m_registers.path(Small),
                                               m_registers.path(Large), Growth, &why, rows),
                 qPrintable(why));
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

    // The rows of a card's markup before its lines: the header table's five,
    // the address and activity blocks' and the three head rows.
    static int header(const QString &markup)
    {
        const qsizetype table = markup.indexOf(QStringLiteral("<tr header=\"1\">"));
        return int(markup.left(table).count(QStringLiteral("<tr>")));
    }

    BenchRegisters m_registers;
};

VESTRANO_TEST_MAIN(tst_ArchiveWasteCardHead)

#include "tst_archivewastecardhead.moc"
