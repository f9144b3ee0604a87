#pragma once

#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTreeWidgetItem;

namespace Ui {
class PackagingProducts;
}

// The catalogue of packaging and products in force, as a tree of groups and
// the products below them, with a search by name and a restriction to
// batteries and accumulators. It reports the row that becomes current; only a
// product (a row with a parent) can be accepted.
class PackagingProducts : public QWidget
{
    Q_OBJECT

public:
    // A picker filled at once; batteriesOnly keeps only the battery groups.
    explicit PackagingProducts(const bool &batteriesOnly, QWidget *parent = nullptr);
    // A picker of the whole catalogue.
    explicit PackagingProducts(QWidget *parent = nullptr);
    ~PackagingProducts() override;

    // The id of the current row; -1 while no row is current.
    int currentId() const { return m_currentId; }
    // Keeps only batteries and accumulators (or not) and rebuilds the tree.
    void setBatteriesOnly(const bool &batteriesOnly);
    // True while only batteries and accumulators are offered.
    bool batteriesOnly() const { return m_batteriesOnly; }

signals:
    // OK was pressed.
    void accepted();
    // Cancel was pressed.
    void rejected();
    // A row became current (a group too).
    void currentRecordChanged(int id);

protected slots:
    // Rebuilds the tree for the search text.
    void filterChanged();
    // Keeps the match type's name; the search reads the type from the search box.
    void filterTypeChanged(const QString &type);
    // The search always looks at the name, whatever column is chosen.
    void filterColumnChanged(const QString &column);
    // Follows the tree's current row.
    void currentRowChanged(const QModelIndex &current, const QModelIndex &previous);

private:
    // Fills one level below the item (the top level for null) and recurses.
    void loadChildren(QTreeWidgetItem *parent, const int &parentId);
    // The rows matching the search text with their ancestors; the ancestors alone for an id.
    QStringList searchIds(const int &id) const;
    QPushButton *okButton() const;

    Ui::PackagingProducts *m_ui = nullptr;
    int m_currentId = -1;
    QStringList m_searchIds;
    QString m_searchColumn;
    QString m_filterType;
    bool m_batteriesOnly = false;
};
