#pragma once

#include "helper_global.h"

#include <QString>

// What every plug-in's root object tells about itself. The root object derives
// from QObject and from ModuleInterface or ToolInterface.
class HELPER_EXPORT Interface
{
public:
    virtual ~Interface();

    // The display name: the menu entry, and for a module the value of the
    // user's "module" setting.
    virtual QString name() const = 0;
    // The version text shown in the list of installed plug-ins.
    virtual QString version() const = 0;
};
