/*
 * Tests how settings are stored and read back, both through the plain Settings and through
 * UserSettings and WindowSettings, which work on the same store. Values are mostly written through
 * one object and read through another, so a pass shows they reached the store. A user's values lie
 * under "users/" and the user's key, and the window's lie outside that group. Keys and groups are
 * found whatever their case.
 */
#include "Session.h"
#include "Settings.h"
#include "UserSettings.h"
#include "WindowSettings.h"

#include "TestMain.h"

#include <QPrinterInfo>

class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    // Clears what the test before stored; those that expect defaults, such as userDefaults(),
    // depend on it.
    void init()
    {
        Settings().remove(QString());
    }

    void keysIgnoreCase_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("waste picker") << "waste_alternative" << "waste_Alternative";
        QTest::newRow("storage switch") << "waste_card_alternative_Storage" << "waste_card_alternative_storage";
        QTest::newRow("all upper") << "range_alternative" << "RANGE_ALTERNATIVE";
    }
    // Group and key are both read in another case than written: users/user_1/range_alternative is
    // looked up as Users/USER_1/RANGE_ALTERNATIVE.
    void keysIgnoreCase()
    {
        QFETCH(QString, written);
        QFETCH(QString, read);
        {
            // The writing object ends with this block, before the reading one is made.
            Settings settings;
            settings.beginGroup(QStringLiteral("users/user_1"));
            settings.setValue(written, true);
        }
        Settings settings;
        settings.beginGroup(QStringLiteral("Users"));
        settings.beginGroup(QStringLiteral("USER_1"));
        QCOMPARE(settings.value(read, false).toBool(), true);
        QVERIFY(settings.contains(read));
        // The full path reaches the same entry.
        Settings other;
        QCOMPARE(other.value(QStringLiteral("users/user_1/") + read).toBool(), true);
    }

    // A flag set by its constant is found under its full path in lower case, and by a name in
    // mixed case.
    void flagsWrittenInOneCaseReadInAnother()
    {
        UserSettings(QStringLiteral("user_1")).setFlag(UserSettings::WasteCardAlternativeStorage, true);
        Settings settings;
        QVERIFY(settings.value(QStringLiteral("users/user_1/waste_card_alternative_storage")).toBool());
        QVERIFY(UserSettings(QStringLiteral("user_1")).flag("Waste_Card_Alternative_Storage"));
    }

    // Only the name and the database are stored, so the other values read here are the defaults.
    void userDefaults()
    {
        const UserSettings user(QStringLiteral("user_1"));
        user.setName(QStringLiteral("Administrator"));
        user.setDatabase(QStringLiteral("databases/user_1.db"));

        QCOMPARE(user.name(), QStringLiteral("Administrator"));
        QCOMPARE(user.database(), QStringLiteral("databases/user_1.db"));
        QCOMPARE(user.precision(), 3);
        QCOMPARE(user.notifications(), false);
        QCOMPARE(user.module(), QStringLiteral("Odpady"));
        QCOMPARE(user.printer(), QPrinterInfo::defaultPrinterName());
        // The key is the message of the check, so a failure names the flag that was on.
        for (const char *key : {UserSettings::ScreenAlternative, UserSettings::WasteAlternative,
                                UserSettings::DocumentsAlternative, UserSettings::OperationAlternative,
                                UserSettings::WasteCardAlternative, UserSettings::WasteCardAlternativeStorage,
                                UserSettings::RangeAlternative, UserSettings::CollectAlternative,
                                UserSettings::RemoveInvoiceVat, UserSettings::Column1Alternative,
                                UserSettings::Column2Alternative, UserSettings::Column3Alternative,
                                UserSettings::Column4Alternative})
            QVERIFY2(!user.flag(key), key);
    }

    // The default of 3 stands in for a missing entry, not for an unreadable one: text that is no
    // number converts to 0.
    void precisionThatIsNoNumberReadsZero()
    {
        Settings().setValue(QStringLiteral("users/user_1/precision"), QStringLiteral("dużo"));
        QCOMPARE(UserSettings(QStringLiteral("user_1")).precision(), 0);
    }

    // The 5 stored for user_1 would show if the empty key reached another user's group; 3 is the
    // default.
    void emptyUserKeyReadsDefaults()
    {
        // Keys of the empty key live directly in "users", where nothing is stored.
        UserSettings(QStringLiteral("user_1")).setPrecision(5);
        QCOMPARE(UserSettings(QString()).precision(), 3);
    }

    // Removing a group takes the entries below it. The other user and the window's settings must
    // stay, and the window must add no group of its own to "users".
    void removingOneUserKeepsTheRest()
    {
        UserSettings(QStringLiteral("user_1")).setName(QStringLiteral("A"));
        UserSettings(QStringLiteral("user_2")).setName(QStringLiteral("B"));
        WindowSettings window;
        window.maximized = true;
        window.save();

        Settings settings;
        settings.remove(QStringLiteral("users/user_2"));
        settings.beginGroup(QStringLiteral("users"));
        QCOMPARE(settings.childGroups(), QStringList{QStringLiteral("user_1")});
        settings.endGroup();
        QVERIFY(WindowSettings::load().maximized);
    }

    // Loading from an empty store gives a usable object, not maximized and with nothing to
    // restore.
    void windowSettingsRoundTrip()
    {
        const WindowSettings empty = WindowSettings::load();
        QVERIFY(!empty.maximized);
        QVERIFY(empty.geometry.isEmpty());
        QVERIFY(empty.splitter.isEmpty());

        WindowSettings window;
        // The length is given because these are raw bytes, not text; they must come back
        // unchanged.
        window.geometry = QByteArray("\x01\x02\x03", 3);
        window.state = QByteArray("state");
        window.splitter = {QStringLiteral("200"), QStringLiteral("800")};
        window.save();
        const WindowSettings loaded = WindowSettings::load();
        QCOMPARE(loaded.geometry, window.geometry);
        QCOMPARE(loaded.state, window.state);
        QCOMPARE(loaded.splitter, window.splitter);
    }
};

VESTRANO_TEST_MAIN(tst_Settings)
#include "tst_settings.moc"
