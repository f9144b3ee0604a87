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
class tst_Electronic : public ModuleFileTest
{
    Q_OBJECT

public:
    tst_Electronic()
        : ModuleFileTest(QStringLiteral(LUMESK_FILE), "Electronic",
                         QStringLiteral("Zużyty sprzęt (archiwalny)"), QStringLiteral("1.1.2"))
    {
    }

private slots:
    void items()
    {
        ModulePlugin::verifyItems(file(), {"Zużyty sprzęt", "Dokumenty"},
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
        TestDatabase database(Singleton::templateDatabase());
        QVERIFY(database.isOpen());
        verifyPage();
    }

    void shownByTheMainWindow()
    {
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Zużyty sprzęt (archiwalny)"));
        MainWindow window;
        verifyOnlyEntry(window);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(moduleEntry(window)->isChecked());
        QListWidget *list = itemList(window);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Zużyty sprzęt"));
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Generowanie dokumentów"));
        // The register opens at once.
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Electronics"));
    }
};

VESTRANO_TEST_MAIN(tst_Electronic)
#include "tst_electronic.moc"
