#include "ProgramEnd.h"

#include "Logging.h"
#include "Message.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <cstring>

#ifdef Q_OS_UNIX
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The signals that end a process in a crash, with the names a log gives
// them and the words a user reads.
struct CrashSignal
{
    int number;
    const char *name;
    const char *words;
};

const CrashSignal CrashSignals[] = {
    { SIGSEGV, "SIGSEGV", "błąd dostępu do pamięci" },
#ifdef SIGBUS
    { SIGBUS, "SIGBUS", "błąd dostępu do pamięci" },
#endif
    { SIGILL, "SIGILL", "niedozwolona instrukcja procesora" },
    { SIGFPE, "SIGFPE", "błąd obliczeń" },
    { SIGABRT, "SIGABRT", "przerwanie po wykryciu błędu w programie" },
};

#ifdef Q_OS_UNIX

// Everything the handler needs, made before any crash: it may call only
// what is safe in a signal handler, and nothing that allocates.
char logFile[4096] = {};
struct sigaction previousActions[sizeof CrashSignals / sizeof CrashSignals[0]];
// The handler's own stack, so that a stack overflow can be written too.
alignas(16) char handlerStack[64 * 1024];
QtMessageHandler previousMessageHandler = nullptr;

void writeText(int file, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(file, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= size_t(written);
    }
}

void writeNumber(int file, long number)
{
    char digits[24];
    char *at = digits + sizeof digits;
    *--at = '\0';
    const bool negative = number < 0;
    unsigned long value = negative ? 0UL - (unsigned long)number : (unsigned long)number;
    do {
        *--at = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    if (negative)
        *--at = '-';
    writeText(file, at);
}

int openLog()
{
    return ::open(logFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

void crashed(int number)
{
    const int saved = errno;
    const int file = openLog();
    size_t index = 0;
    while (index < sizeof CrashSignals / sizeof CrashSignals[0] && CrashSignals[index].number != number)
        ++index;
    if (file >= 0) {
        writeText(file, "signal ");
        writeNumber(file, number);
        writeText(file, " ");
        writeText(file, index < sizeof CrashSignals / sizeof CrashSignals[0] ? CrashSignals[index].name : "?");
        writeText(file, " in process ");
        writeNumber(file, long(::getpid()));
        writeText(file, "\nbacktrace:\n");
        void *frames[64];
        const int count = ::backtrace(frames, 64);
        ::backtrace_symbols_fd(frames, count, file);
        writeText(file, "end\n");
        ::close(file);
    }
    // Whatever handled it before (the default: the process ends) takes the
    // signal once this handler returns.
    if (index < sizeof CrashSignals / sizeof CrashSignals[0])
        ::sigaction(number, &previousActions[index], nullptr);
    else
        std::signal(number, SIG_DFL);
    errno = saved;
    ::raise(number);
}

// Qt's fatal messages go to the log before Qt ends the process (whose
// signal then adds the backtrace); every message goes on as before.
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        QFile log(QString::fromLocal8Bit(logFile));
        if (log.open(QIODevice::Append)) {
            log.write("fatal message: " + message.toUtf8());
            if (context.file)
                log.write(QByteArray(" (") + context.file + ':' + QByteArray::number(context.line) + ')');
            log.write("\n");
        }
    }
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

#endif

} // namespace

void ProgramEnd::ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

QString ProgramEnd::logPath(const QString &dataDirectory, const QString &program)
{
    return QDir(dataDirectory).absoluteFilePath(program + QStringLiteral("-crash.log"));
}

void ProgramEnd::install(const QString &dataDirectory, const QString &program)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(logPath(dataDirectory, program));
    if (path.size() >= int(sizeof logFile)) {
        qCDebug(lcHelper) << "crash log path too long" << path;
        return;
    }
    const bool first = logFile[0] == '\0';
    std::memcpy(logFile, path.constData(), size_t(path.size()) + 1);
    if (!first)
        return;
    // The first backtrace loads what it needs (which allocates): done now,
    // not in a crash.
    void *frames[4];
    ::backtrace(frames, 4);
    stack_t stack{};
    stack.ss_sp = handlerStack;
    stack.ss_size = sizeof handlerStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = crashed;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < sizeof CrashSignals / sizeof CrashSignals[0]; ++i)
        ::sigaction(CrashSignals[i].number, &action, &previousActions[i]);
    previousMessageHandler = qInstallMessageHandler(messageHandler);
#else
    Q_UNUSED(dataDirectory)
    Q_UNUSED(program)
#endif
}

bool ProgramEnd::tellLastEnd(QWidget *parent, const QString &dataDirectory, const QString &program)
{
    const QString log = logPath(dataDirectory, program);
    QFile file(log);
    if (!file.exists())
        return false;
    QString words = QStringLiteral("błąd w programie");
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray text = file.read(64 * 1024);
        file.close();
        // The first signal the log names.
        static const QRegularExpression signal(QStringLiteral("^signal \\d+ (\\w+)"),
                                               QRegularExpression::MultilineOption);
        const QString name = signal.match(QString::fromUtf8(text)).captured(1);
        for (const CrashSignal &crash : CrashSignals) {
            if (name == QLatin1String(crash.name))
                words = QString::fromUtf8(crash.words);
        }
    }
    // The log of that run keeps the time it was found; the next crash starts
    // a log of its own.
    const QFileInfo info(log);
    const QString kept = info.absoluteDir().absoluteFilePath(
            QStringLiteral("%1-crash-%2.log")
                    .arg(program, info.lastModified().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    const QString named = QFile::exists(kept) || !QFile::rename(log, kept) ? log : kept;
    qCDebug(lcHelper) << "the last run ended in a crash" << named;
    Message::Request request;
    request.icon = QMessageBox::Warning;
    request.textFormat = Qt::PlainText;
    request.text = QStringLiteral("Poprzednie uruchomienie programu zakończyło się nieoczekiwanie (%1). "
                                  "Opis tego, co się stało, zapisano w pliku „%2”; jeśli to się "
                                  "powtórzy, przekaż ten plik pomocy technicznej.")
                           .arg(words, QDir::toNativeSeparators(named));
    Message::show(parent, request);
    return true;
}
