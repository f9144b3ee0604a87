#pragma once

#include <QString>

// The template database that every new user's database is copied from. It is
// built from the schema text and the reference rows when the program is built
// and carried as a resource.
class TemplateDatabase
{
public:
    // The schema version the template carries.
    static QString version() { return QStringLiteral("5.0.3"); }
    // The resource path of the template.
    static QString resourcePath() { return QStringLiteral(":/data/database.db"); }
    // The template file as the build wrote it (for tests and tools of the build tree).
    static QString builtFile();
};
