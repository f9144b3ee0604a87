#include "TestEnvironment.h"

#include "ProgramVersion.h"

#ifdef VESTRANO_THREAD_CHECKED_SQL
#include "Sql.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QThread>

#include <cstdio>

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
