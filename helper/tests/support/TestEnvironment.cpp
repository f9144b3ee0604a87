#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace {

void pointTo(const char *variable, const QString &path, QFileDevice::Permissions permissions = {})
{
    QDir().mkpath(path);
    if (permissions)
        QFile::setPermissions(path, permissions);
    qputenv(variable, QFile::encodeName(path));
}

} // namespace

TestEnvironment::TestEnvironment()
{
    const QString base = m_root.path();
    pointTo("HOME", base + QStringLiteral("/home"));
    pointTo("XDG_CONFIG_HOME", base + QStringLiteral("/config"));
    pointTo("XDG_DATA_HOME", base + QStringLiteral("/data"));
    pointTo("XDG_CACHE_HOME", base + QStringLiteral("/cache"));
    pointTo("XDG_RUNTIME_DIR", base + QStringLiteral("/runtime"),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Temporary files of the program and of the test itself, so that tests
    // running side by side never see each other's.
    pointTo("TMPDIR", base + QStringLiteral("/tmp"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void TestEnvironment::setUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Brovik"));
    QCoreApplication::setApplicationName(QStringLiteral("Vestrano"));
    QCoreApplication::setApplicationVersion(QStringLiteral("5.16.7"));
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
}
