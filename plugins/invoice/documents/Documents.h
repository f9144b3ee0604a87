#pragma once

#include "DocumentList.h"

// The invoice module's document page: the invoice register with its period
// form, and the printout of one invoice shown straight from the invoice editor.
class Documents : public DocumentList
{
    Q_OBJECT

public:
    // The page with its template tree.
    explicit Documents(QWidget *parent = nullptr);

    // "Dokumenty": the invoice register.
    QHash<QString, QList<Document *>> templates() const override;
    // The period form "Okres raportowania" with the sum switch, whatever the groups.
    QWidget *editor(const Document::FormGroups &groups) override;
    // "dateFrom" and "dateTo" (null when empty) and "sum" from the period form.
    QHash<QString, QVariant> data(QWidget *form) const override;

    // Shows the printout of the invoice with the id at once.
    void showInvoice(const int &id);
};
