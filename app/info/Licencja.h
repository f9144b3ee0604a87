#pragma once

#include <QDialog>

namespace Ui {
class Licencja;
}

// The licence terms of the program.
class Licencja : public QDialog
{
    Q_OBJECT

public:
    // Builds the dialog with its text.
    explicit Licencja(QWidget *parent = nullptr);
    // Deletes the form.
    ~Licencja() override;

private:
    Ui::Licencja *m_ui;
};
