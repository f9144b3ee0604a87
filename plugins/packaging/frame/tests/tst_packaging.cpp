/*
 * Tests the built plug-in through its file. ModulePagesTest receives the expected name, version
 * and items from the constructor, and the test added here opens the main window and goes through
 * the entries. The expected texts repeat those of the Packaging class, so a change there has to be
 * made here too.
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
        {"packagings", "Opakowania", "Ewidencja opakowań", "packagings", "Packagings"},
        {"packaging wastes", "Odpady opakowaniowe i poużytkowe",
         "Vestrano opakowaniowych i poużytkowych", "packaging_wastes", "PackagingWastes"},
        {"catalogues", "Katalogi", "Zarządzanie katalogami", "catalogues", "Catalogues"},
        {"documents", "Dokumenty", "Generowanie dokumentów", "documents", "Documents"},
};

} // namespace

// The built plug-in file, loaded as the main program loads it.
class tst_Packaging : public ModulePagesTest
{
    Q_OBJECT

public:
    tst_Packaging()
        : ModulePagesTest(QStringLiteral(CORBIX_FILE), "Packaging",
                          QStringLiteral("Opakowania (archiwalny)"), QStringLiteral("1.6.3"), Items,
                          PageDatabase::Template)
    {
    }

private slots:
    void shownByTheMainWindow()
    {
        // Stored before the window is built, so that the window finds this module as the user's
        // choice when it starts.
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Opakowania (archiwalny)"));
        MainWindow window;
        verifyOnlyEntry(window);
        // A failed check inside verifyOnlyEntry() returns only from that helper, so this test has
        // to stop by itself.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(moduleEntry(window)->isChecked());
        QListWidget *list = itemList(window);
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Opakowania"));
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Vestrano opakowaniowych i poużytkowych"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Katalogi"));
        QCOMPARE(list->item(3)->toolTip(), QStringLiteral("Generowanie dokumentów"));
        // The register opens at once.
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Packagings"));
        // Changing the current row is enough to open its page; the rows match the cases of
        // Packaging::widget().
        list->setCurrentRow(1);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("PackagingWastes"));
        list->setCurrentRow(2);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Catalogues"));
        list->setCurrentRow(3);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Documents"));
    }
};

VESTRANO_TEST_MAIN(tst_Packaging)
#include "tst_packaging.moc"
