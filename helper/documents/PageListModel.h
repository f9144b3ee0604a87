#pragma once

#include "helper_global.h"

#include "PageEntries.h"

#include <QAbstractListModel>
#include <QIcon>

// The page list of the document page as a list model: one row per entry,
// its caption as the text beside the document icon. The model holds the
// compact entries themselves, so a list view over it shows a hundred
// thousand entries without an item of its own for each.
class HELPER_EXPORT PageListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit PageListModel(QObject *parent = nullptr);

    // Replaces every entry.
    void setEntries(const PageEntries &entries);
    const PageEntries &entries() const { return m_entries; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // How many captions the views have read so far: those of the rows they
    // show, not one per entry.
    qint64 captionsRead() const { return m_captionsRead; }

private:
    PageEntries m_entries;
    QIcon m_icon;
    mutable qint64 m_captionsRead = 0;
};
