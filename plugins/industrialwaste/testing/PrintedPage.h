#pragma once

#include "testing/DocumentPagePrint.h"

#include "ToolOutput.h"

// The text of the first page of a document as the module's document page
// exports it to the PDF file, laid out as on the page; null when nothing
// was listed, the export failed or it asked the user anything. The page
// takes the document over.
inline QString printedFirstPage(Document *document, const Document::Values &values,
                                const QString &file)
{
    DocumentPagePrint page;
    if (page.show(document, values) < 1 || !page.exportPage(0, file))
        return QString();
    return ToolOutput::pdfText(file);
}
