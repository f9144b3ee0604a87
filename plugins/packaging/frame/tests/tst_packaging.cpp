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
class tst_Packaging : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        QVERIFY(ModulePlugin::install(QStringLiteral(CORBIX_FILE), m_program.path(), m_data.path()));
    }

    void cleanup()
    {
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void moduleObject()
    {
        ModulePlugin::verifyModuleObject(QStringLiteral(CORBIX_FILE), "Packaging");
        if (QTest::currentTestFailed())
            return;
        ModuleInterface *module = ModulePlugin::module(QStringLiteral(CORBIX_FILE));
        QCOMPARE(module->name(), QStringLiteral("Opakowania (archiwalny)"));
        QCOMPARE(module->version(), QStringLiteral("1.6.3"));
    }

    void items()
    {
        ModulePlugin::verifyItems(QStringLiteral(CORBIX_FILE), {"Opakowania", "Odpady opakowaniowe i poużytkowe", "Katalogi", "Dokumenty"},
                                  {"Ewidencja opakowań", "Vestrano opakowaniowych i poużytkowych",
                                   "Zarządzanie katalogami", "Generowanie dokumentów"},
                                  {"packagings", "packaging_wastes", "catalogues", "documents"});
    }

    void pages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("className");
        QTest::newRow("before the first row") << -1 << QString();
        QTest::newRow("packagings") << 0 << "Packagings";
        QTest::newRow("packaging wastes") << 1 << "PackagingWastes";
        QTest::newRow("catalogues") << 2 << "Catalogues";
        QTest::newRow("documents") << 3 << "Documents";
        QTest::newRow("after the last row") << 4 << QString();
    }

    void pages()
    {
        QFETCH(int, row);
        QFETCH(QString, className);
        TestDatabase database(Singleton::templateDatabase());
        QVERIFY(database.isOpen());
        ModulePlugin::verifyPages(QStringLiteral(CORBIX_FILE), row, className);
    }

    void shownByTheMainWindow()
    {
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Opakowania (archiwalny)"));
        MainWindow window;
        QCOMPARE(window.plugins().size(), 1);
        const QList<QAction *> entries =
                window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text(), QStringLiteral("Opakowania (archiwalny)"));
        QVERIFY(entries.first()->isChecked());
        auto *list = window.findChild<QListWidget *>(QStringLiteral("modules"));
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Opakowania"));
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Vestrano opakowaniowych i poużytkowych"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Katalogi"));
        QCOMPARE(list->item(3)->toolTip(), QStringLiteral("Generowanie dokumentów"));
        // The register opens at once.
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Packagings"));
        list->setCurrentRow(1);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("PackagingWastes"));
        list->setCurrentRow(2);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Catalogues"));
        list->setCurrentRow(3);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Documents"));
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};

VESTRANO_TEST_MAIN(tst_Packaging)
#include "tst_packaging.moc"
