// Builds a database file from the schema text and the reference rows.
//
//   schemabuild <output.db> <schema.sql> <table.tsv>...
//
// Runs every statement of the schema and inserts every row of the data files
// in one transaction, checks the result with "PRAGMA integrity_check" and
// only then moves the file into place. Any failure leaves no output file and
// ends with exit code 1.
//
// A data file is named after its table. Its first line names the columns,
// each further line is one row; fields are separated by tabs, "\N" stands for
// NULL, and "\\", "\t" and "\n" for a backslash, a tab and a line break.
// Values are bound by the declared type of their column.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

namespace {

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

bool fail(const QString &text)
{
    err() << "schemabuild: " << text << Qt::endl;
    return false;
}

bool readText(const QString &path, QString *text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    *text = QString::fromUtf8(file.readAll());
    return true;
}

// Splits the schema into statements: a statement ends with ";" at the end of
// a line, except inside a trigger body, which ends with a line "END;".
QStringList statements(const QString &schema)
{
    QStringList result;
    QString current;
    bool inBody = false;
    const QStringList lines = schema.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("--")) || (trimmed.isEmpty() && current.isEmpty()))
            continue;
        current += line + QLatin1Char('\n');
        if (trimmed == QLatin1String("BEGIN"))
            inBody = true;
        const bool ends = inBody ? trimmed == QLatin1String("END;")
                                 : trimmed.endsWith(QLatin1Char(';'));
        if (ends) {
            result.append(current.trimmed());
            current.clear();
            inBody = false;
        }
    }
    if (!current.trimmed().isEmpty())
        result.append(current.trimmed());
    return result;
}

QString unescape(const QString &field)
{
    QString value;
    value.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c != QLatin1Char('\\') || i + 1 == field.size()) {
            value += c;
            continue;
        }
        const QChar next = field.at(++i);
        if (next == QLatin1Char('t'))
            value += QLatin1Char('\t');
        else if (next == QLatin1Char('n'))
            value += QLatin1Char('\n');
        else
            value += next;
    }
    return value;
}

QVariant typedValue(const QString &field, const QString &declaredType, bool *ok)
{
    *ok = true;
    if (field == QLatin1String("\\N"))
        return QVariant();
    const QString type = declaredType.toUpper();
    if (type == QLatin1String("INTEGER") || type == QLatin1String("BOOLEAN")) {
        const qlonglong number = field.toLongLong(ok);
        return number;
    }
    if (type == QLatin1String("REAL") || type == QLatin1String("FLOAT")) {
        const double number = field.toDouble(ok);
        return number;
    }
    return unescape(field);
}

bool loadTable(QSqlDatabase &db, const QString &path)
{
    const QString table = QFileInfo(path).completeBaseName();
    QString text;
    if (!readText(path, &text))
        return false;
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return fail(QStringLiteral("%1: no header line").arg(path));

    QHash<QString, QString> types;
    QSqlQuery info(db);
    if (!info.exec(QStringLiteral("PRAGMA table_info([%1])").arg(table)))
        return fail(QStringLiteral("%1: %2").arg(path, info.lastError().text()));
    while (info.next())
        types.insert(info.value(1).toString(), info.value(2).toString());
    // A host tool of the build, linked with Qt alone: a read cut short is
    // told by the query itself.
    if (info.lastError().isValid())
        return fail(QStringLiteral("%1: %2").arg(path, info.lastError().text()));
    if (types.isEmpty())
        return fail(QStringLiteral("%1: no table %2").arg(path, table));

    const QStringList columns = lines.first().trimmed().split(QLatin1Char('\t'));
    QStringList quoted;
    QStringList marks;
    for (const QString &column : columns) {
        if (!types.contains(column))
            return fail(QStringLiteral("%1: no column %2 in %3").arg(path, column, table));
        quoted.append(QStringLiteral("[%1]").arg(column));
        marks.append(QStringLiteral("?"));
    }
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                                .arg(table, quoted.join(QLatin1String(", ")),
                                     marks.join(QLatin1String(", ")))))
        return fail(QStringLiteral("%1: %2").arg(path, insert.lastError().text()));

    for (int n = 1; n < lines.size(); ++n) {
        QString line = lines.at(n);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != columns.size())
            return fail(QStringLiteral("%1:%2: %3 fields, %4 columns")
                                .arg(path).arg(n + 1).arg(fields.size()).arg(columns.size()));
        for (int i = 0; i < fields.size(); ++i) {
            bool ok = false;
            const QVariant value = typedValue(fields.at(i), types.value(columns.at(i)), &ok);
            if (!ok)
                return fail(QStringLiteral("%1:%2: \"%3\" is no %4 for %5")
                                    .arg(path).arg(n + 1).arg(fields.at(i),
                                                              types.value(columns.at(i)),
                                                              columns.at(i)));
            insert.bindValue(i, value);
        }
        if (!insert.exec())
            return fail(QStringLiteral("%1:%2: %3").arg(path).arg(n + 1)
                                .arg(insert.lastError().text()));
    }
    return true;
}

bool build(const QString &output, const QString &schemaPath, const QStringList &dataPaths)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                QStringLiteral("schemabuild"));
    db.setDatabaseName(output);
    if (!db.open())
        return fail(QStringLiteral("cannot create %1: %2").arg(output, db.lastError().text()));

    QString schema;
    if (!readText(schemaPath, &schema))
        return false;
    if (!db.transaction())
        return fail(db.lastError().text());
    QSqlQuery query(db);
    for (const QString &statement : statements(schema)) {
        if (!query.exec(statement))
            return fail(QStringLiteral("%1\n%2").arg(query.lastError().text(), statement));
    }
    for (const QString &path : dataPaths) {
        if (!loadTable(db, path))
            return false;
    }
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")) || !query.next()
            || query.value(0).toString() != QLatin1String("ok"))
        return fail(QStringLiteral("integrity check: %1").arg(query.value(0).toString()));
    query.finish();
    if (!db.commit())
        return fail(db.lastError().text());
    if (!query.exec(QStringLiteral("VACUUM")))
        return fail(query.lastError().text());
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2) {
        fail(QStringLiteral("usage: schemabuild <output.db> <schema.sql> <table.tsv>..."));
        return 1;
    }
    const QString output = arguments.at(0);
    const QString partial = output + QStringLiteral(".partial");
    QFile::remove(partial);
    const bool ok = build(partial, arguments.at(1), arguments.mid(2));
    QSqlDatabase::removeDatabase(QStringLiteral("schemabuild"));
    if (!ok || (QFile::exists(output) && !QFile::remove(output))
            || !QFile::rename(partial, output)) {
        QFile::remove(partial);
        if (ok)
            fail(QStringLiteral("cannot write %1").arg(output));
        return 1;
    }
    return 0;
}
