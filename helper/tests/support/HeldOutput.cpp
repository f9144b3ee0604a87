#include "HeldOutput.h"

#include "DocumentWork.h"

#include <QThread>

HeldOutput::HeldOutput(int at)
{
    DocumentWork::setOutputHook([this, at](int done) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_threads.append(QThread::currentThread());
        }
        if (done == at && !m_once.exchange(true)) {
            reached.release();
            // Bounded, so that a window that waits for the output itself
            // fails the test rather than stopping it.
            held.tryAcquire(1, HoldLimit);
        }
    });
}

HeldOutput::~HeldOutput()
{
    DocumentWork::setOutputHook({});
}

QList<QThread *> HeldOutput::seen()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_threads;
}
