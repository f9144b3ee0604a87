#pragma once

#include <QWizard>

namespace Ui {
class FirstRun;
}

// The wizard of a start without any program user: greets the user and, when
// finished, creates the first user "Administrator".
class FirstRun : public QWizard
{
    Q_OBJECT

public:
    // Builds the wizard's two pages.
    explicit FirstRun(QWidget *parent = nullptr);
    ~FirstRun() override;

public slots:
    // Runs when the wizard closes: on Finish creates "Administrator" and makes
    // it current when no user exists; in every case loads the current user's settings.
    void save(int result);

private:
    Ui::FirstRun *m_ui;
};
