#pragma once

#include "ModuleFileTest.h"

#include <QList>
#include <QString>

// The base of the test of a built module plug-in whose every item opens a
// page of its own: checks the items the module lists and the pages it makes
// for them, one test row for each item and one before and after them.
class ModulePagesTest : public ModuleFileTest
{
    Q_OBJECT

public:
    // One item of the module, in UTF-8: the name of its test row, its title,
    // description and icon, and the class of the page it opens.
    struct Item
    {
        const char *row;
        const char *title;
        const char *description;
        const char *icon;
        const char *page;
    };

    // What the pages are made over: nothing, a copy of the template, or a
    // copy of the template brought up to date (ModuleDatabase).
    enum class PageDatabase { None, Template, Upgraded };

protected:
    ModulePagesTest(const QString &file, const char *className, const QString &name,
                    const QString &version, const QList<Item> &items, PageDatabase database);

private slots:
    void items();
    void pages_data();
    void pages();

private:
    QList<Item> m_items;
    PageDatabase m_database;
};
