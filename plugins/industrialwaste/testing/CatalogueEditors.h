/*
 * Builds a record editor from the name of its class, so that test code can choose an editor by
 * text. A table maps each name to a small factory, and the function calls the one that matches. No
 * editor is built before a name matches, and two calls with one name give two separate editors. A
 * new catalogue needs both its include and its entry in the table.
 */
#pragma once

#include "catalogues/DumpingGroundDecisions.h"
#include "catalogues/DumpingGroundOtherWastes.h"
#include "catalogues/DumpingGroundWastes.h"
#include "catalogues/DumpingGrounds.h"
#include "catalogues/Ex.h"
#include "catalogues/InstallationWhichProducesWastes.h"
#include "catalogues/NeutralizationInstallationDecisions.h"
#include "catalogues/NeutralizationInstallations.h"
#include "catalogues/NeutralizationInstallationsTypes.h"
#include "catalogues/NeutralizationMethods.h"
#include "catalogues/Permissions.h"
#include "catalogues/Places.h"
#include "catalogues/Regions.h"
#include "catalogues/StoragePurposeTypes.h"

#include "Owners.h"

#include <QHash>
#include <QString>

#include <functional>

// A fresh editor of the catalogue class named, without a parent; the caller
// owns it. Null for a class not listed here.
inline TableEditor *createCatalogueEditor(const QString &className)
{
    // Filled once, at the first call, and kept for later ones. Each lambda's pointer, such as
    // Owners *, is converted to TableEditor *, so a class added here must derive from TableEditor.
    static const QHash<QString, std::function<TableEditor *()>> factories{
        { "Owners", [] { return new Owners; } },
        { "Ex", [] { return new Ex; } },
        { "Permissions", [] { return new Permissions; } },
        { "Places", [] { return new Places; } },
        { "Regions", [] { return new Regions; } },
        { "StoragePurposeTypes", [] { return new StoragePurposeTypes; } },
        { "DumpingGrounds", [] { return new DumpingGrounds; } },
        { "DumpingGroundDecisions", [] { return new DumpingGroundDecisions; } },
        { "DumpingGroundWastes", [] { return new DumpingGroundWastes; } },
        { "DumpingGroundOtherWastes", [] { return new DumpingGroundOtherWastes; } },
        { "NeutralizationInstallations", [] { return new NeutralizationInstallations; } },
        { "NeutralizationInstallationDecisions", [] { return new NeutralizationInstallationDecisions; } },
        { "NeutralizationInstallationsTypes", [] { return new NeutralizationInstallationsTypes; } },
        { "NeutralizationMethods", [] { return new NeutralizationMethods; } },
        { "InstallationWhichProducesWastes", [] { return new InstallationWhichProducesWastes; } },
    };
    // The match is exact and case-sensitive: "Places" is found, "places" gives null.
    const auto factory = factories.constFind(className);
    return factory == factories.constEnd() ? nullptr : (*factory)();
}
