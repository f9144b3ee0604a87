#pragma once

#include "helper_global.h"

#include "Document.h"
#include "PageEntries.h"

#include <QSize>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

class QThread;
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
// The documents read the user's database through the default connection:
// the work takes that connection over while it reads and hands it back
// before it lays the page out, so that the window's thread never reads the
// database while the work does. "Anuluj" stops the statement running (SQLite
// checks the flag every few thousand steps) and the generation's loop
// (PageEntries::carryOn); run then returns as soon as the connection is
// back. A layout under way when the user cancels goes on unseen on the work's
// thread, and its report is thrown away.
class HELPER_EXPORT DocumentWork
{
public:
    struct Request
    {
        // The document whose entries are generated for the values; null
        // takes the pages as given.
        Document *document = nullptr;
        Document::Values values;
        PageEntries pages;
        // The page whose markup is made and laid out; -1 for none.
        int row = 0;
        // Wraps the markup body of a page into the whole report markup.
        std::function<QString(const QString &page)> envelope;
        // The size of a sheet of the layout, in device units.
        QSize sheet;
    };

    struct Result
    {
        // The user cancelled: nothing else holds.
        bool cancelled = false;
        PageEntries pages;
        // Reading the database failed on the way, SQLite's words for it.
        bool readFailed = false;
        QString readFailure;
        // The report of the page row laid out on the sheet, or null when
        // there was none to lay out; lives in the caller's thread.
        std::unique_ptr<Kestrion::Report> report;
        int sheets = 0;
    };

    DocumentWork();
    // Waits for work that goes on unseen.
    ~DocumentWork();
    Q_DISABLE_COPY(DocumentWork)

    // Does the request's work on the work's thread and returns its result;
    // meanwhile the events of the window go on, the progress (labelled with
    // label) over window.
    Result run(QWidget *window, const QString &label, const Request &request);

private:
    struct Job;
    // The work's thread: takes the jobs in turn until the work ends.
    void serve();
    static void work(Job &job);
    // Shows a question the work waits on, on the window's thread, and hands the answer back.
    static void answer(QWidget *window, Job &job);

    std::unique_ptr<QThread> m_thread;
    // The jobs handed to the work's thread, and its end; under the mutex.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::shared_ptr<Job>> m_jobs;
    // The jobs the work's thread is done with, to end in the window's thread.
    std::deque<std::shared_ptr<Job>> m_done;
    bool m_ending = false;
};
