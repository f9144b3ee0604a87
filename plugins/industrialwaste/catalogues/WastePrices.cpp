#include "WastePrices.h"
#include "ui_WastePrices.h"

#include "CatalogueSearch.h"
#include "Clock.h"
#include "Decimal.h"
#include "ListFailure.h"
#include "Sql.h"
#include "Variants.h"

#include <QHash>
#include <QHeaderView>
#include <QSet>
#include <QSqlQuery>
#include <QTimer>

namespace {

enum Column { CodeColumn, NameColumn, RateColumn, DangerousColumn, IndexColumn };

// One row of the catalogue with the rate of the chosen year.
struct PriceRow
{
    int id;
    QString code;
    QString name;
    bool dangerous;
    int index;
    double price;
};

// The rows by the id of their parent.
using Children = QHash<int, QList<PriceRow>>;

// A waste code has six characters; any other length is a chapter or subchapter.
bool isWasteCode(const QString &code)
{
    return code.length() == 6;
}

// A rate with two decimals and a decimal comma, without thousands separators.
QString rateText(double price)
{
    return Decimal::fromDouble(price).text(2);
}

QTreeWidgetItem *newItem(const PriceRow &row)
{
    auto *item = new QTreeWidgetItem;
    item->setText(CodeColumn, row.code);
    item->setText(NameColumn, row.name);
    if (isWasteCode(row.code)) {
        item->setIcon(CodeColumn, QIcon(QStringLiteral(":/images/other.png")));
        item->setText(RateColumn, rateText(row.price));
        item->setTextAlignment(RateColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(DangerousColumn, row.dangerous ? QStringLiteral("tak") : QStringLiteral("nie"));
        item->setText(IndexColumn, QString::number(row.index));
    } else {
        item->setIcon(CodeColumn, QIcon(QStringLiteral(":/images/folder.png")));
    }
    return item;
}

// The items of the rows, each with the items of its children.
QList<QTreeWidgetItem *> items(const QList<PriceRow> &rows, const Children &children)
{
    QList<QTreeWidgetItem *> made;
    for (const PriceRow &row : rows) {
        QTreeWidgetItem *item = newItem(row);
        // A row is listed under its one parent only, so no branch repeats and
        // rows whose parents form a loop are never reached from the top.
        item->addChildren(items(children.value(row.id), children));
        made.append(item);
    }
    return made;
}

} // namespace

WastePrices::WastePrices(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::WastePrices)
{
    m_ui->setupUi(this);

    QTreeWidget *tree = m_ui->wastes;
    tree->setColumnCount(5);
    tree->setHeaderLabels({tr("Kod"), tr("Nazwa"), tr("Stawka"), tr("Niebezpieczne"), tr("Index")});
    tree->hideColumn(IndexColumn);
    tree->setIconSize(QSize(32, 32));
    tree->setWordWrap(true);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);

    QTimer::singleShot(1, this, &WastePrices::load);
}

WastePrices::~WastePrices()
{
    delete m_ui;
}

void WastePrices::load()
{
    setCursor(Qt::WaitCursor);

    QSqlQuery query;
    const bool ran = Sql::exec(query, QStringLiteral("SELECT DISTINCT year FROM waste_prices ORDER BY year DESC"));
    while (ran && Sql::next(query))
        m_ui->years->addItem(QString::number(query.value(0).toInt()));
    if (!Sql::readToEnd(query))
        ListFailure::show(m_ui->years, Sql::lastError());
    // The rates of this year, or of the latest year before it the catalogue
    // has: rates announced for a later year are not yet in force (with
    // none before, the first of them).
    const int thisYear = Clock::today().year();
    int shown = m_ui->years->count() - 1;
    for (int index = m_ui->years->count() - 1; index >= 0; --index) {
        if (m_ui->years->itemText(index).toInt() <= thisYear)
            shown = index;
    }
    m_ui->years->setCurrentIndex(shown);
    loadTree();

    m_ui->filter->setColumns({{QStringLiteral("code"), tr("Kod")},
                              {QStringLiteral("name"), tr("Nazwa")}});
    connect(m_ui->filter, &Filter::filterChanged, this, &WastePrices::filterChanged);
    connect(m_ui->filter, qOverload<const QString &>(&Filter::filterColumnChanged), this,
            &WastePrices::filterColumnChanged);
    connect(m_ui->years, &QComboBox::currentIndexChanged, this, &WastePrices::filterChanged);

    // The columns fit the whole catalogue once; narrowing keeps their widths.
    m_ui->wastes->expandAll();
    for (int column = 0; column < m_ui->wastes->columnCount(); ++column)
        m_ui->wastes->resizeColumnToContents(column);

    setCursor(Qt::ArrowCursor);
}

void WastePrices::loadTree()
{
    const bool searching = !m_ui->filter->text().isEmpty();
    // A search that found nothing shows nothing.
    if (searching && m_ids.isEmpty())
        return;
    QSet<int> kept;
    for (const QString &id : std::as_const(m_ids))
        kept.insert(id.toInt());

    // The whole catalogue in one statement, in the order of the rows.
    QSqlQuery query;
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
            "SELECT `w`.`id`, `w`.`parent_id`, `w`.`name`, `w`.`code`, `w`.`dangerous`, "
            "`w`.`index`, `wp`.`price` FROM wastes w LEFT JOIN waste_prices wp "
            "ON wp.waste_id=w.id AND wp.year=? ORDER BY `w`.`id`"));
    query.addBindValue(m_ui->years->currentText().toInt());
    if (!Sql::exec(query))
        return;
    QList<PriceRow> topLevel;
    Children children;
    const DatabaseErrors::Watch reads;
    while (Sql::next(query)) {
        const int id = query.value(0).toInt();
        if (searching && !kept.contains(id))
            continue;
        const QVariant dangerous = query.value(4);
        const PriceRow row{id, query.value(3).toString(), query.value(2).toString(),
                           !Variants::isNull(dangerous) && dangerous.toBool(),
                           query.value(5).toInt(), query.value(6).toDouble()};
        const QVariant parent = query.value(1);
        if (Variants::isNull(parent))
            topLevel.append(row);
        else
            children[parent.toInt()].append(row);
    }
    // Prices read in part are not the year's prices.
    if (ListFailure::follow(m_ui->wastes, reads))
        m_ui->wastes->addTopLevelItems(items(topLevel, children));
}

QStringList WastePrices::matches() const
{
    const QStringList columns = m_column.isEmpty()
            ? QStringList{QStringLiteral("name"), QStringLiteral("code")}
            : QStringList{m_column};
    return CatalogueSearch(QStringLiteral("wastes"))
            .matches(columns, m_ui->filter->type(), m_ui->filter->text());
}

void WastePrices::filterChanged()
{
    m_ids = m_ui->filter->text().isEmpty() ? QStringList() : matches();
    m_ui->wastes->clear();
    loadTree();
    m_ui->wastes->setIconSize(QSize(32, 32));
    m_ui->wastes->expandAll();
}

void WastePrices::filterColumnChanged(const QString &column)
{
    // Only the two columns the search box offers are ever put into a statement.
    const bool known = column == QLatin1String("code") || column == QLatin1String("name");
    m_column = known ? column : QString();
}
