/*
 * Fills two lists from electronic_products, where rows without a parent are groups and the others
 * are kinds of the group in parent_id. Making a group current empties the kinds, reports the
 * group's id and loads its kinds; each change of the selection then decides anew whether OK can be
 * pressed. The ids and categories travel as item data, so later steps read them from the lists
 * without another query.
 */
#include "ElectronicProducts.h"
#include "ui_ElectronicProducts.h"

#include "ListFailure.h"
#include "Sql.h"

#include <QPushButton>
#include <QSqlQuery>

namespace {

// The role after the id: the category of a kind.
constexpr int CategoryRole = Qt::UserRole + 1;

} // namespace

ElectronicProducts::ElectronicProducts(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::ElectronicProducts)
{
    m_ui->setupUi(this);
    okButton()->setEnabled(false);

    loadRows(QStringLiteral("SELECT * FROM electronic_products WHERE parent_id ISNULL"), false);

    // Connected before the first group becomes current below, as that change is what lists its
    // kinds. The signal it emits reaches no outside receiver, because nobody can connect during
    // construction; a user of the picker asks currentId() instead.
    connect(m_ui->groups->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &ElectronicProducts::groupChanged);
    connect(m_ui->items->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ElectronicProducts::itemChanged);
    if (m_ui->groups->count() > 0)
        m_ui->groups->selectionModel()->setCurrentIndex(m_ui->groups->model()->index(0, 0),
                                                        QItemSelectionModel::Select);

    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &ElectronicProducts::accepted);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &ElectronicProducts::rejected);
}

ElectronicProducts::~ElectronicProducts()
{
    delete m_ui;
}

QPushButton *ElectronicProducts::okButton() const
{
    // The form has to keep its standard OK button, since the callers use this pointer unchecked.
    return m_ui->buttons->button(QDialogButtonBox::Ok);
}

int ElectronicProducts::currentId() const
{
    const QListWidgetItem *group = m_ui->groups->currentItem();
    return group ? group->data(Qt::UserRole).toInt() : 0;
}

QList<int> ElectronicProducts::selectedIds() const
{
    QList<int> ids;
    // The order follows the selection and not the rows: choosing 63 before 62 gives 63, 62.
    const QModelIndexList selected = m_ui->items->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : selected)
        ids.append(index.data(Qt::UserRole).toInt());
    return ids;
}

void ElectronicProducts::loadRows(const QString &statement, bool kinds)
{
    QListWidget *list = kinds ? m_ui->items : m_ui->groups;
    const QIcon icon(kinds ? QStringLiteral(":/images/other.png")
                           : QStringLiteral(":/images/folder.png"));
    QSqlQuery query;
    // Created before the statement runs and handed on after the last row, so it spans both running
    // and fetching.
    const DatabaseErrors::Watch reads;
    const bool ran = Sql::exec(query, statement);
    while (ran && Sql::next(query)) {
        // An empty index still leaves the hyphen before the name.
        const QString index = query.value(QStringLiteral("index")).toString();
        const QString name = query.value(QStringLiteral("name")).toString();
        // Both places are filled in one pass, so a %1 or %2 inside an index or name stays plain
        // text.
        const QString text = QStringLiteral("%1 - %2").arg(index, name);
        // Given the list as parent, the item appends itself and belongs to the list.
        auto *item = new QListWidgetItem(icon, text, list);
        item->setData(Qt::UserRole, query.value(QStringLiteral("id")).toInt());
        if (kinds)
            item->setData(CategoryRole, query.value(QStringLiteral("category")).toInt());
    }
    ListFailure::follow(list, reads);
}

void ElectronicProducts::groupChanged(const QModelIndex &current, const QModelIndex &)
{
    m_ui->items->clear();
    ListFailure::clear(m_ui->items);
    // Clearing the list selects nothing: no kind is chosen in the new group yet.
    updateOkButton();
    if (!current.isValid())
        return;
    // The id goes into the statement as an int, so only a number can end up there. Receivers hear
    // of the group before its kinds are listed.
    const int id = current.data(Qt::UserRole).toInt();
    emit currentRecordChanged(id);
    loadRows(QStringLiteral("SELECT * FROM electronic_products WHERE parent_id=%1").arg(id), true);
}

void ElectronicProducts::itemChanged(const QItemSelection &, const QItemSelection &)
{
    updateOkButton();
}

void ElectronicProducts::updateOkButton()
{
    // Looks at the whole selection, not just the change. Categories 2 and 2 allow OK, 1 and 2 do
    // not, and an empty selection never does.
    const QModelIndexList selected = m_ui->items->selectionModel()->selectedIndexes();
    bool oneCategory = !selected.isEmpty();
    if (oneCategory) {
        const int category = selected.first().data(CategoryRole).toInt();
        for (const QModelIndex &index : selected)
            oneCategory = oneCategory && index.data(CategoryRole).toInt() == category;
    }
    okButton()->setEnabled(oneCategory);
}
