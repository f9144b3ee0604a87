/*
 * Serves page entries to list views on demand: setEntries swaps the whole list inside a model
 * reset, and data looks up a caption only when a view asks for that row.
 */
#include "PageListModel.h"

PageListModel::PageListModel(QObject *parent)
    : QAbstractListModel(parent), m_icon(QStringLiteral(":/images/document.png"))
{
}

void PageListModel::setEntries(const PageEntries &entries)
{
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

int PageListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : m_entries.size();
}

QVariant PageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    if (role == Qt::DisplayRole) {
        ++m_captionsRead;
        return m_entries.caption(index.row());
    }
    if (role == Qt::DecorationRole && !m_icon.isNull())
        return m_icon;
    return QVariant();
}
