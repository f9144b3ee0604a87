#pragma once

#include "documents/Documents.h"

#include "MessageAnswers.h"

#include <QListWidget>
#include <QTemporaryDir>

// A packaging report printed to PDF as the document page exports it: the
// path of the file in the folder, or an empty text when the export failed or
// asked the user anything.
inline QString printedReport(Document *document, const Document::Values &values, const QTemporaryDir &folder)
{
    Documents page;
    page.lastPage(document, values);
    page.findChild<QListWidget *>()->setCurrentRow(0);
    const QString file = folder.filePath(QStringLiteral("raport.pdf"));
    MessageAnswers answers;
    if (!page.exportTo(file, QString()) || !answers.asked().isEmpty())
        return QString();
    return file;
}
