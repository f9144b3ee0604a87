#pragma once

#include "DocumentList.h"

// The page "Dokumenty" of a module whose documents ask for a period at most:
// the module's documents in the template tree, the period form
// DocumentEditor and the parameter hash of exactly "dateFrom" and "dateTo".
// The equipment and the sewage sludge modules both compile this page; each
// supplies its own templates() and its own form.
class Documents : public DocumentList
{
    Q_OBJECT

public:
    // Builds the page and its template tree.
    explicit Documents(QWidget *parent = nullptr);

    // The module's documents under their group captions, built anew.
    QHash<QString, QList<Document *>> templates() const override;
    // A new period form with the page as parent; null for a document
    // that asks for no form.
    QWidget *editor(const Document::FormGroups &groups) override;
    // "dateFrom" and "dateTo": the dates of the form's fields of those
    // names, a null date for a field that is missing or empty.
    QHash<QString, QVariant> data(QWidget *editor) const override;
};
