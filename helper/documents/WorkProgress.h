#pragma once

#include "helper_global.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <atomic>

class QProgressDialog;
class QWidget;

// The progress of long work on the document page: generating a document,
// printing every page, writing a long page to PDF. A window-modal dialog with
// "Anuluj" appears once the work has taken more than a moment and follows its
// steps; the window keeps being painted between steps. Short work shows
// nothing.
//
// While a progress watches the entries (watchEntries), every entry that a
// page list gains counts as a step of it, so that a document's generation
// shows its progress and can be cancelled without knowing of the page. A
// generation on a thread of its own counts its entries into a tally instead
// (setThreadTally), which the window's thread shows.
class HELPER_EXPORT WorkProgress
{
public:
    // The entries a generation on another thread has added, and whether the
    // user cancelled it; written and read from both threads.
    struct Tally
    {
        std::atomic<int> entries{0};
        std::atomic<bool> cancelled{false};
        // The failed statements of the generation's thread when it began
        // (DatabaseErrors::count): one more stops it as cancelling does, as
        // its pages are not shown anyway.
        quint64 failures = 0;
    };

    // Progress of work of total steps over the parent; total 0 when the
    // number is not known beforehand (the label then counts the steps).
    WorkProgress(QWidget *parent, const QString &label, int total);
    ~WorkProgress();

    // Step done (counted from 1) is finished; false once the user cancelled.
    // Lets the window's events through now and then.
    bool step(int done);
    // As step, without letting events through: for work whose caller runs
    // the window's events itself (work on another thread).
    bool follow(int done);
    bool wasCanceled() const;
    // The number of steps, once it is known.
    int total() const { return m_total; }
    void setTotal(int total);
    // The dialog, made hidden at once and shown after the delay.
    QProgressDialog *dialog() const;

    // Makes this the progress of the page-list entries being added, until
    // it is destroyed.
    void watchEntries();
    // An entry was added to a page list, which now holds count entries:
    // a step of the watching progress. True without one.
    static bool entryAdded(int count);
    // Makes the tally, or none for null, take the entries that page lists of
    // the calling thread gain, ahead of any watching progress.
    static void setThreadTally(Tally *tally);

    // How long work runs before the dialog shows, in milliseconds.
    static constexpr int Delay = 400;

private:
    Q_DISABLE_COPY(WorkProgress)

    QPointer<QProgressDialog> m_dialog;
    QString m_label;
    int m_total;
    QElapsedTimer m_started;
    QElapsedTimer m_lastEvents;
    bool m_watching = false;
};
