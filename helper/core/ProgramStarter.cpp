#include "ProgramStarter.h"

#include "Logging.h"

#include <QFileInfo>
#include <QProcess>

namespace {

ProgramStarter::Handler &starterHandler()
{
    static ProgramStarter::Handler instance;
    return instance;
}

} // namespace

bool ProgramStarter::startDetached(const QString &program, const QStringList &arguments)
{
    if (starterHandler())
        return starterHandler()(program, arguments);
    const bool started = QProcess::startDetached(program, arguments,
                                                 QFileInfo(program).absolutePath());
    if (!started)
        qCDebug(lcHelper) << "start failed" << program;
    return started;
}

void ProgramStarter::setHandler(const Handler &newHandler)
{
    starterHandler() = newHandler;
}
