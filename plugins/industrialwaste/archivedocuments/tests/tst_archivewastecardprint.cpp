/*
 * Prints the waste card to a real PDF and checks the result with tools that read page count,
 * orientation and text. Before each test the fixture opens a database with a few records of 2014,
 * which the card turns into its pages; one test adds records so that the table runs over several
 * sheets. The first page is exported through the document page, and the tests look for fragments
 * of text in reading order. The database is closed after each test and set up anew for the next.
 */
#include "archivedocuments/WasteCard.h"
#include "documents/Documents.h"
#include "testing/DatedFixture.h"
#include "frame/SourceText.h"

#include "Session.h"
#include "ToolOutput.h"

#include "DocumentPagePrint.h"
#include "TestMain.h"

#include <QTemporaryDir>

namespace {

// The parameters of both tests: the whole year, with the sum switched on because both look for
// "SUMA" at the end.
Document::Values year2014()
{
    return {{QStringLiteral("dateFrom"), QDate(2014, 1, 1)},
            {QStringLiteral("dateTo"), QDate(2014, 12, 31)},
            {QStringLiteral("sum"), true}};
}

} // namespace

// The folder and the fixture are members, so the helper and the tests share them; init and cleanup
// around each test reset the records, while the folder stays.
class tst_ArchiveWasteCardPrint : public QObject
{
    Q_OBJECT

private:
    // The card's first page exported to a PDF through the document page; its path.
    QString exportFirstCard(const Document::Values &values)
    {
        // The name is fixed, so a test must finish reading its file before it exports again.
        const QString file = m_folder.filePath(QStringLiteral("karta.pdf"));
        DocumentPagePrint<Documents> page;
        // A card without pages or a failed export gives a null string, which the tests catch with
        // isEmpty before they read the file.
        if (page.show(new WasteCard(false), values) < 1 || !page.exportPage(0, file))
            return QString();
        return file;
    }

private slots:
    // If a check fails here, Qt Test skips the test function, so no test runs on a half-filled
    // database.
    void init()
    {
        QVERIFY(m_folder.isValid());
        Session::instance().setUser(QStringLiteral("user_1"));
        // Waste 1 comes in on 10 January with 1.25 and 1 of it is managed on 3 February; waste 2
        // comes in on 5 March with 0.5. The page must therefore show 1,250, 1,000 and 0,500 under
        // three months.
        QVERIFY(m_fixture.open(QDate(2015, 4, 2), {
                text("UPDATE users SET baseName='Firma Eko', personFirstName='Anna', "
                     "personSecondName='Nowak' WHERE id=1"),
                text("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                     "originDate, originWeight, extraA) VALUES (1, 632, 2, '2014-01-10', 1.25, "
                     "'<pilne> & ważne'), (2, 632, 5, '2014-03-05', 0.5, NULL)"),
                text("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                     "industrialWasteManagementType_id, date, weight) VALUES (1, 1, 1, '2014-02-03', 1)"),
        }));
    }

    void cleanup()
    {
        m_fixture.close();
    }

    void oneLandscapePage()
    {
        const QString file = exportFirstCard(year2014());
        QVERIFY(!file.isEmpty());
        QCOMPARE(ToolOutput::pdfPageCount(file), 1);
        QVERIFY(ToolOutput::landscape(file));
        const QString page = ToolOutput::pdfText(file);
        // The order is that of the text on the page. The wrapped remark is looked for in two
        // parts, with the month and its mass between them, because they stand on the same line as
        // its first part.
        QVERIFY2(ToolOutput::inOrder(page, {text("KARTA EWIDENCJI ODPADU"),
                                            QStringLiteral("od 01-01-2014 do 31-12-2014"),
                                            QStringLiteral("Kod odpadu: 150101"),
                                            QStringLiteral("Firma Eko"), text("Adres posiadacza odpadów"),
                                            text("Miejsce prowadzenia działalności"),
                                            text("Działalność w zakresie:"), text("Gospodarowanie odpadami"),
                                            // The remark as written, wrapped in its narrow cell.
                                            QStringLiteral("<pilne> &"), text("Styczeń"),
                                            QStringLiteral("1,250"), text("ważne"), QStringLiteral("Luty"),
                                            QStringLiteral("1,000"), QStringLiteral("Marzec"),
                                            QStringLiteral("0,500"), QStringLiteral("SUMA")}),
                 qPrintable(page));
    }

    void aLongCardRepeatsItsHead()
    {
        // Fifty more records in one month, enough to fill more than one sheet. Their ids start at
        // 3 because init has used 1 and 2.
        QStringList statements;
        for (int id = 3; id < 53; ++id) {
            statements.append(QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, "
                                             "industrialWasteOperationType_id, originDate, originWeight) "
                                             "VALUES (%1, 632, 5, '2014-02-10', 0.1)")
                                      .arg(id));
        }
        // The records must be in the database before the export, which reads them.
        QVERIFY(ModuleDatabase::run(statements));
        const QString file = exportFirstCard(year2014());
        QVERIFY(!file.isEmpty());
        const int pageCount = ToolOutput::pdfPageCount(file);
        // With a single page the checks below would say nothing about a repeated head.
        QVERIFY(pageCount >= 2);
        // The head rows stand again at the top of every further page.
        const QString pages = ToolOutput::pdfText(file);
        // The word stands once in the head, so its count must equal the number of pages.
        QCOMPARE(pages.count(text("Miesiąc")), pageCount);
        QVERIFY2(ToolOutput::inOrder(pages, {text("Miesiąc"), QStringLiteral("Strona 1"), text("Miesiąc"),
                                             text("Gospodarowanie odpadami"), QStringLiteral("Luty"),
                                             QStringLiteral("SUMA"),
                                             QStringLiteral("Strona %1").arg(pageCount)}),
                 qPrintable(pages));
    }

private:
    // QTemporaryDir removes the folder and the PDF in it when the test object is destroyed.
    QTemporaryDir m_folder;
    DatedFixture m_fixture;
};

// The moc output below needs the complete class, so it follows the class and the macro.
VESTRANO_TEST_MAIN(tst_ArchiveWasteCardPrint)
#include "tst_archivewastecardprint.moc"
