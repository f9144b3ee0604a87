/*
 * Tests the one Session object of the process: its sharing between threads, the adding of users
 * with their database files, and the reading of a user's settings. Before each test the
 * installation in a temporary folder is reset, and paths such as "databases/user_2.db" are
 * relative to the working directory. The Session object itself lives on from test to test, so a
 * test sets the user and the values it relies on. Settings are written through UserSettings and
 * reach the object when its init() is called.
 */
#include "Session.h"
#include "Settings.h"
#include "UserSettings.h"

#include "Installation.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

class tst_Session : public QObject
{
    Q_OBJECT

private slots:
    // This is Qt Test's hook before each test, not Session::init().
    void init()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(Installation::reset(m_data.path()));
    }

    void instanceIsOneObject()
    {
        QCOMPARE(&Session::instance(), &Session::instance());
    }

    // Threads that ask for the object at once all get the one object, and
    // a thread that reads the temporaries and the user while another writes
    // them reads whole values (run in the thread sanitizer's tree as well).
    void instanceAndStateFromManyThreads()
    {
        std::atomic<bool> go{false};
        std::vector<Session *> seen(8, nullptr);
        std::atomic<int> torn{0};
        std::vector<std::unique_ptr<QThread>> threads;
        // The vector has its full size before the threads start, so each thread writes a slot of
        // its own and nothing is moved under it.
        for (int i = 0; i < int(seen.size()); ++i) {
            threads.emplace_back(QThread::create([&go, &seen, &torn, i] {
                while (!go.load())
                    QThread::yieldCurrentThread();
                seen[i] = &Session::instance();
                for (int n = 0; n < 2000; ++n) {
                    // An invalid value is right as long as the main thread has not set the key; a
                    // later one must begin as written below.
                    const QVariant value = seen[i]->temp(QStringLiteral("key"));
                    if (value.isValid() && !value.toString().startsWith(QLatin1String("value ")))
                        ++torn;
                    // The two calls may see different users, which does no harm: the writer below
                    // never sets an empty one.
                    if (!seen[i]->user().isEmpty() && !seen[i]->user().startsWith(QLatin1String("user_")))
                        ++torn;
                }
            }));
            threads.back()->start();
        }
        go = true;
        Session *const main = &Session::instance();
        for (int n = 0; n < 2000; ++n) {
            main->setTemp(QStringLiteral("key"), QStringLiteral("value %1").arg(n));
            // 97 further keys make the store grow while the other threads look up "key" in it.
            main->setTemp(QStringLiteral("other %1").arg(n % 97), n);
            main->setUser(QStringLiteral("user_%1").arg(n % 5));
        }
        // The limit of a minute turns a deadlock into a failure. After the wait, seen can be read
        // without a lock.
        for (const auto &thread : threads)
            QVERIFY(thread->wait(60000));
        for (Session *instance : seen)
            QCOMPARE(instance, main);
        QCOMPARE(torn.load(), 0);
    }

    // With user_1 and user_3 taken, the gap at 2 is filled before 4 is used. Adding a user does
    // not switch to it.
    void addUserTakesTheFirstFreeKey()
    {
        UserSettings(QStringLiteral("user_1")).setName(QStringLiteral("A"));
        UserSettings(QStringLiteral("user_3")).setName(QStringLiteral("C"));
        // A group of another form does not count.
        UserSettings(QStringLiteral("admin")).setName(QStringLiteral("X"));
        Session::instance().setUser(QStringLiteral("user_1"));

        const QString key = Session::instance().addUser(QStringLiteral("Nowy użytkownik"));
        QCOMPARE(key, QStringLiteral("user_2"));
        QCOMPARE(Session::instance().user(), QStringLiteral("user_1"));

        const UserSettings user(key);
        QCOMPARE(user.name(), QStringLiteral("Nowy użytkownik"));
        QCOMPARE(user.database(), QStringLiteral("databases/user_2.db"));

        QFile copy(QStringLiteral("databases/user_2.db"));
        QFile source(Session::templateDatabase());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), source.readAll());
        // Qt also reports the rights of the current user and of execution, so the mask keeps just
        // read and write of owner, group and others. The copy must be closed to the last two,
        // whatever the template allows.
        QCOMPARE(copy.permissions() & (QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // No user is stored, yet the file of user_1 exists: the key is passed over, since copying the
    // template there would destroy the file's data.
    void addUserSkipsAStrayDatabaseFile()
    {
        QFile stray(QStringLiteral("databases/user_1.db"));
        QVERIFY(stray.open(QIODevice::WriteOnly));
        stray.write("keep me");
        stray.close();

        QCOMPARE(Session::instance().addUser(QStringLiteral("Administrator")), QStringLiteral("user_2"));
        QVERIFY(stray.open(QIODevice::ReadOnly));
        QCOMPARE(stray.readAll(), QByteArray("keep me"));
    }

    // Without its folder the database cannot be copied. The empty key tells the failure, and no
    // user without a database may stay in the settings.
    void addUserThatCannotWriteStoresNothing()
    {
        QVERIFY(QDir(QStringLiteral("databases")).removeRecursively());
        QCOMPARE(Session::instance().addUser(QStringLiteral("Administrator")), QString());
        Settings settings;
        settings.beginGroup(QStringLiteral("users"));
        QVERIFY(settings.childGroups().isEmpty());
    }

    // init() reads the user's settings again and clears the mark of unsaved changes, but keeps the
    // temporaries.
    void initReadsTheUsersSettings()
    {
        Session *state = &Session::instance();
        state->setTemp(QStringLiteral("filter_year"), 2019);
        state->setUnsavedChanges(true);
        state->setUser(QStringLiteral("user_1"));
        state->init();
        QCOMPARE(state->precision(), 3);
        QCOMPARE(state->notifications(), false);
        QVERIFY(!state->unsavedChanges());
        QCOMPARE(state->temp(QStringLiteral("filter_year")).toInt(), 2019);
        // Compared by name, so the test also holds where the system has no default printer and
        // both names are empty.
        QCOMPARE(state->currentPrinter().printerName(),
                 QPrinterInfo::printerInfo(QPrinterInfo::defaultPrinterName()).printerName());

        const UserSettings user(QStringLiteral("user_1"));
        user.setPrecision(4);
        user.setNotifications(true);
        user.setPrinter(QStringLiteral("Nie ma takiej drukarki"));
        // The stored values are taken up by another init(). A printer the system does not know
        // gives a null one, not the default.
        state->init();
        QCOMPARE(state->precision(), 4);
        QCOMPARE(state->notifications(), true);
        QVERIFY(state->currentPrinter().isNull());
    }

    void temporaries()
    {
        Session *state = &Session::instance();
        // Needs a key that no other test here sets, as the temporaries outlive a test.
        QVERIFY(!state->temp(QStringLiteral("filter_line")).isValid());
        state->setTemp(QStringLiteral("filter_line"), 3);
        state->setTemp(QStringLiteral("filter_line"), 4);
        QCOMPARE(state->temp(QStringLiteral("filter_line")).toInt(), 4);
    }

private:
    QTemporaryDir m_data;
};

VESTRANO_TEST_MAIN(tst_Session)
#include "tst_session.moc"
