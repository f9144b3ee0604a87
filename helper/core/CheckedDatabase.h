#pragma once

#include "helper_global.h"

#include <functional>

class QObject;

// The user's database is open and its check for damage, run beside the
// window, has not answered yet. Nothing reads the database meanwhile: a
// page read from pages the check will find damaged would show rows SQLite
// cut short as if they were the whole, before the user is told of the
// damage. What reads it (the main window's page, with its lists, combo
// boxes and pickers; a tool) waits here and runs once the check has
// answered: the database is sound, or the user chose to work on it with its
// damaged tables marked (DamagedTables). Where the user chose not to, or
// the check went with its window before it answered, it never runs.
class HELPER_EXPORT CheckedDatabase
{
public:
    // A check of the database opened now begins; what waited for an earlier
    // one goes. The number names this check to answered().
    static int checking();
    // The check has answered: what waits runs, in the order asked, where
    // the database is to be worked on; it goes where not. The answer of a
    // check another has followed since is passed over.
    static void answered(int check, bool workOn);
    // True from checking() until its answered().
    static bool isChecking();
    // Runs the function once the check has answered and the database is to
    // be worked on; at once where no check goes on. Not once the context
    // is gone.
    static void afterwards(QObject *context, const std::function<void()> &function);
};
