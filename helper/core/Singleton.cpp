#include "Singleton.h"

#include "Logging.h"
#include "Settings.h"
#include "UserSettings.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include <atomic>

// Documents read the object on the work's thread while the window's thread
// may write it: the pointer is this atomic one, and every member is read
// and written under the state's lock.
namespace {

// Published with release and read with acquire: a thread that sees the
// pointer sees the object's construction too.
std::atomic<Singleton *> g_instance{nullptr};

// The lock of the object's state; there is one object at a time.
QMutex &stateMutex()
{
    static QMutex mutex;
    return mutex;
}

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
    Singleton *instance = g_instance.load(std::memory_order_acquire);
    if (!instance) {
        QMutexLocker locker(&instanceMutex());
        instance = g_instance.load(std::memory_order_relaxed);
        if (!instance) {
            instance = new Singleton;
            g_instance.store(instance, std::memory_order_release);
        }
    }
    return instance;
}

void Singleton::drop()
{
    QMutexLocker locker(&instanceMutex());
    delete g_instance.exchange(nullptr, std::memory_order_acq_rel);
}

void Singleton::init()
{
    const UserSettings settings(user());
    const int precision = settings.precision();
    const bool notifications = settings.notifications();
    const QString printer = settings.printer();
    QMutexLocker locker(&stateMutex());
    m_precision = precision;
    m_notifications = notifications;
    m_printer = printer;
    m_unsavedChanges = false;
}

void Singleton::setUser(const QString &user)
{
    QMutexLocker locker(&stateMutex());
    m_user = user;
}

QString Singleton::user() const
{
    QMutexLocker locker(&stateMutex());
    return m_user;
}

int Singleton::precision() const
{
    QMutexLocker locker(&stateMutex());
    return m_precision;
}

bool Singleton::notifications() const
{
    QMutexLocker locker(&stateMutex());
    return m_notifications;
}

QPrinterInfo Singleton::currentPrinter() const
{
    QString name;
    {
        QMutexLocker locker(&stateMutex());
        name = m_printer;
    }
    qCDebug(lcHelper) << name;
    QPrinterInfo result;
    const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    for (const QPrinterInfo &printer : printers) {
        if (printer.printerName() == name)
            result = printer;
    }
    return result;
}

QVariant Singleton::temp(const QString &name) const
{
    QMutexLocker locker(&stateMutex());
    return m_temporaries.value(name);
}

void Singleton::setTemp(const QString &name, const QVariant &value)
{
    QMutexLocker locker(&stateMutex());
    m_temporaries.insert(name, value);
}

void Singleton::setUnsavedChanges(bool changes)
{
    QMutexLocker locker(&stateMutex());
    m_unsavedChanges = changes;
}

bool Singleton::unsavedChanges() const
{
    QMutexLocker locker(&stateMutex());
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
