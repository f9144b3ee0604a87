/*
 * Installs a responder that records each request and takes the next queued path; it captures this,
 * so the destructor removes it.
 */
#include "FileDialogAnswers.h"

FileDialogAnswers::FileDialogAnswers()
{
    FileDialog::setResponder([this](const FileDialog::Request &request) {
        m_asked.append(request);
        return m_queue.isEmpty() ? QString() : m_queue.takeFirst();
    });
}

FileDialogAnswers::~FileDialogAnswers()
{
    FileDialog::setResponder(FileDialog::Responder());
}

void FileDialogAnswers::enqueue(const QString &path)
{
    m_queue.append(path);
}
