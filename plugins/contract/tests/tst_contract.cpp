#include "mainwindow/MainWindow.h"

#include "ModulePagesTest.h"
#include "ModulePlugin.h"
#include "TestMain.h"

#include <QAction>
#include <QListWidget>
#include <QPluginLoader>
#include <QPointer>

namespace {

// The one item of the module; the picture comes with the plug-in, the test
// program has none of its own.
const QList<ModulePagesTest::Item> Items{
        {"contracts", "Umowy", "Umowy cywilno-prawne", "contracts", "Contracts"},
};

} // namespace

// The built plug-in file, loaded as the main program loads it.
class tst_Contract : public ModulePagesTest
{
    Q_OBJECT

public:
    tst_Contract()
        : ModulePagesTest(QStringLiteral(DUNMARL_FILE), "Contract",
                          QStringLiteral("Umowy cywilno-prawne"), QStringLiteral("1.2.3"), Items,
                          PageDatabase::Upgraded)
    {
    }

protected:
    void verifyRoot(QObject *root) override
    {
        // No signals, slots or properties of its own.
        QCOMPARE(root->metaObject()->methodCount(), QObject::staticMetaObject.methodCount());
        QCOMPARE(root->metaObject()->propertyCount(), QObject::staticMetaObject.propertyCount());
    }

private slots:
    void oneInstanceWhileItLives()
    {
        QPluginLoader loader(file());
        QPointer<QObject> first = loader.instance();
        QVERIFY(first);
        // Once the host has deleted it, the next request makes a new one.
        delete first.data();
        QVERIFY(!first);
        QObject *second = loader.instance();
        QVERIFY(second);
        QCOMPARE(second->metaObject()->className(), "Contract");
        QCOMPARE(loader.instance(), second);
    }

    void shownByTheMainWindow()
    {
        MainWindow window;
        verifyOnlyEntry(window);
        if (QTest::currentTestFailed())
            return;
        moduleEntry(window)->setChecked(true);

        QListWidget *list = itemList(window);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Umowy"));
        QCOMPARE(list->item(0)->toolTip(), QStringLiteral("Umowy cywilno-prawne"));
        list->setCurrentRow(0);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Contracts"));
    }
};

VESTRANO_TEST_MAIN(tst_Contract)
#include "tst_contract.moc"
