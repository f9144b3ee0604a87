#include "Compatibility.h"

#include "BackupCopy.h"
#include "Logging.h"
#include "Message.h"
#include "Sql.h"
#include "UserSettings.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

const QString Compatibility::CurrentVersion = QStringLiteral("5.16.2");

Compatibility::Compatibility(QObject *parent)
    : QObject(parent)
    , m_steps(chain())
{
    QSqlQuery query;
    if (Sql::exec(query, QStringLiteral("SELECT COUNT(*) as c FROM sqlite_master "
                                        "WHERE type='table' AND name='details'"))
            && query.next() && query.value(0).toInt() != 0)
        return;
    exec(QStringLiteral("CREATE TABLE [details] ( [id] INTEGER  NOT NULL PRIMARY KEY "
                        "AUTOINCREMENT, [name] TEXT  NULL, [value] TEXT  NULL )"));
    exec(QStringLiteral("INSERT INTO `details`(id, name, value) VALUES(1, 'version', '5.0.0');"));
}

Compatibility::~Compatibility() = default;

QList<Compatibility::Step> Compatibility::chain()
{
    // Each step is a private member named after the version it writes,
    // listed here with the version it starts from, e.g.
    //     {QStringLiteral("5.0.0"), QStringLiteral("5.0.1"), &Compatibility::upgradeTo_5_0_1},
    return {};
}

QString Compatibility::version() const
{
    QSqlQuery query;
    if (Sql::exec(query, QStringLiteral("SELECT value FROM details WHERE name='version';"))
            && query.next())
        return query.value(0).toString();
    return QString();
}

void Compatibility::setVersion(const QString &version)
{
    exec(QStringLiteral("UPDATE `details` SET value='%1' WHERE name='version';").arg(version));
}

void Compatibility::exec(const QString &sql)
{
    QSqlQuery query;
    Sql::exec(query, sql);
}

bool Compatibility::backupDatabase()
{
    const QString path = UserSettings::current().database();
    if (path.isEmpty() || !QFile::exists(path))
        return true;
    return !BackupCopy::make(path, QStringLiteral("compatibility")).isEmpty();
}

void Compatibility::upgrade()
{
    QString current = version();
    if (current == CurrentVersion)
        return;
    if (!backupDatabase()) {
        qCDebug(lcHelper) << "upgrade stopped: no backup copy of" << current;
        Message::warning(nullptr, QStringLiteral(
                "Nie udało się zapisać kopii zapasowej bazy danych w katalogu \"backup\". "
                "Baza danych nie została zaktualizowana."));
        return;
    }
    while (current != CurrentVersion) {
        const Step *match = nullptr;
        for (const Step &step : std::as_const(m_steps)) {
            if (step.from == current) {
                match = &step;
                break;
            }
        }
        if (!match) {
            qCDebug(lcHelper).noquote() << "upgrade stopped: unknown version"
                                        << QLatin1Char('"') + current + QLatin1Char('"');
            return;
        }
        match->run(*this);
        const QString next = version();
        if (next == current) {
            // The step did not store its version: whatever it left open is
            // undone, and the same step is not run again.
            QSqlDatabase::database().rollback();
            qCDebug(lcHelper).noquote() << "upgrade stopped: step from"
                                        << QLatin1Char('"') + current + QLatin1Char('"')
                                        << "did not advance the version";
            return;
        }
        current = next;
    }
}
