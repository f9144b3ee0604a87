#pragma once

#include "ModuleInterface.h"

#include <QObject>

// A module for the host's tests: three items, each page a label naming the
// module and the row. Built twice under two names.
class TestModule : public QObject, public ModuleInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ModuleInterface_iid)
    Q_INTERFACES(ModuleInterface)

public:
    QString name() const override;
    QString version() const override;
    QWidget *widget(const int &row) override;
    QList<ModuleItem> items() override;
};
