/*
 * Checks the report that Taked prints for a period: a test fills a fresh database, renders the
 * report to HTML and reads its tables back as rows of text. Records have to be in the database
 * before page() is called, since the report takes its figures from there. A full report gives
 * seven tables in a fixed order: page header, plant, equipment, recycling, other recovery,
 * disposal and signatory. The tests pick a table by its position and use mid(2) to drop its
 * heading and column heads, so a new or moved table shifts these numbers.
 */
#include "ReportTest.h"

#include "processorreports/Taked.h"

#include "TestMain.h"

using namespace ReportTest;

namespace {

// The fixture puts weights on both of these days and on 1 April, which shows that the bounds
// belong to the period and the day after does not.
const QDate From(2024, 1, 1);
const QDate To(2024, 3, 31);

// The three waste titles are listed in the order of their tables in the report, at positions 3, 4
// and 5.
const QString RecyclingTitle = QStringLiteral(
        "III. DANE DOTYCZĄCE ODPADÓW POWSTAŁYCH Z PRZETWORZENIA ZUŻYTEGO SPRZĘTU PRZEKAZANYCH "
        "PROWADZĄCEMU DZIAŁALNOŚĆ W ZAKRESIE RECYKLINGU");
const QString RecoveryTitle = QStringLiteral(
        "IV. DANE DOTYCZĄCE ODPADÓW POWSTAŁYCH Z PRZETWORZENIA ZUŻYTEGO SPRZĘTU PRZEKAZANYCH "
        "PROWADZĄCEMU DZIAŁALNOŚĆ W ZAKRESIE INNYCH NIŻ RECYKLING PROCESÓW ODZYSKU");
const QString DisposalTitle = QStringLiteral(
        "V. DANE DOTYCZĄCE ODPADÓW POWSTAŁYCH Z PRZETWORZENIA ZUŻYTEGO SPRZĘTU PRZEKAZANYCH "
        "PROWADZĄCEMU DZIAŁALNOŚĆ W ZAKRESIE UNIESZKODLIWIANIA ODPADÓW");

// The heading and the column heads of a waste section read back.
Rows wasteHead(const QString &title)
{
    // The number given to heading() matches the columns below it, three here and five in part II,
    // and the percentages after the bars add up to 100.
    return headed({ { heading(title, 3) },
                    { QStringLiteral("Kod odpadu|20%"), QStringLiteral("Nazwa rodzaju odpadu|60%"),
                      QStringLiteral("Masa przekazanych odpadów [kg]|20%") } });
}

// The heading and the column heads of part II read back.
const Rows EquipmentHead = headed({
    { heading(QStringLiteral("II. DANE DOTYCZĄCE PRZYJĘTEGO I PRZETWORZONEGO ZUŻYTEGO SPRZĘTU"), 5) },
    { QStringLiteral("Numer i nazwa grupy wprowadzonego sprzętu, z którego powstał zużyty sprzęt|30%"),
      QStringLiteral("Numer i nazwa rodzaju wprowadzonego sprzętu, z którego powstał zużyty sprzęt|25%"),
      QStringLiteral("Masa zużytego sprzętu przyjętego do zakładu przetwarzania [kg]|15%"),
      QStringLiteral("Masa przetworzonego zużytego sprzętu [kg]|15%"),
      QStringLiteral("Masa zużytego sprzętu lub części składowych pochodzących ze zużytego sprzętu przekazanych "
                     "do ponownego użycia [kg]|15%") },
});

// The debug lines written while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // The list is static and outlives each capture, so the lines of an earlier one are dropped
        // before the handler can add new ones.
        lines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    // Puts the earlier handler back, also when a failed check leaves the test function early.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    Q_DISABLE_COPY(LogCapture)

    static QStringList &lines()
    {
        // qInstallMessageHandler() takes a plain function without an object, so the handler
        // reaches the lines through static storage.
        static QStringList captured;
        return captured;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        // Messages of every type are kept, not only debug ones, and they are not passed on to the
        // previous handler.
        lines().append(message);
    }

    QtMessageHandler m_previous;
};

// Group 201: records 1 and 2 with kind 1, record 1 also with kind 2, accepted
// on the bounds of the period and processed; a handover (operation 1) and an
// acceptance after the period count nowhere. Group 205: processed only.
// Group 204: accepted without weight. Record 5: no group. The waste entries
// 21 and 22 of waste 1 and 23 of waste 2 with operations of types 7, 8, 9
// and 4.
QStringList fixture()
{
    // A weight of 100 marks a row that must stay out of the sums. Counting one by mistake would
    // turn the 10,000 accepted in group 201 into 110,000.
    return {
        "INSERT INTO electronics(id, electronicProduct_id) VALUES"
        "(1, 201), (2, 201), (3, 205), (4, 204), (5, NULL)",
        "INSERT INTO electronics_products(electronic_id, electronicProduct_id) VALUES"
        "(1, 1), (1, 2), (2, 1), (5, 2)",
        "INSERT INTO electronic_managements(electronic_id, date, weight, "
        "electronicManagementOperation_id) VALUES"
        "(1, '2024-01-01', 6, 2), (2, '2024-03-31', 4, 2), (1, '2024-02-01', 4, 3),"
        "(1, '2024-02-01', 100, 1), (2, '2024-04-01', 100, 2),"
        "(3, '2024-02-01', 2, 3), (4, '2024-02-01', NULL, 2), (5, '2024-02-01', 1, 3)",
        "INSERT INTO electronic_wastes(id, electronic_id, waste_id) VALUES"
        "(21, 1, 1), (22, 2, 1), (23, 1, 2)",
        "INSERT INTO electronic_waste_operations(electronicWaste_id, "
        "electronicWasteOperationType_id, date, weight) VALUES"
        "(21, 7, '2024-01-01', 1), (22, 7, '2024-03-31', 2), (21, 7, '2024-04-01', 100),"
        "(23, 8, '2024-02-01', 5), (21, 9, '2024-02-01', 0.5), (23, 9, '2024-02-01', NULL),"
        "(21, 4, '2024-02-01', 100)",
    };
}

} // namespace

// The processing plant's report on equipment processed and waste passed on.
class tst_Taked : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh database for each test keeps the sums apart: equipment() and wastes() load the
        // same fixture and would otherwise add to each other's rows.
        QVERIFY(ModuleDatabase::renew(m_database));
        // Set before each test because precision() changes it to 1, and escaped(), which runs
        // after it, expects three decimals.
        setPrecision(3);
    }

    void tableHeads()
    {
        // The head methods are static, so the heads are checked without a report or a period.
        QCOMPARE(table(typedTable([&](PageContent &page) { Taked::processedEquipmentTableHead(page); })), EquipmentHead);
        QCOMPARE(table(typedTable([&](PageContent &page) { Taked::transferredWasteTableHead(page, QStringLiteral("III. TYTUŁ")); })),
                 wasteHead(QStringLiteral("III. TYTUŁ")));
    }

    // A period without records: every table with its head rows only.
    void emptyPeriod()
    {
        Taked report;
        const QList<Rows> parts = tables(page(report, From, To));
        // The count comes first because at() needs a valid index.
        QCOMPARE(parts.size(), 7);
        QCOMPARE(parts.at(0),
                 header(QStringLiteral("SPRAWOZDANIE O PRZETWORZONYM ZUŻYTYM SPRZĘCIE OD 01-01-2024 DO 31-03-2024")));
        // Only the heading of this table is compared. value(0) gives an empty row if the table has
        // none, so the comparison fails cleanly.
        QCOMPARE(parts.at(1).value(0), QStringList({ "head", heading(QStringLiteral("I. DANE PROWADZĄCEGO ZAKŁAD PRZETWARZANIA"), 4) }));
        QCOMPARE(parts.at(2), EquipmentHead);
        QCOMPARE(parts.at(3), wasteHead(RecyclingTitle));
        QCOMPARE(parts.at(4), wasteHead(RecoveryTitle));
        QCOMPARE(parts.at(5), wasteHead(DisposalTitle));
        QCOMPARE(parts.at(6).value(0), QStringList({ "head", heading(QStringLiteral("VI. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE"), 3) }));
    }

    void equipment()
    {
        QVERIFY(ModuleDatabase::run(fixture()));
        Taked report;
        // Declared outside the block so that the rows outlive the capture.
        QList<Rows> parts;
        {
            // The capture spans the rendering alone; the comparisons below run with the usual
            // handler back in place.
            LogCapture log;
            parts = tables(page(report, From, To));
            // The record without group runs no kinds statement that could fail.
            QVERIFY2(LogCapture::lines().isEmpty(), qPrintable(LogCapture::lines().join('\n')));
        }
        QCOMPARE(parts.size(), 7);
        // Rows come without group first, then by group. The first cell is index, space and name,
        // so a record without group leaves a lone space. Group 1 accepted 6 + 4 = 10 and processed
        // 4. Group 4 has an acceptance without weight, which gives an empty cell, while group 5
        // has no acceptance at all, which gives 0,000.
        QCOMPARE(parts.at(2).mid(2),
                 Rows({ QStringList({ " ", "", "0,000", "1,000", "0,000" }),
                               QStringList({ "1 Wielkogabarytowe urządzenia gospodarstwa domowego",
                                       "1 Wielkogabarytowe urządzenia chłodzące\n2 Chłodziarki",
                                       "10,000", "4,000", "0,000" }),
                               QStringList({ "4 Sprzęt audiowizualny", "", "", "0,000", "0,000" }),
                               QStringList({ "5 Sprzęt oświetleniowy", "", "0,000", "2,000",
                                       "0,000" }) }));
    }

    // A group's kinds as its acceptances list them, then those only
    // processed; each equipment's kinds in the order they were linked.
    void kindsOfAcceptancesFirst()
    {
        // Equipment 11 comes first by id but is only processed, so accepted equipment 12 sets the
        // order with its links 2 and 1. Kind 1 of equipment 11 is then already listed and is not
        // repeated.
        QVERIFY(ModuleDatabase::run(
                { "INSERT INTO electronics(id, electronicProduct_id) VALUES(11, 201), (12, 201)",
                  "INSERT INTO electronics_products(electronic_id, electronicProduct_id) VALUES"
                  "(11, 1), (12, 2), (12, 1)",
                  "INSERT INTO electronic_managements(electronic_id, date, weight, "
                  "electronicManagementOperation_id) VALUES"
                  "(11, '2024-02-01', 1, 3), (12, '2024-02-01', 2, 2)" }));
        Taked report;
        QCOMPARE(tables(page(report, From, To)).at(2).mid(2),
                 Rows{ QStringList({ "1 Wielkogabarytowe urządzenia gospodarstwa domowego",
                                      "2 Chłodziarki\n1 Wielkogabarytowe urządzenia chłodzące", "2,000",
                                      "1,000", "0,000" }) });
    }

    // A group's kinds each once, where they are met first: acceptances,
    // then processings, then handovers for reuse, each by entry and link;
    // kinds of one index and name once; a link to no kind prints nothing.
    void kindsOnceWhereMetFirst_data()
    {
        // The first two columns are SQL value lists pasted into the inserts: links pair equipment
        // with a kind, managements pair equipment with an operation. Operation 2 is an acceptance,
        // 3 a processing and 13 a handover for reuse.
        QTest::addColumn<QString>("links");
        QTest::addColumn<QString>("managements");
        QTest::addColumn<QString>("kinds");
        // Equipment 11 has the lower id, but its handover ranks after the processing of 12, so X1
        // of 12 comes first.
        QTest::newRow("handover after processing")
                << "(11, 9002), (12, 9001)" << "(11, 13), (12, 3)" << "X1 Pierwszy\nX2 Drugi";
        // Kinds 9001 and 9003 differ in id but share index and name, so X1 prints once. Equipment
        // 11 leads although its acceptance is inserted second.
        QTest::newRow("one index and name once")
                << "(11, 9001), (11, 9003), (12, 9002)" << "(12, 2), (11, 2)" << "X1 Pierwszy\nX2 Drugi";
        // Equipment 11 goes before 12 although 12 is linked first; its own links then give X2
        // before X1.
        QTest::newRow("by entry, then by link")
                << "(12, 9001), (11, 9002), (11, 9001)" << "(12, 2), (11, 2)" << "X2 Drugi\nX1 Pierwszy";
        // The acceptance of 12 gives X2 first. X1 follows from the processing of 11, and the
        // handover of 11 adds nothing new.
        QTest::newRow("accepted after processed")
                << "(11, 9001), (12, 9002)" << "(11, 3), (12, 2), (11, 13)" << "X2 Drugi\nX1 Pierwszy";
        QTest::newRow("a link to no kind") << "(11, 99999), (11, 9002)" << "(11, 2)" << "X2 Drugi";
    }

    void kindsOnceWhereMetFirst()
    {
        QFETCH(QString, links);
        QFETCH(QString, managements);
        QFETCH(QString, kinds);
        // The management rows are inserted without date and weight to keep the data short. The
        // closing UPDATE gives them a day within the period, so it has to run after the inserts.
        QVERIFY(ModuleDatabase::run(
                { "INSERT INTO electronic_products(id, `index`, name) VALUES"
                  "(9001, 'X1', 'Pierwszy'), (9002, 'X2', 'Drugi'), (9003, 'X1', 'Pierwszy')",
                  "INSERT INTO electronics(id, electronicProduct_id) VALUES(11, 201), (12, 201)",
                  "INSERT INTO electronics_products(electronic_id, electronicProduct_id) VALUES" + links,
                  "INSERT INTO electronic_managements(electronic_id, electronicManagementOperation_id) VALUES"
                          + managements,
                  "UPDATE electronic_managements SET date='2024-02-01', weight=1" }));
        Taked report;
        const Rows rows = tables(page(report, From, To)).at(2).mid(2);
        // Both pieces of equipment belong to group 201, so they share one row; first() also needs
        // that row to exist.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(1), kinds);
    }

    void wastes()
    {
        QVERIFY(ModuleDatabase::run(fixture()));
        Taked report;
        const QList<Rows> parts = tables(page(report, From, To));
        QCOMPARE(parts.size(), 7);
        // The names are read from the catalogue in the database, so the test does not depend on
        // their wording.
        const QString first = TestDatabase::scalar("SELECT name FROM wastes WHERE id=1").toString();
        const QString second = TestDatabase::scalar("SELECT name FROM wastes WHERE id=2").toString();
        // With empty names the comparisons below would also accept a report that prints no names.
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        // Type 7 goes to recycling: 1 from entry 21 and 2 from entry 22 make 3,000 for waste 1.
        QCOMPARE(parts.at(3).mid(2), Rows{ QStringList({ "010101", first, "3,000" }) });
        QCOMPARE(parts.at(4).mid(2), Rows{ QStringList({ "010102", second, "5,000" }) });
        // Type 9 goes to disposal. Waste 2 has an operation there but no weight, so its row stays
        // with an empty mass.
        QCOMPARE(parts.at(5).mid(2), Rows({ QStringList({ "010101", first, "0,500" }),
                                                         QStringList({ "010102", second, "" }) }));
    }

    void precision()
    {
        QVERIFY(ModuleDatabase::run(fixture()));
        // Has to be set before the report is rendered below.
        setPrecision(1);
        Taked report;
        const Rows lines = tables(page(report, From, To)).at(2);
        // Rows 0 and 1 are the heads and row 2 is the record without group, so group 1 stands at
        // 3.
        QCOMPARE(lines.at(3), QStringList({ "1 Wielkogabarytowe urządzenia gospodarstwa domowego",
                                      "1 Wielkogabarytowe urządzenia chłodzące\n2 Chłodziarki",
                                      "10,0", "4,0", "0,0" }));
    }

    void escaped()
    {
        QVERIFY(ModuleDatabase::run(
                { "UPDATE electronic_products SET name='Grupa <A>' WHERE id=201",
                  "UPDATE electronic_products SET name='Rodzaj <B>' WHERE id=1",
                  "INSERT INTO electronics(id, electronicProduct_id) VALUES(1, 201)",
                  "INSERT INTO electronics_products(electronic_id, electronicProduct_id) "
                  "VALUES(1, 1)",
                  "INSERT INTO electronic_managements(electronic_id, date, weight, "
                  "electronicManagementOperation_id) VALUES(1, '2024-02-01', 1, 2)" }));
        Taked report;
        const QString html = page(report, From, To);
        // The rows read back hold the plain characters, so this comparison shows what a reader
        // sees.
        QCOMPARE(tables(html).at(2).mid(2),
                 Rows{ QStringList({ "1 Grupa <A>", "1 Rodzaj <B>", "1,000", "0,000", "0,000" }) });
        // The raw HTML is checked as well, because the decoded rows do not show how the names were
        // written in the source.
        QVERIFY(html.contains(QLatin1String("1 Grupa &lt;A&gt;")) && html.contains(QLatin1String("1 Rodzaj &lt;B&gt;")));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

// The test class has Q_OBJECT and is defined in a .cpp, so its moc output has to be included here,
// after the class.
VESTRANO_TEST_MAIN(tst_Taked)
#include "tst_taked.moc"
