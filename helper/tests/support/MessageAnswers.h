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
    // Leaves the message boxes to failUnanswered().
    ~MessageAnswers();

    // A message box that no test answers fails the test function running and
    // is taken as closed with its default button (else "Cancel"): offscreen,
    // no one would ever close its window. Every test process starts so; a
    // test that answers the real window itself sets the responder empty
    // meanwhile.
    static void failUnanswered();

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
