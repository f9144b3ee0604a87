#include "UnconfirmedRows.h"

#include "Logging.h"
#include "Settings.h"
#include "Sql.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace {

const char *const Key = "unconfirmed_rows";

// What identifies a row of a note: the database file, the table and the
// id, a line each.
QString entry(const QString &databaseFile, const QString &table, int id)
{
    return QStringList{ QFileInfo(databaseFile).absoluteFilePath(), table, QString::number(id) }
            .join(QLatin1Char('\n'));
}

// A print of the row as it stands: a row that differs from the one noted
// (the file was replaced by a backup since, say) is not the row noted.
QString rowPrint(const QSqlDatabase &database, const QString &table, int id)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT * FROM `%1` WHERE id=?").arg(table));
    query.addBindValue(id);
    if (!Sql::exec(query) || !query.next())
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        const QVariant value = record.value(i);
        hash.addData(value.isNull() ? QByteArrayView("\x01null") : QByteArrayView("\x02"));
        hash.addData(value.toString().toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex());
}

// The note of the entry with its print, or -1.
qsizetype find(const QStringList &list, const QString &noted)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).section(QLatin1Char('\n'), 0, 2) == noted)
            return i;
    }
    return -1;
}

QStringList entries()
{
    return Settings().value(QLatin1String(Key)).toStringList();
}

void store(const QStringList &list)
{
    Settings settings;
    if (list.isEmpty())
        settings.remove(QLatin1String(Key));
    else
        settings.setValue(QLatin1String(Key), list);
    // A stop right after must find the note.
    settings.sync();
}

} // namespace

void UnconfirmedRows::note(const QString &databaseFile, const QString &table, int id)
{
    QStringList list = entries();
    const QString noted = entry(databaseFile, table, id);
    if (find(list, noted) >= 0)
        return;
    list.append(noted + QLatin1Char('\n') + rowPrint(QSqlDatabase::database(), table, id));
    store(list);
}

void UnconfirmedRows::forget(const QString &databaseFile, const QString &table, int id)
{
    QStringList list = entries();
    const qsizetype at = find(list, entry(databaseFile, table, id));
    if (at < 0)
        return;
    list.removeAt(at);
    store(list);
}

bool UnconfirmedRows::noted(const QString &databaseFile, const QString &table, int id)
{
    return find(entries(), entry(databaseFile, table, id)) >= 0;
}

int UnconfirmedRows::removeLeft(const QSqlDatabase &database)
{
    const QStringList list = entries();
    if (list.isEmpty())
        return 0;
    const QString file = QFileInfo(database.databaseName()).absoluteFilePath();
    // The store is a file anyone may edit: a table is only ever one of the
    // database's own, by a plain name.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QStringList kept;
    int removed = 0;
    for (const QString &noted : list) {
        const QStringList parts = noted.split(QLatin1Char('\n'));
        if (parts.size() != 4 || parts.at(0) != file) {
            kept.append(noted);
            continue;
        }
        const QString &table = parts.at(1);
        bool number = false;
        const int id = parts.at(2).toInt(&number);
        if (!number || !plainName.match(table).hasMatch())
            continue;
        QSqlQuery known(database);
        known.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?"));
        known.addBindValue(table);
        if (!Sql::exec(known)) {
            kept.append(noted);
            continue;
        }
        // A row changed since (or gone) is no row "Dodaj" left.
        if (!known.next() || rowPrint(database, table, id) != parts.at(3))
            continue;
        QSqlQuery remove(database);
        remove.prepare(QStringLiteral("DELETE FROM `%1` WHERE id=?").arg(table));
        remove.addBindValue(id);
        if (!Sql::exec(remove)) {
            kept.append(noted);
            continue;
        }
        qCDebug(lcHelper) << "unconfirmed row removed" << table << id;
        removed += remove.numRowsAffected() > 0 ? 1 : 0;
    }
    if (kept != list)
        store(kept);
    return removed;
}
