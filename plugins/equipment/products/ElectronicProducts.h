#pragma once

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QWidget>

class QPushButton;

namespace Ui {
class ElectronicProducts;
}

// The equipment catalogue as a picker: the groups on the left, the kinds of
// the current group on the right. The picker reports the group that becomes
// current; OK can be pressed only while the selected kinds (one or more)
// share one category.
class ElectronicProducts : public QWidget
{
    Q_OBJECT

public:
    // A picker with the groups loaded and the first group current.
    explicit ElectronicProducts(QWidget *parent = nullptr);
    ~ElectronicProducts() override;

    // The id of the current group; 0 while there is none.
    int currentId() const;
    // The ids of the selected kinds, in the order the selection lists them.
    QList<int> selectedIds() const;

signals:
    // OK was pressed.
    void accepted();
    // Cancel was pressed.
    void rejected();
    // A group became current.
    void currentRecordChanged(int id);

protected slots:
    // Lists the kinds of the new current group.
    void groupChanged(const QModelIndex &current, const QModelIndex &previous);
    // Allows OK only while the selected kinds share one category.
    void itemChanged(const QItemSelection &selected, const QItemSelection &deselected);

private:
    // Fills a list from a statement over electronic_products.
    void loadRows(const QString &statement, bool kinds);
    void updateOkButton();
    QPushButton *okButton() const;

    Ui::ElectronicProducts *m_ui = nullptr;
};
