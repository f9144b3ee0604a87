#include "mainwindow/MainWindow.h"

#include "ModuleDatabase.h"
#include "ModuleFileTest.h"
#include "ModulePlugin.h"
#include "TestMain.h"

#include <QAction>
#include <QListWidget>
#include <QPluginLoader>
#include <QPointer>

// The built plug-in file, loaded as the main program loads it.
class tst_Contract : public ModuleFileTest
{
    Q_OBJECT

public:
    tst_Contract()
        : ModuleFileTest(QStringLiteral(DUNMARL_FILE), "Contract",
                         QStringLiteral("Umowy cywilno-prawne"), QStringLiteral("1.2.3"))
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

    void items()
    {
        // The picture comes with the plug-in; the test program has none of its own.
        ModulePlugin::verifyItems(file(), { "Umowy" }, { "Umowy cywilno-prawne" }, { "contracts" });
    }

    void pages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("className");
        QTest::newRow("before the first row") << -1 << QString();
        QTest::newRow("contracts") << 0 << "Contracts";
        QTest::newRow("after the only row") << 1 << QString();
    }

    void pages()
    {
        ModuleDatabase database;
        verifyPage();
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
