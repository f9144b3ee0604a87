#include "DatabaseErrors.h"

#include "Logging.h"
#include "SqliteFullFolder.h"

#include <QDir>
#include <QRegularExpression>
#include <QSqlError>

#include <sqlite3.h>

namespace {

thread_local quint64 threadFailures = 0;
thread_local QString threadFailureText;
thread_local int threadFailureCode = 0;
// Expected failures under way on this thread (DatabaseErrors::Expected).
thread_local int threadExpecting = 0;
// The innermost watch of this thread; each links to the one around it.
thread_local DatabaseErrors::Watch *threadWatch = nullptr;

// SQLite's log: every error it meets, with its code and its own text, in the
// thread that met it. Notices and warnings (an automatic index) are no
// failures; a statement that met a changed schema is prepared again by
// SQLite itself, and fails with its own code when that does not help.
void logged(void *, int code, const char *text)
{
    switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_NOTICE:
    case SQLITE_WARNING:
    case SQLITE_SCHEMA:
        return;
    default:
        break;
    }
    if (threadExpecting > 0)
        return;
    qCDebug(lcHelper).noquote() << "database failure" << code << text;
    DatabaseErrors::record(code, QString::fromUtf8(text));
}

// How the folder a full disk stopped SQLite in follows SQLite's words.
const QLatin1String TemporaryFolderWords(" [temporary folder: ");
const QLatin1String FolderWords(" [folder: ");

// The folder after the words at the end of a failure's text, or empty.
QString folderAfter(const QString &text, const QLatin1String &words)
{
    const int at = text.lastIndexOf(words);
    if (at < 0 || !text.endsWith(QLatin1Char(']')))
        return QString();
    return text.mid(at + words.size(), text.size() - at - words.size() - 1);
}

// The name after SQLite's words ("no such table: t__x in ..."), or empty.
QString nameAfter(const QString &text, const QLatin1String &words)
{
    const int at = text.indexOf(words);
    if (at < 0)
        return QString();
    static const QRegularExpression name(QStringLiteral("^[^\\s\"]+"));
    return name.match(QStringView(text).mid(at + words.size())).captured();
}

} // namespace

bool DatabaseErrors::install()
{
    const int result = sqlite3_config(SQLITE_CONFIG_LOG, &logged, nullptr);
    if (result != SQLITE_OK)
        qCDebug(lcHelper) << "SQLite log not taken" << result;
    // After the log: SQLite starts with the first layer it is given.
    SqliteFullFolder::install();
    return result == SQLITE_OK;
}

quint64 DatabaseErrors::count()
{
    return threadFailures;
}

QString DatabaseErrors::lastText()
{
    return threadFailureText;
}

int DatabaseErrors::lastCode()
{
    return threadFailureCode;
}

void DatabaseErrors::record(const QSqlError &error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    record(code(error), text);
}

void DatabaseErrors::record(int code, const QString &text)
{
    QString told = text;
    if ((code & 0xff) == SQLITE_FULL) {
        // The folder of the file that found no room, where the layer under
        // SQLite saw it: the temporary folder may be full while the
        // database's disk has room.
        const SqliteFullFolder::Folder full = SqliteFullFolder::last();
        if (!full.path.isEmpty() && !text.endsWith(QLatin1Char(']')))
            told += (full.temporary ? TemporaryFolderWords : FolderWords) + full.path + QLatin1Char(']');
    } else {
        SqliteFullFolder::forget();
    }
    ++threadFailures;
    threadFailureText = told;
    threadFailureCode = code & 0xff;
    for (Watch *watch = threadWatch; watch; watch = watch->m_outer)
        watch->note(code & 0xff, told);
}

int DatabaseErrors::code(const QSqlError &error)
{
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    return number ? code & 0xff : 0;
}

QString DatabaseErrors::sentence(const QSqlError &error)
{
    return sentence(code(error), error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

QString DatabaseErrors::sentence(int code, const QString &text)
{
    static const QString other = QStringLiteral("Polecenie bazy danych nie powiodło się.");
    static const QString otherVersion =
            QStringLiteral("Baza danych może pochodzić z innej wersji programu albo być uszkodzona.");
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Baza danych jest zajęta przez inny program (na przykład wykonujący "
                              "kopię zapasową). Spróbuj ponownie, gdy tamten program skończy z niej "
                              "korzystać.");
    case SQLITE_FULL: {
        const QString temporary = folderAfter(text, TemporaryFolderWords);
        if (!temporary.isEmpty())
            return QStringLiteral("W folderze plików tymczasowych „%1” zabrakło miejsca na dane, "
                                  "które baza danych tam odkłada (na przykład przy sortowaniu wielu "
                                  "wierszy). Zwolnij w nim miejsce i spróbuj ponownie.")
                    .arg(QDir::toNativeSeparators(temporary));
        const QString folder = folderAfter(text, FolderWords);
        if (!folder.isEmpty())
            return QStringLiteral("Na dysku zabrakło miejsca na dane bazy danych (w folderze „%1”). "
                                  "Zwolnij miejsce na dysku i spróbuj ponownie.")
                    .arg(QDir::toNativeSeparators(folder));
        return QStringLiteral("Na dysku zabrakło miejsca na dane bazy danych. Zwolnij miejsce na "
                              "dysku i spróbuj ponownie.");
    }
    case SQLITE_IOERR:
        return QStringLiteral("Nie udało się odczytać lub zapisać pliku bazy danych na dysku.");
    case SQLITE_CORRUPT:
        return QStringLiteral("Baza danych jest uszkodzona.");
    case SQLITE_NOTADB:
        return QStringLiteral("Plik nie jest bazą danych albo jest uszkodzony.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Nie udało się otworzyć pliku bazy danych.");
    case SQLITE_PERM:
        return QStringLiteral("Brak uprawnień do pliku bazy danych.");
    case SQLITE_READONLY:
        return QStringLiteral("Bazy danych nie można zmienić: jest dostępna tylko do odczytu.");
    case SQLITE_AUTH:
        return QStringLiteral("Odmówiono dostępu do danych w bazie danych.");
    case SQLITE_INTERRUPT:
        return QStringLiteral("Wykonywanie polecenia w bazie danych zostało przerwane.");
    case SQLITE_NOMEM:
        return QStringLiteral("Zabrakło pamięci operacyjnej.");
    case SQLITE_TOOBIG:
        return QStringLiteral("Dane są zbyt obszerne dla bazy danych.");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("Zmiana narusza reguły bazy danych (na przykład wartość, która musi "
                              "być niepowtarzalna, już w niej jest).");
    case SQLITE_MISMATCH:
        return QStringLiteral("Wartość ma typ niezgodny z polem bazy danych.");
    default:
        break;
    }
    const QString table = nameAfter(text, QLatin1String("no such table: "));
    if (!table.isEmpty())
        return QStringLiteral("W bazie danych brakuje tabeli „%1”. ").arg(table) + otherVersion;
    QString column = nameAfter(text, QLatin1String("no such column: "));
    if (column.isEmpty())
        column = nameAfter(text, QLatin1String("has no column named "));
    if (!column.isEmpty())
        return QStringLiteral("W bazie danych brakuje kolumny „%1”. ").arg(column) + otherVersion;
    return other;
}

DatabaseErrors::Expected::Expected()
{
    ++threadExpecting;
}

DatabaseErrors::Expected::~Expected()
{
    --threadExpecting;
}

DatabaseErrors::Watch::Watch() : m_outer(threadWatch)
{
    threadWatch = this;
}

DatabaseErrors::Watch::~Watch()
{
    threadWatch = m_outer;
}

void DatabaseErrors::Watch::note(int code, const QString &text)
{
    if (m_failed)
        return;
    m_failed = true;
    m_code = code;
    m_text = text;
}
