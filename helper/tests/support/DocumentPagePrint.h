#pragma once

#include "Document.h"
#include "ListedPages.h"
#include "MessageAnswers.h"
#include "ToolOutput.h"

#include <QScopedPointer>

// A module's document page (Page, a DocumentList) as a user prints from it:
// shows a document's pages, picks one in the page list and exports it to a
// PDF.
template <class Page>
class DocumentPagePrint
{
public:
    // Shows the document's pages on a fresh page, which owns the document;
    // the number of pages listed.
    int show(Document *document, const Document::Values &values)
    {
        m_page.reset(new Page);
        m_page->showDocument(document, values);
        return ListedPages(m_page.data()).count();
    }

    // Exports the listed page to the file; false when that failed or asked
    // the user anything.
    bool exportPage(int row, const QString &file)
    {
        ListedPages(m_page.data()).setCurrentRow(row);
        MessageAnswers answers;
        return m_page->exportTo(file, QString()) && answers.asked().isEmpty();
    }

    // Shows the document's pages and exports the first to the file; false
    // when none was listed, the export failed or it asked the user anything.
    bool exportFirst(Document *document, const Document::Values &values, const QString &file)
    {
        return show(document, values) >= 1 && exportPage(0, file);
    }

    // The page shown last, or null.
    Page *page() const { return m_page.data(); }

    void reset() { m_page.reset(); }

private:
    QScopedPointer<Page> m_page;
};

// The text of the first page of a document as the module's document page
// exports it to the PDF file, laid out as on the page; null when nothing
// was listed, the export failed or it asked the user anything. The page
// takes the document over.
template <class Page>
QString printedFirstPage(Document *document, const Document::Values &values, const QString &file)
{
    DocumentPagePrint<Page> page;
    if (!page.exportFirst(document, values, file))
        return QString();
    return ToolOutput::pdfText(file);
}
