#pragma once

#include "DocumentList.h"

// The page "Dokumenty" of the module: the module's documents grouped in the
// template tree, its parameter form DocumentEditor and the parameter hash
// every document of the module reads. The archive groups are offered only
// when the user's setting "documents_alternative" is on.
class Documents : public DocumentList
{
    Q_OBJECT

public:
    // Builds the page and its template tree.
    explicit Documents(QWidget *parent = nullptr);

    // The module's documents under their group captions, built anew.
    QHash<QString, QList<Document *>> templates() const override;
    // A new parameter form for the form groups, with the page as parent; null for none.
    QWidget *editor(const Document::FormGroups &groups) override;
    // The 40 parameter values of a DocumentEditor; empty for any other widget.
    QHash<QString, QVariant> data(QWidget *form) const override;
};
