#pragma once

#include "DocumentList.h"

// The contract module's document page. It is reached only from the contract
// editor, which has it show the printed contract of one contract at once;
// its template tree lists that one document and asks for no parameters.
class Documents : public DocumentList
{
    Q_OBJECT

public:
    // Builds the page and its template tree.
    explicit Documents(QWidget *parent = nullptr);

    // The group "Dokumenty" with a new printed contract.
    QHash<QString, QList<Document *>> templates() const override;
    // No parameter form for any template: null.
    QWidget *editor(const Document::FormGroups &groups) override;
    // No parameters: an empty hash for any widget.
    QHash<QString, QVariant> data(QWidget *form) const override;

    // Shows the printed contract of the contract with the id: its page list
    // and the preview of its page. The page owns the document it shows.
    void showContract(const int &id);
};
