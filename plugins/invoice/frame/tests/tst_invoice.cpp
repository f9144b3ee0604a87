#include "mainwindow/MainWindow.h"

#include "ModulePagesTest.h"
#include "ModulePlugin.h"
#include "TestMain.h"

#include <QAction>
#include <QListWidget>

namespace {

// The items of the module, each opening its page; the module carries every
// picture itself, the shared catalogue one too.
const QList<ModulePagesTest::Item> Items{
        {"invoices", "Faktury", "Ewidencja faktur", "invoices", "Invoices"},
        {"catalogues", "Katalogi", "Zarządzanie katalogami", "catalogues", "Catalogues"},
        {"documents", "Dokumenty", "Generowanie dokumentów", "documents", "Documents"},
};

} // namespace

// The built plug-in file, loaded as the main program loads it.
class tst_Invoice : public ModulePagesTest
{
    Q_OBJECT

public:
    tst_Invoice()
        : ModulePagesTest(QStringLiteral(PELLORA_FILE), "Invoice", QStringLiteral("Faktury"),
                          QStringLiteral("2.1.0"), Items, PageDatabase::Template)
    {
    }

private slots:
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
