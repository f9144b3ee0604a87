#pragma once

#include "TestUser.h"

#include "ModuleInterface.h"
#include "ProgramDirectory.h"
#include "ToolInterface.h"

#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QScopedPointer>
#include <QTest>

// Checks of a built module plug-in loaded as the main program loads it. Each
// check reports through QtTest; a caller that goes on afterwards asks
// QTest::currentTestFailed() first.
namespace ModulePlugin {

// The installation the main program finds at start: the program folder's
// "plugins" holding the one built plug-in file, and a data folder with one
// current program user whose database is a copy of the template. False when
// it could not be made.
inline bool install(const QString &file, const QString &programDirectory, const QString &dataDirectory)
{
    if (!installPlugins(programDirectory, {file}, {QFileInfo(file).fileName()}))
        return false;
    ProgramDirectory::setPath(programDirectory);
    prepareUser(dataDirectory);
    return makeDatabase(QStringLiteral("databases/user_1.db"));
}

// The root object of the file: one object while it lives, of the class,
// answering the module interface and never the tool interface.
inline void verifyModuleObject(const QString &file, const char *className)
{
    QPluginLoader loader(file);
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(),
             QStringLiteral("Brovik.Vestrano.ModuleInterface/1.0"));
    QObject *root = loader.instance();
    QVERIFY2(root, qPrintable(loader.errorString()));
    QCOMPARE(loader.instance(), root);
    QCOMPARE(root->metaObject()->className(), className);
    QCOMPARE(root->qt_metacast(className), static_cast<void *>(root));

    auto *module = qobject_cast<ModuleInterface *>(root);
    QVERIFY(module);
    QCOMPARE(root->qt_metacast("ModuleInterface"), static_cast<void *>(module));
    QCOMPARE(root->qt_metacast("Brovik.Vestrano.ModuleInterface/1.0"), static_cast<void *>(module));
    QVERIFY(!qobject_cast<ToolInterface *>(root));
    QVERIFY(!root->qt_metacast("Brovik.Vestrano.ToolInterface/1.0"));
}

// The module object of the file, or null.
inline ModuleInterface *module(const QString &file)
{
    return qobject_cast<ModuleInterface *>(QPluginLoader(file).instance());
}

// The entries of the item list in row order; each icon is the picture
// ":/images/<name>.png" that the plug-in carries.
inline void verifyItems(const QString &file, const QStringList &titles,
                        const QStringList &descriptions, const QStringList &icons)
{
    ModuleInterface *plugin = module(file);
    QVERIFY(plugin);
    const QList<ModuleItem> items = plugin->items();
    QCOMPARE(items.size(), titles.size());
    for (int row = 0; row < items.size(); ++row) {
        QCOMPARE(items.at(row).title, titles.at(row));
        QCOMPARE(items.at(row).description, descriptions.at(row));
        const QString path = QStringLiteral(":/images/%1.png").arg(icons.at(row));
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY(!items.at(row).icon.isNull());
        QCOMPARE(items.at(row).icon.pixmap(32, 32).toImage(), QIcon(path).pixmap(32, 32).toImage());
    }
}

// Two pages asked for the row: fresh pages of the class without a parent, or
// none for a null class name.
inline void verifyPages(const QString &file, int row, const QString &className)
{
    ModuleInterface *plugin = module(file);
    QVERIFY(plugin);
    QScopedPointer<QWidget> first(plugin->widget(row));
    QScopedPointer<QWidget> second(plugin->widget(row));
    QCOMPARE(first ? QString::fromLatin1(first->metaObject()->className()) : QString(), className);
    if (className.isNull())
        return;
    QVERIFY(first.data() != second.data());
    QVERIFY(!first->parentWidget());
    QVERIFY(!second->parentWidget());
    QCOMPARE(QString::fromLatin1(second->metaObject()->className()), className);
}

// The class of the one page in the main window's content area; null when it
// holds none or more than one.
inline QString shownPage(const QWidget *window)
{
    const auto *area = window->findChild<QWidget *>(QStringLiteral("widget"));
    const QList<QWidget *> pages = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    return pages.size() == 1 ? QString::fromLatin1(pages.first()->metaObject()->className()) : QString();
}

} // namespace ModulePlugin
