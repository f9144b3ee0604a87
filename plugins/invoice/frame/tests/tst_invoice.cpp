#include "mainwindow/MainWindow.h"

#include "Singleton.h"

#include "ModuleFileTest.h"
#include "ModulePlugin.h"
#include "TestDatabase.h"
#include "TestMain.h"

#include <QAction>
#include <QListWidget>

// The built plug-in file, loaded as the main program loads it.
class tst_Invoice : public ModuleFileTest
{
    Q_OBJECT

public:
    tst_Invoice()
        : ModuleFileTest(QStringLiteral(PELLORA_FILE), "Invoice", QStringLiteral("Faktury"),
                         QStringLiteral("2.1.0"))
    {
    }

private slots:
    void items()
    {
        // The module carries every picture itself, the shared catalogue one too.
        ModulePlugin::verifyItems(file(), { "Faktury", "Katalogi", "Dokumenty" },
                                  { "Ewidencja faktur", "Zarządzanie katalogami",
                                    "Generowanie dokumentów" },
                                  { "invoices", "catalogues", "documents" });
    }

    void pages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("className");
        QTest::newRow("before the first row") << -1 << QString();
        QTest::newRow("invoices") << 0 << "Invoices";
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
        MainWindow window;
        verifyOnlyEntry(window);
        if (QTest::currentTestFailed())
            return;
        moduleEntry(window)->trigger();
        QListWidget *list = itemList(window);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->toolTip(), QStringLiteral("Ewidencja faktur"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Dokumenty"));
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Invoices"));
        list->setCurrentRow(1);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Catalogues"));
        list->setCurrentRow(2);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Documents"));
    }
};

VESTRANO_TEST_MAIN(tst_Invoice)
#include "tst_invoice.moc"
