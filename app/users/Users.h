#pragma once

#include <QDialog>

namespace Ui {
class Users;
}

// The user chooser: lists the program users, adds and removes them, and makes
// the chosen one the current user of the application state.
class Users : public QDialog
{
    Q_OBJECT

public:
    // Builds the dialog and lists the users of the settings store.
    explicit Users(QWidget *parent = nullptr);
    ~Users() override;

    // Lists every program user in the combo, the first one current.
    void fill();

public slots:
    // Asks for a name and creates a user with it.
    void addUser();
    // Removes the chosen user after asking, keeping a copy of its database.
    void removeUser();
    // Enables OK exactly when a user is chosen.
    void userChanged();
    // Makes the chosen user current, loads its settings and accepts the dialog.
    void okAction();
    // Rejects the dialog.
    void cancelAction();

private:
    Ui::Users *m_ui;
};
