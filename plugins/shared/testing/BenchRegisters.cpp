/*
 * Writes numbered registers into one directory, each create overload passing make its own writer.
 * Afterwards the default connection is a new SQLite one with no file chosen, ready for
 * BenchDatabase::open.
 */
#include "BenchRegisters.h"

#include "BenchShape.h"

#include <QSqlDatabase>

BenchRegisters::~BenchRegisters()
{
    if (!m_connection)
        return;
    // The false fetches the connection without opening it; the temporary handle is gone before
    // removeDatabase, which needs no handle left in use.
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

bool BenchRegisters::create(int index, int records, BenchDatabase::Shape shape)
{
    return make(index, records, [records, shape](const QString &path, QString *error) {
        return BenchDatabase::create(path, records, error, shape);
    });
}

bool BenchRegisters::create(int index, int records, const BenchShape &varied)
{
    // Capturing varied by reference works because make calls the writer before it returns.
    return make(index, records, [records, &varied](const QString &path, QString *error) {
        return BenchDatabase::create(path, records, error, varied);
    });
}

bool BenchRegisters::make(int index, int records, const std::function<bool(const QString &, QString *)> &write)
{
    // The register is written on a default connection of its own.
    if (m_connection)
        QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    QString error;
    const bool made = m_dir.isValid() && write(path(index), &error);
    if (!made)
        qWarning("register %d of %d records: %s", index, records, qPrintable(error));
    // Added even after a failed write, so m_connection stays true to the connection's existence.
    QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    m_connection = true;
    return made;
}

QString BenchRegisters::path(int index) const
{
    return m_dir.filePath(QStringLiteral("register-%1.db").arg(index));
}
