#include "TableModel.h"

#include "DatabaseErrors.h"

#include "SearchFold.h"
#include "Sql.h"

#include <QDate>
#include <QSqlDriver>
#include <QSqlQuery>

TableModel::TableModel(QObject *parent)
    : QSqlRelationalTableModel(parent)
{
}

void TableModel::setNumbers(const QList<int> &columns)
{
    m_numbers = columns;
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::TextAlignmentRole && m_numbers.contains(index.column()))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::DisplayRole && relation(index.column()).isValid()) {
        if (isDirty(index)) {
            const auto names = m_relatedNames.constFind(index.column());
            const QString key = QSqlTableModel::data(index, Qt::EditRole).toString();
            if (names != m_relatedNames.cend() && names->contains(key))
                return names->value(key);
        }
        // The list's SELECT brings the related name with the row. The
        // relational base would first read the related table into a
        // dictionary, anew after every select.
        return QSqlTableModel::data(index, role);
    }
    return QSqlRelationalTableModel::data(index, role);
}

bool TableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return QSqlRelationalTableModel::setData(index, value, role);
    // The database keeps dates as "yyyy-MM-dd" text; so does the list.
    if (value.metaType().id() == QMetaType::QDate)
        return QSqlRelationalTableModel::setData(index, value.toDate().toString(Qt::ISODate), role);
    if (!relation(index.column()).isValid() || !index.isValid())
        return QSqlRelationalTableModel::setData(index, value, role);
    // The base model takes only ids it had read with the list; a related row
    // added since (through a picker's catalogue) is looked up now.
    m_relatedNames[index.column()].insert(value.toString(), relatedName(index.column(), value));
    return QSqlTableModel::setData(index, value, role);
}

void TableModel::setFilter(const QString &filter)
{
    setFilter(filter, QVariantList());
}

void TableModel::setFilter(const QString &filter, const QVariantList &values)
{
    m_filterValues = values;
    // The base reads the rows anew only after a select that worked; a list
    // that a failed statement emptied is read with the new filter too.
    const bool failed = m_selectFailed;
    QSqlRelationalTableModel::setFilter(filter);
    if (failed)
        select();
}

bool TableModel::select()
{
    m_selectFailed = !readRows();
    m_failure = m_selectFailed ? tr("Listy nie udało się odczytać z bazy danych. %1")
                                         .arg(DatabaseErrors::sentence(lastError()))
                               : QString();
    return !m_selectFailed;
}

bool TableModel::readRows()
{
    if (m_filterValues.isEmpty())
        return QSqlRelationalTableModel::select();
    const QString statement = selectStatement();
    if (statement.isEmpty())
        return false;
    // A search compares folded texts (SearchFold) on this connection.
    SearchFold::install(database());
    QSqlQuery query(database());
    bool read = query.prepare(statement);
    if (read) {
        for (const QVariant &value : std::as_const(m_filterValues))
            query.addBindValue(value);
        read = Sql::exec(query);
    } else {
        Sql::logFailure(query);
    }
    // As the base's select: edits not written are dropped with the rows.
    revertAll();
    beginResetModel();
    QSqlQueryModel::setQuery(std::move(query));
    endResetModel();
    return read;
}

void TableModel::fetchAll()
{
    while (canFetchMore())
        fetchMore();
}

QVariant TableModel::relatedName(int column, const QVariant &key) const
{
    const QSqlRelation related = relation(column);
    const QSqlDriver *driver = database().driver();
    const auto name = [driver](const QString &identifier, QSqlDriver::IdentifierType type) {
        return driver->escapeIdentifier(identifier, type);
    };
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?")
                          .arg(name(related.displayColumn(), QSqlDriver::FieldName),
                               name(related.tableName(), QSqlDriver::TableName),
                               name(related.indexColumn(), QSqlDriver::FieldName)));
    query.addBindValue(key);
    if (!Sql::exec(query) || !query.next())
        return QVariant();
    return query.value(0);
}
