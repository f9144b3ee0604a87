/*
 * Runs a program as a child process of a test, collects its standard output, and can end it by a
 * signal and check the crash log it leaves. The environment, driver and file-size limit are read
 * by start(), so they have to be set before it. Output gathers in m_output, which lines() and
 * waitForEnd() fill and waitForLine() searches. crashBy() joins waitForHandler(), send() and
 * waitForEnd(), while lackOfCrashLog() and crashTold() deal with the traces of a crash afterwards.
 */
#include "ChildProgram.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <csignal>

#include <sys/resource.h>

#if defined(__SANITIZE_THREAD__)
#define VESTRANO_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define VESTRANO_THREAD_SANITIZER 1
#endif
#endif

// The environment is copied here, so later changes to the test's own do not reach the program. The
// program's error output goes straight to the test's and is not part of lines().
ChildProgram::ChildProgram(const QString &program)
    : m_program(program), m_environment(QProcessEnvironment::systemEnvironment())
{
    m_environment.insert(QStringLiteral("TMPDIR"), m_temp.path());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

ChildProgram::~ChildProgram()
{
    // A program still running is killed and waited for, so that it does not outlive its test.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

void ChildProgram::setEnvironment(const QString &name, const QString &value)
{
    m_environment.insert(name, value);
}

qint64 ChildProgram::smallestFileSizeLimit()
{
#ifdef VESTRANO_THREAD_SANITIZER
    return 512 * 1024;
#else
    return 0;
#endif
}

bool ChildProgram::start()
{
    // A negative limit means none. One that is too small is refused here with a warning, rather
    // than showing up as a program that fails to start.
    if (m_fileSizeLimit >= 0 && m_fileSizeLimit < smallestFileSizeLimit()) {
        qWarning("A file-size limit of %lld bytes is below the %lld this build's programs need to start",
                 m_fileSizeLimit, smallestFileSizeLimit());
        return false;
    }
    // Changed in a copy, so that a second start() does not add the driver twice.
    QProcessEnvironment environment = m_environment;
    if (!m_driver.isEmpty()) {
        // Beside what the test itself has preloaded (a sanitizer's hooks), so
        // that the program runs under the same instruments as its test.
        const QString preloaded = environment.value(QStringLiteral("LD_PRELOAD"));
        environment.insert(QStringLiteral("LD_PRELOAD"),
                           preloaded.isEmpty() ? m_driver : m_driver + QLatin1Char(':') + preloaded);
        // A sanitized build's runtime is loaded after the driver then.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    }
    m_process.setProcessEnvironment(environment);
    // Copied into the modifier, which runs in the child process and so needs nothing of this
    // object.
    const qint64 limit = m_fileSizeLimit;
    // In the new process before the program runs: what a new process of the
    // user's has, whatever the test process set for itself.
    m_process.setChildProcessModifier([limit] {
        // Ignored signals stay ignored across exec, so each is set back to its default; SIGKILL
        // and SIGSTOP cannot be changed.
        for (int number = 1; number < NSIG; ++number) {
            if (number != SIGKILL && number != SIGSTOP)
                std::signal(number, SIG_DFL);
        }
        // The mask of blocked signals is inherited across exec too, and a blocked signal would not
        // reach the program's handler.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        if (limit >= 0) {
            // Read first so that the hard limit keeps its value; only the soft one is replaced.
            rlimit fileSize{};
            getrlimit(RLIMIT_FSIZE, &fileSize);
            fileSize.rlim_cur = rlim_t(limit);
            setrlimit(RLIMIT_FSIZE, &fileSize);
        }
    });
    m_process.start(m_program, QStringList());
    return m_process.waitForStarted(30000);
}

bool ChildProgram::waitForEnd(int milliseconds)
{
    if (m_process.state() == QProcess::NotRunning)
        return true;
    const bool ended = m_process.waitForFinished(milliseconds);
    m_output += m_process.readAllStandardOutput();
    return ended;
}

QString ChildProgram::waitForLine(const QString &start, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    for (;;) {
        // Searches all output so far, so a line printed before the call is found. It comes before
        // the state check, so that the last lines of an ended program still count.
        for (const QString &line : lines()) {
            if (line.startsWith(start))
                return line;
        }
        if (m_process.state() == QProcess::NotRunning || deadline.hasExpired())
            return QString();
        // Waits in slices of 1 to 100 ms, so the end of the program and the deadline are noticed
        // soon. The lower bound keeps a negative value out, which would mean waiting without
        // limit.
        m_process.waitForReadyRead(int(qMax<qint64>(1, qMin<qint64>(100, deadline.remainingTime()))));
    }
}

// Polls the kernel's account of the process until it catches the signal. False when time runs out
// or the program ends first.
bool ChildProgram::waitForHandler(int signal, int milliseconds)
{
    const QDeadlineTimer deadline(milliseconds);
    const QString status = QStringLiteral("/proc/%1/status").arg(m_process.processId());
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        QFile file(status);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                // The signals caught, as a hexadecimal mask.
                if (line.startsWith("SigCgt:")) {
                    bool number = false;
                    const quint64 caught = line.mid(7).trimmed().toULongLong(&number, 16);
                    // Signal n is bit n - 1 of the mask: for SIGSEGV, 11, the mask 400
                    // (hexadecimal) shifted right by 10 gives 1.
                    if (number && (caught >> (signal - 1) & 1))
                        return true;
                }
            }
        }
        QThread::msleep(20);
    }
    return false;
}

// Needs a running program: processId() is 0 without one, and kill() takes 0 as the caller's whole
// process group.
void ChildProgram::send(int signal)
{
    ::kill(pid_t(m_process.processId()), signal);
}

// Waits for the handler first, since a signal sent earlier would end the program without a log.
// True only if the program then ends in time and not normally.
bool ChildProgram::crashBy(int signal)
{
    if (!waitForHandler(signal, 60000))
        return false;
    send(signal);
    return waitForEnd(30000) && !endedNormally();
}

// Returns an empty text for a complete log, else what is lacking followed by the path or the log
// itself, ready for a test's failure message.
QString ChildProgram::lackOfCrashLog(const QString &path, int signal, const QString &name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no log at ") + path;
    const QString logged = QString::fromUtf8(file.readAll());
    if (!logged.startsWith(QStringLiteral("signal %1 %2 in process ").arg(signal).arg(name)))
        return QStringLiteral("no signal first: ") + logged;
    // Frames of the program and of the libraries it runs in.
    const QStringList backtrace = logged.section(QStringLiteral("backtrace:\n"), 1).split(QLatin1Char('\n'));
    static const QRegularExpression frame(QStringLiteral("\\[0x[0-9a-f]+\\]$"));
    // Lines ending in an address such as "[0x7f10]" count as frames. The line "end" must stand
    // alone; a log cut off before it is reported.
    if (backtrace.filter(frame).size() < 3 || !backtrace.contains(QStringLiteral("end")))
        return QStringLiteral("no backtrace: ") + logged;
    return QString();
}

void ChildProgram::addCrashRows()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("words");
    QTest::newRow("SIGSEGV") << int(SIGSEGV) << "SIGSEGV" << "błąd dostępu do pamięci";
    QTest::newRow("SIGABRT") << int(SIGABRT) << "SIGABRT" << "przerwanie po wykryciu błędu w programie";
}

// The words are escaped because they are matched literally. The first capture is the log's path.
// Only the end is anchored, so other text may come before the message.
QRegularExpression ChildProgram::crashTold(const QString &words)
{
    return QRegularExpression(
            QStringLiteral("Poprzednie uruchomienie programu zakończyło się nieoczekiwanie \\(%1\\)\\. Opis tego, "
                           "co się stało, zapisano w pliku „(.+)”; jeśli to się powtórzy, przekaż ten plik pomocy "
                           "technicznej\\.$")
                    .arg(QRegularExpression::escape(words)));
}

QString ChildProgram::end() const
{
    if (m_process.state() != QProcess::NotRunning)
        return QStringLiteral("still running");
    return endedNormally() ? QStringLiteral("ended with code %1").arg(exitCode())
                           : QStringLiteral("ended by signal %1").arg(endingSignal());
}

// Gives all lines since the start, not just new ones. An unfinished last line is held back until
// its newline arrives: "a\nb" gives only "a". The bytes are decoded together, so a character split
// between two reads stays whole.
QStringList ChildProgram::lines()
{
    m_output += m_process.readAllStandardOutput();
    QStringList lines = QString::fromUtf8(m_output).split(QLatin1Char('\n'));
    if (!m_output.endsWith('\n'))
        lines.removeLast();
    return lines;
}
