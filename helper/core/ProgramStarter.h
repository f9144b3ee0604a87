#pragma once

#include "helper_global.h"

#include <QString>
#include <QStringList>

#include <functional>

// Starts other programs detached from this process; tests may observe what
// would have been started (setHandler, where the tests are built:
// VESTRANO_TEST_SEAMS).
class HELPER_EXPORT ProgramStarter
{
public:
    using Handler = std::function<bool(const QString &program, const QStringList &arguments)>;

    // Starts the program and does not wait for it; false when it could not be started.
    static bool startDetached(const QString &program, const QStringList &arguments = QStringList());
#ifdef VESTRANO_TEST_SEAMS
    // Sends every start to the handler instead; an empty one restores real starts.
    static void setHandler(const Handler &handler);
#endif
};
