#pragma once

#include "helper_global.h"

#include "Document.h"
#include "PageEntries.h"

#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QObject;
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
    static void work(Job &job);

    std::unique_ptr<QThread> m_thread;
    // Lives in the work's thread; the work's steps are posted to it.
    QObject *m_context = nullptr;
};
