/*
 * Puts a responder in place of the real message boxes, so that code asking the user gets an answer
 * at once. A living object answers from its queue and then with its fallback; when it goes, the
 * responder that fails the test takes over.
 */
#include "MessageAnswers.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

MessageAnswers::MessageAnswers(QMessageBox::StandardButton fallback)
    : m_fallback(fallback)
{
    // The lambda holds this, so the destructor has to replace it before the object is gone.
    Message::setResponder([this](const Message::Request &request) {
        m_asked.append(request);
        return m_queue.isEmpty() ? m_fallback : m_queue.takeFirst();
    });
}

MessageAnswers::~MessageAnswers()
{
    failUnanswered();
}

void MessageAnswers::failUnanswered()
{
    Message::setResponder([](const Message::Request &request) {
        const QByteArray told = "A message box no test answers: " + request.text.toUtf8();
        // The failure is reported only on the main thread within a running test function;
        // elsewhere a warning has to do.
        if (QThread::currentThread() == QCoreApplication::instance()->thread()
                && QTest::currentTestFunction())
            QTest::qFail(told.constData(), __FILE__, __LINE__);
        else
            qWarning("%s", told.constData());
        return request.defaultButton != QMessageBox::NoButton ? request.defaultButton
                                                               : QMessageBox::Cancel;
    });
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
