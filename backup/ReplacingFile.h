#pragma once

#include "SystemError.h"

#include <QFile>
#include <QString>

class TemporaryFiles;

// A file written beside its destination under a passing name and put in the
// destination's place only by commit(): until then an earlier file of that
// name stays as it is, byte for byte, whatever fails or stops the writing.
// Unlike QSaveFile it can be read back before commit(), so that what is
// about to replace a good file can be checked first. The passing name is one
// of the program's temporary files ("<destination>.vestrano-archive-…",
// TemporaryFiles): one that a stop of the process leaves goes at the next
// start.
class ReplacingFile
{
public:
    ReplacingFile(const QString &destination, TemporaryFiles &files);
    // Removes the passing file unless it was committed.
    ~ReplacingFile();

    // Creates the passing file beside the destination, open for reading and
    // writing without a buffer; false with errorString() when it cannot be.
    bool open();
    // The passing file; written and read as any file.
    QFileDevice &device() { return m_file; }
    // Syncs the passing file to the disk and renames it over the
    // destination in one step; false with error() when it cannot be
    // (the destination is then as it was).
    bool commit();
    // Removes the passing file.
    void cancel();
    // Why the passing file could not be made, written or put in place.
    SystemError error() const { return m_error; }

    // The passing files' name beside the destination.
    static QString passingPattern(const QString &destination);

private:
    Q_DISABLE_COPY(ReplacingFile)
    QString m_destination;
    TemporaryFiles &m_files;
    QFile m_file;
    bool m_committed = false;
    SystemError m_error;
};
