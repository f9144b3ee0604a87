#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QFileDevice;

namespace Kestrion {

// A device that counts the bytes a file written through it needs, and
// writes them to the file as long as it can: what is written is gathered
// into large blocks and passed on to the file until a write fails; the
// writing goes on to its end without the file all the same, so that the
// count tells how large the whole file would have been. A block the system
// writes only in part goes on with its rest, so that the failure is the
// system's own and its text names the cause. Without a file it only counts,
// and may be seeked on (the end counts); with one, it is written in order.
// Write-only; the file stays the caller's and must be open for writing
// without a buffer of its own.
class CountingFile : public QIODevice
{
public:
    explicit CountingFile(QFileDevice *file = nullptr);

    /// The bytes of the whole file so far, those the file refused too.
    qint64 counted() const { return m_counted; }
    /// Passes on what is gathered; false when a write to the file has failed.
    bool flushFile();
    /// The system's text of the failed write; empty when it gave none.
    QString failure() const { return m_failure; }
    /// The system's error number of the failed write (errno), taken where it failed; 0 when none.
    int failureCode() const { return m_failureCode; }

    bool isSequential() const override { return m_file != nullptr; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(char const *data, qint64 size) override;

private:
    QFileDevice *m_file;
    QByteArray m_block;
    qint64 m_counted = 0;
    bool m_failed = false;
    QString m_failure;
    int m_failureCode = 0;
};

} // namespace Kestrion
