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
class tst_Packaging : public ModuleFileTest
{
    Q_OBJECT

public:
    tst_Packaging()
        : ModuleFileTest(QStringLiteral(CORBIX_FILE), "Packaging",
                         QStringLiteral("Opakowania (archiwalny)"), QStringLiteral("1.6.3"))
    {
    }

private slots:
    void items()
    {
        ModulePlugin::verifyItems(file(),
                                  {"Opakowania", "Odpady opakowaniowe i poużytkowe", "Katalogi",
                                   "Dokumenty"},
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
        TestDatabase database(Singleton::templateDatabase());
        QVERIFY(database.isOpen());
        verifyPage();
    }

    void shownByTheMainWindow()
    {
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Opakowania (archiwalny)"));
        MainWindow window;
        verifyOnlyEntry(window);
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
