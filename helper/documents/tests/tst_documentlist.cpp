/*
 * Drives the documents page as a user would and checks which screen it shows: the tree with its
 * filter, the parameter form, or the result with its page list and preview. A test chooses a
 * document, clicks the buttons found by name, and then looks at the widgets, at what the test
 * documents recorded, and at the markup the report holds. Most state sits in m_page, which
 * makePage() or the test itself fills and cleanup() drops; the finders such as tree() and button()
 * need it filled first. Tests that build a page of their own on the stack search that page
 * directly.
 */
#include "DocumentList.h"
#include "Filter.h"
#include "SheetPreview.h"

#include "Clock.h"
#include "DatabaseErrors.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "PageEntries.h"
#include "PageListModel.h"
#include "Session.h"
#include "TestDocumentPage.h"
#include "TestMain.h"
#include "UserSettings.h"

#include "KestrionReport.h"
#include "KestrionReportProbe_p.h"

#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QSplitter>
#include <QThread>
#include <QTreeView>

namespace {

// Each caption is also the text of its page, "Druga" giving "<p>Druga</p>", so the report's markup
// tells which entry is being previewed.
Document::PageList pages(const QStringList &captions)
{
    Document::PageList list;
    for (const QString &caption : captions)
        list.append({caption, QStringLiteral("<p>%1</p>").arg(caption)});
    return list;
}

// A document that overrides nothing.
class PlainDocument : public Document
{
};

// A document that reads every row of table "t" of the user's database and
// has a page only when it read some, as the modules' documents do; or, made
// when shown, a page that reads them when it is previewed, as the cards do.
class ReadingDocument : public Document
{
public:
    // The flag picks the moment of reading: false leaves it to prepare(), true to the function
    // that entries() hands over, which runs when a page is needed.
    explicit ReadingDocument(bool madeWhenShown = false) : m_madeWhenShown(madeWhenShown) {}
    QString name() const override { return QStringLiteral("Rejestr"); }
    // No rows means no page at all, which is how a document says that it found nothing.
    PageList prepare(const Values &) override
    {
        const QString markup = readRows();
        if (markup.isEmpty())
            return {};
        return { { QStringLiteral("Strona"), markup } };
    }
    // When made on showing, the list always has its one entry, whether or not the table can be
    // read, so a failure can come only with the page itself.
    PageEntries entries(const Values &values) override
    {
        if (!m_madeWhenShown)
            return Document::entries(values);
        // The function ignores the key, as there is a single page, and captures nothing, so it
        // does not depend on this object's life.
        PageEntries pages([](const QByteArray &) { return readRows(); });
        pages.appendKept(QStringLiteral("Strona"), QByteArray("t"));
        return pages;
    }

private:
    static QString readRows()
    {
        // next() returns false at the end of the rows and at a read error alike, so this count
        // cannot tell a damaged table from a short one. The page has to learn of the failure in
        // another way, and that is what aReadFailureIsNotNothingFound() checks.
        QSqlQuery query(QStringLiteral("SELECT x FROM t"));
        int rows = 0;
        while (query.next())
            ++rows;
        // Three rows give "<p>3</p>", none gives a null string, which prepare() takes as nothing
        // found.
        return rows == 0 ? QString() : QStringLiteral("<p>%1</p>").arg(rows);
    }

    bool m_madeWhenShown;
};

// A document that prints what the user's settings and today's date say, as
// the modules' documents read them, and the thread it was made on.
class DatedDocument : public Document
{
public:
    QString name() const override { return QStringLiteral("Zestawienie"); }
    PageList prepare(const Values &) override
    {
        // The settings are read while preparing, not at construction, so the printed line shows
        // what the thread doing the work sees.
        const UserSettings user = UserSettings::current();
        m_thread = QThread::currentThread();
        // Flags print as 1 or 0: with the first set, the second not, a precision of 5 and 29
        // February 2024 the page reads "1 0 5 2024-02-29".
        return { { QStringLiteral("Strona"),
                   QStringLiteral("<p>%1 %2 %3 %4</p>")
                           .arg(user.flag(UserSettings::WasteCardAlternativeStorage))
                           .arg(user.flag(UserSettings::RangeAlternative))
                           .arg(user.precision())
                           .arg(Clock::today().toString(Qt::ISODate)) } };
    }

    // Written by prepare() and read by the test once the result is on the screen; it is only
    // compared, never used to reach the thread.
    QThread *m_thread = nullptr;
};

} // namespace

// Each slot starts without a page and makes its own, so the slots do not depend on one another's
// clicks.
class tst_DocumentList : public QObject
{
    Q_OBJECT

private:
    // The page of most cases: two groups, a document without a form and
    // three pages, one with a form, one without pages, one with a form and
    // without pages.
    void makePage()
    {
        // The pointers serve to look at the documents while the page lives; the tests never delete
        // them. Group 6 is handed over before group 1, so the tree has to sort them for "1. Karty"
        // to come first.
        m_plain = new TestDocument(QStringLiteral("Stan magazynu"), {}, pages({"Pierwsza", "Druga", "Trzecia"}));
        m_withForm = new TestDocument(QStringLiteral("Karta ewidencji"), TestForm::Text, pages({"Karta 1"}));
        m_nothing = new TestDocument(QStringLiteral("Bilans"), {}, {});
        m_formNothing = new TestDocument(QStringLiteral("Karta przekazania"), TestForm::Text | TestForm::Other, {});
        m_page.reset(new TestDocumentPage({
                {QStringLiteral("6. Magazyn"), {m_plain, m_nothing}},
                {QStringLiteral("1. Karty"), {m_withForm, m_formNothing}},
        }));
        // isVisible() is true only when every parent is shown too, so without this onTree() and
        // onResult() would both fail.
        m_page->show();
    }

    QTreeView *tree() const { return m_page->findChild<QTreeView *>(); }
    ListedPages pageList() const { return ListedPages(m_page.get()); }
    // The page's report keeps the very markup entry row holds, not a copy of it.
    bool reportSharesEntry(int row) const
    {
        // Equal addresses mean that the two strings share one buffer; the same text in a buffer of
        // its own would fail. constData() matters here, because data() on a string that is not
        // const may detach it and so change the address. A view with another kind of model, or
        // none, gives false.
        const auto *model = qobject_cast<const PageListModel *>(pageList().view()->model());
        return model
               && Kestrion::ReportProbe::keptText(*m_page->report()).constData()
                          == model->entries().report(row).constData();
    }
    QPushButton *button(const char *name) const
    {
        return m_page->findChild<QPushButton *>(QLatin1String(name));
    }
    Filter *filter() const { return m_page->findChild<Filter *>(); }

    // Makes the document with the title current in the tree.
    void choose(const QString &title)
    {
        // The documents are children of the headings, so the search has to be recursive; it starts
        // at the first heading and stops at the first hit.
        const QModelIndexList found = tree()->model()->match(
                tree()->model()->index(0, 0), Qt::DisplayRole, title, 1,
                Qt::MatchExactly | Qt::MatchRecursive);
        // A failed check leaves only this helper, not the test that called it: the test is marked
        // as failed but runs on with the former choice.
        QVERIFY2(!found.isEmpty(), qPrintable(title));
        tree()->setCurrentIndex(found.first());
    }

    QStringList treeTexts() const
    {
        // Documents are indented by two spaces and headings are not, so one flat list checks both
        // the order and the nesting.
        QStringList texts;
        const QAbstractItemModel *model = tree()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex heading = model->index(row, 0);
            texts << heading.data().toString();
            for (int child = 0; child < model->rowCount(heading); ++child)
                texts << QStringLiteral("  ") + model->index(child, 0, heading).data().toString();
        }
        return texts;
    }

    bool onTree() const
    {
        // The buttons of the other screens must be hidden as well, so a half-finished change of
        // screen does not pass.
        return tree()->isVisible() && button("next")->isVisible() && filter()->isVisible()
               && !button("previous")->isVisible() && !button("print")->isVisible();
    }

    bool onResult() const
    {
        // pageList() is tested first, since before any result there may be no list to ask about
        // its visibility.
        return pageList() && pageList().isVisible() && !tree()->isVisible()
               && button("previous")->isVisible() && button("print")->isVisible()
               && button("settings")->isVisible() && !button("next")->isVisible()
               && !filter()->isVisible();
    }

private slots:
    void initTestCase()
    {
        // As the program does at its start.
        QVERIFY(DatabaseErrors::install());
    }

    void cleanup()
    {
        // Qt Test calls this after every data row, also after a failed one. Where the test kept
        // its page on the stack, m_page is empty and nothing happens.
        m_page.reset();
    }

    void groupsAndDocumentsInCharacterOrder()
    {
        // The groups and documents are handed over unsorted. By character code "Z" is 90 and "a"
        // is 97, so "alfa" comes last; sorting by the rules of the language would put it first.
        TestDocumentPage page({
                {QStringLiteral("B. Grupa"), {new TestDocument(QStringLiteral("Zeta"), {}, {}),
                                              new TestDocument(QStringLiteral("alfa"), {}, {}),
                                              new TestDocument(QStringLiteral("Beta"), {}, {})}},
                {QStringLiteral("Pusta"), {}},
                {QStringLiteral("A. Druga"), {new TestDocument(QStringLiteral("Raport"), {}, {})}},
                {QStringLiteral("1. Pierwsza"), {new TestDocument(QStringLiteral("Karta"), {}, {})}},
        });
        QTreeView *view = page.findChild<QTreeView *>();
        m_page.reset();
        QStringList texts;
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex heading = view->model()->index(row, 0);
            texts << heading.data().toString();
            QVERIFY(view->isExpanded(heading));
            for (int child = 0; child < view->model()->rowCount(heading); ++child)
                texts << QStringLiteral("  ") + view->model()->index(child, 0, heading).data().toString();
        }
        // A digit before a capital, a capital before a small letter; the
        // empty group is not shown.
        QCOMPARE(texts, QStringList({"1. Pierwsza", "  Karta", "A. Druga", "  Raport", "B. Grupa",
                                     "  Beta", "  Zeta", "  alfa"}));
        QCOMPARE(page.m_templateCalls, 1);
    }

    void nextOnlyOnDocuments()
    {
        makePage();
        // The page opens with a heading as the current entry, so there is nothing to go on to yet.
        QCOMPARE(tree()->currentIndex().data().toString(), QStringLiteral("1. Karty"));
        QVERIFY(!button("next")->isEnabled());
        choose(QStringLiteral("Stan magazynu"));
        QVERIFY(button("next")->isEnabled());
        choose(QStringLiteral("6. Magazyn"));
        QVERIFY(!button("next")->isEnabled());

        // A double click on a heading does nothing; on a document it goes on.
        emit tree()->doubleClicked(tree()->currentIndex());
        // A double click does not pass through the button, so the button being disabled would not
        // stop it; headings have to be turned away here separately.
        QVERIFY(onTree());
        choose(QStringLiteral("Stan magazynu"));
        emit tree()->doubleClicked(tree()->currentIndex());
        QVERIFY(onResult());
    }

    void theFilterKeepsHeadings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");

        // A heading stays even when nothing under it matches: "6. Magazyn" is shown for "KARTA"
        // without a document. In the next row the dot of "s.an" stands for the "t" of "Stan", and
        // "Bilans" does not match.
        QTest::newRow("case ignored") << "KARTA"
                                      << QStringList{"1. Karty", "  Karta ewidencji",
                                                     "  Karta przekazania", "6. Magazyn"};
        QTest::newRow("a regular expression") << "s.an"
                                              << QStringList{"1. Karty", "6. Magazyn", "  Stan magazynu"};
        QTest::newRow("cleared") << "" << QStringList{"1. Karty", "  Karta ewidencji",
                                                      "  Karta przekazania", "6. Magazyn",
                                                      "  Bilans", "  Stan magazynu"};
    }

    void theFilterKeepsHeadings()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);

        makePage();
        // A text that matches nothing goes in first, so every row has to bring entries back, and
        // "cleared" is a real change from a filtered tree to the whole one.
        filter()->setText(QStringLiteral("xyz"));
        filter()->setText(text);
        QCOMPARE(treeTexts(), shown);
    }

    void withoutFormStraightToTheResult()
    {
        makePage();
        choose(QStringLiteral("Stan magazynu"));
        button("next")->click();

        QVERIFY(onResult());
        // The page does ask for a form, once and with no groups, and goes straight on to the
        // result.
        QCOMPARE(m_page->m_asked, QList<Document::FormGroups>{Document::FormGroups()});
        QCOMPARE(m_plain->m_prepared, 1);
        QStringList captions;
        for (int row = 0; row < pageList().count(); ++row)
            captions << pageList().text(row);
        QCOMPARE(captions, QStringList({"Pierwsza", "Druga", "Trzecia"}));
        QCOMPARE(pageList().currentRow(), 0);
    }

    void withFormThroughTheParameters()
    {
        makePage();
        choose(QStringLiteral("Karta ewidencji"));
        button("next")->click();

        // The first "next" only asks for the form and shows it; the document is not prepared until
        // the second, which the count of 0 below confirms.
        QCOMPARE(m_page->m_asked, QList<Document::FormGroups>{TestForm::Text});
        // value() gives a null pointer when no form was made, hence the check before its use.
        QLineEdit *form = m_page->m_forms.value(0);
        QVERIFY(form && form->isVisible());
        QVERIFY(!tree()->isVisible());
        QVERIFY(button("previous")->isVisible() && button("next")->isVisible());
        QVERIFY(!filter()->isVisible() && !button("print")->isVisible());
        QCOMPARE(m_withForm->m_prepared, 0);

        form->setText(QStringLiteral("2024"));
        button("next")->click();
        QVERIFY(onResult());
        QVERIFY(!form->isVisible());
        // What was typed reaches the document as a value under the key "text".
        QCOMPARE(m_withForm->m_values.value(QStringLiteral("text")), QVariant(QStringLiteral("2024")));
    }

    void nothingToPrint_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("withForm");

        QTest::newRow("with a form: stays on the form") << "Karta przekazania" << true;
        QTest::newRow("without a form: back on the tree") << "Bilans" << false;
    }

    void nothingToPrint()
    {
        QFETCH(QString, title);
        QFETCH(bool, withForm);

        makePage();
        // Set up before the first click, so that it is there when the page shows its message.
        MessageAnswers answers;
        choose(title);
        button("next")->click();
        if (withForm) {
            // The text typed here shows below that the same form stays, with its content, so the
            // user can change the criteria and try again.
            m_page->m_forms.value(0)->setText(QStringLiteral("wpisane"));
            button("next")->click();
        }

        QCOMPARE(answers.texts(), QStringList{"Brak dokumentów spełniających kryteria filtrowania."});
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QCOMPARE(answers.asked().first().icon, QMessageBox::Information);
        if (withForm) {
            QLineEdit *form = m_page->m_forms.value(0);
            QVERIFY(form && form->isVisible());
            QCOMPARE(form->text(), QStringLiteral("wpisane"));
            QVERIFY(button("previous")->isVisible() && button("next")->isVisible());
            QVERIFY(!tree()->isVisible());
        } else {
            QVERIFY(onTree());
            QCOMPARE(tree()->currentIndex().data().toString(), title);
        }
        // When nothing was found on a page that has had no result yet, no page list is to be found
        // either.
        QVERIFY(!pageList());
    }

    void aDocumentThatOverridesNothingHasNothingToPrint()
    {
        MessageAnswers answers;
        TestDocumentPage page({{QStringLiteral("Grupa"), {new PlainDocument}}});
        page.show();
        QTreeView *view = page.findChild<QTreeView *>();
        // The inner index is the heading in row 0, the outer one the first document under it.
        const QModelIndex document = view->model()->index(0, 0, view->model()->index(0, 0));
        QCOMPARE(document.data().toString(), QStringLiteral("Dokument"));
        view->setCurrentIndex(document);
        page.findChild<QPushButton *>(QStringLiteral("next"))->click();
        QCOMPARE(page.m_asked, QList<Document::FormGroups>{Document::FormGroups()});
        QCOMPARE(answers.texts(), QStringList{"Brak dokumentów spełniających kryteria filtrowania."});
        // The default orientation is 0, the value that previewOrientationAndZoom() sees as
        // portrait.
        QCOMPARE(page.orientation(page.currentTemplateId()), 0);
    }

    // A document that finds nothing says so; one whose database cannot be
    // read, wholly or in part, says that instead, naming the file, and
    // lists no page.
    void aReadFailureIsNotNothingFound_data()
    {
        // "damagedPage" counts the pages of the database file from 1 and is not used when
        // "damaged" is false. The "%1" in "told" is replaced by the path of the file.
        QTest::addColumn<bool>("madeWhenShown");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<int>("damagedPage");
        QTest::addColumn<QString>("told");
        QTest::newRow("an empty table") << false << false << 0
                                        << "Brak dokumentów spełniających kryteria filtrowania.";
        // The table's root: nothing is read.
        QTest::newRow("a damaged table") << false << true << 2
                                         << "Nie udało się przygotować dokumentu „Rejestr” z bazy danych „%1”.";
        // Its middle: what was read before is not all there is.
        QTest::newRow("a table damaged in its middle")
                << false << true << 40 << "Nie udało się przygotować dokumentu „Rejestr” z bazy danych „%1”.";
        // The list is made without reading; the first page, made with it, reads, and fails.
        QTest::newRow("a page made when shown")
                << true << true << 40 << "Nie udało się przygotować dokumentu „Rejestr” z bazy danych „%1”.";
    }

    void aReadFailureIsNotNothingFound()
    {
        QFETCH(bool, madeWhenShown);
        QFETCH(bool, damaged);
        QFETCH(int, damagedPage);
        QFETCH(QString, told);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("user_1.db"));
        {
            // The block ends the handle and the query before the file is altered; the connection
            // itself stays registered under the default name and is opened again below.
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
            database.setDatabaseName(path);
            QVERIFY(database.open());
            QSqlQuery query;
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE t(x TEXT)")));
            if (damaged) {
                // Each of the 3000 rows holds 200 hex digits, 600,000 bytes in all. That fills at
                // least 147 pages of 4096 bytes, so page 40 lies well inside the table.
                QVERIFY(query.exec(QStringLiteral(
                        "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 3000) "
                        "INSERT INTO t SELECT hex(randomblob(100)) FROM k")));
            }
            // Closing lets go of the file, so the next opening reads it from the disk with the
            // damage in it.
            database.close();
        }
        if (damaged) {
            // Page n starts at (n - 1) * 4096, so page 2 at 4096 and page 40 at 159,744. Page 1,
            // with the header and the schema, is left alone, so the database still opens and the
            // failure comes only when the rows are read. The end of this block closes the file and
            // writes it out before that.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek((damagedPage - 1) * 4096));
            QVERIFY(file.write(QByteArray(4096, '\x5a')) == 4096);
        }
        QVERIFY(QSqlDatabase::database().open());

        MessageAnswers answers;
        TestDocumentPage page({{QStringLiteral("Grupa"), {new ReadingDocument(madeWhenShown)}}});
        page.show();
        QTreeView *view = page.findChild<QTreeView *>();
        view->setCurrentIndex(view->model()->index(0, 0, view->model()->index(0, 0)));
        page.findChild<QPushButton *>(QStringLiteral("next"))->click();
        // The connection is removed ahead of the checks, because a failed check leaves the slot at
        // once and the next data row adds a connection of the same name.
        QSqlDatabase::database().close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);

        QCOMPARE(answers.asked().size(), 1);
        const Message::Request request = answers.asked().first();
        // Only the beginning is compared, since the reason follows after it; for the damaged files
        // the end of the text is checked below.
        QVERIFY2(request.text.startsWith(told.arg(QDir::toNativeSeparators(path))),
                 qPrintable(request.text));
        // The empty table is no failure and ends here; the rest concerns the warning.
        if (!damaged)
            return;
        QCOMPARE(request.icon, QMessageBox::Warning);
        // As plain text, the path and the name in the message cannot be taken for markup.
        QCOMPARE(request.textFormat, Qt::PlainText);
        QVERIFY2(request.text.endsWith(QStringLiteral("Baza danych jest uszkodzona.")), qPrintable(request.text));
        // This tells for the table damaged in its middle: rows counted before the damage give
        // prepare() a page to return, and that page must not be listed as if it were complete.
        QCOMPARE(ListedPages(&page).count(), 0);
    }

    void cancelLeadsBackToTheTree()
    {
        makePage();
        filter()->setText(QStringLiteral("karta"));
        choose(QStringLiteral("Karta ewidencji"));
        button("next")->click();
        // A QPointer turns null when its widget is deleted, so the check further down can see that
        // the old form is gone, where a plain pointer would dangle.
        QPointer<QLineEdit> firstForm = m_page->m_forms.value(0);
        button("next")->click();
        QVERIFY(onResult());

        button("previous")->click();
        QVERIFY(onTree());
        // Coming back keeps both the filter and the choice, so the user can go on from the same
        // place.
        QCOMPARE(filter()->text(), QStringLiteral("karta"));
        QCOMPARE(tree()->currentIndex().data().toString(), QStringLiteral("Karta ewidencji"));
        QVERIFY(!pageList().isVisible());

        // Going on again asks for a fresh form and drops the old one.
        button("next")->click();
        // m_forms still counts the first form, so the fresh one stands at index 1.
        QCOMPARE(m_page->m_forms.size(), 2);
        QVERIFY(firstForm.isNull());
        QVERIFY(m_page->m_forms.value(1)->isVisible());

        // From the form, too, back to the tree.
        button("previous")->click();
        QVERIFY(onTree());
        QVERIFY(!m_page->m_forms.value(1)->isVisible());
    }

    void firstPageReadyAfterEveryGeneration()
    {
        makePage();
        choose(QStringLiteral("Stan magazynu"));
        button("next")->click();
        // The button and its actions are fetched once and used after later generations too, so the
        // page has to keep the same objects and only switch them on or off.
        QPushButton *print = button("print");
        QVERIFY(print->isVisible());
        const QList<QAction *> actions = print->menu()->actions();
        QCOMPARE(actions.size(), 4);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Wybrany dokument"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Wszystkie dokumenty"));
        QVERIFY(actions.at(2)->isSeparator());
        QCOMPARE(actions.at(3)->text(), QStringLiteral("Eksportuj"));

        // The first page is current, in the preview and ready to print and
        // export, without a click on its entry.
        const auto firstPageReady = [&] {
            // A failed check in here leaves only the lambda; the test itself runs on, already
            // marked as failed.
            QCOMPARE(pageList().currentRow(), 0);
            QVERIFY(print->isEnabled());
            QVERIFY(actions.at(0)->isEnabled() && actions.at(3)->isEnabled());
            QVERIFY(Kestrion::ReportProbe::markup(*m_page->report()).contains(QLatin1String("Pierwsza")));
            QVERIFY(reportSharesEntry(0));
        };
        firstPageReady();

        // Another entry previews its own page.
        pageList().setCurrentRow(2);
        QVERIFY(print->isEnabled());
        QVERIFY(Kestrion::ReportProbe::markup(*m_page->report()).contains(QLatin1String("Trzecia")));
        QVERIFY(!Kestrion::ReportProbe::markup(*m_page->report()).contains(QLatin1String("Pierwsza")));
        QVERIFY(reportSharesEntry(2));

        // A new generation starts again at its first page.
        button("previous")->click();
        // "Stan magazynu" has no form, so a single click generates again; its third page was
        // current before, and the first has to be now.
        button("next")->click();
        firstPageReady();

        // So does one through the parameter form.
        button("previous")->click();
        choose(QStringLiteral("Karta ewidencji"));
        // Two clicks, one to the form and one from it to the result.
        button("next")->click();
        button("next")->click();
        QVERIFY(onResult());
        QCOMPARE(pageList().count(), 1);
        QCOMPARE(pageList().currentRow(), 0);
        QVERIFY(print->isEnabled());
        QVERIFY(Kestrion::ReportProbe::markup(*m_page->report()).contains(QLatin1String("Karta 1")));
    }

    void previewOrientationAndZoom()
    {
        // The last argument is the orientation: 1 gives a landscape preview, 0 a portrait one.
        auto *landscape = new TestDocument(QStringLiteral("Karta"), {}, pages({"1"}), 1);
        auto *portrait = new TestDocument(QStringLiteral("Lista"), {}, pages({"1"}), 0);
        m_page.reset(new TestDocumentPage({{QStringLiteral("Grupa"), {landscape, portrait}}}));
        m_page->show();
        choose(QStringLiteral("Karta"));
        button("next")->click();
        auto *preview = m_page->findChild<SheetPreview *>();
        QCOMPARE(preview->orientation(), QPageLayout::Landscape);
        QCOMPARE(preview->zoomFactor(), 1.0);

        QAction *zoom = button("settings")->menu()->actions().value(0);
        QCOMPARE(zoom->text(), QStringLiteral("Powiększenie"));
        // Ticked means the actual size, a factor of 1.0. The first trigger unticks it and fits the
        // sheet in the view; the second ticks it and must bring back exactly 1.0, not the factor
        // that fitting arrived at.
        QVERIFY(zoom->isCheckable() && zoom->isChecked());
        zoom->trigger();
        QCOMPARE(preview->zoomMode(), SheetPreview::FitInView);
        zoom->trigger();
        QCOMPARE(preview->zoomMode(), SheetPreview::CustomZoom);
        QCOMPARE(preview->zoomFactor(), 1.0);

        button("previous")->click();
        choose(QStringLiteral("Lista"));
        button("next")->click();
        // The preview is the widget found at the start, so it has to turn with each document
        // rather than stay as the first one left it.
        QCOMPARE(preview->orientation(), QPageLayout::Portrait);
    }

    // The preview takes the larger share beside a readable page list, and
    // what a larger window adds; the width the user gives the list stays.
    void resultScreenGivesThePreviewTheWidth_data()
    {
        // The two widths fall on either side of the 800 at which the expected share changes.
        QTest::addColumn<int>("width");
        QTest::newRow("first window's page") << 620;
        QTest::newRow("maximised window's page") << 1110;
    }
    void resultScreenGivesThePreviewTheWidth()
    {
        QFETCH(int, width);
        makePage();
        m_page->resize(width, 480);
        choose(QStringLiteral("Stan magazynu"));
        button("next")->click();
        QVERIFY(onResult());
        // Lets the pending layout events run, so that the widths measured below are the final
        // ones.
        QCoreApplication::processEvents();
        auto *list = m_page->findChild<QListView *>(QStringLiteral("pages"));
        auto *preview = m_page->findChild<SheetPreview *>();
        auto *splitter = m_page->findChild<QSplitter *>(QStringLiteral("resultSplitter"));
        QVERIFY(list && preview && splitter);
        // The caption of a page of the usual length shows whole.
        const int caption = list->fontMetrics().horizontalAdvance(QStringLiteral("Dokument 12: 010101"));
        // The viewport has to hold the icon and the text together; it is narrower than the list by
        // the frame and any scroll bar.
        QVERIFY2(list->viewport()->width() >= list->iconSize().width() + caption,
                 qPrintable(QStringLiteral("%1").arg(list->viewport()->width())));
        // On the wide page the preview must be more than twice as wide as the list, so beside a
        // list of 300 it needs over 600. Below 800 it is enough that it is the wider of the two.
        QVERIFY2(preview->width() > 2 * list->width() || (width < 800 && preview->width() > list->width()),
                 qPrintable(QStringLiteral("%1 beside %2").arg(preview->width()).arg(list->width())));

        // The user widens the list; a larger window keeps that width and
        // gives the preview the rest.
        const int chosen = list->width() + 60;
        // The two sizes and the handle add up to the width of the splitter, so it need not scale
        // them and the list gets just the chosen width. In a splitter of 600 with a handle of 5, a
        // list of 200 becomes 260 and the preview 335.
        splitter->setSizes({ chosen, splitter->width() - chosen - splitter->handleWidth() });
        m_page->resize(width + 200, 480);
        QCoreApplication::processEvents();
        QCOMPARE(list->width(), chosen);
        QVERIFY(preview->width() > list->width());
    }

    void theDirectRoute()
    {
        // The document sets this when it is destroyed, so it is declared outside the block and
        // outlives the page.
        bool destroyed = false;
        auto *invoice = new TestDocument(QStringLiteral("Faktura"), TestForm::Text,
                                         {{QStringLiteral("Faktura 1/2024"), QStringLiteral("<p>Nabywca</p>")},
                                          {QStringLiteral("Kopia"), QStringLiteral("<p>Kopia</p>")}},
                                         1, &destroyed);
        {
            TestDocumentPage page({});
            page.show();
            // The values come with the call, so the form is skipped although the document has one;
            // the empty m_asked below confirms that none was asked for.
            page.showDocument(invoice, {{QStringLiteral("id"), 7}});

            QCOMPARE(invoice->m_values.value(QStringLiteral("id")), QVariant(7));
            // On this route the document is in none of the groups and is known to the page by the
            // id 1000, through which its orientation is found as well.
            QCOMPARE(page.currentTemplateId(), 1000);
            QCOMPARE(page.currentDocument(), invoice);
            QCOMPARE(page.orientation(1000), 1);
            QVERIFY(!page.findChild<Filter *>()->isVisible());
            QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("next"))->isVisible());
            QVERIFY(page.findChild<QPushButton *>(QStringLiteral("previous"))->isVisible());
            QVERIFY(page.findChild<QPushButton *>(QStringLiteral("print"))->isVisible());
            ListedPages list(&page);
            QCOMPARE(list.count(), 2);
            // The first page is current and in the report at once, ready to print.
            QCOMPARE(list.currentRow(), 0);
            QVERIFY(Kestrion::ReportProbe::markup(*page.report()).contains(QLatin1String("Nabywca")));
            QVERIFY(page.findChild<QPushButton *>(QStringLiteral("print"))->isEnabled());
            QVERIFY(page.m_asked.isEmpty());

            // A document shown again replaces the pages listed before.
            auto *second = new TestDocument(QStringLiteral("Faktura"), TestForm::Text,
                                            {{QStringLiteral("Faktura 2/2024"), QStringLiteral("<p>Drugi</p>")}});
            // The first document is not touched from here on, since the page may have dropped it
            // for the second.
            page.showDocument(second, {});
            QCOMPARE(list.count(), 1);
            QCOMPARE(list.text(0), QStringLiteral("Faktura 2/2024"));
            QCOMPARE(list.currentRow(), 0);
            QVERIFY(Kestrion::ReportProbe::markup(*page.report()).contains(QLatin1String("Drugi")));

            // Without a page there is nothing to print.
            page.showDocument(new TestDocument(QStringLiteral("Pusta"), {}, {}), {});
            // The list empties instead of keeping the page of the document before, and printing is
            // switched off with it.
            QCOMPARE(list.count(), 0);
            QVERIFY(!page.findChild<QPushButton *>(QStringLiteral("print"))->isEnabled());
        }
        // The page owns the document it was handed.
        QVERIFY(destroyed);
    }

    // The work beside the window reads the user's settings, keys in any
    // case and absent ones alike, and today's date as the window's thread
    // had them at "Dalej"; the next "Dalej" reads them anew.
    void theWorkReadsTheSettingsOfDalej()
    {
        // DatedDocument reads the current user's settings, so a user has to be set before any of
        // them is written.
        Session::instance().setUser(QStringLiteral("user_1"));
        const UserSettings user(QStringLiteral("user_1"));
        user.setFlag(UserSettings::WasteCardAlternativeStorage, true);
        user.setFlag(UserSettings::RangeAlternative, false);
        user.setPrecision(5);
        // A fixed day in the past cannot be confused with the real date, so the page shows which
        // of the two the work was given.
        Clock::setToday(QDate(2024, 2, 29));
        auto *dated = new DatedDocument;
        m_page.reset(new TestDocumentPage({ { QStringLiteral("1. Zestawienia"), { dated } } }));
        m_page->show();
        choose(QStringLiteral("Zestawienie"));
        button("next")->click();
        QVERIFY(onResult());
        // The preparing has to run on another thread; otherwise this test would say nothing about
        // handing the settings over.
        QVERIFY(dated->m_thread && dated->m_thread != QThread::currentThread());
        QVERIFY2(Kestrion::ReportProbe::markup(*m_page->report()).contains(QLatin1String("1 0 5 2024-02-29")),
                 qPrintable(Kestrion::ReportProbe::markup(*m_page->report())));

        // The precision and the date change between two generations while the flags stay, so the
        // second page must read "1 0 2" and the real date.
        user.setPrecision(2);
        // A null date ends the fixed one, and today() follows the system again, as the comparison
        // below shows.
        Clock::setToday(QDate());
        QCOMPARE(user.precision(), 2);
        QCOMPARE(Clock::today(), QDate::currentDate());
        button("previous")->click();
        button("next")->click();
        QVERIFY(Kestrion::ReportProbe::markup(*m_page->report()).contains(
                QStringLiteral("1 0 2 %1").arg(QDate::currentDate().toString(Qt::ISODate))));
        // The session is one shared object, so the user set at the start is taken out again.
        Session::instance().setUser(QString());
    }

private:
    // Owns the page of the running test; null between tests.
    std::unique_ptr<TestDocumentPage> m_page;
    // These four are set by makePage() alone and point to documents of the page it made, so they
    // are of use only in tests that called it.
    TestDocument *m_plain = nullptr;
    TestDocument *m_withForm = nullptr;
    TestDocument *m_nothing = nullptr;
    TestDocument *m_formNothing = nullptr;
};

// As the class is declared in this source file, its moc output has to be included after it.
VESTRANO_TEST_MAIN(tst_DocumentList)
#include "tst_documentlist.moc"
