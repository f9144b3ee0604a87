#include "ExistingDefinition.h"

#include "Logging.h"
#include "Sql.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

// A name as the statements write it: in brackets, back quotes, double quotes
// or bare. Four groups, of which one matches.
const QString Name = QStringLiteral(R"re((?:\[([^\]]+)\]|`([^`]+)`|"([^"]+)"|([A-Za-z_][A-Za-z0-9_]*)))re");

// Anchors the text at the start of the statement and puts the four-group name pattern in place of
// each NAME, so every NAME shifts the numbers of the groups after it by four.
QRegularExpression pattern(const QString &text)
{
    return QRegularExpression(QStringLiteral("^\\s*") + QString(text).replace(QStringLiteral("NAME"), Name),
                              QRegularExpression::CaseInsensitiveOption
                                      | QRegularExpression::DotMatchesEverythingOption);
}

// The name matched by the four groups that begin at `first`.
QString nameAt(const QRegularExpressionMatch &match, int first)
{
    // A group that took no part in the match is captured as empty text, so the first non-empty one
    // is the name, already without its quoting.
    for (int group = first; group < first + 4; ++group) {
        if (!match.captured(group).isEmpty())
            return match.captured(group);
    }
    return QString();
}

// Doubles a quote inside the name, so that a"b becomes "a""b" and stays one identifier in the SQL
// built here.
QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\""))
            + QLatin1Char('"');
}

// A statement's text as it compares with another: no quoting of names, one
// blank for any run of blanks and none beside punctuation, lower case, no
// closing semicolon and no "IF NOT EXISTS".
QString comparable(QString sql)
{
    static const QRegularExpression quoting(QStringLiteral("[\\[\\]`\"]"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression punctuation(QStringLiteral(" ?([(),;=]) ?"));
    static const QRegularExpression ifNotExists(QStringLiteral("\\bif not exists "));
    // The order matters: the later patterns expect lower case and single blanks. "CREATE INDEX IF
    // NOT EXISTS [a] ON t ( x , y );" ends as "create index a on t(x,y)".
    sql = sql.remove(quoting).replace(blanks, QStringLiteral(" ")).trimmed().toLower();
    sql.replace(punctuation, QStringLiteral("\\1"));
    sql.remove(ifNotExists);
    while (sql.endsWith(QLatin1Char(';')))
        sql.chop(1);
    return sql;
}

// Writes a value for the user's message: text in single quotes and a null as NULL, so that the
// text '1', the number 1 and a missing value can be told apart.
QString shown(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
    if (value.typeId() == QMetaType::QString)
        return QLatin1Char('\'') + value.toString() + QLatin1Char('\'');
    return value.toString();
}

QString shown(const QVariantList &values)
{
    QStringList texts;
    for (const QVariant &value : values)
        texts << shown(value);
    return texts.join(QStringLiteral(", "));
}

// A value as a column of the declared type stores it: a number written as
// text goes into a numeric column as a number.
QVariant stored(const QVariant &value, const QString &type)
{
    // Only text is converted. The type is expected in upper case, as readColumns() stores it: "12"
    // for an INTEGER column becomes the number 12, while "abc" fails the conversion and stays
    // text.
    if (value.typeId() != QMetaType::QString)
        return value;
    bool ok = false;
    if (type.contains(QLatin1String("INT"))) {
        const qlonglong number = value.toString().toLongLong(&ok);
        if (ok)
            return number;
    }
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA"))
            || type.contains(QLatin1String("DOUB")) || type.contains(QLatin1String("NUM"))) {
        const double number = value.toString().toDouble(&ok);
        if (ok)
            return number;
    }
    return value;
}

QString unquotedName(QString name)
{
    name = name.trimmed();
    if (name.size() >= 2) {
        const QChar first = name.front();
        const QChar last = name.back();
        if ((first == QLatin1Char('[') && last == QLatin1Char(']'))
                || (first == QLatin1Char('`') && last == QLatin1Char('`'))
                || (first == QLatin1Char('"') && last == QLatin1Char('"')))
            return name.mid(1, name.size() - 2);
    }
    return name;
}

} // namespace

ExistingDefinition::ExistingDefinition() = default;

ExistingDefinition::~ExistingDefinition()
{
    m_queries.clear();
    if (!m_scratch.isEmpty()) {
        // The false keeps a closed connection from being reopened here. The handle is a temporary
        // that is gone at the end of the statement, because removeDatabase() expects no handle of
        // the connection to be in use.
        QSqlDatabase::database(m_scratch, false).close();
        QSqlDatabase::removeDatabase(m_scratch);
    }
}

// Ends the life of every reference that columns() and prepared() have handed out, so it must not
// run in the middle of a look-up.
void ExistingDefinition::forget()
{
    m_columns.clear();
    m_queries.clear();
}

void ExistingDefinition::ran(const QString &statement)
{
    // Statements beginning with these words leave the schema as it is, so the caches survive them.
    // Whatever else runs clears them, which at worst costs another read of the schema.
    static const QRegularExpression rows(QStringLiteral("^\\s*(INSERT|UPDATE|DELETE|SELECT)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (!rows.match(statement).hasMatch())
        forget();
}

ExistingDefinition::Result ExistingDefinition::find(const QString &statement,
                                                    const QVariantList &boundValues)
{
    // Groups 1 to 4 hold the table, 5 to 8 the column and 9 the definition; closing blanks and
    // semicolons stay outside group 9.
    static const QRegularExpression addColumn = pattern(
            QStringLiteral("ALTER\\s+TABLE\\s+NAME\\s+ADD\\s+(?:COLUMN\\s+)?NAME\\s*(.*?)[\\s;]*$"));
    static const QRegularExpression createTable = pattern(QStringLiteral(
            "CREATE\\s+(?:TEMP\\s+|TEMPORARY\\s+)?TABLE\\s+(?:IF\\s+NOT\\s+EXISTS\\s+)?NAME"));
    // The kind is group 1 here, so the name begins at group 2.
    static const QRegularExpression createObject = pattern(QStringLiteral(
            "CREATE\\s+(?:UNIQUE\\s+|TEMP\\s+|TEMPORARY\\s+)?(INDEX|TRIGGER|VIEW)\\s+"
            "(?:IF\\s+NOT\\s+EXISTS\\s+)?NAME"));
    // Group 5 is the column list, empty when the statement has none, and group 6 the text between
    // the outer parentheses of VALUES. "INSERT OR IGNORE" does not match and is therefore left to
    // run.
    static const QRegularExpression insert = pattern(QStringLiteral(
            "INSERT\\s+INTO\\s+NAME\\s*(?:\\(([^)]*)\\))?\\s*VALUES\\s*\\((.*)\\)[\\s;]*$"));

    // Each look-up starts without a noted failure; one left from an earlier call would turn this
    // result into Unread.
    m_unread.clear();
    Result result;
    QRegularExpressionMatch match = addColumn.match(statement);
    if (match.hasMatch()) {
        result = findColumn(nameAt(match, 1), nameAt(match, 5), match.captured(9));
    } else if (match = createTable.match(statement); match.hasMatch()) {
        result = findTable(nameAt(match, 1), statement);
    } else if (match = createObject.match(statement); match.hasMatch()) {
        // Lower case is needed because sqlite_master stores the kind so and schemaText() compares
        // it exactly.
        result = findObject(match.captured(1).toLower(), nameAt(match, 2), statement);
    } else if (match = insert.match(statement); match.hasMatch()) {
        result = findRow(nameAt(match, 1), match.captured(5), match.captured(6), boundValues);
    }
    // Found on a read cut short, nothing is known: neither that the
    // statement was done nor that it is to be run.
    if (!m_unread.isEmpty()) {
        // Replaces whatever the look-up returned. A cut read of the columns, for example, gives
        // findTable() an empty list, which it would report as Different.
        result = Result();
        result.found = Found::Unread;
        result.text = m_unread;
    }
    return result;
}

bool ExistingDefinition::next(QSqlQuery &query)
{
    if (Sql::next(query))
        return true;
    // One look-up may read several times; the first reason is kept and later ones do not overwrite
    // it.
    if (!Sql::readToEnd(query) && m_unread.isEmpty())
        m_unread = Sql::lastError();
    return false;
}

ExistingDefinition::Result ExistingDefinition::findColumn(const QString &table, const QString &column,
                                                          const QString &definition)
{
    // Points into the cached column list, which has to stay untouched until the comparison below.
    // scratchColumns() keeps to that by calling readColumns() and not columns().
    const Column *existing = nullptr;
    for (const Column &c : columns(table)) {
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            existing = &c;
    }
    // A missing table has no columns either, so the statement then counts as Absent and its own
    // run tells the error.
    if (!existing)
        return Result();
    QList<Column> wanted;
    // Lets SQLite interpret the definition by making it the only column of a table. "INTEGER NOT
    // NULL DEFAULT 0" comes back as type INTEGER, not null, default "0", in the same form as the
    // existing column. A definition that does not run there or gives more than one column leaves
    // the result Absent.
    if (!scratchColumns(QStringLiteral("CREATE TABLE probe (%1 %2)").arg(quoted(column), definition),
                        QStringLiteral("probe"), &wanted, nullptr)
            || wanted.size() != 1)
        return Result();
    Result result;
    if (sameColumn(*existing, wanted.first())) {
        result.found = Found::Same;
        result.text = QStringLiteral("kolumna „%1” tabeli „%2”").arg(column, table);
    } else {
        result.found = Found::Different;
        result.text = QStringLiteral("Kolumna „%1” tabeli „%2” jest już w bazie danych jako „%3”, "
                                     "a aktualizacja dodaje ją jako „%4”.")
                              .arg(column, table, describe(*existing), describe(wanted.first()));
    }
    return result;
}

ExistingDefinition::Result ExistingDefinition::findTable(const QString &table, const QString &statement)
{
    QString existingSql;
    if (!schemaText(QStringLiteral("table"), table, &existingSql))
        return Result();

    QList<Column> wanted;
    QString wantedSql;
    if (!scratchColumns(statement, table, &wanted, &wantedSql))
        return Result();
    const QList<Column> &existing = columns(table);
    static const QRegularExpression autoincrement(QStringLiteral("\\bAUTOINCREMENT\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
    bool same = existing.size() == wanted.size()
            && existingSql.contains(autoincrement) == wantedSql.contains(autoincrement);
    for (qsizetype i = 0; same && i < existing.size(); ++i)
        same = sameColumn(existing.at(i), wanted.at(i));

    Result result;
    if (same) {
        result.found = Found::Same;
        result.text = QStringLiteral("tabela „%1”").arg(table);
    } else {
        result.found = Found::Different;
        result.text = QStringLiteral("Tabela „%1” jest już w bazie danych z kolumnami „%2”, "
                                     "a aktualizacja tworzy ją z kolumnami „%3”.")
                              .arg(table, describe(existing), describe(wanted));
    }
    return result;
}

ExistingDefinition::Result ExistingDefinition::findObject(const QString &kind, const QString &name,
                                                          const QString &statement)
{
    QString existingSql;
    if (!schemaText(kind, name, &existingSql))
        return Result();

    // The pattern in find() lets only index, trigger and view through, so what is neither of the
    // first two is a view.
    const QString what = kind == QLatin1String("index")
            ? QStringLiteral("indeks")
            : kind == QLatin1String("trigger") ? QStringLiteral("wyzwalacz") : QStringLiteral("widok");
    Result result;
    if (comparable(existingSql) == comparable(statement)) {
        result.found = Found::Same;
        result.text = QStringLiteral("%1 „%2”").arg(what, name);
    } else {
        result.found = Found::Different;
        QString capital = what;
        capital[0] = capital[0].toUpper();
        result.text = QStringLiteral("%1 „%2” jest już w bazie danych jako „%3”, a aktualizacja "
                                     "tworzy go jako „%4”.")
                              .arg(capital, name, existingSql.simplified(), statement.simplified());
    }
    return result;
}

// Looks first for a row that holds all the written values (Same), then for one that shares only
// the primary key (Different). With (1, 'a') stored and id as the key, writing (1, 'a') gives
// Same, (1, 'b') Different and (2, 'b') Absent.
ExistingDefinition::Result ExistingDefinition::findRow(const QString &table, const QString &columnList,
                                                       const QString &valuesText,
                                                       const QVariantList &boundValues)
{
    const QList<Column> &tableColumns = columns(table);
    if (tableColumns.isEmpty())
        return Result();

    // The values the statement writes, as SQLite reads them.
    QVariantList values;
    {
        // Running the values as a SELECT lets SQLite evaluate literals, expressions and
        // placeholders alike. The text of "VALUES (1),(2)" arrives as "1),(2", which is no valid
        // SELECT, so an INSERT of several rows counts as Absent.
        QSqlQuery &probe = prepared(QStringLiteral("SELECT ") + valuesText);
        for (qsizetype i = 0; i < boundValues.size(); ++i)
            probe.bindValue(int(i), boundValues.at(i));
        if (!probe.exec() || !next(probe)) {
            probe.finish();
            return Result();
        }
        for (int i = 0; i < probe.record().count(); ++i)
            values << probe.value(i);
        // The query stays in the cache, so it is finished after use; a SELECT left open could
        // block a later change of the schema.
        probe.finish();
    }

    QStringList names;
    if (columnList.trimmed().isEmpty()) {
        // Without a column list the values belong to the table's columns in order. Three values
        // for two columns give only two names, and the size check below then returns Absent.
        for (qsizetype i = 0; i < values.size() && i < tableColumns.size(); ++i)
            names << tableColumns.at(i).name;
    } else {
        for (const QString &name : columnList.split(QLatin1Char(',')))
            names << unquotedName(name);
    }
    if (names.size() != values.size())
        return Result();
    QVariantList written;
    for (qsizetype i = 0; i < names.size(); ++i) {
        QString type;
        // Only text needs the column's type, since stored() returns other values unchanged.
        if (values.at(i).typeId() == QMetaType::QString) {
            for (const Column &column : tableColumns) {
                if (column.name.compare(names.at(i), Qt::CaseInsensitive) == 0)
                    type = column.type;
            }
        }
        written << stored(values.at(i), type);
    }

    const auto condition = [](const QStringList &columns) {
        QStringList terms;
        for (const QString &column : columns)
            terms << quoted(column) + QStringLiteral(" IS ?");
        return terms.join(QStringLiteral(" AND "));
    };

    Result result;
    // Set only on this result. The Absent returns below hand back a fresh Result, so row is true
    // only together with Same or Different.
    result.row = true;
    {
        QSqlQuery &same = prepared(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                           .arg(quoted(table), condition(names)));
        // Binds the values as the statement gives them; SQLite applies the column's affinity when
        // it compares, so the text '12' still matches 12 in an INTEGER column.
        for (const QVariant &value : std::as_const(values))
            same.addBindValue(value);
        const bool found = same.exec() && next(same);
        same.finish();
        if (found) {
            result.found = Found::Same;
            result.text = QStringLiteral("wiersz tabeli „%1” (%2)").arg(table, shown(written));
            return result;
        }
    }

    // A row of the same key holding other values.
    QStringList key;
    QVariantList keyValues;
    for (const Column &column : tableColumns) {
        if (column.key == 0)
            continue;
        // Searches from the end and stops at -1 when the statement does not write this key column.
        // The key of the new row is then unknown, for instance one SQLite assigns itself, so no
        // stored row can be said to hold it.
        qsizetype at = names.size() - 1;
        while (at >= 0 && names.at(at).compare(column.name, Qt::CaseInsensitive) != 0)
            --at;
        if (at < 0)
            return Result();
        key << column.name;
        keyValues << written.at(at);
    }
    // Without a primary key no stored row stands in the way of the new one, so the statement is to
    // be run.
    if (key.isEmpty())
        return Result();
    QStringList selected;
    for (const QString &name : std::as_const(names))
        selected << quoted(name);
    // Reads only the columns the statement writes, in its order, so that the existing and the new
    // values line up in the message.
    QSqlQuery &other = prepared(QStringLiteral("SELECT %1 FROM %2 WHERE %3 LIMIT 1")
                                        .arg(selected.join(QStringLiteral(", ")), quoted(table),
                                             condition(key)));
    for (const QVariant &value : std::as_const(keyValues))
        other.addBindValue(value);
    if (!other.exec() || !next(other)) {
        other.finish();
        return Result();
    }
    QVariantList existing;
    for (qsizetype i = 0; i < names.size(); ++i)
        existing << other.value(int(i));
    other.finish();
    result.found = Found::Different;
    result.text = QStringLiteral("Wiersz tabeli „%1” o kluczu %2 = %3 jest już w bazie danych z "
                                 "wartościami (%4), a aktualizacja wpisuje (%5).")
                          .arg(table, key.join(QStringLiteral(", ")), shown(keyValues), shown(existing),
                               shown(written));
    return result;
}

// The name compares without regard to case, the type exactly. *sql is written only when the result
// is true.
bool ExistingDefinition::schemaText(const QString &type, const QString &name, QString *sql)
{
    QSqlQuery &query = prepared(QStringLiteral(
            "SELECT sql FROM sqlite_master WHERE type=? AND name=? COLLATE NOCASE"));
    query.addBindValue(type);
    query.addBindValue(name);
    const bool there = query.exec() && next(query);
    if (there)
        *sql = query.value(0).toString();
    query.finish();
    return there;
}

const QList<ExistingDefinition::Column> &ExistingDefinition::columns(const QString &table)
{
    // SQLite table names ignore case, so "Klient" and "klient" share one entry. The returned
    // reference points into the hash and holds until forget() or until another table is inserted;
    // each look-up asks for one table only.
    const QString key = table.toLower();
    auto found = m_columns.constFind(key);
    if (found == m_columns.constEnd()) {
        QSqlQuery query;
        const QList<Column> read = readColumns(query, table);
        // Columns read in part are no table's columns: read again next time.
        if (!m_unread.isEmpty()) {
            static const QList<Column> none;
            return none;
        }
        // A table that does not exist is cached too, as an empty list. ran() has to drop that
        // entry once the table has been created.
        found = m_columns.insert(key, read);
    }
    return *found;
}

QList<ExistingDefinition::Column> ExistingDefinition::readColumns(QSqlQuery &query, const QString &table)
{
    QList<Column> columns;
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table))))
        return columns;
    while (next(query)) {
        Column column;
        column.name = query.value(1).toString();
        column.type = query.value(2).toString().toUpper();
        column.notNull = query.value(3).toInt() != 0;
        column.defaultValue = query.value(4);
        column.key = query.value(5).toInt();
        columns << column;
    }
    query.finish();
    return columns;
}

bool ExistingDefinition::scratchColumns(const QString &createStatement, const QString &table,
                                        QList<Column> *columns, QString *sql)
{
    // The scratch database is opened on first need and kept until the destructor. Its connection
    // name holds the address of this object, so two live objects do not share one. When opening
    // fails, the CREATE below fails as well and the function returns false.
    if (m_scratch.isEmpty()) {
        m_scratch = QStringLiteral("existing-definition-%1").arg(quintptr(this), 0, 16);
        QSqlDatabase scratch = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_scratch);
        scratch.setDatabaseName(QStringLiteral(":memory:"));
        if (!scratch.open())
            qCDebug(lcHelper).noquote() << QLatin1Char('"') + scratch.lastError().text() + QLatin1Char('"')
                                        << "\"open :memory:\"";
    }
    const QSqlDatabase scratch = QSqlDatabase::database(m_scratch, false);
    QSqlQuery query(scratch);
    if (!query.exec(createStatement))
        return false;
    *columns = readColumns(query, table);
    if (sql) {
        query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE name=? COLLATE NOCASE"));
        query.addBindValue(table);
        if (query.exec() && next(query))
            *sql = query.value(0).toString();
    }
    // The read has to be finished before the table can be dropped, and the table has to go because
    // the next definition may use the same name, as findColumn() does with "probe" each time.
    query.finish();
    query.exec(QStringLiteral("DROP TABLE %1").arg(quoted(table)));
    return true;
}

QSqlQuery &ExistingDefinition::prepared(const QString &statement)
{
    // The hash holds shared pointers, so the returned query stays where it is when the hash grows,
    // and findRow() can prepare further queries. The result of prepare() is not looked at here;
    // callers check exec().
    std::shared_ptr<QSqlQuery> &query = m_queries[statement];
    if (!query) {
        query = std::make_shared<QSqlQuery>();
        query->prepare(statement);
    }
    return *query;
}

bool ExistingDefinition::sameColumn(const Column &a, const Column &b)
{
    // Defaults compare as text, so 0 and 0.0 differ. The null check stands beside it because
    // toString() turns a null into empty text. Comparing key places, not just membership, tells
    // PRIMARY KEY (a, b) from (b, a).
    return a.name.compare(b.name, Qt::CaseInsensitive) == 0 && a.type == b.type
            && a.notNull == b.notNull && a.key == b.key
            && a.defaultValue.isNull() == b.defaultValue.isNull()
            && a.defaultValue.toString() == b.defaultValue.toString();
}

// Puts the parts in the order of a column definition, for example "Id INTEGER PRIMARY KEY NOT
// NULL"; parts the column does not have are left out.
QString ExistingDefinition::describe(const Column &column)
{
    QString text = column.name;
    if (!column.type.isEmpty())
        text += QLatin1Char(' ') + column.type;
    if (column.key != 0)
        text += QStringLiteral(" PRIMARY KEY");
    if (column.notNull)
        text += QStringLiteral(" NOT NULL");
    if (!column.defaultValue.isNull())
        text += QStringLiteral(" DEFAULT ") + column.defaultValue.toString();
    return text;
}

QString ExistingDefinition::describe(const QList<Column> &columns)
{
    QStringList texts;
    for (const Column &column : columns)
        texts << describe(column);
    return texts.join(QStringLiteral(", "));
}
