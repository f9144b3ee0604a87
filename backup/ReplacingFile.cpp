#include "ReplacingFile.h"

#include "FileCopy.h"
#include "Logging.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

ReplacingFile::ReplacingFile(const QString &destination)
    : m_destination(QFileInfo(destination).absoluteFilePath())
    , m_file(m_destination + QStringLiteral(".XXXXXX"))
{
}

ReplacingFile::~ReplacingFile()
{
    cancel();
}

bool ReplacingFile::open()
{
    if (!m_file.open()) {
        m_error = m_file.errorString();
        return false;
    }
    // The passing file was opened buffered; the archive is written in large
    // pieces and read back at its end.
    const QString name = m_file.fileName();
    m_file.close();
    // The same passing file again (QTemporaryFile keeps its name).
    if (!static_cast<QFile &>(m_file).open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        m_error = m_file.errorString();
        QFile::remove(name);
        return false;
    }
    return true;
}

bool ReplacingFile::commit()
{
    if (!FileCopy::sync(m_file)) {
        m_error = m_file.errorString();
        return false;
    }
    const QString passing = m_file.fileName();
    m_file.close();
    // Replaces an existing destination in one step (rename on POSIX systems,
    // a move that replaces on Windows).
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(passing.toStdU16String()),
                            std::filesystem::path(m_destination.toStdU16String()), error);
    if (error) {
        qCDebug(lcHelper) << "file not put in place" << passing << m_destination
                          << error.message().c_str();
        m_error = QString::fromLocal8Bit(error.message().c_str());
        return false;
    }
    m_file.setAutoRemove(false);
    FileCopy::syncFolder(QFileInfo(m_destination).absolutePath());
    return true;
}

void ReplacingFile::cancel()
{
    if (m_file.autoRemove())
        m_file.remove();
}
