/*
 * Prints the module's documents to PDF and checks the text of the first page. Every test uses the
 * same records and the fixed day 15 March 2025, set up before it and closed after it. A test
 * passes a new document and its form values to the fixture, then looks for the expected texts in
 * reading order. Layout and looks are not compared here.
 */
#include "recoverylists/RecoveryWaste.h"
#include "recoverylists/Rodo.h"
#include "recoverylists/SendWaste.h"
#include "recoverylists/TakeMetal.h"
#include "recoverylists/Warehouse.h"
#include "recoverylists/StoredWasteReport.h"
#include "recoverylists/WastePszok.h"
#include "frame/SourceText.h"

#include "testing/PrintFixture.h"

#include "TestMain.h"
#include "ToolOutput.h"

// The lists as the module's document page prints them to PDF.
class tst_RecoveryListsPrint : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The single user is the holder and the single owner is the other party. Names and
        // descriptions hold < and & so that a page which fails to escape them loses text. Waste
        // record 1 carries the managements, which the recovery and transfer lists read; record 2
        // carries the owner, the user and the number that the metal form needs. A failure here
        // keeps the test itself from running.
        QVERIFY(m_fixture.open(QDate(2025, 3, 15), {
                QStringLiteral("DELETE FROM users"),
                text("INSERT INTO users (id, baseName, baseStreet, baseLocaleNumberA, "
                     "baseLocaleNumberB, baseCode, baseCity, baseRecycling) VALUES "
                     "(1, 'Firma <Test> & Syn', 'ul. Leśna', '12', '4', '40-001', 'Katowice', 1)"),
                QStringLiteral("DELETE FROM owners"),
                text("INSERT INTO owners (id, name, street, postalCode, city, ownerNumber, person, "
                     "companyName) VALUES (801, 'Odbiorca <1>', 'Polna 2', '00-001', 'Gliwice', "
                     "'987', 'Jan Nowak', 'Firma <Test> & Syn')"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Odpad <A>')"),
                text("INSERT INTO neutralization_methods (id, name, description) VALUES "
                     "(9901, 'R3', 'Recykling <organiczny>'), (9902, 'R5', 'Recykling mineralny')"),
                text("INSERT INTO industrial_wastes (id, waste_id, pcb, industrialWasteOperationType_id, "
                     "originDate, originWeight, ownerB_id, user_id, numberB) VALUES "
                     "(1, 9001, NULL, 15, '2025-02-01', 1.25, NULL, NULL, NULL), "
                     "(2, 9001, NULL, 8, '2025-02-01', 0.5, 801, 1, 'M-7')"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                     "industrialWasteManagementType_id, neutralizationMethod_id, ownerB_id, date, "
                     "weight) VALUES (1, 4, 9901, NULL, '2025-02-01', 1.5), "
                     "(1, 4, 9902, NULL, '2025-02-01', 0.75), (1, 1, NULL, 801, '2025-02-01', 2), "
                     "(1, 1, NULL, NULL, '2025-02-02', 3), (1, 7, 13, NULL, '2025-02-01', 2)"),
        }));
    }

    // Runs after each test, also after a failed one, so the next init starts from a closed
    // fixture.
    void cleanup() { m_fixture.close(); }

    // Without dates the period is the year to date. The two managements of type 4 stay apart
    // because their methods differ: 1.5 under R3 and 0.75 under R5.
    void recoveredWaste()
    {
        const QString page = m_fixture.firstPageText(new RecoveryWaste, {});
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("Ilość odpadów odzyskanych we własnym zakresie"),
                                text("od 01-01-2025 do 15-03-2025"), text("Kod odpadu 01 01 01"),
                                text("Rodzaj odpadu Odpad <A>"), text("Posiadacz odpadów"),
                                text("ul. Leśna 12/4"), text("Firma <Test> & Syn"),
                                text("Działalność w zakresie"),
                                text("W"), text("Zb"), text("Tr"), text("Od"), text("Un"), text("Metoda"), text("Opis metody"),
                                text("R3"), text("Recykling <organiczny>"), text("1,500"),
                                text("R5"), text("Recykling mineralny"), text("0,750")}),
                 qPrintable(page));
    }

    // The dsel2 button selects the year to date. Of the managements of type 1, the one without an
    // owner prints "..." as its receiver with 3,000 and comes first; the one with owner 801 prints
    // the joined name, address and number with 2,000.
    void transferredWaste()
    {
        const QString page = m_fixture.firstPageText(new SendWaste, {{QStringLiteral("dsel2"), true}});
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("ODPADY PRZEKAZANE"), text("od 01-01-2025 do 15-03-2025"),
                                text("Kod odpadu: 01 01 01"), text("ul. Leśna 12/4"),
                                text("Firma <Test> & Syn"), text("Nazwa i adres"), text("..."),
                                text("3,000"),
                                text("Odbiorca <1>; Polna 2; 00-001 Gliwice; Numer rejestrowy BDO:987"),
                                text("2,000")}),
                 qPrintable(page));
    }

    // The title is listed twice, as the page's heading and as the caption in the header table. The
    // mass is listed twice too, in the waste's row and in the total: record 1 with 1.25 is the one
    // record of type 15, and the 0.5 of record 2 has another type and stays out.
    void collectionPoint()
    {
        const QString page = m_fixture.firstPageText(new WastePszok, {{QStringLiteral("dsel2"), true}});
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("Odpady przyjęte do punktu zbierania"),
                                text("Odpady przyjęte do punktu zbierania"),
                                text("od 01-01-2025 do 15-03-2025"), text("Firma <Test> & Syn"),
                                text("Kod odpadu"), text("Masa [Mg]"), text("01 01 01"),
                                text("Odpad <A>"), text("1,250"), text("Razem:"), text("1,250")}),
                 qPrintable(page));
    }

    // No day is given, so the state is that of the fixture's day. The total row carries two sums,
    // 2,000 and 0,000.
    void storedWaste()
    {
        const QString page = m_fixture.firstPageText(new StoredWasteReport, {});
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("Informacja o masie i rodzajach odpadów magazynowanych"),
                                text("stan na 15-03-2025"), text("Sucha masa"), text("Masa"),
                                text("Kod odpadu"), text("Rodzaj odpadu"), text("Cel magazynowania"), text("01 01 01"), text("Odpad <A>"),
                                text("2,000"), text("Razem:"), text("2,000"), text("0,000")}),
                 qPrintable(page));
    }

    // With no date among the values, the heading shows the day that Warehouse falls back to. The
    // list has no total row, so the mass is looked for once.
    void stock()
    {
        const QString page = m_fixture.firstPageText(new Warehouse, {});
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("Stan magazynu na dzień 15-03-2025"), text("Kod odpadu"),
                                text("Rodzaj odpadu"), text("Stan magazynu [Mg]"), text("01 01 01"),
                                text("Odpad <A>"), text("2,000")}),
                 qPrintable(page));
    }

    // The enterprise's name is expected twice: near the top from the users row, and at the end
    // from the owner's companyName, which the fixture sets to the same text. The owner's own name
    // must come between them.
    void personalData()
    {
        const QString page = m_fixture.firstPageText(new Rodo, {});
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("Raport o danych osobowych"), text("15-03-2025"),
                                text("Firma <Test> & Syn"),
                                text("Dane podmiotu administrującego danymi"),
                                text("40-001 Katowice"), text("Dane podstawowe"),
                                text("Odbiorca <1>"), text("Miejsce prowadzenia działalności"),
                                text("Dane personalne"), text("Dane dodatkowe"),
                                text("Firma <Test> & Syn")}),
                 qPrintable(page));
    }

    // The form comes from record 2: number M-7, 1 February and 0.5 Mg, printed as 0,500. The
    // person, the street and the company come from owner 801. The signature table must follow the
    // waste's value, with the receiver's field before that of the person handing over.
    void metalForm()
    {
        const QString page = m_fixture.firstPageText(new TakeMetal, {});
        QVERIFY2(ToolOutput::inOrder(
                         page, {text("FORMULARZ PRZYJĘCIA ODPADÓW METALI"), text("M-7"),
                                text("Osoba przekazująca odpady"), text("Jan Nowak"),
                                text("Polna 2"), text("Firma <Test> & Syn"),
                                text("Przekazanie odpadów"), text("01-02-2025"), text("01 01 01"),
                                text("Odpad <A>"), text("0,500"), text("Wartość odpadów:"),
                                text("Posiadacz odpadów przyjmujący odpady"),
                                text("Data i podpis przyjmującego"),
                                text("Podpis osoby przekazującej")}),
                 qPrintable(page));
    }

private:
    // Shared by the tests as a member, but opened and closed around each one, so their order does
    // not matter.
    PrintFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_RecoveryListsPrint)
#include "tst_recoverylistsprint.moc"
