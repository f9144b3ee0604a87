/*
 * Counts every write first, then gathers the bytes in m_block, which writeData passes on at 256
 * KiB. A last, smaller block reaches the file only through flushFile, so call that after the final
 * write.
 */
#include "KestrionCountingFile_p.h"

#include <QFileDevice>

#include <cerrno>

namespace Kestrion {

namespace {

constexpr qsizetype blockSize = 256 * 1024;

} // namespace

CountingFile::CountingFile(QFileDevice *file)
    : m_file(file)
{
    if (m_file)
        m_block.reserve(blockSize);
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool CountingFile::flushFile()
{
    const char *data = m_block.constData();
    qint64 left = m_block.size();
    while (m_file && !m_failed && left > 0) {
        const qint64 written = m_file->write(data, left);
        if (written <= 0) {
            // Read errno before errorString or another call can change it.
            m_failureCode = m_file->error() == QFileDevice::NoError ? 0 : errno;
            m_failed = true;
            m_failure = m_file->error() == QFileDevice::NoError ? QString() : m_file->errorString();
            break;
        }
        data += written;
        left -= written;
    }
    // After a failure the unwritten rest is dropped too; writeData then only counts.
    m_block.clear();
    return !m_failed;
}

qint64 CountingFile::readData(char *, qint64)
{
    return -1;
}

// Without a file, rewriting 4 bytes at position 10 of 100 leaves the count at 100.
qint64 CountingFile::writeData(char const *data, qint64 size)
{
    // A device in order has no position: every byte adds to the end.
    m_counted = isSequential() ? m_counted + size : qMax(m_counted, pos() + size);
    if (m_file && !m_failed) {
        m_block.append(data, size);
        if (m_block.size() >= blockSize)
            flushFile();
    }
    return size;
}

} // namespace Kestrion
