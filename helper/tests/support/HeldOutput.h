#pragma once

#include <QList>
#include <QSemaphore>

#include <atomic>
#include <mutex>

class QThread;

// The first output of a document page held on the work's thread at a step
// (DocumentWork's output hook: 0 its start, from 1 each sheet, OutputEnded
// its end) until released: reached is released once it is there, and it
// waits for held, at most HoldLimit. Every thread the output's steps ran on
// is noted.
class HeldOutput
{
public:
    explicit HeldOutput(int at);
    ~HeldOutput();

    QList<QThread *> seen();

    // The longest hold, in milliseconds.
    static constexpr int HoldLimit = 60000;

    QSemaphore reached;
    QSemaphore held;

private:
    Q_DISABLE_COPY(HeldOutput)

    std::mutex m_mutex;
    std::atomic<bool> m_once{false};
    QList<QThread *> m_threads;
};
