#include "PageRelease.h"

#include "DocumentList.h"
#include "ListWork.h"
#include "WindowEvents.h"

#include <QLayout>
#include <QWidget>

#include <memory>

namespace PageRelease {

void release(QWidget *page)
{
    if (!page)
        return;
    // Input reaches the window from the main loop alone: no function of
    // the page runs under a nested run of the window's events now.
    Q_ASSERT_X(WindowEvents::depth() == 0, "PageRelease::release", "a page let go of inside a nested event loop");
    // A document page asks whether to stop the export it writes; the rest
    // of what it runs stops.
    QList<DocumentList *> documents = page->findChildren<DocumentList *>();
    if (auto *own = qobject_cast<DocumentList *>(page))
        documents.prepend(own);
    // The pages' documents are the page's children: they live while it does.
    QList<DocumentList *> exporting;
    for (DocumentList *document : std::as_const(documents)) {
        document->leave();
        if (document->isExporting())
            exporting.append(document);
    }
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
    if (exporting.isEmpty()) {
        page->deleteLater();
        return;
    }
    // An export kept, or stopped but not yet ended, goes on unseen: the page
    // goes once the last of them has ended.
    auto left = std::make_shared<int>(int(exporting.size()));
    for (DocumentList *document : std::as_const(exporting)) {
        QObject::connect(document, &DocumentList::exportEnded, page, [page, left] {
            if (--*left == 0)
                page->deleteLater();
        });
    }
}

} // namespace PageRelease
