/*
 * Presents the equipment module to its host: a translated name, a version, two list entries and
 * the page behind each.
 */
#include "Electronic.h"

#include "Documents.h"
#include "register/Electronics.h"

Electronic::Electronic(QObject *parent)
    : QObject(parent)
{
}

QString Electronic::name() const
{
    return tr("Zużyty sprzęt (archiwalny)");
}

QString Electronic::version() const
{
    return QStringLiteral("1.1.2");
}

QList<ModuleItem> Electronic::items()
{
    return {
        { tr("Zużyty sprzęt"), QIcon(QStringLiteral(":/images/electronics.png")),
          QStringLiteral("Ewidencja zużytego sprzętu") },
        { tr("Dokumenty"), QIcon(QStringLiteral(":/images/documents.png")),
          QStringLiteral("Generowanie dokumentów") },
    };
}

// The row is a position in the list items() returns, so both must change together: 0 opens
// Electronics, 1 opens Documents. Each page is made without a parent, so the caller takes
// ownership.
QWidget *Electronic::widget(const int &row)
{
    switch (row) {
    case 0:
        return new Electronics(nullptr);
    case 1:
        return new Documents(nullptr);
    default:
        return nullptr;
    }
}
