#pragma once

#include "helper_global.h"

#include <QHash>
#include <QPrinterInfo>
#include <QString>
#include <QVariant>

// The program's session: the current program user and three of the user's
// settings, named temporary values that pages of different plug-ins share,
// and the application-wide unsaved-changes flag. Every deliverable of the
// process reaches the same object through instance().
class HELPER_EXPORT Session
{
public:
    // The one object, made on the first call and kept until the process
    // ends; safe to call from any thread.
    static Session &instance();

    // Re-reads the current user's precision, notifications and printer and
    // clears the unsaved-changes flag; the temporaries stay.
    void init();

    // Makes the user with the given key current; reads nothing (call init).
    void setUser(const QString &user);
    // The key of the current program user ("user_1"), empty until setUser.
    QString user() const;
    // Decimals of masses and quantities on documents.
    int precision() const;
    // Whether notifications are shown.
    bool notifications() const;
    // The installed printer named by the printer setting, or a null one.
    QPrinterInfo currentPrinter() const;

    // The value stored under the name, or an invalid value.
    QVariant temp(const QString &name) const;
    // Stores a value under the name, replacing an earlier one.
    void setTemp(const QString &name, const QVariant &value);

    // Sets the application-wide unsaved-changes flag.
    void setUnsavedChanges(bool changes);
    // True while some editor holds edits that are not saved.
    bool unsavedChanges() const;

    // Creates a program user with the given display name: the first free key
    // "user_N" whose group and database file both do not exist, a private
    // copy of the template database in "databases/<key>.db" and the entries
    // "name" and "database". Returns the new key, or an empty text when the
    // database could not be written (then nothing is stored). The current
    // user does not change.
    QString addUser(const QString &name) const;

    // Path of the template database that new users' databases are copied from.
    static QString templateDatabase();

private:
    Session();
    Q_DISABLE_COPY(Session)

    QHash<QString, QVariant> m_temporaries;
    bool m_unsavedChanges = false;
    bool m_notifications = false;
    int m_precision = 3;
    QString m_user;
    QString m_printer;
};
