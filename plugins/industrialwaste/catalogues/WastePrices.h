#pragma once

#include <QStringList>
#include <QWidget>

class QTreeWidgetItem;

namespace Ui {
class WastePrices;
}

// The fee rates for storing waste, read only: the waste catalogue as a tree
// of chapters, subchapters and waste codes, each code with its rate of the
// year chosen below the tree. A search by code and name narrows the tree to
// the matching rows and their ancestors. The tree is filled on the first
// turn of the event loop after construction.
class WastePrices : public QWidget
{
    Q_OBJECT

public:
    // An empty browser; the years and the tree are read once the event loop runs.
    explicit WastePrices(QWidget *parent = nullptr);
    ~WastePrices() override;

protected slots:
    // Rebuilds the tree for the search and the year.
    void filterChanged();
    // Searches only the given column ("code" or "name"); empty searches both.
    void filterColumnChanged(const QString &column);
    // Reads the years and the tree, then connects the search box and the year.
    void load();

private:
    // Builds the whole tree for the chosen year, keeping only the searched
    // rows while there is a search text.
    void loadTree();
    // The ids of the rows matching the search text, with their ancestors.
    QStringList matches() const;

    Ui::WastePrices *m_ui = nullptr;
    QStringList m_ids;
    QString m_column;
};
