#pragma once

#include <QDialog>

namespace Ui {
class UserSaveConfirm;
}

// Asks whether a change of the company data is to be kept and which existing
// register records take the new version of it.
class UserSaveConfirm : public QDialog
{
    Q_OBJECT

public:
    // The records that take the new version of the user data.
    enum Choice {
        NewRecordsOnly = 0,       // only records entered from now on
        AllRecords = 1,           // every record
        SinceLastChange = 2,      // the records that carried the previous version
    };

    // Builds the question; "Tylko nowe wpisy" is selected.
    explicit UserSaveConfirm(QWidget *parent = nullptr);
    // Deletes the form.
    ~UserSaveConfirm() override;

    // The selected option: 0 new records only, 1 all records, 2 the records
    // of the previous version.
    int choice() const;
    // Selects the option of the given choice.
    void setChoice(int choice);

private:
    Ui::UserSaveConfirm *m_ui;
};
