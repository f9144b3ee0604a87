#include "DatabaseErrors.h"

#include "Logging.h"

#include <QObject>
#include <QSqlError>

#include <sqlite3.h>

namespace {

thread_local quint64 readFailures = 0;
thread_local QString lastReadFailure;

// SQLite's log: every error it meets, with its code and its own text, in the
// thread that met it.
void logged(void *, int code, const char *text)
{
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
        ++readFailures;
        lastReadFailure = QString::fromUtf8(text);
        qCDebug(lcHelper).noquote() << "database read failure" << code << lastReadFailure;
        break;
    default:
        break;
    }
}

} // namespace

bool DatabaseErrors::install()
{
    const int result = sqlite3_config(SQLITE_CONFIG_LOG, &logged, nullptr);
    if (result != SQLITE_OK)
        qCDebug(lcHelper) << "SQLite log not taken" << result;
    return result == SQLITE_OK;
}

quint64 DatabaseErrors::count()
{
    return readFailures;
}

QString DatabaseErrors::lastText()
{
    return lastReadFailure;
}

QString DatabaseErrors::sentence(const QSqlError &error)
{
    bool numbered = false;
    const int code = error.nativeErrorCode().toInt(&numbered);
    if (!numbered)
        return QObject::tr("Operacja na bazie danych nie powiodła się.");
    switch (code & 0xff) {
    case SQLITE_FULL:
        return QObject::tr("Baza danych lub dysk są pełne: zwolnij miejsce na dysku i spróbuj ponownie.");
    case SQLITE_READONLY:
        return QObject::tr("Do bazy danych nie można pisać: plik lub jego folder jest tylko do odczytu.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QObject::tr("Brak uprawnień do zapisu w bazie danych.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QObject::tr("Baza danych jest zajęta przez inny program (np. kopię zapasową): "
                           "spróbuj ponownie za chwilę.");
    case SQLITE_IOERR:
        return QObject::tr("Odczyt lub zapis pliku bazy danych na dysku nie powiódł się.");
    case SQLITE_CORRUPT:
        return QObject::tr("Plik bazy danych jest uszkodzony.");
    case SQLITE_NOTADB:
        return QObject::tr("Plik nie jest bazą danych.");
    case SQLITE_CANTOPEN:
        return QObject::tr("Nie można otworzyć pliku bazy danych.");
    case SQLITE_NOMEM:
        return QObject::tr("Zabrakło pamięci.");
    case SQLITE_TOOBIG:
        return QObject::tr("Wartość jest zbyt duża, by ją zapisać.");
    case SQLITE_CONSTRAINT:
        return QObject::tr("Baza danych nie przyjęła wartości: narusza ona jej reguły (np. powtarza "
                           "wartość, która musi być jedyna, lub pomija wymaganą).");
    case SQLITE_MISMATCH:
        return QObject::tr("Baza danych nie przyjęła wartości: nie pasuje ona do rodzaju pola.");
    case SQLITE_INTERRUPT:
        return QObject::tr("Operacja na bazie danych została przerwana.");
    default:
        return QObject::tr("Operacja na bazie danych nie powiodła się (kod błędu %1).").arg(code);
    }
}
