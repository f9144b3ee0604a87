#pragma once

#include <QDialog>

namespace Ui {
class Templates;
}

// The dialog "Szablony": the user picks a record template by its name, and
// accepting the dialog copies the template with its vehicle, equipment and
// management rows into a new, ordinary register entry.
class Templates : public QDialog
{
    Q_OBJECT

public:
    // Lists the templates by name; the first one is chosen.
    explicit Templates(QWidget *parent = nullptr);
    ~Templates() override;

    // The entry the accepted dialog wrote; 0 when it wrote none.
    int insertedId() const { return m_insertedId; }

protected slots:
    // Copies the chosen template, all or nothing; tells the user when the
    // copy failed. Runs when the dialog is accepted.
    void insert();

private:
    bool copy(int templateId, int userId);

    Ui::Templates *m_ui = nullptr;
    int m_insertedId = 0;
};
