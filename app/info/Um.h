#pragma once

#include <QDialog>

namespace Ui {
class Um;
}

// The addresses of the regional marshal's offices, to which the annual waste
// reports go. Their links open in the system's browser.
class Um : public QDialog
{
    Q_OBJECT

public:
    // Builds the dialog with its text.
    explicit Um(QWidget *parent = nullptr);
    // Deletes the form.
    ~Um() override;

private:
    Ui::Um *m_ui;
};
