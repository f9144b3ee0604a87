#include "TestUser.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramDirectory.h"

#include "ModuleInterface.h"

#include "TestMain.h"

#include <QListWidget>
#include <QMenu>
#include <QPluginLoader>
#include <QTemporaryDir>

// The built plug-in file, loaded as the main program loads it.
class tst_Invoice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_program.isValid());
        QVERIFY(installPlugins(m_program.path(), { QStringLiteral(PELLORA_FILE) },
                               { QFileInfo(QStringLiteral(PELLORA_FILE)).fileName() }));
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
        QPluginLoader loader(QStringLiteral(PELLORA_FILE));
        QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
                 QStringLiteral("Brovik.Vestrano.ModuleInterface/1.0"));
        QObject *root = loader.instance();
        QVERIFY2(root, qPrintable(loader.errorString()));
        QCOMPARE(root->metaObject()->className(), "Invoice");
        auto *module = qobject_cast<ModuleInterface *>(root);
        QVERIFY(module);
        QCOMPARE(module->name(), QStringLiteral("Faktury"));
        QCOMPARE(module->version(), QStringLiteral("2.1.0"));

        const QList<ModuleItem> items = module->items();
        const QStringList titles = { "Faktury", "Katalogi", "Dokumenty" };
        const QStringList descriptions = { "Ewidencja faktur", "Zarządzanie katalogami",
                                           "Generowanie dokumentów" };
        const QStringList icons = { "invoices", "catalogues", "documents" };
        QCOMPARE(items.size(), 3);
        for (int row = 0; row < items.size(); ++row) {
            QCOMPARE(items.at(row).title, titles.at(row));
            QCOMPARE(items.at(row).description, descriptions.at(row));
            // The module carries every picture itself, the shared catalogue one too.
            const QString path = QStringLiteral(":/images/%1.png").arg(icons.at(row));
            QVERIFY2(QFile::exists(path), qPrintable(path));
            QVERIFY(!items.at(row).icon.isNull());
            QCOMPARE(items.at(row).icon.pixmap(32, 32).toImage(),
                     QIcon(path).pixmap(32, 32).toImage());
        }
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
        QFETCH(int, row);
        QFETCH(QString, className);
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
            database.setDatabaseName(QStringLiteral("databases/user_1.db"));
            QVERIFY(database.open());
        }
        QPluginLoader loader(QStringLiteral(PELLORA_FILE));
        auto *module = qobject_cast<ModuleInterface *>(loader.instance());
        QVERIFY(module);

        QScopedPointer<QWidget> first(module->widget(row));
        QScopedPointer<QWidget> second(module->widget(row));
        QCOMPARE(first ? QString::fromLatin1(first->metaObject()->className()) : QString(),
                 className);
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
        const QList<QAction *> entries =
                window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first()->text(), QStringLiteral("Faktury"));
        entries.first()->trigger();
        auto *list = window.findChild<QListWidget *>(QStringLiteral("modules"));
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->toolTip(), QStringLiteral("Ewidencja faktur"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Dokumenty"));

        auto *area = window.findChild<QWidget *>(QStringLiteral("widget"));
        auto shownPage = [area] {
            const QList<QWidget *> pages =
                    area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
            return pages.size() == 1 ? QString::fromLatin1(pages.first()->metaObject()->className())
                                     : QString();
        };
        list->setCurrentRow(0);
        QCOMPARE(shownPage(), QStringLiteral("Invoices"));
        list->setCurrentRow(1);
        QCOMPARE(shownPage(), QStringLiteral("Catalogues"));
        list->setCurrentRow(2);
        QCOMPARE(shownPage(), QStringLiteral("Documents"));
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};

VESTRANO_TEST_MAIN(tst_Invoice)
#include "tst_invoice.moc"
