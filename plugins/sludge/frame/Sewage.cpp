/*
 * Describes the sewage sludge module by its name, version and three entries, and creates the page
 * behind each entry. The entries and pages are tied only by position: row 0 of items() opens case
 * 0 of widget(), so both must change together.
 */
#include "Sewage.h"

#include "Documents.h"
#include "catalogues/Catalogues.h"
#include "register/Sewages.h"

Sewage::Sewage(QObject *parent)
    : QObject(parent)
{
}

QString Sewage::name() const
{
    return tr("Osady ściekowe (archiwalny)");
}

QString Sewage::version() const
{
    return QStringLiteral("1.3.3");
}

QList<ModuleItem> Sewage::items()
{
    return {
        { tr("Osady"), QIcon(QStringLiteral(":/images/sewages.png")),
          QStringLiteral("Ewidencja osadów") },
        { tr("Katalogi"), QIcon(QStringLiteral(":/images/catalogues.png")),
          QStringLiteral("Zarządzanie katalogami") },
        { tr("Dokumenty"), QIcon(QStringLiteral(":/images/documents.png")),
          QStringLiteral("Generowanie dokumentów") },
    };
}

QWidget *Sewage::widget(const int &row)
{
    switch (row) {
    case 0:
        return new Sewages(nullptr);
    case 1:
        return new Catalogues(nullptr);
    case 2:
        return new Documents(nullptr);
    // A row outside 0 to 2 has no page, so callers must expect null.
    default:
        return nullptr;
    }
}
