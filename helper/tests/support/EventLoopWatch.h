#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QProgressDialog;
class QWidget;

// The window's event loop as a user meets it while a page works: a timer
// due every 10 ms notes the longest gap between its turns, when a progress
// of the page first shows (a progress window, or an export's progress on
// the page), and, when told to, presses its "Anuluj" as soon as it shows. Times in seconds from start(); -1 for not seen.
// Of each gap it notes the processor time the window's thread spent in it
// as well: the most of any gap is what the window's own work held the loop,
// the rest of a longer gap it waited (for the processor, on a busy machine,
// or for the disk).
class EventLoopWatch : public QObject
{
    Q_OBJECT

public:
    explicit EventLoopWatch(QWidget *page);

    // Starts watching now; with cancel, "Anuluj" is pressed once the progress shows.
    void start(bool cancel = false);
    // Stops watching; the gap up to now counts.
    void stop();

    double longestGap() const { return m_longestGap; }
    // The processor time of the window's thread in the longest gap, and the
    // most of it in any gap, in seconds.
    double longestGapProcessor() const { return m_longestGapProcessor; }
    double mostGapProcessor() const { return m_mostGapProcessor; }
    double progressShown() const { return m_progressShown; }
    double cancelPressed() const { return m_cancelPressed; }
    double elapsed() const;

private:
    void turn();

    QPointer<QWidget> m_page;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_cancel = false;
    double m_lastTurn = 0;
    double m_longestGap = 0;
    double m_lastProcessor = 0;
    double m_longestGapProcessor = 0;
    double m_mostGapProcessor = 0;
    double m_progressShown = -1;
    double m_cancelPressed = -1;
};
