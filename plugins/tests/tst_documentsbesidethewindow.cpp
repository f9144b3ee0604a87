#include "AllDocuments.h"
#include "DocumentList.h"
#include "FixtureDocuments.h"
#include "FullFixture.h"

#include "EditorActions.h"
#include "FixedToday.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "StatementGate.h"

#include "TestMain.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

// What the user sees of a document page: which screen, which buttons.
QStringList pageState(DocumentList *page)
{
    QStringList state;
    for (const char *button : {"next", "previous", "print", "settings"}) {
        const auto *widget = page->findChild<QPushButton *>(QLatin1String(button));
        state.append(QStringLiteral("%1 %2").arg(QLatin1String(button), widget && widget->isVisible()
                                                                                 ? QStringLiteral("shown")
                                                                                 : QStringLiteral("hidden")));
    }
    const auto *tree = page->findChild<QTreeView *>();
    state.append(QStringLiteral("tree %1").arg(tree && tree->isVisible()));
    state.append(QStringLiteral("pages %1").arg(ListedPages(page).isVisible()));
    return state;
}

} // namespace

// Every document of every module is made beside the window: its statements
// run on another thread, the first of them waiting until a call queued to
// the window's thread after "Dalej" lets it go, so that the window's thread
// is seen running while the document is made; the document comes out as
// made on the window's thread, and "Anuluj" pressed in that call leaves the
// page as it was before "Dalej".
class tst_DocumentsBesideTheWindow : public QObject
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

    void windowGoesOnWhileTheDocumentIsMade_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("cancel");
        const QList<AllDocuments::Entry> entries = m_fixture.documents().entries();
        for (int i = 0; i < entries.size(); ++i) {
            const AllDocuments::Entry &entry = entries.at(i);
            for (const bool cancel : {false, true}) {
                QTest::addRow("%s: %s / %s, %s", qPrintable(entry.module), qPrintable(entry.group),
                              qPrintable(entry.title), cancel ? "Anuluj" : "made")
                        << i << cancel;
            }
        }
    }

    void windowGoesOnWhileTheDocumentIsMade()
    {
        QFETCH(int, index);
        QFETCH(bool, cancel);
        const AllDocuments::Entry entry = m_fixture.documents().entries().at(index);
        const FixedToday today(FixtureDocuments::today());
        const QDate from(FullFixture::Year, 1, 1);
        const QDate to(FullFixture::Year, 12, 31);
        DocumentList *page = entry.page;
        page->window()->show();

        // Whatever the window had still to do is done before "Dalej", as
        // in the program.
        EditorActions::settle();

        // What the document makes on this thread, and what it says on the way.
        MessageAnswers answers;
        const Document::Values values = AllDocuments::values(entry, from, to, true);
        int statements = 0;
        QStringList expected;
        {
            StatementGate counted;
            expected = ListedCaptions(entry.document->prepare(values));
            statements = counted.onWindow();
        }
        const QStringList told = answers.texts();
        answers.clear();

        auto *next = page->findChild<QPushButton *>(QStringLiteral("next"));
        // To the tree, the document chosen, its form filled as above.
        QVERIFY(AllDocuments::choose(entry, from, to, true));
        const QStringList before = pageState(page);
        answers.clear();
        EditorActions::settle();

        StatementGate gate;
        QVERIFY(gate.isWatching());
        // The call, queued before "Dalej": it finds the generation's
        // progress and presses "Anuluj" if the row says so; else it waits
        // for the document's first statement to wait for it. Then it lets
        // the statement go.
        bool ran = false;
        std::function<void()> call;
        QObject callContext;
        call = [&] {
            auto *progress = page->findChild<QProgressDialog *>();
            ran = ran || progress != nullptr;
            if (cancel && progress) {
                progress->cancel();
            } else if (progress && !gate.waited()) {
                QTimer::singleShot(1, &callContext, call);
                return;
            }
            gate.open();
        };
        QTimer::singleShot(0, &callContext, call);
        if (entry.forRecord)
            page->showDocument(entry.document, values);
        else
            next->click();

        QVERIFY2(ran, "the window's thread waited for the document");
        if (!cancel) {
            // The document's statements ran beside the window, the first
            // of them until the window's thread had run the call.
            if (statements > 0) {
                QVERIFY(gate.beside() > 0);
                QVERIFY(gate.waited());
            }
            const ListedPages listed(page);
            QCOMPARE(listed.isVisible() ? listed.texts() : QStringList(), expected);
            // What the document says, and "Brak dokumentów" where it made nothing.
            QStringList expectedTexts = told;
            if (expected.isEmpty() && !entry.forRecord)
                expectedTexts.append(QStringLiteral("Brak dokumentów spełniających kryteria filtrowania."));
            QVERIFY2(answers.texts() == expectedTexts, qPrintable(answers.texts().join(QLatin1Char('|'))));
        } else {
            // Nothing but what the document says before it is stopped.
            for (const QString &text : answers.texts())
                QVERIFY2(told.contains(text), qPrintable(text));
            if (entry.forRecord)
                QCOMPARE(ListedPages(page).count(), 0);
            else
                QCOMPARE(pageState(page), before);
        }
    }

private:
    static QStringList ListedCaptions(const Document::PageList &pages)
    {
        QStringList captions;
        for (const Document::Page &page : pages)
            captions.append(page.first);
        return captions;
    }

    MessageAnswers m_answers;
    FixtureDocuments m_fixture;
};

VESTRANO_TEST_MAIN(tst_DocumentsBesideTheWindow)
#include "tst_documentsbesidethewindow.moc"
