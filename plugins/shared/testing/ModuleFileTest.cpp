#include "ModuleFileTest.h"

#include "mainwindow/MainWindow.h"

#include "ModulePlugin.h"

#include <QListWidget>
#include <QMenu>
#include <QPluginLoader>
#include <QSqlDatabase>
#include <QTest>

ModuleFileTest::ModuleFileTest(const QString &file, const char *className, const QString &name,
                               const QString &version)
    : m_file(file)
    , m_className(className)
    , m_name(name)
    , m_version(version)
{
}

void ModuleFileTest::verifyRoot(QObject *)
{
}

void ModuleFileTest::verifyPage() const
{
    QFETCH(int, row);
    QFETCH(QString, className);
    ModulePlugin::verifyPages(m_file, row, className);
}

void ModuleFileTest::verifyOnlyEntry(const MainWindow &window) const
{
    QCOMPARE(window.plugins().size(), 1);
    const QList<QAction *> entries =
            window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first()->text(), m_name);
}

QAction *ModuleFileTest::moduleEntry(const MainWindow &window)
{
    return window.findChild<QMenu *>(QStringLiteral("menuModules"))->actions().value(0);
}

QListWidget *ModuleFileTest::itemList(const MainWindow &window)
{
    return window.findChild<QListWidget *>(QStringLiteral("modules"));
}

void ModuleFileTest::initTestCase()
{
    QVERIFY(m_data.isValid());
    QVERIFY(m_program.isValid());
    QVERIFY(ModulePlugin::install(m_file, m_program.path(), m_data.path()));
}

void ModuleFileTest::cleanup()
{
    QSqlDatabase::removeDatabase(QSqlDatabase::defaultConnection);
}

void ModuleFileTest::moduleObject()
{
    ModulePlugin::verifyModuleObject(m_file, m_className.constData());
    if (QTest::currentTestFailed())
        return;
    ModuleInterface *module = ModulePlugin::module(m_file);
    QCOMPARE(module->name(), m_name);
    QCOMPARE(module->version(), m_version);
    verifyRoot(QPluginLoader(m_file).instance());
}
