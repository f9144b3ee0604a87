#include "ReportTest.h"

#include "reports/State.h"

#include "TestMain.h"

using namespace ReportTest;

namespace {

// Groups of their own with the indexes "10" and "2", so that the order of
// section III shows; the period 2024-01-01 to 2024-03-31.
QStringList fixture()
{
    return {
        "INSERT INTO electronic_products(id, name, parent_id, `index`) VALUES"
        "(901, 'Dziesiąta', NULL, '10'), (902, 'Druga <b>', NULL, '2'),"
        "(911, 'Rodzaj A', 901, '10A')",
        // Group 901: 10 placed for households and 4 collected from them, 5
        // placed for other users and 1 collected from them; an entry
        // without target counts nowhere.
        "INSERT INTO electronics(id, date, operationDate, electronicProduct_id, target, "
        "hardwareWeight, houseWeight, otherWeight) VALUES"
        "(1, '2024-01-01', NULL, 901, 0, 10, NULL, NULL),"
        "(2, '2024-02-01', '2024-03-31', 901, 1, 5, 4, 1),"
        "(3, '2024-02-01', '2024-02-01', 901, NULL, 100, 100, 100),"
        // Group 902: collected only, nothing placed: both level cells empty.
        "(4, NULL, '2024-02-02', 902, 0, NULL, 3, 0)",
        "INSERT INTO electronics_products(electronic_id, electronicProduct_id) VALUES(1, 911)",
        // Transferred 10 of group 901 and 2 of group 902; recycled 8 and
        // otherwise recovered 4 of 901 (over 100 %), recycled 1 of 902.
        "INSERT INTO electronic_managements(id, electronic_id, date, weight, "
        "electronicManagementOperation_id) VALUES"
        "(11, 1, '2024-01-10', 10, 1), (12, 4, '2024-01-10', 2, 1), (13, 1, '2024-01-10', 50, 3)",
        "INSERT INTO electronic_wastes(id, electronic_id, waste_id) VALUES(21, 1, 1), (22, 4, 1)",
        "INSERT INTO electronic_waste_operations(id, date, weight, electronicWaste_id, "
        "electronicWasteOperationType_id) VALUES"
        "(31, '2024-01-11', 8, 21, 10), (32, '2024-01-12', 4, 21, 11), (33, '2024-01-13', 9, 21, 12),"
        "(34, '2024-01-11', 1, 22, 10)",
    };
}

} // namespace

// The report on the levels achieved.
class tst_State : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        setPrecision(3);
    }

    void tableHead_data()
    {
        QTest::addColumn<bool>("recovery");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("levels");
        QTest::newRow("collection") << false << "II. DANE O OSIĄGNIĘTYCH POZIOMACH ZBIERANIA"
                << "<td width=\"15%\"><p>Osiągnięty poziom zbierania zużytego sprzętu "
                   "pochodzącego z gospodarstw domowych [%]</p></td><td width=\"15%\"><p>"
                   "Osiągnięty poziom zbierania zużytego sprzętu pochodzącego od użytkowników "
                   "innych niż gospodarstwa domowe [%]</p></td>";
        QTest::newRow("recovery") << true
                << "III. DANE O OSIĄGNIĘTYCH POZIOMACH ODZYSKU I RECYKLINGU"
                << "<td width=\"15%\"><p>Osiągnięty poziom odzysku [%]</p></td>"
                   "<td width=\"15%\"><p>Osiągnięty poziom recyklingu [%]</p></td>";
    }

    void tableHead()
    {
        QFETCH(bool, recovery);
        QFETCH(QString, heading);
        QFETCH(QString, levels);
        QCOMPARE(State::levelsTableHead(recovery),
                 "<table><tr header=\"1\"><td background-color=\"#e5e5e5\" colspan=\"4\"><p bold=\"1\">"
                 + heading + "</p></td></tr><tr header=\"1\"><td width=\"35%\"><p>Numer i nazwa grupy "
                 "wprowadzonego sprzętu, z którego powstał zużyty sprzęt</p></td>"
                 "<td width=\"35%\"><p>Numer i nazwa rodzaju wprowadzonego sprzętu, z którego "
                 "powstał zużyty sprzęt</p></td>" + levels + "</tr>");
    }

    void emptyPeriod()
    {
        QVERIFY(ModuleDatabase::run({ "DELETE FROM hardware_places" }));
        State report;
        const QStringList parts = tables(page(report, QDate(2024, 1, 1), QDate(2024, 3, 31)));
        QCOMPARE(parts.size(), 6);
        QVERIFY(parts.at(0).contains(QStringLiteral("SYMBOL:</p><p bold=\"1\">OŚ - SEE 3")));
        // The title of this form, not that of the collector's report.
        QVERIFY(parts.at(0).contains(QStringLiteral(
                "<p bold=\"1\">SPRAWOZDANIE O OSIĄGNIĘTYCH POZIOMACH ZBIERANIA, ODZYSKU I RECYKLINGU "
                "ZUŻYTEGO SPRZĘTU OD 01-01-2024 DO 31-03-2024</p>")));
        QCOMPARE(parts.at(2), EquipmentReport::collectionPointsTableHead() + "</table>");
        QCOMPARE(parts.at(3), State::levelsTableHead(false) + "</table>");
        QCOMPARE(parts.at(4), State::levelsTableHead(true) + "</table>");
        QVERIFY(parts.at(5).contains(QStringLiteral("IV. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE")));
    }

    void levels()
    {
        QVERIFY(ModuleDatabase::run(fixture()));
        QVERIFY(ModuleDatabase::run(
                { "DELETE FROM hardware_places",
                  "INSERT INTO hardware_places(city, code, user_id) VALUES('Opole', '45-001', 1), "
                  "('Nysa', '48-300', 2)" }));
        State report;
        const QStringList parts = tables(page(report, QDate(2024, 1, 1), QDate(2024, 3, 31)));
        QCOMPARE(parts.size(), 6);

        const QStringList places = rows(parts.at(2)).mid(1);
        QCOMPARE(places, QStringList({ EquipmentReport::collectionPointRow(
                                               1, "Opole", "45-001", QVariant(), QVariant(),
                                               QVariant()),
                                       EquipmentReport::collectionPointRow(
                                               2, "Nysa", "48-300", QVariant(), QVariant(),
                                               QVariant()) }));

        // 4 collected of 10 placed for households, 1 of 5 for other users;
        // nothing placed gives empty levels.
        QStringList collection = rows(parts.at(3)).mid(2);
        collection.sort();
        QCOMPARE(collection,
                 QStringList({ EquipmentReport::twoTextTwoValueRow("10 Dziesiąta", "10A Rodzaj A",
                                                                   "40,000", "20,000"),
                               EquipmentReport::twoTextTwoValueRow("2 Druga <b>", QString(),
                                                                   QString(), QString()) }));
        QVERIFY(parts.at(3).contains(QLatin1String("2 Druga &lt;b&gt;")));

        // Recovery (8+4)/10 and recycling 8/10 of group "10"; "10" sorts before "2".
        QCOMPARE(rows(parts.at(4)).mid(2),
                 QStringList({ EquipmentReport::twoTextTwoValueRow("10 Dziesiąta", "10A Rodzaj A",
                                                                   "120,000", "80,000"),
                               EquipmentReport::twoTextTwoValueRow("2 Druga <b>", QString(),
                                                                   "50,000", "50,000") }));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_State)
#include "tst_state.moc"
