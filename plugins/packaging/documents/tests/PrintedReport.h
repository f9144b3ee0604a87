#pragma once

#include "documents/Documents.h"

#include "DocumentPagePrint.h"

#include <QTemporaryDir>

// A packaging report printed to PDF as the document page exports it: the
// path of the file in the folder, or an empty text when the export failed or
// asked the user anything.
inline QString printedReport(Document *document, const Document::Values &values, const QTemporaryDir &folder)
{
    const QString file = folder.filePath(QStringLiteral("raport.pdf"));
    return DocumentPagePrint<Documents>().exportFirst(document, values, file) ? file : QString();
}
