// The second process of the module walk's kill trial: starts as the program
// does over the data folder (the module's plug-in in the program folder, the
// current program user's database), shows the item's page, presses "Dodaj"
// in one record editor with detail lists and saves one new row in each of
// its detail lists through the list's record dialog, then says "done" and
// waits to be killed.
//
//   editorkiller <program folder> <data folder> <item row> <catalogue|-1> <editor>
//
// The editor is counted among the editors with detail lists of the page, or
// of the catalogue shown at that index (ItemWalk::editorsWithDetails). Each
// message told at a save is printed on a line of its own ("told: ..."). Exits
// with 2 on wrong arguments, 3 when the editor is not there, 4 when nobody
// killed it within ten minutes. The environment (settings, temporary
// folder, display) is the test's, inherited.
#include "DataDirectory.h"
#include "DialogOpening.h"
#include "EditorActions.h"
#include "FormWalk.h"
#include "ItemWalk.h"
#include "ModuleFileTest.h"
#include "ProgramDirectory.h"
#include "Session.h"
#include "SwitcherPage.h"
#include "TabBarFit.h"
#include "TableEditor.h"
#include "TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include <sys/prctl.h>

namespace {

void say(const QString &line)
{
    std::puts(line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // Killed with the test that started it, should that test be stopped
    // before it kills this program itself.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    QApplication application(argc, argv);
    TestEnvironment::setUpApplication();
    const QStringList arguments = application.arguments();
    if (arguments.size() != 6)
        return 2;
    ProgramDirectory::setPath(arguments.at(1));
    if (!DataDirectory::prepare(arguments.at(2)))
        return 2;
    Session::instance().setUser(QStringLiteral("user_1"));
    Session::instance().init();
    DialogOpening::installEverywhere();
    TabBarFit::installEverywhere();
    const int row = arguments.at(3).toInt();
    const int catalogue = arguments.at(4).toInt();
    const int index = arguments.at(5).toInt();

    ItemWalk walk(row);
    if (!walk.ready())
        return 3;
    // The item's page, and the catalogue on a page of catalogues.
    QListWidget *items = ModuleFileTest::itemList(walk.window());
    items->setCurrentRow(-1);
    items->setCurrentRow(row);
    EditorActions::settle();
    QWidget *shown = ModuleFileTest::shownPage(walk.window());
    if (!shown)
        return 3;
    if (QComboBox *catalogues = SwitcherPage::combo(*shown)) {
        catalogues->setCurrentIndex(catalogue);
        EditorActions::settle();
        shown = SwitcherPage::shownEditor(*shown);
    }
    TableEditor *editor = shown ? ItemWalk::editorsWithDetails(shown).value(index) : nullptr;
    if (!editor)
        return 3;

    editor->newButton()->click();
    EditorActions::settle();
    FormWalk add(walk.answers());
    for (TableEditor *detail : FormWalk::detailLists(editor)) {
        if (!detail->isEnabled())
            continue;
        for (const QString &told : add.saveNew(detail, {}))
            say(QStringLiteral("told: ") + told);
    }
    EditorActions::settle();
    say(QStringLiteral("done"));
    // Nothing more: a kill takes the program here, with the row "Dodaj"
    // added shown unsaved.
    QTimer::singleShot(10 * 60 * 1000, &application, [] { QCoreApplication::exit(4); });
    application.exec();
    return 4;
}
