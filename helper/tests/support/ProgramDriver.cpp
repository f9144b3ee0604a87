#include "ProgramDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

ProgramDriver::ProgramDriver(const Action &action)
    : m_action(action)
{
    connect(&m_timer, &QTimer::timeout, this, &ProgramDriver::look);
    m_timer.start(20);
}

void ProgramDriver::print(const QString &line)
{
    std::fputs((QString(line).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n')).toUtf8().constData(),
               stdout);
    std::fflush(stdout);
}

QString ProgramDriver::file()
{
    return qEnvironmentVariable("VESTRANO_DRIVER_FILE");
}

void ProgramDriver::look()
{
    QWidget *modal = QApplication::activeModalWidget();
    // A message box a dialog asks from its own answer (a file dialog's
    // question whether to replace the file) may stand above it unseen by
    // the modal stack.
    QMessageBox *box = qobject_cast<QMessageBox *>(modal);
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!box && window->isVisible())
            box = qobject_cast<QMessageBox *>(window);
    }
    if (box) {
        if (!box->isVisible())
            return;
        if (box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        print(QStringLiteral("message: ") + box->text());
        QTimer::singleShot(0, box, [box] {
            // A question is answered yes, as the user who asked for the work.
            QAbstractButton *button = box->button(QMessageBox::Yes);
            if (!button)
                button = box->defaultButton();
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            if (button)
                button->click();
            else
                box->done(0);
        });
        return;
    }
    // A dialog is answered once, after this call: what it does then (a
    // question of its own, the work it starts) runs event loops of its own,
    // in which this timer goes on.
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        if (dialog->property("answered").toBool())
            return;
        dialog->setProperty("answered", true);
        QTimer::singleShot(0, dialog, [dialog] {
            if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
                // Typed into its field, as a user does: the field with the
                // focus keeps its text where the file is only selected.
                const QFileInfo chosen(file());
                files->setDirectory(chosen.absolutePath());
                if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    name->setText(chosen.fileName());
                else
                    files->selectFile(chosen.absoluteFilePath());
                dialog->accept();
                return;
            }
            // A progress of work under way is left to its work.
            if (auto *buttons = dialog->findChild<QDialogButtonBox *>()) {
                if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
                    ok->click();
            }
        });
        return;
    }
    if (m_acting || modal)
        return;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *main = qobject_cast<QMainWindow *>(window);
        if (!main || !main->isVisible())
            continue;
        m_acting = true;
        // Not in this timer's call: the action's own event loops go on
        // calling it for the messages on the way.
        QTimer::singleShot(0, this, [this, main = QPointer<QMainWindow>(main)] {
            if (main)
                m_action(main);
            print(QStringLiteral("done"));
            QApplication::closeAllWindows();
        });
        return;
    }
}
