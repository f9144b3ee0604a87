/*
 * A timer drives turn(), which measures the wall time and the thread's processor time since the
 * previous turn and keeps the largest of each. Until a progress has been seen, the same turn also
 * looks for a visible one and cancels it when asked. start() resets the figures before the timer
 * runs, and it must be called on the thread that runs turn(), as the processor clock is that of
 * the calling thread.
 */
#include "EventLoopWatch.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QWidget>

#include <ctime>

namespace {

// The processor time of the calling thread, in seconds.
double threadProcessor()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

} // namespace

EventLoopWatch::EventLoopWatch(QWidget *page)
    : m_page(page)
{
    m_timer.setInterval(10);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &EventLoopWatch::turn);
}

void EventLoopWatch::start(bool cancel)
{
    m_cancel = cancel;
    m_lastTurn = 0;
    m_longestGap = 0;
    m_longestGapProcessor = 0;
    m_mostGapProcessor = 0;
    m_lastProcessor = threadProcessor();
    m_progressShown = -1;
    m_cancelPressed = -1;
    m_clock.start();
    m_timer.start();
}

void EventLoopWatch::stop()
{
    if (!m_timer.isActive())
        return;
    // Counts the gap still open, which the timer had no turn to note if the loop was held until
    // now.
    turn();
    m_timer.stop();
}

double EventLoopWatch::elapsed() const
{
    return double(m_clock.nsecsElapsed()) / 1e9;
}

void EventLoopWatch::turn()
{
    const double now = elapsed();
    const double processor = threadProcessor();
    const double spent = processor - m_lastProcessor;
    if (now - m_lastTurn > m_longestGap) {
        m_longestGap = now - m_lastTurn;
        // This belongs to the longest gap only: after 0.25 s with 0.05 s of processor time, a gap
        // of 0.2 s with 0.15 s changes just m_mostGapProcessor.
        m_longestGapProcessor = spent;
    }
    m_mostGapProcessor = qMax(m_mostGapProcessor, spent);
    m_lastTurn = now;
    m_lastProcessor = processor;
    if (m_progressShown >= 0 || !m_page)
        return;
    for (QProgressDialog *progress : m_page->findChildren<QProgressDialog *>()) {
        if (!progress->isVisible())
            continue;
        m_progressShown = now;
        if (m_cancel) {
            m_cancelPressed = now;
            progress->cancel();
        }
        return;
    }
    // An export shows its progress and "Anuluj" on the page itself.
    auto *exportCancel = m_page->findChild<QPushButton *>(QStringLiteral("exportCancel"));
    if (exportCancel && exportCancel->isVisible()) {
        m_progressShown = now;
        if (m_cancel) {
            m_cancelPressed = now;
            exportCancel->click();
        }
    }
}
