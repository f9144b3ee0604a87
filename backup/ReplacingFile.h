#pragma once

#include <QString>
#include <QTemporaryFile>

// A file written beside its destination under a passing name and put in the
// destination's place only by commit(): until then an earlier file of that
// name stays as it is, byte for byte, whatever fails or stops the writing.
// Unlike QSaveFile it can be read back before commit(), so that what is
// about to replace a good file can be checked first.
class ReplacingFile
{
public:
    explicit ReplacingFile(const QString &destination);
    // Removes the passing file unless it was committed.
    ~ReplacingFile();

    // Creates the passing file beside the destination, open for reading and
    // writing without a buffer; false with errorString() when it cannot be.
    bool open();
    // The passing file; written and read as any file.
    QFileDevice &device() { return m_file; }
    // Syncs the passing file to the disk and renames it over the
    // destination in one step; false with errorString() when it cannot be
    // (the destination is then as it was).
    bool commit();
    // Removes the passing file.
    void cancel();
    QString errorString() const { return m_error; }

private:
    Q_DISABLE_COPY(ReplacingFile)
    QString m_destination;
    QTemporaryFile m_file;
    QString m_error;
};
