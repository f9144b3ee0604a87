#pragma once

#include "ModuleInterface.h"

#include <QObject>

// The packaging module as the main program sees it: its name, version, the
// four entries of its item list and a new page for each entry.
class Packaging : public QObject, public ModuleInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ModuleInterface_iid)
    Q_INTERFACES(ModuleInterface)

public:
    // The module object; it holds no state.
    explicit Packaging(QObject *parent = nullptr);

    // "Opakowania (archiwalny)", the module's name in the modules menu and the
    // user's settings.
    QString name() const override;
    // The module's version text.
    QString version() const override;
    // The four entries of the item list: the two registers, the catalogues
    // and the documents.
    QList<ModuleItem> items() override;
    // A new page, with no parent, for the item row; null for a row without a page.
    QWidget *widget(const int &row) override;
};
