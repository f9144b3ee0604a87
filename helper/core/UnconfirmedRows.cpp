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
QString rowPrint(const QSqlDatabase &database, const QString &table, int id, bool *failed = nullptr)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT * FROM `%1` WHERE id=?").arg(table));
    query.addBindValue(id);
    if (!Sql::exec(query) || !Sql::next(query)) {
        // No row is no print; a row that could not be read is not known.
        if (failed)
            *failed = !Sql::readToEnd(query);
        return QString();
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        const QVariant value = record.value(i);
        hash.addData(value.isNull() ? QByteArrayView("\x01null") : QByteArrayView("\x02"));
        hash.addData(value.toString().toUtf8());
    }
    return QString::fromLatin1(hash.result().toHex());
}

// The parts of a note: the entry's three lines, the print, and for a row
// under another the owner's table and id.
enum Part { FilePart, TablePart, IdPart, PrintPart, OwnerTablePart, OwnerIdPart };

// The note of the entry with its print, or -1.
qsizetype find(const QStringList &list, const QString &noted)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).section(QLatin1Char('\n'), FilePart, IdPart) == noted)
            return i;
    }
    return -1;
}

// True when the note is of a row under the entry.
bool under(const QString &note, const QString &owner)
{
    const QStringList parts = note.split(QLatin1Char('\n'));
    return parts.size() == OwnerIdPart + 1
            && QStringList{ parts.at(FilePart), parts.at(OwnerTablePart), parts.at(OwnerIdPart) }.join(
                       QLatin1Char('\n'))
            == owner;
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

bool deleteRow(const QSqlDatabase &database, const QString &table, int id)
{
    QSqlQuery remove(database);
    remove.prepare(QStringLiteral("DELETE FROM `%1` WHERE id=?").arg(table));
    remove.addBindValue(id);
    return Sql::exec(remove);
}

} // namespace

void UnconfirmedRows::note(const QString &databaseFile, const QString &table, int id,
                           const QString &ownerTable, int ownerId)
{
    QStringList list = entries();
    const QString noted = entry(databaseFile, table, id);
    QString note = noted + QLatin1Char('\n') + rowPrint(QSqlDatabase::database(), table, id);
    if (!ownerTable.isEmpty())
        note += QLatin1Char('\n') + ownerTable + QLatin1Char('\n') + QString::number(ownerId);
    const qsizetype at = find(list, noted);
    if (at >= 0 && list.at(at) == note)
        return;
    if (at >= 0)
        list[at] = note;
    else
        list.append(note);
    store(list);
}

void UnconfirmedRows::renew(const QString &databaseFile, const QString &table, int id)
{
    const QStringList list = entries();
    const qsizetype at = find(list, entry(databaseFile, table, id));
    if (at < 0)
        return;
    const QStringList parts = list.at(at).split(QLatin1Char('\n'));
    if (parts.size() == OwnerIdPart + 1)
        note(databaseFile, table, id, parts.at(OwnerTablePart), parts.at(OwnerIdPart).toInt());
    else
        note(databaseFile, table, id);
}

void UnconfirmedRows::forget(const QString &databaseFile, const QString &table, int id)
{
    QStringList list = entries();
    const QString noted = entry(databaseFile, table, id);
    const qsizetype before = list.size();
    list.removeIf([&noted](const QString &note) {
        return note.section(QLatin1Char('\n'), FilePart, IdPart) == noted || under(note, noted);
    });
    if (list.size() != before)
        store(list);
}

bool UnconfirmedRows::noted(const QString &databaseFile, const QString &table, int id)
{
    return find(entries(), entry(databaseFile, table, id)) >= 0;
}

bool UnconfirmedRows::removeUnder(const QString &databaseFile, const QString &table, int id)
{
    QStringList list = entries();
    const QString owner = entry(databaseFile, table, id);
    bool removed = true;
    QStringList kept;
    for (const QString &note : std::as_const(list)) {
        if (!under(note, owner)) {
            kept.append(note);
            continue;
        }
        const QStringList parts = note.split(QLatin1Char('\n'));
        if (!deleteRow(QSqlDatabase::database(), parts.at(TablePart), parts.at(IdPart).toInt())) {
            kept.append(note);
            removed = false;
        }
    }
    if (kept != list)
        store(kept);
    return removed;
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
    // Whether the row a note names is the row noted: a table of the
    // database, the row as printed.
    const auto asNoted = [&database](const QStringList &parts, bool &failed) {
        failed = false;
        const QString &table = parts.at(TablePart);
        bool number = false;
        const int id = parts.at(IdPart).toInt(&number);
        if (!number || !plainName.match(table).hasMatch())
            return false;
        QSqlQuery known(database);
        known.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?"));
        known.addBindValue(table);
        if (!Sql::exec(known)) {
            failed = true;
            return false;
        }
        if (!Sql::next(known)) {
            failed = !Sql::readToEnd(known);
            return false;
        }
        // A row changed since (or gone) is no row "Dodaj" left.
        return rowPrint(database, table, id, &failed) == parts.at(PrintPart);
    };
    QStringList kept;
    int removed = 0;
    // The rows under another go first; a row under one that is no longer
    // the row noted stays with it.
    QStringList owners;
    QStringList under;
    for (const QString &noted : list) {
        const QStringList parts = noted.split(QLatin1Char('\n'));
        if (parts.at(FilePart) != file || (parts.size() != PrintPart + 1 && parts.size() != OwnerIdPart + 1))
            kept.append(noted);
        else if (parts.size() == OwnerIdPart + 1)
            under.append(noted);
        else
            owners.append(noted);
    }
    // The rows of their own still as noted, and those that could not be
    // read (kept for the next opening, with the rows under them).
    QStringList ownersAsNoted;
    QStringList ownersUnread;
    for (const QString &noted : std::as_const(owners)) {
        bool failed = false;
        const QString owner = noted.section(QLatin1Char('\n'), FilePart, IdPart);
        if (asNoted(noted.split(QLatin1Char('\n')), failed))
            ownersAsNoted.append(owner);
        else if (failed)
            ownersUnread.append(owner);
    }
    for (const QString &noted : under + owners) {
        const QStringList parts = noted.split(QLatin1Char('\n'));
        bool failed = false;
        const bool own = parts.size() == PrintPart + 1;
        const QString owner = own ? parts.mid(FilePart, IdPart + 1).join(QLatin1Char('\n'))
                                  : QStringList{ parts.at(FilePart), parts.at(OwnerTablePart),
                                                 parts.at(OwnerIdPart) }.join(QLatin1Char('\n'));
        // A row of its own was checked before the rows under it went (which
        // may have changed it).
        if (!ownersAsNoted.contains(owner) || (!own && !asNoted(parts, failed))) {
            if (failed || ownersUnread.contains(owner))
                kept.append(noted);
            continue;
        }
        if (!deleteRow(database, parts.at(TablePart), parts.at(IdPart).toInt())) {
            kept.append(noted);
            continue;
        }
        qCDebug(lcHelper) << "unconfirmed row removed" << parts.at(TablePart) << parts.at(IdPart);
        ++removed;
    }
    if (kept != list)
        store(kept);
    return removed;
}
