/*
 * Checks the built equipment plug-in, first through the shared page tests and then in a main
 * window. The base class gets the expected name, version and items, which must equal what
 * Electronic returns. The one test added here stores the module as the user's choice, opens a
 * window and expects the register to be shown without a click.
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
        {"register", "Zużyty sprzęt", "Ewidencja zużytego sprzętu", "electronics", "Electronics"},
        {"documents", "Dokumenty", "Generowanie dokumentów", "documents", "Documents"},
};

} // namespace

// The built plug-in file, loaded as the main program loads it.
class tst_Electronic : public ModulePagesTest
{
    Q_OBJECT

public:
    tst_Electronic()
        : ModulePagesTest(QStringLiteral(LUMESK_FILE), "Electronic",
                          QStringLiteral("Zużyty sprzęt (archiwalny)"), QStringLiteral("1.1.2"),
                          Items, PageDatabase::Template)
    {
    }

private slots:
    void shownByTheMainWindow()
    {
        // The choice is stored before the window is built, so that the window can start with this
        // module.
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Zużyty sprzęt (archiwalny)"));
        MainWindow window;
        verifyOnlyEntry(window);
        // A failed check inside verifyOnlyEntry() returns from that helper alone, so the test has
        // to stop itself here.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(moduleEntry(window)->isChecked());
        QListWidget *list = itemList(window);
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Zużyty sprzęt"));
        // The tooltip is the third text of the entry in Electronic::items(), the label its first.
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Generowanie dokumentów"));
        // The register opens at once.
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Electronics"));
    }
};

VESTRANO_TEST_MAIN(tst_Electronic)
#include "tst_electronic.moc"
