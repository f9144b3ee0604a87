/*
 * Lays out a program folder and a data folder for tests of the main window, then steers that
 * window through its module menu and item list. install changes state of the whole process
 * (program directory, user database, application filters), so it belongs before the window under
 * test. showModule finds its menu entry through moduleAction and asks ModuleFileTest whether a
 * page came up.
 */
#include "InstalledProgram.h"

#include "AllDocuments.h"
#include "ModuleFileTest.h"
#include "WalkCopy.h"

#include "mainwindow/MainWindow.h"

#include "ControlCharacterFilter.h"
#include "DialogOpening.h"
#include "EditorActions.h"
#include "InputFilter.h"
#include "ProgramDirectory.h"
#include "TabBarFit.h"
#include "TestUser.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>

namespace InstalledProgram {

bool install(const QString &programFolder, const QString &dataFolder, const QString &pluginFolder)
{
    const QDir built(pluginFolder);
    QStringList files;
    // Bare names in sorted order; files gets its paths in the same order, so entry i of both lists
    // is the same module.
    const QStringList names = built.entryList(QDir::Files, QDir::Name);
    for (const QString &name : names)
        files.append(built.filePath(name));
    if (!installPlugins(programFolder, files, names))
        return false;
    ProgramDirectory::setPath(programFolder);
    prepareUser(dataFolder);
    AllDocuments::asEveryDocumentsUser();
    const QString fixture = WalkCopy::pageWalkDatabase();
    // The target is relative to the working directory at this point. QFile::copy does not
    // overwrite, so install returns false when user_1.db already exists there.
    if (fixture.isEmpty() || !QFile::copy(fixture, QStringLiteral("databases/user_1.db")))
        return false;
    // What the program installs at its start.
    InputFilter::install();
    ControlCharacterFilter::install();
    DialogOpening::installEverywhere();
    TabBarFit::installEverywhere();
    // Closed, the window leaves the test's loops running.
    QApplication::setQuitOnLastWindowClosed(false);
    return true;
}

QAction *moduleAction(const MainWindow &window, const QString &module)
{
    const auto *menu = window.findChild<QMenu *>(QStringLiteral("menuModules"));
    for (QAction *action : menu->actions()) {
        if (action->text() == module)
            return action;
    }
    return nullptr;
}

bool showModule(MainWindow &window, const QString &module, int row)
{
    QAction *action = moduleAction(window, module);
    if (!action)
        return false;
    if (!action->isChecked())
        action->setChecked(true);
    // The checked module has to take effect first, because the row is then compared with the list
    // as it stands.
    EditorActions::settle();
    QListWidget *list = ModuleFileTest::itemList(window);
    if (row != list->currentRow()) {
        list->setCurrentRow(row);
        EditorActions::settle();
    }
    return ModuleFileTest::shownPage(window) != nullptr;
}

} // namespace InstalledProgram
