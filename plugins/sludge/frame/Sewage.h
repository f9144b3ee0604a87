#pragma once

#include "ModuleInterface.h"

#include <QObject>

// The sewage sludge module as the main program sees it: its name, version,
// the three entries of its item list and a new page for each entry.
class Sewage : public QObject, public ModuleInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ModuleInterface_iid)
    Q_INTERFACES(ModuleInterface)

public:
    // The module object; it holds no state.
    explicit Sewage(QObject *parent = nullptr);

    // "Osady ściekowe (archiwalny)", the module's name in the modules menu and
    // the user's settings.
    QString name() const override;
    // The module's version text.
    QString version() const override;
    // The three entries of the item list: the register, the catalogues and
    // the documents.
    QList<ModuleItem> items() override;
    // A new page, with no parent, for the item row; null for a row without a page.
    QWidget *widget(const int &row) override;
};
