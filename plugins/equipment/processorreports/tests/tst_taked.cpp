#include "ReportTest.h"

#include "processorreports/Taked.h"

#include "TestMain.h"

using namespace ReportTest;

namespace {

const QDate From(2024, 1, 1);
const QDate To(2024, 3, 31);

const QString RecyclingTitle = QStringLiteral(
        "III. DANE DOTYCZĄCE ODPADÓW POWSTAŁYCH Z PRZETWORZENIA ZUŻYTEGO SPRZĘTU PRZEKAZANYCH "
        "PROWADZĄCEMU DZIAŁALNOŚĆ W ZAKRESIE RECYKLINGU");
const QString RecoveryTitle = QStringLiteral(
        "IV. DANE DOTYCZĄCE ODPADÓW POWSTAŁYCH Z PRZETWORZENIA ZUŻYTEGO SPRZĘTU PRZEKAZANYCH "
        "PROWADZĄCEMU DZIAŁALNOŚĆ W ZAKRESIE INNYCH NIŻ RECYKLING PROCESÓW ODZYSKU");
const QString DisposalTitle = QStringLiteral(
        "V. DANE DOTYCZĄCE ODPADÓW POWSTAŁYCH Z PRZETWORZENIA ZUŻYTEGO SPRZĘTU PRZEKAZANYCH "
        "PROWADZĄCEMU DZIAŁALNOŚĆ W ZAKRESIE UNIESZKODLIWIANIA ODPADÓW");

// A row of plain cells.
QString plain(const QStringList &cells)
{
    QString row = QStringLiteral("<tr>");
    for (const QString &cell : cells)
        row += text(cell);
    return row + QStringLiteral("</tr>");
}

// The debug lines written while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    Q_DISABLE_COPY(LogCapture)

    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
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
        QVERIFY(ModuleDatabase::renew(m_database));
        setPrecision(3);
    }

    void tableHeads()
    {
        QCOMPARE(Taked::processedEquipmentTableHead(),
                 QStringLiteral(
                         "<table><tr><td background-color=\"#e5e5e5\" colspan=\"5\"><p bold=\"1\">"
                         "II. DANE DOTYCZĄCE PRZYJĘTEGO I PRZETWORZONEGO ZUŻYTEGO SPRZĘTU</p>"
                         "</td></tr><tr>"
                         "<td width=\"30%\"><p>Numer i nazwa grupy wprowadzonego sprzętu, z "
                         "którego powstał zużyty sprzęt</p></td>"
                         "<td width=\"25%\"><p>Numer i nazwa rodzaju wprowadzonego sprzętu, z "
                         "którego powstał zużyty sprzęt</p></td>"
                         "<td width=\"15%\"><p>Masa zużytego sprzętu przyjętego do zakładu "
                         "przetwarzania [kg]</p></td>"
                         "<td width=\"15%\"><p>Masa przetworzonego zużytego sprzętu [kg]</p></td>"
                         "<td width=\"15%\"><p>Masa zużytego sprzętu lub części składowych "
                         "pochodzących ze zużytego sprzętu przekazanych do ponownego użycia [kg]"
                         "</p></td></tr>"));
        QCOMPARE(Taked::transferredWasteTableHead(QStringLiteral("III. TYTUŁ")),
                 QStringLiteral(
                         "<table><tr><td background-color=\"#e5e5e5\" colspan=\"3\"><p bold=\"1\">"
                         "III. TYTUŁ</p></td></tr><tr>"
                         "<td width=\"20%\"><p>Kod odpadu</p></td>"
                         "<td width=\"60%\"><p>Nazwa rodzaju odpadu</p></td>"
                         "<td width=\"20%\"><p>Masa przekazanych odpadów [kg]</p></td></tr>"));
    }

    // A period without records: every table with its head rows only.
    void emptyPeriod()
    {
        Taked report;
        const QStringList parts = tables(page(report, From, To));
        QCOMPARE(parts.size(), 7);
        QVERIFY(parts.at(0).contains(QStringLiteral("SPRAWOZDANIE O PRZETWORZONYM ZUŻYTYM "
                                                    "SPRZĘCIE OD 01-01-2024 DO 31-03-2024")));
        QVERIFY(parts.at(1).contains(QStringLiteral("I. DANE PROWADZĄCEGO ZAKŁAD PRZETWARZANIA")));
        QCOMPARE(parts.at(2), Taked::processedEquipmentTableHead() + "</table>");
        QCOMPARE(parts.at(3), Taked::transferredWasteTableHead(RecyclingTitle) + "</table>");
        QCOMPARE(parts.at(4), Taked::transferredWasteTableHead(RecoveryTitle) + "</table>");
        QCOMPARE(parts.at(5), Taked::transferredWasteTableHead(DisposalTitle) + "</table>");
        QVERIFY(parts.at(6).contains(QStringLiteral("VI. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE")));
    }

    void equipment()
    {
        QVERIFY(ModuleDatabase::run(fixture()));
        Taked report;
        QStringList parts;
        {
            LogCapture log;
            parts = tables(page(report, From, To));
            // The record without group runs no kinds statement that could fail.
            QVERIFY2(LogCapture::lines().isEmpty(), qPrintable(LogCapture::lines().join('\n')));
        }
        QCOMPARE(parts.size(), 7);
        QCOMPARE(rows(parts.at(2)).mid(2),
                 QStringList({ plain({ " ", "", "0,000", "1,000", "0,000" }),
                               plain({ "1 Wielkogabarytowe urządzenia gospodarstwa domowego",
                                       "1 Wielkogabarytowe urządzenia chłodzące\n2 Chłodziarki",
                                       "10,000", "4,000", "0,000" }),
                               plain({ "4 Sprzęt audiowizualny", "", "", "0,000", "0,000" }),
                               plain({ "5 Sprzęt oświetleniowy", "", "0,000", "2,000",
                                       "0,000" }) }));
    }

    // A group's kinds as its acceptances list them, then those only
    // processed; each equipment's kinds in the order they were linked.
    void kindsOfAcceptancesFirst()
    {
        QVERIFY(ModuleDatabase::run(
                { "INSERT INTO electronics(id, electronicProduct_id) VALUES(11, 201), (12, 201)",
                  "INSERT INTO electronics_products(electronic_id, electronicProduct_id) VALUES"
                  "(11, 1), (12, 2), (12, 1)",
                  "INSERT INTO electronic_managements(electronic_id, date, weight, "
                  "electronicManagementOperation_id) VALUES"
                  "(11, '2024-02-01', 1, 3), (12, '2024-02-01', 2, 2)" }));
        Taked report;
        QCOMPARE(rows(tables(page(report, From, To)).at(2)).mid(2),
                 QStringList{ plain({ "1 Wielkogabarytowe urządzenia gospodarstwa domowego",
                                      "2 Chłodziarki\n1 Wielkogabarytowe urządzenia chłodzące", "2,000",
                                      "1,000", "0,000" }) });
    }

    void wastes()
    {
        QVERIFY(ModuleDatabase::run(fixture()));
        Taked report;
        const QStringList parts = tables(page(report, From, To));
        QCOMPARE(parts.size(), 7);
        const QString first = TestDatabase::scalar("SELECT name FROM wastes WHERE id=1").toString();
        const QString second = TestDatabase::scalar("SELECT name FROM wastes WHERE id=2").toString();
        QVERIFY(!first.isEmpty() && !second.isEmpty());
        QCOMPARE(rows(parts.at(3)).mid(2), QStringList{ plain({ "010101", first, "3,000" }) });
        QCOMPARE(rows(parts.at(4)).mid(2), QStringList{ plain({ "010102", second, "5,000" }) });
        QCOMPARE(rows(parts.at(5)).mid(2), QStringList({ plain({ "010101", first, "0,500" }),
                                                         plain({ "010102", second, "" }) }));
    }

    void precision()
    {
        QVERIFY(ModuleDatabase::run(fixture()));
        setPrecision(1);
        Taked report;
        const QStringList lines = rows(tables(page(report, From, To)).at(2));
        QCOMPARE(lines.at(3), plain({ "1 Wielkogabarytowe urządzenia gospodarstwa domowego",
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
        QCOMPARE(rows(tables(page(report, From, To)).at(2)).mid(2),
                 QStringList{ plain({ "1 Grupa &lt;A&gt;", "1 Rodzaj &lt;B&gt;", "1,000", "0,000",
                                      "0,000" }) });
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Taked)
#include "tst_taked.moc"
