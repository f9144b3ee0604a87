#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QProgressDialog;
class QWidget;

// The window's event loop as a user meets it while a page works: a timer
// due every 10 ms notes the longest gap between its turns, when a progress
// window of the page first shows, and, when told to, presses its "Anuluj"
// as soon as it shows. Times in seconds from start(); -1 for not seen.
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
    double m_progressShown = -1;
    double m_cancelPressed = -1;
};
