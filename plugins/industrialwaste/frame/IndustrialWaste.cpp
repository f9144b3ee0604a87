/*
 * Describes the waste module to the program that hosts it: a name, a version, a list of items and
 * a page for each item. The items and the pages are tied together by position alone, so the entry
 * at index n of items() must describe the page that widget() builds for row n.
 */
#include "IndustrialWaste.h"

#include "catalogues/Catalogues.h"
#include "corrections/Corrections.h"
#include "documents/Documents.h"
#include "register/IndustrialWastes.h"
#include "register/Limits.h"
#include "register/PRTRS.h"

IndustrialWaste::IndustrialWaste(QObject *parent)
    : QObject(parent)
{
}

QString IndustrialWaste::name() const
{
    return QStringLiteral("Odpady");
}

QString IndustrialWaste::version() const
{
    return QStringLiteral("2.16.2");
}

QWidget *IndustrialWaste::widget(const int &row)
{
    switch (row) {
    case 0:
        // Each call builds a new page without a parent, so the caller has to take ownership of it.
        // An unknown row gives a null pointer.
        return new IndustrialWastes(nullptr);
    case 1:
        return new Catalogues(nullptr);
    case 2:
        return new PRTRS(nullptr);
    case 3:
        return new Corrections(nullptr);
    case 4:
        return new Limits(nullptr);
    case 5:
        return new Documents(nullptr);
    default:
        return nullptr;
    }
}

QList<ModuleItem> IndustrialWaste::items()
{
    // Inserting or moving an entry means renumbering the cases of widget(); otherwise "Limity", at
    // index 4, would open another page.
    return {
        { tr("Odpady"), QIcon(QStringLiteral(":/images/industrial_wastes.png")),
          QStringLiteral("Vestrano") },
        { tr("Katalogi"), QIcon(QStringLiteral(":/images/catalogues.png")),
          QStringLiteral("Zarządzanie katalogami") },
        { tr("PRTR"), QIcon(QStringLiteral(":/images/prtr.png")),
          QStringLiteral("PRTR nie związane z bieżącą ewidencją odpadów") },
        { tr("Korekta magazynu"), QIcon(QStringLiteral(":/images/corrections.png")),
          QStringLiteral("Korekta magazynu") },
        { tr("Limity"), QIcon(QStringLiteral(":/images/limits.png")), QStringLiteral("Limity") },
        { tr("Dokumenty"), QIcon(QStringLiteral(":/images/documents.png")),
          QStringLiteral("Generowanie dokumentów i statystyk") },
    };
}
