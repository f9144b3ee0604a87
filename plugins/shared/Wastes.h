#pragma once

#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTreeWidgetItem;

namespace Ui {
class Wastes;
}

// The waste catalogue as a tree of groups, subgroups and waste codes, with
// a search by code and name and a switch to the user's list "Moje odpady".
// It reports the row that becomes current; only a waste code (more than five
// characters) can be accepted. The tree is filled on the first turn of the
// event loop after construction.
class Wastes : public QWidget
{
    Q_OBJECT

public:
    // An empty picker; the catalogue is read once the event loop runs.
    explicit Wastes(QWidget *parent = nullptr);
    ~Wastes() override;

    // The id of the current row; -1 while no row is current.
    int currentId() const { return m_currentId; }

signals:
    // OK was pressed or a waste code double-clicked.
    void accepted();
    // Cancel was pressed.
    void rejected();
    // A row became current (a folder too).
    void currentRecordChanged(int id);

protected slots:
    // Takes the user's "waste_alternative" setting, connects and fills the tree.
    void load();
    // Rebuilds the tree for the search text and the favourites switch.
    void filterChanged();
    // Keeps the match type's name; the search reads the type from the search box.
    void filterTypeChanged(const QString &type);
    // Searches only the given column ("code" or "name"); empty searches both.
    void filterColumnChanged(const QString &column);
    // Follows the tree's current row.
    void currentRowChanged(const QModelIndex &current, const QModelIndex &previous);
    // Accepts a double-clicked waste code.
    void selectItem(const QModelIndex &index);

private:
    // Fills one level below the item (the top level for null) and recurses.
    void loadChildren(QTreeWidgetItem *parent, const int &parentId);
    // The rows matching the search text with their ancestors; the ancestors alone for an id.
    QStringList searchIds(const int &id) const;
    // Loads the whole tree and makes its first waste code current.
    void fill();
    QPushButton *okButton() const;

    Ui::Wastes *m_ui = nullptr;
    int m_currentId = -1;
    QStringList m_searchIds;
    QString m_searchColumn;
    QString m_filterType;
};
