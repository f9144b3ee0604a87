#pragma once

#include "TableEditor.h"

// A plain list of one catalogue table, without a form: the chooser of the
// catalogue pickers until the catalogue has an editor of its own.
class CatalogueList : public TableEditor
{
    Q_OBJECT

public:
    // The list of the table showing the given columns, titled as given.
    CatalogueList(const QString &table, const QList<TableEditorField> &fields,
                  const QString &title, QWidget *parent = nullptr);

    // The shown columns.
    QList<TableEditorField> fields() const override;

    // A list of the landfills (name, city, street, REGON).
    static CatalogueList *dumpingGrounds(QWidget *parent);
    // A list of the places (address, commune, district).
    static CatalogueList *places(QWidget *parent);
    // A list of the areas of activity (name).
    static CatalogueList *regions(QWidget *parent);
    // A list of the installations that produce waste (name).
    static CatalogueList *installations(QWidget *parent);

private:
    QList<TableEditorField> m_fields;
};
