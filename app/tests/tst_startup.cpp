#include "mainwindow/MainWindow.h"
#include "startup/Startup.h"

#include "DataDirectory.h"
#include "FileDialog.h"
#include "MessageAnswers.h"
#include "Session.h"
#include "Settings.h"
#include "UserSettings.h"

#include "InstanceLock.h"
#include "ProgramEnd.h"
#include "WriteFailure.h"

#include "ChildProgram.h"
#include "Installation.h"
#include "OtherProgram.h"
#include "SystemLocale.h"
#include "TestDatabase.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "Unprivileged.h"

#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWizard>

#include <csignal>
#include <functional>

namespace {

// Handles the modal dialogs of the start-up in the order they appear: each
// action gets the next dialog shown. Records the class of every dialog seen.
class DialogScript : public QObject
{
public:
    using Action = std::function<void(QWidget *)>;

    explicit DialogScript(const QList<Action> &actions)
        : m_actions(actions)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *dialog = QApplication::activeModalWidget();
            // An upgrade's progress is shown while the start goes on by itself.
            if (!dialog || dialog == m_last || m_actions.isEmpty()
                    || qobject_cast<QProgressDialog *>(dialog))
                return;
            m_last = dialog;
            m_seen.append(QString::fromLatin1(dialog->metaObject()->className()));
            m_actions.takeFirst()(dialog);
        });
        m_timer.start(20);
    }

    QStringList seen() const { return m_seen; }

private:
    QTimer m_timer;
    QList<Action> m_actions;
    QPointer<QWidget> m_last;
    QStringList m_seen;
};

void finishWizard(QWidget *dialog)
{
    auto *wizard = qobject_cast<QWizard *>(dialog);
    QVERIFY(wizard);
    wizard->next();
    wizard->button(QWizard::FinishButton)->click();
}

void cancelWizard(QWidget *dialog)
{
    auto *wizard = qobject_cast<QWizard *>(dialog);
    QVERIFY(wizard);
    wizard->button(QWizard::CancelButton)->click();
}

void pressInChooser(QWidget *dialog, QDialogButtonBox::StandardButton button)
{
    auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    box->button(button)->click();
}

QString settingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/Brovik/Vestrano.conf");
}

void pressOk(QWidget *dialog)
{
    pressInChooser(dialog, QDialogButtonBox::Ok);
}

void pressCancel(QWidget *dialog)
{
    pressInChooser(dialog, QDialogButtonBox::Cancel);
}

// Counts the main windows shown and closes each at once, which ends the
// event loop of the start-up.
class ShownWindows : public QObject
{
public:
    ShownWindows() { qApp->installEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<MainWindow *>(watched)) {
            ++m_count;
            QTimer::singleShot(0, watched, [watched] { static_cast<QWidget *>(watched)->close(); });
        }
        return false;
    }

private:
    int m_count = 0;
};

} // namespace

class tst_Startup : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(Installation::reset(m_data.path()));
    }

    // The wizard shows on an empty store; while it waits, another program
    // sharing the store (its data folder elsewhere) writes its user "Jan"
    // and settings. Cancelling leaves the store byte for byte as it was.
    void cancelledFirstRunLeavesTheStoreAsItWas()
    {
        QByteArray before;
        DialogScript script({ [&before](QWidget *dialog) {
            {
                Settings other;
                other.setValue(QStringLiteral("window/maximized"), true);
                other.setValue(QStringLiteral("users/user_1/name"), QStringLiteral("Jan"));
                other.setValue(QStringLiteral("users/user_1/database"),
                               QStringLiteral("/elsewhere/databases/user_1.db"));
                other.setValue(QStringLiteral("users/user_2/name"), QStringLiteral("Anna"));
                other.setValue(QStringLiteral("users/user_2/database"),
                               QStringLiteral("/elsewhere/databases/user_2.db"));
                other.sync();
            }
            QFile file(settingsFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            before = file.readAll();
            cancelWizard(dialog);
        } });
        Settings settings;
        QVERIFY(!Startup::chooseUser(settings));
        QCOMPARE(script.seen(), QStringList{ QStringLiteral("FirstRun") });
        settings.sync();
        Settings().sync();

        // What is on disk, not what this process still caches.
        QVERIFY(!before.isEmpty());
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QVERIFY(QDir(QStringLiteral("databases")).isEmpty());
    }

    // The data folder went missing (a drive disconnected): the users stay
    // listed, the user is told whose databases are missing and may point
    // at them; no first run, nothing written for a file not chosen.
    void usersWhoseDatabasesAreMissingAreOfferedASearch_data()
    {
        QTest::addColumn<bool>("look");
        QTest::newRow("looked for") << true;
        QTest::newRow("not looked for") << false;
    }

    void usersWhoseDatabasesAreMissingAreOfferedASearch()
    {
        QFETCH(bool, look);
        QVERIFY(installOneUser());
        QVERIFY(Session::instance().addUser(QStringLiteral("Jan")) == QStringLiteral("user_2"));
        // Jan's file is elsewhere now.
        QTemporaryDir moved;
        const QString found = moved.filePath(QStringLiteral("jan.db"));
        QVERIFY(QFile::rename(QStringLiteral("databases/user_2.db"), found));
        QCOMPARE(Startup::usersWithoutDatabase(), QStringList{ QStringLiteral("user_2") });

        MessageAnswers answers(look ? QMessageBox::Yes : QMessageBox::No);
        QStringList asked;
        FileDialog::setResponder([&asked, &found](const FileDialog::Request &request) {
            asked.append(request.caption);
            return found;
        });
        DialogScript script({ pressCancel });
        Settings settings;
        QVERIFY(!Startup::chooseUser(settings));
        FileDialog::setResponder({});

        QCOMPARE(script.seen(), QStringList{ QStringLiteral("Users") });
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        QVERIFY2(answers.texts().first().contains(QStringLiteral("„Jan” (databases/user_2.db)")),
                 qPrintable(answers.texts().first()));
        QVERIFY(!answers.texts().first().contains(QStringLiteral("Administrator")));
        QCOMPARE(asked, look ? QStringList{ QStringLiteral("Baza danych użytkownika „Jan”") }
                             : QStringList());
        QCOMPARE(UserSettings(QStringLiteral("user_2")).name(), QStringLiteral("Jan"));
        QCOMPARE(UserSettings(QStringLiteral("user_2")).database(),
                 look ? found : QStringLiteral("databases/user_2.db"));
        QCOMPARE(UserSettings(QStringLiteral("user_1")).database(),
                 QStringLiteral("databases/user_1.db"));
        QCOMPARE(Startup::usersWithoutDatabase().isEmpty(), look);
    }

    void firstRunThenChooser()
    {
        DialogScript script({ finishWizard, [](QWidget *dialog) {
                                 pressInChooser(dialog, QDialogButtonBox::Ok);
                             } });
        Settings settings;
        QVERIFY(Startup::chooseUser(settings));
        QCOMPARE(script.seen(), (QStringList{ "FirstRun", "Users" }));
        QCOMPARE(Session::instance().user(), QStringLiteral("user_1"));
        QCOMPARE(UserSettings(QStringLiteral("user_1")).name(), QStringLiteral("Administrator"));
        QVERIFY(QFile::exists(QStringLiteral("databases/user_1.db")));
    }

    void chooserCancelledWithAUser()
    {
        QVERIFY(!Session::instance().addUser(QStringLiteral("Administrator")).isEmpty());
        DialogScript script({ [](QWidget *dialog) {
            pressInChooser(dialog, QDialogButtonBox::Cancel);
        } });
        Settings settings;
        QVERIFY(!Startup::chooseUser(settings));
        // No wizard when a user exists, and nothing changes.
        QCOMPARE(script.seen(), QStringList{ QStringLiteral("Users") });
        QVERIFY(Session::instance().user().isEmpty());
        QCOMPARE(UserSettings(QStringLiteral("user_1")).name(), QStringLiteral("Administrator"));
    }

    void anUnusableDataDirectoryEndsTheStart_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("problem");
        // The C library's locale of the user: the cause the system gives is
        // told in Polish in any.
        QTest::addColumn<QByteArray>("locale");
        QTest::newRow("below a file") << "file" << "„%1/file” nie jest katalogiem" << QByteArray("pl_PL.UTF-8");
        QTest::newRow("in a folder that refuses new entries")
                << "locked" << "nie można utworzyć katalogu w „%1/locked”" << QByteArray("pl_PL.UTF-8");
        for (const QByteArray &locale : { QByteArray("pl_PL.UTF-8"), QByteArray("C.UTF-8") }) {
            QTest::addRow("its folder of databases refuses files, %s", locale.constData())
                    << "refusing" << "nie można zapisywać plików w folderze „databases” (brak uprawnień do zapisu)"
                    << locale;
        }
    }

    void anUnusableDataDirectoryEndsTheStart()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, problem);
        QFETCH(QByteArray, locale);
        const SystemLocale systemLocale(locale);
        QVERIFY2(systemLocale.isSet(), locale.constData());

        QTemporaryDir temp;
        const QDir base(temp.path());
        QVERIFY(TestFiles::write(base.filePath(QStringLiteral("file")), "a file"));
        QVERIFY(TestFiles::lockFolder(base.filePath(QStringLiteral("locked"))));
        // The program is started from a folder of its own.
        QTemporaryDir started;
        QVERIFY(QDir::setCurrent(started.path()));
        const QByteArray dataHomeBefore = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(base.filePath(dataHome)));
        const QString dataDirectory = DataDirectory::path();
        const QString databases = dataDirectory + QStringLiteral("/databases");
        if (dataHome == QLatin1String("refusing"))
            QVERIFY(TestFiles::lockFolder(databases));

        MessageAnswers answers;
        DialogScript script({pressOk});
        int code = -1;
        {
            Unprivileged user({dataDirectory});
            if (!user.permissionsBind()) {
                qputenv("XDG_DATA_HOME", dataHomeBefore);
                TestFiles::unlockFolder(base.filePath(QStringLiteral("locked")));
                TestFiles::unlockFolder(databases);
                QSKIP("File permissions do not bind the superuser here.");
            }
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^dlaczego")));
            code = Startup::runSession();
        }
        qputenv("XDG_DATA_HOME", dataHomeBefore);
        TestFiles::unlockFolder(base.filePath(QStringLiteral("locked")));
        TestFiles::unlockFolder(databases);

        QCOMPARE(code, Startup::NoDataDirectoryExitCode);
        // No user is asked for and nothing is written, here or anywhere.
        QVERIFY(script.seen().isEmpty());
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().icon, QMessageBox::Critical);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        const QString text = answers.texts().first();
        QVERIFY2(text.startsWith(QStringLiteral("Nie można użyć katalogu danych programu „%1”: ")
                                         .arg(QDir::toNativeSeparators(dataDirectory))
                                 + (problem.contains(QLatin1String("%1"))
                                            ? problem.arg(QDir::toNativeSeparators(temp.path()))
                                            : problem)),
                 qPrintable(text));
        QCOMPARE(QDir::current().canonicalPath(), QDir(started.path()).canonicalPath());
        QVERIFY(QDir(started.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        QStringList entries{ QStringLiteral("file"), QStringLiteral("locked") };
        if (dataHome == QLatin1String("refusing"))
            entries.append(dataHome);
        QCOMPARE(base.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), entries);
        QVERIFY(QDir(base.filePath(QStringLiteral("locked"))).isEmpty());
        QVERIFY(!QFile::exists(settingsFile()) || Settings().childGroups().isEmpty());
    }

    void aFileThatIsNoUserDatabaseSendsTheUserBackToTheChooser()
    {
        QVERIFY(installOneUser());
        QVERIFY(TestFiles::write(QStringLiteral("databases/user_1.db"), QByteArray()));

        MessageAnswers answers;
        ShownWindows shown;
        QVERIFY(refusedSession());
        QCOMPARE(shown.count(), 0);
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.texts().first().contains(QStringLiteral("plik jest pusty")));
        QCOMPARE(QFileInfo(QStringLiteral("databases/user_1.db")).size(), 0);
    }

    // What an export of the backup program that a stop cut short left, the
    // archive's passing file beside its destination and a snapshot in the
    // temporary folder, goes at the next start of the program.
    void aStartRemovesWhatAStoppedExportLeft()
    {
#ifndef Q_OS_UNIX
        QSKIP("The export is stopped with SIGKILL.");
#endif
        QVERIFY(installOneUser());
        QTemporaryDir elsewhere;
        const auto left = [&elsewhere] {
            return QDir(elsewhere.path()).entryList(QDir::Files)
                    + QDir::temp().entryList({ QStringLiteral("vestrano-snapshot-*") },
                                             QDir::Files | QDir::CaseSensitive);
        };
        {
            QProcess exporting;
            exporting.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            exporting.start(QStringLiteral(BACKUP_EXPORT_KILLER),
                            { QDir::currentPath(), elsewhere.filePath(QStringLiteral("kopia.backup")) });
            QVERIFY(exporting.waitForStarted());
            while (!exporting.canReadLine() && exporting.waitForReadyRead(60000)) {
            }
            const QByteArray told = exporting.readLine();
            exporting.kill();
            exporting.waitForFinished();
            QCOMPARE(told, QByteArray("copying\n"));
        }
        QCOMPARE(left().size(), 2);

        DialogScript script({ pressCancel });
        QCOMPARE(Startup::runSession(), 0);
        QCOMPARE(script.seen(), QStringList{ QStringLiteral("Users") });
        QCOMPARE(left(), QStringList());
    }

    // The built program under a file-size limit (as `ulimit -f` sets it),
    // with the signal dispositions a user's program starts with: a document
    // exported past the limit is a failed write, told with the limit; the
    // program goes on and ends as the user ends it, the earlier file as it
    // was and nothing of the export left.
    void aFileSizeLimitIsToldAndTheProgramGoesOn_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("PDF") << "pdf";
        QTest::newRow("OpenDocument text") << "odt";
    }

    void aFileSizeLimitIsToldAndTheProgramGoesOn()
    {
        // A register whose PDF outgrows the user's database twice over.
        constexpr int Rows = 60000;
        QFETCH(QString, ending);
        QVERIFY(installOneUser());
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("rejestr.") + ending);
        QVERIFY(TestFiles::write(target, EarlierFile));
        // A start without the limit first: the user's database takes its
        // indexes, and the document shows its size.
        const QString whole = folder.filePath(QStringLiteral("whole.") + ending);
        {
            ChildProgram first(QStringLiteral(VESTRANO_PROGRAM));
            first.setDriver(QStringLiteral(DOCUMENT_EXPORT_DRIVER));
            first.setEnvironment(QStringLiteral("VESTRANO_DRIVER_FILE"), whole);
            first.setEnvironment(QStringLiteral("VESTRANO_DRIVER_ROWS"), QString::number(Rows));
            QVERIFY(first.start());
            QVERIFY(first.waitForEnd(240000));
            QVERIFY2(first.lines().contains(QStringLiteral("exported: true")), qPrintable(first.lines().join(QLatin1Char('\n'))));
        }
        const qint64 database = QFileInfo(QStringLiteral("databases/user_1.db")).size();
        const qint64 document = QFileInfo(whole).size();
        QVERIFY(QFile::remove(whole));
        // Room for the database, none for the document (the OpenDocument
        // text's body, in the temporary folder, is larger than its package).
        const qint64 limit = database + 64 * 1024;
        if (ending == QLatin1String("pdf"))
            QVERIFY2(document > limit, qPrintable(QStringLiteral("%1 bytes of database, %2 of document").arg(database).arg(document)));

        ChildProgram program(QStringLiteral(VESTRANO_PROGRAM));
        program.setDriver(QStringLiteral(DOCUMENT_EXPORT_DRIVER));
        program.setEnvironment(QStringLiteral("VESTRANO_DRIVER_FILE"), target);
        program.setEnvironment(QStringLiteral("VESTRANO_DRIVER_ROWS"), QString::number(Rows));
        program.setFileSizeLimit(limit);
        QVERIFY(program.start());
        QVERIFY2(program.waitForEnd(240000), qPrintable(program.lines().join(QLatin1Char('\n'))));
        const QStringList lines = program.lines();
        QVERIFY2(program.endedNormally() && program.exitCode() == 0,
                 qPrintable(program.end() + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))));
        const QString told = QStringLiteral("message: Nie udało się zapisać pliku „%1”. ")
                                     .arg(QDir::toNativeSeparators(target));
        const QRegularExpression reason(
                QStringLiteral("Błąd zapisu: plik przekroczył największy rozmiar, na jaki system pozwala temu "
                               "programowi \\(%1\\)\\.$")
                        .arg(QRegularExpression::escape(WriteFailure::size(limit))));
        const QStringList messages = lines.filter(QRegularExpression(QStringLiteral("^message: ")));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(told) && reason.match(messages.first()).hasMatch(),
                 qPrintable(messages.first()));
        QVERIFY2(lines.contains(QStringLiteral("exported: false")) && lines.contains(QStringLiteral("done")),
                 qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(TestFiles::contents(target), QByteArray(EarlierFile));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ QFileInfo(target).fileName() });
        QCOMPARE(QDir(program.temporaryFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(QDir().entryList({ QStringLiteral("*.files") }, QDir::Files | QDir::Hidden), QStringList());
    }

    // A document export killed at any moment leaves nothing after the next
    // start: the file beside its target, the OpenDocument text's body in the
    // temporary folder and their list are gone, the earlier file as it was.
    void aKilledExportLeavesNothingAfterTheNextStart_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("moment");
        QTest::newRow("PDF, as the export begins") << "pdf" << "listed";
        QTest::newRow("PDF, its file made") << "pdf" << "made";
        QTest::newRow("PDF, sheets written") << "pdf" << "written";
        QTest::newRow("OpenDocument text, its body written") << "odt" << "body";
        QTest::newRow("OpenDocument text, its package written") << "odt" << "written";
    }

    void aKilledExportLeavesNothingAfterTheNextStart()
    {
        QFETCH(QString, ending);
        QFETCH(QString, moment);
        QVERIFY(installOneUser());
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("rejestr.") + ending);
        QVERIFY(TestFiles::write(target, EarlierFile));

        ChildProgram program(QStringLiteral(VESTRANO_PROGRAM));
        program.setDriver(QStringLiteral(DOCUMENT_EXPORT_DRIVER));
        program.setEnvironment(QStringLiteral("VESTRANO_DRIVER_FILE"), target);
        const QDir temporary(program.temporaryFolder());
        const auto left = [&] {
            return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden)
                    + temporary.entryList({ QStringLiteral("vestrano-*") }, QDir::Files | QDir::Hidden)
                    + QDir().entryList({ QStringLiteral("*.files") }, QDir::Files | QDir::Hidden);
        };
        const auto reached = [&] {
            const QFileInfoList beside = QDir(folder.path()).entryInfoList(
                    { QStringLiteral("rejestr.*.vestrano-export-*") }, QDir::Files | QDir::Hidden);
            if (moment == QLatin1String("listed"))
                return QFile::exists(QStringLiteral("document.files"));
            if (moment == QLatin1String("made"))
                return !beside.isEmpty();
            if (moment == QLatin1String("written"))
                return !beside.isEmpty() && beside.first().size() > 0;
            const QFileInfoList body = temporary.entryInfoList({ QStringLiteral("vestrano-body-*") }, QDir::Files);
            return !body.isEmpty() && body.first().size() > 0;
        };
        QVERIFY(program.start());
        QDeadlineTimer deadline(240000);
        while (!reached() && !deadline.hasExpired() && program.lines().filter(QStringLiteral("exported")).isEmpty())
            QThread::usleep(500);
        program.send(SIGKILL);
        QVERIFY(program.waitForEnd(30000));
        QVERIFY2(!program.endedNormally(), qPrintable(program.lines().join(QLatin1Char('\n'))));
        // The moment was met: the export had begun its files.
        QVERIFY2(left().size() > 1, qPrintable(left().join(QLatin1Char(' '))));

        DialogScript script({ pressCancel });
        QCOMPARE(Startup::runSession(), 0);
        QCOMPARE(left(), QStringList{ QFileInfo(target).fileName() });
        QCOMPARE(TestFiles::contents(target), QByteArray(EarlierFile));
    }

    // The program ended by a crash leaves the signal and a backtrace in its
    // log in the data directory, and the next start says so, naming the
    // log.
    void aCrashIsLoggedAndToldAtTheNextStart_data() { ChildProgram::addCrashRows(); }

    void aCrashIsLoggedAndToldAtTheNextStart()
    {
        QFETCH(int, signal);
        QFETCH(QString, name);
        QFETCH(QString, words);
        QVERIFY(installOneUser());
        const QString log = ProgramEnd::logPath(DataDirectory::path(), QStringLiteral("vestrano"));
        {
            // It waits in the user chooser.
            ChildProgram program(QStringLiteral(VESTRANO_PROGRAM));
            QVERIFY(program.start());
            QVERIFY2(program.crashBy(signal), qPrintable(program.end()));
        }
        const QString lack = ChildProgram::lackOfCrashLog(log, signal, name);
        QVERIFY2(lack.isEmpty(), qPrintable(lack));
        const QString logged = QString::fromUtf8(TestFiles::contents(log));

        MessageAnswers answers;
        DialogScript script({ pressCancel });
        QCOMPARE(Startup::runSession(), 0);
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(answers.asked().first().title, QStringLiteral("Uwaga"));
        const QRegularExpressionMatch match = ChildProgram::crashTold(words).match(answers.texts().first());
        QVERIFY(answers.texts().first().startsWith(QStringLiteral("Poprzednie")));
        QVERIFY2(match.hasMatch(), qPrintable(answers.texts().first()));
        // The log named holds that run; the next crash has a log of its own.
        QCOMPARE(QString::fromUtf8(TestFiles::contents(QDir::fromNativeSeparators(match.captured(1)))), logged);
        QVERIFY(!QFile::exists(log));
        answers.clear();
        DialogScript again({ pressCancel });
        QCOMPARE(Startup::runSession(), 0);
        QCOMPARE(answers.asked().size(), 0);
    }

    // A start of the built program on a sound database logs no failure of
    // the database: asking whether a function of its own is installed yet
    // is no failure, and the log holds only what happened.
    void aSoundStartLogsNoDatabaseFailure()
    {
        QVERIFY(installOneUser());
        ChildProgram program(QStringLiteral(VESTRANO_PROGRAM));
        // Started and ended, its main window shown between.
        program.setDriver(QStringLiteral(DOCUMENT_EXPORT_DRIVER));
        program.keepErrorOutput();
        program.setEnvironment(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vestrano.*.debug=true"));
        QVERIFY(program.start());
        QVERIFY(program.waitForEnd(120000));
        const QStringList lines = program.lines();
        QVERIFY2(program.endedNormally() && lines.contains(QStringLiteral("done")),
                 qPrintable(program.end() + QLatin1Char('\n') + lines.join(QLatin1Char('\n'))));
        QCOMPARE(lines.filter(QStringLiteral("database failure")), QStringList());
    }

    void aFailedUpgradeOpensNoWindowAndTheNextStartRetries()
    {
        QVERIFY(installOneUser());
        const QString file = QStringLiteral("databases/user_1.db");
        // A method of the user's own under the id that the step to "5.9.2"
        // gives one of its own.
        TestDatabase::onFile(file, {QStringLiteral("INSERT INTO neutralization_methods(id, name) "
                                                   "VALUES (99, 'Własna metoda')")});
        MessageAnswers answers;
        ShownWindows shown;
        QVERIFY(refusedSession());
        QCOMPARE(shown.count(), 0);
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.texts().first().contains(QStringLiteral("z wersji 5.8.4 do wersji 5.9.2")));
        const QString version = QStringLiteral("SELECT value FROM details WHERE name='version'");
        QCOMPARE(TestDatabase::onFile(file, {version}).toString(), QStringLiteral("5.8.4"));

        TestDatabase::onFile(file, {QStringLiteral("DELETE FROM neutralization_methods WHERE id=99")});
        {
            DialogScript script({pressOk});
            QCOMPARE(Startup::runSession(), 0);
            QCOMPARE(script.seen(), QStringList{"Users"});
        }
        QCOMPARE(shown.count(), 1);
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(TestDatabase::onFile(file, {version}).toString(), QStringLiteral("5.16.2"));
    }

    // The message of a failed upgrade is answered like any other: the
    // upgrade's progress window never stands above it.
    void theUpgradeFailureMessageTakesOk_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("message");
        // The first step fails at once, as on a full disk.
        QTest::newRow("the first step fails") << QStringLiteral("DROP TABLE waste_prices")
                                              << QStringLiteral("z wersji 5.0.3 do wersji 5.0.4");
        QTest::newRow("a later step fails")
                << QStringLiteral("INSERT INTO neutralization_methods(id, name) "
                                  "VALUES (99, 'Własna metoda')")
                << QStringLiteral("z wersji 5.8.4 do wersji 5.9.2");
        QTest::newRow("a version the program does not know")
                << QStringLiteral("UPDATE details SET value='9.9.9' WHERE name='version'")
                << QStringLiteral("„9.9.9”");
    }

    void theUpgradeFailureMessageTakesOk()
    {
        QFETCH(QString, statement);
        QFETCH(QString, message);
        QVERIFY(installOneUser());
        TestDatabase::onFile(QStringLiteral("databases/user_1.db"), {statement});
        ShownWindows shown;
        // The real box: its key and its place among the windows are tried.
        Message::setResponder(Message::Responder());
        const auto answeredAgain = qScopeGuard([] { MessageAnswers::failUnanswered(); });
        bool answered = false;
        QString told;
        DialogScript script({pressOk, [&answered, &told](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(box);
            told = box->text();
            // Long after the progress window would have shown itself.
            QTimer::singleShot(800, box, [box, &answered] {
                QTest::keyClick(box->windowHandle(), Qt::Key_Return);
                answered = !box->isVisible();
                // A box that does not take the key is closed all the same.
                if (!answered)
                    QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
            });
        }, pressCancel});
        QCOMPARE(Startup::runSession(), 0);
        QCOMPARE(script.seen(), (QStringList{"Users", "QMessageBox", "Users"}));
        QVERIFY2(told.contains(message), qPrintable(told));
        QVERIFY(answered);
        QCOMPARE(shown.count(), 0);
    }

    // The program holds its data directory, whatever the temporary folder
    // of either program: a second one is refused with the reason.
    void aSecondProgramOnTheDataDirectoryIsRefused()
    {
        QVERIFY(Installation::reset(DataDirectory::path()));
        QTemporaryDir temp;
        QProcess first;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
        first.setProcessEnvironment(environment);
        first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Its first run waits in its wizard.
        first.start(QStringLiteral(VESTRANO_PROGRAM), QStringList());
        QVERIFY(first.waitForStarted());
        const QString lockFile = DataDirectory::path() + QLatin1Char('/') + InstanceLock::fileName();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockFile), 20000);

        MessageAnswers answers;
        {
            InstanceLock second(InstanceLock::Holder::MainProgram);
            QVERIFY(!Startup::lockDataDirectory(second));
            QCOMPARE(answers.texts(), QStringList{QStringLiteral("Program jest już uruchomiony.")});
            QCOMPARE(answers.asked().first().title, QStringLiteral("Vestrano"));
            QCOMPARE(answers.asked().first().icon, QMessageBox::Information);
        }
        // Killed, it leaves its lock to the next start.
        first.kill();
        QVERIFY(first.waitForFinished());
        QVERIFY(QFile::exists(lockFile));
        {
            InstanceLock next(InstanceLock::Holder::MainProgram);
            QVERIFY(Startup::lockDataDirectory(next));
        }

        answers.clear();
        OtherProgram importing(DataDirectory::path(), QStringLiteral("import"));
        QVERIFY(importing.holds());
        InstanceLock meanwhile(InstanceLock::Holder::MainProgram);
        QVERIFY(!Startup::lockDataDirectory(meanwhile));
        QCOMPARE(answers.texts(), QStringList{QStringLiteral(
                "Program Kopie zapasowe importuje dane do tej instalacji. Uruchom program "
                "Vestrano ponownie po zakończeniu importu.")});
    }

private:
    // What a file of the user's that an export would replace holds.
    static constexpr const char *EarlierFile = "an earlier file";

    // A fresh installation with one user, "Administrator", whose database
    // is a copy of the template.
    static bool installOneUser()
    {
        return Installation::reset(DataDirectory::path())
                && Session::instance().addUser(QStringLiteral("Administrator"))
                == QStringLiteral("user_1");
    }

    // A session in which the user chosen is refused: the chooser comes back
    // and is cancelled, which ends the session with 0.
    static bool refusedSession()
    {
        DialogScript script({pressOk, pressCancel});
        return Startup::runSession() == 0 && script.seen() == QStringList({"Users", "Users"});
    }

    QTemporaryDir m_data;
};

VESTRANO_TEST_MAIN(tst_Startup)
#include "tst_startup.moc"
