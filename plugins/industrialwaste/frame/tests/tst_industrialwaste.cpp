#include "ModulePlugin.h"
#include "TestUser.h"

#include "mainwindow/MainWindow.h"

#include "ProgramDirectory.h"
#include "TestMain.h"

#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>

// The built plug-in file, loaded as the main program loads it.
class tst_IndustrialWaste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        QVERIFY(ModulePlugin::install(QStringLiteral(TARNVEL_FILE), m_program.path(), m_data.path()));
    }

    void cleanup()
    {
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void moduleObject()
    {
        ModulePlugin::verifyModuleObject(QStringLiteral(TARNVEL_FILE), "IndustrialWaste");
        if (QTest::currentTestFailed())
            return;
        ModuleInterface *module = ModulePlugin::module(QStringLiteral(TARNVEL_FILE));
        QCOMPARE(module->name(), QStringLiteral("Odpady"));
        QCOMPARE(module->version(), QStringLiteral("2.16.2"));
    }

    void items()
    {
        // Every icon comes from the module's resources, so none is null.
        ModulePlugin::verifyItems(QStringLiteral(TARNVEL_FILE),
                                  {"Odpady", "Katalogi", "PRTR", "Korekta magazynu", "Limity", "Dokumenty"},
                                  {"Vestrano", "Zarządzanie katalogami",
                                   "PRTR nie związane z bieżącą ewidencją odpadów", "Korekta magazynu",
                                   "Limity", "Generowanie dokumentów i statystyk"},
                                  {"industrial_wastes", "catalogues", "prtr", "corrections", "limits",
                                   "documents"});
    }

    void pages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("className");
        QTest::newRow("before the first row") << -1 << QString();
        QTest::newRow("register") << 0 << "IndustrialWastes";
        QTest::newRow("catalogues") << 1 << "Catalogues";
        QTest::newRow("PRTR") << 2 << "PRTRS";
        QTest::newRow("corrections") << 3 << "Corrections";
        QTest::newRow("limits") << 4 << "Limits";
        QTest::newRow("documents") << 5 << "Documents";
        QTest::newRow("after the last row") << 6 << QString();
    }

    void pages()
    {
        QFETCH(int, row);
        QFETCH(QString, className);
        ModulePlugin::verifyPages(QStringLiteral(TARNVEL_FILE), row, className);
    }

    void shownByTheMainWindow()
    {
        MainWindow window;
        QCOMPARE(window.plugins().size(), 1);
        // No module setting means "Odpady", so the module is chosen at start.
        const QList<QAction *> entries = window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text(), QStringLiteral("Odpady"));
        QVERIFY(entries.first()->isChecked());
        auto *list = window.findChild<QListWidget *>(QStringLiteral("modules"));
        QCOMPARE(list->count(), 6);
        QCOMPARE(list->item(5)->text(), QStringLiteral("Dokumenty"));
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Zarządzanie katalogami"));

        list->setCurrentRow(0);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("IndustrialWastes"));
        list->setCurrentRow(1);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Catalogues"));
        list->setCurrentRow(5);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Documents"));
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};

VESTRANO_TEST_MAIN(tst_IndustrialWaste)
#include "tst_industrialwaste.moc"
