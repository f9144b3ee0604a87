#include "DocumentList.h"
#include "DocumentWork.h"
#include "KestrionReport.h"
#include "KestrionReportProbe_p.h"
#include "PageListModel.h"
#include "PrintedJobs.h"
#include "SheetPreview.h"

#include "ListedPages.h"
#include "Markup.h"
#include "MessageAnswers.h"
#include "ReportEnvelope.h"
#include "TestDocumentPage.h"
#include "TestMain.h"
#include "ToolOutput.h"

#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <functional>
#include <mutex>

namespace {

// Three pages, one of two sheets, with markup characters in their texts.
Document::PageList threePages()
{
    return {{QStringLiteral("Dokument 1: 150101"), QStringLiteral("<p>Pierwsza &lt;strona&gt; & syn</p>")},
            {QStringLiteral("Dokument 2: 150101"),
             QStringLiteral("<p>Druga strona</p><break/><p>Jej drugi arkusz, strona $currentPage</p>")},
            {QStringLiteral("Szablon"), QStringLiteral("<table><tr><td><p>Trzecia</p></td></tr></table>")}};
}

// A body of the given number of sheets, each naming its number.
QString sheets(int count)
{
    QString markup;
    for (int sheet = 1; sheet <= count; ++sheet) {
        markup += QStringLiteral("<p>Arkusz %1</p>").arg(sheet);
        if (sheet < count)
            markup += QStringLiteral("<break/>");
    }
    return markup;
}

// A register's table of the given rows, a width asked for every column, as
// the registers have them.
QString register_(int rows)
{
    QString markup = QStringLiteral("<table><tr header='1'><td width='25%'><p>Data</p></td>"
                                    "<td width='75%'><p>Opis</p></td></tr>");
    for (int row = 1; row <= rows; ++row)
        markup += QStringLiteral("<tr><td><p align='center'>2024-01-%1</p></td><td><p>wiersz %2</p></td></tr>")
                          .arg(row % 28 + 1, 2, 10, QLatin1Char('0'))
                          .arg(row);
    return markup + QStringLiteral("</table>");
}

// The stages of the layout that the work tells, the work held at one of them
// until released.
struct Stages
{
    using Stage = DocumentWork::Stage;
    explicit Stages(Stage at)
    {
        DocumentWork::setStageHook([this, at](Stage stage, int sheets) {
            {
                const std::lock_guard<std::mutex> lock(mutex);
                told.append({stage, sheets});
            }
            if (stage == at) {
                reached.release();
                held.acquire();
            }
        });
    }
    ~Stages() { DocumentWork::setStageHook({}); }
    QList<QPair<Stage, int>> list()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return told;
    }

    std::mutex mutex;
    QList<QPair<Stage, int>> told;
    QSemaphore reached;
    QSemaphore held;
};

// Tables nested far deeper than any document nests them: the renderer
// leaves them out.
// Paints a sheet of a report on a white image of the sheet's size.
std::function<QImage(Kestrion::Report &, int)> sheetPainter(const QSize &sheet)
{
    return [sheet](Kestrion::Report &report, int index) {
        QImage image(sheet, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        report.paintSheet(&painter, index);
        return image;
    };
}

// The request of the document page for the first page of a document made
// now, painted on sheets of the size.
DocumentWork::Request firstPage(Document &document, const QSize &sheet)
{
    DocumentWork::Request request;
    request.document = &document;
    request.row = 0;
    request.sheet = sheet;
    request.paintSheet = sheetPainter(sheet);
    return request;
}

QString nestedTooDeeply()
{
    return QStringLiteral("<table><tr><td>").repeated(50) + QStringLiteral("<p>Środek</p>")
            + QStringLiteral("</td></tr></table>").repeated(50);
}

} // namespace

class tst_DocumentListEntries : public QObject
{
    Q_OBJECT

private:
    // A page of its own size showing the document's pages by the direct route.
    static std::unique_ptr<TestDocumentPage> show(Document *document)
    {
        auto page = std::make_unique<TestDocumentPage>(QHash<QString, QList<Document *>>());
        page->resize(1000, 800);
        page->show();
        page->showDocument(document, {});
        return page;
    }

    QString path(const QString &name) const { return m_folder.filePath(name); }

    // The page on the parameter form of its one document; its "Dalej".
    static QPushButton *toTheForm(TestDocumentPage &page)
    {
        page.show();
        auto *tree = page.findChild<QTreeView *>();
        tree->setCurrentIndex(tree->model()->index(0, 0, tree->model()->index(0, 0)));
        auto *next = page.findChild<QPushButton *>(QStringLiteral("next"));
        next->click();
        return next;
    }

    // Back on the form as it was, without a page and without a sheet shown.
    static void checkBackOnTheForm(TestDocumentPage &page, const QPushButton *next)
    {
        QVERIFY(page.m_forms.value(0)->isVisible());
        QVERIFY(next->isVisible());
        QVERIFY(!ListedPages(&page).isVisible());
        const auto *preview = page.findChild<SheetPreview *>();
        QVERIFY(!preview || preview->sheetCount() == 0);
    }

    // What the page gives of every page of the three, made beforehand or
    // kept: its caption, what the report holds when it is previewed, its PDF
    // and OpenDocument export and its print.
    QStringList outputs(const QString &output, bool kept)
    {
        auto *document = new TestDocument(QStringLiteral("Karta"), {}, threePages(), 1);
        document->m_kept = kept;
        const QString prefix = path(QStringLiteral("%1-%2-").arg(output).arg(kept));
        const PrintedJobs printed([&prefix](int job) { return prefix + QStringLiteral("druk%1.pdf").arg(job); });
        std::unique_ptr<TestDocumentPage> page = show(document);
        ListedPages list(page.get());
        MessageAnswers answers;

        QStringList texts;
        if (output == QLatin1String("listed"))
            texts = list.texts();
        for (int row = 0; row < list.count() && output != QLatin1String("listed"); ++row) {
            list.setCurrentRow(row);
            if (output == QLatin1String("previewed")) {
                texts << Kestrion::ReportProbe::markup(*page->report())
                      << QString::number(page->findChild<SheetPreview *>()->sheetCount());
            } else if (output == QLatin1String("PDF")) {
                const QString file = prefix + QString::number(row) + QStringLiteral(".pdf");
                texts << QString::number(page->exportTo(file, QString())) << ToolOutput::pdfText(file)
                      << QString::number(ToolOutput::pdfPageCount(file));
            } else if (output == QLatin1String("OpenDocument")) {
                const QString file = prefix + QString::number(row) + QStringLiteral(".odt");
                texts << QString::number(page->exportTo(file, QString()))
                      << ToolOutput::run(QStringLiteral("unzip"),
                                         {QStringLiteral("-p"), file, QStringLiteral("content.xml")});
            }
        }
        if (output == QLatin1String("printed")) {
            page->printAll();
            for (const QString &file : printed.files())
                texts << ToolOutput::pdfText(file);
        }
        if (!answers.asked().isEmpty())
            texts << answers.texts();
        // A kept entry is made only when its page is shown, printed or exported.
        if (kept && output == QLatin1String("listed"))
            texts << QStringLiteral("made %1").arg(document->m_made.size());
        return texts;
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
    }

    void keptEntriesGiveTheSamePagesAsMadeOnes_data()
    {
        QTest::addColumn<QString>("output");
        for (const char *output : {"listed", "previewed", "PDF", "OpenDocument", "printed"})
            QTest::newRow(output) << QString::fromLatin1(output);
    }

    void keptEntriesGiveTheSamePagesAsMadeOnes()
    {
        QFETCH(QString, output);

        const QStringList made = outputs(output, false);
        QStringList kept = outputs(output, true);
        if (output == QLatin1String("listed")) {
            // Listing previews the first page: the one page made.
            QCOMPARE(kept.takeLast(), QStringLiteral("made 1"));
            QCOMPARE(made, QStringList({"Dokument 1: 150101", "Dokument 2: 150101", "Szablon"}));
        }
        QCOMPARE(kept, made);
        QVERIFY(made.join(QString()).contains(output == QLatin1String("listed") ? QStringLiteral("Szablon")
                                                                                : QStringLiteral("Trzecia")));
    }

    // A hundred thousand transfer cards are listed at once; the page makes
    // the markup of the one it previews.
    void aHundredThousandEntriesAreListedAtOnce()
    {
        const int count = 100000;
        Document::PageList pages;
        pages.reserve(count);
        for (int row = 1; row <= count; ++row)
            pages.append({QStringLiteral("Dokument %1: 150101").arg(row), QStringLiteral("<p>Karta %1</p>").arg(row)});
        auto *document = new TestDocument(QStringLiteral("Karta przekazania odpadów"), {}, pages, 1);
        document->m_kept = true;

        std::unique_ptr<TestDocumentPage> page = show(document);
        QCoreApplication::processEvents();

        // The list read the captions of the rows in view, not one per entry,
        // and made no item of its own for each.
        ListedPages list(page.get());
        const auto *model = qobject_cast<const PageListModel *>(list.view()->model());
        QVERIFY(model);
        const qint64 captionsRead = model->captionsRead();
        QVERIFY2(captionsRead < 1000, qPrintable(QString::number(captionsRead)));
        QCOMPARE(list.count(), count);
        QCOMPARE(list.text(count - 1), QStringLiteral("Dokument 100000: 150101"));
        QCOMPARE(document->m_made, QList<int>{0});

        list.view()->scrollToBottom();
        list.setCurrentRow(count - 1);
        QCOMPARE(document->m_made, QList<int>({0, count - 1}));
        QVERIFY(Kestrion::ReportProbe::markup(*page->report()).contains(QLatin1String("Karta 100000")));
    }

    void thePreviewPaintsOnlyTheSheetsInView()
    {
        auto *document = new TestDocument(QStringLiteral("Karta ewidencji odpadów"), {},
                                          {{QStringLiteral("Dokument 1: 150101"), sheets(300)}}, 0);
        std::unique_ptr<TestDocumentPage> page = show(document);
        auto *preview = page->findChild<SheetPreview *>();
        QSignalSpy painted(preview, &SheetPreview::sheetPainted);
        QCOMPARE(preview->sheetCount(), 300);
        const auto paintedSheets = [&painted] {
            QSet<int> sheets;
            for (const QList<QVariant> &call : std::as_const(painted))
                sheets.insert(call.value(0).toInt());
            return sheets;
        };

        // At 100 % the view holds the first sheet and the top of the second.
        preview->viewport()->repaint();
        QVERIFY(!painted.isEmpty());
        QVERIFY2(paintedSheets().size() <= 2 && paintedSheets().contains(0),
                 qPrintable(QString::number(painted.size())));

        // At the end, the last sheets; painted once however often the view is.
        preview->verticalScrollBar()->setValue(preview->verticalScrollBar()->maximum());
        preview->viewport()->repaint();
        preview->viewport()->repaint();
        QVERIFY(paintedSheets().contains(299));
        QVERIFY2(painted.size() <= 4, qPrintable(QString::number(painted.size())));

        // Fitted into the view, one whole sheet is in view.
        painted.clear();
        preview->fitInView();
        preview->verticalScrollBar()->setValue(0);
        preview->viewport()->repaint();
        QCOMPARE(paintedSheets(), QSet<int>{0});
        QVERIFY(Kestrion::ReportProbe::markup(*page->report()).contains(QLatin1String("Arkusz 300")));
    }

    // What a screen reader tells of the preview: the sheet in view of how
    // many, as PageDown and the scroll bar move it; the note under a first
    // sheet shown alone; the text shown in place of the sheets.
    void thePreviewTellsTheSheetInView()
    {
        auto *document = new TestDocument(QStringLiteral("Karta ewidencji odpadów"), {},
                                          {{QStringLiteral("Dokument 1: 150101"), sheets(3)}}, 0);
        std::unique_ptr<TestDocumentPage> page = show(document);
        auto *preview = page->findChild<SheetPreview *>();
        QCOMPARE(preview->accessibleName(), QStringLiteral("Podgląd wydruku"));
        QCOMPARE(preview->accessibleDescription(), QStringLiteral("Strona 1 z 3"));

        preview->setFocus();
        for (int press = 0; press < 10 && preview->accessibleDescription() == QLatin1String("Strona 1 z 3"); ++press)
            QTest::keyClick(preview, Qt::Key_PageDown);
        QCOMPARE(preview->accessibleDescription(), QStringLiteral("Strona 2 z 3"));
        QCOMPARE(preview->shownSheet(), 1);
        preview->verticalScrollBar()->setValue(preview->verticalScrollBar()->maximum());
        QCOMPARE(preview->accessibleDescription(), QStringLiteral("Strona 3 z 3"));

        QImage first(20, 30, QImage::Format_ARGB32_Premultiplied);
        first.fill(Qt::white);
        const QString note = QStringLiteral("Dokument jest jeszcze przygotowywany… Gotowe strony: 2");
        preview->showFirstSheet(first, note);
        QCOMPARE(preview->accessibleDescription(), QStringLiteral("Strona 1. ") + note);
        preview->showLaidOut(3);
        QCOMPARE(preview->accessibleDescription(), QStringLiteral("Strona 1 z 3"));

        const QString failed = QStringLiteral("Tej strony nie udało się przygotować.");
        preview->clearPreview(failed);
        QCOMPARE(preview->shownSheet(), -1);
        QCOMPARE(preview->accessibleDescription(), failed);
        preview->clearPreview();
        QCOMPARE(preview->accessibleDescription(), QString());
    }

    void aPageBeyondTheRenderersBoundsIsNeitherShownNorWritten()
    {
        const QString job = path(QStringLiteral("druk.pdf"));
        const PrintedJobs jobs([&job](int) { return job; });
        MessageAnswers answers;
        auto *document = new TestDocument(
                QStringLiteral("Karta <zbyt> głęboka"), {},
                {{QStringLiteral("Dokument 1"), nestedTooDeeply()},
                 {QStringLiteral("Dokument 2"), QStringLiteral("<p>Zwykła strona</p>")}},
                1);
        std::unique_ptr<TestDocumentPage> page = show(document);

        // The user is told, by the document's name, and sees no sheet.
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QCOMPARE(answers.asked().first().icon, QMessageBox::Warning);
        QVERIFY2(answers.texts().first().contains(QStringLiteral("„Karta <zbyt> głęboka”")),
                 qPrintable(answers.texts().first()));
        QCOMPARE(page->findChild<SheetPreview *>()->sheetCount(), 0);
        QVERIFY(!page->report()->isComplete());

        // Nothing is written, and each attempt says why.
        for (const char *name : {"karta.pdf", "karta.odt"}) {
            QVERIFY(!page->exportTo(path(QLatin1String(name)), QString()));
            QVERIFY(!QFile::exists(path(QLatin1String(name))));
        }
        page->print();
        page->printAll();
        QCOMPARE(jobs.files().size(), 2);
        QVERIFY(!QFile::exists(job));
        QCOMPARE(answers.asked().size(), 5);
        for (const QString &text : answers.texts())
            QVERIFY(text.contains(QStringLiteral("Karta <zbyt> głęboka")));

        // Another page of the list prints as ever.
        ListedPages(page.get()).setCurrentRow(1);
        QCOMPARE(page->findChild<SheetPreview *>()->sheetCount(), 1);
        QVERIFY(page->exportTo(path(QStringLiteral("zwykła.pdf")), QString()));
        QVERIFY(ToolOutput::pdfText(path(QStringLiteral("zwykła.pdf"))).contains(QStringLiteral("Zwykła strona")));
        QCOMPARE(answers.asked().size(), 5);
    }

    // Markup the reader cannot read (a character XML forbids, put in by a
    // document that did not escape it) is said to be unreadable, not too large.
    void unreadableMarkupIsToldAsSuch()
    {
        MessageAnswers answers;
        auto *document = new TestDocument(QStringLiteral("Karta przekazania odpadów"), {},
                                          {{QStringLiteral("Dokument 1"), QStringLiteral("<p>Kowal\x0Bski</p>")}}, 1);
        std::unique_ptr<TestDocumentPage> page = show(document);
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QVERIFY2(answers.texts().first().startsWith(
                         QStringLiteral("Dokumentu „Karta przekazania odpadów” nie udało się odczytać")),
                 qPrintable(answers.texts().first()));
        QVERIFY(!answers.texts().first().contains(QStringLiteral("obszerny")));
        QVERIFY(page->report()->isUnreadable());
        QCOMPARE(page->findChild<SheetPreview *>()->sheetCount(), 0);
        // Escaped, the same text prints.
        QCOMPARE(Markup::escape(QStringLiteral("Kowal\x0Bski")), QStringLiteral("Kowal ski"));
    }

    // The user cancels as soon as the progress lets events through.
    // The first sheet of a long page shows while the rest is laid out
    // behind it: the work is held once it has shown it.
    void theFirstSheetShowsBeforeTheRestIsLaidOut()
    {
        using Stage = DocumentWork::Stage;
        auto stages = std::make_unique<Stages>(Stage::FirstSheet);
        auto *document = new TestDocument(QStringLiteral("Ewidencja"), {},
                                          {{QStringLiteral("Dokument 1"), register_(3000)}}, 0);
        std::unique_ptr<TestDocumentPage> page = show(document);
        auto *preview = page->findChild<SheetPreview *>();
        QSignalSpy painted(preview, &SheetPreview::sheetPainted);

        // The work waits after the first sheet: the page shows it alone, and
        // says that the rest is still being prepared.
        QCOMPARE(stages->list(), (QList<QPair<Stage, int>>{{Stage::LayingOut, 0}, {Stage::FirstSheet, 1}}));
        QVERIFY(preview->showsFirstSheetAlone());
        QCOMPARE(preview->sheetCount(), 1);
        // The sheet shown counts as ready before the layout behind it reaches it.
        QCOMPARE(preview->note(), QStringLiteral("Dokument jest jeszcze przygotowywany… Gotowe strony: 1"));
        QCOMPARE(ListedPages(page.get()).currentRow(), 0);
        preview->viewport()->repaint();
        // Painted there, not from a report here.
        QCOMPARE(painted.count(), 0);

        // Exported meanwhile, the page waits for its layout and writes every
        // sheet; then the whole page shows, its first sheet the one shown.
        QTimer::singleShot(150, page.get(), [&stages] { stages->held.release(); });
        const QString file = path(QStringLiteral("rejestr.pdf"));
        QVERIFY(page->exportTo(file, QString()));
        QCOMPARE(stages->list().size(), 3);
        const QPair<Stage, int> laidOut = stages->list().last();
        QCOMPARE(laidOut.first, Stage::LaidOut);
        QVERIFY(laidOut.second > 20);
        QCOMPARE(ToolOutput::pdfPageCount(file), laidOut.second);
        const QString text = ToolOutput::pdfText(file);
        QVERIFY(text.contains(QLatin1String("wiersz 1\n")) || text.contains(QLatin1String("wiersz 1 ")));
        QVERIFY(text.contains(QLatin1String("wiersz 3000")));
        QVERIFY(!preview->showsFirstSheetAlone());
        QCOMPARE(preview->sheetCount(), laidOut.second);
        QVERIFY(preview->note().isEmpty());
        painted.clear();
        preview->viewport()->repaint();
        QVERIFY(!painted.contains(QList<QVariant>{0}));

        // Other pages listed while the rest is laid out: its report is not
        // shown for them.
        stages.reset();
        stages = std::make_unique<Stages>(Stage::FirstSheet);
        page->showDocument(new TestDocument(QStringLiteral("Ewidencja"), {},
                                        {{QStringLiteral("Dokument 1"), register_(3000)}}, 0),
                       {});
        QVERIFY(preview->showsFirstSheetAlone());
        page->setDocuments(PageEntries(Document::PageList{{QStringLiteral("Inny"), QStringLiteral("<p>Inny</p>")}}));
        stages->held.release();
        QTRY_VERIFY(!preview->showsFirstSheetAlone());
        QCOMPARE(preview->sheetCount(), 0);

        // Going back to the tree while the rest is laid out stops that layout.
        stages.reset();
        stages = std::make_unique<Stages>(Stage::FirstSheet);
        page->showDocument(new TestDocument(QStringLiteral("Ewidencja"), {},
                                        {{QStringLiteral("Dokument 1"), register_(3000)}}, 0),
                       {});
        QVERIFY(preview->showsFirstSheetAlone());
        page->findChild<QPushButton *>(QStringLiteral("previous"))->click();
        stages->held.release();
        QTRY_COMPARE(stages->list().size(), 3);
        QCOMPARE(stages->list().last(), qMakePair(Stage::LaidOut, -1));
    }

    void theHeadShowsWhileTheDocumentIsMade_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("made") << false;
        QTest::newRow("cancelled") << true;
    }

    // A document that makes a head of its first page shows that page's first
    // sheet while it is made, the progress over it; "Anuluj" then leaves the
    // page as before "Dalej".
    void theHeadShowsWhileTheDocumentIsMade()
    {
        QFETCH(bool, cancel);
        using Stage = DocumentWork::Stage;
        Stages stages(Stage::Head);
        auto *document = new TestDocument(QStringLiteral("Ewidencja"), TestForm::Text,
                                          {{QStringLiteral("Dokument 1"), register_(3000)}}, 0);
        document->m_head = register_(DocumentWork::DocumentHeadRows);
        TestDocumentPage page({{QStringLiteral("1. Ewidencje"), {document}}});
        QPushButton *next = toTheForm(page);

        // Looked at while the work is held after the head: the document is
        // not made yet.
        MessageAnswers answers;
        bool seen = false;
        bool formShown = true;
        int listed = -1;
        int prepared = -1;
        QString note;
        bool cancelled = false;
        QTimer look;
        look.setInterval(5);
        connect(&look, &QTimer::timeout, &page, [&] {
            const auto *preview = page.findChild<SheetPreview *>();
            if (!seen && preview && preview->isVisible() && preview->showsFirstSheetAlone()) {
                seen = true;
                formShown = page.m_forms.value(0)->isVisible();
                listed = ListedPages(&page).count();
                prepared = document->m_prepared;
                note = preview->note();
            }
            if (!seen)
                return;
            if (cancel) {
                // The progress stays over the sheet shown.
                auto *dialog = page.findChild<QProgressDialog *>();
                if (!dialog || !dialog->isVisible())
                    return;
                dialog->cancel();
                cancelled = true;
            }
            look.stop();
            stages.held.release();
        });
        look.start();
        next->click();
        QVERIFY(seen);
        QVERIFY(!formShown);
        QCOMPARE(listed, 0);
        QCOMPARE(prepared, 0);
        QCOMPARE(note, QStringLiteral("Dokument jest jeszcze przygotowywany… Gotowe strony: 1"));
        QCOMPARE(document->m_headRows, DocumentWork::DocumentHeadRows);
        QCOMPARE(stages.list().first(), qMakePair(Stage::Head, 1));
        QVERIFY(answers.asked().isEmpty());
        if (cancel) {
            QVERIFY(cancelled);
            checkBackOnTheForm(page, next);
            return;
        }
        // Then the page is listed and shows its own first sheet.
        QCOMPARE(ListedPages(&page).currentRow(), 0);
        QCOMPARE(document->m_prepared, 1);

        // A head whose first sheet is not the page's (a table that ends on
        // it) shows nothing before the page is made.
        page.findChild<QPushButton *>(QStringLiteral("previous"))->click();
        toTheForm(page);
        QVERIFY(page.m_forms.last()->isVisible());
        document->m_head = register_(10);
        const int told = stages.list().size();
        next->click();
        QCOMPARE(ListedPages(&page).currentRow(), 0);
        for (int stage = told; stage < stages.list().size(); ++stage)
            QVERIFY(stages.list().at(stage).first != Stage::Head);
    }

    void aTypedPageShowsItsFirstSheetFromItsOneReading_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QSize>("sheet");
        QTest::addColumn<bool>("early");
        QTest::newRow("long, A4") << 3000 << QSize(718, 1047) << true;
        QTest::newRow("long, narrow") << 3000 << QSize(300, 400) << true;
        QTest::newRow("of two sheets") << 120 << QSize(718, 1047) << true;
        // Shown once made whole: the first page of the list made now.
        QTest::newRow("of one sheet") << 10 << QSize(718, 1047) << false;
    }

    // A typed page of a long table shows its first sheet while it is still
    // written, laid out from the first rows of the one reading that makes
    // the whole page: the page is made once, and the sheet shown is the
    // first sheet of the whole page laid out.
    void aTypedPageShowsItsFirstSheetFromItsOneReading()
    {
        QFETCH(int, rows);
        QFETCH(QSize, sheet);
        QFETCH(bool, early);
        using Stage = DocumentWork::Stage;
        TestDocument document(QStringLiteral("Ewidencja"), {}, {}, 0);
        document.m_typedRows = rows;
        std::mutex mutex;
        QList<Stage> stages;
        int writtenAtHead = -1;
        DocumentWork::setStageHook([&](Stage stage, int) {
            const std::lock_guard<std::mutex> lock(mutex);
            stages.append(stage);
            if (stage == Stage::Head)
                writtenAtHead = document.m_typedWritten.load();
        });
        const auto paint = sheetPainter(sheet);
        QImage shown;
        DocumentWork::Request request = firstPage(document, sheet);
        request.showHead = [&shown](const QImage &image) { shown = image; };
        QWidget window;
        DocumentWork work;
        DocumentWork::Result result = work.run(&window, QStringLiteral("Ewidencja"), request);
        if (result.layingOut) {
            QVERIFY(work.awaitLayout(&window, QStringLiteral("Ewidencja")));
            result = work.takeLayout();
        }
        DocumentWork::setStageHook({});
        QVERIFY(result.report);

        Kestrion::Report whole;
        whole.setContent(ReportEnvelope::wrap(TestDocument::typedRegister(rows)));
        QVERIFY(whole.layout(sheet) >= 1);
        QCOMPARE(result.sheets, whole.layout(sheet));
        QCOMPARE(document.m_typedMade.load(), 1);
        QVERIFY(stages.contains(Stage::Head));
        // Shown before the page was whole: from the start of its reading.
        QVERIFY(writtenAtHead > 0);
        if (early)
            QVERIFY2(writtenAtHead < rows, qPrintable(QString::number(writtenAtHead)));
        else
            QCOMPARE(writtenAtHead, rows);
        QVERIFY(!shown.isNull());
        QVERIFY(shown == paint(whole, 0));
        QVERIFY(!result.firstSheetChanged);
    }

    void aListShowsItsFirstPageWhileItIsRead_data()
    {
        QTest::addColumn<int>("cardRows");
        QTest::addColumn<bool>("wanted");
        // A card of one sheet is laid out whole, once made; a long first
        // page offers its start while it is written; a page that shows no
        // head makes its first entry only when it is shown.
        QTest::newRow("a card of one sheet") << 10 << true;
        QTest::newRow("a long first page") << 3000 << true;
        QTest::newRow("no head wanted") << 10 << false;
    }

    // A document of many typed kept pages shows its first sheet as soon as
    // its list gives the first entry: the list makes that entry at once, by
    // the maker that makes the page when it is shown, while the rest of the
    // list is still read; the page is made once, and the sheet shown is the
    // first sheet of the page laid out whole afterwards.
    void aListShowsItsFirstPageWhileItIsRead()
    {
        QFETCH(int, cardRows);
        QFETCH(bool, wanted);
        using Stage = DocumentWork::Stage;
        const QSize sheet(718, 1047);
        TestDocument document(QStringLiteral("Karty"), {}, {}, 0);
        document.m_typedCards = 500;
        document.m_cardRows = cardRows;
        std::mutex mutex;
        QList<Stage> stages;
        int listedAtHead = -1;
        int writtenAtHead = -1;
        DocumentWork::setStageHook([&](Stage stage, int) {
            const std::lock_guard<std::mutex> lock(mutex);
            stages.append(stage);
            if (stage == Stage::Head) {
                listedAtHead = document.m_listed.load();
                writtenAtHead = document.m_typedWritten.load();
            }
        });
        const auto paint = sheetPainter(sheet);
        QImage shown;
        DocumentWork::Request request = firstPage(document, sheet);
        if (wanted)
            request.showHead = [&shown](const QImage &image) { shown = image; };
        QWidget window;
        DocumentWork work;
        DocumentWork::Result result = work.run(&window, QStringLiteral("Karty"), request);
        if (result.layingOut) {
            QVERIFY(work.awaitLayout(&window, QStringLiteral("Karty")));
            result = work.takeLayout();
        }
        DocumentWork::setStageHook({});
        QVERIFY(result.report);
        QCOMPARE(result.pages.size(), 500);
        QCOMPARE(document.m_typedMade.load(), 1);
        QCOMPARE(stages.count(Stage::Head), wanted ? 1 : 0);
        if (!wanted) {
            QVERIFY(shown.isNull());
            return;
        }
        // Shown while the first entry was added, before the list went on.
        QCOMPARE(listedAtHead, 0);
        if (cardRows > 100)
            QVERIFY2(writtenAtHead < cardRows, qPrintable(QString::number(writtenAtHead)));
        // The page laid out whole gives the same first sheet.
        QVERIFY(!shown.isNull());
        QVERIFY(shown == paint(*result.report, 0));
        QVERIFY(!result.firstSheetChanged);
        Kestrion::Report whole;
        whole.setContent(ReportEnvelope::wrap(TestDocument::typedRegister(cardRows)));
        QCOMPARE(result.sheets, whole.layout(sheet));
    }

    // "Anuluj" while the page is laid out for the preview stops that layout
    // and leaves the page as before "Dalej".
    void cancelledWhileLaidOut()
    {
        using Stage = DocumentWork::Stage;
        Stages stages(Stage::LayingOut);
        auto *document = new TestDocument(QStringLiteral("Ewidencja"), TestForm::Text,
                                          {{QStringLiteral("Dokument 1"), register_(3000)}}, 0);
        TestDocumentPage page({{QStringLiteral("1. Ewidencje"), {document}}});
        QPushButton *next = toTheForm(page);
        QVERIFY(page.m_forms.value(0)->isVisible());

        MessageAnswers answers;
        bool cancelled = false;
        // Pressed once the layout has begun, which waits until it is.
        QTimer::singleShot(0, &page, [&] {
            stages.reached.acquire();
            if (auto *dialog = page.findChild<QProgressDialog *>()) {
                if (auto *button = dialog->findChild<QPushButton *>()) {
                    button->click();
                    cancelled = true;
                }
            }
            stages.held.release();
        });
        next->click();
        QVERIFY(cancelled);
        checkBackOnTheForm(page, next);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(answers.asked().isEmpty());
        // The layout stopped without a report, no first sheet shown.
        QTRY_COMPARE(stages.list().size(), 2);
        QCOMPARE(stages.list().last(), qMakePair(Stage::LaidOut, -1));
    }

    void longWorkCanBeCancelled_data()
    {
        QTest::addColumn<bool>("generation");
        QTest::newRow("generation") << true;
        QTest::newRow("export to PDF") << false;
    }

    void longWorkCanBeCancelled()
    {
        QFETCH(bool, generation);

        // Many entries to generate, or one long page to export.
        Document::PageList pages;
        for (int row = 1; row <= (generation ? 2000 : 1); ++row)
            pages.append({QStringLiteral("Dokument %1").arg(row), sheets(generation ? 1 : 300)});
        auto *document = new TestDocument(QStringLiteral("Karta"), TestForm::Text, pages, 1);
        document->m_kept = true;
        TestDocumentPage page({{QStringLiteral("1. Karty"), {document}}});
        QPushButton *next = toTheForm(page);
        if (!generation)
            next->click();

        MessageAnswers answers;
        bool cancelled = false;
        QTimer::singleShot(0, &page, [&page, &cancelled, generation] {
            // The generation's progress over the page; the export's beside it.
            if (generation) {
                if (auto *dialog = page.findChild<QProgressDialog *>()) {
                    dialog->cancel();
                    cancelled = true;
                }
                return;
            }
            auto *button = page.findChild<QPushButton *>(QStringLiteral("exportCancel"));
            if (button && button->isVisible()) {
                button->click();
                cancelled = true;
            }
        });
        if (generation) {
            next->click();
            QVERIFY(cancelled);
            // Back on the form as it was, without a word and without a page:
            // the work beside the window may have made the first page before
            // it heard of "Anuluj"; the preview shows none.
            checkBackOnTheForm(page, next);
            if (QTest::currentTestFailed())
                return;
        } else {
            const QString file = path(QStringLiteral("karta.pdf"));
            QVERIFY(!page.exportTo(file, QString()));
            QVERIFY(cancelled);
            QVERIFY(!QFile::exists(file));
        }
        QVERIFY(answers.asked().isEmpty());
    }

private:
    QTemporaryDir m_folder;
};

VESTRANO_TEST_MAIN(tst_DocumentListEntries)
#include "tst_documentlistentries.moc"
