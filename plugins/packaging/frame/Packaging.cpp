/*
 * Gives the main program the module's name, version, list entries and pages. items() and widget()
 * are linked by position alone: the entry at row 2, the catalogues, opens the page of case 2.
 */
#include "Packaging.h"

#include "catalogues/Catalogues.h"
#include "documents/Documents.h"
#include "register/PackagingWastes.h"
#include "register/Packagings.h"

Packaging::Packaging(QObject *parent)
    : QObject(parent)
{
}

QString Packaging::name() const
{
    return QStringLiteral("Opakowania (archiwalny)");
}

QString Packaging::version() const
{
    return QStringLiteral("1.6.3");
}

QList<ModuleItem> Packaging::items()
{
    // Moving or adding an entry here needs the same change in the cases of widget().
    return {
        { tr("Opakowania"), QIcon(QStringLiteral(":/images/packagings.png")),
          QStringLiteral("Ewidencja opakowań") },
        { tr("Odpady opakowaniowe i poużytkowe"), QIcon(QStringLiteral(":/images/packaging_wastes.png")),
          QStringLiteral("Vestrano opakowaniowych i poużytkowych") },
        { tr("Katalogi"), QIcon(QStringLiteral(":/images/catalogues.png")),
          QStringLiteral("Zarządzanie katalogami") },
        { tr("Dokumenty"), QIcon(QStringLiteral(":/images/documents.png")),
          QStringLiteral("Generowanie dokumentów") },
    };
}

// Each call makes another page without a parent, so the caller must take ownership of it.
QWidget *Packaging::widget(const int &row)
{
    switch (row) {
    case 0:
        return new Packagings(nullptr);
    case 1:
        return new PackagingWastes(nullptr);
    case 2:
        return new Catalogues(nullptr);
    case 3:
        return new Documents(nullptr);
    default:
        return nullptr;
    }
}
