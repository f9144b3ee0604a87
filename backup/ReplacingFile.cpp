#include "ReplacingFile.h"

#include "FileCopy.h"
#include "FilePermissions.h"
#include "Logging.h"
#include "TemporaryFiles.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

ReplacingFile::ReplacingFile(const QString &destination, TemporaryFiles &files)
    : m_destination(QFileInfo(destination).absoluteFilePath())
    , m_files(files)
{
}

ReplacingFile::~ReplacingFile()
{
    cancel();
}

QString ReplacingFile::passingPattern(const QString &destination)
{
    return QFileInfo(destination).absoluteFilePath() + QStringLiteral(".vestrano-archive-XXXXXXXX");
}

bool ReplacingFile::open()
{
    const QString name = m_files.create(passingPattern(m_destination), &m_error);
    if (name.isEmpty())
        return false;
    // The archive gets the permissions of the one it replaces, or of a new
    // file, not the owner's alone of a passing one.
    FilePermissions::giveTo(name, m_destination);
    // Written in large pieces and read back at its end.
    m_file.setFileName(name);
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        m_error = SystemError::of(m_file);
        QFile::remove(name);
        m_file.setFileName(QString());
        return false;
    }
    return true;
}

bool ReplacingFile::commit()
{
    if (!FileCopy::sync(m_file)) {
        m_error = SystemError::of(m_file);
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
        m_error = error.category() == std::generic_category() || error.category() == std::system_category()
                ? SystemError(error.value(), QString::fromLocal8Bit(error.message().c_str()))
                : SystemError(0, QString::fromLocal8Bit(error.message().c_str()));
        return false;
    }
    m_committed = true;
    FileCopy::syncFolder(QFileInfo(m_destination).absolutePath());
    return true;
}

void ReplacingFile::cancel()
{
    if (m_committed || m_file.fileName().isEmpty())
        return;
    m_file.close();
    QFile::remove(m_file.fileName());
}
