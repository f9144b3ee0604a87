#include "OtherProgram.h"

#include <QProcessEnvironment>

OtherProgram::OtherProgram(const QString &dataDirectory, const QString &role)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), m_temp.path());
    m_process.setProcessEnvironment(environment);
    // What it says on its error output (a failed assert, a warning) stands
    // in the test's; its standard output is its answer.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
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
