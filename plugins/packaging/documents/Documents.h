#pragma once

#include "DocumentList.h"

// The page "Dokumenty" of the packaging module: its reports under "Raporty"
// and the same reports as blank forms under "Szablony", the parameter form
// DocumentEditor with a period and a year, and the parameter hash of exactly
// "dateFrom", "dateTo" and "dateYear".
class Documents : public DocumentList
{
    Q_OBJECT

public:
    // Builds the page and its template tree.
    explicit Documents(QWidget *parent = nullptr);

    // The reports and the blank forms, built anew.
    QHash<QString, QList<Document *>> templates() const override;
    // A new parameter form with the page as parent showing the document's
    // groups; null for a document that asks for none.
    QWidget *editor(const Document::FormGroups &groups) override;
    // "dateFrom" and "dateTo" (null dates when missing or empty) and
    // "dateYear" (0 when missing), from the form's fields of those names
    // wherever they stand in it, shown or not.
    QHash<QString, QVariant> data(QWidget *editor) const override;
};
