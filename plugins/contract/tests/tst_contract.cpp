#include "ModuleDatabase.h"
#include "TestUser.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramDirectory.h"

#include "ModuleInterface.h"
#include "TableEditor.h"
#include "ToolInterface.h"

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
        QVERIFY(installPlugins(m_program.path(), { QStringLiteral(DUNMARL_FILE) },
                               { QFileInfo(QStringLiteral(DUNMARL_FILE)).fileName() }));
        ProgramDirectory::setPath(m_program.path());
        prepareUser(m_data.path());
        QVERIFY(makeDatabase(QStringLiteral("databases/user_1.db")));
    }

    void cleanup()
    {
        QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
    }

    void moduleObject()
    {
        QPluginLoader loader(QStringLiteral(DUNMARL_FILE));
        QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
                 QStringLiteral("Brovik.Vestrano.ModuleInterface/1.0"));
        QObject *root = loader.instance();
        QVERIFY2(root, qPrintable(loader.errorString()));
        QCOMPARE(root->metaObject()->className(), "Contract");
        QCOMPARE(root->qt_metacast("Contract"), static_cast<void *>(root));

        auto *module = qobject_cast<ModuleInterface *>(root);
        QVERIFY(module);
        QCOMPARE(root->qt_metacast("ModuleInterface"), static_cast<void *>(module));
        QCOMPARE(root->qt_metacast("Brovik.Vestrano.ModuleInterface/1.0"), static_cast<void *>(module));
        QVERIFY(!root->qt_metacast("Brovik.Vestrano.ToolInterface/1.0"));
        QCOMPARE(root->metaObject()->methodCount(), QObject::staticMetaObject.methodCount());
        QCOMPARE(root->metaObject()->propertyCount(), QObject::staticMetaObject.propertyCount());

        QCOMPARE(module->name(), QStringLiteral("Umowy cywilno-prawne"));
        QCOMPARE(module->version(), QStringLiteral("1.2.3"));
    }

    void oneInstanceWhileItLives()
    {
        QPluginLoader loader(QStringLiteral(DUNMARL_FILE));
        QPointer<QObject> first = loader.instance();
        QVERIFY(first);
        QCOMPARE(loader.instance(), first.data());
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
        QPluginLoader loader(QStringLiteral(DUNMARL_FILE));
        auto *module = qobject_cast<ModuleInterface *>(loader.instance());
        QVERIFY(module);
        const QList<ModuleItem> items = module->items();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().title, QStringLiteral("Umowy"));
        QCOMPARE(items.first().description, QStringLiteral("Umowy cywilno-prawne"));
        // The picture comes with the plug-in; the test program has none of its own.
        const QString path = QStringLiteral(":/images/contracts.png");
        QVERIFY(QFile::exists(path));
        QVERIFY(!items.first().icon.isNull());
        QCOMPARE(items.first().icon.pixmap(32, 32).toImage(), QIcon(path).pixmap(32, 32).toImage());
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
        QPluginLoader loader(QStringLiteral(DUNMARL_FILE));
        auto *module = qobject_cast<ModuleInterface *>(loader.instance());
        QVERIFY(module);

        QScopedPointer<QWidget> first(module->widget(row));
        QScopedPointer<QWidget> second(module->widget(row));
        QCOMPARE(first ? QString::fromLatin1(first->metaObject()->className()) : QString(), className);
        if (!className.isNull()) {
            // A new editor without a parent on every call.
            QVERIFY(first.data() != second.data());
            QVERIFY(!first->parentWidget());
            QVERIFY(qobject_cast<TableEditor *>(second.data()));
            QCOMPARE(qobject_cast<TableEditor *>(first.data())->tableName(), QStringLiteral("contracts"));
        }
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

        auto *area = window.findChild<QWidget *>(QStringLiteral("widget"));
        list->setCurrentRow(0);
        const QList<QWidget *> pages = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first()->metaObject()->className(), "Contracts");
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};

VESTRANO_TEST_MAIN(tst_Contract)
#include "tst_contract.moc"
