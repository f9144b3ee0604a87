/*
 * Runs the main window: it loads the plug-ins, lists the pages of the chosen module and shows one
 * of them at a time. Checking a module's action leads to changeModule, which fills the list and
 * selects its first row; that selection leads to changeTab, which releases the old page and has
 * showPage build the new one once the database check has answered. The unsaved-changes flag lives
 * in Session, and both changeTab and confirmDiscard ask before edits are dropped. Menu actions
 * meet in menuAction.
 */
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "ItemTitles.h"
#include "ProgramDirectory.h"
#include "info/Config.h"
#include "info/BackupInformation.h"
#include "info/Licencja.h"
#include "info/Um.h"
#include "pluginhost/Plugins.h"
#include "startup/Startup.h"
#include "startup/UserDatabase.h"
#include "userconfig/UserConfig.h"

#include "CheckedDatabase.h"
#include "Clock.h"
#include "FocusPanes.h"
#include "ListWork.h"
#include "Message.h"
#include "ModuleInterface.h"
#include "DocumentList.h"
#include "PageRelease.h"
#include "ProgramStarter.h"
#include "ProgramVersion.h"
#include "Session.h"
#include "ToolInterface.h"
#include "UrlOpener.h"
#include "UserSettings.h"
#include "WindowSettings.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QPluginLoader>
#include <QToolTip>
#include <QUrl>

namespace {

// UTF-8 bytes with Polish letters, so they must be decoded with QString::fromUtf8 where they are
// shown.
const char *const UnsavedChangesOnClose =
        "Dokonano zmian, które nie zostały zapisane. Zamknąć aplikację i odrzucić wprowadzone dane?";
const char *const UnsavedChangesOnPageChange =
        "Dokonano zmian, które nie zostały zapisane. Opuścić edytor i odrzucić wprowadzone dane?";

// The least width of the item list.
constexpr int ItemListLeast = 120;

// The maker's web site; the download page is "/pobieranie-programu/?app" on it.
const char *const MakerSite = "https://www.brovik.pl";

#ifdef Q_OS_WIN
const char *const BackupProgram = "Backup.exe";
#else
const char *const BackupProgram = "Backup";
#endif

// Returns the text with its markers still open: the caller fills %1 with the version and %2 with
// the year. Another "%" and digit in the text would be taken for a marker too.
QString aboutText()
{
    return QStringLiteral(
            "<h3>Vestrano %1 (maj 2020)</h3>"
            "<p>Program służy do prowadzenia ilościowej i jakościowej ewidencji odpadów. "
            "Sporządza dokumenty zgodnie z przepisami obowiązującymi od 2011 roku do "
            "31 grudnia 2020 roku. Program nie łączy się z rządową bazą danych o odpadach "
            "i nie wymaga dostępu do internetu.</p>"
            "<p>Program jest chroniony prawem autorskim. Kopiowanie, rozpowszechnianie i "
            "modyfikowanie programu bez zgody producenta jest zabronione.</p>"
            "<p>Program korzysta z darmowego zestawu ikon udostępnionego przez jego "
            "autorów.</p>"
            "<p>Pomoc techniczna: pomoc@brovik.pl, www.brovik.pl</p>"
            "<p>Copyright &copy; %2 Brovik</p>");
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_ui(new Ui::MainWindow)
{
    // Comes before the form is set up. On failure the constructor stops here: the form's pointers
    // are not set, and m_databaseOpened is what tells of it.
    m_databaseOpened = openDatabase();
    if (!m_databaseOpened)
        return;

    m_ui->setupUi(this);
    setupInterface();
    // The order counts. setupInterface has already connected the list to changeTab, so choosing
    // the saved module here also opens its first page; readSettings comes last because it may
    // measure the titles loaded here.
    loadPlugins();
    connectActions();
    readSettings();
}

MainWindow::~MainWindow()
{
    // The window owns the plug-ins' root objects, as the loaders that made them are long gone. The
    // module and tool pointers in the action maps point into these objects and end with them.
    for (QObject *root : std::as_const(m_pluginRoots))
        delete root;
    delete m_ui;
}

bool MainWindow::openDatabase()
{
    return UserDatabase::open(this);
}

void MainWindow::setupInterface()
{
    connect(m_ui->modules->selectionModel(), &QItemSelectionModel::selectionChanged,
            this, &MainWindow::changeTab);
    m_ui->modules->setIconSize(QSize(32, 32));
    // Hidden until registerPlugin meets the first module.
    m_ui->menuModules->menuAction()->setVisible(false);
    // A change of the window's width goes to the page; the item list keeps
    // the width that shows its titles.
    m_ui->splitter->setStretchFactor(1, 1);
    // Tool tip events of an item view arrive at its viewport, so the filter sits there and not on
    // the list.
    m_ui->modules->viewport()->installEventFilter(this);
    // F6 goes from the item list to the page and from pane to pane in it.
    m_panes = new FocusPanes(this, { m_ui->modules, m_ui->widget });
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // The check for null covers a focus change before setupInterface has made m_panes. What the
    // panes don't handle goes on to Qt's usual tab order.
    if (m_panes && m_panes->moveTab(next))
        return true;
    return QMainWindow::focusNextPrevChild(next);
}

void MainWindow::loadPlugins()
{
    const QString moduleName = UserSettings::current().module();

    QDir directory(ProgramDirectory::path());
    if (!directory.cd(QStringLiteral("plugins")))
        return;

    const QStringList files = directory.entryList(QDir::Files);
    for (const QString &file : files) {
        // The loader ends with each round of the loop, but that neither unloads the library nor
        // deletes its root object.
        QPluginLoader loader(directory.absoluteFilePath(file));
        // A file that is no plug-in gives no root object and is passed over.
        if (QObject *root = loader.instance()) {
            m_pluginRoots.append(root);
            registerPlugin(root);
        }
    }

    // Runs only after all files are loaded, so the saved module is found whatever its place in the
    // directory. setChecked emits toggled, which calls changeModule; where no name matches, no
    // module is chosen.
    for (auto it = m_moduleActions.cbegin(); it != m_moduleActions.cend(); ++it) {
        if (it.key()->text() == moduleName)
            it.key()->setChecked(true);
    }

    if (m_toolActions.isEmpty())
        m_ui->menuTools->menuAction()->setVisible(false);
}

void MainWindow::registerPlugin(QObject *root)
{
    if (!root)
        return;

    // The two casts are tested one after the other, not as alternatives: a root with both
    // interfaces gets an entry in both menus, and its "type" ends as 1.
    if (ModuleInterface *module = qobject_cast<ModuleInterface *>(root)) {
        root->setProperty("type", 0);
        if (!m_moduleActionGroup) {
            // An action group is exclusive by default, so checking one module unchecks the one
            // before. currentModule relies on this when it takes the first checked action.
            m_moduleActionGroup = new QActionGroup(this);
            m_ui->menuModules->menuAction()->setVisible(true);
        }
        QAction *action = m_ui->menuModules->addAction(module->name());
        m_moduleActionGroup->addAction(action);
        action->setCheckable(true);
        action->setChecked(false);
        connect(action, &QAction::toggled, this, [this, action] { changeModule(action); });
        m_moduleActions.insert(action, module);
    }

    if (ToolInterface *tool = qobject_cast<ToolInterface *>(root)) {
        root->setProperty("type", 1);
        QAction *action = m_ui->menuTools->addAction(tool->name());
        connect(action, &QAction::triggered, this, [this, action] { executeTool(action); });
        m_toolActions.insert(action, tool);
    }
}

QList<QObject *> MainWindow::plugins() const
{
    // Includes roots that are neither module nor tool. The window keeps ownership, so callers must
    // not delete them.
    return m_pluginRoots;
}

ModuleInterface *MainWindow::currentModule() const
{
    for (auto it = m_moduleActions.cbegin(); it != m_moduleActions.cend(); ++it) {
        if (it.key()->isChecked())
            return it.value();
    }
    return nullptr;
}

void MainWindow::changeModule(QAction *action)
{
    // A switch emits toggled twice, for the module checked and for the one unchecked; only the
    // first may fill the list.
    if (!action || !action->isChecked())
        return;
    ModuleInterface *module = m_moduleActions.value(action);
    if (!module)
        return;

    m_ui->modules->clear();
    const QList<ModuleItem> items = module->items();
    for (const ModuleItem &item : items) {
        const QIcon icon = item.icon.isNull() ? QIcon(QStringLiteral(":/images/module.png"))
                                              : item.icon;
        auto *entry = new QListWidgetItem(icon, item.title);
        if (!item.description.isEmpty())
            entry->setToolTip(item.description);
        m_ui->modules->addItem(entry);
    }
    // A module chosen while the window shows gets the room its titles need;
    // at start the window settings decide.
    if (isVisible())
        fitItemList();
    // Selecting the row is what opens the page, through changeTab. An empty module selects
    // nothing, so no new page is asked for.
    if (m_ui->modules->count() > 0)
        m_ui->modules->setCurrentRow(0);
}

int MainWindow::itemListWidth() const
{
    QListWidget *list = m_ui->modules;
    list->ensurePolished();
    // A quarter of the window for titles on one line: a longer title breaks
    // between its words onto a second line, its tool tip gives it on one.
    const int share = qMax(ItemListLeast, width() / 4);
    // The list's maximum width caps the result first, then the least width is applied and wins
    // over both.
    return qMax(ItemListLeast, qMin(ItemTitles::listWidth(list, share), list->maximumWidth()));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    QListWidget *list = m_ui->modules;
    if (watched != list->viewport() || event->type() != QEvent::ToolTip)
        return QMainWindow::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = list->indexAt(help->pos());
    // An item that fits keeps Qt's own tool tip with the description alone. Only where the title
    // needs more room than the viewport has does the tip repeat it on one line.
    if (!index.isValid() || list->sizeHintForIndex(index).width() <= list->viewport()->width())
        return QMainWindow::eventFilter(watched, event);
    const QListWidgetItem *item = list->item(index.row());
    QString tip = item->text();
    if (!item->toolTip().isEmpty())
        tip += QLatin1Char('\n') + item->toolTip();
    // The item's rectangle makes the tip vanish once the mouse leaves that item.
    QToolTip::showText(help->globalPos(), tip, list->viewport(), list->visualRect(index));
    // Reports the event as handled; otherwise the view would go on to show its own tip.
    return true;
}

void MainWindow::fitItemList()
{
    // As wide as the chosen module's titles need: the page keeps the rest.
    QList<int> sizes = m_ui->splitter->sizes();
    const int needed = itemListWidth();
    if (sizes.size() != 2 || sizes.first() == needed)
        return;
    const int total = sizes.first() + sizes.last();
    // The sum stays the same, so only the border moves: {120, 880} with 210 needed becomes {210,
    // 790}. The page's part stops at 0 where the list needs more than there is.
    m_ui->splitter->setSizes({needed, qMax(0, total - needed)});
}

void MainWindow::changeTab(const QItemSelection &current, const QItemSelection &previous)
{
    // Clearing the selection also emits the signal, with nothing newly selected; the page stays
    // then.
    if (current.isEmpty() || current.indexes().isEmpty())
        return;
    const int row = current.indexes().first().row();

    if (Session::instance().unsavedChanges()) {
        if (Message::question(this, QString::fromUtf8(UnsavedChangesOnPageChange))
                == QMessageBox::Yes) {
            // The edits are given up here, so the flag must go down, or the next change of page
            // would ask about them again.
            Session::instance().setUnsavedChanges(false);
        } else {
            // Put the old selection back without reacting to it; the page stays.
            QItemSelectionModel *selection = m_ui->modules->selectionModel();
            // Without the blocker, select(previous) would call this method again with the flag
            // still set and put the same question a second time.
            const QSignalBlocker blocker(selection);
            selection->clear();
            selection->select(previous, QItemSelectionModel::Select);
            return;
        }
    }

    setCursor(Qt::WaitCursor);

    // The page left stops what it runs (its lists' reading, a document
    // made) and goes from the window at once, deleted once the event loop
    // is back; the next is built with the connection back.
    const QList<QWidget *> pages =
            m_ui->widget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *page : pages) {
        // The note is no page: the callback below deletes it once the check has answered, so it is
        // kept out of the release.
        if (page != m_checkingNote)
            PageRelease::release(page);
    }
    ListWork::leave(m_ui->widget);

    // The page reads the database: not before its check has answered;
    // meanwhile its place says what the program does.
    m_pageRow = row;
    if (!m_pageAsked) {
        // Set before afterwards is called: were the callback to run at once, it must be the last
        // to write the flag, or no further page would be asked for.
        m_pageAsked = true;
        if (CheckedDatabase::isChecking()) {
            m_checkingNote = new QLabel(QStringLiteral("Sprawdzanie bazy danych…"), m_ui->widget);
            m_checkingNote->setObjectName(QStringLiteral("checkingNote"));
            m_checkingNote->setAlignment(Qt::AlignCenter);
            m_ui->verticalLayout->addWidget(m_checkingNote);
        }
        CheckedDatabase::afterwards(this, [this] {
            m_pageAsked = false;
            delete m_checkingNote;
            showPage(m_pageRow);
        });
    }

    setCursor(Qt::ArrowCursor);
}

void MainWindow::showPage(int row)
{
    // The module is looked up when the page is built, not when it was asked for, so it fits the
    // row last chosen. A module may return null for a row; the place then stays empty.
    if (ModuleInterface *module = currentModule()) {
        if (QWidget *page = module->widget(row))
            m_ui->verticalLayout->addWidget(page);
    }
}

void MainWindow::executeTool(QAction *action)
{
    // A tool reads the database: not before its check has answered.
    if (ToolInterface *tool = m_toolActions.value(action))
        CheckedDatabase::afterwards(this, [tool] { tool->execute(); });
}

void MainWindow::connectActions()
{
    // An action needs both an entry here and a branch in menuAction; with only one of them it does
    // nothing.
    const QList<QAction *> actions = {
        m_ui->actionUserConfig, m_ui->actionLogout, m_ui->actionFullScreen,
        m_ui->actionInfo, m_ui->actionBeckup_2, m_ui->actionPomoc,
        m_ui->actionHelp, m_ui->actionUm, m_ui->actionPlugins,
        m_ui->actionAboutQt, m_ui->actionUpdates, m_ui->actionLicencja,
        m_ui->actionAbout, m_ui->actionConfig,
    };
    for (QAction *action : actions)
        connect(action, &QAction::triggered, this, [this, action] { menuAction(action); });
    // Goes through close and thus closeEvent, so the menu asks and saves just as the window's own
    // close button does.
    connect(m_ui->actionClose, &QAction::triggered, this, &MainWindow::close);
}

void MainWindow::menuAction(QAction *action)
{
    if (action == m_ui->actionFullScreen) {
        // A checkable action changes its state before triggered is emitted, so this reads the new
        // state. Leaving full screen gives a maximized window, whatever it was before.
        if (action->isChecked())
            showFullScreen();
        else
            showMaximized();
    } else if (action == m_ui->actionAbout) {
        Message::Request request;
        request.icon = QMessageBox::Information;
        request.title = QStringLiteral("Vestrano");
        // Both values go to one call of arg, so nothing in the version text can be taken for the
        // marker of the year.
        request.text = aboutText().arg(QStringLiteral(VESTRANO_VERSION),
                                       QString::number(Clock::today().year()));
        Message::show(this, request);
    } else if (action == m_ui->actionPlugins) {
        Plugins dialog(this);
        dialog.exec();
    } else if (action == m_ui->actionAboutQt) {
        QMessageBox::aboutQt(this, QString());
    } else if (action == m_ui->actionLogout) {
        // The change of user drops unsaved edits, so it asks first as closing
        // does; the window settings are left as they were.
        if (!confirmDiscard())
            return;
        // Leaves the event loop without closeEvent, so confirmDiscard has to be called here by
        // hand. The exit code tells the caller of the loop to start again.
        QCoreApplication::exit(Startup::RestartExitCode);
    } else if (action == m_ui->actionHelp) {
        openBesideProgram(QStringLiteral("instrukcja.pdf"),
                          QStringLiteral("Wystąpił problem z czytnikiem plików PDF."),
                          QStringLiteral("Nie znaleziono pliku pomocy (instrukcja.pdf)."));
    } else if (action == m_ui->actionPomoc) {
        openBesideProgram(QStringLiteral("vestrano.chm"),
                          QStringLiteral("Wystąpił problem z czytnikiem plików pomocy."),
                          QStringLiteral("Nie znaleziono pliku pomocy (vestrano.chm)."));
    } else if (action == m_ui->actionUpdates) {
        QUrl url(QString::fromLatin1(MakerSite) + QStringLiteral("/pobieranie-programu/"));
        url.setQuery(QStringLiteral("app"));
        UrlOpener::open(url);
    } else if (action == m_ui->actionBeckup_2) {
        startBackupProgram();
    } else if (action == m_ui->actionUserConfig) {
        // The dialog reads the database: not before its check has answered.
        CheckedDatabase::afterwards(this, [this] {
            UserConfig dialog(this);
            dialog.exec();
        });
    } else if (action == m_ui->actionInfo) {
        // The constructor takes the text first and the parent second; exec keeps the local dialog
        // alive until it is closed.
        InfoPage dialog(backupInformation(), this);
        dialog.exec();
    } else if (action == m_ui->actionLicencja) {
        Licencja dialog(this);
        dialog.exec();
    } else if (action == m_ui->actionUm) {
        Um dialog(this);
        dialog.exec();
    } else if (action == m_ui->actionConfig) {
        Config dialog(this);
        dialog.exec();
    }
}

void MainWindow::helpWarning(const QString &text)
{
    Message::Request request;
    request.title = QStringLiteral("Pomoc");
    request.text = text;
    Message::show(this, request);
}

void MainWindow::openBesideProgram(const QString &fileName, const QString &problemText,
                                   const QString &notFoundText)
{
    const QString path = ProgramDirectory::filePath(fileName);
    // isFile also turns down a directory of that name.
    if (!QFileInfo(path).isFile()) {
        helpWarning(notFoundText);
        return;
    }
    // A missing file and a failing reader get different texts. In the second case another message
    // gives the full path, so the user can open the file by hand.
    if (!UrlOpener::open(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()))) {
        helpWarning(problemText);
        helpWarning(path);
    }
}

void MainWindow::startBackupProgram()
{
    const QString name = QString::fromLatin1(BackupProgram);
    const QString path = ProgramDirectory::filePath(name);
    if (!QFileInfo(path).isFile()) {
        helpWarning(QStringLiteral("Nie znaleziono pliku %1.").arg(name));
        return;
    }
    // Same pattern as openBesideProgram: a missing file gives one message, a failed start gives
    // two, the second with the path.
    if (!ProgramStarter::startDetached(QFileInfo(path).absoluteFilePath())) {
        helpWarning(QStringLiteral("Wystąpił problem z plikiem %1.").arg(name));
        helpWarning(path);
    }
}

bool MainWindow::confirmDiscard()
{
    // Unsaved edits come first: a refusal returns before the exports are touched. The flag is left
    // set even after a Yes, as the window is about to go.
    if (Session::instance().unsavedChanges()
        && Message::question(this, QString::fromUtf8(UnsavedChangesOnClose)) != QMessageBox::Yes)
        return false;
    // A file being written beside the window is not cut short unasked.
    return DocumentList::stopExportsToClose(this);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!confirmDiscard()) {
        event->ignore();
        return;
    }
    // Written only once the close is certain; a refused close leaves the stored settings alone.
    writeSettings();
    event->accept();
}

void MainWindow::readSettings()
{
    const WindowSettings settings = WindowSettings::load();
    if (settings.maximized)
        showMaximized();
    // Follows showMaximized, so the stored geometry has the last word on size and place.
    restoreGeometry(settings.geometry);
    // The number must equal the one given to saveState in writeSettings; restoreState refuses a
    // state saved under another.
    restoreState(settings.state, 0);

    QList<int> sizes;
    for (const QString &size : settings.splitter)
        sizes.append(size.toInt());
    // At first 120 for the item list, or what shows its whole titles.
    if (sizes.isEmpty()) {
        const int list = itemListWidth();
        // With a window of 1000 and a list of 120 this gives {120, 900}. The sum needn't match the
        // splitter, which shares out the difference by relative size; 200 is the least asked for
        // the page.
        sizes = { list, qMax(200, width() - list + 20) };
    }
    m_ui->splitter->setSizes(sizes);
}

void MainWindow::writeSettings()
{
    WindowSettings settings;
    settings.maximized = isMaximized();
    settings.geometry = saveGeometry();
    settings.state = saveState(0);
    const QList<int> sizes = m_ui->splitter->sizes();
    // Stored as text in pane order, list first, as readSettings turns them back with toInt.
    for (int size : sizes)
        settings.splitter.append(QString::number(size));
    settings.save();
}
