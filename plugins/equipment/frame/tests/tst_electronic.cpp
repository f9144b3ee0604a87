#include "ModulePlugin.h"
#include "TestUser.h"

#include "mainwindow/MainWindow.h"

#include "ProgramDirectory.h"
#include "TestDatabase.h"
#include "TestMain.h"

#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>

// The built plug-in file, loaded as the main program loads it.
class tst_Electronic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        QVERIFY(installPlugins(m_program.path(), {QStringLiteral(LUMESK_FILE)},
                               {QFileInfo(QStringLiteral(LUMESK_FILE)).fileName()}));
        ProgramDirectory::setPath(m_program.path());
        prepareUser(m_data.path());
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
    }

    void cleanup()
    {
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void moduleObject()
    {
        ModulePlugin::verifyModuleObject(QStringLiteral(LUMESK_FILE), "Electronic");
        if (QTest::currentTestFailed())
            return;
        ModuleInterface *module = ModulePlugin::module(QStringLiteral(LUMESK_FILE));
        QCOMPARE(module->name(), QStringLiteral("Zużyty sprzęt (archiwalny)"));
        QCOMPARE(module->version(), QStringLiteral("1.1.2"));
    }

    void items()
    {
        ModulePlugin::verifyItems(QStringLiteral(LUMESK_FILE), {"Zużyty sprzęt", "Dokumenty"},
                                  {"Ewidencja zużytego sprzętu", "Generowanie dokumentów"},
                                  {"electronics", "documents"});
    }

    void pages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("className");
        QTest::newRow("before the first row") << -1 << QString();
        QTest::newRow("register") << 0 << "Electronics";
        QTest::newRow("documents") << 1 << "Documents";
        QTest::newRow("after the last row") << 2 << QString();
    }

    void pages()
    {
        QFETCH(int, row);
        QFETCH(QString, className);
        TestDatabase database(Singleton::templateDatabase());
        QVERIFY(database.isOpen());
        ModulePlugin::verifyPages(QStringLiteral(LUMESK_FILE), row, className);
    }

    void shownByTheMainWindow()
    {
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Zużyty sprzęt (archiwalny)"));
        MainWindow window;
        QCOMPARE(window.plugins().size(), 1);
        const QList<QAction *> entries =
                window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text(), QStringLiteral("Zużyty sprzęt (archiwalny)"));
        QVERIFY(entries.first()->isChecked());
        auto *list = window.findChild<QListWidget *>(QStringLiteral("modules"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Zużyty sprzęt"));
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Generowanie dokumentów"));
        // The register opens at once.
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Electronics"));
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};

VESTRANO_TEST_MAIN(tst_Electronic)
#include "tst_electronic.moc"
