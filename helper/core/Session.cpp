#include "Session.h"

#include "Logging.h"
#include "Settings.h"
#include "UserSettings.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>

// Documents read the session on the work's thread while the window's thread
// may write it: every member is read and written under the state's lock.
namespace {

// The lock of the session's state.
QMutex &stateMutex()
{
    static QMutex mutex;
    return mutex;
}

QString databasePath(const QString &key)
{
    return QStringLiteral("databases/%1.db").arg(key);
}

} // namespace

Session::Session()
{
    init();
}

Session &Session::instance()
{
    // The language makes the first construction safe when threads ask at
    // once: one constructs, the others wait for it.
    static Session session;
    return session;
}

void Session::init()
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

void Session::setUser(const QString &user)
{
    QMutexLocker locker(&stateMutex());
    m_user = user;
}

QString Session::user() const
{
    QMutexLocker locker(&stateMutex());
    return m_user;
}

int Session::precision() const
{
    QMutexLocker locker(&stateMutex());
    return m_precision;
}

bool Session::notifications() const
{
    QMutexLocker locker(&stateMutex());
    return m_notifications;
}

QPrinterInfo Session::currentPrinter() const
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

QVariant Session::temp(const QString &name) const
{
    QMutexLocker locker(&stateMutex());
    return m_temporaries.value(name);
}

void Session::setTemp(const QString &name, const QVariant &value)
{
    QMutexLocker locker(&stateMutex());
    m_temporaries.insert(name, value);
}

void Session::setUnsavedChanges(bool changes)
{
    QMutexLocker locker(&stateMutex());
    m_unsavedChanges = changes;
}

bool Session::unsavedChanges() const
{
    QMutexLocker locker(&stateMutex());
    return m_unsavedChanges;
}

QString Session::templateDatabase()
{
    return QStringLiteral(":/data/database.db");
}

QString Session::addUser(const QString &name) const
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
