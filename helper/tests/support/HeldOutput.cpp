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
            held.acquire();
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
