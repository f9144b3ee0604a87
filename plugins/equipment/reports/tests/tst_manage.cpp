#include "ReportTest.h"

#include "reports/Manage.h"

#include "TestMain.h"

using namespace ReportTest;

namespace {

// A text cell of the managed-mass rows read back: aligned on the cell.
QString left(const QString &value)
{
    return value + QStringLiteral("|left");
}

// The row of a group read back: its text, its kinds and the six masses.
QStringList massRow(const QString &group, const QString &kinds, const QStringList &masses)
{
    QStringList row{ left(group), left(kinds) };
    for (const QString &mass : masses)
        row += number(mass);
    return row;
}

// The period 2024-01-01 to 2024-03-31. Group 201: two household records
// collected on the bounds. Group 202: a household record collected before
// the period whose processing and waste operations fall into it, beside
// operations that count nowhere. Group 203: a record of other users.
// Group 204: a collected record without mass. Group 206: no target.
QStringList fixture()
{
    return {
        "INSERT INTO electronics(id, operationDate, electronicProduct_id, target, "
        "hardwareWeightAmount) VALUES"
        "(1, '2024-01-01', 201, 0, 1000), (2, '2024-03-31', 201, 0, 234.5),"
        "(3, '2023-12-31', 202, 0, 50), (4, '2024-02-02', 203, 1, 5),"
        "(5, '2024-02-03', 204, 0, NULL), (6, '2024-02-04', 206, NULL, 9),"
        "(7, '2024-04-01', 201, 0, 70)",
        "INSERT INTO electronics_products(electronic_id, electronicProduct_id) "
        "VALUES(1, 2), (2, 2), (7, 3)",
        "INSERT INTO electronic_managements(id, electronic_id, date, weight, "
        "electronicManagementOperation_id) VALUES"
        "(11, 3, '2024-02-01', 4, 3), (12, 3, '2024-02-01', 7, 1), (13, 3, '2024-02-01', 8, 2),"
        "(14, 3, '2024-04-01', 100, 3), (15, 4, '2024-03-01', 2, 3)",
        "INSERT INTO electronic_wastes(id, electronic_id, waste_id) VALUES(21, 3, 1)",
        "INSERT INTO electronic_waste_operations(id, date, weight, electronicWaste_id, "
        "electronicWasteOperationType_id) VALUES"
        "(31, '2024-01-05', 1.5, 21, 10), (32, '2024-01-06', 2.5, 21, 11),"
        "(33, '2024-01-07', 3.5, 21, 12), (34, '2024-01-08', 9, 21, 4),"
        "(35, '2024-01-09', 9, 21, 9), (36, '2023-12-01', 50, 21, 10)",
    };
}

} // namespace

// The report on collected and managed waste equipment.
class tst_Manage : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        setPrecision(3);
    }

    // The caption and the column heads, all of them head rows.
    void tableHead()
    {
        QCOMPARE(table(typedTable([&](PageContent &page) { Manage::managedMassTableHead(page, QStringLiteral("II. SEKCJA")); })),
                 Rows({ { "head", heading(QStringLiteral("II. SEKCJA"), 8) },
                        { "head",
                          "Numer i nazwa grupy wprowadzonego sprzętu, z którego powstał zużyty sprzęt|14%",
                          "Numer i nazwa rodzaju wprowadzonego sprzętu, z którego powstał zużyty sprzęt|14%",
                          "Masa zebranego zużytego sprzętu [kg]|12%",
                          "Masa zużytego sprzętu poddanego przetwarzaniu [kg]|12%",
                          "Masa zużytego sprzętu lub części składowych pochodzących ze zużytego sprzętu "
                          "przekazanych do ponownego użycia [kg]|12%",
                          "Masa odpadów powstałych z przetworzenia zużytego sprzętu poddanych procesowi "
                          "recyklingu [kg]|12%",
                          "Masa odpadów powstałych z przetworzenia zużytego sprzętu poddanych procesowi "
                          "odzysku innego niż recykling [kg]|12%",
                          "Masa odpadów powstałych z przetworzenia zużytego sprzętu przekazanych do "
                          "unieszkodliwiania [kg]|12%" } }));
    }

    void row()
    {
        const QString row = typedRows([&](PageContent &page) { Manage::managedMassRow(page, "1 <A>", QVariant(), "1", "2", "3", "4", "5", "6"); });
        QCOMPARE(table(row),
                 Rows({ massRow("1 <A>", QString(), { "1", "2", "3", "4", "5", "6" }) }));
        QVERIFY(row.contains(QLatin1String("1 &lt;A&gt;")));
    }

    void emptyPeriod()
    {
        Manage report;
        const QList<Rows> parts = tables(page(report, QDate(2024, 1, 1), QDate(2024, 3, 31)));
        QCOMPARE(parts.size(), 5);
        QCOMPARE(parts.at(0).value(0).value(1), QStringLiteral("SYMBOL:\nOŚ - SEE 2|shade bold 40%"));
        QCOMPARE(parts.at(2), table(typedTable([&](PageContent &page) { Manage::managedMassTableHead(page, 
                                      "II. DANE O ZUŻYTYM SPRZĘCIE POCHODZĄCYM Z GOSPODARSTW "
                                      "DOMOWYCH"); })));
        QCOMPARE(parts.at(3), table(typedTable([&](PageContent &page) { Manage::managedMassTableHead(page, 
                                      "III. DANE O ZUŻYTYM SPRZĘCIE POCHODZĄCYM OD UŻYTKOWNIKÓW "
                                      "INNYCH NIŻ GOSPODARSTWA DOMOWE"); })));
        QCOMPARE(parts.at(4).value(0),
                 QStringList({ "head", heading(QStringLiteral("IV. DANE OSOBY SPORZĄDZAJĄCEJ SPRAWOZDANIE"), 3) }));
    }

    void sections()
    {
        QVERIFY(ModuleDatabase::run(fixture()));
        Manage report;
        const QList<Rows> parts = tables(page(report, QDate(2024, 3, 31), QDate(2024, 1, 1)));
        QCOMPARE(parts.size(), 5);
        QVERIFY(joined(parts.at(0)).contains(QLatin1String("OD 01-01-2024 DO 31-03-2024")));

        const QStringList zeros = { "0,000", "0,000", "0,000", "0,000", "0,000" };
        // Collected on both bounds; the record collected a day after counts
        // nowhere, though its kind stays listed.
        const Rows households = parts.at(2).mid(2);
        QCOMPARE(households.size(), 3);
        QCOMPARE(households.at(0).size(), int(Manage::ColumnCount));
        const QStringList group201 = households.at(0);
        QCOMPARE(group201.value(Manage::GroupColumn), left("1 Wielkogabarytowe urządzenia gospodarstwa domowego"));
        QCOMPARE(group201.mid(Manage::CollectedColumn),
                 massRow(QString(), QString(), QStringList{ "1234,500" } + zeros).mid(Manage::CollectedColumn));
        QVERIFY(group201.value(Manage::KindsColumn).contains(QStringLiteral("2 Chłodziarki")));
        QVERIFY(group201.value(Manage::KindsColumn).contains(QStringLiteral("3 Zamrażarki")));
        // Processing and waste operations by their own dates; operations 1
        // and 2 and waste operation types other than 10 to 12 change nothing;
        // reuse stays zero.
        QCOMPARE(households.at(1),
                 massRow("2 Małogabarytowe urządzenia gospodarstwa domowego", QString(),
                         { "0,000", "4,000", "0,000", "1,500", "2,500", "3,500" }));
        // No collected mass at all: an empty cell, not zero.
        QCOMPARE(households.at(2),
                 massRow("4 Sprzęt audiowizualny", QString(), QStringList{ QString() } + zeros));

        const Rows others = parts.at(3).mid(2);
        QCOMPARE(others, Rows({ massRow(
                                 "3A Sprzęt teleinformatyczny i telekomunikacyjny - "
                                 "Scentralizowane przetwarzanie danych", QString(),
                                 { "5,000", "2,000", "0,000", "0,000", "0,000", "0,000" }) }));
    }

private:
    QScopedPointer<ModuleDatabase> m_database;
};

VESTRANO_TEST_MAIN(tst_Manage)
#include "tst_manage.moc"
