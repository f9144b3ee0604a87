#include "Singleton.h"

#include "Logging.h"
#include "Settings.h"
#include "UserSettings.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

Singleton *Singleton::m_instance = nullptr;

namespace {

QMutex &instanceMutex()
{
    static QMutex mutex;
    return mutex;
}

QString databasePath(const QString &key)
{
    return QStringLiteral("databases/%1.db").arg(key);
}

} // namespace

Singleton::Singleton()
{
    init();
}

Singleton *Singleton::instance()
{
    if (!m_instance) {
        QMutexLocker locker(&instanceMutex());
        if (!m_instance)
            m_instance = new Singleton;
    }
    return m_instance;
}

void Singleton::drop()
{
    QMutexLocker locker(&instanceMutex());
    delete m_instance;
    m_instance = nullptr;
}

void Singleton::init()
{
    const UserSettings settings(m_user);
    m_precision = settings.precision();
    m_notifications = settings.notifications();
    m_printer = settings.printer();
    m_unsavedChanges = false;
}

void Singleton::setUser(const QString &user)
{
    m_user = user;
}

QString Singleton::user() const
{
    return m_user;
}

int Singleton::precision() const
{
    return m_precision;
}

bool Singleton::notifications() const
{
    return m_notifications;
}

QPrinterInfo Singleton::currentPrinter() const
{
    qCDebug(lcHelper) << m_printer;
    QPrinterInfo result;
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo &printer : printers) {
        if (printer.printerName() == m_printer)
            result = printer;
    }
    return result;
}

QVariant Singleton::temp(const QString &name) const
{
    return m_temporaries.value(name);
}

void Singleton::setTemp(const QString &name, const QVariant &value)
{
    m_temporaries.insert(name, value);
}

void Singleton::setUnsavedChanges(bool changes)
{
    m_unsavedChanges = changes;
}

bool Singleton::unsavedChanges() const
{
    return m_unsavedChanges;
}

QString Singleton::templateDatabase()
{
    return QStringLiteral(":/data/database.db");
}

QString Singleton::addUser(const QString &name) const
{
    Settings settings;
    settings.beginGroup(QStringLiteral("users"));
    const QStringList taken = settings.childGroups();
    settings.endGroup();

    QString key;
    for (int n = 1;; ++n) {
        key = QStringLiteral("user_%1").arg(n);
        if (!taken.contains(key) && !QFile::exists(databasePath(key)))
            break;
    }

    // The database comes first: a user whose file could not be written must
    // never show up in the chooser.
    const QString path = databasePath(key);
    QFile source(templateDatabase());
    if (!source.copy(path)) {
        qCDebug(lcHelper) << "addUser: copy failed" << path << source.errorString();
        QFile::remove(path);
        return QString();
    }
    if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        qCDebug(lcHelper) << "addUser: permissions failed" << path;
        QFile::remove(path);
        return QString();
    }

    const UserSettings user(key);
    user.setName(name);
    user.setDatabase(path);
    return key;
}
