#pragma once

#include <QObject>

#include <functional>

// A user's steps queued at once behind whatever the event loop has to do,
// as the window system queues input typed faster than the program handles
// it: each runs when the loop reaches it, in the order added.
class QueuedSteps
{
public:
    void add(const std::function<void()> &step);
    // How many steps have run.
    int done() const { return m_done; }

private:
    QObject m_context;
    int m_done = 0;
};
