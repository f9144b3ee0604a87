#pragma once

#include "helper_global.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;

// How far a long work on the window's thread got, counted in steps (the
// upgrade's, the indexes an opening makes): a modal dialog titled
// "Vestrano" without "Anuluj", shown once the work has taken 300 ms, told
// between the steps. It shows only in a program with widgets; elsewhere
// (a tool, a test's core application) it tells nothing.
class HELPER_EXPORT StepProgress
{
public:
    explicit StepProgress(int steps);
    ~StepProgress();
    StepProgress(const StepProgress &) = delete;
    StepProgress &operator=(const StepProgress &) = delete;

    // `done` steps of all are done; the label says what is being done.
    void show(int done, const QString &label);

private:
    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_started;
};
