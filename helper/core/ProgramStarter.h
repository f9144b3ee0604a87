#pragma once

#include "helper_global.h"

#include <QString>
#include <QStringList>

#include <functional>

// Starts other programs detached from this process; tests may observe what
// would have been started.
class HELPER_EXPORT ProgramStarter
{
public:
    using Handler = std::function<bool(const QString &program, const QStringList &arguments)>;

    // Starts the program and does not wait for it; false when it could not be started.
    static bool startDetached(const QString &program, const QStringList &arguments = QStringList());
    // Sends every start to the handler instead; an empty one restores real starts.
    static void setHandler(const Handler &handler);
};
