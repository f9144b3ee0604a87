#include "Startup.h"

#include "mainwindow/MainWindow.h"
#include "users/FirstRun.h"
#include "users/Users.h"

#include "AccessibleNames.h"
#include "ControlCharacterFilter.h"
#include "DataDirectory.h"
#include "DatabaseErrors.h"
#include "DialogOpening.h"
#include "TabBarFit.h"
#include "FileDialog.h"
#include "ImportRecovery.h"
#include "TemporaryFiles.h"
#include "InstanceLock.h"
#include "InputFilter.h"
#include "Message.h"
#include "ProgramDirectory.h"
#include "ProgramEnd.h"
#include "ProgramVersion.h"
#include "Settings.h"
#include "UserSettings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QTranslator>

int Startup::run(int &argc, char **argv)
{
    // Before any connection: reads that fail are told from empty results.
    DatabaseErrors::install();
    int code = RestartExitCode;
    while (code == RestartExitCode)
        code = runPass(argc, argv);
    return code;
}

int Startup::runPass(int &argc, char **argv)
{
    QApplication application(argc, argv);
    // The names locate the data directory, which the program holds.
    QApplication::setApplicationName(QStringLiteral("Vestrano"));
    QApplication::setOrganizationName(QStringLiteral("Brovik"));
    QApplication::setApplicationVersion(QStringLiteral(VESTRANO_VERSION));
    // From here a crash leaves its log in the data directory.
    ProgramEnd::install(DataDirectory::path(), QStringLiteral("vestrano"));

    // Shown before the translation is installed, as the first thing a
    // second start does.
    InstanceLock lock(InstanceLock::Holder::MainProgram);
    if (!lockDataDirectory(lock))
        return 0;

    QTranslator translator;
    if (translator.load(QStringLiteral("qt_pl"), QStringLiteral(":/i18n")))
        QApplication::installTranslator(&translator);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/vestrano.png")));
    // How the input widgets of every form answer the wheel and the mouse,
    // from the first-run wizard and the user chooser on.
    InputFilter::install();
    // No text field of any form keeps a control character typed or pasted.
    ControlCharacterFilter::install();
    // Every dialog opens at the size its form needs, its first field focused.
    DialogOpening::installEverywhere();
    TabBarFit::installEverywhere();
    // A screen reader hears every control by its own name.
    AccessibleNames::installEverywhere();

    return runSession();
}

bool Startup::lockDataDirectory(InstanceLock &lock)
{
    if (!lock.isRunning())
        return true;
    Message::Request request;
    request.icon = QMessageBox::Information;
    request.title = QStringLiteral("Vestrano");
    request.text = lock.holder() == InstanceLock::Holder::Import
            ? QStringLiteral("Program Kopie zapasowe importuje dane do tej instalacji. Uruchom "
                             "program Vestrano ponownie po zakończeniu importu.")
            : QStringLiteral("Program jest już uruchomiony.");
    Message::show(nullptr, request);
    return false;
}

int Startup::runSession()
{
    const QString dataDirectory = DataDirectory::path();
    QString problem;
    if (!DataDirectory::prepare(dataDirectory, &problem)) {
        // User data goes nowhere else: the program ends before anything is
        // written.
        Message::Request request;
        request.icon = QMessageBox::Critical;
        request.textFormat = Qt::PlainText;
        request.text = QStringLiteral("Nie można użyć katalogu danych programu „%1”: %2.\n\n"
                                      "W tym katalogu program przechowuje bazy danych "
                                      "użytkowników i ich kopie zapasowe. Program zostanie "
                                      "zamknięty.")
                               .arg(QDir::toNativeSeparators(dataDirectory), problem);
        Message::show(nullptr, request);
        return NoDataDirectoryExitCode;
    }
    // A run that ended in a crash is told, with its log.
    ProgramEnd::tellLastEnd(nullptr, dataDirectory, QStringLiteral("vestrano"));
    // An import of the backup program that a stop cut short is finished or
    // undone before any database is opened; what an export cut short left
    // beside its archive and in the temporary folder goes.
    TemporaryFiles::removeLeftovers();
    if (!ImportRecovery::run())
        return 0;

    Settings settings;
    int code = 0;
    for (;;) {
        if (!chooseUser(settings))
            return 0;
        // A database that is not opened has been explained; the user may
        // choose another user or cancel.
        MainWindow window;
        if (!window.databaseOpened())
            continue;
        window.show();
        code = QApplication::exec();
        break;
    }
    // The next pass opens the database of the user chosen then.
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    return code;
}

bool Startup::chooseUser(Settings &settings)
{
    settings.beginGroup(QStringLiteral("users"));
    const bool firstRun = settings.childGroups().isEmpty();
    settings.endGroup();

    if (firstRun) {
        // A cancelled wizard has written nothing, and what others wrote to
        // the store meanwhile (another program, the backup program) stays.
        FirstRun wizard;
        if (wizard.exec() == QDialog::Rejected)
            return false;
    } else {
        lookForMissingDatabases(nullptr);
    }

    Users chooser;
    return chooser.exec() == QDialog::Accepted;
}

QStringList Startup::usersWithoutDatabase()
{
    QStringList keys;
    Settings settings;
    settings.beginGroup(QStringLiteral("users"));
    const QStringList users = settings.childGroups();
    settings.endGroup();
    for (const QString &key : users) {
        const QString path = UserSettings(key).database();
        // A database carried beside the program is copied on opening.
        if (path.isEmpty()
            || (!QFileInfo(path).isFile() && !QFileInfo(ProgramDirectory::filePath(path)).isFile()))
            keys.append(key);
    }
    return keys;
}

void Startup::lookForMissingDatabases(QWidget *parent)
{
    const QStringList keys = usersWithoutDatabase();
    if (keys.isEmpty())
        return;
    QStringList lines;
    for (const QString &key : keys) {
        const UserSettings user(key);
        lines.append(QStringLiteral("„%1” (%2)").arg(user.name(),
                                                    user.database().isEmpty()
                                                            ? QStringLiteral("brak ścieżki")
                                                            : QDir::toNativeSeparators(user.database())));
    }
    Message::Request request;
    request.icon = QMessageBox::Warning;
    request.textFormat = Qt::PlainText;
    request.text = QStringLiteral("Nie znaleziono baz danych użytkowników:\n%1\n\n"
                                  "Folder danych mógł zostać przeniesiony albo dysk odłączony. "
                                  "Użytkownicy i ich ustawienia pozostają bez zmian. "
                                  "Czy chcesz wskazać pliki baz danych?")
                           .arg(lines.join(QLatin1Char('\n')));
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::Yes;
    if (Message::show(parent, request) != QMessageBox::Yes)
        return;
    for (const QString &key : keys) {
        const UserSettings user(key);
        const QString path = FileDialog::openFileName(
                parent, QStringLiteral("Baza danych użytkownika „%1”").arg(user.name()), QString(),
                QStringLiteral("Baza danych (*.db);;Wszystkie pliki (*.*)"));
        if (!path.isEmpty())
            user.setDatabase(QFileInfo(path).absoluteFilePath());
    }
}
