/*
 * Loads one year's rates into `waste_prices` by one of two routes, depending on whether the text
 * is keyed by id or by code. Both read the text through `m_text`, prepare one shared INSERT in
 * `m_insert` and run it line by line. The id route goes ahead only when the count finds no rows
 * for the year; the code route first looks each code up in `wastes`. The return value tells just
 * whether the text was readable: database errors are left in `m_compatibility`.
 */
#include "FeeRateLoad.h"

#include "Compatibility.h"
#include "Logging.h"
#include "Message.h"
#include "Sql.h"

#include <QSqlError>
#include <QVariant>

FeeRateLoad::FeeRateLoad(Compatibility &compatibility, const char *version, int year)
    : m_compatibility(compatibility)
    , m_version(QLatin1String(version))
    , m_year(year)
{
}

bool FeeRateLoad::loadByWasteId(QChar separator)
{
    const int existing = existingRates();
    // The INSERT is prepared before the count is tested, so a statement that the database refuses
    // fails the step even when the year has rates. In that case the text is not opened at all.
    prepare();
    if (existing != 0)
        return true;
    if (!read(separator))
        return false;
    for (const FeeRateText::Line &line : m_text.lines())
        insert(FeeRateText::wasteId(line.key), line.rate);
    return true;
}

bool FeeRateLoad::loadByWasteCode()
{
    if (!read(QLatin1Char('|')))
        return false;
    // Prepared only after the text has been read, so an unreadable text leaves the database
    // untouched.
    prepare();
    insertByWasteCode();
    return true;
}

bool FeeRateLoad::read(QChar separator)
{
    return m_text.read(QStringLiteral(":/compatibility/%1.txt").arg(m_version), separator);
}

int FeeRateLoad::existingRates()
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT COUNT(*) as count FROM waste_prices WHERE year=%1")
                          .arg(m_year));
    // A count that could not be read has failed the step.
    if (!m_compatibility.exec(query) || !m_compatibility.next(query))
        return 0;
    return query.value(0).toInt();
}

void FeeRateLoad::prepare()
{
    const QString statement = QStringLiteral(
            "INSERT INTO waste_prices(`waste_id`, `price`, `year`) VALUES(:id, :price, %1)")
                                      .arg(m_year);
    // Nothing is prepared once the step has failed.
    if (!m_compatibility.failed() && !m_insert.prepare(statement))
        m_compatibility.fail(m_insert.lastError().text(), statement);
}

void FeeRateLoad::insertByWasteCode()
{
    // The code goes in as a bound value; the debug line shows the lookup as
    // the statement it stands for.
    QSqlQuery lookup;
    const QString lookupStatement = QStringLiteral("SELECT id FROM wastes WHERE code=:code");
    if (!m_compatibility.failed() && !lookup.prepare(lookupStatement)) {
        m_compatibility.fail(lookup.lastError().text(), lookupStatement);
        return;
    }
    for (const FeeRateText::Line &line : m_text.lines()) {
        if (m_compatibility.failed())
            return;
        const QString statement = QStringLiteral("SELECT id FROM wastes WHERE code=%1")
                                          .arg(Sql::quote(line.key));
        lookup.bindValue(QStringLiteral(":code"), line.key);
        if (!lookup.exec()) {
            m_compatibility.fail(lookup.lastError().text(), statement);
            return;
        }
        // `next` gives false both for no row and for an error, so the `failed` test below keeps a
        // database error from being logged as an unknown code.
        if (m_compatibility.next(lookup)) {
            const int id = lookup.value(0).toInt();
            // A NULL or non-numeric id reads as 0 and gets no rate.
            if (id != 0)
                insert(id, line.rate);
        } else if (!m_compatibility.failed()) {
            // A code the catalogue lacks: its rate has no row to belong to.
            qCDebug(lcHelper).noquote() << QStringLiteral("\"\"")
                                        << QLatin1Char('"') + statement + QLatin1Char('"');
        }
        // Releases the result so that the same prepared lookup can take the next code.
        lookup.finish();
    }
}

void FeeRateLoad::reportUnreadable() const
{
    qCDebug(lcHelper).noquote() << "brak stawek" << m_version;
    Message::warning(nullptr, QStringLiteral(
            "Nie można odczytać stawek opłat za składowanie odpadów na rok %1. "
            "Aktualizacja bazy danych do wersji %2 została przerwana.")
                                      .arg(m_year)
                                      .arg(m_version));
}

void FeeRateLoad::insert(int wasteId, double rate)
{
    m_insert.bindValue(QStringLiteral(":id"), wasteId);
    m_insert.bindValue(QStringLiteral(":price"), rate);
    m_compatibility.exec(m_insert);
}
