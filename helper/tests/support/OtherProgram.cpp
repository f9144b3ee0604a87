#include "OtherProgram.h"

#include <QProcessEnvironment>

OtherProgram::OtherProgram(const QString &dataDirectory, const QString &role)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), m_temp.path());
    m_process.setProcessEnvironment(environment);
    m_process.start(QStringLiteral(VESTRANO_LOCK_HOLDER), { dataDirectory, role });
    m_process.waitForReadyRead(10000);
    m_answer = m_process.readAllStandardOutput().trimmed();
}

OtherProgram::~OtherProgram()
{
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000))
        m_process.kill();
    m_process.waitForFinished(10000);
}

void OtherProgram::kill()
{
    m_process.kill();
    m_process.waitForFinished(10000);
}
