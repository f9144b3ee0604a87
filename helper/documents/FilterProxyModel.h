#pragma once

#include "helper_global.h"

#include <QSortFilterProxyModel>

// The filter of a template tree: group headings always stay, the documents
// under them are filtered by the pattern.
class HELPER_EXPORT FilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit FilterProxyModel(QObject *parent);

protected:
    // Accepts every top-level row and filters the rows below them.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
};
