#include "startup/DatabaseCheck.h"
#include "startup/Startup.h"
#include "startup/UserDatabase.h"

#include "compatibility/Compatibility.h"

#include "BackupCopy.h"
#include "CheckedDatabase.h"
#include "ConnectionHook.h"
#include "DamagedTables.h"
#include "DatabaseHold.h"
#include "FixedToday.h"
#include "MessageAnswers.h"
#include "ProgramDirectory.h"
#include "SqliteHandle.h"
#include "TestDatabase.h"
#include "SystemLocale.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "TestUser.h"
#include "Unprivileged.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QWidget>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

const QString DatabaseFile = QStringLiteral("databases/user_1.db");

QByteArray checksum(const QString &path)
{
    return QCryptographicHash::hash(TestFiles::contents(path), QCryptographicHash::Sha1);
}

// Overwrites one page in the middle of the file with garbage: the root page
// of the fee rates, a table that nothing reads while the file is opened.
bool damage(const QString &path)
{
    const int page = TestDatabase::onFile(path, {QStringLiteral("SELECT rootpage FROM sqlite_master "
                                                  "WHERE name='waste_prices'")}).toInt();
    const int pageSize = TestDatabase::onFile(path, {QStringLiteral("PRAGMA page_size")}).toInt();
    QFile file(path);
    if (page < 2 || pageSize == 0 || !file.open(QIODevice::ReadWrite))
        return false;
    QByteArray garbage(pageSize, '\0');
    for (int i = 0; i < pageSize; ++i)
        garbage[i] = char((i * 7919 + 13) % 251);
    return file.seek(qint64(page - 1) * pageSize) && file.write(garbage) == pageSize;
}

// Overwrites the list of tables on the first page, after the file's header,
// with garbage: SQLite reads the header and finds the rest malformed.
bool damageTableList(const QString &path)
{
    const int pageSize = TestDatabase::onFile(path, {QStringLiteral("PRAGMA page_size")}).toInt();
    QFile file(path);
    if (pageSize <= 100 || !file.open(QIODevice::ReadWrite) || !file.seek(100))
        return false;
    QByteArray garbage(pageSize - 100, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919 + 13) % 251);
    return file.write(garbage) == garbage.size();
}

// The exit code of runUntilAnswered() where the answer did not end the loop.
constexpr int AnsweredExitCode = 7;

// Runs the event loop until the check has been answered: its exit code, the
// answer's (the restart) or AnsweredExitCode; -1 where nothing ended it.
int runUntilAnswered(DatabaseCheck *check)
{
    QTimer goOn;
    goOn.setSingleShot(true);
    QObject::connect(&goOn, &QTimer::timeout, [] { QCoreApplication::exit(AnsweredExitCode); });
    QObject::connect(check, &DatabaseCheck::finished, &goOn, [&goOn] { goOn.start(0); });
    QTimer guard;
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    guard.start(20000);
    return QCoreApplication::exec();
}

// Counts the tables the statements prepared on a connection read while it
// lives, and those read while `early` says so.
class TableReads
{
public:
    TableReads(const QSqlDatabase &database, const std::function<bool()> &early)
        : m_reads(std::make_shared<Reads>(early))
        , m_hook(database, &TableReads::authorize, m_reads)
    {
    }
    TableReads(const TableReads &) = delete;
    TableReads &operator=(const TableReads &) = delete;

    int count() const { return m_reads->reads; }
    int early() const { return m_reads->earlyReads; }

private:
    // What the authorizer counts in, shared with it (ConnectionHook).
    struct Reads
    {
        explicit Reads(const std::function<bool()> &early) : early(early) {}
        std::function<bool()> early;
        int reads = 0;
        int earlyReads = 0;
    };

    static int authorize(void *context, int action, const char *table, const char *, const char *, const char *)
    {
        auto *reads = static_cast<Reads *>(context);
        if (action == SQLITE_READ && table && qstrncmp(table, "sqlite_", 7) != 0) {
            ++reads->reads;
            if (reads->early())
                ++reads->earlyReads;
        }
        return SQLITE_OK;
    }

    std::shared_ptr<Reads> m_reads;
    ConnectionHook m_hook;
};

} // namespace

class tst_UserDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QVERIFY(m_fixtures.isValid());
        ProgramDirectory::setPath(m_root.filePath(QStringLiteral("program")));

        // A database of the current version, upgraded once for all tests.
        prepareUser(dataPath());
        QVERIFY(QFile::copy(templateFile(), DatabaseFile));
        QFile::setPermissions(DatabaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        MessageAnswers answers;
        {
            QWidget window;
            QVERIFY(UserDatabase::open(&window));
        }
        QVERIFY(answers.asked().isEmpty());
        closeDatabase();
        QVERIFY(QFile::copy(DatabaseFile, currentFile()));
    }

    void init()
    {
        prepareUser(dataPath());
        QDir(ProgramDirectory::path()).removeRecursively();
        QVERIFY(QDir().mkpath(ProgramDirectory::path()));
    }

    void cleanup() { closeDatabase(); }

    void aFileNotToBeWorkedOnIsLeftAsItWas_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("told");

        QTest::newRow("a zero-byte file") << "empty" << false << "plik jest pusty";
        QTest::newRow("a text file") << "text" << false << "plik nie jest bazą danych.";
        QTest::newRow("a database of another program")
                << "foreign" << false << "plik nie zawiera tabel programu";
        QTest::newRow("the program's tables without the version record")
                << "no version" << false << "brak zapisu wersji bazy danych";
        QTest::newRow("some of the program's tables") << "some tables" << false
                                                      << "brak tabel programu: owners, wastes";
        // Not even the list of its tables can be read.
        QTest::newRow("a damaged list of tables") << "damaged tables" << false
                                                  << "jest uszkodzona: nie da się odczytać nawet spisu";
        // Checked before its upgrade; the user chooses not to go on.
        QTest::newRow("a damaged page, upgrade due") << "damaged" << false << "jest uszkodzona:";
        // Checked beside the window; told once the event loop runs.
        QTest::newRow("a damaged page, current version")
                << "damaged current" << true << "jest uszkodzona:";
        // Opened for reading, since nothing needs writing to open it.
        QTest::newRow("a read-only file") << "read-only" << true << "jest tylko do odczytu";
    }

    void aFileNotToBeWorkedOnIsLeftAsItWas()
    {
        QFETCH(QString, kind);
        QFETCH(bool, opened);
        QFETCH(QString, told);

        QVERIFY(makeFile(kind));
        const QByteArray before = checksum(DatabaseFile);
        const QStringList files = TestFiles::tree(m_root.path());

        MessageAnswers answers(QMessageBox::No);
        {
            std::optional<Unprivileged> user;
            if (kind == QLatin1String("read-only")) {
                user.emplace(QStringList({QSettings().fileName(),
                                          QFileInfo(DatabaseFile).absoluteFilePath()}));
                if (!user->permissionsBind())
                    QSKIP("File permissions do not bind the superuser here.");
            }
            QWidget window;
            QCOMPARE(UserDatabase::open(&window), opened);
            QCOMPARE(QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen(), opened);
            if (opened) {
                auto *check = window.findChild<DatabaseCheck *>();
                QVERIFY(check);
                QTRY_VERIFY(check->isFinished());
            }
        }

        QCOMPARE(answers.asked().size(), 1);
        const Message::Request request = answers.asked().first();
        QCOMPARE(request.title, QStringLiteral("Uwaga"));
        QCOMPARE(request.textFormat, Qt::PlainText);
        QVERIFY2(request.text.contains(told), qPrintable(request.text));
        const QString shownFile = QDir::toNativeSeparators(QFileInfo(DatabaseFile).absoluteFilePath());
        QVERIFY2(request.text.contains(QStringLiteral("„%1”").arg(shownFile)), qPrintable(request.text));
        if (!opened || kind.startsWith(QLatin1String("damaged"))) {
            // Where the copies are.
            const QString backup = QDir::toNativeSeparators(QFileInfo(QStringLiteral("backup"))
                                                                    .absoluteFilePath());
            QVERIFY2(request.text.contains(QStringLiteral("„%1”").arg(backup)), qPrintable(request.text));
        }

        // The file keeps its bytes, and nothing is made anywhere: no journal,
        // no copy, no database in its place.
        QCOMPARE(checksum(DatabaseFile), before);
        QCOMPARE(TestFiles::tree(m_root.path()), files);
    }

    // The copy named is the newest of this user's own data: never another
    // user's, nor the template the user's database was made from.
    void theDamageReportNamesTheUsersNewestCopy()
    {
        QVERIFY(QFile::copy(currentFile(), DatabaseFile));
        QVERIFY(damage(DatabaseFile));
        const BackupCopy::Owner administrator{ QStringLiteral("user_1"),
                                               QStringLiteral("Administrator") };
        const QDateTime now = QDateTime::currentDateTime();
        const auto copy = [&now](const char *name, const QByteArray &contents,
                                 const BackupCopy::Owner &owner, int age) {
            const QString path = QStringLiteral("backup/") + QLatin1String(name);
            QFile file(path);
            return TestFiles::write(path, contents) && file.open(QIODevice::ReadWrite)
                    && file.setFileTime(now.addSecs(age), QFileDevice::FileModificationTime)
                    && BackupCopy::writeNote(path, DatabaseFile, owner);
        };
        QVERIFY(copy("compatibility_20240130_1.db", "older", administrator, -60));
        QVERIFY(copy("removed_20240131_1.db", "the user's", administrator, -30));
        // Newer: the first start's copy of the template, another user's copy.
        QVERIFY(copy("compatibility_20240131_1.db", TestFiles::contents(templateFile()),
                     administrator, -10));
        QVERIFY(copy("removed_20240131_2.db", "another user's",
                     { QStringLiteral("user_2"), QStringLiteral("Magazyn") }, -5));

        MessageAnswers answers;
        QVERIFY(!UserDatabase::goOnWithDamage(nullptr, DatabaseFile, QStringLiteral(
                "Page 23: btree page has bad flags\nPage 24: one\nPage 25: two\nPage 26: three")));
        const QString text = answers.texts().value(0);
        QVERIFY2(text.contains(QStringLiteral("Najnowsza kopia danych tego użytkownika: „%1”.")
                                       .arg(QDir::toNativeSeparators(QFileInfo(QStringLiteral(
                                               "backup/removed_20240131_1.db")).absoluteFilePath()))),
                 qPrintable(text));
        // The first lines of the report; the debug log has them all.
        QVERIFY(text.contains(QStringLiteral("Page 25: two\n…")));
        QVERIFY(!text.contains(QStringLiteral("three")));
        QCOMPARE(answers.asked().first().buttons, QMessageBox::Yes | QMessageBox::No);

        // Without a copy of the user's own data, the folder alone is named.
        QVERIFY(QFile::remove(QStringLiteral("backup/removed_20240131_1.db")));
        QVERIFY(QFile::remove(QStringLiteral("backup/compatibility_20240130_1.db")));
        answers.clear();
        QVERIFY(!UserDatabase::goOnWithDamage(nullptr, DatabaseFile, QStringLiteral("Page 23")));
        QVERIFY2(answers.texts().value(0).contains(
                         QStringLiteral("Nie ma w nim jeszcze kopii danych tego użytkownika.")),
                 qPrintable(answers.texts().value(0)));
    }

    // Going on with a damaged file keeps it as it was: its copy is in backup
    // before anything writes to it, and the user is told where; without the
    // copy nothing is worked on.
    void goingOnWithADamagedFileCopiesItFirst_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("copyPossible");
        // The C library's locale of the user: the reason is Polish in any.
        QTest::addColumn<QByteArray>("locale");
        const QByteArray polish("pl_PL.UTF-8");
        QTest::newRow("upgrade due") << "damaged" << true << polish;
        QTest::newRow("found beside the window") << "damaged current" << true << polish;
        QTest::newRow("no folder for the copy") << "damaged" << false << polish;
        QTest::newRow("no folder for the copy, C.UTF-8") << "damaged" << false << QByteArray("C.UTF-8");
    }

    void goingOnWithADamagedFileCopiesItFirst()
    {
        QFETCH(QString, kind);
        QFETCH(bool, copyPossible);
        QFETCH(QByteArray, locale);
        const SystemLocale systemLocale(locale);
        QVERIFY2(systemLocale.isSet(), locale.constData());
        QVERIFY(makeFile(kind));
        const QByteArray before = TestFiles::contents(DatabaseFile);
        if (!copyPossible) {
            QVERIFY(QDir(QStringLiteral("backup")).removeRecursively());
            QVERIFY(TestFiles::write(QStringLiteral("backup"), "no folder"));
        }
        FixedToday today(QDate(2024, 1, 31));
        MessageAnswers answers(QMessageBox::Yes);
        QWidget window;
        // An upgrade of the damaged file may fail after the copy; the file is
        // not opened then either.
        const bool opened = UserDatabase::open(&window);
        if (!copyPossible)
            QVERIFY(!opened);
        if (auto *check = window.findChild<DatabaseCheck *>())
            QTRY_VERIFY(check->isFinished());
        QTRY_VERIFY(answers.asked().size() >= 2);
        QVERIFY(answers.texts().at(0).contains(QStringLiteral("jest uszkodzona")));
        const QString copy = QStringLiteral("backup/damaged_20240131_1.db");
        if (!copyPossible) {
            QCOMPARE(answers.asked().at(1).icon, QMessageBox::Critical);
            QVERIFY(answers.texts().at(1).startsWith(QStringLiteral(
                    "Nie udało się zapisać kopii uszkodzonej bazy danych")));
            // The system's reason, in Polish.
            QVERIFY2(answers.texts().at(1).contains(
                             QStringLiteral("Błąd zapisu: część ścieżki nie jest katalogiem.")),
                     qPrintable(answers.texts().at(1)));
            QCOMPARE(TestFiles::contents(DatabaseFile), before);
            return;
        }
        QCOMPARE(answers.texts().at(1),
                 QStringLiteral("Kopię uszkodzonej bazy danych zapisano w pliku „%1”.")
                         .arg(QDir::toNativeSeparators(QFileInfo(copy).absoluteFilePath())));
        QCOMPARE(TestFiles::contents(copy), before);
        QCOMPARE(BackupCopy::owner(copy).key, QStringLiteral("user_1"));
        // The documents that read the table on the damaged page are not made.
        QCOMPARE(DamagedTables::of(DatabaseFile), QStringList{QStringLiteral("waste_prices")});
        // The work goes on on the file itself.
        if (opened)
            QVERIFY(QSqlQuery().exec(QStringLiteral("INSERT INTO owners(name) VALUES ('Nowy')")));
        QCOMPARE(TestFiles::contents(copy), before);
    }

    void aDamagedFileFoundBesideTheWindowMaySendTheUserBack_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("going on") << int(QMessageBox::Yes) << AnsweredExitCode;
        QTest::newRow("back to the choice of user") << int(QMessageBox::No)
                                                    << Startup::RestartExitCode;
    }

    void aDamagedFileFoundBesideTheWindowMaySendTheUserBack()
    {
        QFETCH(int, answer);
        QFETCH(int, exitCode);

        QVERIFY(QFile::copy(currentFile(), DatabaseFile));
        QVERIFY(damage(DatabaseFile));
        MessageAnswers answers{QMessageBox::StandardButton(answer)};
        QWidget window;
        QVERIFY(UserDatabase::open(&window));
        // Nothing is told before the event loop runs.
        QVERIFY(answers.asked().isEmpty());
        auto *check = window.findChild<DatabaseCheck *>();
        QVERIFY(check);
        QCOMPARE(runUntilAnswered(check), exitCode);
        // Going on, the user is told where the copy of the file is.
        QCOMPARE(answers.asked().size(), exitCode == Startup::RestartExitCode ? 1 : 2);
        QVERIFY(answers.texts().first().contains(QStringLiteral("jest uszkodzona")));
    }

    // Nothing reads the tables of a file whose check runs beside the window
    // until the check has answered: the reads the window asks for meanwhile
    // (its page, its lists) wait, and with "Tak" run once the copy is made
    // and the damaged tables are marked, so that a table cut short is read
    // as damaged, never shown short as if whole; with "Nie" none runs. An
    // authorizer on the connection counts every table a statement reads.
    void nothingReadsTheTablesBeforeTheCheckHasAnswered_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Tak") << int(QMessageBox::Yes);
        QTest::newRow("Nie") << int(QMessageBox::No);
    }

    void nothingReadsTheTablesBeforeTheCheckHasAnswered()
    {
        QFETCH(int, answer);
        QVERIFY(QFile::copy(currentFile(), DatabaseFile));
        QVERIFY(damage(DatabaseFile));
        MessageAnswers answers{QMessageBox::StandardButton(answer)};
        QWidget window;
        QVERIFY(UserDatabase::open(&window));
        QVERIFY(CheckedDatabase::isChecking());
        // Until the question is asked, the check has not answered.
        TableReads reads(QSqlDatabase::database(),
                         [&answers] { return answers.asked().isEmpty(); });

        // What the window reads at its start: the register's list among it.
        bool read = false;
        QStringList markedBefore;
        qsizetype toldBefore = -1;
        int rows = -1;
        CheckedDatabase::afterwards(&window, [&] {
            read = true;
            markedBefore = DamagedTables::of(DatabaseFile);
            toldBefore = answers.asked().size();
            QSqlQuery query;
            if (query.exec(QStringLiteral("SELECT count(*) FROM owners")) && query.next())
                rows = query.value(0).toInt();
        });

        auto *check = window.findChild<DatabaseCheck *>();
        QVERIFY(check);
        const int exitCode = runUntilAnswered(check);
        QVERIFY(!CheckedDatabase::isChecking());
        QCOMPARE(reads.early(), 0);
        if (answer == QMessageBox::No) {
            QCOMPARE(exitCode, Startup::RestartExitCode);
            QVERIFY(!read);
            QCOMPARE(reads.count(), 0);
            return;
        }
        QCOMPARE(exitCode, AnsweredExitCode);
        // The question and the copy were told, the damaged table marked,
        // before the window's first read.
        QVERIFY(read);
        QCOMPARE(toldBefore, 2);
        QCOMPARE(markedBefore, QStringList{QStringLiteral("waste_prices")});
        QVERIFY(rows >= 0);
        QVERIFY(reads.count() > 0);
    }

    // A file another program holds is told as held, never as damaged or as
    // no database, and nothing points the user to the copies in "backup":
    // there is nothing wrong with it. Tried again once the other program
    // has let go, it opens; not tried again, it is left as it was.
    void aDatabaseHeldByAnotherProgramIsNotCalledDamaged_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("tryAgain");
        QTest::newRow("current version, tried again") << "current" << true;
        QTest::newRow("upgrade due, tried again") << "template" << true;
        QTest::newRow("current version, given up") << "current" << false;
    }

    void aDatabaseHeldByAnotherProgramIsNotCalledDamaged()
    {
        QFETCH(QString, kind);
        QFETCH(bool, tryAgain);
        QVERIFY(QFile::copy(kind == QLatin1String("current") ? currentFile() : templateFile(), DatabaseFile));
        QFile::setPermissions(DatabaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QByteArray before = checksum(DatabaseFile);
        const QStringList files = TestFiles::tree(m_root.path());

        DatabaseHold hold(DatabaseFile, 60000);
        QVERIFY(hold.held());
        // The first question is answered while the other program still
        // holds the file: asked again. The second lets it go first.
        QList<Message::Request> asked;
        Message::setResponder([&](const Message::Request &request) {
            asked.append(request);
            if (asked.size() == 1)
                return QMessageBox::Yes;
            if (!tryAgain)
                return QMessageBox::No;
            hold.release();
            return QMessageBox::Yes;
        });
        bool opened = false;
        {
            QWidget window;
            opened = UserDatabase::open(&window);
            if (auto *check = window.findChild<DatabaseCheck *>())
                QTRY_VERIFY(check->isFinished());
        }
        MessageAnswers::failUnanswered();
        hold.release();

        QCOMPARE(opened, tryAgain);
        QCOMPARE(QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen(), tryAgain);
        QCOMPARE(asked.size(), 2);
        for (const Message::Request &request : std::as_const(asked)) {
            QCOMPARE(request.title, QStringLiteral("Uwaga"));
            QCOMPARE(request.buttons, QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(request.textFormat, Qt::PlainText);
            QCOMPARE(request.text,
                     QStringLiteral("Nie można teraz otworzyć bazy danych „%1”. Baza danych jest zajęta "
                                    "przez inny program (na przykład wykonujący kopię zapasową). "
                                    "Spróbuj ponownie, gdy tamten program skończy z niej korzystać. "
                                    "Program niczego w niej nie zmienił.\n\nCzy spróbować ponownie? "
                                    "„Nie” wraca do wyboru użytkownika.")
                             .arg(QDir::toNativeSeparators(QFileInfo(DatabaseFile).absoluteFilePath())));
        }
        if (tryAgain) {
            QCOMPARE(version(), Compatibility::CurrentVersion);
            return;
        }
        closeDatabase();
        QCOMPARE(checksum(DatabaseFile), before);
        QCOMPARE(TestFiles::tree(m_root.path()), files);
    }

    // The check beside the window that finds the file held by another
    // program has found no damage: it reports none.
    void aCheckThatFindsTheFileHeldFindsNoDamage()
    {
        QVERIFY(QFile::copy(currentFile(), DatabaseFile));
        DatabaseHold hold(DatabaseFile, 60000);
        QVERIFY(hold.held());
        DatabaseCheck check(DatabaseFile);
        QSignalSpy finished(&check, &DatabaseCheck::finished);
        check.start();
        QVERIFY(finished.wait(30000));
        hold.release();
        QCOMPARE(finished.first().first().toString(), QString());
        QVERIFY(check.wasHeld());
    }

    void aSoundFileIsCheckedWithoutAWord()
    {
        QVERIFY(QFile::copy(currentFile(), DatabaseFile));
        QFile::setPermissions(DatabaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        MessageAnswers answers;
        QWidget window;
        QVERIFY(UserDatabase::open(&window));
        auto *check = window.findChild<DatabaseCheck *>();
        QVERIFY(check);
        QSignalSpy finished(check, &DatabaseCheck::finished);
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().first().toString(), QString());
        QVERIFY(answers.asked().isEmpty());
        // The window works on the file meanwhile and after.
        QVERIFY(QSqlQuery().exec(QStringLiteral("INSERT INTO owners(name) VALUES ('Nowy')")));
    }

    void aFailedUpgradeIsNotOpenedAndIsRetried()
    {
        // A method of the user's own under the id that an upgrade step gives
        // a method of its own: the step from "5.8.4" fails at its last
        // statement, after it has made two tables.
        QVERIFY(QFile::copy(templateFile(), DatabaseFile));
        QFile::setPermissions(DatabaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        TestDatabase::onFile(DatabaseFile, {QStringLiteral("INSERT INTO neutralization_methods(id, name) "
                                             "VALUES (99, 'Własna metoda')")});
        FixedToday today(QDate(2024, 1, 31));
        MessageAnswers answers;
        const auto attempt = [] {
            QWidget window;
            return UserDatabase::open(&window);
        };

        QVERIFY(!attempt());
        // No connection stays on the file.
        QVERIFY(!QSqlDatabase::contains(QSqlDatabase::defaultConnection));
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY2(answers.texts().first().startsWith(QStringLiteral(
                         "Aktualizacja bazy danych z wersji 5.8.4 do wersji 5.9.2 nie powiodła się:\n"
                         "Wiersz tabeli „neutralization_methods” o kluczu id = 99 jest już w bazie "
                         "danych z wartościami (99, 'Własna metoda',")),
                 qPrintable(answers.texts().first()));
        // Steps before it stay; the user learns where the copy is and that
        // another user's database can be opened.
        QVERIFY(answers.texts().first().contains(QStringLiteral("pozostała w wersji 5.8.4, do której "
                                                                "doprowadziły ją wcześniejsze kroki")));
        QVERIFY(answers.texts().first().contains(QStringLiteral("Kopia bazy danych sprzed aktualizacji "
                                                                "(w wersji 5.0.3)")));
        QVERIFY(answers.texts().first().contains(QStringLiteral("jako inny użytkownik")));
        QCOMPARE(version(), QStringLiteral("5.8.4"));
        QCOMPARE(TestDatabase::onFile(DatabaseFile, {QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE "
                                                      "name IN ('favorite_name', "
                                                      "'storage_purpose_types')")}).toInt(), 0);
        QCOMPARE(backupCopies(), QStringList(QStringLiteral("compatibility_20240131_1.db")));

        // The next start from "5.8.4" copies the file once; starts that find
        // it unchanged keep that copy.
        QVERIFY(!attempt());
        QVERIFY(!attempt());
        QCOMPARE(answers.asked().size(), 3);
        // A start that stops at its first step has changed nothing.
        QVERIFY(answers.texts().last().contains(QStringLiteral("Baza danych nie została zmieniona: "
                                                               "pozostała w wersji 5.8.4")));
        QCOMPARE(backupCopies(), QStringList({QStringLiteral("compatibility_20240131_1.db"),
                                              QStringLiteral("compatibility_20240131_2.db")}));
        QCOMPARE(version(), QStringLiteral("5.8.4"));

        // With the fault gone the start goes on from "5.8.4".
        TestDatabase::onFile(DatabaseFile, {QStringLiteral("UPDATE neutralization_methods SET id=1099 WHERE id=99")});
        QVERIFY(attempt());
        QCOMPARE(answers.asked().size(), 3);
        QCOMPARE(version(), Compatibility::CurrentVersion);
        QCOMPARE(backupCopies().size(), 3);
    }

private:
    static QString templateFile() { return Session::templateDatabase(); }

    QString dataPath() const { return m_root.filePath(QStringLiteral("data")); }
    QString currentFile() const { return m_fixtures.filePath(QStringLiteral("current.db")); }

    static void closeDatabase()
    {
        QSqlDatabase::database(QSqlDatabase::defaultConnection, false).close();
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    static QString version()
    {
        return TestDatabase::onFile(DatabaseFile, {QStringLiteral("SELECT value FROM details WHERE name='version'")})
                .toString();
    }

    static QStringList backupCopies()
    {
        return QDir(QStringLiteral("backup")).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
    }

    // Makes the user's database file of the kind the rows name.
    bool makeFile(const QString &kind) const
    {
        if (kind == QLatin1String("empty"))
            return TestFiles::write(DatabaseFile, QByteArray());
        if (kind == QLatin1String("text"))
            return TestFiles::write(DatabaseFile, "Zwykły tekst, nie baza danych.\n");
        if (kind == QLatin1String("foreign")) {
            TestDatabase::onFile(DatabaseFile, {QStringLiteral("CREATE TABLE notes (id INTEGER, text TEXT)"),
                                  QStringLiteral("INSERT INTO notes VALUES (1, 'cudze')")});
            return QFile::exists(DatabaseFile);
        }
        const bool current = kind == QLatin1String("damaged current") || kind == QLatin1String("read-only");
        if (!QFile::copy(current ? currentFile() : templateFile(), DatabaseFile)
                || !QFile::setPermissions(DatabaseFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return false;
        if (kind == QLatin1String("no version"))
            TestDatabase::onFile(DatabaseFile, {QStringLiteral("DELETE FROM details WHERE name='version'")});
        if (kind == QLatin1String("some tables"))
            TestDatabase::onFile(DatabaseFile, {QStringLiteral("DROP TABLE wastes"), QStringLiteral("DROP TABLE owners")});
        if (kind == QLatin1String("damaged tables"))
            return damageTableList(DatabaseFile);
        if (kind.startsWith(QLatin1String("damaged")))
            return damage(DatabaseFile);
        if (kind == QLatin1String("read-only"))
            return QFile::setPermissions(DatabaseFile, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                                               | QFileDevice::ReadOther);
        return true;
    }

    QTemporaryDir m_root;
    QTemporaryDir m_fixtures;
};

VESTRANO_TEST_MAIN(tst_UserDatabase)
#include "tst_userdatabase.moc"
