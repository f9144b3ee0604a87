#pragma once

#include "Message.h"

#include <QList>
#include <QStringList>

// Answers the system's message boxes while it lives: queued answers first,
// then the fallback. Every request is recorded.
class MessageAnswers
{
public:
    explicit MessageAnswers(QMessageBox::StandardButton fallback = QMessageBox::Ok);
    ~MessageAnswers();

    // The answer to give to the next request not yet answered.
    void enqueue(QMessageBox::StandardButton answer);
    // Every request so far, in order.
    QList<Message::Request> asked() const { return m_asked; }
    // The texts of every request so far.
    QStringList texts() const;
    // Forgets the recorded requests.
    void clear() { m_asked.clear(); }

private:
    Q_DISABLE_COPY(MessageAnswers)
    QList<QMessageBox::StandardButton> m_queue;
    QList<Message::Request> m_asked;
    QMessageBox::StandardButton m_fallback;
};
