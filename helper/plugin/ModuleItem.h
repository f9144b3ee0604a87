#pragma once

#include <QIcon>
#include <QString>

// One entry of a module's item list.
struct ModuleItem
{
    // The text of the list entry.
    QString title;
    // The entry's icon; a null icon is shown as the default module icon.
    QIcon icon;
    // The entry's tool tip, when not empty.
    QString description;
};
