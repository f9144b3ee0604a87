#include "mainwindow/MainWindow.h"

#include "ModuleFileTest.h"
#include "ModulePlugin.h"
#include "TestMain.h"

#include <QAction>
#include <QListWidget>

// The built plug-in file, loaded as the main program loads it.
class tst_IndustrialWaste : public ModuleFileTest
{
    Q_OBJECT

public:
    tst_IndustrialWaste()
        : ModuleFileTest(QStringLiteral(TARNVEL_FILE), "IndustrialWaste", QStringLiteral("Odpady"),
                         QStringLiteral("2.16.2"))
    {
    }

private slots:
    void items()
    {
        // Every icon comes from the module's resources, so none is null.
        ModulePlugin::verifyItems(file(),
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

    void pages() { verifyPage(); }

    void shownByTheMainWindow()
    {
        MainWindow window;
        // No module setting means "Odpady", so the module is chosen at start.
        verifyOnlyEntry(window);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(moduleEntry(window)->isChecked());
        QListWidget *list = itemList(window);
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
};

VESTRANO_TEST_MAIN(tst_IndustrialWaste)
#include "tst_industrialwaste.moc"
