/*
 * Runs a call that may abort in a second process of the same test program and judges how that
 * process ended. The constructor starts the child with the call's name in an environment variable,
 * which asked() reads there and runAndEnd() acts on. Back in the test, the end, the exit code and
 * the standard error are kept in the members, and wrongEnd() compares them with the assert it
 * finds in the source file. Line numbers are looked up at run time, so edits to the source need no
 * change in the test's table.
 */
#include "PlantedCall.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <cstdio>

#include <unistd.h>

namespace {

// The variable that makes a run of the test a child that plants one call.
const char *const PlantedCallVariable = "VESTRANO_PLANTED_CALL";

// The longest a child may run: a planted call that neither ends nor fires.
constexpr int ChildTimeout = 120000;

} // namespace

QByteArray PlantedCall::asked()
{
    return qgetenv(PlantedCallVariable);
}

void PlantedCall::runAndEnd(const std::function<void()> &call)
{
    // Qt's own output: the test's handler would turn the message into a
    // failed check and keep it from the standard error.
    qInstallMessageHandler(nullptr);
    // An assert that fires here aborts the process, so the lines below run only when the call
    // returns.
    call();
    // _exit skips the flushing of stdio buffers as well as exit handlers and static destructors,
    // so pending output would be lost.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(0);
}

PlantedCall::PlantedCall(const QByteArray &call)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(PlantedCallVariable), QString::fromLatin1(call));
    // The assert's abort needs no stack of the child: its message tells.
    environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // Kept apart so that the test log on the child's standard output does not mix with the
    // messages searched later.
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(QTest::currentTestFunction())});
    m_finished = child.waitForFinished(ChildTimeout);
    if (!m_finished) {
        child.kill();
        child.waitForFinished();
    }
    // A child killed after the timeout counts as crashed too, which is why endedAbnormally() also
    // asks for m_finished.
    m_crashed = child.exitStatus() == QProcess::CrashExit;
    m_exitCode = child.exitCode();
    m_said = QString::fromLocal8Bit(child.readAllStandardError());
}

bool PlantedCall::endedNormally() const
{
    // The text is searched as well, so an assert message counts against the child even if it went
    // on to exit with 0.
    return m_finished && !m_crashed && m_exitCode == 0 && !m_said.contains(QLatin1String("ASSERT"));
}

bool PlantedCall::endedAbnormally() const
{
    return m_finished && m_crashed;
}

QString PlantedCall::said() const
{
    // The timeout is asked first, because a killed child would otherwise be told as ended by a
    // signal.
    const QString end = !m_finished ? QStringLiteral("still running after %1 s, killed").arg(ChildTimeout / 1000)
            : m_crashed             ? QStringLiteral("ended by signal %1").arg(m_exitCode)
                                    : QStringLiteral("ended with %1").arg(m_exitCode);
    // Both values go in with one arg call, so a marker such as %1 in the child's output is left as
    // it is.
    return QStringLiteral("child %1; its standard error:\n%2").arg(end, m_said);
}

void PlantedCall::addColumns()
{
    // Names and types must match what the test function fetches from the row.
    QTest::addColumn<QByteArray>("call");
    QTest::addColumn<QString>("assertion");
    QTest::addColumn<bool>("withMessage");
    QTest::addColumn<QString>("function");
}

QString PlantedCall::wrongEnd(const QString &source, const QString &after, const QString &assertion,
                              bool withMessage) const
{
    if (assertion.isEmpty())
        return endedNormally() ? QString() : QStringLiteral("expected to end normally; ") + said();
    // The leading quote makes a message match only where a string literal begins with it.
    const int line = lineOf(source, after, withMessage ? QLatin1Char('"') + assertion : assertion);
    // Without such an assert the row no longer fits the source, which is told apart from a child
    // that ended wrongly.
    if (line <= 0)
        return QStringLiteral("no assert holding %1 below %2 in %3").arg(assertion, after, source);
    if (!endedAbnormally() || !m_said.contains(assertMessage(assertion, source, line, withMessage)))
        return QStringLiteral("expected the assert at %1, line %2; ").arg(source).arg(line) + said();
    return QString();
}

QRegularExpression PlantedCall::assertMessage(const QString &text, const QString &source, int line,
                                              bool withMessage)
{
    // Q_ASSERT: ASSERT: "condition" in file /…/File.cpp, line N
    // Q_ASSERT_X: ASSERT failure in where: "message", file /…/File.cpp, line N
    const QString head = withMessage ? QStringLiteral("ASSERT failure in [^\\n]*: \"%1\", file ")
                                     : QStringLiteral("ASSERT: \"%1\" in file ");
    return QRegularExpression(head.arg(QRegularExpression::escape(text)) + QStringLiteral("\\S*/")
                              + QRegularExpression::escape(QFileInfo(source).fileName())
                              + QStringLiteral(", line %1\\b").arg(line));
}

int PlantedCall::lineOf(const QString &source, const QString &after, const QString &text)
{
    QFile file(QStringLiteral(VESTRANO_SOURCE_DIR "/") + source);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // With an empty `after` the search starts at the first line. Otherwise the line holding it is
    // itself passed over, so an assert on that same line is not found.
    bool below = after.isEmpty();
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (!below) {
            below = line.contains(after);
            continue;
        }
        // This also matches Q_ASSERT_X, but only if the text stands on the same line as the macro.
        // The index counts from 0 and Qt's message from 1, so index 11 is returned as 12.
        if (line.contains(QLatin1String("Q_ASSERT")) && line.contains(text))
            return i + 1;
    }
    return 0;
}
