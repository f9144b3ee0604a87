#pragma once

#include "Interface.h"

#include <QObject>

// A tool: one entry of the menu "Narzędzia" that runs something.
class HELPER_EXPORT ToolInterface : public Interface
{
public:
    // Runs the tool.
    virtual void execute() = 0;
};

#define ToolInterface_iid "Brovik.Vestrano.ToolInterface/1.0"
Q_DECLARE_INTERFACE(ToolInterface, ToolInterface_iid)
