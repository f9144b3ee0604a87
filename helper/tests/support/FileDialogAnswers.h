#pragma once

#include "FileDialog.h"

#include <QList>
#include <QStringList>

// Answers the system's file dialogs while it lives: queued paths in order,
// then a cancelled dialog. Every request is recorded.
class FileDialogAnswers
{
public:
    FileDialogAnswers();
    ~FileDialogAnswers();

    // The path to give to the next dialog; an empty text cancels it.
    void enqueue(const QString &path);
    // Every request so far, in order.
    QList<FileDialog::Request> asked() const { return m_asked; }

private:
    Q_DISABLE_COPY(FileDialogAnswers)
    QStringList m_queue;
    QList<FileDialog::Request> m_asked;
};
