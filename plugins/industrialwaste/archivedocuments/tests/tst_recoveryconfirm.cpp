/*
 * Prepares RecoveryConfirm over the records that fillConfirmations enters and checks the markup of
 * its pages, then the PDF of the first one. Each test gets a new database and a fixed today from
 * init and fills the records itself before it prepares a document. A prepared page is a pair of
 * caption and markup, and the markup holds three copies parted by <break/>. The tests read it back
 * as header cells and as rows whose cells are joined by a bar, so an expected row is one plain
 * string.
 */
#include "archivedocuments/RecoveryConfirm.h"
#include "documents/Documents.h"
#include "frame/SourceText.h"

#include "ConfirmationFixture.h"
#include "ConfirmationRows.h"

#include "FixedToday.h"
#include "ToolOutput.h"

#include "DocumentPagePrint.h"
#include "TestMain.h"

#include <QLocale>
#include <QScopedPointer>
#include <QTemporaryDir>

namespace {

// The whole year, both ends given; periods_data also passes the two swapped and must get the same
// documents.
const QDate First(2014, 1, 1);
const QDate Last(2014, 12, 31);

// The section 1 rows of every document, without their running numbers.
QStringList section1Rows(const Document::PageList &pages)
{
    // The first copy alone is read, since the other two repeat its sections and would count each
    // mass three times. Cutting the running number turns "1|X 01|Odpad A|szt.|4,00|R5" into "X
    // 01|Odpad A|szt.|4,00|R5", so the amount becomes cell 3, counted from 0.
    QStringList rows;
    for (const auto &page : pages) {
        for (const QString &row : confirmationRows(page.second.section(QStringLiteral("<break/>"), 0, 0),
                                                   text("Dział 1.")))
            rows.append(row.section(QLatin1Char('|'), 1));
    }
    return rows;
}

} // namespace

class tst_RecoveryConfirm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The folder is made once with the test object and shared by the tests; a failure here
        // keeps the test function from running.
        QVERIFY(m_folder.isValid());
        QVERIFY(ModuleDatabase::renew(m_database));
        // Has to stand before a document is prepared: the case without dates in periods_data gets
        // its year from this day.
        m_today.reset(new FixedToday(QDate(2014, 12, 31)));
    }

    void cleanup()
    {
        // The page is let go first, while the fixed day and the database it was shown with still
        // exist. In tests that print nothing the pointer is empty and the reset does nothing.
        m_print.reset();
        m_today.reset();
        m_database.reset();
    }

    // One document per owner, number, user and permission, in that order;
    // NULL and '' are one number, and no record is in two documents or none.
    void documents()
    {
        QVERIFY(fillConfirmations());
        const Document::PageList pages = RecoveryConfirm(false).prepare(periodOf(First, Last));
        QCOMPARE(captionsOf(pages), QStringList({"Dokument 1", "Dokument 2", "Dokument 3", "Dokument 4",
                                                 "Dokument 5"}));
        // The three arrays run parallel to the pages. Documents 1 and 2 share owner and number and
        // differ by the decision alone; 4 and 5 both have an empty number and differ by owner. The
        // apostrophe, the angle brackets and the ampersand must come back as entered.
        const QString numbers[] = {"001/2014", "001/2014", "12'A", "", ""};
        const QString decisions[] = {"Decyzja 1", "Decyzja 2", "Decyzja 1", "Decyzja 1", ""};
        const QString owners[] = {"A <B> & C", "A <B> & C", "Firma 8", "Firma 9", "Firma 10"};
        // The comparison of captions above leaves the test unless there are five pages, so i stays
        // inside the arrays.
        for (int i = 0; i < pages.size(); ++i) {
            const QString page = pages.at(i).second;
            QCOMPARE(headerCell(page, 1, 1), QStringLiteral("Nr dokumentu\n") + numbers[i]);
            QCOMPARE(headerCell(page, 1, 2), QStringLiteral("Zezwolenie na odzysk\n") + decisions[i]);
            QCOMPARE(headerCell(page, 2, 0), text("Przedsiębiorca (organizacja odzysku) przekazujący odpad\n") + owners[i]);
            // The fifth document has neither decision nor recovering party: the captions stay and
            // the line under them is empty.
            QCOMPARE(headerCell(page, 2, 1),
                     text("Prowadzący odzysk\n") + (i < 4 ? QStringLiteral("Odzysk <S.A.>") : QString()));
        }

        // A row is running number, code, name, unit, amount and method; the number starts at 1 in
        // each document. X 01 stands twice in the first, once in szt. and once in kg, and a row
        // ending in a bar has no method.
        const QStringList expected[] = {
                {"1|X 01|Odpad A|szt.|4,00|R5", "2|X 01|Odpad A|kg|5,00|R5", "3|X 02|Odpad B|kg|1,50|R3"},
                {"1|X 01|Odpad A|kg|1,00|"},
                {"1|X 02|Odpad B|kg|2,00|"},
                {"1|X 01|Odpad A|kg|3,00|"},
                {"1|X 02|Odpad B|szt.|0,50|"},
        };
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(confirmationRows(pages.at(i).second, text("Dział 1.")), expected[i]);
        // Every record of the period with a known waste, once: 17 in all.
        double total = 0;
        // The sum mixes units on purpose of counting: 4 + 5 + 1.5 + 1 + 2 + 3 + 0.5 = 17, so a
        // lost or doubled row shows. The Polish locale is needed for the decimal comma; an amount
        // it can't read would add 0.
        for (const QString &row : section1Rows(pages))
            total += QLocale(QLocale::Polish).toDouble(row.section(QLatin1Char('|'), 3, 3));
        QCOMPARE(total, 17.0);
    }

    // Takes the first document apart. In section 2 Odpad A has received 5,00, the kg row of
    // section 1 without the 4,00 szt.; its partial sums are 1,00 + 2,00 = 3,00, and 3,00 + 0,50 +
    // 0,25 + 0,25 = 4,00.
    void sections()
    {
        QVERIFY(fillConfirmations());
        RecoveryConfirm document(false);
        const QString page = document.prepare(periodOf(First, Last)).first().second;
        const QString header
                = fixtureHeader(document, text("przeznaczony dla przekazującego odpad do odzysku"), First);
        QVERIFY2(page.startsWith(header + openTable(document, &ConfirmationDocument::confirmSection1Head)),
                 qPrintable(page));
        QCOMPARE(headerCell(header, 0, 0), text("DOKUMENT POTWIERDZAJĄCY ODZYSK\nza 2014 rok"));

        // The received mass is section 1's; the totals add the partial sums, an empty one as 0.
        QCOMPARE(confirmationRows(page, text("Dział 2.")),
                 QStringList({"Odpad A|5,00|1,00|2,00|3,00|0,50|0,25|0,25|4,00",
                              "Odpad B|1,50|1,50|0,00|1,50|0,00|0,00|0,00|1,50"}));

        // The three copies, A, B and C, each with the same sections.
        const QStringList copies = page.split(QStringLiteral("<break/>"));
        QCOMPARE(copies.size(), 3);
        // From the paragraph of section 1's heading on.
        const qsizetype heading = copies.at(0).indexOf(text("Dział 1."));
        // Without a match the index would be -1, from which lastIndexOf searches back from the end
        // of the text and finds some other paragraph.
        QVERIFY(heading > 0);
        // The part before this differs from copy to copy by its addressee, so the copies are
        // compared from here to the signature.
        const QString sections = copies.at(0).mid(copies.at(0).lastIndexOf(QStringLiteral("<p"), heading));
        QVERIFY(sections.endsWith(signatureOf(document)));
        const char *const addressees[] = {"A\nprzeznaczony dla przekazującego odpad do odzysku",
                                          "B\nprzeznaczony dla prowadzącego odzysk",
                                          "C\nprzeznaczony dla Wojewódzkiego Inspektora Ochrony Środowiska"};
        for (int copy = 0; copy < 3; ++copy) {
            // The addressee is the first cell of the second row of the copy's first table. value()
            // gives an empty default where one is missing, so the checks fail instead of reading
            // out of range.
            const MarkupCells::Cell addressee = MarkupCells::tables(copies.at(copy)).value(0).value(1).cells.value(0);
            QCOMPARE(addressee.width, 50);
            QCOMPARE(addressee.text, text(addressees[copy]));
            QVERIFY(copies.at(copy).endsWith(sections));
        }
    }

    void periods_data()
    {
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<int>("documents");
        QTest::addColumn<QString>("year");
        // A period running from June 2014 into 2015 still prints 2014, the year of its start. The
        // year column is empty for 2013, where no page is there to compare it with.
        QTest::newRow("2014") << periodOf(First, Last) << 5 << "2014";
        QTest::newRow("reversed") << periodOf(Last, First) << 5 << "2014";
        QTest::newRow("no dates, this year") << Document::Values() << 5 << "2014";
        QTest::newRow("into 2015") << periodOf(QDate(2014, 6, 1), QDate(2015, 5, 31)) << 5 << "2014";
        QTest::newRow("type 9 only") << periodOf(QDate(2014, 3, 1), QDate(2014, 3, 31)) << 1 << "2014";
        QTest::newRow("2013") << periodOf(QDate(2013, 1, 1), QDate(2013, 12, 31)) << 0 << "";
    }

    void periods()
    {
        QFETCH(Document::Values, values);
        QFETCH(int, documents);
        QFETCH(QString, year);
        QVERIFY(fillConfirmations());
        RecoveryConfirm document(false);
        const Document::PageList pages = document.prepare(values);
        QCOMPARE(pages.size(), documents);
        for (const auto &page : pages) {
            // Counts the year lines over the whole page, because the loop over the copies alone
            // would pass if one were missing.
            QCOMPARE(page.second.count(QStringLiteral(" rok</p>")), 3);
            for (const QString &copy : page.second.split(QStringLiteral("<break/>")))
                QCOMPARE(headerCell(copy, 0, 0), text("DOKUMENT POTWIERDZAJĄCY ODZYSK\nza %1 rok").arg(year));
        }
        // Each run starts afresh.
        QCOMPARE(document.prepare(values), pages);
    }

    void printed()
    {
        QVERIFY(fillConfirmations());
        m_print.reset(new DocumentPagePrint<Documents>);
        QCOMPARE(m_print->show(new RecoveryConfirm(false), periodOf(First, Last)), 5);
        const QString file = m_folder.filePath(QStringLiteral("odzysk.pdf"));
        QVERIFY(m_print->exportPage(0, file));
        // One sheet for each of the three copies of the first document.
        QCOMPARE(ToolOutput::pdfPageCount(file), 3);
        QVERIFY(!ToolOutput::landscape(file));
        const QString printed = ToolOutput::pdfText(file);
        QCOMPARE(printed.count(text("DOKUMENT POTWIERDZAJĄCY ODZYSK")), 3);
        QVERIFY2(ToolOutput::inOrder(printed, {text("DOKUMENT POTWIERDZAJĄCY ODZYSK"), text("za 2014 rok"),
                                               text("A <B> & C"), text("Odzysk <S.A.>"), text("Dział 1."),
                                               text("Dział 2."), text("(data, pieczęć i podpis)")}),
                 qPrintable(printed));
    }

private:
    QTemporaryDir m_folder;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
    QScopedPointer<DocumentPagePrint<Documents>> m_print;
};

// The moc include after this holds the meta-object code of the class above and needs its full
// definition, so it stays last.
VESTRANO_TEST_MAIN(tst_RecoveryConfirm)
#include "tst_recoveryconfirm.moc"
