#include "TestUser.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramDirectory.h"

#include "ModuleInterface.h"
#include "ToolInterface.h"

#include "TestMain.h"

#include <QListWidget>
#include <QMenu>
#include <QPluginLoader>
#include <QPointer>
#include <QTemporaryDir>

// The built plug-in file, loaded as the main program loads it.
class tst_IndustrialWaste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        QDir program(m_program.path());
        QVERIFY(program.mkpath(QStringLiteral("plugins")));
        QVERIFY(QFile::copy(QStringLiteral(TARNVEL_FILE),
                            program.filePath(QStringLiteral("plugins/")
                                             + QFileInfo(QStringLiteral(TARNVEL_FILE)).fileName())));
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
        QPluginLoader loader(QStringLiteral(TARNVEL_FILE));
        QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
                 QStringLiteral("Brovik.Vestrano.ModuleInterface/1.0"));
        QObject *root = loader.instance();
        QVERIFY2(root, qPrintable(loader.errorString()));
        // The same object on every request while it lives.
        QCOMPARE(loader.instance(), root);
        QCOMPARE(root->metaObject()->className(), "IndustrialWaste");
        QCOMPARE(root->qt_metacast("IndustrialWaste"), static_cast<void *>(root));

        auto *module = qobject_cast<ModuleInterface *>(root);
        QVERIFY(module);
        QCOMPARE(root->qt_metacast("ModuleInterface"), static_cast<void *>(module));
        QCOMPARE(root->qt_metacast("Brovik.Vestrano.ModuleInterface/1.0"), static_cast<void *>(module));
        QVERIFY(!qobject_cast<ToolInterface *>(root));
        QVERIFY(!root->qt_metacast("Brovik.Vestrano.ToolInterface/1.0"));

        QCOMPARE(module->name(), QStringLiteral("Odpady"));
        QCOMPARE(module->version(), QStringLiteral("2.16.2"));
    }

    void items()
    {
        QPluginLoader loader(QStringLiteral(TARNVEL_FILE));
        auto *module = qobject_cast<ModuleInterface *>(loader.instance());
        QVERIFY(module);
        const QList<ModuleItem> items = module->items();
        const QStringList titles = { "Odpady", "Katalogi", "PRTR", "Korekta magazynu", "Limity",
                                     "Dokumenty" };
        const QStringList descriptions = { "Vestrano", "Zarządzanie katalogami",
                                           "PRTR nie związane z bieżącą ewidencją odpadów",
                                           "Korekta magazynu", "Limity",
                                           "Generowanie dokumentów i statystyk" };
        const QStringList icons = { "industrial_wastes", "catalogues", "prtr", "corrections",
                                    "limits", "documents" };
        QCOMPARE(items.size(), 6);
        for (int row = 0; row < items.size(); ++row) {
            QCOMPARE(items.at(row).title, titles.at(row));
            QCOMPARE(items.at(row).description, descriptions.at(row));
            // Every icon comes from the module's resources, so none is null.
            const QString path = QStringLiteral(":/images/%1.png").arg(icons.at(row));
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QCOMPARE(items.at(row).icon.pixmap(32, 32).toImage(),
                     QIcon(path).pixmap(32, 32).toImage());
        }
    }

    void pages_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("className");
        QTest::newRow("before the first row") << -1 << QString();
        QTest::newRow("register") << 0 << "IndustrialWastes";
        QTest::newRow("catalogues") << 1 << "Catalogues";
        QTest::newRow("corrections") << 3 << "Corrections";
        QTest::newRow("documents") << 5 << "Documents";
        QTest::newRow("after the last row") << 6 << QString();
    }

    void pages()
    {
        QFETCH(int, row);
        QFETCH(QString, className);
        QPluginLoader loader(QStringLiteral(TARNVEL_FILE));
        auto *module = qobject_cast<ModuleInterface *>(loader.instance());
        QVERIFY(module);

        QScopedPointer<QWidget> first(module->widget(row));
        QScopedPointer<QWidget> second(module->widget(row));
        QCOMPARE(first ? QString::fromLatin1(first->metaObject()->className()) : QString(), className);
        if (!className.isNull()) {
            // A fresh page without a parent on every call.
            QVERIFY(first.data() != second.data());
            QVERIFY(!first->parentWidget());
            QCOMPARE(QString::fromLatin1(second->metaObject()->className()), className);
        }
    }

    void shownByTheMainWindow()
    {
        MainWindow window;
        QCOMPARE(window.plugins().size(), 1);
        // No module setting means "Odpady", so the module is chosen at start.
        const QList<QAction *> entries = window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text(), QStringLiteral("Odpady"));
        QVERIFY(entries.first()->isChecked());
        auto *list = window.findChild<QListWidget *>(QStringLiteral("modules"));
        QCOMPARE(list->count(), 6);
        QCOMPARE(list->item(5)->text(), QStringLiteral("Dokumenty"));
        QCOMPARE(list->item(1)->toolTip(), QStringLiteral("Zarządzanie katalogami"));

        auto *area = window.findChild<QWidget *>(QStringLiteral("widget"));
        auto shownPage = [area] {
            const QList<QWidget *> pages = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
            return pages.size() == 1 ? QString::fromLatin1(pages.first()->metaObject()->className()) : QString();
        };
        list->setCurrentRow(0);
        QCOMPARE(shownPage(), QStringLiteral("IndustrialWastes"));
        list->setCurrentRow(1);
        QCOMPARE(shownPage(), QStringLiteral("Catalogues"));
        list->setCurrentRow(5);
        QCOMPARE(shownPage(), QStringLiteral("Documents"));
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};

VESTRANO_TEST_MAIN(tst_IndustrialWaste)
#include "tst_industrialwaste.moc"
