#pragma once

#include <QString>

class MainWindow;
class QAction;

// The program as a user has it installed, for tests of its main window:
// every built module beside it, one program user on a copy of the page
// walk's database who may make every document, and the filters the program
// installs at its start. Its modules are chosen as the user chooses them.
namespace InstalledProgram {

// Installs the modules of pluginFolder into programFolder and the user
// into dataFolder; false where a step failed.
bool install(const QString &programFolder, const QString &dataFolder, const QString &pluginFolder);

// The entry of the menu "Moduły" that shows the module, or null.
QAction *moduleAction(const MainWindow &window, const QString &module);

// Shows the module at its item row, as chosen in the menu and the item
// list; false when no page shows.
bool showModule(MainWindow &window, const QString &module, int row);

} // namespace InstalledProgram
