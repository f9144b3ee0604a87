#include "TableModel.h"

#include "SearchFold.h"
#include "Singleton.h"
#include "Sql.h"

#include <QDate>
#include <QLocale>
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
    if (role == Qt::DisplayRole && m_numbers.contains(index.column()))
        return shownNumber(QSqlRelationalTableModel::data(index, role));
    if (role == Qt::DisplayRole) {
        // A computed fraction in a column of another kind: at the user's
        // precision where it has more decimals.
        const QVariant value = QSqlRelationalTableModel::data(index, role);
        if (value.metaType().id() == QMetaType::Double && !relation(index.column()).isValid()) {
            const QString shortest = QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
            const qsizetype point = shortest.indexOf(QLatin1Char('.'));
            if (point >= 0 && shortest.size() - point - 1 > Singleton::instance()->precision())
                return shownNumber(value);
        }
        if (!relation(index.column()).isValid())
            return value;
    }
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

QVariant TableModel::shownNumber(const QVariant &value)
{
    // A fraction (a mass, an amount) at the user's precision; whole numbers
    // (counts, years, ordinal numbers) as they are.
    bool fraction = value.metaType().id() == QMetaType::Double;
    double number = value.toDouble();
    if (!fraction && value.metaType().id() == QMetaType::QString) {
        // A number kept as text (in the C locale, with a point).
        const QString text = value.toString();
        bool ok = false;
        number = text.toDouble(&ok);
        fraction = ok && text.contains(QLatin1Char('.'));
    }
    if (!fraction || !qIsFinite(number))
        return value;
    // Whole, as the form's field shows it: no group separators.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(number, 'f', Singleton::instance()->precision());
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
