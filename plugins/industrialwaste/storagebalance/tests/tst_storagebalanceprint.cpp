/*
 * Prints three storage documents from a small database and checks that the expected texts appear
 * in the given order. The fixture is opened with the same rows before each test and closed after
 * it, so no test depends on another. The documents get no values, so the periods in their headings
 * are the ones they choose themselves. The rows are dated so that each document finds its own
 * figures.
 */
#include "storagebalance/Balance.h"
#include "storagebalance/CreatedWasteOutsideStat.h"
#include "storagebalance/DisableWaste.h"
#include "frame/SourceText.h"

#include "testing/PrintFixture.h"

#include "TestMain.h"
#include "ToolOutput.h"

// The documents as the module's document page prints them to PDF.
class tst_StorageBalancePrint : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Later rows refer to the ids of earlier ones: record 1 to waste 9001, and its managements
        // to record 1 and methods 9901 and 9902. Where opening fails, Qt Test does not run the
        // test function.
        QVERIFY(m_fixture.open(QDate(2025, 3, 31), {
                QStringLiteral("DELETE FROM users"),
                text("INSERT INTO users (id, baseName, baseStreet, baseLocaleNumberA, baseCode, "
                     "baseCity, baseProduction) VALUES (1, 'Firma <Test> & Syn', 'ul. Leśna', '12', "
                     "'40-001', 'Katowice', 1)"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Odpad <A>')"),
                text("INSERT INTO neutralization_methods (id, name, description) VALUES "
                     "(9901, 'D10', 'Spalanie <lądowe>'), (9902, 'D9', 'Obróbka')"),
                text("INSERT INTO industrial_wastes (id, waste_id, pcb, industrialWasteOperationType_id, "
                     "originDate, originWeight, installationWhichProducesWastes_id) VALUES "
                     "(1, 9001, 2.5, 5, '2024-05-05', 1.25, 1)"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                     "industrialWasteManagementType_id, neutralizationMethod_id, date, weight) VALUES "
                     "(1, 3, 9901, '2025-02-01', 1.5), (1, 3, 9902, '2025-02-01', 0.75), "
                     "(1, 7, NULL, '2024-06-01', 3)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    void neutralisedWaste()
    {
        const QString page = m_fixture.firstPageText(new DisableWaste, {});
        // The two managements of 2025-02-01 fall in the printed period, and their weights 1.5 and
        // 0.75 are expected as "1,500" and "0,750". The record's pcb of 2.5 shows as "2,50%". D10
        // comes before D9, which fits both the order of the ids and that of the codes as text.
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("Ilość odpadów unieszkodliwionych we własnym zakresie"),
                                text("od 01-01-2025 do 31-03-2025"), text("Kod odpadu 01 01 01"),
                                text("Rodzaj odpadu Odpad <A>"), text("2,50%"),
                                text("Posiadacz odpadów"), text("ul. Leśna 12"),
                                text("Firma <Test> & Syn"), text("40-001 Katowice"),
                                text("Działalność w zakresie"), text("W"), text("Zb"), text("Tr"), text("Od"), text("Un"),
                                text("Metoda"), text("Opis metody"), text("D10"),
                                text("Spalanie <lądowe>"), text("1,500"), text("D9"),
                                text("0,750")}),
                 qPrintable(page));
    }

    void balance()
    {
        const QString page = m_fixture.firstPageText(new Balance, {});
        // The "3,000" matches the management of weight 3 dated 2024-06-01, inside the year
        // printed; the two of 2025 lie after it.
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("BILANS ODPADÓW MAGAZYNOWYCH W WYBRANYM OKRESIE"),
                                text("01-01-2024 do 31-12-2024"), text("01 01 01"),
                                text("Odpad <A>"), text("3,000"),
                                text("ODPADY PRZYJĘTE/WYDANE Z MAGAZYNU W POPRZEDNICH OKRESACH"),
                                text("przed dniem 01-01-2024")}),
                 qPrintable(page));
    }

    void producedOutside()
    {
        const QString page = m_fixture.firstPageText(new CreatedWasteOutsideStat, {});
        // The single record of 1.25 from 2024-05-05 makes its row and the total alike, so "1,250"
        // is listed twice, before and after "Razem:".
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("Rodzaje i masa odpadów wytworzonych poza instalacją"),
                                text("Informacja za rok: 2024"),
                                text("1. Odpady wytworzone poza instalacją"),
                                text("Masa wytworzonych odpadów [Mg]"), text("01 01 01"),
                                text("Odpad <A>"), text("1,250"), text("Razem:"), text("1,250"),
                                text("0,000")}),
                 qPrintable(page));
    }

private:
    PrintFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_StorageBalancePrint)
#include "tst_storagebalanceprint.moc"
