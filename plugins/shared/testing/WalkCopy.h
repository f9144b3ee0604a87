#pragma once

#include "UserSettings.h"

#include <QString>

// While it lives, the database of the program user "user_1", who works in
// the module, is a fresh copy of the page walk's database under the path,
// which a test may change; the user's own is given back at its end.
class WalkCopy
{
public:
    WalkCopy(const QString &path, const QString &module);
    ~WalkCopy();
    Q_DISABLE_COPY(WalkCopy)

    bool made() const { return m_made; }

    // The database of the page walk: the upgraded template with rows in
    // every table (FullFixture), so that the forms show values and every
    // detail list has a master row; made once per test program beside the
    // user's own. Empty when it could not be made.
    static QString pageWalkDatabase();

private:
    const UserSettings m_user;
    QString m_own;
    bool m_made = false;
};
