#pragma once

#include "helper_global.h"

#include "Document.h"
#include "PageEntries.h"
#include "ReportOutput.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QThread;
class QTimer;
class QWidget;

namespace Kestrion {
class Report;
}

// The long work of the document page done on a thread of its own while the
// window goes on: a document's generation, the markup of one of its pages
// and that page's layout for the preview. The page's thread runs the
// window's events meanwhile and shows the progress with "Anuluj" once the
// work has taken WorkProgress::Delay.
//
// A statement that fails on the work's thread, for whatever reason, is
// counted there (DatabaseErrors) and makes the result failed; the document's
// loop stops at the next entry. A lock another program holds on the
// database is waited for as long as the connection's busy timeout, in all,
// however many statements of the work meet it.
//
// The documents read the user's database through the default connection:
// the work borrows that connection while it reads (ConnectionRunner, once a
// list's reading going on has given it back) and hands it back before it
// lays the page out, so that the window's thread never reads the database
// while the work does. "Anuluj" stops the statement running (SQLite
// checks the flag every few thousand steps) and the generation's loop
// (PageEntries::carryOn); run then returns as soon as the connection is
// back; the reading and layout of the report stop between segments of rows
// and between sheets, unseen, and the report is thrown away.
//
// A document that makes a head of its first page (Document::headPage) shows
// that page's first sheet before it is made at all: the work lays the head
// out first and, where that gives the page's first sheet, paints it, and the
// window's thread shows it (Request::showHead) while the work makes the
// document behind the progress.
//
// A typed page offers its start while it is written (PageStart): the work
// lays the start out and, where it gives the page's first sheet, paints it;
// for the first page of a document made now, the window's thread shows it
// at once (Request::showHead), as a head, while the page is still written.
// The first sheet so comes from the first part of the page's one reading.
//
// A document of many pages (the cards of a register) lists them before any
// is made; while it lists them, the work waits for its first page
// (EntryStart): the list makes its first typed entry as soon as it is
// added, by the maker that makes the page when it is shown, and the work
// lays that page out (or its start, as it is written) and shows its first
// sheet as a head while the rest of the list is read. The list so gives
// the first sheet as early as its first entry, with no second reading.
//
// The first sheet of a long page is shown before the rest is read and laid
// out: the work reads the first rows of the page's tables and lays them out
// (Kestrion::Report::layOutHead); where that gives the first sheet of the
// whole page, it is painted and run returns with it (Result::layingOut;
// not before the work has taken WorkProgress::Delay),
// while the work reads and lays out the whole page behind it. The page
// follows that layout (layoutEnded, sheetsLaidOut), takes its report
// (takeLayout), waits for it with the progress (awaitLayout) or drops it
// (dropLayout).
//
// The output of a page (its printing, its export to PDF or OpenDocument
// text) is work of the same kind (Request::output): the report goes to the
// printer or the file on the work's thread, sheet by sheet, while the window
// shows the progress with "Anuluj".
//
// An output may also run without the window waiting for it (start): the
// window's event loop goes on as it was, the page follows the output's
// steps (Following::progress) and hears of its end (Following::ended) from
// that loop. One such output at a time; the page starts no other work of
// its own meanwhile.
class HELPER_EXPORT DocumentWork
{
    struct Job;

public:
    class Steps;
    // Lays the report out for its printer or file and paints or writes it on
    // the work's thread, telling steps of its progress; what came of it.
    using Output = std::function<ReportOutput::Result(Kestrion::Report &report, Steps &steps)>;

    struct Request
    {
        // The document whose entries are generated for the values; null
        // takes the pages as given.
        Document *document = nullptr;
        Document::Values values;
        PageEntries pages;
        // The page whose report markup (PageEntries::report) is made and
        // laid out; -1 for none.
        int row = 0;
        // The size of a sheet of the layout, in device units.
        QSize sheet;
        // Paints a sheet of a laid-out report as the preview shows it, on
        // the work's thread; empty to show no first sheet before the whole
        // page is laid out.
        std::function<QImage(Kestrion::Report &report, int index)> paintSheet;
        // The rows of each table of the page read for its first sheet.
        int headRows = HeadRows;
        // Shows, on the window's thread, the first sheet of the document's
        // first page laid out from its head while the document is still
        // made; empty to make no head.
        std::function<void(const QImage &sheet)> showHead;
        // Hands the report of page row to output instead of laying it out
        // for the preview: the report given (which holds that page already)
        // or one made of the page's markup, thrown away afterwards on the
        // work's thread.
        Output output;
        // A report lent for the output: the window's thread leaves it alone
        // until run returns. It is laid out on sheet again afterwards where
        // the output laid it out on other sheets, unless cancelled.
        Kestrion::Report *report = nullptr;
    };

    // The progress of an output, told on the work's thread.
    class Steps
    {
    public:
        // The number of steps, once known.
        void setTotal(int total);
        // Step done (from 1) is finished; false once the user cancelled.
        bool step(int done);
        bool carryOn() const;

    private:
        friend class DocumentWork;
        explicit Steps(Job &job) : m_job(job) {}
        Job &m_job;
    };

    struct Result
    {
        // The user cancelled: nothing else holds.
        bool cancelled = false;
        PageEntries pages;
        // A statement of the work failed (DatabaseErrors): the pages are
        // not the document's. SQLite's result code and words for the last
        // failure.
        bool failed = false;
        int failureCode = 0;
        QString failure;
        // The report of the page row laid out on the sheet, or null when
        // there was none to lay out; lives in the caller's thread.
        std::unique_ptr<Kestrion::Report> report;
        int sheets = 0;
        // The first sheet, painted while the rest of the page is still read
        // and laid out (layingOut; report null until takeLayout).
        bool layingOut = false;
        QImage firstSheet;
        // The whole layout's first sheet, painted again, was not the one
        // shown before it (only from takeLayout).
        bool firstSheetChanged = false;
        // What came of the output, and whether the markup of a page made
        // for it could not be read (Kestrion::Report::isUnreadable).
        ReportOutput::Result output = ReportOutput::Failed;
        bool unreadable = false;
    };

    // The rows of a table read for the first sheet: some sheets of them.
    static constexpr int HeadRows = 256;
    // The rows of a table a document's head holds: more than are read, so
    // that the layout of the head knows which tables go on.
    static constexpr int DocumentHeadRows = 2 * HeadRows;

    // Where the work has got to, told on the work's thread: the first sheet
    // of the document's head painted (before the document is made), the
    // layout of a page begun (the database handed back), its first sheet
    // shown before the rest, ended (sheets laid out, or -1 where it stopped
    // or had nothing).
    enum class Stage { Head, LayingOut, FirstSheet, LaidOut };
    using StageHook = std::function<void(Stage stage, int sheets)>;
    // Tests hold the work at a stage; empty for none. Set while no work runs.
    static void setStageHook(const StageHook &hook);
    // Where an output has got to, told on the work's thread: begun (0), each
    // step done (from 1) and ended (OutputEnded), its file written or not.
    // Tests hold an output there; empty for none.
    using OutputHook = std::function<void(int done)>;
    static constexpr int OutputEnded = -1;
    static void setOutputHook(const OutputHook &hook);

    DocumentWork();
    // Waits for work that goes on unseen.
    ~DocumentWork();
    Q_DISABLE_COPY(DocumentWork)

    // Does the request's work on the work's thread and returns its result;
    // meanwhile the events of the window go on, the progress (labelled with
    // label) over window.
    Result run(QWidget *window, const QString &label, const Request &request);

    // What a page started with start hears, on the window's thread, from
    // its event loop.
    struct Following
    {
        // Steps done (from 1) of total (0 while not known).
        std::function<void(int done, int total)> progress;
        // The output has ended: as run's result (cancelled where it was
        // stopped before its file or printout was whole).
        std::function<void(Result &result)> ended;
    };
    // Starts the request's output (Request::output) and returns at once; a
    // question of the work is asked over window. False where an output
    // started so still runs.
    bool start(QWidget *window, const Request &request, const Following &following);
    // An output started goes on.
    bool isStarted() const { return bool(m_started); }
    // Stops the output started: it ends as cancelled, or as done where the
    // stop came once it was whole.
    void stopStarted();

    // A layout handed over by run with its first sheet goes on (until taken or dropped).
    bool isLayingOut() const { return bool(m_layout); }
    // It has ended: takeLayout gives its report at once.
    bool layoutEnded() const;
    // The sheets it has laid out so far.
    int sheetsLaidOut() const;
    // Waits for its end, the window's events going on and the progress
    // (labelled with label) over window; false when the user cancelled it,
    // which drops it.
    bool awaitLayout(QWidget *window, const QString &label);
    // The ended layout's result: its report and sheets (cancelled when there
    // was none); nothing is laid out behind the page afterwards.
    Result takeLayout();
    // Stops the layout and forgets it.
    void dropLayout();
    // Stops whatever the work does for its page: the job followed now ends
    // as cancelled once the connection is back, the layout behind a first
    // sheet is dropped.
    void cancel();

private:
    enum class Outcome { Finished, FirstSheet, Cancelled };
    // Runs the window's events until the job finishes, the user cancels or,
    // where asked, its first sheet is painted.
    static Outcome follow(QWidget *window, const QString &label, Job &job, bool untilFirstSheet);
    // The work's thread: takes the jobs in turn until the work ends.
    void serve();
    static void work(Job &job);
    // Lays out the head of the document's first page and paints its first
    // sheet where that is the page's.
    static void makeHead(Job &job);
    // Lays out the start of a typed page offered while it is written
    // (PageStart), or the whole page, and paints its first sheet where that
    // is the page's; true once no more starts are wanted.
    static bool layOutStart(Job &job, const Kestrion::ReportContent &start, bool whole);
    // Hands the report to the request's output.
    static void output(Job &job, Kestrion::Report &report);
    // Shows a question the work waits on, on the window's thread, and hands the answer back.
    static void answer(QWidget *window, Job &job);

    // Makes the thread at its first use; the jobs done before end.
    void prepare();
    // Hands the job to the work's thread.
    void hand(const std::shared_ptr<Job> &job);
    // Where the output started has got to; ends it where it is over.
    void followStarted();

    std::unique_ptr<QThread> m_thread;
    // The jobs handed to the work's thread, and its end; under the mutex.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_jobs;
    // The jobs the work's thread is done with, to end in the window's thread.
    std::deque<std::shared_ptr<Job>> m_done;
    bool m_ending = false;
    // The job whose layout goes on behind its first sheet.
    std::shared_ptr<Job> m_layout;
    // The job followed now (run, awaitLayout).
    std::shared_ptr<Job> m_running;
    // The output started, what it tells and the window it asks over.
    std::shared_ptr<Job> m_started;
    Following m_following;
    QWidget *m_startedWindow = nullptr;
    std::unique_ptr<QTimer> m_startedFollow;
    bool m_answering = false;
};
