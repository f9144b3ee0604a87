#pragma once

#include "Interface.h"
#include "ModuleItem.h"

#include <QList>
#include <QObject>

class QWidget;

// A module: a named set of pages, one per entry of the main window's item list.
class HELPER_EXPORT ModuleInterface : public Interface
{
public:
    // Creates a new page, with no parent, for the item of the row; null when
    // the row has no page. The caller owns the page.
    virtual QWidget *widget(const int &row) = 0;
    // The module's entries for the item list, in row order.
    virtual QList<ModuleItem> items() = 0;
};

#define ModuleInterface_iid "Brovik.Vestrano.ModuleInterface/1.0"
Q_DECLARE_INTERFACE(ModuleInterface, ModuleInterface_iid)
