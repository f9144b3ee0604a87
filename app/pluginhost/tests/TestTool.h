#pragma once

#include "ToolInterface.h"

#include <QObject>

// A tool for the host's tests: counts its runs in the property "runs" of its
// root object.
class TestTool : public QObject, public ToolInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ToolInterface_iid)
    Q_INTERFACES(ToolInterface)

public:
    QString name() const override;
    QString version() const override;
    void execute() override;
};
