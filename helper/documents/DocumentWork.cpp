#include "DocumentWork.h"

#include "DatabaseErrors.h"
#include "Message.h"
#include "WorkProgress.h"

#include "KestrionReport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <sqlite3.h>

#include <atomic>

namespace {

// How often the window's thread looks at the work's progress, in milliseconds.
constexpr int FollowInterval = 50;
// SQLite asks whether to go on after this many steps of a statement.
constexpr int StepsBetweenChecks = 4000;

sqlite3 *sqliteHandle(QSqlDriver *driver)
{
    if (!driver)
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Stops the statement running once the user cancelled.
int stopWhenCancelled(void *cancelled)
{
    return static_cast<std::atomic<bool> *>(cancelled)->load() ? 1 : 0;
}

// Wakes the window's thread, which waits for events.
void wake()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        QMetaObject::invokeMethod(application, [] {}, Qt::QueuedConnection);
}

} // namespace

struct DocumentWork::Job
{
    ~Job()
    {
        // The report lives in one thread or the other: it goes in its own.
        if (result.report)
            result.report.release()->deleteLater();
    }

    Request request;
    Result result;
    WorkProgress::Tally tally;
    // The thread the connection and the report go back to.
    QThread *home = nullptr;
    QSqlDriver *driver = nullptr;
    sqlite3 *handle = nullptr;
    // The connection is back in the home thread.
    std::atomic<bool> databaseBack{false};
    std::atomic<bool> finished{false};
};

DocumentWork::DocumentWork() = default;

DocumentWork::~DocumentWork()
{
    if (!m_thread)
        return;
    m_thread->quit();
    m_thread->wait();
}

DocumentWork::Result DocumentWork::run(QWidget *window, const QString &label, const Request &request)
{
    if (!m_thread) {
        m_thread = std::make_unique<QThread>();
        m_thread->setObjectName(QStringLiteral("DocumentWork"));
        m_context = new QObject;
        m_context->moveToThread(m_thread.get());
        QObject::connect(m_thread.get(), &QThread::finished, m_context, &QObject::deleteLater);
        m_thread->start();
    }

    auto job = std::make_shared<Job>();
    job->request = request;
    job->home = QThread::currentThread();
    const QSqlDatabase database =
            QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    if (database.isValid() && database.driver()->thread() == job->home) {
        job->driver = database.driver();
        job->handle = sqliteHandle(job->driver);
        job->driver->moveToThread(m_thread.get());
    } else {
        job->databaseBack = true;
    }
    QMetaObject::invokeMethod(m_context, [job] { work(*job); }, Qt::QueuedConnection);

    // The window's events go on while the work runs; user input reaches the
    // window once the progress, which keeps it from the page, is there.
    WorkProgress progress(window, label, 0);
    QTimer follow;
    follow.start(FollowInterval);
    QEventLoop loop;
    const auto events = [&progress] {
        const QProgressDialog *dialog = progress.dialog();
        return (dialog && dialog->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents)
                | QEventLoop::WaitForMoreEvents;
    };
    // "Anuluj" reaches the work at once, and holds even where a message
    // resets the dialog afterwards.
    if (QProgressDialog *dialog = progress.dialog())
        QObject::connect(dialog, &QProgressDialog::canceled, dialog, [job] { job->tally.cancelled = true; });
    for (;;) {
        loop.processEvents(events());
        // A cancel pressed while the work finished still holds.
        if (!progress.follow(job->tally.entries.load()))
            job->tally.cancelled = true;
        if (job->tally.cancelled.load() || job->finished.load())
            break;
    }

    Result result;
    if (job->tally.cancelled.load()) {
        // The statements stop within a few thousand steps; the layout, if it
        // has begun, goes on unseen.
        while (!job->databaseBack.load())
            loop.processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        result.cancelled = true;
        return result;
    }
    result = std::move(job->result);
    return result;
}

void DocumentWork::work(Job &job)
{
    Result &result = job.result;
    const Request &request = job.request;
    const quint64 failures = DatabaseErrors::count();
    if (job.handle)
        sqlite3_progress_handler(job.handle, StepsBetweenChecks, &stopWhenCancelled, &job.tally.cancelled);
    WorkProgress::setThreadTally(&job.tally);
    // What the document asks or tells goes to the window's thread, unless
    // the user has cancelled: a document stopped on the way has nothing true to tell.
    const std::atomic<bool> &cancelled = job.tally.cancelled;
    Message::setThreadResponder([&cancelled](const Message::Request &request) {
        QMessageBox::StandardButton answer = QMessageBox::Cancel;
        if (!cancelled.load())
            QMetaObject::invokeMethod(
                    QCoreApplication::instance(), [&request, &answer] { answer = Message::show(nullptr, request); },
                    Qt::BlockingQueuedConnection);
        return answer;
    });
    result.pages = request.document ? request.document->entries(request.values) : request.pages;
    QString markup;
    if (!job.tally.cancelled.load() && request.row >= 0 && request.row < result.pages.size())
        markup = request.envelope ? request.envelope(result.pages.markup(request.row))
                                  : result.pages.markup(request.row);
    WorkProgress::setThreadTally(nullptr);
    Message::setThreadResponder(Message::Responder());
    if (job.handle)
        sqlite3_progress_handler(job.handle, 0, nullptr, nullptr);
    result.readFailed = DatabaseErrors::count() != failures;
    if (result.readFailed)
        result.readFailure = DatabaseErrors::lastText();
    if (job.driver)
        job.driver->moveToThread(job.home);
    job.databaseBack = true;
    wake();

    if (!markup.isEmpty() && !job.tally.cancelled.load()) {
        result.report = std::make_unique<Kestrion::Report>();
        result.report->setContent(markup);
        markup.clear();
        if (!job.tally.cancelled.load())
            result.sheets = result.report->layout(request.sheet);
        result.report->moveToThread(job.home);
    }
    job.finished = true;
    wake();
}
