#include "DocumentList.h"
#include "DocumentWork.h"
#include "FileSizeLimit.h"
#include "PrinterFactory.h"
#include "PrintedJobs.h"
#include "SheetPreview.h"

#include "KestrionReport.h"

#include "ListedPages.h"
#include "MessageAnswers.h"
#include "TestDocumentPage.h"
#include "TestMain.h"
#include "ToolOutput.h"

#include <QDir>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <mutex>

namespace {

// A page of sheets many, one table of numbered rows.
QString longPage(int rows)
{
    QString markup = QStringLiteral("<table><tr header='1'><td width='30%'><p>Lp.</p></td>"
                                    "<td width='70%'><p>Opis</p></td></tr>");
    for (int row = 1; row <= rows; ++row)
        markup += QStringLiteral("<tr><td><p>%1</p></td><td><p>pozycja numer %1 rejestru</p></td></tr>").arg(row);
    return markup + QStringLiteral("</table>");
}

// The first output of the page held on the work's thread at a step until released.
struct HeldOutput
{
    explicit HeldOutput(int at)
    {
        DocumentWork::setOutputHook([this, at](int done) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                threads.append(QThread::currentThread());
            }
            if (done == at && !once.exchange(true)) {
                reached.release();
                held.acquire();
            }
        });
    }
    ~HeldOutput() { DocumentWork::setOutputHook({}); }
    QList<QThread *> seen()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return threads;
    }

    std::mutex mutex;
    std::atomic<bool> once{false};
    QList<QThread *> threads;
    QSemaphore reached;
    QSemaphore held;
};

} // namespace

class tst_DocumentOutput : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDocumentPage> show(int rows)
    {
        auto page = std::make_unique<TestDocumentPage>(QHash<QString, QList<Document *>>());
        page->resize(1000, 800);
        page->show();
        page->showDocument(new TestDocument(QStringLiteral("Rejestr"), 0,
                                            {{QStringLiteral("Dokument 1"), longPage(rows)},
                                             {QStringLiteral("Dokument 2"), QStringLiteral("<p>Druga</p>")}}),
                           {});
        auto *preview = page->findChild<SheetPreview *>();
        while (preview->showsFirstSheetAlone())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return page;
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }
    // The files of the folder: a file left half-written shows here.
    QStringList files() const { return QDir(m_folder.path()).entryList(QDir::Files); }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        for (const QString &file : files())
            QFile::remove(path(file));
    }

    void cleanup() { PrinterFactory::setFactory(PrinterFactory::Factory()); }

    // The output runs on the work's thread while the window's events go on:
    // held there, the page is still exporting when a timer of the window
    // fires, and the file is whole once the work is let go. A page other
    // than the one previewed is made there too; the preview stays as it was.
    void theOutputRunsBesideTheWindow_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("row");
        for (const char *output : {"pdf", "odt", "print"})
            QTest::addRow("%s of the page previewed", output) << QString::fromLatin1(output) << 0;
        QTest::addRow("print of every page") << QStringLiteral("print") << 1;
    }

    void theOutputRunsBesideTheWindow()
    {
        QFETCH(QString, output);
        QFETCH(int, row);

        std::unique_ptr<TestDocumentPage> page = show(400);
        auto *preview = page->findChild<SheetPreview *>();
        const int sheets = preview->sheetCount();
        const QSize sheet = page->report()->laidOutSheet();
        QVERIFY(sheets > 5);
        const PrintedJobs jobs([this](int job) { return path(QStringLiteral("druk%1.pdf").arg(job)); });
        const QStringList &printed = jobs.files();
        MessageAnswers answers;
        HeldOutput held(0);
        bool besideTheWindow = false;
        QTimer::singleShot(0, page.get(), [&] {
            // The window's thread turns while the output waits at its start.
            besideTheWindow = held.reached.tryAcquire(1, 60000);
            held.held.release();
        });
        const QString file = path(QStringLiteral("rejestr.") + (output == QLatin1String("print") ? "pdf" : output));
        bool done = false;
        if (output == QLatin1String("print")) {
            // The page previewed and, printing all, the other, made for it.
            if (row == 1)
                page->printAll();
            else
                page->print();
            done = printed.size() == row + 1;
            for (const QString &job : std::as_const(printed))
                done = done && QFile::exists(job);
        } else {
            done = page->exportTo(file, QString());
        }
        QVERIFY(done);
        QVERIFY(besideTheWindow);
        QVERIFY(answers.asked().isEmpty());
        QVERIFY(!held.seen().isEmpty());
        for (QThread *thread : held.seen())
            QVERIFY(thread != QThread::currentThread());

        if (output == QLatin1String("pdf"))
            QCOMPARE(ToolOutput::pdfPageCount(file), row == 0 ? sheets : 1);
        if (output == QLatin1String("odt"))
            QVERIFY(ToolOutput::run(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QStringLiteral("content.xml")})
                            .contains(row == 0 ? QStringLiteral("pozycja numer 400 rejestru") : QStringLiteral("Druga")));
        if (output == QLatin1String("print")) {
            QVERIFY(ToolOutput::pdfText(printed.first()).contains(QLatin1String("pozycja numer 400 rejestru")));
            if (row == 1)
                QVERIFY(ToolOutput::pdfText(printed.last()).contains(QLatin1String("Druga")));
        }
        // The preview's report is laid out for the preview again.
        if (row == 0 || output == QLatin1String("print")) {
            ListedPages(page.get()).setCurrentRow(0);
            QCOMPARE(page->report()->laidOutSheet(), sheet);
            QCOMPARE(preview->sheetCount(), sheets);
        }
    }

    // An export to OpenDocument text leaves the page as it prints: a PDF
    // and the preview after it hold every row on its own sheet, as before it.
    void anOdtExportLeavesThePageAsItPrints()
    {
        std::unique_ptr<TestDocumentPage> page = show(400);
        auto *preview = page->findChild<SheetPreview *>();
        const int sheets = preview->sheetCount();
        QVERIFY(sheets > 5);
        MessageAnswers answers;
        QVERIFY(page->exportTo(path(QStringLiteral("przed.pdf")), QString()));
        QVERIFY(page->exportTo(path(QStringLiteral("rejestr.odt")), QString()));
        QVERIFY(page->exportTo(path(QStringLiteral("po.pdf")), QString()));
        QVERIFY(answers.asked().isEmpty());
        QCOMPARE(ToolOutput::pdfPageCount(path(QStringLiteral("po.pdf"))), sheets);
        QCOMPARE(ToolOutput::pdfText(path(QStringLiteral("po.pdf"))),
                 ToolOutput::pdfText(path(QStringLiteral("przed.pdf"))));
        QCOMPARE(preview->sheetCount(), sheets);
    }

    // "Anuluj" stops the output at once: no file, no temporary file beside
    // it, and a file of that name written before stays as it was. Pressed
    // once the file has taken its name, it comes too late: the export is
    // told as done, and the file is the new one.
    void aCancelledExportLeavesNoFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("existing");
        QTest::newRow("pdf at its start") << "rejestr.pdf" << 0 << false;
        QTest::newRow("pdf after a sheet") << "rejestr.pdf" << 1 << false;
        QTest::newRow("pdf over an earlier file") << "rejestr.pdf" << 2 << true;
        QTest::newRow("odt") << "rejestr.odt" << 0 << false;
        QTest::newRow("odt over an earlier file") << "rejestr.odt" << 0 << true;
        QTest::newRow("pdf written, too late") << "rejestr.pdf" << int(DocumentWork::OutputEnded) << true;
        QTest::newRow("odt written, too late") << "rejestr.odt" << int(DocumentWork::OutputEnded) << true;
    }

    void aCancelledExportLeavesNoFile()
    {
        QFETCH(QString, name);
        QFETCH(int, at);
        QFETCH(bool, existing);
        const bool tooLate = at == DocumentWork::OutputEnded;

        std::unique_ptr<TestDocumentPage> page = show(400);
        const QByteArray earlier("an earlier file");
        if (existing) {
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        MessageAnswers answers;
        HeldOutput held(at);
        bool pressed = false;
        QTimer::singleShot(0, page.get(), [&] {
            // As the user does, once the progress is there: its button, which
            // reaches the work before the work goes on.
            auto *progress = held.reached.tryAcquire(1, 60000) ? page->findChild<QProgressDialog *>() : nullptr;
            if (auto *button = progress ? progress->findChild<QPushButton *>() : nullptr) {
                button->click();
                pressed = true;
            }
            held.held.release();
        });
        QCOMPARE(page->exportTo(path(name), QString()), tooLate);
        QVERIFY(pressed);
        QVERIFY(answers.asked().isEmpty());
        if (existing) {
            QCOMPARE(files(), QStringList{name});
            QFile file(path(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll() == earlier, !tooLate);
        } else {
            QCOMPARE(files(), QStringList());
        }
        // The page is as before: exported again, the file is whole.
        DocumentWork::setOutputHook({});
        QVERIFY(page->exportTo(path(name), QString()));
        QCOMPARE(files(), QStringList{name});
    }

    // A file that cannot be written whole (the disk full, no such folder)
    // is told as such, leaving no file.
    void aFailedExportIsTold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("full");
        QTest::newRow("pdf, disk full") << "rejestr.pdf" << true;
        QTest::newRow("odt, disk full") << "rejestr.odt" << true;
        QTest::newRow("pdf, no such folder") << "brak/rejestr.pdf" << false;
        QTest::newRow("odt, no such folder") << "brak/rejestr.odt" << false;
    }

    void aFailedExportIsTold()
    {
        QFETCH(QString, name);
        QFETCH(bool, full);

        std::unique_ptr<TestDocumentPage> page = show(2000);
        MessageAnswers answers;
        bool written = true;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (full)
                limit = std::make_unique<FileSizeLimit>(48 * 1024);
            QVERIFY(!limit || limit->isSet());
            written = page->exportTo(path(name), QString());
        }
        QVERIFY(!written);
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QCOMPARE(answers.asked().first().icon, QMessageBox::Warning);
        QVERIFY2(answers.texts().first().startsWith(QStringLiteral("Nie udało się zapisać pliku")),
                 qPrintable(answers.texts().first()));
        QVERIFY(answers.texts().first().contains(QFileInfo(name).fileName()));
        QCOMPARE(files(), QStringList());
    }

private:
    QTemporaryDir m_folder;
};

VESTRANO_TEST_MAIN(tst_DocumentOutput)
#include "tst_documentoutput.moc"
