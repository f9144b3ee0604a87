#pragma once

#include "documents/Documents.h"
#include "testing/DatedFixture.h"

#include "DocumentPagePrint.h"

#include <QTemporaryDir>

// A dated fixture whose documents the test prints as the module's document
// page exports them, into a folder of its own.
class PrintFixture : public DatedFixture
{
public:
    // Makes the folder, fixes today, opens a fresh database and runs the
    // statements; false when any of it fails.
    bool open(const QDate &today, const QStringList &statements)
    {
        return m_folder.isValid() && DatedFixture::open(today, statements);
    }

    // The text of the first page of the document exported to PDF.
    QString firstPageText(Document *document, const Document::Values &values) const
    {
        return printedFirstPage<Documents>(document, values,
                                           m_folder.filePath(QStringLiteral("strona.pdf")));
    }

private:
    QTemporaryDir m_folder;
};
