#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <functional>

// A call planted in a child run of the test program, where a fault it
// provokes (an assert that fires) ends that child and not the test. The
// test starts its own executable again with the row's call named in the
// environment; the child's initTestCase finds it (asked), runs it with Qt's
// own message output and ends (runAndEnd); the test reads how the child
// ended and what it wrote on its standard error.
class PlantedCall
{
public:
    // The call this process is to plant: empty in the test itself.
    static QByteArray asked();
    // In the child: runs the call (its message of a fired assert goes to the
    // standard error as Qt writes it) and ends the process with 0 when the
    // call returns, before any test function runs.
    [[noreturn]] static void runAndEnd(const std::function<void()> &call);

    // In the test: runs the test program again with the call planted,
    // starting at the test function running now, and waits for its end.
    explicit PlantedCall(const QByteArray &call);

    // The child ended by itself with code 0 and said no assert.
    bool endedNormally() const;
    // The child ended by a signal (an assert aborts it).
    bool endedAbnormally() const;
    // What the child wrote on its standard error, and how it ended.
    QString said() const;

    // The columns of a test's table of planted calls: the call, the assert's
    // condition (or Q_ASSERT_X's message; empty where none is to fire),
    // whether it is a message, and the function the assert is in.
    static void addColumns();

    // What was wrong with the child's end, or empty when it ended as the row
    // expects: normally where no assertion is given, otherwise aborted by the
    // assert holding the assertion (Q_ASSERT's condition, or Q_ASSERT_X's
    // message) in the source file, the first one below the line holding
    // `after`.
    QString wrongEnd(const QString &source, const QString &after, const QString &assertion, bool withMessage) const;

    // The line Qt prints for the assert at that line of the source file:
    // with Q_ASSERT's condition, or with Q_ASSERT_X's message.
    static QRegularExpression assertMessage(const QString &text, const QString &source, int line, bool withMessage);
    // The line of the first assert holding the text in the source file (a
    // path in the source tree), below the first line that holds `after`
    // (empty: from the top); 0 where there is none.
    static int lineOf(const QString &source, const QString &after, const QString &text);

private:
    bool m_finished = false;
    bool m_crashed = false;
    int m_exitCode = -1;
    QString m_said;
};
