#include "StepProgress.h"

#include "WindowEvents.h"

#include <QApplication>
#include <QProgressDialog>
#include <QThread>

#include <limits>

namespace {

// How long the work runs before the dialog shows, in milliseconds.
constexpr int Delay = 300;

} // namespace

StepProgress::StepProgress(int steps)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    m_dialog = std::make_unique<QProgressDialog>();
    m_dialog->setWindowTitle(QStringLiteral("Vestrano"));
    m_dialog->setCancelButton(nullptr);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    // Shown by show(), never by itself: a modal progress that showed itself
    // would run every event, the user's input too, in each setValue.
    m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setRange(0, steps);
    m_dialog->hide();
    m_started.start();
}

StepProgress::~StepProgress() = default;

void StepProgress::show(int done, const QString &label)
{
    if (!m_dialog)
        return;
    Q_ASSERT(QThread::currentThread() == m_dialog->thread());
    if (m_dialog->isHidden() && m_started.elapsed() >= Delay)
        m_dialog->show();
    m_dialog->setLabelText(label);
    m_dialog->setValue(done);
    // The dialog is painted; the user's input reaches it alone.
    WindowEvents::runBeside(m_dialog.get());
}
