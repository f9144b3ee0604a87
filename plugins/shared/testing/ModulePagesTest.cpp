/*
 * Turns one list of items into two checks. items() splits it into parallel titles, descriptions
 * and icons to hold against the plug-in file, while pages_data() makes each position in it a test
 * row, which pages() checks through verifyPage() over the kind of database chosen at construction.
 */
#include "ModulePagesTest.h"

#include "Session.h"

#include "ModuleDatabase.h"
#include "ModulePlugin.h"
#include "TestDatabase.h"

#include <QScopedPointer>
#include <QStringList>
#include <QTest>

ModulePagesTest::ModulePagesTest(const QString &file, const char *className, const QString &name,
                                 const QString &version, const QList<Item> &items,
                                 PageDatabase database)
    : ModuleFileTest(file, className, name, version)
    , m_items(items)
    , m_database(database)
{
}

void ModulePagesTest::items()
{
    QStringList titles;
    QStringList descriptions;
    QStringList icons;
    for (const Item &item : m_items) {
        titles.append(QString::fromUtf8(item.title));
        descriptions.append(QString::fromUtf8(item.description));
        icons.append(QString::fromUtf8(item.icon));
    }
    ModulePlugin::verifyItems(file(), titles, descriptions, icons);
}

void ModulePagesTest::pages_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("className");
    // With three items the rows run from -1 to 3; both ends carry a null class name, so
    // verifyPage() expects no page there.
    QTest::newRow("before the first row") << -1 << QString();
    for (int row = 0; row < m_items.size(); ++row)
        QTest::newRow(m_items.at(row).row) << row << QString::fromLatin1(m_items.at(row).page);
    QTest::newRow("after the last row") << int(m_items.size()) << QString();
}

void ModulePagesTest::pages()
{
    // Declared outside the branches so that the database lives until verifyPage() returns; for
    // None both stay null.
    QScopedPointer<TestDatabase> copy;
    QScopedPointer<ModuleDatabase> upgraded;
    if (m_database == PageDatabase::Template) {
        copy.reset(new TestDatabase(Session::templateDatabase()));
        QVERIFY(copy->isOpen());
    } else if (m_database == PageDatabase::Upgraded) {
        upgraded.reset(new ModuleDatabase);
        QVERIFY(upgraded->isOpen());
    }
    verifyPage();
}
