/*
 * Prints whole sections to PDF from a small test database and reads the files back with
 * command-line tools. Before each test init() opens the database with one holder, one waste and
 * two installations; a test may add rows, then shows a document, exports a listed page and checks
 * its text, order and page count. show() has to come before exportPage(), since both work on the
 * page object held in m_print. cleanup() empties that object and closes the database, so no test
 * sees the rows of another.
 */
#include "documents/Documents.h"
#include "SectionFixture.h"
#include "annualsummary/AboutUser.h"
#include "annualsummary/CreatedWaste.h"
#include "annualsummary/Incinerator.h"
#include "annualsummary/Neutralization.h"
#include "annualsummary/NeutralizedWaste.h"
#include "frame/SourceText.h"

#include "ToolOutput.h"

#include "DocumentPagePrint.h"
#include "TestMain.h"

#include <QTemporaryDir>

// The sections as the module's document page prints them to PDF.
class tst_AnnualSummaryPrint : public QObject
{
    Q_OBJECT

private:
    // Shows the document's pages on the module's page; the number of pages listed.
    int show(Document *document, const Document::Values &values)
    {
        return m_print.show(document, values);
    }

    // Exports page row of the shown document to a PDF; its path.
    QString exportPage(int row)
    {
        // The row is part of the file name, so two pages exported in one test do not overwrite
        // each other: row 0 gives "dział 0.pdf", row 1 "dział 1.pdf". A failed export returns an
        // empty path, which callers can test with isEmpty().
        const QString file = m_folder.filePath(QStringLiteral("dział %1.pdf").arg(row));
        return m_print.exportPage(row, file) ? file : QString();
    }

private slots:
    // Qt Test calls this before each test function and skips the function if a check in here
    // fails.
    void init()
    {
        QVERIFY(m_folder.isValid());
        // The statements build on each other: waste 9001 is used by industrial waste 1, which
        // management 1 sends to installation 2. Existing installations are deleted first, so that
        // exactly two remain and the page count per installation is known. Names contain "<", ">"
        // and "&" to show that they reach the PDF as text.
        QVERIFY(m_fixture.open({
                text("INSERT INTO users (id, baseName, baseCity, baseLocaleNumberA, placeCity, personFirstName, "
                     "baseProduction, baseDateFrom) VALUES (7000, 'A<B>&C', 'Gliwice', '12', 'Zabrze', 'Anna', 1, "
                     "'2010-05-01')"),
                text("INSERT INTO permissions (aboutDecision, dateFrom, dateTo, publisherName, ownerPermission, "
                     "production) VALUES ('OS.1', '2020-01-01', '2026-12-31', 'Starosta <G>', 1, 1)"),
                text("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Odpady <ćwiczebne>')"),
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, originDate, "
                     "originWeight, dryWeightA) VALUES (1, 9001, 5, '2024-05-05', 1.25, 0.5)"),
                QStringLiteral("DELETE FROM neutralization_installations"),
                text("INSERT INTO neutralization_installations (id, city, energyRecovery) VALUES "
                     "(1, 'Katowice', 12.5), (2, 'Bytom', NULL)"),
                text("INSERT INTO industrial_waste_managements (id, industrialWaste_id, neutralizationInstallation, "
                     "neutralizationMethod_id, date, weight) VALUES (1, 1, 2, 24, '2024-06-01', 0.75)"),
        }));
    }

    void cleanup()
    {
        // The page lets go of its document first, while the database it was filled from is still
        // open.
        m_print.reset();
        m_fixture.close();
    }

    void holderOnTwoPages()
    {
        // One entry is listed although the PDF has two sheets: what show() counts are the pages
        // offered by the document, not the sheets they print on.
        QCOMPARE(show(new AboutUser,
                      {{QStringLiteral("year"), 2024},
                       {QStringLiteral("count"), QStringLiteral("3")}}),
                 1);
        const QString file = exportPage(0);
        QVERIFY(!file.isEmpty());
        const QString pages = ToolOutput::pdfText(file);
        QCOMPARE(ToolOutput::pdfPageCount(file), 2);
        // The "\f" in the list is the form feed that pdftotext puts between pages, so table B and
        // what follows must be on the second sheet. The start date, stored as 2010-05-01, is
        // expected as 01-05-2010.
        QVERIFY2(ToolOutput::inOrder(pages,
                         {text("Dział 1. Dane o posiadaczu odpadów"), text("Tabela A."),
                          text("Rok sprawozdawczy 2024"), text("A<B>&C"), text("Gliwice"),
                          text("Wypełniono i"), text("Tabela C"), text("Łączna liczba"), text("3"),
                          text("Anna"), text("\f"), text("Tabela B."), text("Zabrze"),
                          text("Wytwarzanie odpadów"), text("OS.1"), text("Starosta <G>"),
                          text("Odbieranie odpadów komunalnych"), text("01-05-2010")}),
                 qPrintable(pages));
    }

    void producedWastes()
    {
        // With "sum" set, a total row follows the wastes. There is just one waste, so its masses
        // 1,250 and 0,500 are expected twice, once in the row and once after "SUMA:".
        QCOMPARE(show(new CreatedWaste, {{QStringLiteral("sum"), true}}), 1);
        const QString file = exportPage(0);
        QVERIFY(!file.isEmpty());
        const QString page = ToolOutput::pdfText(file);
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        QVERIFY2(ToolOutput::inOrder(page,
                         {text("Zbiorcze zestawienie danych o rodzajach i ilościach wytworzonych"),
                          text("Informacja za rok: 2024"), text("Kod odpadów"), text("sucha masa"),
                          text("01 01 01"), text("Odpady <ćwiczebne>"), text("1,250"),
                          text("0,500"), text("SUMA:"), text("1,250"), text("0,500")}),
                 qPrintable(page));
    }

    void onePagePerIncinerator()
    {
        // Each of the two installations gets a page of its own, Katowice first and Bytom second.
        QCOMPARE(show(new Incinerator, {}), 2);
        const QString first = ToolOutput::pdfText(exportPage(0));
        QVERIFY2(ToolOutput::inOrder(first,
                         {text("Zbiorcze zestawienie danych o spalarniach"), text("Typ instalacji"),
                          text("Adres instalacji"), text("Katowice"), text("Pozwolenie na budowę"),
                          text("Dane techniczne instalacji"), text("Ilość: 12,50"),
                          text("Monitoring gazów lub pyłów"), text("Dane o odpadach")}),
                 qPrintable(first));
        // The only treated waste went to installation 2, so its code on the first page would mean
        // that wastes are not kept apart by installation.
        QVERIFY(!first.contains(QStringLiteral("01 01 01")));
        const QString second = ToolOutput::pdfText(exportPage(1));
        QVERIFY2(ToolOutput::inOrder(second,
                         {text("Bytom"), text("Dane o odpadach"), text("01 01 01"), text("0,750"),
                          text("<ćwiczebne>")}),
                 qPrintable(second));
    }

    void disposedWastes()
    {
        // The two records differ in recoveryCheckB: 0 goes into table A, 1 into table B. The
        // record of 0.75 from init() has no management type and stays out; counted in, it would
        // raise the total of table A from 0,500 to 1,250.
        QVERIFY(ModuleDatabase::run({
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                     "industrialWasteManagementType_id, neutralizationMethod_id, ownerB_id, recoveryCheckB, "
                     "date, weight, dryWeight, recoverySomeNumber) VALUES "
                     "(1, 3, 23, 0, 0, '2024-07-01', 0.5, 0.2, NULL), (1, 3, 23, 0, 1, '2024-08-01', 0.25, NULL, '7')"),
        }));
        QCOMPARE(show(new NeutralizedWaste, {{QStringLiteral("sum"), true}}), 1);
        const QString file = exportPage(0);
        QVERIFY(!file.isEmpty());
        const QString page = ToolOutput::pdfText(file);
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        // The second record has a null dry mass. It adds nothing to the total of table B, which is
        // still printed as 0,000 and not left empty.
        QVERIFY2(ToolOutput::inOrder(page,
                         {text("Dział 6. Zbiorcze zestawienie danych o rodzajach i ilościach"),
                          text("Informacja za rok: 2024"), text("Tabela A."), text("Proces"),
                          text("01 01 01"), text("Odpady <ćwiczebne>"), text("0,500"), text("0,200"),
                          text("D9"), text("SUMA"), text("0,500"), text("0,200"), text("Tabela B."),
                          text("01 01 01"), text("Odpady <ćwiczebne>"), text("0,250"), text("D9"),
                          text("SUMA"), text("0,250"), text("0,000")}),
                 qPrintable(page));
    }

    void installationsLandscapeWithHeadOnEveryPage()
    {
        // Sixty wastes treated in one installation: more rows than one page holds.
        QVERIFY(ModuleDatabase::run({
                text("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<60) "
                     "INSERT INTO wastes (id, code, name) SELECT 9100+i, printf('19 12 %02d', i), "
                     "'Odpad <' || i || '>' FROM n"),
                text("INSERT INTO industrial_wastes (id, waste_id) SELECT id, id FROM wastes WHERE id>9100"),
                text("UPDATE neutralization_installations SET name='Linia <K>' WHERE id=1"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, neutralizationInstallation, "
                     "neutralizationMethod_id, date, weight) SELECT id, 1, 3, '2024-09-09', 1.5 "
                     "FROM wastes WHERE id>9100"),
        }));
        // The sixty wastes have ids 9101 to 9160 and codes 19 12 01 to 19 12 60. The condition
        // id>9100 leaves out waste 9001 from init(), so this installation treats just these sixty.
        QCOMPARE(show(new Neutralization, {}), 1);
        const QString file = exportPage(0);
        QVERIFY(!file.isEmpty());
        QVERIFY(ToolOutput::landscape(file));
        // Read in reading order, the words of a head cell that wraps come one after another.
        QStringList pages = ToolOutput::run(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-raw"), file, QStringLiteral("-")})
                                    .split(QLatin1Char('\f'));
        // Line breaks and runs of spaces become single spaces, so a phrase that wraps inside a
        // cell can be matched as one string.
        for (QString &page : pages)
            page = page.simplified();
        // pdftotext ends each page with a form feed, so splitting leaves an empty piece after the
        // last one. Two pages give three pieces, hence more than 2.
        QVERIFY2(pages.size() > 2, qPrintable(pages.join(QLatin1Char('\f'))));
        QVERIFY2(ToolOutput::inOrder(pages.at(0),
                         {text("Dział 7. Zbiorcze zestawienie danych o instalacjach"), text("za rok: 2024"),
                          text("Lp."), text("proces [R lub D]"), text("1 Linia <K>"), text("0,000"),
                          text("R3 19 12 01 Odpad <1> 1,500")}),
                 qPrintable(pages.at(0)));
        // The second page must lack the section's title yet repeat the column heads and the
        // installation's name, so that its rows can be read on their own.
        QVERIFY(!pages.at(1).contains(text("Dział 7.")));
        QVERIFY2(ToolOutput::inOrder(pages.at(1), {text("Lp."), text("proces [R lub D]"), text("Linia <K>"), text("19 12 ")}),
                 qPrintable(pages.at(1)));
    }

private:
    // Members are destroyed in reverse order: the page object first, then the database, and last
    // the folder, which removes the exported files with it.
    QTemporaryDir m_folder;
    SectionFixture m_fixture;
    DocumentPagePrint<Documents> m_print;
};

VESTRANO_TEST_MAIN(tst_AnnualSummaryPrint)
#include "tst_annualsummaryprint.moc"
