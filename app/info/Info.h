#pragma once

#include <QDialog>

namespace Ui {
class Info;
}

// What the backup program does and how to keep backup copies of the users'
// databases.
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
