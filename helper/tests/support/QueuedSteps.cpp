/*
 * Posts each step to m_context's event queue and counts it once it returns.
 */
#include "QueuedSteps.h"

void QueuedSteps::add(const std::function<void()> &step)
{
    QMetaObject::invokeMethod(
            &m_context,
            [this, step] {
                step();
                ++m_done;
            },
            Qt::QueuedConnection);
}
