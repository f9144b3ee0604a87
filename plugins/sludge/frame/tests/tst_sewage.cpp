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
class tst_Sewage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        QVERIFY(ModulePlugin::install(QStringLiteral(SEDRAH_FILE), m_program.path(), m_data.path()));
    }

    void cleanup()
    {
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void moduleObject()
    {
        ModulePlugin::verifyModuleObject(QStringLiteral(SEDRAH_FILE), "Sewage");
        if (QTest::currentTestFailed())
            return;
        ModuleInterface *module = ModulePlugin::module(QStringLiteral(SEDRAH_FILE));
        QCOMPARE(module->name(), QStringLiteral("Osady ściekowe (archiwalny)"));
        QCOMPARE(module->version(), QStringLiteral("1.3.3"));
    }

    void items()
    {
        ModulePlugin::verifyItems(QStringLiteral(SEDRAH_FILE), {"Osady", "Katalogi", "Dokumenty"},
                                  {"Ewidencja osadów", "Zarządzanie katalogami",
                                   "Generowanie dokumentów"},
                                  {"sewages", "catalogues", "documents"});
    }

    void pages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("className");
        QTest::newRow("before the first row") << -1 << QString();
        QTest::newRow("register") << 0 << "Sewages";
        QTest::newRow("catalogues") << 1 << "Catalogues";
        QTest::newRow("documents") << 2 << "Documents";
        QTest::newRow("after the last row") << 3 << QString();
    }

    void pages()
    {
        QFETCH(int, row);
        QFETCH(QString, className);
        TestDatabase database(Singleton::templateDatabase());
        QVERIFY(database.isOpen());
        ModulePlugin::verifyPages(QStringLiteral(SEDRAH_FILE), row, className);
    }

    void shownByTheMainWindow()
    {
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Osady ściekowe (archiwalny)"));
        MainWindow window;
        QCOMPARE(window.plugins().size(), 1);
        const QList<QAction *> entries =
                window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text(), QStringLiteral("Osady ściekowe (archiwalny)"));
        QVERIFY(entries.first()->isChecked());
        auto *list = window.findChild<QListWidget *>(QStringLiteral("modules"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Osady"));
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Zarządzanie katalogami"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Dokumenty"));
        // The register opens at once.
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Sewages"));
        list->setCurrentRow(1);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Catalogues"));
        list->setCurrentRow(2);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Documents"));
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};

VESTRANO_TEST_MAIN(tst_Sewage)
#include "tst_sewage.moc"
