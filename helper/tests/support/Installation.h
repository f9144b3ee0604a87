#pragma once

#include <QString>

// The state of a fresh installation for tests that work with program users.
class Installation
{
public:
    // Empties the data directory at the path and makes it current with its
    // folders, wipes the settings store and leaves no current user. False
    // when the directory could not be prepared.
    static bool reset(const QString &dataPath);
};
