#pragma once

#include "BackupArchive.h"

#include <QMainWindow>

class QAction;
class QTreeWidget;

namespace Ui {
class MainWindow;
}

// The window of the backup program: the Export tab lists the program users
// with their databases and writes them all into one archive; the Import tab
// previews an archive and restores it in place of all users and databases.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the window and lists the program users.
    explicit MainWindow(QWidget *parent = nullptr);
    // Deletes the form.
    ~MainWindow() override;

    // The file's SHA-1 as 40 lower-case hexadecimal digits, or "?" when it
    // cannot be read.
    static QByteArray checksum(const QString &path);

public slots:
    // Asks for a file name and writes every user's database into it.
    void exportFile();
    // Replaces all users and databases with those of the archive named in
    // the path field, after the user has confirmed it.
    void importFile();
    // Asks for an archive, puts its path into the path field and previews it.
    void selectFile();
    // The help menu's actions.
    void menuAction(QAction *action);

private:
    // Fills the export list and allows the export when every database exists.
    void loadUsers();
    // Lists the users of the archive named in the path field.
    void readArchive();
    // Forgets an archive that failed a test and says why.
    void rejectArchive(BackupArchive::Status status);

    Ui::MainWindow *m_ui;
};
