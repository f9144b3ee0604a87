/*
 * Checks what a generated document page hands to the outside world: its report markup, exported
 * PDF and OpenDocument files, and print jobs. A test builds a fresh page from a list of titled
 * bodies, triggers an export or a print on it, then reads the resulting file back as text. Message
 * boxes are answered and recorded by a local object, so a test can assert both that a warning came
 * and that none did. Printing goes through a replaceable factory, which is global state and is put
 * back after each test.
 */
#include "DocumentList.h"
#include "Markup.h"
#include "PrinterFactory.h"
#include "PrintedJobs.h"
#include "KestrionReport.h"
#include "KestrionReportProbe_p.h"

#include "ListedPages.h"
#include "MessageAnswers.h"
#include "ToolOutput.h"
#include "TestDocumentPage.h"
#include "TestMain.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>

namespace {
// What a user may type: angle brackets, ampersands, and entities spelt out.
const QString Typed = QStringLiteral("Kowalski & <Syn> &lt;i&gt; &amp; R&D");
} // namespace

// QtTest runs each private slot as a test, with init() before and cleanup() after it. A slot
// ending in _data is not a test itself but fills the table for its namesake, which then runs once
// per row.
class tst_DocumentListOutput : public QObject
{
    Q_OBJECT

private:
    // A page showing the generated pages of one landscape document, with
    // the page of the given row current.
    void generate(const Document::PageList &pages, int row = 0)
    {
        // Replaces any earlier page. The tree holds one group with one document, so the nested
        // index picks child 0 of group 0. The document has to be current before nextPage(), and
        // the row can be chosen only once the generated pages are listed.
        m_document = new TestDocument(QStringLiteral("Karta"), {}, pages, 1);
        m_page.reset(new TestDocumentPage({{QStringLiteral("1. Karty"), {m_document}}}));
        auto *tree = m_page->findChild<QTreeView *>();
        tree->setCurrentIndex(tree->model()->index(0, 0, tree->model()->index(0, 0)));
        m_page->nextPage();
        ListedPages(&*m_page).setCurrentRow(row);
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }

private slots:
    void init()
    {
        // A failed check here makes QtTest skip the test function, so nothing tries to write into
        // a folder that was never created.
        QVERIFY(m_folder.isValid());
    }

    // Runs even when a test stops early at a failed check, so a factory installed by one test
    // cannot leak into the next.
    void cleanup()
    {
        m_page.reset();
        PrinterFactory::setFactory(PrinterFactory::Factory());
    }

    void theEnvelope()
    {
        generate({{QStringLiteral("Strona"), QStringLiteral("Słowo")}});
        // There is one page, so 0 is the only valid row; the rows on either side, -1 and 1, give
        // an empty string.
        QCOMPARE(m_page->content(-1), QString());
        // The body goes between the content tags unchanged, without an added paragraph. The word
        // in the footer is fixed and not the page's title: the page titled Druga in exportToPdf()
        // prints Strona 1 too.
        QCOMPARE(m_page->content(0),
                 QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>")
                         + QStringLiteral("<report>")
                         + QStringLiteral("<style>")
                         + QStringLiteral("<h1 spacing-bottom=\"7\" font-size=\"11\" bold=\"1\"/>")
                         + QStringLiteral("<h2 spacing-bottom=\"4\" spacing-top=\"4\" font-size=\"8\" bold=\"1\"/>")
                         + QStringLiteral("<h3 spacing-bottom=\"4\" spacing-top=\"4\" font-size=\"8\" bold=\"1\"/>")
                         + QStringLiteral("<p font-size=\"8\"/>")
                         + QStringLiteral("<text font-size=\"8\"/>")
                         + QStringLiteral("</style>")
                         + QStringLiteral("<content>")
                         + QStringLiteral("Słowo")
                         + QStringLiteral("</content>")
                         + QStringLiteral("<footer>")
                         + QStringLiteral("<text align=\"right\">Strona $currentPage</text>")
                         + QStringLiteral("</footer>")
                         + QStringLiteral("</report>"));
        QCOMPARE(m_page->content(1), QString());
    }

    void exportToPdf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");

        const QString pdf = QStringLiteral("Przenośny format dokumentu (*.pdf)");
        const QString odt = QStringLiteral("Dokument tekstowy Open Document (*.odt)");
        QTest::newRow("pdf") << "karta.pdf" << pdf << "karta.pdf";
        // A known ending wins over the chosen filter and is matched regardless of case, so this
        // file stays a PDF under its own name although the OpenDocument filter is selected.
        QTest::newRow("ending in capitals") << "karta.PDF" << odt << "karta.PDF";
        QTest::newRow("no ending takes the filter's") << "karta" << pdf << "karta.pdf";
        // The filter's ending is appended, not swapped in: karta.txt becomes karta.txt.pdf.
        QTest::newRow("another ending takes the filter's too") << "karta.txt" << pdf << "karta.txt.pdf";
    }

    void exportToPdf()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, written);

        // Text from a record prints as written, angle brackets, ampersands and the
        // entities it spells included; letters are never joined into ligatures.
        generate({{QStringLiteral("Pierwsza"), QStringLiteral("<p>Pierwsza strona</p>")},
                  {QStringLiteral("Druga"), QStringLiteral("<p>Posiadacz: %1</p><p>Numer identyfikacyjny</p>")
                                                    .arg(Markup::escape(Typed))}},
                 1);
        MessageAnswers answers;
        // Only the current page, row 1, is exported. That is why the first page's text must be
        // absent below, and why the footer reads 1 although this is the second page of the list.
        QVERIFY(m_page->exportTo(path(name), filter));
        QVERIFY(answers.asked().isEmpty());

        const QString text = ToolOutput::pdfText(path(written));
        // Typed was escaped once, so it must be unescaped exactly once on the way to paper. A
        // second pass would turn the spelt-out &lt;i&gt; into <i> and fail here.
        QVERIFY2(text.contains(QLatin1String("Posiadacz: ") + Typed), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("Numer identyfikacyjny")), qPrintable(text));
        QVERIFY(text.contains(QLatin1String("Strona 1")));
        QVERIFY(!text.contains(QLatin1String("Pierwsza strona")));
        QVERIFY(ToolOutput::landscape(path(written)));
    }

    void exportToOpenDocument()
    {
        generate({{QStringLiteral("Pierwsza"),
                   QStringLiteral("<p>Odpady przekazane</p><p>%1</p>").arg(Markup::escape(Typed))}});
        MessageAnswers answers;
        // The name has no ending, so the filter supplies .odt.
        QVERIFY(m_page->exportTo(path(QStringLiteral("zestawienie")),
                                 QStringLiteral("Dokument tekstowy Open Document (*.odt)")));
        QVERIFY(answers.asked().isEmpty());

        const QString file = path(QStringLiteral("zestawienie.odt"));
        const QString listing = ToolOutput::run(QStringLiteral("unzip"), {QStringLiteral("-l"), file});
        QVERIFY2(listing.contains(QLatin1String("mimetype")), qPrintable(listing));
        // An OpenDocument file is a zip archive whose mimetype entry names its format; unzip -p
        // prints just that entry.
        QCOMPARE(ToolOutput::run(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("mimetype")}),
                 QStringLiteral("application/vnd.oasis.opendocument.text"));
        const QString content = ToolOutput::run(QStringLiteral("unzip"), {QStringLiteral("-p"), file,
                                                              QStringLiteral("content.xml")});
        QVERIFY2(content.contains(QLatin1String("Odpady przekazane")), qPrintable(content));
        // The XML holds the text escaped one level deeper than it is read: a typed &lt; is stored
        // as &amp;lt;.
        QVERIFY2(content.contains(Typed.toHtmlEscaped()), qPrintable(content));
    }

    void aFileThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<QString>("name");
        // The folder brak is never created inside the temporary one, so opening the file fails.
        QTest::newRow("pdf") << "brak/karta.pdf";
        QTest::newRow("odt") << "brak/karta.odt";
    }

    void aFileThatCannotBeWrittenIsReported()
    {
        QFETCH(QString, name);

        generate({{QStringLiteral("Pierwsza"), QStringLiteral("<p>Tekst</p>")}});
        MessageAnswers answers;
        // The filter is empty, so the ending alone selects the format. Failure must show up twice:
        // as a false result and as exactly one warning naming the file.
        QVERIFY(!m_page->exportTo(path(name), QString()));
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QCOMPARE(answers.asked().first().icon, QMessageBox::Warning);
        QVERIFY(answers.texts().first().contains(QFileInfo(name).fileName()));
    }

    void printAllMakesOneJobPerPageInOrder()
    {
        const PrintedJobs printed([this](int job) { return path(QStringLiteral("job%1.pdf").arg(job + 1)); });
        // A reference, not a copy, so the list grows as jobs are printed: three entries after
        // printAll(), four after print().
        const QStringList &jobs = printed.files();
        generate({{QStringLiteral("1"), QStringLiteral("<p>Strona pierwsza</p>")},
                  {QStringLiteral("2"), QStringLiteral("<p>Strona druga</p>")},
                  {QStringLiteral("3"), QStringLiteral("<p>Strona trzecia</p>")}},
                 1);
        MessageAnswers answers;
        m_page->printAll();

        QCOMPARE(jobs.size(), 3);
        const QStringList bodies{"Strona pierwsza", "Strona druga", "Strona trzecia"};
        for (int i = 0; i < 3; ++i) {
            const QString text = ToolOutput::pdfText(jobs.at(i));
            QVERIFY2(text.contains(bodies.at(i)), qPrintable(text));
            // Each job counts its own pages from 1.
            QVERIFY(text.contains(QLatin1String("Strona 1")));
            QVERIFY(ToolOutput::landscape(jobs.at(i)));
        }

        // Prints the current page alone. Getting the second body also shows that printAll() left
        // row 1 current.
        m_page->print();
        QCOMPARE(jobs.size(), 4);
        QVERIFY(ToolOutput::pdfText(jobs.last()).contains(QLatin1String("Strona druga")));
        QVERIFY(answers.asked().isEmpty());
    }

    void withoutAPrinterPrintingSaysSo()
    {
        int asked = 0;
        // Stands for a machine without a printer by returning null, and counts how often one is
        // requested.
        PrinterFactory::setFactory([&asked](const QPrinterInfo &) {
            ++asked;
            return nullptr;
        });
        generate({{QStringLiteral("1"), QStringLiteral("<p>Jeden</p>")},
                  {QStringLiteral("2"), QStringLiteral("<p>Dwa</p>")}});
        MessageAnswers answers;
        m_page->print();
        m_page->printAll();
        QCOMPARE(answers.asked().size(), 2);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QVERIFY(answers.texts().first().contains(QLatin1String("drukarki")));
        // One request per call: with two pages, printAll() gives up after the first null instead
        // of asking and warning for each page.
        QCOMPARE(asked, 2);

        // Preview and export do not need one.
        QVERIFY(Kestrion::ReportProbe::markup(*m_page->report()).contains(QLatin1String("Jeden")));
        QVERIFY(m_page->exportTo(path(QStringLiteral("bez drukarki.pdf")), QString()));
        QVERIFY(ToolOutput::pdfText(path(QStringLiteral("bez drukarki.pdf"))).contains(QLatin1String("Jeden")));
    }

private:
    // Shared by all tests and removed with this object, so files from earlier tests are still
    // there; a new test should use its own file names.
    QTemporaryDir m_folder;
    std::unique_ptr<TestDocumentPage> m_page;
    TestDocument *m_document = nullptr;
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
VESTRANO_TEST_MAIN(tst_DocumentListOutput)
#include "tst_documentlistoutput.moc"
