#pragma once

#include "documents/Documents.h"

#include "MessageAnswers.h"

#include <QListWidget>
#include <QScopedPointer>

// The module's document page as a user prints from it: shows a document's
// pages, picks one in the page list and exports it to a PDF.
class DocumentPagePrint
{
public:
    // Shows the document's pages on a fresh page, which owns the document;
    // the number of pages listed.
    int show(Document *document, const Document::Values &values)
    {
        m_page.reset(new Documents);
        m_page->lastPage(document, values);
        return list()->count();
    }

    // Exports the listed page to the file; false when that failed or asked
    // the user anything.
    bool exportPage(int row, const QString &file)
    {
        list()->setCurrentRow(row);
        MessageAnswers answers;
        return m_page->exportTo(file, QString()) && answers.asked().isEmpty();
    }

    void reset() { m_page.reset(); }

private:
    QListWidget *list() const { return m_page->findChild<QListWidget *>(); }

    QScopedPointer<Documents> m_page;
};
