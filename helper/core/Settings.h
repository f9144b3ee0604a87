#pragma once

#include "helper_global.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

// The one settings store of the system (organisation "Brovik", application
// "Vestrano"). Group and key names are folded to lower case before every
// access, so that a key written as "waste_card_alternative_Storage" is the key
// a reader asking for "waste_card_alternative_storage" gets, as in the Windows
// registry. Create one where it is needed; none lives from one operation to
// the next.
class HELPER_EXPORT Settings
{
public:
    // Opens the store named by the application's organisation and name.
    Settings();

    // Enters a group; groups nest and may be given as a path ("users/user_1").
    void beginGroup(const QString &prefix);
    // Leaves the group entered last.
    void endGroup();
    // The group path entered now, folded.
    QString group() const;

    // The value stored under the key, or the default when there is none.
    QVariant value(const QString &key, const QVariant &defaultValue = QVariant()) const;
    // Stores the value under the key.
    void setValue(const QString &key, const QVariant &value);
    // Removes the key or group with everything below it; an empty key at the
    // top level removes everything.
    void remove(const QString &key);
    // True when the key or a group of that name exists.
    bool contains(const QString &key) const;

    // Names of the groups directly inside the current group.
    QStringList childGroups() const;
    // Names of the keys directly inside the current group.
    QStringList childKeys() const;

    // Writes pending changes to permanent storage now.
    void sync();
    // The status of the last sync.
    QSettings::Status status() const;

    // The folded form of a group or key name.
    static QString fold(const QString &name);

private:
    Q_DISABLE_COPY(Settings)
    QSettings m_settings;
};
