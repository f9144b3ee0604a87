#pragma once

#include <QHash>
#include <QItemSelection>
#include <QList>
#include <QMainWindow>
#include <QPointer>

class FocusPanes;
class ModuleInterface;
class ToolInterface;
class QAction;
class QActionGroup;
class QLabel;

namespace Ui {
class MainWindow;
}

// The one top-level window of the program. It opens the current user's
// database as the default connection and brings it up to date, hosts the
// module and tool plug-ins (the item list of the chosen module on the left,
// its current page on the right) and offers the program's menus.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Opens and upgrades the user's database, builds the window, loads the
    // plug-ins and restores the window settings. When the database is not to
    // be worked on the window is left empty and databaseOpened() is false.
    explicit MainWindow(QWidget *parent = nullptr);
    // Deletes the plug-ins' root objects in load order, then the form.
    ~MainWindow() override;

    // False when the user's database was not opened (the user has been told
    // why); the start-up then lets the user choose again.
    bool databaseOpened() const { return m_databaseOpened; }

    // The root object of every plug-in loaded, in load order.
    QList<QObject *> plugins() const;
    // The module whose entry in "Moduły" is checked, or null.
    ModuleInterface *currentModule() const;

    // Adds the plug-in's entries to "Moduły" and "Narzędzia" for the
    // interfaces its root object implements.
    void registerPlugin(QObject *root);

public slots:
    // Runs what the triggered menu action stands for.
    void menuAction(QAction *action);
    // Fills the item list with the items of the module of the action once it
    // is checked, and shows the first page.
    void changeModule(QAction *action);
    // Runs the tool registered for the action.
    void executeTool(QAction *action);
    // Replaces the page with the one of the newly selected item, after asking
    // about unsaved changes.
    void changeTab(const QItemSelection &current, const QItemSelection &previous);

protected:
    // Asks about unsaved changes and stores the window settings.
    void closeEvent(QCloseEvent *event) override;
    // The tool tip of an item list entry whose title the list shows shortened
    // gives the whole title before the description.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Tab from the item list (or a page's widget outside its record
    // editors) goes on into the page, in the order F6 goes from pane to
    // pane (FocusPanes).
    bool focusNextPrevChild(bool next) override;

private:
    bool openDatabase();
    void setupInterface();
    void loadPlugins();
    void connectActions();
    void readSettings();
    void writeSettings();
    bool confirmDiscard();
    // The width that shows the item list's titles whole, on one line up to a
    // quarter of the window, else on two (ItemTitles); 120 at least.
    int itemListWidth() const;
    // Gives the item list that width.
    void fitItemList();
    void openBesideProgram(const QString &fileName, const QString &problemText,
                           const QString &notFoundText);
    void startBackupProgram();
    void helpWarning(const QString &text);
    // Shows the page of the item list's row of the current module.
    void showPage(int row);

    Ui::MainWindow *m_ui;
    bool m_databaseOpened = false;
    QActionGroup *m_moduleActionGroup = nullptr;
    QList<QObject *> m_pluginRoots;
    QHash<QAction *, ModuleInterface *> m_moduleActions;
    QHash<QAction *, ToolInterface *> m_toolActions;
    // The item list and the page, F6 between them.
    FocusPanes *m_panes = nullptr;
    // The row whose page shows once the database's check has answered, and
    // whether it is asked for.
    int m_pageRow = -1;
    bool m_pageAsked = false;
    // "Sprawdzanie bazy danych…" in the page's place until then.
    QPointer<QLabel> m_checkingNote;
};
