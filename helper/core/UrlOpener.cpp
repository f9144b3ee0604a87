#include "UrlOpener.h"

#include <QDesktopServices>

namespace {

UrlOpener::Handler &urlHandler()
{
    static UrlOpener::Handler instance;
    return instance;
}

} // namespace

bool UrlOpener::open(const QUrl &url)
{
    if (urlHandler())
        return urlHandler()(url);
    return QDesktopServices::openUrl(url);
}

void UrlOpener::setHandler(const Handler &newHandler)
{
    urlHandler() = newHandler;
}
