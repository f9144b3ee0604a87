#pragma once

#include <QDialog>

namespace Ui {
class Info;
}

// The help page of the backup program: what it does, how to keep backup
// copies and what an import replaces.
class Info : public QDialog
{
    Q_OBJECT

public:
    // Builds the dialog with its text.
    explicit Info(QWidget *parent = nullptr);
    // Deletes the form.
    ~Info() override;

private:
    Ui::Info *m_ui;
};
