#include "ReportTest.h"

#include "reports/State.h"

#include "TestMain.h"

#include <algorithm>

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

// A row of a group's levels read back: its text, its kinds and the two levels.
QStringList levelRow(const QString &group, const QString &kinds, const QString &first, const QString &second)
{
    return { text(group), text(kinds), number(first), number(second) };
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
        QTest::addColumn<QStringList>("levels");
        QTest::newRow("collection") << false << "II. DANE O OSIĄGNIĘTYCH POZIOMACH ZBIERANIA"
                << QStringList{ "Osiągnięty poziom zbierania zużytego sprzętu pochodzącego z gospodarstw "
                                "domowych [%]|15%",
                                "Osiągnięty poziom zbierania zużytego sprzętu pochodzącego od użytkowników "
                                "innych niż gospodarstwa domowe [%]|15%" };
        QTest::newRow("recovery") << true << "III. DANE O OSIĄGNIĘTYCH POZIOMACH ODZYSKU I RECYKLINGU"
                << QStringList{ "Osiągnięty poziom odzysku [%]|15%", "Osiągnięty poziom recyklingu [%]|15%" };
    }

    // The caption and the column heads, all of them head rows.
    void tableHead()
    {
        QFETCH(bool, recovery);
        QFETCH(QString, heading);
        QFETCH(QStringList, levels);
        QCOMPARE(table(typedTable([&](PageContent &page) { State::levelsTableHead(page, recovery); })),
                 Rows({ { "head", ReportTest::heading(heading, 4) },
                        QStringList{ "head",
                                     "Numer i nazwa grupy wprowadzonego sprzętu, z którego powstał zużyty "
                                     "sprzęt|35%",
                                     "Numer i nazwa rodzaju wprowadzonego sprzętu, z którego powstał zużyty "
                                     "sprzęt|35%" }
                                + levels }));
    }

    void emptyPeriod()
    {
        QVERIFY(ModuleDatabase::run({ "DELETE FROM hardware_places" }));
        State report;
        const QList<Rows> parts = tables(page(report, QDate(2024, 1, 1), QDate(2024, 3, 31)));
        QCOMPARE(parts.size(), 6);
        // The title of this form, not that of the collector's report.
        QCOMPARE(parts.at(0), header(QStringLiteral("SPRAWOZDANIE O OSIĄGNIĘTYCH POZIOMACH ZBIERANIA, ODZYSKU I "
                                                    "RECYKLINGU ZUŻYTEGO SPRZĘTU OD 01-01-2024 DO 31-03-2024"),
                                     QStringLiteral("OŚ - SEE 3")));
        QCOMPARE(parts.at(2), table(typedTable([&](PageContent &page) { EquipmentReport::collectionPointsTableHead(page); })));
        QCOMPARE(parts.at(3), table(typedTable([&](PageContent &page) { State::levelsTableHead(page, false); })));
        QCOMPARE(parts.at(4), table(typedTable([&](PageContent &page) { State::levelsTableHead(page, true); })));
        QCOMPARE(parts.at(5).value(0),
                 QStringList({ "head", ReportTest::heading(QStringLiteral("IV. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE"), 3) }));
    }

    void levels()
    {
        QVERIFY(ModuleDatabase::run(fixture()));
        QVERIFY(ModuleDatabase::run(
                { "DELETE FROM hardware_places",
                  "INSERT INTO hardware_places(city, code, user_id) VALUES('Opole', '45-001', 1), "
                  "('Nysa', '48-300', 2)" }));
        State report;
        const QString html = page(report, QDate(2024, 1, 1), QDate(2024, 3, 31));
        const QList<Rows> parts = tables(html);
        QCOMPARE(parts.size(), 6);

        QCOMPARE(parts.at(2),
                 table(typedTable(EquipmentReport::collectionPointsTableHead, [](PageContent &page) {
                     EquipmentReport::collectionPointRow(page, 1, "Opole", "45-001", QVariant(), QVariant(), QVariant());
                     EquipmentReport::collectionPointRow(page, 2, "Nysa", "48-300", QVariant(), QVariant(), QVariant());
                 })));

        // 4 collected of 10 placed for households, 1 of 5 for other users;
        // nothing placed gives empty levels.
        Rows collection = parts.at(3).mid(2);
        std::sort(collection.begin(), collection.end());
        QCOMPARE(collection, Rows({ levelRow("10 Dziesiąta", "10A Rodzaj A", "40,000", "20,000"),
                                    levelRow("2 Druga <b>", QString(), QString(), QString()) }));
        QVERIFY(html.contains(QLatin1String("2 Druga &lt;b&gt;")));

        // Recovery (8+4)/10 and recycling 8/10 of group "10"; "10" sorts before "2".
        QCOMPARE(parts.at(4).mid(2), Rows({ levelRow("10 Dziesiąta", "10A Rodzaj A", "120,000", "80,000"),
                                            levelRow("2 Druga <b>", QString(), "50,000", "50,000") }));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_State)
#include "tst_state.moc"
