/*
 * Shows one contract as a printed document: showContract gives a new SimpleContract the contract's
 * id under the key "id", which SimpleContract::entries reads to load the row.
 */
#include "Documents.h"

#include "SimpleContract.h"

Documents::Documents(QWidget *parent)
    : DocumentList(parent)
{
    init();
}

QHash<QString, QList<Document *>> Documents::templates() const
{
    return { { QStringLiteral("Dokumenty"), { new SimpleContract } } };
}

QWidget *Documents::editor(const Document::FormGroups &groups)
{
    Q_UNUSED(groups)
    return nullptr;
}

QHash<QString, QVariant> Documents::data(QWidget *form) const
{
    Q_UNUSED(form)
    return {};
}

void Documents::showContract(const int &id)
{
    showDocument(new SimpleContract, { { QStringLiteral("id"), QVariant(id) } });
}
