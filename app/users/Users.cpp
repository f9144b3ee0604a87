/*
 * Runs the dialog in which a program user is chosen, added or removed. The combo mirrors the
 * "users" groups of the settings store: an entry shows the user's name and carries its key, such
 * as "user_1", as item data, and the slots reach the store and the session through that key.
 * Adding and removing change the store first and the combo only once that has worked. The current
 * user of the session changes only in okAction(), so Cancel leaves it alone even after users were
 * added or removed.
 */
#include "Users.h"
#include "ui_Users.h"

#include "BackupCopy.h"
#include "DatabaseFile.h"
#include "Message.h"
#include "Session.h"
#include "Settings.h"
#include "UserSettings.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QPushButton>

Users::Users(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::Users)
{
    m_ui->setupUi(this);
    setFixedSize(size());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Filled before the signals are connected, so userChanged() does not run for the entries added
    // here; fill() calls it once itself.
    fill();

    connect(m_ui->addUser, &QToolButton::clicked, this, &Users::addUser);
    connect(m_ui->removeUser, &QToolButton::clicked, this, &Users::removeUser);
    connect(m_ui->users, &QComboBox::currentIndexChanged, this, &Users::userChanged);
    connect(m_ui->buttonBox->button(QDialogButtonBox::Ok), &QPushButton::clicked,
            this, &Users::okAction);
    connect(m_ui->buttonBox->button(QDialogButtonBox::Cancel), &QPushButton::clicked,
            this, &Users::cancelAction);
}

Users::~Users()
{
    delete m_ui;
}

// Appends to the combo without clearing it, so it expects an empty one. QComboBox makes the first
// item added to an empty combo current.
void Users::fill()
{
    Settings settings;
    settings.beginGroup(QStringLiteral("users"));
    const QStringList keys = settings.childGroups();
    for (const QString &key : keys) {
        const QString name = settings.value(QStringLiteral("%1/name").arg(key)).toString();
        m_ui->users->addItem(name, key);
    }
    settings.endGroup();
    // Needed for an empty store as well: no entry means index -1, and OK must start disabled.
    userChanged();
}

// Cancel, a blank name and a failed creation each return before the combo is touched. Only the
// check trims: " Magazyn 2 " is stored and shown with its outer blanks.
void Users::addUser()
{
    bool given = false;
    const QString name = QInputDialog::getText(nullptr, QStringLiteral("Nowy użytkownik"),
                                               QStringLiteral("Nazwa:"), QLineEdit::Normal,
                                               QString(), &given);
    if (!given)
        return;
    // A name of blanks would be a blank entry of the chooser.
    if (name.trimmed().isEmpty()) {
        Message::warning(this, QStringLiteral("Nie dodano użytkownika: jego nazwa nie może być "
                                              "pusta. Wpisz nazwę i naciśnij OK."));
        return;
    }

    const QString key = Session::instance().addUser(name);
    if (key.isEmpty()) {
        Message::warning(this, QStringLiteral("Nie udało się utworzyć bazy danych nowego "
                                              "użytkownika. Użytkownik nie został dodany."));
        return;
    }
    m_ui->users->addItem(name, key);
    // The new entry is the last one: with one user before, the count is now 2 and index 1 becomes
    // current.
    m_ui->users->setCurrentIndex(m_ui->users->count() - 1);
}

void Users::removeUser()
{
    const int index = m_ui->users->currentIndex();
    if (index < 0)
        return;
    if (Message::question(this, QStringLiteral("Czy jesteś pewien, że chcesz usunąć użytkownika?"))
            != QMessageBox::Yes)
        return;

    // The key, path, link target and name are all read before anything is removed; afterwards the
    // item, the settings group and the link no longer exist to be asked.
    const QString key = m_ui->users->itemData(index).toString();
    const QString path = UserSettings(key).database();

    // The database file goes only once its copy in "backup" is known to be
    // complete; without the copy the user stays as it was. Of a database
    // that is a symbolic link the copy holds the data of the file it points
    // to; the link goes, the file stays where it is.
    const bool hasDatabase = !path.isEmpty() && QFile::exists(path);
    // QFile::exists() follows links, so a link whose target is gone gives hasDatabase false with a
    // target still set. That pair selects the second message below.
    const QString link = path.isEmpty() ? QString() : BackupCopy::linkTarget(path);
    const BackupCopy::Owner owner{ key, UserSettings(key).name() };
    QString failure;
    const QString copy = hasDatabase ? BackupCopy::make(path, QStringLiteral("removed"), owner, &failure)
                                     : QString();
    if (hasDatabase && copy.isEmpty()) {
        Message::warning(this, QStringLiteral("Nie udało się zapisać kopii bazy danych użytkownika "
                                              "w folderze backup. %1 Użytkownik nie został usunięty.")
                                       .arg(failure));
        return;
    }

    Settings settings;
    settings.remove(QStringLiteral("users/%1").arg(key));
    m_ui->users->removeItem(index);
    // The journal or log SQLite may keep beside it goes with it: its rows
    // are in the copy. (Beside a link there is none: SQLite keeps them
    // beside the file the link points to.)
    if (hasDatabase || !link.isEmpty())
        DatabaseFile::remove(path);
    if (!link.isEmpty()) {
        Message::Request request;
        request.icon = QMessageBox::Information;
        request.textFormat = Qt::PlainText;
        // Plain text shows names and paths literally, even with characters that look like markup.
        // The arg() call with several strings replaces in one pass, so a "%1" inside a name or
        // path is not filled in again.
        request.text = hasDatabase
                ? QStringLiteral("Baza danych usuniętego użytkownika %1 („%2”) była dowiązaniem "
                                 "do pliku „%3”. Kopię danych z tego pliku zapisano jako „%4”; "
                                 "dowiązanie usunięto, a sam plik „%3” pozostał na swoim "
                                 "miejscu.")
                          .arg(owner.name, QDir::toNativeSeparators(path),
                               QDir::toNativeSeparators(link),
                               QDir::toNativeSeparators(QDir::current().absoluteFilePath(copy)))
                : QStringLiteral("Baza danych usuniętego użytkownika %1 („%2”) była dowiązaniem "
                                 "do pliku „%3”, którego nie ma; dowiązanie usunięto.")
                          .arg(owner.name, QDir::toNativeSeparators(path),
                               QDir::toNativeSeparators(link));
        Message::show(this, request);
    }

    // Index -1 in an emptied combo disables OK through userChanged().
    m_ui->users->setCurrentIndex(m_ui->users->count() > 0 ? 0 : -1);
}

void Users::userChanged()
{
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(m_ui->users->currentIndex() >= 0);
}

// setUser() comes before init(), because init() loads the settings of whichever user is current.
void Users::okAction()
{
    const int index = m_ui->users->currentIndex();
    if (index < 0)
        return;
    const QString key = m_ui->users->itemData(index).toString();
    Session::instance().setUser(key);
    Session::instance().init();
    accept();
}

void Users::cancelAction()
{
    reject();
}
