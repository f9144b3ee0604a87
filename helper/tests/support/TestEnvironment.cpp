#include "TestEnvironment.h"

#include "ProgramVersion.h"

#ifdef VESTRANO_THREAD_CHECKED_SQL
#include "Sql.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>
#include <QThread>

#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define VESTRANO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VESTRANO_SANITIZED 1
#endif
#endif

namespace {

QtMessageHandler s_testLog = nullptr;

const char *typeTag(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "QDEBUG";
    case QtInfoMsg: return "QINFO";
    case QtWarningMsg: return "QWARN";
    case QtCriticalMsg: return "QCRITICAL";
    case QtFatalMsg: return "QFATAL";
    }
    return "QMESSAGE";
}

// The test library's log names the running test from state its own thread
// changes without a lock, so a message of another thread while the test moves
// to its next row can read it half changed and crash. Those messages are
// written to the error output instead, whole lines one at a time.
void logOtherThreadsApart(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        s_testLog(type, context, message);
        return;
    }
    static QMutex lineByLine;
    QByteArray line = typeTag(type);
    line += " : (another thread) ";
    if (context.category && qstrcmp(context.category, "default") != 0) {
        line += context.category;
        line += ": ";
    }
    line += message.toLocal8Bit();
    line += '\n';
    const QMutexLocker lock(&lineByLine);
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}

void pointTo(const char *variable, const QString &path, QFileDevice::Permissions permissions = {})
{
    QDir().mkpath(path);
    if (permissions)
        QFile::setPermissions(path, permissions);
    qputenv(variable, QFile::encodeName(path));
}

#ifdef VESTRANO_SANITIZED
// Adds the options to the sanitizer options the programs started from now on
// inherit; this process read its own at its start. Each sanitizer is given
// them, though GCC's undefined behaviour runtime, a library beside the
// address one, writes its reports to the error output whatever they say:
// a test forwards the error output of a program it starts
// (QProcess::ForwardedErrorChannel) or shows what it read of it.
void passToChildren(const QByteArray &options)
{
    for (const char *variable : { "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS" }) {
        QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            value += ':';
        qputenv(variable, value + options);
    }
}
#endif

} // namespace

TestEnvironment::TestEnvironment()
{
    const QString base = m_root.path();
    pointTo("HOME", base + QStringLiteral("/home"));
    pointTo("XDG_CONFIG_HOME", base + QStringLiteral("/config"));
    pointTo("XDG_DATA_HOME", base + QStringLiteral("/data"));
    pointTo("XDG_CACHE_HOME", base + QStringLiteral("/cache"));
    pointTo("XDG_RUNTIME_DIR", base + QStringLiteral("/runtime"),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Temporary files of the program and of the test itself, so that tests
    // running side by side never see each other's.
    pointTo("TMPDIR", base + QStringLiteral("/tmp"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef VESTRANO_SANITIZED
    // A folder of this process's own, named after the test, in which each
    // child's reports go to report.<program>.<process id>.
    const QString reports = qEnvironmentVariableIsEmpty("VESTRANO_SANITIZER_REPORTS")
            ? base + QStringLiteral("/sanitizer-reports")
            : qEnvironmentVariable("VESTRANO_SANITIZER_REPORTS");
    QString program = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
    if (program.isEmpty())
        program = QStringLiteral("test");
    const QString folder = QStringLiteral("%1/%2.%3")
                                   .arg(reports, program)
                                   .arg(QCoreApplication::applicationPid());
    if (QDir().mkpath(folder)) {
        m_childReports = folder;
        passToChildren("log_exe_name=1:log_path='" + QFile::encodeName(folder) + "/report'");
    }
#endif
}

int TestEnvironment::printChildReports() const
{
    if (m_childReports.isEmpty())
        return 0;
    int reports = 0;
    QDirIterator files(m_childReports, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
            continue;
        ++reports;
        const QByteArray head = "Sanitizer report of a program the test started, "
                + QFile::encodeName(file.fileName()) + ":\n";
        const QByteArray text = file.readAll();
        std::fwrite(head.constData(), 1, size_t(head.size()), stderr);
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    }
    std::fflush(stderr);
    // Only folders that hold a report stay.
    QDir().rmdir(m_childReports);
    return reports;
}

void TestEnvironment::setUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brovik"));
    QCoreApplication::setApplicationName(QStringLiteral("Vestrano"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VESTRANO_VERSION));
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
#ifdef VESTRANO_THREAD_CHECKED_SQL
    // A statement on a connection another thread owns ends the test.
    Sql::setThreadViolationsFatal(true);
#endif
}

void TestEnvironment::logOtherThreadsApart()
{
    s_testLog = qInstallMessageHandler(&::logOtherThreadsApart);
}
