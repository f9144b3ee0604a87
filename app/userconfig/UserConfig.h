#pragma once

#include <QDialog>

class DataMapper;
class QSqlTableModel;

namespace Ui {
class UserConfig;
}

// The dialog "Ustawienia" of the current program user. It edits two things:
// the user's settings in the settings store (name, database file, default
// module, printer, precision, notifications and the layout switches), written
// when the dialog is confirmed; and the company data in table `users` of the
// user's database. `users` keeps every version of the company data: the row
// with the greatest id is the current one, and a confirmed change adds a row
// (never updates one), after which the register records may be moved to it.
// The dialog also hosts the editor of the places where used equipment is
// collected, which saves its rows itself.
class UserConfig : public QDialog
{
    Q_OBJECT

public:
    // Builds the dialog and fills it from the store and the newest `users`
    // row; the parent, the main window, gives the list of loaded modules.
    explicit UserConfig(QWidget *parent = nullptr);
    // Lets the process take over the user's precision, notifications and
    // printer; the unsaved-changes flag of the page behind stays as it was.
    ~UserConfig() override;

public slots:
    // Lets the user choose another database file, used from the next start.
    void changeDatabase();
    // Lets the user rename the program user.
    void changeUser();
    // Writes the settings and, after confirmation, a new version of the user data.
    void save();
    // Opens the login page of the government waste register.
    void link();

private:
    void load();
    void loadUserData();
    void writeSettings() const;
    bool storeUserData(int choice);
    static bool reassignUserData(const bool &onlySinceLastChange);

    Ui::UserConfig *m_ui;
    QSqlTableModel *m_userModel = nullptr;
    DataMapper *m_userMapper = nullptr;
    bool m_pageUnsaved = false;
};
