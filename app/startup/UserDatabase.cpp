#include "UserDatabase.h"

#include "DatabaseCheck.h"
#include "Startup.h"
#include "compatibility/Compatibility.h"

#include "BackupCopy.h"
#include "CheckedDatabase.h"
#include "DamagedTables.h"
#include "DatabaseErrors.h"
#include "DatabaseFile.h"
#include "Message.h"
#include "OpenedDatabase.h"
#include "ProgramDirectory.h"
#include "QuickCheck.h"
#include "Session.h"
#include "StepProgress.h"
#include "TemplateDatabase.h"
#include "UserDatabaseSchema.h"
#include "UserSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <memory>

#include <sqlite3.h>


namespace {

// Prepares the tables of the opened database (OpenedDatabase). The indexes
// a file lacks, after an update of the program that added some, take
// seconds each on a large register, the first time only: the user sees how
// far it got.
void prepareTables()
{
    std::unique_ptr<StepProgress> progress;
    OpenedDatabase::prepareTables(QSqlDatabase::database(), [&progress](int made, int missing) {
        if (!progress)
            progress = std::make_unique<StepProgress>(missing);
        progress->show(made, QStringLiteral("Przygotowanie bazy danych do pracy…"));
    });
}

// At most this many lines of a damage report are shown; the debug log has all.
constexpr int ShownProblems = 3;

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void tell(QWidget *parent, QMessageBox::Icon icon, const QString &text)
{
    Message::Request request;
    request.icon = icon;
    request.text = text;
    request.textFormat = Qt::PlainText;
    Message::show(parent, request);
}

// The current program user, as the notes beside the copies name users.
BackupCopy::Owner currentOwner()
{
    const QString key = Session::instance().user();
    return { key, UserSettings(key).name() };
}

// Where the user finds copies of databases, and the newest copy of this
// user's data: never one of the template a new user starts from, which holds
// nothing of the user's.
QString backupCopiesText()
{
    QString text = QStringLiteral("Kopie zapasowe baz danych są w katalogu „%1”.")
                           .arg(shownPath(QStringLiteral("backup")));
    const QString newest = BackupCopy::newest(currentOwner(), TemplateDatabase::resourcePath());
    if (newest.isEmpty())
        text += QStringLiteral(" Nie ma w nim jeszcze kopii danych tego użytkownika.");
    else
        text += QStringLiteral(" Najnowsza kopia danych tego użytkownika: „%1”.").arg(shownPath(newest));
    return text;
}

void closeDefaultConnection()
{
    if (!QSqlDatabase::contains(QSqlDatabase::defaultConnection))
        return;
    QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}

// True when changes can be written: the file and the folder that takes its
// journal accept writing.
bool writable(const QString &path)
{
    const QFileInfo file(path);
    return file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
}

bool heldByAnother(int failure)
{
    return failure == SQLITE_BUSY || failure == SQLITE_LOCKED;
}

// Tells the user that another program holds the database and asks whether
// to try again; true to try.
bool tryAgainWhenHeld(QWidget *window, const QString &path)
{
    Message::Request request;
    request.icon = QMessageBox::Warning;
    request.textFormat = Qt::PlainText;
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::Yes;
    request.text = QStringLiteral("Nie można teraz otworzyć bazy danych „%1”. ").arg(shownPath(path))
            + DatabaseErrors::sentence(SQLITE_BUSY, QString())
            + QStringLiteral(" Program niczego w niej nie zmienił.\n\nCzy spróbować ponownie? „Nie” wraca "
                             "do wyboru użytkownika.");
    return Message::show(window, request) == QMessageBox::Yes;
}

// Starts the damage check beside the window; what it finds is told once the
// event loop runs. Nothing reads the tables until it has answered
// (CheckedDatabase): the tables are prepared and the pages read then, under
// the marks of the damaged tables where the user goes on; where not, nothing.
void checkBesideWindow(QWidget *window, const QString &path)
{
    QObject *owner = window ? static_cast<QObject *>(window) : QCoreApplication::instance();
    auto *check = new DatabaseCheck(path, owner);
    const int checked = CheckedDatabase::checking();
    QObject::connect(check, &DatabaseCheck::finished, check, [window, path, checked](const QString &problems) {
        if (!problems.isEmpty() && !UserDatabase::goOnWithDamage(window, path, problems)) {
            CheckedDatabase::answered(checked, false);
            QCoreApplication::exit(Startup::RestartExitCode);
            return;
        }
        prepareTables();
        CheckedDatabase::answered(checked, true);
    });
    // A window closed before the check answered takes what waited with it.
    QObject::connect(check, &QObject::destroyed, [checked] { CheckedDatabase::answered(checked, false); });
    check->start();
}

} // namespace

bool UserDatabase::open(QWidget *window)
{
    for (;;) {
        const Opening opening = openOnce(window);
        if (opening != Opening::Held)
            return opening == Opening::Opened;
        if (!tryAgainWhenHeld(window, UserSettings(Session::instance().user()).database()))
            return false;
    }
}

UserDatabase::Opening UserDatabase::openOnce(QWidget *window)
{
    const QString path = UserSettings(Session::instance().user()).database();

    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        // An installation may carry the user's database beside the program.
        const QString source = ProgramDirectory::filePath(path);
        if (path.isEmpty() || !QFileInfo(source).isFile()) {
            tell(window, QMessageBox::Critical, QStringLiteral("Brak dostępu do bazy danych."));
            return Opening::Refused;
        }
        DatabaseFile::copy(source, path);
    }

    // Damage is known of the file once the user chooses to work on it.
    DamagedTables::set(path, QStringList());
    // Opening a missing file would create an empty database in its place.
    bool opened = QFileInfo(path).isFile();
    if (opened) {
        closeDefaultConnection();
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        database.setDatabaseName(path);
        // A lock another program holds is waited for as long as the work
        // waits for it later, then told.
        database.setConnectOptions(
                QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(OpenedDatabase::BusyTimeoutMs));
        opened = database.open() && database.isValid();
    }
    if (!opened) {
        closeDefaultConnection();
        tell(window, QMessageBox::Critical, QStringLiteral("Problem z odczytem bazy danych."));
        return Opening::Refused;
    }

    // Until the file is known to be one of ours it is only read: a file of
    // another kind is left exactly as it was. A file to be upgraded is
    // checked for damage first. A file another program holds is not read
    // at all; that is no fault of the file.
    QString foreign;
    int failure = 0;
    bool upgradeDue = false;
    QString problems;
    {
        const QSqlDatabase database = QSqlDatabase::database();
        foreign = UserDatabaseSchema::problems(database, &failure);
        if (foreign.isEmpty()) {
            upgradeDue = UserDatabaseSchema::storedVersion(database, &failure) != Compatibility::CurrentVersion;
            if (upgradeDue && !heldByAnother(failure))
                problems = QuickCheck::problems(database, &failure);
        }
    }
    if (heldByAnother(failure)) {
        closeDefaultConnection();
        return Opening::Held;
    }
    if (failure == SQLITE_CORRUPT && !foreign.isEmpty()) {
        closeDefaultConnection();
        tell(window, QMessageBox::Critical,
             QStringLiteral("Baza danych „%1” jest uszkodzona: nie da się odczytać nawet spisu jej "
                            "tabel. Program nie otworzy tego pliku i niczego w nim nie zmienił.\n\n")
                     .arg(shownPath(path))
                     + backupCopiesText());
        return Opening::Refused;
    }
    if (!foreign.isEmpty()) {
        closeDefaultConnection();
        tell(window, QMessageBox::Critical,
             QStringLiteral("Plik „%1” nie jest czytelną bazą danych użytkownika programu "
                            "Vestrano: %2. Program nie otworzy tego pliku i niczego w nim nie "
                            "zmienił.\n\n")
                     .arg(shownPath(path), foreign)
                     + backupCopiesText());
        return Opening::Refused;
    }

    if (!upgradeDue) {
        // Checking a large file takes longer than a start may: it runs beside
        // the window.
        if (!writable(path)) {
            tell(window, QMessageBox::Warning,
                 QStringLiteral("Plik bazy danych „%1” jest tylko do odczytu: dane można "
                                "przeglądać, ale zmiany nie zostaną zapisane.")
                         .arg(shownPath(path)));
        }
        OpenedDatabase::prepareConnection(QSqlDatabase::database());
        checkBesideWindow(window, path);
        return Opening::Opened;
    }

    if (!problems.isEmpty() && !goOnWithDamage(window, path, problems)) {
        closeDefaultConnection();
        return Opening::Refused;
    }
    // The schema is brought up to date before anything else reads it; a
    // file the upgrade could not finish is not worked on.
    Compatibility compatibility;
    if (!compatibility.upgrade()) {
        closeDefaultConnection();
        return Opening::Refused;
    }
    OpenedDatabase::prepareConnection(QSqlDatabase::database());
    prepareTables();
    return Opening::Opened;
}

bool UserDatabase::goOnWithDamage(QWidget *parent, const QString &path, const QString &problems)
{
    QStringList lines = problems.split(QLatin1Char('\n'));
    if (lines.size() > ShownProblems) {
        lines = lines.mid(0, ShownProblems);
        lines.append(QStringLiteral("…"));
    }
    Message::Request request;
    request.icon = QMessageBox::Warning;
    request.textFormat = Qt::PlainText;
    request.buttons = QMessageBox::Yes | QMessageBox::No;
    request.defaultButton = QMessageBox::No;
    request.text = QStringLiteral("Baza danych „%1” jest uszkodzona:\n%2\n\n")
                           .arg(shownPath(path), lines.join(QLatin1Char('\n')))
            + backupCopiesText()
            + QStringLiteral("\n\nCzy mimo to pracować na tej bazie danych i odczytać z niej to, "
                             "co się da? Przed dalszą pracą zostanie zapisana jej kopia. „Nie” "
                             "wraca do wyboru użytkownika.");
    if (Message::show(parent, request) != QMessageBox::Yes)
        return false;

    // Whatever the work writes from here on, the file as it was is kept.
    // A large file takes seconds to copy and to check: the user sees how far
    // each got.
    QString failure;
    QString copy;
    {
        constexpr qint64 Step = 1024 * 1024;
        StepProgress progress(int(QFileInfo(path).size() / Step) + 1);
        qint64 written = 0;
        progress.show(0, QStringLiteral("Zapisywanie kopii bazy danych…"));
        copy = BackupCopy::make(path, QStringLiteral("damaged"), currentOwner(), &failure,
                                [&progress, &written](qint64 bytes) {
                                    written += bytes;
                                    progress.show(int(written / Step),
                                                  QStringLiteral("Zapisywanie kopii bazy danych…"));
                                });
    }
    if (copy.isEmpty()) {
        tell(parent, QMessageBox::Critical,
             QStringLiteral("Nie udało się zapisać kopii uszkodzonej bazy danych „%1” w katalogu "
                            "„%2”. %3 Program nie będzie pracował na tej bazie danych.")
                     .arg(shownPath(path), shownPath(QStringLiteral("backup")), failure));
        return false;
    }
    // The tables on damaged pages: the documents that read one are not made.
    QStringList damaged;
    {
        std::unique_ptr<StepProgress> progress;
        damaged = DatabaseFile::damagedTables(path, [&progress](int checked, int tables) {
            if (!progress)
                progress = std::make_unique<StepProgress>(tables);
            progress->show(checked, QStringLiteral("Sprawdzanie tabel bazy danych…"));
        });
    }
    DamagedTables::set(path, damaged);
    tell(parent, QMessageBox::Information,
         QStringLiteral("Kopię uszkodzonej bazy danych zapisano w pliku „%1”.").arg(shownPath(copy)));
    return true;
}
