#include "ModuleDatabase.h"
#include "ModulePlugin.h"

#include "mainwindow/MainWindow.h"

#include "TestMain.h"

#include <QListWidget>
#include <QMenu>
#include <QPluginLoader>
#include <QPointer>
#include <QTemporaryDir>

// The built plug-in file, loaded as the main program loads it.
class tst_Contract : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        QVERIFY(ModulePlugin::install(QStringLiteral(DUNMARL_FILE), m_program.path(), m_data.path()));
    }

    void cleanup()
    {
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void moduleObject()
    {
        ModulePlugin::verifyModuleObject(QStringLiteral(DUNMARL_FILE), "Contract");
        if (QTest::currentTestFailed())
            return;
        QObject *root = QPluginLoader(QStringLiteral(DUNMARL_FILE)).instance();
        // No signals, slots or properties of its own.
        QCOMPARE(root->metaObject()->methodCount(), QObject::staticMetaObject.methodCount());
        QCOMPARE(root->metaObject()->propertyCount(), QObject::staticMetaObject.propertyCount());
        ModuleInterface *module = ModulePlugin::module(QStringLiteral(DUNMARL_FILE));
        QCOMPARE(module->name(), QStringLiteral("Umowy cywilno-prawne"));
        QCOMPARE(module->version(), QStringLiteral("1.2.3"));
    }

    void oneInstanceWhileItLives()
    {
        QPluginLoader loader(QStringLiteral(DUNMARL_FILE));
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
        ModulePlugin::verifyItems(QStringLiteral(DUNMARL_FILE), { "Umowy" }, { "Umowy cywilno-prawne" },
                                  { "contracts" });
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
        QFETCH(int, row);
        QFETCH(QString, className);
        ModuleDatabase database;
        ModulePlugin::verifyPages(QStringLiteral(DUNMARL_FILE), row, className);
    }

    void shownByTheMainWindow()
    {
        MainWindow window;
        QCOMPARE(window.plugins().size(), 1);
        const QList<QAction *> entries = window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text(), QStringLiteral("Umowy cywilno-prawne"));
        entries.first()->setChecked(true);

        auto *list = window.findChild<QListWidget *>(QStringLiteral("modules"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Umowy"));
        QCOMPARE(list->item(0)->toolTip(), QStringLiteral("Umowy cywilno-prawne"));
        list->setCurrentRow(0);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Contracts"));
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};

VESTRANO_TEST_MAIN(tst_Contract)
#include "tst_contract.moc"
