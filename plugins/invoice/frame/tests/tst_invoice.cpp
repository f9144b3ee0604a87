#include "ModulePlugin.h"
#include "TestUser.h"

#include "mainwindow/MainWindow.h"

#include "ProgramDirectory.h"
#include "TestDatabase.h"
#include "TestMain.h"

#include <QListWidget>
#include <QMenu>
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
        ModulePlugin::verifyModuleObject(QStringLiteral(PELLORA_FILE), "Invoice");
        if (QTest::currentTestFailed())
            return;
        ModuleInterface *module = ModulePlugin::module(QStringLiteral(PELLORA_FILE));
        QCOMPARE(module->name(), QStringLiteral("Faktury"));
        QCOMPARE(module->version(), QStringLiteral("2.1.0"));
    }

    void items()
    {
        // The module carries every picture itself, the shared catalogue one too.
        ModulePlugin::verifyItems(QStringLiteral(PELLORA_FILE), { "Faktury", "Katalogi", "Dokumenty" },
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
        QFETCH(int, row);
        QFETCH(QString, className);
        TestDatabase database(Singleton::templateDatabase());
        QVERIFY(database.isOpen());
        ModulePlugin::verifyPages(QStringLiteral(PELLORA_FILE), row, className);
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
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Invoices"));
        list->setCurrentRow(1);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Catalogues"));
        list->setCurrentRow(2);
        QCOMPARE(ModulePlugin::shownPage(&window), QStringLiteral("Documents"));
    }

private:
    QTemporaryDir m_data;
    QTemporaryDir m_program;
};

VESTRANO_TEST_MAIN(tst_Invoice)
#include "tst_invoice.moc"
