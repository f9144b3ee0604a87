/*
 * Wraps QSettings so that names match whatever their case: groups and keys are lowercased by
 * fold() on their way in, while listings come back as stored. The open group lives in the wrapped
 * object, so each beginGroup() needs its endGroup().
 */
#include "Settings.h"

Settings::Settings() = default;

QString Settings::fold(const QString &name)
{
    return name.toLower();
}

void Settings::beginGroup(const QString &prefix)
{
    m_settings.beginGroup(fold(prefix));
}

void Settings::endGroup()
{
    m_settings.endGroup();
}

QString Settings::group() const
{
    return m_settings.group();
}

QVariant Settings::value(const QString &key, const QVariant &defaultValue) const
{
    return m_settings.value(fold(key), defaultValue);
}

void Settings::setValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(fold(key), value);
}

void Settings::remove(const QString &key)
{
    // QSettings also removes everything below a key of this name.
    m_settings.remove(fold(key));
}

bool Settings::contains(const QString &key) const
{
    const QString folded = fold(key);
    // QSettings::contains() finds only keys, so groups directly under the current one are looked
    // up separately.
    return m_settings.contains(folded) || m_settings.childGroups().contains(folded);
}

QStringList Settings::childGroups() const
{
    return m_settings.childGroups();
}

QStringList Settings::childKeys() const
{
    return m_settings.childKeys();
}

void Settings::sync()
{
    m_settings.sync();
}

QSettings::Status Settings::status() const
{
    return m_settings.status();
}
