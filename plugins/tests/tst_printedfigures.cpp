#include "AllDocuments.h"
#include "FixtureDocuments.h"
#include "ModuleDatabase.h"

#include "FixedToday.h"
#include "MessageAnswers.h"

#include "TestMain.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>

namespace {

// Stored masses of the register that a document prints: every record's
// mass the one given.
QStringList everyMass(const char *mass)
{
    return {QStringLiteral("UPDATE industrial_wastes SET originWeight=%1").arg(QLatin1String(mass))};
}

// Four wastes of the storage: per waste the releases (record type 6) or
// intakes (managements of type 7) before the year and in it. The storage
// balance prints the year's before and the year's own, and its stocks after
// the year follow from them on paper: -25,571 - 32,571 = -58,142; 23,556 +
// 17,667 = 41,223; -24,571 - 36,714 = -61,285; -27,714 - 123456789040,916 =
// -123456789068,630. The stock lists print no movement: their stocks are
// the exact masses' sums rounded once, -58,1428, 41,2220, -61,2856 and
// -123456789068,6305, each one unit off the balance's.
const QStringList Storage{
        "DELETE FROM corrections",
        "DELETE FROM industrial_waste_managements",
        "DELETE FROM industrial_wastes",
        "INSERT INTO industrial_wastes(id, waste_id, industrialWasteOperationType_id, originDate, originWeight) "
        "VALUES (1, 1, 6, '2025-12-15', 25.5714), (2, 1, 6, '2026-03-01', 32.5714), "
        "(3, 2, 2, '2025-12-15', 0), (4, 3, 6, '2025-12-15', 24.5714), (5, 3, 6, '2026-03-01', 36.7142), "
        "(6, 4, 6, '2025-12-15', 27.7142), (7, 4, 6, '2026-03-01', 123456789040.9163)",
        "INSERT INTO industrial_waste_managements(industrialWaste_id, industrialWasteManagementType_id, date, "
        "weight) VALUES (3, 7, '2025-12-15', 23.5555), (3, 7, '2026-03-01', 17.6665)",
};

// Seven wastes moved in the year only, whose movements have four decimals:
// the sums of the masses as typed, rounded once, where the masses each
// rounded to three decimals add up otherwise. Intakes of waste 1: 0,0045,
// 1,005 and 10,0045 five times each, 55,0700 (55,075 of the masses
// rounded); releases of waste 2: 53,9435 four times, 215,7740 (215,776);
// of waste 3 172,7705 (172,772); intakes of waste 4 1143,0420 (1143,045),
// of waste 5 23,0330 (23,035); releases of waste 6 153,7255 (153,727), of
// waste 7 1000000010,0119 (1000000010,014).
QStringList fourDecimalMovements()
{
    QStringList statements{"DELETE FROM corrections", "DELETE FROM industrial_waste_managements",
                           "DELETE FROM industrial_wastes",
                           "INSERT INTO industrial_wastes(id, waste_id, industrialWasteOperationType_id, originDate, "
                           "originWeight) VALUES (1, 1, 2, '2026-01-10', 0), (4, 4, 2, '2026-01-10', 0), "
                           "(5, 5, 2, '2026-01-10', 0)"};
    const QList<std::pair<int, QStringList>> intakes{
            {1, {"0.0045", "1.005", "10.0045", "0.0045", "1.005", "10.0045", "0.0045", "1.005", "10.0045", "0.0045",
                 "1.005", "10.0045", "0.0045", "1.005", "10.0045"}},
            {4, {"100.0005", "100.0005", "100.0005", "100.0005", "100.0005", "643.0395"}},
            {5, {"5.0005", "5.0005", "5.0005", "5.0005", "3.031"}}};
    for (const auto &[record, masses] : intakes) {
        for (const QString &mass : masses)
            statements.append(QStringLiteral("INSERT INTO industrial_waste_managements(industrialWaste_id, "
                                             "industrialWasteManagementType_id, date, weight) VALUES (%1, 7, "
                                             "'2026-02-01', %2)")
                                      .arg(record)
                                      .arg(mass));
    }
    const QList<std::pair<int, QStringList>> releases{
            {2, {"53.9435", "53.9435", "53.9435", "53.9435"}},
            {3, {"50.0005", "50.0005", "72.7695"}},
            {6, {"50.0005", "50.0005", "50.0005", "3.724"}},
            {7, {"999999999.9995", "2.0005", "2.0005", "2.0005", "4.0109"}}};
    for (const auto &[waste, masses] : releases) {
        for (const QString &mass : masses)
            statements.append(QStringLiteral("INSERT INTO industrial_wastes(waste_id, industrialWasteOperationType_id, "
                                             "originDate, originWeight) VALUES (%1, 6, '2026-03-01', %2)")
                                      .arg(waste)
                                      .arg(mass));
    }
    return statements;
}

// The product fee report's year: levels of all packaging 60 % and 55 %, of
// aluminium (220) 50 % for recycling; masses placed on the market that a
// real holds just under or over their decimal; the recovery of glass (520)
// in its five ways, of aluminium and of steel (320) by recycling, each a
// half of a grosz: Table 1 prints the recovery of all packaging as Table 2
// adds it, 13194,18 (the exact sum 13194,145), and from it the surplus
// 13194,18 - 60 % × 1940,29 = 12030,01; steel recycled 893,51 in both
// tables; the aluminium level 2086,07 / 0,01 = 20860700,00 %.
const QStringList FeeReport{
        "DELETE FROM packaging_wastes",
        "DELETE FROM packaking_needed_levels WHERE year=2026",
        "INSERT INTO packaking_needed_levels(packaking_product_id, year, recovery, recycling) VALUES "
        "(0, 2026, 60, 55), (220, 2026, 0, 50)",
        "INSERT INTO packaging_wastes(packagingProduct_id, packagingWasteOperation_id, date, weightA, weightB, "
        "recoveryDuty, recyclingDuty) VALUES "
        "(150, 1, '2026-05-01', 1.005, 2.675, 0, 0), (450, 1, '2026-05-01', 3.335, 0.015, 0, 0), "
        "(610, 1, '2026-05-01', 0.005, 1234.565, 0, 0), (520, 1, '2026-05-01', 1940.29, 0, 1940.29, 0), "
        "(520, 2, '2026-05-02', 1000.005, NULL, NULL, NULL), (520, 3, '2026-05-02', 2000.005, NULL, NULL, NULL), "
        "(520, 4, '2026-05-02', 3000.005, NULL, NULL, NULL), (520, 5, '2026-05-02', 4000.005, NULL, NULL, NULL), "
        "(520, 6, '2026-05-02', 214.555, NULL, NULL, NULL), (220, 1, '2026-05-01', 0, 0, 0, 0.01), "
        "(220, 2, '2026-05-02', 2086.065, NULL, NULL, NULL), (320, 2, '2026-05-02', 893.505, NULL, NULL, NULL)",
};

// How often a number stands in a printed text, whole.
int occurrences(const QString &printed, const QString &number)
{
    const QRegularExpression whole(QStringLiteral("(?<![\\w,.-])%1(?![\\w,])").arg(QRegularExpression::escape(number)),
                                   QRegularExpression::UseUnicodePropertiesOption);
    int count = 0;
    for (auto match = whole.globalMatch(printed); match.hasNext(); match.next())
        ++count;
    return count;
}

} // namespace

// The figures found printed one unit off, or otherwise than the figures
// beside them: each document on the full fixture with the figures that
// showed it, printed as the decimals typed, rounded half away from zero,
// and derived from the printed figures.
class tst_PrintedFigures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.open(QStringLiteral(VESTRANO_PLUGIN_FOLDER)));
    }

    void cleanupTestCase()
    {
        m_fixture.close();
    }

    void printed_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("statements");
        // Numbers printed: "299,234" at least once, "13194,18×4" four times.
        QTest::addColumn<QStringList>("numbers");
        // Numbers not printed anywhere.
        QTest::addColumn<QStringList>("absent");

        QTest::newRow("transfer card of 299.2335, the real 299.23349999999999")
                << "Karta przekazania odpadów do 31 grudnia 2019" << everyMass("299.2335")
                << QStringList{"299,234"} << QStringList{"299,233"};
        QTest::newRow("collective card of 299.2335")
                << "Zbiorcza karta przekazania odpadów do 31 grudnia 2019" << everyMass("299.2335")
                << QStringList{"299,234"} << QStringList{"299,233"};
        QTest::newRow("detailed data of 447.4475")
                << "Odpady przyjęte/przekazane: dane szczegółowe" << everyMass("447.4475")
                << QStringList{"447,448"} << QStringList{"447,447"};
        QTest::newRow("detailed data of 224.4605")
                << "Odpady przyjęte/przekazane: dane szczegółowe" << everyMass("224.4605")
                << QStringList{"224,461"} << QStringList{"224,460"};
        QTest::newRow("storage balance after the year")
                << "Bilans odpadów magazynowych" << Storage
                << QStringList{"-25,571", "32,571", "-58,142", "23,556", "17,667", "41,223", "-24,571", "36,714",
                               "-61,285", "-27,714", "123456789040,916", "-123456789068,630"}
                << QStringList{"-58,143", "41,222", "-61,286", "-123456789068,631"};
        QTest::newRow("stock of the last day")
                << "Stan magazynu" << Storage
                << QStringList{"-58,143×1", "41,222×1", "-61,286×1", "-123456789068,631×1"}
                << QStringList{"-58,142", "41,223", "-61,285", "-123456789068,630"};
        QTest::newRow("stored masses of the last day")
                << "Informacja o masie i rodzajach odpadów magazynowanych" << Storage
                << QStringList{"-58,143", "41,222", "-61,286", "-123456789068,631"}
                << QStringList{"-58,142", "41,223", "-61,285", "-123456789068,630"};
        QTest::newRow("stock of movements of four decimals")
                << "Stan magazynu" << fourDecimalMovements()
                << QStringList{"55,070×1", "-215,774×1", "-172,771×1", "1143,042×1", "23,033×1", "-153,726×1",
                               "-1000000010,012×1"}
                << QStringList{"55,075", "-215,776", "-172,772", "1143,045", "23,035", "-153,727",
                               "-1000000010,014"};
        QTest::newRow("stored masses of movements of four decimals")
                << "Informacja o masie i rodzajach odpadów magazynowanych" << fourDecimalMovements()
                << QStringList{"55,070", "-215,774", "-172,771", "1143,042", "23,033", "-153,726", "-1000000010,012"}
                << QStringList{"55,075", "-215,776", "-172,772", "1143,045", "23,035", "-153,727",
                               "-1000000010,014"};
        // The year's intake and release, and the stocks after it that follow from them.
        QTest::newRow("storage balance of movements of four decimals")
                << "Bilans odpadów magazynowych" << fourDecimalMovements()
                << QStringList{"55,070×2", "215,774×1", "-215,774×1", "172,771×1", "1143,042×2", "23,033×2",
                               "153,726×1", "1000000010,012×1"}
                << QStringList{"55,075", "215,776", "172,772", "1143,045", "23,035", "153,727", "1000000010,014"};
        QTest::newRow("product fee report")
                << "Wysokość należnej opłaty produktowej" << FeeReport
                << QStringList{"1,01",         "2,68",        "3,34",        "0,02",          "0,01",
                               "1234,57",      "13194,18×4",  "893,51×7",    "2086,07×7",     "12030,01×1",
                               "680,01×1",     "20860700,00×1", "1940,29",   "10214,60×2"}
                << QStringList{"1,00", "2,67", "3,33", "1234,56", "893,50", "13194,14", "13194,15", "13194,20",
                               "12030,00", "13907100,00", "2086,06"};
        // Paid in total: 1,005 lies under its real.
        QTest::newRow("product fee paid")
                << "Osiągnięta wielkość odzysku i recyklingu"
                << QStringList{"DELETE FROM packaging_waste_incomes",
                               "INSERT INTO packaging_waste_incomes(packagingWaste_id, incomeAll) VALUES (1, 10.005), "
                               "(13, 3.015), (1, 1.005)"}
                << QStringList{"10,01×1", "3,02×1", "1,01×1", "14,04×1"} << QStringList{"10,00", "3,01", "14,03"};
    }

    // Each number as the document prints it, counted whole in its printed text.
    void printed()
    {
        QFETCH(QString, document);
        QFETCH(QStringList, statements);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, absent);
        // The figures of the row only for the row: taken back after it.
        QSqlDatabase database = QSqlDatabase::database();
        QVERIFY(database.transaction());
        const auto back = qScopeGuard([&database]() { database.rollback(); });
        QVERIFY(ModuleDatabase::run(statements));
        QString printed;
        bool found = false;
        for (const AllDocuments::Entry &entry : m_fixture.documents().entries()) {
            // The report, not its blank form.
            if (entry.title != document || entry.group.contains(QLatin1String("Szablony")))
                continue;
            found = true;
            const FixedToday today(FixtureDocuments::today());
            for (const Document::Page &page : AllDocuments::fixtureYearPages(entry))
                printed += AllDocuments::printedText(page.second) + QLatin1Char(' ');
        }
        QVERIFY2(found, qPrintable(document));
        static const QRegularExpression number(QStringLiteral("(?<![\\w,.])-?\\d+,\\d+(?![\\w,])"));
        QStringList all;
        for (auto match = number.globalMatch(printed); match.hasNext();)
            all.append(match.next().captured());
        const QString numbersPrinted = QStringLiteral(" among ") + all.join(QLatin1Char(' '));
        for (const QString &number : numbers) {
            const QString text = number.section(QChar(0xd7), 0, 0);
            const int count = occurrences(printed, text);
            if (number.contains(QChar(0xd7)))
                QVERIFY2(count == number.section(QChar(0xd7), 1).toInt(),
                         qPrintable(QStringLiteral("%1 printed %2 times").arg(text).arg(count) + numbersPrinted));
            else
                QVERIFY2(count > 0, qPrintable(text + QStringLiteral(" not printed") + numbersPrinted));
        }
        for (const QString &number : absent)
            QVERIFY2(occurrences(printed, number) == 0, qPrintable(number + QStringLiteral(" printed")));
    }

private:
    MessageAnswers m_answers;
    FixtureDocuments m_fixture;
};

VESTRANO_TEST_MAIN(tst_PrintedFigures)
#include "tst_printedfigures.moc"
