#pragma once

#include <QStringList>

#include <functional>

// While it lives, every print job goes to a PDF file instead of a printer:
// the file that name gives for the job's number (from 0). The files are
// listed in the order the jobs came.
class PrintedJobs
{
public:
    using Name = std::function<QString(int job)>;

    explicit PrintedJobs(const Name &name);
    // The system's printers again.
    ~PrintedJobs();

    const QStringList &files() const { return m_files; }

private:
    Q_DISABLE_COPY(PrintedJobs)
    QStringList m_files;
};
