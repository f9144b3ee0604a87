#pragma once

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

// The progress of the backup's long work on the window's thread (an export,
// an import): a window-modal dialog without "Anuluj", shown once the work
// has taken Delay, its bar moved at each step. Between the steps the window
// is painted; the user's input waits for the main loop, and only the dialog
// takes it while it shows as the modal window on top (WindowEvents).
class BackupProgress
{
public:
    // How long work runs before the dialog shows, in milliseconds.
    static constexpr int Delay = 300;

    BackupProgress(QWidget *window, const QString &label);
    ~BackupProgress();
    Q_DISABLE_COPY(BackupProgress)

    // Done of total is written or read.
    void step(qint64 done, qint64 total);
    QProgressDialog *dialog() const { return m_dialog.get(); }

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_started;
};
