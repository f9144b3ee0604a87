#pragma once

#include "TemplateDatabase.h"
#include "TestDatabase.h"

#include <QStringList>

// A private copy of the template database as the default connection while it
// lives, with the columns that the upgrade steps add to owners and wastes.
class TemplateCopy : public TestDatabase
{
public:
    TemplateCopy()
        : TestDatabase(TemplateDatabase::builtFile())
    {
        QStringList upgrades{QStringLiteral("ALTER TABLE wastes ADD COLUMN favorite INTEGER")};
        for (const char *column : {"placeStreet", "placeCity", "placeCode", "ownerNumber", "email",
                                   "bdoPlaceName", "bdoPlaceNumber", "taxpayerNumberEu"})
            upgrades.append(QStringLiteral("ALTER TABLE owners ADD COLUMN %1 TEXT").arg(column));
        m_ready = isOpen() && run(upgrades);
    }

    // True when the copy is open and upgraded.
    bool isReady() const { return m_ready; }

private:
    bool m_ready = false;
};
