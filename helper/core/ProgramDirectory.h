#pragma once

#include "helper_global.h"

#include <QString>

// The folder of the programs, where the files that come with it lie: the
// plug-ins in "plugins", the help files, the backup program and databases
// shipped with an installation. Tests may point it elsewhere.
class HELPER_EXPORT ProgramDirectory
{
public:
    // The program's folder, or the folder set for tests.
    static QString path();
    // The path of a file in the program's folder.
    static QString filePath(const QString &fileName);
    // Uses another folder in place of the program's; an empty path restores it.
    static void setPath(const QString &path);
};
