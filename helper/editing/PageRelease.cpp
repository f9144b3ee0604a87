#include "PageRelease.h"

#include "DocumentList.h"
#include "ListWork.h"
#include "WindowEvents.h"

#include <QLayout>
#include <QWidget>

namespace PageRelease {

void release(QWidget *page)
{
    if (!page)
        return;
    // Input reaches the window from the main loop alone: no function of
    // the page runs under a nested run of the window's events now.
    Q_ASSERT_X(WindowEvents::depth() == 0, "PageRelease::release", "a page let go of inside a nested event loop");
    if (auto *documents = qobject_cast<DocumentList *>(page))
        documents->stop();
    for (DocumentList *documents : page->findChildren<DocumentList *>())
        documents->stop();
    ListWork::leave(page);
    page->hide();
    if (QWidget *parent = page->parentWidget()) {
        if (parent->layout())
            parent->layout()->removeWidget(page);
        // Out of its place at once, so that the place holds the page shown
        // alone; a hidden child of the window until it is deleted, which
        // goes with the window where that comes first.
        if (parent != parent->window())
            page->setParent(parent->window());
        page->hide();
    }
    page->deleteLater();
}

} // namespace PageRelease
