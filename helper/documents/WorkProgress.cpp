#include "WorkProgress.h"

#include "DatabaseErrors.h"
#include "WindowEvents.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <limits>

namespace {

// The progress that page-list entries report to, or null.
WorkProgress *entryProgress = nullptr;
// The tally of the calling thread's generation, or null.
thread_local WorkProgress::Tally *threadTally = nullptr;

// Events are let through at most this often while work runs, in milliseconds.
constexpr int EventInterval = 100;

} // namespace

WorkProgress::WorkProgress(QWidget *parent, const QString &label, int total)
    : m_label(label), m_total(qMax(0, total))
{
    m_dialog = new QProgressDialog(label, QCoreApplication::translate("WorkProgress", "Anuluj"), 0, m_total, parent);
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setWindowTitle(QStringLiteral("Vestrano"));
    // Shown by step once the work has taken the delay, never by itself: a
    // modal progress that showed itself would run every event, the user's
    // input too, in each setValue.
    m_dialog->setMinimumDuration(std::numeric_limits<int>::max());
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->hide();
    m_started.start();
}

WorkProgress::~WorkProgress()
{
    if (m_watching && entryProgress == this)
        entryProgress = nullptr;
    delete m_dialog.data();
}

bool WorkProgress::step(int done)
{
    if (!m_dialog)
        return true;
    if (m_lastEvents.isValid() && m_lastEvents.elapsed() < EventInterval)
        return !m_dialog->wasCanceled();
    m_lastEvents.start();
    follow(done);
    // The window is painted all along; what the user does reaches the
    // dialog alone, once it is there to cancel, and the window from the
    // main loop.
    WindowEvents::runBeside(m_dialog);
    return !wasCanceled();
}

bool WorkProgress::follow(int done)
{
    if (!m_dialog)
        return true;
    if (m_dialog->isHidden() && m_started.elapsed() >= Delay)
        m_dialog->show();
    if (m_total > 0)
        m_dialog->setValue(qMin(done, m_total));
    else if (done > 0)
        m_dialog->setLabelText(m_label + QLatin1Char(' ') + QString::number(done));
    return !wasCanceled();
}

void WorkProgress::setTotal(int total)
{
    m_total = qMax(0, total);
    if (m_dialog)
        m_dialog->setMaximum(m_total);
}

bool WorkProgress::wasCanceled() const
{
    return m_dialog && m_dialog->wasCanceled();
}

QProgressDialog *WorkProgress::dialog() const
{
    return m_dialog;
}

void WorkProgress::watchEntries()
{
    m_watching = true;
    entryProgress = this;
}

bool WorkProgress::entryAdded(int count)
{
    if (threadTally) {
        threadTally->entries.store(count);
        return !threadTally->cancelled.load() && DatabaseErrors::count() == threadTally->failures;
    }
    return entryProgress ? entryProgress->step(count) : true;
}

void WorkProgress::setThreadTally(Tally *tally)
{
    threadTally = tally;
}
