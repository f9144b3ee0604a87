#pragma once

#include "helper_global.h"

#include <QUrl>

#include <functional>

// Opens files and web addresses with the system's opener; tests may observe
// what would have been opened.
class HELPER_EXPORT UrlOpener
{
public:
    using Handler = std::function<bool(const QUrl &)>;

    // Opens the address; false when the system could not.
    static bool open(const QUrl &url);
    // Sends every address to the handler instead; an empty one restores the system's opener.
    static void setHandler(const Handler &handler);
};
