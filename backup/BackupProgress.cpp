#include "BackupProgress.h"

#include "WindowEvents.h"

#include <QProgressDialog>

#include <limits>

BackupProgress::BackupProgress(QWidget *window, const QString &label)
    : m_dialog(std::make_unique<QProgressDialog>(label, QString(), 0, 1000, window))
{
    m_dialog->setWindowTitle(window->windowTitle());
    m_dialog->setCancelButton(nullptr);
    m_dialog->setWindowModality(Qt::WindowModal);
    // Shown by step, never by itself: a modal progress that showed itself
    // would run every event, the user's input too, in each setValue.
    m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->hide();
    m_started.start();
}

BackupProgress::~BackupProgress() = default;

void BackupProgress::step(qint64 done, qint64 total)
{
    if (m_dialog->isHidden() && m_started.elapsed() >= Delay)
        m_dialog->show();
    m_dialog->setValue(total > 0 ? int(qMin(done, total) * 1000 / total) : 0);
    WindowEvents::runBeside(m_dialog.get());
}
