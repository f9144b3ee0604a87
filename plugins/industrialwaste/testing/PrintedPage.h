#pragma once

#include "documents/Documents.h"

#include "MessageAnswers.h"
#include "ToolOutput.h"

#include <QListWidget>

// The text of the first page of a document as the module's document page
// exports it to the PDF file, laid out as on the page; null when nothing
// was listed, the export failed or it asked the user anything. The page
// takes the document over.
inline QString printedFirstPage(Document *document, const Document::Values &values,
                                const QString &file)
{
    Documents page;
    page.lastPage(document, values);
    auto *list = page.findChild<QListWidget *>();
    if (list->count() < 1)
        return QString();
    list->setCurrentRow(0);
    MessageAnswers answers;
    if (!page.exportTo(file, QString()) || !answers.asked().isEmpty())
        return QString();
    return ToolOutput::pdfText(file);
}
