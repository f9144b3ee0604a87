// Loaded into the built backup program (LD_PRELOAD) by the tests that start
// it as a user does: once its window shows, "Eksportuj" is pressed and the
// archive written to the file VESTRANO_DRIVER_FILE; then the program is
// ended. Its messages are answered and printed (ProgramDriver).
#include "ProgramDriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QWidget>

namespace {

void exportArchive(QWidget *window)
{
    // Without a file the program is only started and ended.
    if (ProgramDriver::file().isEmpty())
        return;
    auto *button = window->findChild<QPushButton *>(QStringLiteral("exportFile"));
    if (!button) {
        ProgramDriver::print(QStringLiteral("no export button"));
        return;
    }
    // The button waits for the list of users to be read.
    QElapsedTimer waited;
    waited.start();
    while (!button->isEnabled() && waited.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    button->click();
}

void startDriver()
{
    new ProgramDriver(exportArchive);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startDriver)
