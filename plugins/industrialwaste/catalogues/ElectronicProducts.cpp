/*
 * Shows the equipment table as a tree and reports the id of the chosen row. fill() rebuilds the
 * tree in two steps: readRows groups the rows by parent id in m_children, and loadItems walks that
 * map from key 0 downwards without another query. The search box narrows what readRows loads.
 * Choosing a row enables the OK button and sends the row's id out through currentRecordChanged.
 */
#include "ElectronicProducts.h"
#include "ui_ElectronicProducts.h"

#include "CatalogueSearch.h"
#include "ListFailure.h"
#include "Sql.h"

#include <QPushButton>
#include <QSqlQuery>

namespace {

enum ProductColumn { ProductNameColumn, ProductIdColumn };

const char *const Table = "electronic_products";

} // namespace

ElectronicProducts::ElectronicProducts(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::ElectronicProducts)
{
    m_ui->setupUi(this);

    QTreeWidget *tree = m_ui->wastes;
    tree->setIconSize(QSize(32, 32));
    tree->setColumnCount(2);
    tree->setHeaderLabels({ tr("Nazwa"), tr("ID") });
    m_ui->filter->setColumns({ { QStringLiteral("name"), tr("Nazwa") },
                               { QStringLiteral("`index`"), tr("Numer") } });

    // Runs before the width is measured, so the column fits the rows, and before the signals are
    // connected, so the first fill announces no row.
    fill();
    tree->resizeColumnToContents(ProductNameColumn);
    // The id column is hidden but still filled: currentRowChanged reads the id from its text.
    tree->hideColumn(ProductIdColumn);

    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &ElectronicProducts::accepted);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &ElectronicProducts::rejected);
    connect(tree->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ElectronicProducts::currentRowChanged);
    connect(tree, &QTreeWidget::doubleClicked, this, &ElectronicProducts::accepted);
    connect(m_ui->filter, &Filter::filterChanged, this, &ElectronicProducts::filterChanged);
    connect(m_ui->filter, qOverload<const QString &>(&Filter::filterColumnChanged), this,
            &ElectronicProducts::filterColumnChanged);
}

ElectronicProducts::~ElectronicProducts()
{
    delete m_ui;
}

QPushButton *ElectronicProducts::okButton() const
{
    return m_ui->buttons->button(QDialogButtonBox::Ok);
}

void ElectronicProducts::readRows()
{
    // Cleared first, so each early return leaves an empty tree instead of the old rows.
    m_children.clear();
    QString condition;
    const QString text = m_ui->filter->text();
    if (!text.isEmpty()) {
        const QStringList columns = m_searchColumn.isEmpty()
                ? QStringList{ QStringLiteral("name"), QStringLiteral("`index`") }
                : QStringList{ m_searchColumn };
        const QStringList ids = CatalogueSearch(QLatin1String(Table))
                                        .matches(columns, m_ui->filter->type(), text);
        // A search that found nothing shows nothing.
        if (ids.isEmpty())
            return;
        // Ids 4 and 7 give " WHERE id IN (4,7)"; the leading space separates it from the table
        // name. The tree is built from the top level down, so a kind appears only if its group's
        // id is in the list too.
        condition = QStringLiteral(" WHERE id IN (%1)").arg(ids.join(QLatin1Char(',')));
    }

    QSqlQuery query;
    query.setForwardOnly(true);
    // No ORDER BY: each level keeps the order in which the database returns it.
    if (!Sql::exec(query, QStringLiteral("SELECT id, parent_id, `index`, name FROM %1%2")
                                  .arg(QLatin1String(Table), condition)))
        return;
    // A read that stops is told for the whole tree (fill()).
    while (Sql::next(query)) {
        // A group has no parent; a parent_id of 0 names no row.
        const int parentId = query.value(1).isNull() ? 0 : query.value(1).toInt();
        // NULL and 0 both arrive here as key 0, but only NULL marks a group. A stored 0 is
        // skipped, or it would show up at the top level.
        if (parentId == 0 && !query.value(1).isNull())
            continue;
        m_children[parentId].append(
                { query.value(0).toInt(), query.value(2).toString(), query.value(3).toString() });
    }
}

void ElectronicProducts::loadItems(QTreeWidgetItem *parent, const int &parentId)
{
    QList<QTreeWidgetItem *> items;
    // value() gives an empty list for an id without children, which ends the recursion.
    const QList<Row> rows = m_children.value(parentId);
    for (const Row &row : rows) {
        // A parent_id leading back into the branch would never end.
        if (parent && CatalogueSearch::inBranch(parent, ProductIdColumn, row.id))
            continue;
        auto *item = new QTreeWidgetItem;
        item->setText(ProductIdColumn, QString::number(row.id));
        item->setText(ProductNameColumn, QStringLiteral("%1 - %2").arg(row.index, row.name));
        item->setIcon(ProductNameColumn, QIcon(parent ? QStringLiteral(":/images/other.png")
                                               : QStringLiteral(":/images/folder.png")));
        // Id 0 is the key of the top level: a row with that id has no children.
        if (row.id != 0)
            loadItems(item, row.id);
        items.append(item);
    }
    if (parent)
        parent->addChildren(items);
    else
        m_ui->wastes->addTopLevelItems(items);
}

void ElectronicProducts::fill()
{
    m_ui->wastes->clear();
    okButton()->setEnabled(false);
    // Created before readRows, so that the search and the query both fall within its lifetime.
    const DatabaseErrors::Watch reads;
    readRows();
    loadItems(nullptr, 0);
    if (ListFailure::follow(m_ui->wastes, reads))
        m_ui->wastes->expandAll();
}

void ElectronicProducts::filterChanged()
{
    fill();
}

void ElectronicProducts::filterColumnChanged(const QString &column)
{
    // Only the two columns the search box offers are ever put into a statement.
    const bool known = column == QLatin1String("name") || column == QLatin1String("`index`");
    // An empty m_searchColumn makes readRows search both columns. The tree is not rebuilt here;
    // that waits for filterChanged.
    m_searchColumn = known ? column : QString();
}

void ElectronicProducts::currentRowChanged(const QModelIndex &current, const QModelIndex &)
{
    QTreeWidgetItem *item = m_ui->wastes->currentItem();
    // Row -1 belongs to the invalid index, when no row is current. Groups count as chosen just as
    // kinds do.
    const bool chosen = current.row() != -1 && item;
    okButton()->setEnabled(chosen);
    if (chosen)
        emit currentRecordChanged(item->text(ProductIdColumn).toInt());
}
