/*
 * Shows the catalogue as a tree, filled level by level through one recursive method, for the whole
 * list as well as for a search. A changed filter first collects the ids of the matches and their
 * ancestors in m_searchIds, then clears the tree and loads it again, letting only those ids
 * through. Selecting a row stores its id, reports it and asks the database whether it has a
 * parent, which decides if OK is enabled. Each load runs under a DatabaseErrors::Watch, which is
 * handed to ListFailure afterwards, so a failed read shows on the tree.
 */
#include "PackagingProducts.h"
#include "ui_PackagingProducts.h"

#include "CatalogueSearch.h"
#include "ListFailure.h"
#include "Sql.h"

#include <QPushButton>
#include <QSqlQuery>

namespace {

// The order must match the header labels set in the constructor. The ID column is hidden but
// needed: the current row's id and the loop check are read from its text.
enum ProductColumn { ProductIndexColumn, ProductNameColumn, ProductPkwiuColumn, ProductIdColumn };

// The groups of batteries and accumulators: "Akumulatory" and "Baterie i ogniwa".
const char *const BatteryGroups = "110,140";

struct ProductRow
{
    int id;
    int parentId;
    QString index;
    QString name;
    QString pkwiu;
};

// The condition limits the ancestors to rows in force, the same rows loadChildren() selects.
CatalogueSearch productSearch()
{
    return CatalogueSearch(QStringLiteral("packaging_products"), QStringLiteral("dateB is null"));
}

} // namespace

PackagingProducts::PackagingProducts(const bool &batteriesOnly, QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::PackagingProducts)
    , m_batteriesOnly(batteriesOnly)
{
    m_ui->setupUi(this);

    QTreeWidget *tree = m_ui->products;
    tree->setIconSize(QSize(32, 32));
    tree->setColumnCount(4);
    tree->setHeaderLabels({tr("Kod"), tr("Nazwa"), tr("PKWiU"), tr("ID")});
    tree->setWordWrap(true);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(ProductNameColumn, QHeaderView::Stretch);
    tree->hideColumn(ProductIdColumn);

    {
        // The watch must exist before the first statement runs, so that failures at every depth of
        // the recursion are counted.
        const DatabaseErrors::Watch reads;
        loadChildren(nullptr, 0);
        ListFailure::follow(tree, reads);
    }

    m_ui->filter->setColumns({{QStringLiteral("name"), tr("Nazwa")}});
    connect(m_ui->filter, &Filter::filterChanged, this, &PackagingProducts::filterChanged);
    connect(m_ui->filter, qOverload<const QString &>(&Filter::filterTypeChanged), this,
            &PackagingProducts::filterTypeChanged);
    connect(m_ui->filter, qOverload<const QString &>(&Filter::filterColumnChanged), this,
            &PackagingProducts::filterColumnChanged);

    // Expanding comes before measuring because a tree view sizes a column by the rows it has laid
    // out, and those inside closed branches are not among them.
    tree->expandAll();
    for (int column = 0; column < tree->columnCount(); ++column)
        tree->resizeColumnToContents(column);

    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &PackagingProducts::accepted);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &PackagingProducts::rejected);
    // Connected after the first filling, so building the tree does not report a current row.
    connect(tree->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &PackagingProducts::currentRowChanged);

    okButton()->setEnabled(false);
    m_searchColumn = QStringLiteral("name");
}

PackagingProducts::PackagingProducts(QWidget *parent)
    : PackagingProducts(false, parent)
{
}

PackagingProducts::~PackagingProducts()
{
    delete m_ui;
}

QPushButton *PackagingProducts::okButton() const
{
    return m_ui->buttons->button(QDialogButtonBox::Ok);
}

void PackagingProducts::setBatteriesOnly(const bool &batteriesOnly)
{
    m_batteriesOnly = batteriesOnly;
    filterChanged();
}

// Reads the rows whose parent is parentId, makes an item for each and calls itself with that item
// and its id; a row without children ends the branch. This costs one statement per row shown. An
// id of 0 stands for the top level, where parent_id is null.
void PackagingProducts::loadChildren(QTreeWidgetItem *parent, const int &parentId)
{
    const bool searching = !m_ui->filter->text().isEmpty();
    // Completes "w.parent_id": 110 gives "w.parent_id=110", and 0 gives "w.parent_id ISNULL",
    // because a comparison with = never matches null.
    const QString parentCondition =
            parentId != 0 ? QStringLiteral("=%1").arg(parentId) : QStringLiteral(" ISNULL");
    // A search that found nothing shows nothing.
    if (searching && m_searchIds.isEmpty())
        return;

    // The search ids apply at every level, which works because they include the ancestors: a match
    // whose parent were left out would never be reached. The battery groups are needed at the top
    // level only, since the recursion then stays below them.
    QString conditions;
    if (searching)
        conditions = QStringLiteral(" AND w.id IN (%1)").arg(m_searchIds.join(QLatin1Char(',')));
    else if (m_batteriesOnly && parentId == 0)
        conditions = QStringLiteral(" AND w.id IN (%1)").arg(QLatin1String(BatteryGroups));

    QSqlQuery query;
    query.setForwardOnly(true);
    const QString statement = QStringLiteral(
            "SELECT `w`.`id`, `w`.`name`, `w`.`pkwiu`, `w`.`index`, `w`.`parent_id` "
            "FROM packaging_products w WHERE w.dateB is null%1 AND w.parent_id%2");
    if (!Sql::exec(query, statement.arg(conditions, parentCondition)))
        return;
    // The level is read in full and the query finished before any recursion, so no two levels hold
    // an open result at the same time.
    QList<ProductRow> rows;
    // A read that stops is told for the whole tree (ListFailure).
    while (Sql::next(query)) {
        rows.append({query.value(0).toInt(), query.value(4).toInt(), query.value(3).toString(),
                     query.value(1).toString(), query.value(2).toString()});
    }
    query.finish();

    QList<QTreeWidgetItem *> topLevel;
    for (const ProductRow &row : std::as_const(rows)) {
        // A parent_id leading back into the branch would never end.
        if (CatalogueSearch::inBranch(parent, ProductIdColumn, row.id))
            continue;

        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
        // Only a product gets the replacement text for an empty PKWiU; a group's cell stays blank.
        const QString pkwiu = row.pkwiu.isEmpty() && row.parentId > 0
                ? tr("Bez względu na symbol PKWiU")
                : row.pkwiu;
        item->setText(ProductPkwiuColumn, pkwiu);
        item->setText(ProductIdColumn, QString::number(row.id));
        item->setText(ProductIndexColumn, row.index);
        item->setIcon(ProductIndexColumn,
                      QIcon(row.parentId < 1 ? QStringLiteral(":/images/folder.png")
                                             : QStringLiteral(":/images/other.png")));
        item->setText(ProductNameColumn, row.name);
        if (!parent)
            topLevel.append(item);
        loadChildren(item, row.id);
    }
    if (!parent)
        m_ui->products->addTopLevelItems(topLevel);
}

QStringList PackagingProducts::searchIds(const int &id) const
{
    if (id != 0)
        return productSearch().ancestors(id);
    return productSearch().matches({m_searchColumn}, m_ui->filter->type(), m_ui->filter->text());
}

// The watch comes first so that it also covers the search's own statements. m_searchIds must be
// renewed before loadChildren() reads it, and an empty search text empties it.
void PackagingProducts::filterChanged()
{
    const DatabaseErrors::Watch reads;
    m_searchIds = m_ui->filter->text().isEmpty() ? QStringList() : searchIds(0);
    m_ui->products->clear();
    // Nothing is current now: OK must not hand back an id the tree no longer shows.
    m_currentId = -1;
    okButton()->setEnabled(false);
    loadChildren(nullptr, 0);
    if (ListFailure::follow(m_ui->products, reads))
        m_ui->products->expandAll();
}

void PackagingProducts::filterTypeChanged(const QString &type)
{
    m_filterType = type;
}

void PackagingProducts::filterColumnChanged(const QString &)
{
    m_searchColumn = QStringLiteral("name");
}

// Without a current row the id goes back to -1, OK is disabled and no signal is sent.
void PackagingProducts::currentRowChanged(const QModelIndex &current, const QModelIndex &)
{
    QTreeWidgetItem *item = m_ui->products->currentItem();
    if (current.row() == -1 || !item) {
        m_currentId = -1;
        okButton()->setEnabled(false);
        return;
    }
    m_currentId = item->text(ProductIdColumn).toInt();
    emit currentRecordChanged(m_currentId);

    // Groups have no parent and cannot be accepted.
    QSqlQuery query;
    // A group's null parent_id reads as 0 and leaves OK disabled, while a parent_id of 110 enables
    // it. A failed statement or a vanished row also disables it.
    const bool product = Sql::exec(query, QStringLiteral("SELECT parent_id FROM packaging_products "
                                                         "WHERE id=%1").arg(m_currentId))
            && Sql::next(query) && query.value(0).toInt() > 0;
    okButton()->setEnabled(product);
}
