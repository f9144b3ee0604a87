#include "startup/Startup.h"

#include "Settings.h"
#include "Singleton.h"
#include "UserSettings.h"

#include "Installation.h"
#include "TestMain.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWizard>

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
            if (!dialog || dialog == m_last || m_actions.isEmpty())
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

    void cancelledFirstRunLeavesAnEmptyStoreOnDisk()
    {
        {
            Settings settings;
            settings.setValue(QStringLiteral("window/maximized"), true);
            settings.sync();
        }
        QVERIFY(QFile(settingsFile()).size() > 0);

        DialogScript script({ cancelWizard });
        Settings settings;
        QVERIFY(!Startup::chooseUser(settings));
        QCOMPARE(script.seen(), QStringList{ QStringLiteral("FirstRun") });

        // What is on disk, not what this process still caches.
        QFile file(settingsFile());
        QVERIFY(!file.exists() || (file.open(QIODevice::ReadOnly) && file.readAll().trimmed().isEmpty()));
        QVERIFY(QDir(QStringLiteral("databases")).isEmpty());
    }

    void firstRunThenChooser()
    {
        DialogScript script({ finishWizard, [](QWidget *dialog) {
                                 pressInChooser(dialog, QDialogButtonBox::Ok);
                             } });
        Settings settings;
        QVERIFY(Startup::chooseUser(settings));
        QCOMPARE(script.seen(), (QStringList{ "FirstRun", "Users" }));
        QCOMPARE(Singleton::instance()->user(), QStringLiteral("user_1"));
        QCOMPARE(UserSettings(QStringLiteral("user_1")).name(), QStringLiteral("Administrator"));
        QVERIFY(QFile::exists(QStringLiteral("databases/user_1.db")));
    }

    void chooserCancelledWithAUser()
    {
        QVERIFY(!Singleton::instance()->addUser(QStringLiteral("Administrator")).isEmpty());
        DialogScript script({ [](QWidget *dialog) {
            pressInChooser(dialog, QDialogButtonBox::Cancel);
        } });
        Settings settings;
        QVERIFY(!Startup::chooseUser(settings));
        // No wizard when a user exists, and nothing changes.
        QCOMPARE(script.seen(), QStringList{ QStringLiteral("Users") });
        QVERIFY(Singleton::instance()->user().isEmpty());
        QCOMPARE(UserSettings(QStringLiteral("user_1")).name(), QStringLiteral("Administrator"));
    }

private:
    QTemporaryDir m_data;
};

VESTRANO_TEST_MAIN(tst_Startup)
#include "tst_startup.moc"
