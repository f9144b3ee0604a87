/*
 * Builds plain lists over catalogue tables from a table name, a set of columns and a title, so a
 * simple catalogue needs no class of its own. The constructor stores the columns and fields()
 * returns them; the static functions are ready-made calls of the constructor.
 */
#include "CatalogueList.h"

CatalogueList::CatalogueList(const QString &table, const QList<TableEditorField> &fields,
                             const QString &title, QWidget *parent)
    : TableEditor(parent)
    , m_fields(fields)
{
    // The initialiser list has already filled m_fields here, so the columns are complete if init
    // asks fields() for them.
    init(table, QString(), true, 0);
    setWindowTitle(title);
}

QList<TableEditorField> CatalogueList::fields() const
{
    return m_fields;
}

CatalogueList *CatalogueList::dumpingGrounds(QWidget *parent)
{
    // Each pair is a column and its caption. With a null parent the caller owns the new list.
    return new CatalogueList(QStringLiteral("dumping_grounds"),
                             { { QStringLiteral("name"), tr("Nazwa") },
                               { QStringLiteral("city"), tr("Miasto") },
                               { QStringLiteral("street"), tr("Ulica") },
                               { QStringLiteral("regonNumber"), tr("REGON") } },
                             tr("Składowiska odpadów"), parent);
}

CatalogueList *CatalogueList::places(QWidget *parent)
{
    return new CatalogueList(QStringLiteral("places"),
                             { { QStringLiteral("address"), tr("Adres") },
                               { QStringLiteral("commune"), tr("Gmina") },
                               { QStringLiteral("district"), tr("Powiat") } },
                             tr("Miejsca unieszkodliwiania/odzysku/magazynowania"), parent);
}

CatalogueList *CatalogueList::regions(QWidget *parent)
{
    return new CatalogueList(QStringLiteral("regions"), { { QStringLiteral("name"), tr("Nazwa") } },
                             tr("Obszary działalności"), parent);
}

CatalogueList *CatalogueList::installations(QWidget *parent)
{
    return new CatalogueList(QStringLiteral("installation_which_produces_wastes"),
                             { { QStringLiteral("name"), tr("Nazwa") } },
                             tr("Instalacje wytwarzające odpady"), parent);
}
