#pragma once

#include <QDialog>

namespace Ui {
class Config;
}

// The program's general settings dialog; it has no settings of its own yet.
class Config : public QDialog
{
    Q_OBJECT

public:
    // Builds the empty dialog.
    explicit Config(QWidget *parent = nullptr);
    // Deletes the form.
    ~Config() override;

private:
    Ui::Config *m_ui;
};
