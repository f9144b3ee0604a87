#include "DocumentWork.h"

#include "BusyWait.h"
#include "Clock.h"
#include "ConnectionRunner.h"
#include "DamagedTables.h"
#include "DatabaseErrors.h"
#include "EntryStart.h"
#include "Message.h"
#include "PageStart.h"
#include "ReportEnvelope.h"
#include "UserSettings.h"
#include "WindowEvents.h"
#include "WorkProgress.h"

#include "KestrionReport.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QVariant>

#include <atomic>

namespace {

#ifdef VESTRANO_TEST_SEAMS
DocumentWork::StageHook &stageHook()
{
    static DocumentWork::StageHook hook;
    return hook;
}

DocumentWork::OutputHook &outputHook()
{
    static DocumentWork::OutputHook hook;
    return hook;
}
#endif

// Where an output or the work has got to: told to the tests' hooks, where
// they are built.
void tellOutput(int done)
{
#ifdef VESTRANO_TEST_SEAMS
    if (outputHook())
        outputHook()(done);
#else
    Q_UNUSED(done)
#endif
}

void tell(DocumentWork::Stage stage, int sheets)
{
#ifdef VESTRANO_TEST_SEAMS
    if (stageHook())
        stageHook()(stage, sheets);
#else
    Q_UNUSED(stage)
    Q_UNUSED(sheets)
#endif
}

} // namespace

struct DocumentWork::Job
{
    ~Job()
    {
        // A report handed over lives in the window's thread: it goes there.
        if (result.report)
            result.report.release()->deleteLater();
    }

    Request request;
    Result result;
    WorkProgress::Tally tally;
    // The user's settings and today's date, taken on the window's thread.
    UserSettings::Values settings;
    QDate today;
    // The thread the report goes back to, and the work's thread.
    QThread *home = nullptr;
    QThread *worker = nullptr;
    // The connection, lent to the work's thread while it reads.
    ConnectionLoan loan;
    std::atomic<bool> finished{false};
    // The first sheet is painted (under the mutex, set before the flag), and
    // the sheets of the whole page laid out so far.
    std::atomic<bool> firstSheetReady{false};
    QImage firstSheet;
    // The first sheet of the document's head, painted (under the mutex, set
    // before the flag); shown by the window's thread once.
    std::atomic<bool> headReady{false};
    QImage headSheet;
    bool headShown = false;
    // The first sheet of a typed page laid out from its start as it was
    // written (the work's thread's alone).
    QImage startSheet;
    std::atomic<int> sheetsLaidOut{0};
    // The steps of an output, once known (0 before).
    std::atomic<int> total{0};
    // A question of the document waiting for the window's thread, and its
    // answer; under the mutex.
    std::mutex mutex;
    std::condition_variable answered;
    const Message::Request *question = nullptr;
    QMessageBox::StandardButton answer = QMessageBox::NoButton;
    bool hasAnswer = false;
};

DocumentWork::DocumentWork() = default;

#ifdef VESTRANO_TEST_SEAMS
void DocumentWork::setStageHook(const StageHook &hook)
{
    stageHook() = hook;
}

void DocumentWork::setOutputHook(const OutputHook &hook)
{
    outputHook() = hook;
}
#endif

DocumentWork::~DocumentWork()
{
    // An output started ends unseen, as stopped: its page goes.
    stopStarted();
    m_startedFollow.reset();
    dropLayout();
    if (!m_thread)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
    }
    m_wake.notify_all();
    m_thread->wait();
    // The thread's last look at the jobs is over before they go.
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_done.clear();
}

void DocumentWork::serve()
{
    Q_ASSERT(QThread::currentThread() == m_thread.get());
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_ending || !m_jobs.empty(); });
            if (m_jobs.empty())
                return;
            job = m_jobs.front();
            m_jobs.pop_front();
        }
        work(*job);
        // The job ends in the window's thread, which let go of it or will:
        // what it shares with the window's objects is let go of there.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_done.push_back(std::move(job));
    }
}

void DocumentWork::prepare()
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    if (!m_thread) {
        m_thread.reset(QThread::create([this] { serve(); }));
        m_thread->setObjectName(QStringLiteral("DocumentWork"));
        m_thread->start();
    }

    // The jobs done before end here.
    std::deque<std::shared_ptr<Job>> done;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        done.swap(m_done);
    }
    done.clear();
}

void DocumentWork::hand(const std::shared_ptr<Job> &job)
{
    job->home = QThread::currentThread();
    job->worker = m_thread.get();
    job->settings = UserSettings::current().values();
    job->today = Clock::today();
    // A report lent holds its page already: the work reads nothing. What
    // the window's thread shaped to paint it is that thread's: the work
    // shapes its text again on its own.
    if (job->request.report)
        job->request.report->dropShaped();
    else
        job->loan = ConnectionRunner::lend(m_thread.get(), &job->tally.cancelled);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(job);
    }
    m_wake.notify_one();
}

DocumentWork::Result DocumentWork::run(QWidget *window, const QString &label, const Request &request)
{
    // The window's thread asks for one document at a time: none is made
    // while another one's work is followed.
    Q_ASSERT_X(!m_running, "DocumentWork::run", "a document asked for while another is made");
    dropLayout();
    prepare();
    auto job = std::make_shared<Job>();
    job->request = request;
    hand(job);

    Result result;
    m_running = job;
    const Outcome outcome = follow(window, label, *job, bool(request.paintSheet));
    m_running.reset();
    if (outcome == Outcome::Cancelled) {
        result.cancelled = true;
        return result;
    }
    if (outcome == Outcome::FirstSheet) {
        // What the work made before the layout is the window's now; the
        // report follows through takeLayout.
        result.pages = std::move(job->result.pages);
        result.failed = job->result.failed;
        result.failureCode = job->result.failureCode;
        result.failure = job->result.failure;
        result.layingOut = true;
        {
            const std::lock_guard<std::mutex> lock(job->mutex);
            result.firstSheet = job->firstSheet;
        }
        m_layout = job;
        return result;
    }
    result = std::move(job->result);
    return result;
}

DocumentWork::Outcome DocumentWork::follow(QWidget *window, const QString &label, Job &job, bool untilFirstSheet)
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    // The window's events go on while the work runs; the user's input waits
    // for the main loop, except what goes to the progress, which keeps it
    // from the page, once it shows ("Anuluj").
    WorkProgress progress(window, label, 0);
    QElapsedTimer started;
    started.start();
    QTimer follow;
    follow.start(ConnectionRunner::FollowInterval);
    // "Anuluj" reaches the work at once, and holds even where a message
    // resets the dialog afterwards.
    if (QProgressDialog *dialog = progress.dialog())
        QObject::connect(dialog, &QProgressDialog::canceled, dialog, [&job] { job.tally.cancelled = true; });
    for (;;) {
        WindowEvents::runBeside(progress.dialog(), WindowEvents::WaitForMore);
        if (job.headReady.load() && !job.headShown) {
            job.headShown = true;
            QImage sheet;
            {
                const std::lock_guard<std::mutex> lock(job.mutex);
                sheet = job.headSheet;
            }
            if (job.request.showHead && !job.tally.cancelled.load())
                job.request.showHead(sheet);
        }
        answer(window, job);
        if (job.total.load() > 0 && progress.total() != job.total.load())
            progress.setTotal(job.total.load());
        // A cancel pressed while the work finished still holds.
        if (!progress.follow(job.tally.entries.load()))
            job.tally.cancelled = true;
        if (job.tally.cancelled.load() || job.finished.load())
            break;
        // Work that ends within a moment shows the whole page at once.
        if (untilFirstSheet && job.firstSheetReady.load() && started.elapsed() >= WorkProgress::Delay)
            return Outcome::FirstSheet;
    }

    if (job.tally.cancelled.load()) {
        // A question the work waits on goes unasked.
        {
            const std::lock_guard<std::mutex> lock(job.mutex);
        }
        job.answered.notify_all();
        // The statements stop within a few thousand steps, the reading and
        // layout of the report between segments of rows and sheets, unseen.
        // An output ends before run returns: its report lent is back, its
        // file gone.
        if (job.loan.isValid())
            ConnectionRunner::await();
        if (job.request.output)
            WindowEvents::runUntil([&job] { return job.finished.load(); });
        // An output the cancel came too late for is whole, on paper or on
        // disk: it is told as done.
        if (job.request.output && job.result.output == ReportOutput::Printed)
            return Outcome::Finished;
        return Outcome::Cancelled;
    }
    return Outcome::Finished;
}

bool DocumentWork::layoutEnded() const
{
    return m_layout && m_layout->finished.load();
}

int DocumentWork::sheetsLaidOut() const
{
    return m_layout ? m_layout->sheetsLaidOut.load() : 0;
}

bool DocumentWork::awaitLayout(QWidget *window, const QString &label)
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    if (!m_layout)
        return false;
    // The page may take the layout while the window's events run.
    const std::shared_ptr<Job> job = m_layout;
    m_running = job;
    const Outcome outcome = follow(window, label, *job, false);
    m_running.reset();
    if (outcome == Outcome::Cancelled) {
        dropLayout();
        return false;
    }
    return true;
}

DocumentWork::Result DocumentWork::takeLayout()
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    Result result;
    if (!m_layout || !m_layout->finished.load()) {
        result.cancelled = true;
        return result;
    }
    const std::shared_ptr<Job> job = std::move(m_layout);
    m_layout.reset();
    result.report = std::move(job->result.report);
    result.sheets = job->result.sheets;
    result.firstSheet = job->result.firstSheet;
    result.firstSheetChanged = job->result.firstSheetChanged;
    result.cancelled = !result.report;
    return result;
}

void DocumentWork::cancel()
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    if (m_running)
        m_running->tally.cancelled = true;
    stopStarted();
    dropLayout();
}

bool DocumentWork::start(QWidget *window, const Request &request, const Following &following)
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    if (m_started)
        return false;
    dropLayout();
    prepare();
    auto job = std::make_shared<Job>();
    job->request = request;
    hand(job);
    m_started = job;
    m_following = following;
    m_startedWindow = window;
    if (!m_startedFollow) {
        m_startedFollow = std::make_unique<QTimer>();
        QObject::connect(m_startedFollow.get(), &QTimer::timeout, m_startedFollow.get(), [this] { followStarted(); });
    }
    m_startedFollow->start(ConnectionRunner::FollowInterval);
    return true;
}

void DocumentWork::stopStarted()
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    if (!m_started)
        return;
    m_started->tally.cancelled = true;
    // A question the work waits on goes unasked.
    {
        const std::lock_guard<std::mutex> lock(m_started->mutex);
    }
    m_started->answered.notify_all();
}

void DocumentWork::followStarted()
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    const std::shared_ptr<Job> job = m_started;
    // A question asked from here runs the window's events: the timer comes
    // back meanwhile, and finds the question being answered.
    if (!job || m_answering)
        return;
    m_answering = true;
    answer(m_startedWindow, *job);
    m_answering = false;
    if (m_started != job)
        return;
    if (m_following.progress)
        m_following.progress(job->tally.entries.load(), job->total.load());
    // A stopped output ends too: its report lent is back, its file gone.
    if (!job->finished.load() || !job->loan.isBack())
        return;
    m_startedFollow->stop();
    m_started.reset();
    m_startedWindow = nullptr;
    const Following following = std::move(m_following);
    m_following = Following();
    Result result;
    // An output the stop came too late for is whole, on paper or on disk:
    // it is told as done.
    if (job->tally.cancelled.load() && job->result.output != ReportOutput::Printed)
        result.cancelled = true;
    else
        result = std::move(job->result);
    if (following.ended)
        following.ended(result);
}

void DocumentWork::dropLayout()
{
    if (!m_layout)
        return;
    // The work stops at the next segment of rows or sheet and throws its
    // report away on its thread.
    m_layout->tally.cancelled = true;
    m_layout.reset();
}

void DocumentWork::makeHead(Job &job)
{
    const Request &request = job.request;
    const QString page = request.document->headPage(request.values, DocumentHeadRows);
    if (page.isEmpty() || job.tally.cancelled.load())
        return;
    const QByteArray markup = ReportEnvelope::wrapUtf8(page);
    const auto carryOn = [&job] { return !job.tally.cancelled.load(); };
    Kestrion::Report head;
    head.setCarryOn(carryOn);
    if (!head.layOutHead(markup, request.headRows, request.sheet, true) || !carryOn())
        return;
    const QImage image = request.paintSheet(head, 0);
    {
        const std::lock_guard<std::mutex> lock(job.mutex);
        job.headSheet = image;
    }
    job.headReady = true;
    tell(Stage::Head, 1);
}

bool DocumentWork::layOutStart(Job &job, const Kestrion::ReportContent &start, bool whole)
{
    const Request &request = job.request;
    const auto carryOn = [&job] { return !job.tally.cancelled.load(); };
    Kestrion::Report report;
    report.setCarryOn(carryOn);
    report.setContent(start);
    // Two sheets at most: the start gives the first sheet of the whole page
    // where it runs past it; the whole page gives it however short it is.
    int sheets = 0;
    if (carryOn())
        sheets = report.layout(request.sheet, [&carryOn](int index) { return index < 1 && carryOn(); });
    if (!carryOn())
        return true;
    if (sheets < (whole ? 1 : 2))
        return whole;
    job.startSheet = request.paintSheet(report, 0);
    // The first page of a document made now shows while the rest is made.
    if (request.document && request.row == 0 && request.showHead) {
        {
            const std::lock_guard<std::mutex> lock(job.mutex);
            job.headSheet = job.startSheet;
        }
        job.headReady = true;
        tell(Stage::Head, 1);
    }
    return true;
}

void DocumentWork::answer(QWidget *window, Job &job)
{
    Q_ASSERT(QThread::currentThread() == ConnectionRunner::windowThread());
    Message::Request question;
    {
        const std::lock_guard<std::mutex> lock(job.mutex);
        if (!job.question || job.hasAnswer)
            return;
        question = *job.question;
    }
    const QMessageBox::StandardButton answer = Message::show(window, question);
    {
        const std::lock_guard<std::mutex> lock(job.mutex);
        job.answer = answer;
        job.hasAnswer = true;
    }
    job.answered.notify_all();
}

void DocumentWork::Steps::setTotal(int total)
{
    Q_ASSERT(QThread::currentThread() == m_job.worker);
    m_job.total = total;
}

bool DocumentWork::Steps::step(int done)
{
    Q_ASSERT(QThread::currentThread() == m_job.worker);
    m_job.tally.entries = done;
    tellOutput(done);
    return carryOn();
}

bool DocumentWork::Steps::carryOn() const
{
    return !m_job.tally.cancelled.load();
}

void DocumentWork::output(Job &job, Kestrion::Report &report)
{
    Steps steps(job);
    tellOutput(0);
    job.result.output = job.request.output(report, steps);
    tellOutput(OutputEnded);
    // The page's report lays its sheets out for the preview again; not once
    // the user cancelled, as that takes as long as the output's layout.
    if (job.request.report && job.request.sheet.isValid() && report.laidOutSheet() != job.request.sheet
        && steps.carryOn())
        report.layout(job.request.sheet);
    // A report lent goes back to the window's thread, which shapes its text
    // again to paint it.
    if (job.request.report)
        report.dropShaped();
}

void DocumentWork::work(Job &job)
{
    Q_ASSERT(QThread::currentThread() == job.worker);
    Result &result = job.result;
    const Request &request = job.request;
    if (request.report) {
        output(job, *request.report);
        job.finished = true;
        return;
    }
    // The first statement that fails tells why the document was not made.
    const DatabaseErrors::Watch failures;
    job.tally.failures = DatabaseErrors::count();
    job.loan.begin();
    auto busy = std::make_unique<BusyWait>(job.loan.handle(), &job.tally.cancelled);
    // A table on damaged pages may read short without an error: reading it fails the document.
    auto damaged = std::make_unique<DamagedTables::Reads>(job.loan.handle());
    WorkProgress::setThreadTally(&job.tally);
    UserSettings::setThreadValues(&job.settings);
    Clock::setThreadToday(job.today);
    // What the document asks or tells goes to the window's thread, which
    // looks for it between its events, unless the user has cancelled: a
    // document stopped on the way has nothing true to tell.
    Message::setThreadResponder([&job](const Message::Request &request) {
        std::unique_lock<std::mutex> lock(job.mutex);
        if (job.tally.cancelled.load())
            return QMessageBox::Cancel;
        job.question = &request;
        job.hasAnswer = false;
        job.answered.wait(lock, [&job] { return job.hasAnswer || job.tally.cancelled.load(); });
        job.question = nullptr;
        return job.hasAnswer ? job.answer : QMessageBox::Cancel;
    });
    // A document whose sources hold nothing of its period has no page,
    // told before its own statements look for one.
    const bool nothing = request.document && request.document->holdsNothing(request.values);
    if (request.document && !nothing && request.showHead && request.paintSheet)
        makeHead(job);
    if (!nothing && request.document) {
        // The first page of a document made now shows while its list is
        // still read: the list makes its first entry at once for it.
        std::unique_ptr<EntryStart> first;
        if (request.row == 0 && request.showHead && request.paintSheet && !request.output && !job.headReady.load())
            first = std::make_unique<EntryStart>([&job](const Kestrion::ReportContent &content, bool whole) {
                return layOutStart(job, content, whole);
            });
        result.pages = request.document->entries(request.values);
    } else if (!nothing) {
        result.pages = request.pages;
    }
    // Held by the entry, the page's markup or typed content is shared, not
    // copied; a kept entry's is made now, while the work holds the connection.
    QByteArray markup;
    Kestrion::ReportContent typed;
    if (!job.tally.cancelled.load() && request.row >= 0 && request.row < result.pages.size()) {
        if (result.pages.isTyped(request.row)) {
            // A typed page offers its start while it is written: its first
            // sheet is laid out from the first part of that one reading.
            std::unique_ptr<PageStart> start;
            if (request.paintSheet && !request.output && !(job.headReady.load() && request.row == 0))
                start = std::make_unique<PageStart>(
                        [&job](const Kestrion::ReportContent &content, bool whole) {
                            return layOutStart(job, content, whole);
                        });
            typed = result.pages.content(request.row);
        } else {
            markup = result.pages.report(request.row);
        }
    }
    const bool hasPage = !markup.isEmpty() || !typed.isEmpty();
    // The report takes the page as it is held, then lets go of it.
    const auto givePage = [&markup, &typed](Kestrion::Report &report) {
        if (!typed.isEmpty())
            report.setContent(typed);
        else
            report.setContent(markup);
        markup.clear();
        typed = Kestrion::ReportContent();
    };
    WorkProgress::setThreadTally(nullptr);
    UserSettings::setThreadValues(nullptr);
    Clock::setThreadToday(QDate());
    Message::setThreadResponder(Message::Responder());
    busy.reset();
    damaged.reset();
    result.failed = failures.failed();
    result.failureCode = failures.code();
    result.failure = failures.text();
    job.loan.giveBack();

    if (request.output) {
        // The output of a page made now: its report is the output's alone.
        if (hasPage && !job.tally.cancelled.load() && !result.failed) {
            result.report = std::make_unique<Kestrion::Report>();
            result.report->setCarryOn([&job] { return !job.tally.cancelled.load(); });
            givePage(*result.report);
            result.report->setCarryOn({});
            output(job, *result.report);
            // Let go of here: a long page's report takes a while to destroy.
            result.unreadable = result.report->isUnreadable();
            result.report.reset();
        } else if (job.tally.cancelled.load()) {
            result.output = ReportOutput::Cancelled;
        }
        job.finished = true;
        return;
    }
    // A page of a document that lost a statement is not laid out: it is not shown.
    if (hasPage && !job.tally.cancelled.load() && !result.failed) {
        tell(Stage::LayingOut, 0);
        // Reading and layout stop between segments of rows and between
        // sheets once the user cancelled.
        const auto carryOn = [&job] { return !job.tally.cancelled.load(); };
        if (request.paintSheet) {
            // The document's head gave the first page's first sheet already;
            // else the first rows of the page, where they give its first
            // sheet, show it before the whole page is read and laid out.
            QImage image;
            if (job.headReady.load() && request.row == 0) {
                const std::lock_guard<std::mutex> lock(job.mutex);
                image = job.headSheet;
            } else if (!job.startSheet.isNull()) {
                // A typed page's start gave its first sheet while it was written.
                image = job.startSheet;
            } else if (!markup.isEmpty()) {
                Kestrion::Report head;
                head.setCarryOn(carryOn);
                if (head.layOutHead(markup, request.headRows, request.sheet) && carryOn())
                    image = request.paintSheet(head, 0);
            }
            if (!image.isNull()) {
                {
                    const std::lock_guard<std::mutex> lock(job.mutex);
                    job.firstSheet = image;
                }
                job.firstSheetReady = true;
                tell(Stage::FirstSheet, 1);
            }
        }
        result.report = std::make_unique<Kestrion::Report>();
        result.report->setCarryOn(carryOn);
        givePage(*result.report);
        if (carryOn()) {
            result.sheets = result.report->layout(request.sheet, [&job, &carryOn](int) {
                ++job.sheetsLaidOut;
                return carryOn();
            });
        }
        result.report->setCarryOn({});
        if (job.firstSheetReady.load() && carryOn() && result.sheets > 0) {
            // The sheet shown first, painted again from the whole page: the
            // preview keeps this one.
            QImage first;
            {
                const std::lock_guard<std::mutex> lock(job.mutex);
                first = job.firstSheet;
            }
            result.firstSheet = request.paintSheet(*result.report, 0);
            result.firstSheetChanged = result.firstSheet != first;
        }
        // A report nobody waits for goes here, in the thread it lives in.
        if (!carryOn())
            result.report.reset();
        else
            result.report->moveToThread(job.home);
        tell(Stage::LaidOut, result.report ? result.sheets : -1);
    }
    job.finished = true;
}
