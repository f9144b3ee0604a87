// The second process of the module walk's kill trials: starts as the program
// does over the data folder (the module's plug-in in the program folder, the
// current program user's database) and shows the item's page. Then either
// it presses "Dodaj" in one record editor with detail lists and saves one
// new row in each of its detail lists through the list's record dialog,
// says "done" and waits to be killed;
//
//   editorkiller <program folder> <data folder> <item row> <catalogue|-1> <editor>
//
// or, with "side", it shows a record of one editor with side rows that has
// a row in each, edits one field of each and saves, and is stopped (SIGKILL,
// by itself) right after the save's first statement that writes a side
// row's table (SQLite's trace of the connection tells it): it says
// "saving" before the save and "stopped" at the stop.
//
//   editorkiller <program folder> <data folder> <item row> <catalogue|-1> <editor> side
//
// The editor is counted among the editors with detail lists of the page, or
// of the catalogue shown at that index (ItemWalk::editorsWithDetails), or
// among its editors with side rows (ItemWalk::editorsWithSideRows). Each
// message told at a save is printed on a line of its own ("told: ..."). Exits
// with 2 on wrong arguments, 3 when the editor is not there, 4 when nobody
// killed it within ten minutes, 5 when the save ran to its end, 6 when no
// record has every side row. The environment (settings, temporary folder,
// display) is the test's, inherited.
#include "DataDirectory.h"
#include "DialogOpening.h"
#include "EditorActions.h"
#include "FinishedStatements.h"
#include "FormWalk.h"
#include "ItemWalk.h"
#include "ModuleFileTest.h"
#include "ProgramDirectory.h"
#include "DataMapper.h"
#include "FormCheck.h"
#include "NumberEdit.h"
#include "SpecialField.h"
#include "Session.h"
#include "SideRow.h"
#include "Sql.h"
#include "SwitcherPage.h"
#include "TabBarFit.h"
#include "TableEditor.h"
#include "TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <cstdio>

#include <sys/prctl.h>
#include <unistd.h>

namespace {

void say(const QString &line)
{
    std::puts(line.toUtf8().constData());
    std::fflush(stdout);
}

// True when the record has a row in each side row its editor's form shows.
bool hasEverySideRow(TableEditor *editor, int id)
{
    for (const SideRow *side : editor->dataMapper()->sideRows()) {
        QSqlQuery row;
        if (!side->columns().isEmpty()
            && (!Sql::exec(row, QStringLiteral("SELECT 1 FROM `%1` WHERE `%2`=%3")
                                        .arg(side->table(), side->keyColumn())
                                        .arg(id))
                || !row.next()))
            return false;
    }
    return id != 0;
}

// Shows a record of the editor (of a row of its master) with every side
// row; false when none has them.
bool showRecordWithSideRows(TableEditor *editor, TableEditor *master)
{
    const int masters = master ? qMin(master->rowCount(), 24) : 1;
    for (int m = 0; m < masters; ++m) {
        if (master) {
            master->table()->selectRow(m);
            EditorActions::settle();
        }
        for (int row = 0; row < editor->rowCount(); ++row) {
            editor->table()->selectRow(row);
            EditorActions::settle();
            if (hasEverySideRow(editor, editor->currentId()))
                return true;
        }
    }
    return false;
}

// Makes the form of the editor one its save takes: a value the form
// refuses emptied, a required field left empty filled.
void mendForm(TableEditor *editor, MessageAnswers &answers)
{
    for (QWidget *field : editor->centralWidget()->findChildren<QWidget *>()) {
        auto *line = qobject_cast<QLineEdit *>(field);
        if (line && FormWalk::editorOf(field) == editor && !qobject_cast<SpecialField *>(field)
            && !FormCheck::problem(field).isEmpty())
            line->setText(QString());
    }
    FormWalk(answers).fillRequired(editor, FormWalk::editorTitle(editor));
}

// Edits one field of each side row of a record that has them all and
// saves; the program is stopped after the save's first side-row statement.
int killMidSave(QWidget *shown, int index, MessageAnswers &answers)
{
    const auto [editor, master] = ItemWalk::editorsWithSideRows(shown).value(index);
    if (!editor)
        return 3;
    if (!showRecordWithSideRows(editor, master))
        return 6;
    if (QDialog *dialog = editor->dialog()) {
        editor->editButton()->click();
        EditorActions::settle();
        if (!dialog->isVisible())
            return 3;
    }
    for (const SideRow *side : editor->dataMapper()->sideRows()) {
        for (const QString &column : side->columns()) {
            QWidget *field = side->widget(column);
            if (auto *number = qobject_cast<NumberEdit *>(field))
                number->setText(QStringLiteral("1000"));
            else if (auto *line = qobject_cast<QLineEdit *>(field); line && !line->isReadOnly())
                line->setText(QStringLiteral("zabity"));
            else if (auto *text = qobject_cast<QPlainTextEdit *>(field))
                text->setPlainText(QStringLiteral("zabity"));
            else
                continue;
            break;
        }
    }
    mendForm(editor, answers);
    // Stopped right after the first statement of the save that writes a
    // side row's table, as SQLite's trace of the connection tells it.
    QStringList sideWrites;
    for (const SideRow *side : editor->dataMapper()->sideRows()) {
        for (const char *write : { "DELETE FROM `%1`", "INSERT INTO `%1`", "UPDATE `%1`" })
            sideWrites.append(QString::fromLatin1(write).arg(side->table()));
    }
    const FinishedStatements stop([&sideWrites](const QString &statement) {
        for (const QString &write : std::as_const(sideWrites)) {
            if (statement.startsWith(write)) {
                say(QStringLiteral("stopped"));
                ::kill(::getpid(), SIGKILL);
            }
        }
    });
    if (!stop.isWatching())
        return 3;
    const int told = int(answers.asked().size());
    say(QStringLiteral("saving"));
    FormWalk::save(editor);
    for (const QString &text : answers.texts().mid(told))
        say(QStringLiteral("told: ") + text);
    say(QStringLiteral("saved"));
    return 5;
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
    const bool side = arguments.size() == 7 && arguments.at(6) == QLatin1String("side");
    if (arguments.size() != 6 && !side)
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
    if (side)
        return shown ? killMidSave(shown, index, walk.answers()) : 3;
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
