/*
 * Drives four documents from database rows to printed paper: rows are inserted, a document is
 * shown on the module's page, its page is exported to PDF, and the text read back from that PDF is
 * compared with the expected words from top to bottom. The tests share the rows that init inserts,
 * the temporary folder and the page printer, so the figures they expect all trace back to that one
 * set of inserts. A test has to read the PDF before the next export, because they all write to the
 * same file name.
 */
#include "annualsummary/tests/SectionFixture.h"
#include "documents/Documents.h"
#include "summarytables/TakedWaste.h"
#include "summarytables/WasteCollect.h"
#include "summarytables/WasteFiz.h"
#include "summarytables/WasteRecycled.h"
#include "frame/SourceText.h"

#include "ToolOutput.h"

#include "DocumentPagePrint.h"
#include "TestMain.h"

#include <QTemporaryDir>

// Sections 4 and 5, the communal wastes and the wastes handed to natural
// persons as the module's document page prints them to PDF.
class tst_SummaryTablesPrint : public QObject
{
    Q_OBJECT

private:
    // Shows the document on the module's page and exports its one page to a
    // PDF; its path, or nothing when that failed.
    QString exportFirstPage(Document *document, const Document::Values &values)
    {
        // The name is fixed, so the path alone does not tell which document was printed last.
        const QString file = m_folder.filePath(QStringLiteral("zestawienie.pdf"));
        // The export runs only if show returned 1; any other result gives an empty path, which
        // callers check before reading the file. Page indexes start at 0.
        return m_print.show(document, values) == 1 && m_print.exportPage(0, file) ? file : QString();
    }

private slots:
    // Qt Test calls this before each test function, and a failed check here keeps that function
    // from running.
    void init()
    {
        QVERIFY(m_folder.isValid());
        // The names hold < > and & so that a print that took them for markup would lose text. Each
        // waste lacks one weight: 9001 has no dryWeightA, 9002 no originWasteWeight.
        QVERIFY(m_fixture.open({
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '20 03 01', 'Niesegregowane <zmieszane>'), "
                     "(9002, '20 01 01', 'Papier & tektura')"),
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDate, "
                     "originWeight, dryWeightA, originWasteWeight, ownerCommuneA, ownerCommuneB) VALUES "
                     "(9001, 9001, 11, '2024-04-04', 12.5, NULL, 10, 120, 100), "
                     "(9002, 9002, 11, '2024-05-05', 0.75, 0.5, NULL, 3, 1)"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                     "industrialWasteManagementType_id, neutralizationMethod_id, recoveryCheckB, extraC, "
                     "ownerB_id, date, weight) VALUES (9001, 4, 3, 0, NULL, 0, '2024-06-06', 2.5), "
                     "(9002, 4, 5, 1, NULL, 0, '2024-06-06', 0.5), (9002, 1, 3, 0, 1, 0, '2024-06-06', 0.25)"),
        }));
    }

    // Runs after a failed test too, since a failed check only returns from the test function.
    void cleanup()
    {
        // The page goes before the database it was filled from.
        m_print.reset();
        m_fixture.close();
    }

    // Each management row lands in a different table: 2.5 with method 3 in A as R3, 0.5 with
    // recoveryCheckB=1 and method 5 in B as R5, and 0.25 with type 1 and extraC=1 in C as R3.
    void recoveredWastes()
    {
        const QString file = exportFirstPage(new WasteRecycled, {{QStringLiteral("sum"), true}});
        QVERIFY(!file.isEmpty());
        QVERIFY(!ToolOutput::landscape(file));
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        const QString page = ToolOutput::pdfText(file);
        QVERIFY2(ToolOutput::inOrder(page,
                                     {text("Dział 5."), text("Zbiorcze zestawienie danych o rodzajach i ilościach "
                                                             "odpadów poddanych"),
                                      text("Informacja za rok: 2024"), text("Tabela A."), text("Proces"),
                                      text("20 03 01"), text("Niesegregowane <zmieszane>"), text("2,500"),
                                      text("R3"), text("SUMA"), text("2,500"), text("Tabela B."),
                                      text("20 01 01"), text("Papier & tektura"), text("0,500"), text("R5"),
                                      text("SUMA"), text("Tabela C."), text("20 01 01"), text("0,250"),
                                      text("R3"), text("SUMA"), text("0,250")}),
                 qPrintable(page));
    }

    // The communes' columns print ownerCommuneB and then what is left of ownerCommuneA: 120 and
    // 100 give 100 and 20, 3 and 1 give 1 and 2. The total 13,250 is 12.5 + 0.75, while the
    // missing weights add nothing to 0,500 and 10,000.
    void communalWastesLandscape()
    {
        const QString file = exportFirstPage(new TakedWaste, {{QStringLiteral("sum"), true}});
        QVERIFY(!file.isEmpty());
        QVERIFY(ToolOutput::landscape(file));
        const QString page = ToolOutput::pdfText(file);
        QVERIFY2(ToolOutput::inOrder(page,
                                     {text("Zbiorcze zestawienie danych o rodzajach i ilościach odebranych"),
                                      text("Informacja za rok: 2024"), text("Masa odebranych odpadów [Mg]"),
                                      text("20 03 01"), text("Niesegregowane <zmieszane>"), text("12,500"),
                                      text("10,000"), text("100"), text("20"), text("20 01 01"),
                                      text("Papier & tektura"), text("0,750"), text("0,500"), text("1"),
                                      text("2"), text("SUMA:"), text("13,250"), text("0,500"), text("10,000"),
                                      text("0,000")}),
                 qPrintable(page));
    }

    void collectedWastes()
    {
        const QString file = exportFirstPage(new WasteCollect, {{QStringLiteral("sum"), true}});
        QVERIFY(!file.isEmpty());
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        const QString page = ToolOutput::pdfText(file);
        // Only 9002 has a dry weight, so its 0,500 comes back unchanged as the second total.
        QVERIFY2(ToolOutput::inOrder(page,
                                     {text("Dział 4."), text("Informacja za rok: 2024"), text("20 03 01"),
                                      text("Niesegregowane <zmieszane>"), text("12,500"), text("20 01 01"),
                                      text("Papier & tektura"), text("0,750"), text("0,500"), text("SUMA:"),
                                      text("13,250"), text("0,500")}),
                 qPrintable(page));
    }

    // Only the 0.25 row, with type 1 and extraC=1, belongs here, so the line and the total are
    // equal. The total is expected even though no "sum" value is passed.
    void wastesHandedToPersons()
    {
        const QString file = exportFirstPage(new WasteFiz, {});
        QVERIFY(!file.isEmpty());
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        const QString page = ToolOutput::pdfText(file);
        QVERIFY2(ToolOutput::inOrder(page,
                                     {text("Odpady przekazane osobom"), text("Informacja za rok: 2024"),
                                      text("20 01 01"), text("Papier & tektura"), text("0,250"),
                                      text("Razem:"), text("0,250"), text("Podstawa prawna")}),
                 qPrintable(page));
        // Waste 9001 has only a type 4 row, so its code must stay off the page.
        QVERIFY(!page.contains(text("20 03 01")));
    }

private:
    QTemporaryDir m_folder;
    SectionFixture m_fixture;
    // Declared after the fixture, so it is also destroyed before it, the same order as in cleanup.
    DocumentPagePrint<Documents> m_print;
};

VESTRANO_TEST_MAIN(tst_SummaryTablesPrint)
#include "tst_summarytablesprint.moc"
