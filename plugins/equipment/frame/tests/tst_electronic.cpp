#include "TestUser.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramDirectory.h"

#include "ModuleInterface.h"
#include "ToolInterface.h"

#include "TestDatabase.h"
#include "TestMain.h"

#include <QListWidget>
#include <QMenu>
#include <QPluginLoader>
#include <QTemporaryDir>

// The built plug-in file, loaded as the main program loads it.
class tst_Electronic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        QVERIFY(installPlugins(m_program.path(), {QStringLiteral(LUMESK_FILE)},
                               {QFileInfo(QStringLiteral(LUMESK_FILE)).fileName()}));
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
        QPluginLoader loader(QStringLiteral(LUMESK_FILE));
        QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
                 QStringLiteral("Brovik.Vestrano.ModuleInterface/1.0"));
        QObject *root = loader.instance();
        QVERIFY2(root, qPrintable(loader.errorString()));
        QCOMPARE(loader.instance(), root);
        QCOMPARE(root->metaObject()->className(), "Electronic");
        QCOMPARE(root->qt_metacast("Electronic"), static_cast<void *>(root));

        auto *module = qobject_cast<ModuleInterface *>(root);
        QVERIFY(module);
        QCOMPARE(root->qt_metacast("ModuleInterface"), static_cast<void *>(module));
        QCOMPARE(root->qt_metacast("Brovik.Vestrano.ModuleInterface/1.0"), static_cast<void *>(module));
        // Never listed among the tools.
        QVERIFY(!root->qt_metacast("Brovik.Vestrano.ToolInterface/1.0"));

        QCOMPARE(module->name(), QStringLiteral("Zużyty sprzęt (archiwalny)"));
        QCOMPARE(module->version(), QStringLiteral("1.1.2"));
    }

    void items()
    {
        QPluginLoader loader(QStringLiteral(LUMESK_FILE));
        auto *module = qobject_cast<ModuleInterface *>(loader.instance());
        QVERIFY(module);
        const QList<ModuleItem> items = module->items();
        QCOMPARE(items.size(), 2);
        QCOMPARE(items.at(0).title, QStringLiteral("Zużyty sprzęt"));
        QCOMPARE(items.at(0).description, QStringLiteral("Ewidencja zużytego sprzętu"));
        QCOMPARE(items.at(1).title, QStringLiteral("Dokumenty"));
        QCOMPARE(items.at(1).description, QStringLiteral("Generowanie dokumentów"));
        const QStringList icons = {"electronics", "documents"};
        for (int row = 0; row < items.size(); ++row) {
            // Both pictures come with the plug-in, so neither icon is null.
            const QString path = QStringLiteral(":/images/%1.png").arg(icons.at(row));
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QVERIFY(!items.at(row).icon.isNull());
            QCOMPARE(items.at(row).icon.pixmap(32, 32).toImage(), QIcon(path).pixmap(32, 32).toImage());
        }
    }

    void pages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("className");
        QTest::newRow("before the first row") << -1 << QString();
        QTest::newRow("register") << 0 << "Electronics";
        // The document page comes with the module's documents.
        QTest::newRow("documents") << 1 << QString();
        QTest::newRow("after the last row") << 2 << QString();
    }

    void pages()
    {
        QFETCH(int, row);
        QFETCH(QString, className);
        TestDatabase database(Singleton::templateDatabase());
        QVERIFY(database.isOpen());
        QPluginLoader loader(QStringLiteral(LUMESK_FILE));
        auto *module = qobject_cast<ModuleInterface *>(loader.instance());
        QVERIFY(module);

        QScopedPointer<QWidget> first(module->widget(row));
        QScopedPointer<QWidget> second(module->widget(row));
        QCOMPARE(first ? QString::fromLatin1(first->metaObject()->className()) : QString(), className);
        if (!className.isNull()) {
            // A fresh page without a parent on every call.
            QVERIFY(first.data() != second.data());
            QVERIFY(!first->parentWidget());
            QVERIFY(!second->parentWidget());
            QCOMPARE(QString::fromLatin1(second->metaObject()->className()), className);
        }
    }

    void shownByTheMainWindow()
    {
        UserSettings(QStringLiteral("user_1")).setModule(QStringLiteral("Zużyty sprzęt (archiwalny)"));
        MainWindow window;
        QCOMPARE(window.plugins().size(), 1);
        const QList<QAction *> entries =
                window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text(), QStringLiteral("Zużyty sprzęt (archiwalny)"));
        QVERIFY(entries.first()->isChecked());
        auto *list = window.findChild<QListWidget *>(QStringLiteral("modules"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Zużyty sprzęt"));
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Generowanie dokumentów"));

        auto *area = window.findChild<QWidget *>(QStringLiteral("widget"));
        const QList<QWidget *> pages = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.first()->metaObject()->className(), "Electronics");
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};

VESTRANO_TEST_MAIN(tst_Electronic)
#include "tst_electronic.moc"
