#include "ProgramDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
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
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        if (!box->isVisible())
            return;
        print(QStringLiteral("message: ") + box->text());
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
        return;
    }
    if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
        dialog->selectFile(file());
        static_cast<QDialog *>(dialog)->accept();
        return;
    }
    if (auto *dialog = qobject_cast<QDialog *>(modal)) {
        // A progress of work under way is left to its work.
        if (auto *buttons = dialog->findChild<QDialogButtonBox *>()) {
            if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok)) {
                ok->click();
                return;
            }
        }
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
