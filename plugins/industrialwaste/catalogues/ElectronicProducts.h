#pragma once

#include <QModelIndex>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTreeWidgetItem;

namespace Ui {
class ElectronicProducts;
}

// The catalogue of waste electrical and electronic equipment as a tree: the
// groups of equipment with the kinds under them, all expanded, with a search
// by name and number. It reads the catalogue when built, writes nothing and
// reports the item the user makes current; OK is enabled only while an item
// is current, so that OK never hands back a choice the user did not make.
class ElectronicProducts : public QWidget
{
    Q_OBJECT

public:
    // The whole tree, no item current.
    explicit ElectronicProducts(QWidget *parent = nullptr);
    ~ElectronicProducts() override;

signals:
    // OK was pressed or an item double-clicked.
    void accepted();
    // Cancel was pressed.
    void rejected();
    // An item became current (a group too): its row of electronic_products.
    void currentRecordChanged(int id);

protected slots:
    // Reports the new current item.
    void currentRowChanged(const QModelIndex &current, const QModelIndex &previous);
    // Narrows the tree to the rows matching the search box and their ancestors.
    void filterChanged();
    // Searches only the given column ("name" or "`index`"); empty searches both.
    void filterColumnChanged(const QString &column);

private:
    // One row of the catalogue.
    struct Row
    {
        int id;
        QString index;
        QString name;
    };

    // Reads the rows, listed under their parent's id (0 for the top level);
    // with a search, only the rows it found.
    void readRows();
    // Fills the tree below the item (the top level for null) with the rows of
    // the parent id and their descendants.
    void loadItems(QTreeWidgetItem *parent, const int &parentId);
    // Rebuilds the whole tree, expanded, without a current item.
    void fill();
    QPushButton *okButton() const;

    Ui::ElectronicProducts *m_ui = nullptr;
    QHash<int, QList<Row>> m_children;
    QString m_searchColumn;
};
