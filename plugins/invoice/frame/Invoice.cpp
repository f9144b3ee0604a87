/*
 * Gives the module's name, version and menu items, and builds the page for a chosen item.
 */
#include "Invoice.h"

#include "documents/Documents.h"
#include "frame/Catalogues.h"
#include "invoices/Invoices.h"

Invoice::Invoice(QObject *parent)
    : QObject(parent)
{
}

QString Invoice::name() const
{
    return tr("Faktury");
}

QString Invoice::version() const
{
    return QStringLiteral("2.1.0");
}

// The row is the item's position in items(), so a new item needs its case here at the same
// position. The page is created without a parent, so it belongs to the caller.
QWidget *Invoice::widget(const int &row)
{
    switch (row) {
    case 0:
        return new Invoices(nullptr);
    case 1:
        return new Catalogues(nullptr);
    case 2:
        return new Documents(nullptr);
    default:
        return nullptr;
    }
}

QList<ModuleItem> Invoice::items()
{
    return {
        { tr("Faktury"), QIcon(QStringLiteral(":/images/invoices.png")),
          QStringLiteral("Ewidencja faktur") },
        { tr("Katalogi"), QIcon(QStringLiteral(":/images/catalogues.png")),
          QStringLiteral("Zarządzanie katalogami") },
        { tr("Dokumenty"), QIcon(QStringLiteral(":/images/documents.png")),
          QStringLiteral("Generowanie dokumentów") },
    };
}
