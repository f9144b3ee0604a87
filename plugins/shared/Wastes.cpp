/*
 * Fills a tree with the waste catalogue level by level and narrows it by a search text or the
 * favourites switch. load() runs once from a timer and connects the tree's selection before the
 * first fill, so the row that fill() makes current already passes through currentRowChanged(). The
 * search box's filterChanged signal and the switch both lead to filterChanged(), which stores the
 * matching ids in m_searchIds and rebuilds the tree from nothing. m_currentId and the OK button
 * follow the current row; a folder reports its id but cannot be accepted.
 */
#include "Wastes.h"
#include "ui_Wastes.h"

#include "CatalogueSearch.h"
#include "ListFailure.h"
#include "Sql.h"
#include "UserSettings.h"
#include "Variants.h"

#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QTreeWidgetItemIterator>

namespace {

// The hidden IdColumn carries the row's database id as text; currentRowChanged() and the branch
// check in loadChildren() read it back.
enum Column { CodeColumn, NameColumn, IdColumn };

// A row with a longer code is a waste code; a shorter one is a group or subgroup.
bool isWasteCode(const QString &code)
{
    return code.length() > 5;
}

QIcon wasteIcon(const QString &code, bool water, bool dangerous)
{
    if (!isWasteCode(code))
        return QIcon(QStringLiteral(":/images/folder.png"));
    if (water)
        return QIcon(dangerous ? QStringLiteral(":/images/odpad nw.png")
                               : QStringLiteral(":/images/odpad w.png"));
    return QIcon(dangerous ? QStringLiteral(":/images/odpad n.png")
                           : QStringLiteral(":/images/odpad.png"));
}

// A null value counts as not set.
bool flag(const QVariant &value)
{
    return !Variants::isNull(value) && value.toBool();
}

struct WasteRow
{
    int id;
    QString code;
    QString name;
    bool dangerous;
    bool water;
};

} // namespace

Wastes::Wastes(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::Wastes)
{
    m_ui->setupUi(this);

    QTreeWidget *tree = m_ui->wastes;
    tree->setIconSize(QSize(32, 32));
    tree->setColumnCount(3);
    // The padding widens the code column, as resizeColumnToContents() measures the header too.
    tree->setHeaderLabels({tr("Kod") + QString(36, QLatin1Char(' ')), tr("Nazwa"), tr("ID")});
    tree->setWordWrap(true);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    tree->hideColumn(IdColumn);

    m_ui->filter->setColumns({{QStringLiteral("code"), tr("Kod")},
                              {QStringLiteral("name"), tr("Nazwa")}});
    okButton()->setEnabled(false);
    QTimer::singleShot(1, this, &Wastes::load);
}

Wastes::~Wastes()
{
    delete m_ui;
}

QPushButton *Wastes::okButton() const
{
    return m_ui->buttons->button(QDialogButtonBox::Ok);
}

void Wastes::load()
{
    setCursor(Qt::WaitCursor);
    m_ui->favorite->setChecked(UserSettings::current().flag(UserSettings::WasteAlternative));

    connect(m_ui->wastes->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Wastes::currentRowChanged);
    connect(m_ui->wastes, &QTreeWidget::doubleClicked, this, &Wastes::selectItem);
    // clicked() answers the user and not setChecked(), so setting the switch from code rebuilds
    // nothing.
    connect(m_ui->favorite, &QCheckBox::clicked, this, &Wastes::filterChanged);

    {
        const DatabaseErrors::Watch reads;
        fill();
        ListFailure::follow(m_ui->wastes, reads);
    }

    connect(m_ui->filter, &Filter::filterChanged, this, &Wastes::filterChanged);
    connect(m_ui->filter, qOverload<const QString &>(&Filter::filterTypeChanged), this,
            &Wastes::filterTypeChanged);
    connect(m_ui->filter, qOverload<const QString &>(&Filter::filterColumnChanged), this,
            &Wastes::filterColumnChanged);

    // Expanded first, because a column is measured over rows that are open.
    m_ui->wastes->expandAll();
    for (int column = 0; column < m_ui->wastes->columnCount(); ++column)
        m_ui->wastes->resizeColumnToContents(column);

    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &Wastes::accepted);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &Wastes::rejected);
    setCursor(Qt::ArrowCursor);
}

// Nothing becomes current when the tree holds no waste code; OK then stays disabled.
void Wastes::fill()
{
    loadChildren(nullptr, 0);
    if (m_ui->wastes->currentItem())
        return;
    // The first waste code in loading order (depth first) becomes current.
    for (QTreeWidgetItemIterator it(m_ui->wastes); *it; ++it) {
        if (isWasteCode((*it)->text(CodeColumn))) {
            m_ui->wastes->setCurrentItem(*it);
            break;
        }
    }
}

// Reads one level completely and closes its query before it recurses, so no query stays open per
// level. With the favourites switch on, the top level is every favourite that has a parent,
// whatever its depth, since its folders need not be favourites; otherwise it is the rows without a
// parent. A search limits each level to m_searchIds, so a match needs its ancestors in that list:
// below a missing folder it would not be reached.
void Wastes::loadChildren(QTreeWidgetItem *parent, const int &parentId)
{
    const bool favorites = m_ui->favorite->isChecked();
    const bool searching = !m_ui->filter->text().isEmpty();
    QString parentCondition = QStringLiteral("=%1").arg(parentId);
    if (parentId == 0)
        parentCondition = favorites ? QStringLiteral(" NOT NULL") : QStringLiteral(" ISNULL");
    // A search that found nothing shows nothing.
    if (searching && m_searchIds.isEmpty())
        return;

    QString conditions;
    if (favorites)
        conditions += QStringLiteral("w.favorite=1 AND ");
    if (searching)
        conditions += QStringLiteral("w.id IN (%1) AND ").arg(m_searchIds.join(QLatin1Char(',')));

    QSqlQuery query;
    query.setForwardOnly(true);
    const QString statement = QStringLiteral(
            "SELECT `w`.`id`, `w`.`name`, `w`.`code`, `w`.`favorite`, `w`.`dangerous`, `w`.`water` "
            "FROM wastes w WHERE %1w.parent_id%2");
    if (!Sql::exec(query, statement.arg(conditions, parentCondition)))
        return;
    QList<WasteRow> rows;
    // A read that stops is told for the whole tree (ListFailure).
    while (Sql::next(query)) {
        rows.append({query.value(0).toInt(), query.value(2).toString(), query.value(1).toString(),
                     flag(query.value(4)), flag(query.value(5))});
    }
    query.finish();

    QList<QTreeWidgetItem *> topLevel;
    for (const WasteRow &row : std::as_const(rows)) {
        // A parent_id leading back into the branch would never end.
        if (CatalogueSearch::inBranch(parent, IdColumn, row.id))
            continue;

        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
        item->setText(IdColumn, QString::number(row.id));
        item->setText(CodeColumn, row.code);
        item->setIcon(CodeColumn, wasteIcon(row.code, row.water, row.dangerous));
        item->setText(NameColumn, row.name);
        if (!parent)
            topLevel.append(item);
        loadChildren(item, row.id);
    }
    // The top level is handed over in one call, once its branches are complete.
    if (!parent)
        m_ui->wastes->addTopLevelItems(topLevel);
}

// filterChanged() passes 0 to search by text; with no column chosen, name and code are both
// searched.
QStringList Wastes::searchIds(const int &id) const
{
    CatalogueSearch search(QStringLiteral("wastes"));
    search.setCodeColumns({QStringLiteral("code")});
    if (id != 0)
        return search.ancestors(id);
    const QStringList columns = m_searchColumn.isEmpty()
            ? QStringList{QStringLiteral("name"), QStringLiteral("code")}
            : QStringList{m_searchColumn};
    return search.matches(columns, m_ui->filter->type(), m_ui->filter->text());
}

// The watch starts before the search, so reading the ids is covered as well as filling the tree.
// Whether a search is on is told by the text and not by m_searchIds, which is empty after a search
// without a match too.
void Wastes::filterChanged()
{
    const DatabaseErrors::Watch reads;
    m_searchIds = m_ui->filter->text().isEmpty() ? QStringList() : searchIds(0);
    m_ui->wastes->clear();
    // Nothing is current now: OK must not hand back an id the tree no longer shows.
    m_currentId = -1;
    okButton()->setEnabled(false);
    fill();
    if (ListFailure::follow(m_ui->wastes, reads))
        m_ui->wastes->expandAll();
}

void Wastes::filterTypeChanged(const QString &type)
{
    m_filterType = type;
}

void Wastes::filterColumnChanged(const QString &column)
{
    // Only the two columns the search box offers are ever put into a statement.
    const bool known = column == QLatin1String("code") || column == QLatin1String("name");
    // The choice is only stored here; the next filterChanged() uses it.
    m_searchColumn = known ? column : QString();
}

void Wastes::currentRowChanged(const QModelIndex &current, const QModelIndex &)
{
    QTreeWidgetItem *item = m_ui->wastes->currentItem();
    if (current.row() == -1 || !item) {
        m_currentId = -1;
        okButton()->setEnabled(false);
        return;
    }
    // OK and m_currentId are up to date before the signal goes out, so a receiver may call
    // currentId().
    okButton()->setEnabled(isWasteCode(item->text(CodeColumn)));
    m_currentId = item->text(IdColumn).toInt();
    emit currentRecordChanged(m_currentId);
}

void Wastes::selectItem(const QModelIndex &)
{
    QTreeWidgetItem *item = m_ui->wastes->currentItem();
    if (item && isWasteCode(item->text(CodeColumn)))
        emit accepted();
}
