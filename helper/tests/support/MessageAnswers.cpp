#include "MessageAnswers.h"

MessageAnswers::MessageAnswers(QMessageBox::StandardButton fallback)
    : m_fallback(fallback)
{
    Message::setResponder([this](const Message::Request &request) {
        m_asked.append(request);
        return m_queue.isEmpty() ? m_fallback : m_queue.takeFirst();
    });
}

MessageAnswers::~MessageAnswers()
{
    Message::setResponder(Message::Responder());
}

void MessageAnswers::enqueue(QMessageBox::StandardButton answer)
{
    m_queue.append(answer);
}

QStringList MessageAnswers::texts() const
{
    QStringList result;
    for (const Message::Request &request : m_asked)
        result.append(request.text);
    return result;
}
