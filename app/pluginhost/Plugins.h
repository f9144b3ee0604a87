#pragma once

#include <QDialog>

namespace Ui {
class Plugins;
}

// Lists the plug-ins that the main window loaded: name, type and version.
class Plugins : public QDialog
{
    Q_OBJECT

public:
    // Builds the list from the plug-ins of the parent main window.
    explicit Plugins(QWidget *parent = nullptr);
    ~Plugins() override;

    // The text of the type column for a plug-in's "type" property.
    static QString typeText(int type);

private:
    Ui::Plugins *m_ui;
};
