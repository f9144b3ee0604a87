/*
 * Loads real plug-in libraries into the main window and checks what the host makes of them: menu
 * entries, the item list, the pages and the list of plug-ins. The libraries are installed once and
 * shared by the tests, while each test gets a fresh user and database. A test stores the module's
 * name in the user's settings before it builds the window, as the window picks its first module
 * from there. The expected texts, such as "Pierwszy moduł 0", are a module's name and a row, as
 * TestModule writes them.
 */
#include "TestPlugins.h"
#include "TestUser.h"

#include "mainwindow/MainWindow.h"
#include "pluginhost/Plugins.h"

#include "MessageAnswers.h"
#include "ModuleInterface.h"
#include "ProgramDirectory.h"

#include "TestMain.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTreeWidget>

namespace {

QListWidget *itemList(MainWindow &window)
{
    return window.findChild<QListWidget *>(QStringLiteral("modules"));
}

// The page in the content area, or null.
QLabel *page(MainWindow &window)
{
    // Searches the direct children only, so labels inside a page do not count. Two labels side by
    // side also give null, which makes a page that was not taken away show up as a failure.
    auto *area = window.findChild<QWidget *>(QStringLiteral("widget"));
    const QList<QLabel *> pages = area->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    return pages.size() == 1 ? pages.first() : nullptr;
}

QString pageText(MainWindow &window)
{
    QLabel *shown = page(window);
    return shown ? shown->text() : QString();
}

// Compares the whole text and returns null when no entry has it. The tests trigger the result
// directly, so they must pass a text that exists.
QAction *menuEntry(MainWindow &window, const char *menu, const QString &text)
{
    const QList<QAction *> actions = window.findChild<QMenu *>(QLatin1String(menu))->actions();
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// QIcon has no comparison of its own, so icons are drawn at one size and compared as images.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage();
}

} // namespace

class tst_PluginHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        // Named so the folder's order is: module, tool, module, then a file
        // that is no plug-in.
        const QStringList built = QStringLiteral(TEST_PLUGINS).split(QLatin1Char(';'));
        const QStringList names = { "a_pierwszy.so", "b_narzedzie.so", "c_drugi.so" };
        QVERIFY(installPlugins(m_program.path(), built, names));
        // Has the ending of a library but plain text inside, so the name alone does not rule it
        // out. The "plugins" folder must exist by now, as opening a file does not create folders.
        QFile text(QDir(m_program.path()).filePath(QStringLiteral("plugins/d_czytajmnie.so")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("To nie jest wtyczka.\n");
        text.close();
        ProgramDirectory::setPath(m_program.path());
    }

    // Renews only the user's side; the program directory keeps the plug-ins that initTestCase()
    // installed.
    void init()
    {
        prepareUser(m_data.path());
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
    }

    // Runs after the test's window is destroyed, so the next window can set up the default
    // connection anew.
    void cleanup()
    {
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void loadsEveryPlugin()
    {
        MainWindow window;
        // The file that is no plug-in is passed over.
        const QList<QObject *> roots = window.plugins();
        // Three of the four files count. Their type numbers 0, 1, 0 below follow the order module,
        // tool, module of the file names.
        QCOMPARE(roots.size(), 3);
        QCOMPARE(roots.at(0)->property("type").toInt(), 0);
        QCOMPARE(roots.at(1)->property("type").toInt(), 1);
        QCOMPARE(roots.at(2)->property("type").toInt(), 0);

        auto *modules = window.findChild<QMenu *>(QStringLiteral("menuModules"));
        QVERIFY(modules->menuAction()->isVisible());
        QCOMPARE(modules->actions().size(), 2);
        QCOMPARE(modules->actions().at(0)->text(), QStringLiteral("Pierwszy moduł"));
        QCOMPARE(modules->actions().at(1)->text(), QStringLiteral("Drugi moduł"));
        auto *tools = window.findChild<QMenu *>(QStringLiteral("menuTools"));
        QVERIFY(tools->menuAction()->isVisible());
        // The separator that is there without plug-ins, and the one tool after it.
        QCOMPARE(tools->actions().size(), 2);
        QVERIFY(tools->actions().at(0)->isSeparator());

        // The tool runs from its menu entry.
        tools->actions().at(1)->trigger();
        tools->actions().at(1)->trigger();
        // The property does not exist before the first run and reads as 0, so two runs give 2.
        QCOMPARE(roots.at(1)->property("runs").toInt(), 2);
    }

    // A null "checked" stands for no module chosen: no entry checked, an empty list and no page.
    // The last row shows that the stored name has to match the module's name exactly, letter case
    // included.
    void configuredModule_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("firstPage");
        // No setting reads as "Odpady", which none of the test modules is.
        QTest::newRow("no setting") << QString() << QString() << QString();
        QTest::newRow("second module") << "Drugi moduł" << "Drugi moduł" << "Drugi moduł 0";
        QTest::newRow("first module") << "Pierwszy moduł" << "Pierwszy moduł" << "Pierwszy moduł 0";
        QTest::newRow("letter case differs") << "drugi moduł" << QString() << QString();
    }

    void configuredModule()
    {
        QFETCH(QString, setting);
        QFETCH(QString, checked);
        QFETCH(QString, firstPage);
        // A null setting is not stored at all, which leaves the user without the entry rather than
        // with an empty one.
        if (!setting.isNull())
            UserSettings(QStringLiteral("user_1")).setModule(setting);

        MainWindow window;
        QStringList checkedEntries;
        const QList<QAction *> entries = window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions();
        for (QAction *entry : entries) {
            if (entry->isChecked())
                checkedEntries.append(entry->text());
        }
        // Compares the list of all checked entries, so a second one checked by mistake would be
        // found too.
        QCOMPARE(checkedEntries, checked.isNull() ? QStringList() : QStringList{ checked });
        QCOMPARE(window.currentModule() != nullptr, !checked.isNull());
        QCOMPARE(itemList(window)->count(), checked.isNull() ? 0 : 3);
        QCOMPARE(pageText(window), firstPage);
        if (!checked.isNull())
            QCOMPARE(itemList(window)->currentRow(), 0);
    }

    void itemsOfTheModule()
    {
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Pierwszy moduł"));
        MainWindow window;
        QListWidget *list = itemList(window);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Bez ikony"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("Z ikoną"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Bez strony"));
        // A null icon is shown as the default module icon.
        QCOMPARE(iconImage(list->item(0)->icon()),
                 iconImage(QIcon(QStringLiteral(":/images/module.png"))));
        QVERIFY(iconImage(list->item(1)->icon()) != iconImage(QIcon(QStringLiteral(":/images/module.png"))));
        QVERIFY(list->item(0)->toolTip().isEmpty());
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Opis pozycji"));
    }

    void changingPages()
    {
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Pierwszy moduł"));
        MainWindow window;
        // A QPointer turns null when the page is deleted, so the test can follow the page without
        // keeping it alive.
        QPointer<QLabel> first = page(window);
        QVERIFY(first);

        itemList(window)->setCurrentRow(1);
        // Gone from the window at once, deleted once the event loop is back.
        QVERIFY(!first || first->isHidden());
        // QTRY_VERIFY lets the event loop run while it waits, which is what carries out a deletion
        // put off until then.
        QTRY_VERIFY(!first);
        QCOMPARE(pageText(window), QStringLiteral("Pierwszy moduł 1"));

        // A row without a page leaves the content area empty.
        itemList(window)->setCurrentRow(2);
        QVERIFY(!page(window));
        auto *area = window.findChild<QWidget *>(QStringLiteral("widget"));
        // Looks for widgets of every kind, not just labels. The test does not turn the event loop
        // after the row change, so the old page must have left the area already and not merely be
        // waiting for its deletion.
        QVERIFY(area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    }

    // Answers No to the first change of row and Yes to the second. No must keep the page, the
    // selection and the flag as they were; Yes must replace the page and clear the flag.
    void unsavedChangesOnPageChange()
    {
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Pierwszy moduł"));
        MainWindow window;
        QPointer<QLabel> first = page(window);
        Session::instance().setUnsavedChanges(true);

        MessageAnswers answers;
        answers.enqueue(QMessageBox::No);
        itemList(window)->setCurrentRow(1);
        // Exactly one question: putting the selection back on row 0 changes the selection again,
        // and that must not ask a second time.
        QCOMPARE(answers.texts(),
                 QStringList{ QStringLiteral("Dokonano zmian, które nie zostały zapisane. Opuścić "
                                             "edytor i odrzucić wprowadzone dane?") });
        QVERIFY(first);
        QCOMPARE(pageText(window), QStringLiteral("Pierwszy moduł 0"));
        // The list must point at the page still shown, so row 0 is selected again although row 1
        // was asked for.
        QVERIFY(itemList(window)->item(0)->isSelected());
        QVERIFY(!itemList(window)->item(1)->isSelected());
        QVERIFY(Session::instance().unsavedChanges());

        answers.enqueue(QMessageBox::Yes);
        itemList(window)->setCurrentRow(1);
        // Gone from the window at once, deleted once the event loop is back.
        QVERIFY(!first || first->isHidden());
        QTRY_VERIFY(!first);
        QCOMPARE(pageText(window), QStringLiteral("Pierwszy moduł 1"));
        QVERIFY(!Session::instance().unsavedChanges());
    }

    // Changes the module twice from the menu, first with nothing unsaved, then with unsaved
    // changes that the user keeps.
    void changingModules()
    {
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Pierwszy moduł"));
        MainWindow window;
        QPointer<QLabel> first = page(window);

        menuEntry(window, "menuModules", QStringLiteral("Drugi moduł"))->trigger();
        // Only one module entry is checked at a time, so choosing one has to uncheck the other.
        QVERIFY(!menuEntry(window, "menuModules", QStringLiteral("Pierwszy moduł"))->isChecked());
        // Gone from the window at once, deleted once the event loop is back.
        QVERIFY(!first || first->isHidden());
        QTRY_VERIFY(!first);
        QCOMPARE(pageText(window), QStringLiteral("Drugi moduł 0"));
        QCOMPARE(itemList(window)->count(), 3);

        // With unsaved changes kept, the old page stays while the list shows
        // the new module's items with none selected.
        QPointer<QLabel> second = page(window);
        Session::instance().setUnsavedChanges(true);
        MessageAnswers answers(QMessageBox::No);
        menuEntry(window, "menuModules", QStringLiteral("Pierwszy moduł"))->trigger();
        QCOMPARE(answers.asked().size(), 1);
        // The page of the former module is still alive, as the answer No forbids throwing its
        // edits away.
        QVERIFY(second);
        QCOMPARE(itemList(window)->count(), 3);
        QVERIFY(itemList(window)->selectedItems().isEmpty());
    }

    void pluginsDialog()
    {
        MainWindow window;
        Plugins dialog(&window);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Zainstalowane wtyczki"));
        auto *tree = dialog.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Nazwa wtyczki"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Typ"));
        QCOMPARE(tree->headerItem()->text(2), QStringLiteral("Wersja"));
        QCOMPARE(tree->topLevelItemCount(), 3);
        const QStringList expected = { "Pierwszy moduł|Moduł|1.2.3", "Testowe narzędzie|Narzędzia|0.9",
                                       "Drugi moduł|Moduł|1.2.3" };
        // Joins the three columns into one text for each row, so a failure shows the whole row.
        // The rows follow the load order, not the alphabet.
        for (int row = 0; row < 3; ++row) {
            QTreeWidgetItem *item = tree->topLevelItem(row);
            QCOMPARE(QStringList({ item->text(0), item->text(1), item->text(2) }).join(QLatin1Char('|')),
                     expected.at(row));
        }

        // Without a main window as parent the list stays empty.
        Plugins orphan;
        QCOMPARE(orphan.findChild<QTreeWidget *>()->topLevelItemCount(), 0);
    }

    void typeTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("module") << 0 << "Moduł";
        QTest::newRow("tool") << 1 << "Narzędzia";
        QTest::newRow("import") << 2 << "Import";
        // The 7 stands for any number outside 0 to 2.
        QTest::newRow("other") << 7 << "Nieznany";
    }

    void typeTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QCOMPARE(Plugins::typeText(type), text);
    }

    void nextWindowGetsNewRootObjects()
    {
        // A restart of the start-up: the first window deletes the root
        // objects, the next one asks the still loaded plug-ins again.
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Drugi moduł"));
        // The pointers turn null when the root objects are deleted, which is how the test sees it
        // after the window is gone.
        QList<QPointer<QObject>> firstRoots;
        {
            MainWindow window;
            for (QObject *root : window.plugins())
                firstRoots.append(root);
        }
        for (const QPointer<QObject> &root : std::as_const(firstRoots))
            QVERIFY(!root);

        MainWindow window;
        // Three root objects again, and a page from one of them: the second window works with new
        // objects and not with the deleted ones.
        QCOMPARE(window.plugins().size(), 3);
        QCOMPARE(pageText(window), QStringLiteral("Drugi moduł 0"));
    }

private:
    // The program directory holds the installed libraries and so has to last for the whole run,
    // not for a single test.
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};

// As the class with Q_OBJECT stands in this source file, its moc output is included after it.
VESTRANO_TEST_MAIN(tst_PluginHost)
#include "tst_pluginhost.moc"
