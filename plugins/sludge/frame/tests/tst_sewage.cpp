#include "mainwindow/MainWindow.h"

#include "Singleton.h"
#include "UserSettings.h"

#include "ModuleFileTest.h"
#include "ModulePlugin.h"
#include "TestDatabase.h"
#include "TestMain.h"

#include <QAction>
#include <QListWidget>

// The built plug-in file, loaded as the main program loads it.
class tst_Sewage : public ModuleFileTest
{
    Q_OBJECT

public:
    tst_Sewage()
        : ModuleFileTest(QStringLiteral(SEDRAH_FILE), "Sewage",
                         QStringLiteral("Osady ściekowe (archiwalny)"), QStringLiteral("1.3.3"))
    {
    }

private slots:
    void items()
    {
        ModulePlugin::verifyItems(file(), {"Osady", "Katalogi", "Dokumenty"},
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
        TestDatabase database(Singleton::templateDatabase());
        QVERIFY(database.isOpen());
        verifyPage();
    }

    void shownByTheMainWindow()
    {
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Osady ściekowe (archiwalny)"));
        MainWindow window;
        verifyOnlyEntry(window);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(moduleEntry(window)->isChecked());
        QListWidget *list = itemList(window);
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
};

VESTRANO_TEST_MAIN(tst_Sewage)
#include "tst_sewage.moc"
