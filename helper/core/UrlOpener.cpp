/*
 * Hands an address to QDesktopServices, or, in builds with VESTRANO_TEST_SEAMS, to the handler
 * kept in a function-local static while a non-empty one is set.
 */
#include "UrlOpener.h"

#include <QDesktopServices>

#ifdef VESTRANO_TEST_SEAMS
namespace {

UrlOpener::Handler &urlHandler()
{
    static UrlOpener::Handler instance;
    return instance;
}

} // namespace
#endif

bool UrlOpener::open(const QUrl &url)
{
#ifdef VESTRANO_TEST_SEAMS
    if (urlHandler())
        return urlHandler()(url);
#endif
    return QDesktopServices::openUrl(url);
}

#ifdef VESTRANO_TEST_SEAMS
void UrlOpener::setHandler(const Handler &newHandler)
{
    urlHandler() = newHandler;
}
#endif
