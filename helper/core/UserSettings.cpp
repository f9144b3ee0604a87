/*
 * Keeps one user's preferences as keys in that user's group of the settings store. The named
 * getters and setters all pass through read and write, and current() binds them to the session's
 * user. A copy made by values() can be set for a thread, whose reads for that user then come from
 * the copy, while writes still go to the store.
 */
#include "UserSettings.h"

#include "Session.h"
#include "Settings.h"

#include <QPrinterInfo>

namespace {

// Borrowed, not owned: the values must stay alive until the thread sets another pointer or null.
// Each thread starts with null and so reads the store.
thread_local const UserSettings::Values *threadValues = nullptr;

} // namespace

UserSettings::UserSettings(const QString &userKey)
    : m_userKey(userKey)
{
}

UserSettings UserSettings::current()
{
    return UserSettings(Session::instance().user());
}

QString UserSettings::groupPath() const
{
    return m_userKey.isEmpty() ? QStringLiteral("users") : QStringLiteral("users/") + m_userKey;
}

UserSettings::Values UserSettings::values() const
{
    Settings settings;
    settings.beginGroup(groupPath());
    Values taken{ m_userKey, QVariantHash() };
    const QStringList keys = settings.childKeys();
    // Keys are folded here and again in read(), so that both sides of the lookup agree.
    for (const QString &key : keys)
        taken.values.insert(Settings::fold(key), settings.value(key));
    return taken;
}

void UserSettings::setThreadValues(const Values *values)
{
    threadValues = values;
}

QVariant UserSettings::read(const char *key, const QVariant &defaultValue) const
{
    // A copy of another user's values is passed over. A key the copy lacks gives the default
    // without a look at the store, and a later write does not show in it.
    if (threadValues && threadValues->userKey == m_userKey)
        return threadValues->values.value(Settings::fold(QLatin1String(key)), defaultValue);
    Settings settings;
    settings.beginGroup(groupPath());
    return settings.value(QLatin1String(key), defaultValue);
}

void UserSettings::write(const char *key, const QVariant &value) const
{
    Settings settings;
    settings.beginGroup(groupPath());
    settings.setValue(QLatin1String(key), value);
}

QString UserSettings::name() const
{
    return read(Name, QString()).toString();
}

void UserSettings::setName(const QString &name) const
{
    write(Name, name);
}

QString UserSettings::database() const
{
    return read(Database, QString()).toString();
}

void UserSettings::setDatabase(const QString &path) const
{
    write(Database, path);
}

QString UserSettings::module() const
{
    return read(Module, QString::fromLatin1(DefaultModule)).toString();
}

void UserSettings::setModule(const QString &module) const
{
    write(Module, module);
}

QString UserSettings::printer() const
{
    // The system's default printer is looked up on every call, even when a printer is stored.
    return read(Printer, QPrinterInfo::defaultPrinterName()).toString();
}

void UserSettings::setPrinter(const QString &printer) const
{
    write(Printer, printer);
}

int UserSettings::precision() const
{
    return read(Precision, DefaultPrecision).toInt();
}

void UserSettings::setPrecision(int precision) const
{
    write(Precision, precision);
}

bool UserSettings::notifications() const
{
    return flag(Notifications);
}

void UserSettings::setNotifications(bool on) const
{
    setFlag(Notifications, on);
}

bool UserSettings::flag(const char *key) const
{
    return read(key, false).toBool();
}

void UserSettings::setFlag(const char *key, bool on) const
{
    write(key, on);
}
