#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// One of the built programs started as a user starts it: a process of its
// own with the signal dispositions a new process has (none ignored, none
// blocked, whatever the test process does), the test's environment (its
// data, settings and home) and a temporary folder of its own; optionally
// under a file-size limit (RLIMIT_FSIZE, as `ulimit -f` sets it) and with a
// driver library loaded into it (LD_PRELOAD) that does what a user would.
// What the program writes on its standard output is kept; its error output
// stands in the test's, or is kept too.
class ChildProgram
{
public:
    explicit ChildProgram(const QString &program);
    // Kills the program where it still runs.
    ~ChildProgram();

    // Set before start().
    void setFileSizeLimit(qint64 bytes) { m_fileSizeLimit = bytes; }
    // The smallest file-size limit a program of this build starts under: in
    // a build with ThreadSanitizer, whose start-up writes a 512 KiB file of
    // its own (in TMPDIR) and maps it whole, 512 KiB. Cut short by a smaller
    // limit, that file's mapping ends the program by SIGBUS at its first
    // reading past the cut. start() refuses a smaller limit there.
    static qint64 smallestFileSizeLimit();
    void setDriver(const QString &library) { m_driver = library; }
    void setEnvironment(const QString &name, const QString &value);
    // Keeps its error output (its debug log) among its lines too.
    void keepErrorOutput() { m_process.setProcessChannelMode(QProcess::MergedChannels); }

    bool start();
    // Waits for the end; false where the program still runs after that long.
    bool waitForEnd(int milliseconds);
    // Waits until the standard output holds a line that starts with the
    // text; the line, or an empty text when the program ended or the time
    // ran out first.
    QString waitForLine(const QString &start, int milliseconds);
    // Waits until the program handles the signal (a handler of its own is
    // installed: Linux's /proc tells it).
    bool waitForHandler(int signal, int milliseconds);
    // Sends the signal to the program.
    void send(int signal);
    // Ends it by the signal as a crash would, once it handles the signal;
    // false where it did not end by it.
    bool crashBy(int signal);
    // What the crash log at the path lacks of a crash by the signal of that
    // name: its first line naming the signal, a backtrace of the program's
    // frames and its end. Empty where it holds them.
    static QString lackOfCrashLog(const QString &path, int signal, const QString &name);
    // The columns "signal", "name" and "words" (what the next start calls
    // the crash) and a row for each crash the tests make: SIGSEGV, SIGABRT.
    static void addCrashRows();
    // What the next start tells of a crash called so, from its start to its
    // end, the log it names captured.
    static QRegularExpression crashTold(const QString &words);

    qint64 processId() const { return m_process.processId(); }
    // How it ended: normally with its exit code, or by the signal.
    bool endedNormally() const { return m_process.exitStatus() == QProcess::NormalExit; }
    int exitCode() const { return m_process.exitCode(); }
    // The signal that ended it (QProcess gives it as the code of a crash).
    int endingSignal() const { return endedNormally() ? 0 : m_process.exitCode(); }
    // How it ended, in words for a failed check.
    QString end() const;
    // Its standard output so far, line by line.
    QStringList lines();
    // The program's temporary folder (TMPDIR).
    QString temporaryFolder() const { return m_temp.path(); }

private:
    Q_DISABLE_COPY(ChildProgram)
    QString m_program;
    QTemporaryDir m_temp;
    QProcess m_process;
    QProcessEnvironment m_environment;
    qint64 m_fileSizeLimit = -1;
    QString m_driver;
    QByteArray m_output;
};
