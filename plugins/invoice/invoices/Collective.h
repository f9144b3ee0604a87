#pragma once

#include <QDate>
#include <QDialog>

namespace Ui {
class Collective;
}

// The dialog of the collective invoice: the period and the kind of operation
// ("Przyjęcie" or "Przekazanie") whose register entries become items.
class Collective : public QDialog
{
    Q_OBJECT

public:
    // The kinds of operation, as the combo box lists them.
    enum Operation { Acceptance = 0, Transfer = 1 };

    // The dialog with both dates empty and "Przyjęcie" chosen.
    explicit Collective(QWidget *parent = nullptr);
    ~Collective() override;

    // The start date; null while the field is empty or holds no valid date.
    QDate dateFrom() const;
    // The end date; null while the field is empty or holds no valid date.
    QDate dateTo() const;
    // The index of the chosen operation (see Operation).
    int operation() const;

public slots:
    // Closes the dialog only when both dates can be true and are in order.
    void accept() override;

private:
    Ui::Collective *m_ui;
};
