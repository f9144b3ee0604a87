/*
 * Tests the built plug-in inside the main window. The constructor hands ModulePagesTest the
 * plug-in file, the module's name and version and its item table, and the slot adds a run with a
 * user whose stored module is this one. It stores that choice, builds the window, checks the item
 * list, then changes rows and compares the page shown after each change.
 */
#include "mainwindow/MainWindow.h"

#include "UserSettings.h"

#include "ModulePagesTest.h"
#include "ModulePlugin.h"
#include "TestMain.h"

#include <QAction>
#include <QListWidget>

namespace {

// The items of the module, each opening its page.
const QList<ModulePagesTest::Item> Items{
        {"register", "Osady", "Ewidencja osadów", "sewages", "Sewages"},
        {"catalogues", "Katalogi", "Zarządzanie katalogami", "catalogues", "Catalogues"},
        {"documents", "Dokumenty", "Generowanie dokumentów", "documents", "Documents"},
};

} // namespace

// The built plug-in file, loaded as the main program loads it.
class tst_Sewage : public ModulePagesTest
{
    Q_OBJECT

public:
    tst_Sewage()
        : ModulePagesTest(QStringLiteral(SEDRAH_FILE), "Sewage",
                          QStringLiteral("Osady ściekowe (archiwalny)"), QStringLiteral("1.3.3"),
                          Items, PageDatabase::Template)
    {
    }

private slots:
    void shownByTheMainWindow()
    {
        // Stored before the window exists, because the test never picks the module itself and
        // expects its entry to be checked already.
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Osady ściekowe (archiwalny)"));
        MainWindow window;
        verifyOnlyEntry(window);
        // A failed check inside verifyOnlyEntry() leaves only that function, so the test has to
        // stop itself here.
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
