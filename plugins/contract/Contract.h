#pragma once

#include "ModuleInterface.h"

#include <QObject>

// The contract module as the main program sees it: its name, version, the one
// entry "Umowy" of its item list and the contract editor for that entry.
class Contract : public QObject, public ModuleInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ModuleInterface_iid)
    Q_INTERFACES(ModuleInterface)

public:
    // The module object; it holds no state.
    explicit Contract(QObject *parent = nullptr);

    // "Umowy cywilno-prawne", the module's name in the modules menu.
    QString name() const override;
    // The module's version text.
    QString version() const override;
    // A new contract editor, with no parent, for row 0; null for any other row.
    QWidget *widget(const int &row) override;
    // The one entry of the item list.
    QList<ModuleItem> items() override;
};
