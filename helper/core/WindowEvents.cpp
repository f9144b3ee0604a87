#include "WindowEvents.h"

#include <QApplication>
#include <QEventLoop>
#include <QWidget>

namespace {

int nested = 0;

void process(QEventLoop::ProcessEventsFlags flags, WindowEvents::Wait wait)
{
    if (wait == WindowEvents::WaitForMore)
        flags |= QEventLoop::WaitForMoreEvents;
    ++nested;
    QCoreApplication::processEvents(flags);
    --nested;
}

} // namespace

void WindowEvents::run(Wait wait)
{
    process(QEventLoop::ExcludeUserInputEvents, wait);
}

void WindowEvents::runBeside(const QWidget *dialog, Wait wait)
{
    process(takesInput(dialog) ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents, wait);
}

bool WindowEvents::takesInput(const QWidget *dialog)
{
    return dialog && dialog->isVisible() && dialog->isModal() && QApplication::activeModalWidget() == dialog;
}

int WindowEvents::depth()
{
    return nested;
}
