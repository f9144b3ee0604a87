#include "mainwindow/MainWindow.h"

#include "ModulePagesTest.h"
#include "ModulePlugin.h"
#include "TestMain.h"

#include <QAction>
#include <QListWidget>

namespace {

// The items of the module, each opening its page; every icon comes from the
// module's resources, so none is null.
const QList<ModulePagesTest::Item> Items{
        {"register", "Odpady", "Vestrano", "industrial_wastes", "IndustrialWastes"},
        {"catalogues", "Katalogi", "Zarządzanie katalogami", "catalogues", "Catalogues"},
        {"PRTR", "PRTR", "PRTR nie związane z bieżącą ewidencją odpadów", "prtr", "PRTRS"},
        {"corrections", "Korekta magazynu", "Korekta magazynu", "corrections", "Corrections"},
        {"limits", "Limity", "Limity", "limits", "Limits"},
        {"documents", "Dokumenty", "Generowanie dokumentów i statystyk", "documents", "Documents"},
};

} // namespace

// The built plug-in file, loaded as the main program loads it.
class tst_IndustrialWaste : public ModulePagesTest
{
    Q_OBJECT

public:
    tst_IndustrialWaste()
        : ModulePagesTest(QStringLiteral(TARNVEL_FILE), "IndustrialWaste", QStringLiteral("Odpady"),
                          QStringLiteral("2.16.2"), Items, PageDatabase::None)
    {
    }

private slots:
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
