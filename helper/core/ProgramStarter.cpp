/*
 * Launches a program through QProcess without waiting; with VESTRANO_TEST_SEAMS defined, a stored
 * handler takes the call instead and its result is returned.
 */
#include "ProgramStarter.h"

#include "Logging.h"

#include <QFileInfo>
#include <QProcess>

#ifdef VESTRANO_TEST_SEAMS
namespace {

ProgramStarter::Handler &starterHandler()
{
    static ProgramStarter::Handler instance;
    return instance;
}

} // namespace
#endif

bool ProgramStarter::startDetached(const QString &program, const QStringList &arguments)
{
#ifdef VESTRANO_TEST_SEAMS
    // An empty std::function tests false, so the real start follows.
    if (starterHandler())
        return starterHandler()(program, arguments);
#endif
    // The child's working directory is the program's own folder.
    const bool started = QProcess::startDetached(program, arguments,
                                                 QFileInfo(program).absolutePath());
    if (!started)
        qCDebug(lcHelper) << "start failed" << program;
    return started;
}

#ifdef VESTRANO_TEST_SEAMS
void ProgramStarter::setHandler(const Handler &newHandler)
{
    starterHandler() = newHandler;
}
#endif
