#include "AllDocuments.h"
#include "BenchDatabase.h"
#include "FormWalk.h"
#include "InstalledProgram.h"
#include "ModuleFileTest.h"

#include "mainwindow/MainWindow.h"

#include "CheckedDatabase.h"
#include "ConnectionRunner.h"
#include "DocumentList.h"
#include "ListCount.h"
#include "ListWork.h"
#include "SheetPreview.h"
#include "Message.h"
#include "TableEditor.h"
#include "TableView.h"
#include "UserSettings.h"

#include "EditorActions.h"
#include "FixedToday.h"
#include "HeldOutput.h"
#include "MessageAnswers.h"
#include "QueuedInput.h"
#include "StatementGate.h"
#include "TestMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <functional>

namespace {

// Where the user's input comes while the program is at work.
enum class Target {
    // Another item of the module's item list ("Katalogi", ...).
    OtherPage,
    // Another module, through the menu "Moduły".
    OtherModule,
    // The window's close button.
    Close
};

// When, while the document is made.
enum class Moment {
    // Queued right behind "Dalej": it waits while the document is made,
    // which on the fixture takes less than the progress's delay.
    BeforeProgress,
    // Once the progress with "Anuluj" shows over the page, the document's
    // first statement held until the input is queued.
    AfterProgress
};

const char *targetName(Target target)
{
    switch (target) {
    case Target::OtherPage:
        return "another page";
    case Target::OtherModule:
        return "another module";
    case Target::Close:
        return "close";
    }
    return "";
}

// A document page of a module as the main window shows it.
struct DocumentPage
{
    QString module;
    int row = 0;
    QString title;
    // The documents of its tree: group and title.
    QList<QPair<QString, QString>> documents;
};

// A module's item whose page has a record editor the user may delete from,
// and one whose list reads rows.
struct ModuleItems
{
    QString module;
    int items = 0;
    int editorRow = -1;
    int listRow = -1;
};

// The user's database the generated register, and today the register's
// today, while it lives.
class OnTheRegister
{
public:
    OnTheRegister()
        : m_today(BenchDatabase::today()), m_user(QStringLiteral("user_1")), m_own(m_user.database())
    {
        m_user.setDatabase(QStringLiteral("databases/register.db"));
    }
    ~OnTheRegister() { m_user.setDatabase(m_own); }

private:
    Q_DISABLE_COPY(OnTheRegister)

    const FixedToday m_today;
    const UserSettings m_user;
    const QString m_own;
};

QListWidget *itemList(const MainWindow &window)
{
    return ModuleFileTest::itemList(window);
}

using InstalledProgram::moduleAction;
using InstalledProgram::showModule;

// The window shown at the size of the walks, at the module's item.
bool openAt(MainWindow &window, const QString &module, int row)
{
    return ModuleFileTest::showWindow(window, QSize(1100, 760)) && showModule(window, module, row);
}

bool progressShows(const MainWindow &window)
{
    const QList<QProgressDialog *> progress = window.findChildren<QProgressDialog *>();
    return std::any_of(progress.cbegin(), progress.cend(), [](const QProgressDialog *dialog) {
        return dialog->isVisible();
    });
}

// The window's work is over: no progress, no loan of the connection, no list read nor counted.
bool atRest(const MainWindow &window)
{
    return !progressShows(window) && ConnectionRunner::isFree() && ListWork::isIdle() && ListCount::isIdle()
            && !CheckedDatabase::isChecking();
}

} // namespace

// The user's input that comes while the program is at work (a document
// made on its page, a question asked by a record editor, a list read) never
// deletes what is at work under it: every click, key and close the window
// system queues meanwhile reaches the window from the main event loop, or
// goes to the modal dialog of that work, which drops what is aimed at the
// window it blocks. The input is queued in the window system's queue, as
// the window system hands it over, never sent to a widget at once. The
// program goes on after it: the page chosen shows, the window closes when
// asked. A page deleted under its own functions stops the Testing tree at
// its assert and a sanitized build at the use after free.
class tst_ClicksWhileAtWork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        QVERIFY(InstalledProgram::install(m_program.path(), m_data.path(), QStringLiteral(VESTRANO_PLUGIN_FOLDER)));
        // The documents are made of a register as a user keeps it.
        QString error;
        QVERIFY2(BenchDatabase::create(QStringLiteral("databases/register.db"), RegisterRecords, &error,
                                       BenchDatabase::Shape::Real),
                 qPrintable(error));

        // Every module's pages, found as the user finds them.
        MessageAnswers answers(QMessageBox::Yes);
        MainWindow window;
        QVERIFY(window.databaseOpened());
        QVERIFY(ModuleFileTest::showWindow(window, QSize(1100, 760)));
        const auto *menu = window.findChild<QMenu *>(QStringLiteral("menuModules"));
        for (const QAction *action : menu->actions()) {
            ModuleItems items;
            items.module = action->text();
            QVERIFY(showModule(window, items.module, 0));
            items.items = itemList(window)->count();
            for (int row = 0; row < items.items; ++row) {
                QVERIFY(showModule(window, items.module, row));
                QWidget *page = ModuleFileTest::shownPage(window);
                if (auto *documents = qobject_cast<DocumentList *>(page)) {
                    DocumentPage found;
                    found.module = items.module;
                    found.row = row;
                    found.title = itemList(window)->item(row)->text();
                    const auto *tree = documents->findChild<QTreeView *>();
                    for (const QModelIndex &entry : FormWalk::documentEntries(tree->model()))
                        found.documents.append({entry.parent().data().toString(), entry.data().toString()});
                    if (!found.documents.isEmpty())
                        m_documentPages.append(found);
                    continue;
                }
                if (items.editorRow < 0 && deletingEditor(page))
                    items.editorRow = row;
                const QList<TableEditor *> editors = page->findChildren<TableEditor *>();
                for (TableEditor *editor : editors) {
                    if (items.listRow < 0 && editor->isVisible() && editor->table())
                        items.listRow = row;
                }
            }
            m_modules.append(items);
        }
        QVERIFY(!m_documentPages.isEmpty());
    }

    // The clicks this test queues reach their targets on a window at rest:
    // another item, another module through its menu, the close button.
    void queuedInputReachesItsTarget_data()
    {
        targetRows();
    }

    void queuedInputReachesItsTarget()
    {
        QFETCH(int, page);
        QFETCH(int, target);
        MessageAnswers answers(QMessageBox::Yes);
        const DocumentPage &documents = m_documentPages.at(page);
        MainWindow window;
        QVERIFY(openAt(window, documents.module, documents.row));
        const Expected expected = queue(window, documents, Target(target));
        QVERIFY(QTest::qWaitFor([&] { return reached(window, expected); }, 10000));
    }

    // Every document page of every module, over a generated register: a
    // document made (the page's first, and those the fault was found
    // with), and while it is made, before and after its progress shows, a
    // click on another item of the module, on another module, or the
    // window's close button.
    void clickWhileADocumentIsMade_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("document");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("moment");
        for (int page = 0; page < m_documentPages.size(); ++page) {
            const DocumentPage &documents = m_documentPages.at(page);
            // The page's first document, and those the fault was found with.
            QList<int> chosen{0};
            for (int index = 1; index < documents.documents.size(); ++index) {
                const QString &title = documents.documents.at(index).second;
                if (title == QStringLiteral("Odpady przekazane") || title == QStringLiteral("Bilans odpadów magazynowych"))
                    chosen.append(index);
            }
            for (const int document : chosen) {
                for (const Target target : {Target::OtherPage, Target::OtherModule, Target::Close}) {
                    for (const Moment moment : {Moment::BeforeProgress, Moment::AfterProgress}) {
                        QTest::addRow("%s: %s / %s, %s %s", qPrintable(documents.module),
                                      qPrintable(documents.documents.at(document).first),
                                      qPrintable(documents.documents.at(document).second), targetName(target),
                                      moment == Moment::BeforeProgress ? "before the progress"
                                                                       : "with the progress")
                                << page << document << int(target) << int(moment);
                    }
                }
            }
        }
    }

    void clickWhileADocumentIsMade()
    {
        QFETCH(int, page);
        QFETCH(int, document);
        QFETCH(int, target);
        QFETCH(int, moment);
        const DocumentPage &documents = m_documentPages.at(page);
        const OnTheRegister onTheRegister;
        MessageAnswers answers(QMessageBox::Yes);
        MainWindow window;
        QVERIFY(openAt(window, documents.module, documents.row));
        const QPointer<DocumentList> shown(qobject_cast<DocumentList *>(ModuleFileTest::shownPage(window)));
        QVERIFY(shown);
        // The document chosen in the tree, its form filled for the register's year.
        QVERIFY(AllDocuments::choose(shown, documents.documents.at(document).first,
                                     documents.documents.at(document).second, BenchDatabase::firstDay(),
                                     BenchDatabase::lastDay(), true));
        auto *next = shown->findChild<QPushButton *>(QStringLiteral("next"));
        QVERIFY(next->isVisible());

        Expected expected;
        if (Moment(moment) == Moment::BeforeProgress) {
            QVERIFY(QueuedInput::clickOn(next));
            expected = queue(window, documents, Target(target));
        } else {
            StatementGate gate;
            QVERIFY(gate.isWatching());
            // Timers run while the document is made (the user's input waits):
            // once the progress shows over the page, the document's first
            // statement held, the input is queued, and a moment later the
            // statement goes on.
            bool queued = false;
            bool waited = false;
            QElapsedTimer since;
            since.start();
            QTimer watch;
            watch.setInterval(10);
            QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
                if (!waited) {
                    if (!progressShows(window) && since.elapsed() < 10000)
                        return;
                    waited = true;
                    queued = progressShows(window);
                    expected = queue(window, documents, Target(target));
                    since.restart();
                    return;
                }
                if (since.elapsed() > 100) {
                    gate.open();
                    watch.stop();
                }
            });
            watch.start();
            QVERIFY(QueuedInput::clickOn(next));
            QVERIFY(QTest::qWaitFor([&] { return !watch.isActive(); }, 60000));
            QVERIFY2(queued, "the progress never showed");
        }
        QVERIFY(QTest::qWaitFor([&] { return atRest(window); }, 120000));
        EditorActions::settle();
        verifyGoesOn(window, expected, shown);
    }

    // Every document page of every module: a long page of its documents
    // exported to PDF or OpenDocument text, the export held on the work's
    // thread once it writes (after its first sheet, at the start of the
    // text). The window goes on meanwhile: the page shows the export's
    // progress and "Anuluj", nothing modal holds the window, and a click on
    // another module, queued as the window system hands it over, is taken
    // while the export cannot have ended yet. Leaving asks once whether to
    // stop the export; the page left goes once its export has ended, and
    // coming back shows the page afresh. The window's close button asks
    // whether to stop the export and close: "Tak" closes it, "Nie" keeps
    // the window and its page exporting. Stopped, the earlier file of the
    // name stays byte for byte with nothing beside it; kept, the export
    // ends with the file whole in its place.
    void anExportGoesOnBesideTheWindow_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<int>("target");
        for (int page = 0; page < m_documentPages.size(); ++page) {
            for (const bool pdf : {true, false}) {
                for (const bool stop : {true, false}) {
                    QTest::addRow("%s, item %d: %s, leave and %s", qPrintable(m_documentPages.at(page).module),
                                  m_documentPages.at(page).row, pdf ? "PDF" : "ODT",
                                  stop ? "stop" : "keep exporting")
                            << page << pdf << stop << int(Target::OtherModule);
                }
            }
            for (const bool stop : {true, false}) {
                QTest::addRow("%s, item %d: PDF, close and %s", qPrintable(m_documentPages.at(page).module),
                              m_documentPages.at(page).row, stop ? "stop" : "keep the window")
                        << page << true << stop << int(Target::Close);
            }
        }
    }

    void anExportGoesOnBesideTheWindow()
    {
        QFETCH(int, page);
        QFETCH(bool, pdf);
        QFETCH(bool, stop);
        QFETCH(int, target);
        const bool closing = Target(target) == Target::Close;
        const DocumentPage &documents = m_documentPages.at(page);
        const OnTheRegister onTheRegister;
        MessageAnswers answers(stop ? QMessageBox::Yes : QMessageBox::No);
        MainWindow window;
        QVERIFY(openAt(window, documents.module, documents.row));
        const QPointer<DocumentList> shown(qobject_cast<DocumentList *>(ModuleFileTest::shownPage(window)));
        QVERIFY(shown);
        QVERIFY2(showLongPage(window, shown, documents), "no document of the page makes a page of several sheets");
        answers.clear();

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(pdf ? QStringLiteral("rejestr.pdf") : QStringLiteral("rejestr.odt"));
        const QByteArray earlier("an earlier file of the name");
        {
            QFile written(file);
            QVERIFY(written.open(QIODevice::WriteOnly));
            written.write(earlier);
        }

        HeldOutput held(pdf ? 1 : 0);
        // Released however the test ends, and the export's end awaited, so
        // that the work is over before the hook goes.
        auto release = qScopeGuard([&] {
            held.held.release();
            if (!QTest::qWaitFor([&] { return !shown || !shown->isExporting(); }, 60000))
                qWarning("the export did not end within a minute of its release");
        });
        Expected expected;
        bool taken = false;
        bool exportingWhenTaken = false;
        {
            QVERIFY(shown->startExport(file, QString()));
            QVERIFY2(QTest::qWaitFor([&] { return held.reached.tryAcquire(); }, 60000), "the export never wrote");
            auto *cancel = shown->findChild<QPushButton *>(QStringLiteral("exportCancel"));
            QVERIFY(cancel);
            QVERIFY(cancel->isVisible());
            QVERIFY(cancel->isEnabled());
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(!progressShows(window));

            const QString question = closing ? QStringLiteral("Przerwać zapisywanie i zamknąć okno programu?")
                                             : QStringLiteral("Przerwać zapisywanie?");
            expected = queue(window, documents, Target(target));
            // Taken: the question asked and, where the user leaves, the
            // other module shown, or closed, the window gone.
            taken = QTest::qWaitFor(
                    [&] {
                        const QStringList asked = answers.texts();
                        const bool askedOnce =
                                std::count_if(asked.cbegin(), asked.cend(), [&question](const QString &text) {
                                    return text.contains(question);
                                }) == 1;
                        if (closing)
                            return askedOnce && window.isVisible() != stop;
                        return askedOnce && reached(window, expected);
                    },
                    30000);
            exportingWhenTaken = shown && shown->isExporting();
        }
        held.held.release();
        QVERIFY2(taken, "the click was not taken while the export ran");
        QVERIFY2(exportingWhenTaken, "the export had ended before the click was taken");
        QCOMPARE(answers.asked().size(), 1);
        if (closing) {
            QVERIFY2(QTest::qWaitFor([&] { return !shown->isExporting(); }, 60000), "the export never ended");
            QCOMPARE(window.isVisible(), !stop);
            QCOMPARE(ModuleFileTest::shownPage(window), static_cast<QWidget *>(shown.data()));
        } else {
            QVERIFY2(QTest::qWaitFor([&] { return !shown; }, 60000), "the page left stayed after its export");
            // Back on the page: shown afresh, exporting nothing.
            QVERIFY(showModule(window, documents.module, documents.row));
            auto *back = qobject_cast<DocumentList *>(ModuleFileTest::shownPage(window));
            QVERIFY(back);
            QVERIFY(!back->isExporting());
        }
        QVERIFY(QTest::qWaitFor([&] { return atRest(window); }, 60000));
        QCOMPARE(answers.asked().size(), 1);

        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(file).fileName()});
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QByteArray written = read.readAll();
        if (stop) {
            QCOMPARE(written, earlier);
        } else if (pdf) {
            QVERIFY(written.startsWith("%PDF-"));
            QVERIFY(written.right(32).contains("%%EOF"));
        } else {
            QVERIFY(written.startsWith("PK"));
            QVERIFY(written.contains("application/vnd.oasis.opendocument.text"));
        }
    }

    // A record editor's question (deleting its row), asked in a real modal
    // message box: a click on another item and the window's close button
    // queued meanwhile go nowhere but to the box, and the editor goes on.
    void clickWhileAnEditorAsks_data()
    {
        moduleRows([](const ModuleItems &items) { return items.editorRow >= 0; },
                   {Target::OtherPage, Target::Close});
    }

    void clickWhileAnEditorAsks()
    {
        QFETCH(int, module);
        QFETCH(int, target);
        const ModuleItems &items = m_modules.at(module);
        MessageAnswers answers(QMessageBox::Yes);
        MainWindow window;
        QVERIFY(openAt(window, items.module, items.editorRow));
        const QPointer<QWidget> page(ModuleFileTest::shownPage(window));
        TableEditor *editor = deletingEditor(page);
        QVERIFY(editor);
        const QPointer<TableEditor> asking(editor);
        const int id = editor->currentId();
        int asked = 0;
        Message::setResponder([&](const Message::Request &request) {
            ++asked;
            QMessageBox box(request.icon, request.title, request.text, request.buttons, editor);
            DocumentPage other;
            other.module = items.module;
            other.row = items.editorRow;
            queue(window, other, Target(target));
            // Answered "Nie" once the queued input had its turn.
            QTimer::singleShot(300, &box, [&box] { box.done(QMessageBox::No); });
            return static_cast<QMessageBox::StandardButton>(box.exec());
        });
        QVERIFY(QueuedInput::clickOn(editor->removeButton()));
        QVERIFY(QTest::qWaitFor([&] { return asked > 0; }, 10000));
        QVERIFY(QTest::qWaitFor([&] { return atRest(window); }, 60000));
        EditorActions::settle();
        MessageAnswers::failUnanswered();
        // The box took the input: the editor and its row stay, the window shows.
        QVERIFY(asking);
        QCOMPARE(ModuleFileTest::shownPage(window), page.data());
        QCOMPARE(asking->currentId(), id);
        QVERIFY(window.isVisible());
    }

    // A page whose list reads its rows beside the window (sorted by a click
    // on a column head), its statement held: a click on another item,
    // another module or the close button stops the reading and takes the
    // user there.
    void clickWhileAListReads_data()
    {
        moduleRows([](const ModuleItems &items) { return items.listRow >= 0 && items.items > 1; },
                   {Target::OtherPage, Target::OtherModule, Target::Close});
    }

    void clickWhileAListReads()
    {
        MessageAnswers answers(QMessageBox::Yes);
        QFETCH(int, module);
        QFETCH(int, target);
        const ModuleItems &items = m_modules.at(module);
        MainWindow window;
        QVERIFY(openAt(window, items.module, items.listRow));
        // The page's own first reading and count over, so that the click on
        // the head is what reads.
        QVERIFY(QTest::qWaitFor([&] { return atRest(window); }, 60000));
        TableView *view = nullptr;
        for (TableEditor *editor : ModuleFileTest::shownPage(window)->findChildren<TableEditor *>()) {
            if (!view && editor->isVisible() && editor->table())
                view = editor->table();
        }
        QVERIFY(view);
        Expected expected;
        {
            StatementGate gate;
            QVERIFY(gate.isWatching());
            // A click on the list's first column head: the list reads in
            // that order beside the window, its statement held.
            QHeaderView *head = view->horizontalHeader();
            const int column = head->logicalIndexAt(QPoint(5, head->height() / 2));
            QVERIFY(QueuedInput::clickOn(head->viewport(),
                                         QPoint(head->sectionViewportPosition(column) + head->sectionSize(column) / 2,
                                                head->height() / 2)));
            const bool held = QTest::qWaitFor([&] { return gate.isHolding(); }, 10000);
            DocumentPage other;
            other.module = items.module;
            other.row = items.listRow;
            expected = queue(window, other, Target(target));
            QTest::qWait(100);
            gate.open();
            QVERIFY2(held, "the list never read beside the window");
        }
        QVERIFY(QTest::qWaitFor([&] { return atRest(window); }, 60000));
        EditorActions::settle();
        verifyGoesOn(window, expected, nullptr);
    }

private:
    // Where the queued input leads: the module and item then shown, or the
    // window closed.
    struct Expected
    {
        QString module;
        int row = -1;
        bool closed = false;
    };

    // A row ("module", "target") for each target of each module that has
    // the items asked for.
    void moduleRows(const std::function<bool(const ModuleItems &)> &has, const QList<Target> &targets) const
    {
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("target");
        for (int module = 0; module < m_modules.size(); ++module) {
            if (!has(m_modules.at(module)))
                continue;
            for (const Target target : targets)
                QTest::addRow("%s: %s", qPrintable(m_modules.at(module).module), targetName(target))
                        << module << int(target);
        }
    }

    void targetRows() const
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("target");
        for (int page = 0; page < m_documentPages.size(); ++page) {
            for (const Target target : {Target::OtherPage, Target::OtherModule, Target::Close})
                QTest::addRow("%s: %s", qPrintable(m_documentPages.at(page).module), targetName(target))
                        << page << int(target);
        }
    }

    // Queues the input that goes to the target from the page shown.
    Expected queue(MainWindow &window, const DocumentPage &from, Target target) const
    {
        Expected expected;
        switch (target) {
        case Target::OtherPage: {
            QListWidget *list = itemList(window);
            expected.module = from.module;
            expected.row = from.row == 0 ? 1 : 0;
            QueuedInput::clickOn(list->viewport(), list->visualItemRect(list->item(expected.row)).center());
            break;
        }
        case Target::OtherModule: {
            // The menu "Moduły" opened by a click, then a click on the
            // next module in it, where the menu opens.
            auto *bar = window.menuBar();
            auto *menu = window.findChild<QMenu *>(QStringLiteral("menuModules"));
            const QList<QAction *> actions = menu->actions();
            int index = 0;
            while (index < actions.size() && actions.at(index)->text() != from.module)
                ++index;
            QAction *other = actions.at((index + 1) % actions.size());
            expected.module = other->text();
            expected.row = 0;
            const QRect title = bar->actionGeometry(menu->menuAction());
            QueuedInput::clickOn(bar, title.center());
            menu->ensurePolished();
            const QPoint opens = bar->mapToGlobal(title.bottomLeft());
            QueuedInput::clickAt(bar, opens + menu->actionGeometry(other).center());
            break;
        }
        case Target::Close:
            expected.closed = true;
            QueuedInput::closeWindow(&window);
            break;
        }
        return expected;
    }

    static bool reached(const MainWindow &window, const Expected &expected)
    {
        if (expected.closed)
            return !window.isVisible();
        const QAction *action = moduleAction(window, expected.module);
        return action && action->isChecked() && itemList(window)->currentRow() == expected.row
                && ModuleFileTest::shownPage(window);
    }

    // After input queued while the program was at work: the window shows
    // one page, the one the input led to, or, where the work's modal
    // progress took the input (worked), the one it came from; or it
    // closed, where asked. Either way it goes on: another item's page shows.
    void verifyGoesOn(MainWindow &window, const Expected &expected, const QPointer<DocumentList> &worked)
    {
        const bool there = reached(window, expected);
        if (!worked)
            QVERIFY2(there, "the input queued meanwhile never came");
        if (expected.closed && !window.isVisible()) {
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QVERIFY(window.isVisible());
        QWidget *shown = ModuleFileTest::shownPage(window);
        QVERIFY2(shown, "the window shows no page, or more than one");
        if (worked && shown != worked.data())
            QVERIFY(there);
        // The program goes on.
        QListWidget *list = itemList(window);
        const int row = list->currentRow() == 0 ? 1 : 0;
        list->setCurrentRow(row);
        EditorActions::settle();
        QVERIFY(ModuleFileTest::shownPage(window));
    }

    // Makes the first document of the page whose first page takes several
    // sheets, over the register's years, and shows that page laid out whole.
    static bool showLongPage(const MainWindow &window, DocumentList *page, const DocumentPage &documents)
    {
        for (const auto &document : documents.documents) {
            if (!AllDocuments::choose(page, document.first, document.second, BenchDatabase::firstDay(),
                                      BenchDatabase::lastDay(), true))
                continue;
            page->findChild<QPushButton *>(QStringLiteral("next"))->click();
            if (!QTest::qWaitFor([&] { return atRest(window); }, 120000))
                return false;
            auto *preview = page->findChild<SheetPreview *>();
            if (page->screen() != DocumentList::Screen::Result || page->currentPage() != 0 || !preview)
                continue;
            if (!QTest::qWaitFor([&] { return !preview->showsFirstSheetAlone(); }, 120000))
                return false;
            if (preview->sheetCount() > 1)
                return true;
        }
        return false;
    }

    // The first record editor of the page shown that lists rows and may
    // delete one, its first row chosen; null for none.
    static TableEditor *deletingEditor(QWidget *page)
    {
        for (TableEditor *editor : page->findChildren<TableEditor *>()) {
            if (!editor->isVisible() || !editor->removeButton() || !editor->removeButton()->isVisible()
                || editor->rowCount() == 0)
                continue;
            if (editor->currentId() <= 0) {
                editor->table()->selectRow(0);
                EditorActions::settle();
            }
            if (editor->currentId() > 0 && editor->removeButton()->isEnabled())
                return editor;
        }
        return nullptr;
    }

    // The records of the register the documents are made of.
    static constexpr int RegisterRecords = 3000;

    QTemporaryDir m_data;
    QTemporaryDir m_program;
    QList<DocumentPage> m_documentPages;
    QList<ModuleItems> m_modules;
};

VESTRANO_TEST_MAIN(tst_ClicksWhileAtWork)
#include "tst_clickswhileatwork.moc"
