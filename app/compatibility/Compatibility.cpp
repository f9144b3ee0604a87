/*
 * Brings an SQLite database from the version stored in its `details` table to the newest one,
 * through a chain of steps that each lead from one version to the next. The constructor gives a
 * database without that table the version 5.0.0, and upgrade() then reads the version, has a
 * backup copy taken and hands one step after another to runStep(). Each step runs in its own
 * transaction, which is committed only if the step stored its own target version. Steps send their
 * SQL through exec(), which skips work found already in place and, after the first failure,
 * refuses the rest of the step. The failure flag and its texts are shared by these methods, and
 * runStep() clears them before a step.
 */
#include "Compatibility.h"

#include "BackupCopy.h"
#include "FeeRateLoad.h"
#include "Logging.h"
#include "Message.h"
#include "Sql.h"
#include "StepProgress.h"
#include "UpgradeRows.h"
#include "UserSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// The version the last step of the chain writes.
const QString Compatibility::CurrentVersion = Compatibility::chain().constLast().to;

// Works on the default database connection, so that connection has to be open before the object is
// made. A failure here is not reported at once: it shows up in upgrade(), either through
// m_unreadSchema or when the version cannot be read.
Compatibility::Compatibility(QObject *parent)
    : QObject(parent)
    , m_steps(chain())
    , m_target(CurrentVersion)
{
    QSqlQuery query;
    if (!Sql::exec(query, QStringLiteral("SELECT COUNT(*) as c FROM sqlite_master "
                                         "WHERE type='table' AND name='details'"))
            || !Sql::next(query)) {
        // Not known to lack the table, the database gets none.
        m_unreadSchema = Sql::lastError();
        return;
    }
    // An existing `details` table keeps whatever version it holds, so constructing the object
    // again does not reset a database that has been upgraded.
    if (query.value(0).toInt() != 0)
        return;
    exec(QStringLiteral("CREATE TABLE [details] ( [id] INTEGER  NOT NULL PRIMARY KEY "
                        "AUTOINCREMENT, [name] TEXT  NULL, [value] TEXT  NULL )"));
    // 5.0.0 is where the first entry of chain() starts, so a database that gets its table here
    // goes through the complete chain.
    exec(QStringLiteral("INSERT INTO `details`(id, name, value) VALUES(1, 'version', '5.0.0');"));
}

Compatibility::~Compatibility() = default;

// Lists the steps so that the target of one is the start of the next; a gap would leave upgrade()
// without a match halfway. CurrentVersion is taken from the last entry, so a step appended here
// moves the target by itself. The target text must equal what the step passes to endStep(), since
// runStep() compares the two.
QList<Compatibility::Step> Compatibility::chain()
{
    // Each step is a private member named after the version it writes.
    const auto step = [](const char *from, const char *to, void (Compatibility::*run)()) {
        return Step{QLatin1String(from), QLatin1String(to), run};
    };
    return {
        step("5.0.0", "5.0.1", &Compatibility::upgradeTo_5_0_1),
        step("5.0.1", "5.0.2", &Compatibility::upgradeTo_5_0_2),
        step("5.0.2", "5.0.3", &Compatibility::upgradeTo_5_0_3),
        step("5.0.3", "5.0.4", &Compatibility::upgradeTo_5_0_4),
        step("5.0.4", "5.0.5", &Compatibility::upgradeTo_5_0_5),
        step("5.0.5", "5.1.0", &Compatibility::upgradeTo_5_1_0),
        step("5.1.0", "5.1.1", &Compatibility::upgradeTo_5_1_1),
        step("5.1.1", "5.1.4", &Compatibility::upgradeTo_5_1_4),
        step("5.1.4", "5.2.0", &Compatibility::upgradeTo_5_2_0),
        step("5.2.0", "5.2.1", &Compatibility::upgradeTo_5_2_1),
        step("5.2.1", "5.3.0", &Compatibility::upgradeTo_5_3_0),
        step("5.3.0", "5.3.1", &Compatibility::upgradeTo_5_3_1),
        step("5.3.1", "5.4.0", &Compatibility::upgradeTo_5_4_0),
        step("5.4.0", "5.4.1", &Compatibility::upgradeTo_5_4_1),
        step("5.4.1", "5.5.0", &Compatibility::upgradeTo_5_5_0),
        step("5.5.0", "5.6.0", &Compatibility::upgradeTo_5_6_0),
        step("5.6.0", "5.6.2", &Compatibility::upgradeTo_5_6_2),
        step("5.6.2", "5.7.2", &Compatibility::upgradeTo_5_7_2),
        step("5.7.2", "5.8.3", &Compatibility::upgradeTo_5_8_3),
        step("5.8.3", "5.8.4", &Compatibility::upgradeTo_5_8_4),
        step("5.8.4", "5.9.2", &Compatibility::upgradeTo_5_9_2),
        step("5.9.2", "5.10.3", &Compatibility::upgradeTo_5_10_3),
        step("5.10.3", "5.11.2", &Compatibility::upgradeTo_5_11_2),
        step("5.11.2", "5.12.4", &Compatibility::upgradeTo_5_12_4),
        step("5.12.4", "5.12.5", &Compatibility::upgradeTo_5_12_5),
        step("5.12.5", "5.13.2", &Compatibility::upgradeTo_5_13_2),
        step("5.13.2", "5.14.5", &Compatibility::upgradeTo_5_14_5),
        step("5.14.5", "5.15.3", &Compatibility::upgradeTo_5_15_3),
        step("5.15.3", "5.16.2", &Compatibility::upgradeTo_5_16_2),
    };
}

// Drops the failure text, so an empty result can mean either that the version could not be read or
// that no version row exists. A caller that has to tell these apart needs readVersion().
QString Compatibility::version() const
{
    QString version;
    QString failure;
    readVersion(&version, &failure);
    return version;
}

// Has three outcomes: a row gives true and its value, no row gives true and an empty version, and
// an error gives false with the reason in failure. On success failure is left untouched, which
// lets upgrade() test it for emptiness instead of the return value.
bool Compatibility::readVersion(QString *version, QString *failure) const
{
    version->clear();
    QSqlQuery query;
    if (Sql::exec(query, QStringLiteral("SELECT value FROM details WHERE name='version';"))
            && Sql::next(query)) {
        *version = query.value(0).toString();
        return true;
    }
    // No row from next() can mean the end of the result or an error while reading, and this call
    // separates the two.
    if (Sql::readToEnd(query))
        return true;
    *failure = Sql::lastError();
    return false;
}

// Goes through exec(), so a step that has already failed cannot store its version. The UPDATE also
// succeeds when there is no version row to change, which is why runStep() reads the version back
// instead of relying on this call.
void Compatibility::setVersion(const QString &version)
{
    exec(QStringLiteral("UPDATE `details` SET value='%1' WHERE name='version';").arg(version));
}

// Runs one statement of a step unless an earlier one failed. Steps can therefore list their
// statements without checking results: after the first failure the remaining calls return false
// and leave the database alone. True means that the work is in place, whether done now or found
// there.
bool Compatibility::exec(const QString &sql)
{
    if (m_failed)
        return false;
    // foundAlready() answers true both for work that is already done and for a conflict it has
    // recorded as a failure, so m_failed decides which of the two is returned.
    if (foundAlready(sql, {}))
        return !m_failed;
    QSqlQuery query;
    const bool ok = query.exec(sql);
    if (!ok)
        fail(query.lastError().text(), query.lastQuery());
    m_existing.ran(sql);
    return ok;
}

// The counterpart for a query the caller has prepared and bound. The bound values are handed on
// for the comparison because the statement text holds just placeholders, which look the same for
// different rows.
bool Compatibility::exec(QSqlQuery &query)
{
    if (m_failed)
        return false;
    if (foundAlready(query.lastQuery(), query.boundValues()))
        return !m_failed;
    if (query.exec())
        return true;
    fail(query.lastError().text(), query.lastQuery());
    return false;
}

// Fetches the next row of a query within a step. False ends the caller's loop in both cases, but a
// read error is also recorded through fail(), so that a step which saw only part of its rows is
// rolled back and not taken for complete.
bool Compatibility::next(QSqlQuery &query)
{
    if (m_failed)
        return false;
    if (Sql::next(query))
        return true;
    if (!Sql::readToEnd(query))
        fail(Sql::lastError(), query.lastQuery());
    return false;
}

// Decides whether a statement still has to be executed; true means it must not be. That covers
// work already present, which counts as success, and a conflict or an unreadable definition, which
// is recorded as a failure before returning.
bool Compatibility::foundAlready(const QString &statement, const QVariantList &boundValues)
{
    const ExistingDefinition::Result found = m_existing.find(statement, boundValues);
    switch (found.found) {
    case ExistingDefinition::Found::Absent:
        return false;
    case ExistingDefinition::Found::Same:
        // A row is counted, for a step may write thousands.
        if (found.row)
            ++m_rowsFound;
        else
            qCDebug(lcHelper).noquote() << "already there:" << found.text
                                        << QLatin1Char('"') + statement + QLatin1Char('"');
        return true;
    case ExistingDefinition::Found::Different:
    case ExistingDefinition::Found::Unread:
        // Something is there that does not match the statement, or it could not be read. The step
        // stops here instead of building on a structure it does not expect, and the text found
        // becomes the error shown to the user.
        fail(found.text, statement);
        return true;
    }
    return false;
}

// Logs each error it is given but keeps just the first with its statement, because later errors
// may be mere consequences of it. The flag set here blocks exec() and next() until runStep()
// clears it for another step.
void Compatibility::fail(const QString &error, const QString &statement)
{
    qCDebug(lcHelper).noquote() << QLatin1Char('"') + error + QLatin1Char('"')
                                << QLatin1Char('"') + statement + QLatin1Char('"');
    if (m_failed)
        return;
    m_failed = true;
    m_failedError = error;
    m_failedStatement = statement;
}

// Returns true when the upgrade may go on, which includes the case of no database file to copy.
// m_backupCopy then stays empty, and reportFailedStep() leaves out the sentence about the copy.
bool Compatibility::backupDatabase()
{
    m_backupCopy.clear();
    const QString path = UserSettings::current().database();
    if (path.isEmpty() || !QFile::exists(path))
        return true;
    // An attempt that stopped before changing the file is protected by the
    // copy its first attempt took.
    const UserSettings user = UserSettings::current();
    m_backupCopy = BackupCopy::ensure(path, QStringLiteral("compatibility"),
                                      { user.userKey(), user.name() }, &m_backupFailure);
    // An empty path means that no copy was made; the reason, passed out through m_backupFailure,
    // goes into the warning that upgrade() shows.
    return !m_backupCopy.isEmpty();
}

// Returns true when the database stands at m_target, and false after telling the user why it does
// not. Committed steps remain when a later one fails, so the next run continues from there. A
// database at 5.13.2, for example, runs the steps to 5.14.5, 5.15.3 and 5.16.2; if the last one
// fails it stays at 5.15.3.
bool Compatibility::upgrade()
{
    QString current;
    // A failure from the constructor takes precedence: when it is unknown whether the `details`
    // table exists, the version is not read at all.
    QString unread = m_unreadSchema;
    if (unread.isEmpty())
        readVersion(&current, &unread);
    if (!unread.isEmpty()) {
        qCDebug(lcHelper) << "upgrade stopped: the version not read";
        Message::Request request;
        // The text contains an error message from outside this class, and plain text keeps
        // characters such as < in it from being taken as markup.
        request.textFormat = Qt::PlainText;
        request.text = QStringLiteral("Nie udało się odczytać wersji bazy danych. %1 Baza danych nie "
                                      "została zmieniona i nie zostanie otwarta.")
                               .arg(unread);
        Message::show(nullptr, request);
        return false;
    }
    // Both values are read by reportFailedStep(), so they are set before the first step: the start
    // version names the state the backup copy holds, and the count tells whether earlier steps
    // have been committed.
    m_startVersion = current;
    m_stepsDone = 0;
    // An up-to-date database leaves here, before a backup copy is made or progress is shown.
    if (current == m_target)
        return true;
    // The copy has to exist before the first step, since committed steps cannot be taken back by a
    // rollback. Without it nothing is upgraded.
    if (!backupDatabase()) {
        qCDebug(lcHelper) << "upgrade stopped: no backup copy of" << current;
        Message::warning(nullptr, QStringLiteral("Nie udało się zapisać kopii zapasowej bazy danych w "
                                                 "katalogu \"backup\". %1 Baza danych nie została "
                                                 "zaktualizowana.")
                                          .arg(m_backupFailure));
        return false;
    }
    // The whole chain takes a moment: the user sees how far it got.
    StepProgress progress(int(m_steps.size()));
    int done = 0;
    while (current != m_target) {
        progress.show(done++, QStringLiteral("Aktualizacja bazy danych z wersji %1…").arg(current));
        const Step *match = nullptr;
        // Versions are matched as exact text, not compared as numbers. A version newer than the
        // program, say 5.17.0, or an empty one from a missing row therefore finds no step and ends
        // in the message below, not in an attempt to upgrade.
        for (const Step &step : std::as_const(m_steps)) {
            if (step.from == current) {
                match = &step;
                break;
            }
        }
        // This can happen just on the first pass: afterwards current is the target of a chain
        // entry, which is either m_target or the start of the next entry. That is why the text can
        // say that no upgrade step has changed the database.
        if (!match) {
            qCDebug(lcHelper).noquote() << "upgrade stopped: unknown version"
                                        << QLatin1Char('"') + current + QLatin1Char('"');
            Message::Request request;
            request.textFormat = Qt::PlainText;
            request.text = QStringLiteral(
                    "Baza danych ma wersję „%1”, której ten program nie zna (program "
                    "prowadzi bazy danych do wersji %2). Baza danych nie została zmieniona "
                    "i nie zostanie otwarta.").arg(current, m_target);
            Message::show(nullptr, request);
            return false;
        }
        if (!runStep(*match))
            return false;
        ++m_stepsDone;
        // The version need not be read again, because runStep() returns true only after finding
        // exactly this text in the database.
        current = match->to;
    }
    return true;
}

// Runs one step as a unit: its changes and its new version are committed together or rolled back
// together. SQLite covers CREATE, DROP and ALTER by the transaction too, so a step that fails
// halfway leaves no tables or columns behind.
bool Compatibility::runStep(const Step &step)
{
    // A flag left from the constructor would make exec() skip the whole step, so the failure state
    // starts out empty for each one.
    m_failed = false;
    m_failedError.clear();
    m_failedStatement.clear();
    m_rowsFound = 0;
    // exec() tells m_existing which statements ran, and a rollback can undo them. What it has
    // noted must therefore not outlive the step, and it is told to forget both before and after.
    m_existing.forget();

    QSqlDatabase database = QSqlDatabase::database();
    if (database.transaction())
        step.run(*this);
    else
        fail(database.lastError().text(), QStringLiteral("BEGIN TRANSACTION"));
    m_existing.forget();
    if (m_rowsFound > 0) {
        qCDebug(lcHelper).noquote() << "already there:" << m_rowsFound << "rows of the step to"
                                    << QLatin1Char('"') + step.to + QLatin1Char('"');
    }

    // The version moves only with a step that did all its work.
    QString written;
    // Reading the version back catches what m_failed does not show: a step that returned early
    // without storing its version, and an UPDATE that found no version row. If the step to 5.4.0
    // gives up on its rates, written is still 5.3.1 and the step does not count as finished.
    QString unread;
    if (!m_failed && !readVersion(&written, &unread))
        fail(unread, QStringLiteral("SELECT value FROM details WHERE name='version';"));
    bool finished = !m_failed && written == step.to;
    // A failed commit is recorded like a failed statement, so it takes the same way through the
    // rollback and the message to the user.
    if (finished && !database.commit()) {
        fail(database.lastError().text(), QStringLiteral("COMMIT"));
        finished = false;
    }
    if (finished)
        return true;
    // The rollback comes before the report, so that the message saying the step's changes were
    // withdrawn is true when it appears.
    database.rollback();
    const QString from = QLatin1Char('"') + step.from + QLatin1Char('"');
    if (m_failed) {
        qCDebug(lcHelper).noquote() << "upgrade stopped: step from" << from << "failed";
        reportFailedStep(step);
    } else {
        // The step said why itself (a rate text it could not read), or
        // stored no version; it is not run again.
        qCDebug(lcHelper).noquote() << "upgrade stopped: step from" << from
                                    << "did not advance the version";
    }
    return false;
}

// Builds the message from the state the run left behind: the first error, the number of committed
// steps, the start version and the path of the copy. It is meant to be called after the rollback,
// as its wording describes the database in that state.
void Compatibility::reportFailedStep(const Step &step) const
{
    Message::Request request;
    request.textFormat = Qt::PlainText;
    // The three texts go into one arg() call, which replaces the places in a single pass; a
    // percent sign followed by a digit inside the database's error is then not taken for another
    // place.
    request.text = QStringLiteral("Aktualizacja bazy danych z wersji %1 do wersji %2 nie powiodła "
                                  "się:\n%3\n\n")
                           .arg(step.from, step.to, m_failedError);
    // With no committed step the database is as it was before. Otherwise the earlier steps stay:
    // starting from 5.14.5 and failing on the step to 5.16.2 leaves 5.15.3 in the file, while the
    // copy mentioned below is described as 5.14.5.
    if (m_stepsDone == 0) {
        request.text += QStringLiteral("Baza danych nie została zmieniona: pozostała w wersji %1 "
                                       "i nie zostanie otwarta.")
                                .arg(step.from);
    } else {
        request.text += QStringLiteral("Zmiany tego kroku zostały wycofane: baza danych pozostała "
                                       "w wersji %1, do której doprowadziły ją wcześniejsze kroki "
                                       "aktualizacji, i nie zostanie otwarta.")
                                .arg(step.from);
    }
    if (!m_backupCopy.isEmpty()) {
        const QString copy = QFileInfo(m_backupCopy).absoluteFilePath();
        request.text += QStringLiteral("\nKopia bazy danych sprzed aktualizacji (w wersji %1): „%2”.")
                                .arg(m_startVersion, QDir::toNativeSeparators(copy));
    }
    request.text += QStringLiteral("\n\nProgram można uruchomić jako inny użytkownik: po zamknięciu "
                                   "tego okna wybierz go z listy użytkowników.");
    Message::show(nullptr, request);
}

// ---------------------------------------------------------------------------
// The upgrade steps
// ---------------------------------------------------------------------------

namespace {

using NamedType = QPair<const char *, const char *>;

// Appends columns to a table, one statement each, in the order given.
void addColumns(Compatibility &compatibility, const char *table,
                std::initializer_list<NamedType> columns)
{
    // SQLite adds one column per ALTER TABLE and appends it after the existing ones, with NULL in
    // the rows already there. The order given is thus the order in the table, on which an INSERT
    // without a column list depends. Table, column and type are pasted in unquoted or between
    // backticks, so they have to be plain identifiers.
    for (const NamedType &column : columns) {
        compatibility.exec(QStringLiteral("ALTER TABLE `%1` ADD COLUMN `%2` %3 NULL;")
                                   .arg(QLatin1String(table), QLatin1String(column.first),
                                        QLatin1String(column.second)));
    }
}

void execAll(Compatibility &compatibility, const QStringList &statements)
{
    // The results need no check: once a statement fails, exec() turns down the rest of the list.
    for (const QString &statement : statements)
        compatibility.exec(statement);
}

// Stores the step's version, its last statement.
void endStep(Compatibility &compatibility, const char *version)
{
    compatibility.setVersion(QLatin1String(version));
}

// Ends a step whose rate text cannot be read: the version is not stored, so
// the driver undoes the step and stops here.
void abandonStep(const FeeRateLoad &load)
{
    // m_failed is not set here, so runStep() merely sees the old version, rolls back and stays
    // silent, and the user does not get a second message on top of this one.
    load.reportUnreadable();
}

// The separator passed for the rates of step 5.2.0; those of step 5.0.4 are read with a semicolon.
const QChar Bar = QLatin1Char('|');

} // namespace

void Compatibility::upgradeTo_5_0_1()
{
    // Leftover tables of these names are removed first, together with their rows, because a table
    // with a different definition would make the CREATE below count as a conflict. SQLite drops
    // the indexes and triggers of a table along with it, so their names become free too.
    for (const char *table : {"limits", "limit_wastes", "limit_regions", "limit_places", "limit_owners",
                              "limit_neutralization_methods", "limit_dumping_grounds"})
        exec(QStringLiteral("DROP TABLE IF EXISTS %1;").arg(QLatin1String(table)));

    exec(QStringLiteral(
            "CREATE TABLE [limits] (\n"
            "    [id] INTEGER  PRIMARY KEY AUTOINCREMENT,\n"
            "    [name] TEXT  NULL,\n"
            "    [comment] TEXT  NULL,\n"
            "    [weight] REAL  NULL,\n"
            "    [wasteType] INTEGER  NULL,\n"
            "    [industrialWasteOperationType_id] INTEGER  NULL,\n"
            "    [industrialWasteManagementType_id] INTEGER  NULL,\n"
            "    [industrialWasteDateFrom] DATE  NULL,\n"
            "    [industrialWasteDateTo] DATE  NULL,\n"
            "    [industrialWasteManagementDateFrom] DATE  NULL,\n"
            "    [industrialWasteManagementDateTo] DATE  NULL,\n"
            "    [message] BOOLEAN  DEFAULT '0'\n"
            ")"));
    // The link tables share one layout and differ in the column that points to the other table.
    // The typed ones, for regions and owners, get an additional `type` column through the third
    // place, which is otherwise filled with nothing.
    const auto linkTable = [this](const char *table, const char *column, bool typed) {
        exec(QStringLiteral("CREATE TABLE [%1] (\n"
                            "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                            "    [limit_id] INTEGER  NULL,\n"
                            "    [%2] INTEGER  NULL%3\n"
                            ")")
                     .arg(QLatin1String(table), QLatin1String(column),
                          typed ? QStringLiteral(",\n    [type] INTEGER  NULL") : QString()));
    };
    linkTable("limit_wastes", "waste_id", false);
    linkTable("limit_regions", "region_id", true);
    linkTable("limit_places", "place_id", false);
    linkTable("limit_owners", "owner_id", true);
    linkTable("limit_neutralization_methods", "neutralizationMethod_id", false);
    linkTable("limit_dumping_grounds", "dumpingGround_id", false);

    // The link tables declare no foreign keys, so this trigger is what removes a limit's rows from
    // all six of them when the limit is deleted. A further link table would need its own line
    // here.
    exec(QStringLiteral("CREATE TRIGGER [t__limits__delete] AFTER DELETE ON [limits]\n"
                        "BEGIN\n"
                        "    DELETE FROM [limit_dumping_grounds] WHERE [limit_id]=OLD.[id];\n"
                        "    DELETE FROM [limit_neutralization_methods] WHERE [limit_id]=OLD.[id];\n"
                        "    DELETE FROM [limit_owners] WHERE [limit_id]=OLD.[id];\n"
                        "    DELETE FROM [limit_places] WHERE [limit_id]=OLD.[id];\n"
                        "    DELETE FROM [limit_regions] WHERE [limit_id]=OLD.[id];\n"
                        "    DELETE FROM [limit_wastes] WHERE [limit_id]=OLD.[id];\n"
                        "END"));
    exec(QStringLiteral("CREATE INDEX [i__limits__industrialWasteManagementType_id] ON [limits] "
                        "([industrialWasteManagementType_id])"));
    exec(QStringLiteral("CREATE INDEX [i__limits__industrialWasteOperationType_id] ON [limits] "
                        "([industrialWasteOperationType_id])"));
    // With limit_id in front, this index serves a search by limit alone as well as one by limit
    // and waste.
    exec(QStringLiteral("CREATE INDEX [i__limit_wastes__limit_id_waste_id] ON [limit_wastes] "
                        "([limit_id], [waste_id])"));

    // Turns flags stored as the words true and false into 1 and 0. Other values, NULL included,
    // are left as they are, and a second run finds nothing more to change.
    for (const char *column : {"dangerous", "water", "nonselective"}) {
        exec(QStringLiteral("UPDATE wastes SET %1=1 WHERE %1='true';").arg(QLatin1String(column)));
        exec(QStringLiteral("UPDATE wastes SET %1=0 WHERE %1='false';").arg(QLatin1String(column)));
    }
    exec(QStringLiteral("UPDATE industrial_wastes SET template=1 WHERE template='true';"));
    // Rows whose template is NULL match neither statement; the step to 5.0.5 sets those to 0.
    exec(QStringLiteral("UPDATE industrial_wastes SET template=0 WHERE template='false';"));
    endStep(*this, "5.0.1");
}

void Compatibility::upgradeTo_5_0_2()
{
    addColumns(*this, "users", {{"prtrPostalCode", "TEXT"}, {"prtrPostal", "TEXT"}});
    endStep(*this, "5.0.2");
}

void Compatibility::upgradeTo_5_0_3()
{
    // An existing `trash` table is dropped with its contents, so that the CREATE does not meet a
    // different definition.
    exec(QStringLiteral("DROP TABLE IF EXISTS trash;"));
    exec(QStringLiteral("CREATE TABLE [trash] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [name] TEXT  NULL,\n"
                        "    [value] TEXT  NULL\n"
                        ")"));
    addColumns(*this, "industrial_wastes", {{"agglomeration", "INTEGER"}});
    addColumns(*this, "owners", {{"invalidClean", "BOOLEAN"}});
    endStep(*this, "5.0.3");
}

void Compatibility::upgradeTo_5_0_4()
{
    // The first of eight steps that load rates, with a last argument rising from 2012 here to 2019
    // in step 5.14.5. If the load gives up, the method leaves before endStep(), and the missing
    // version is what makes runStep() undo the statements already executed.
    FeeRateLoad rates(*this, "5.0.4", 2012);
    if (!rates.loadByWasteId(QLatin1Char(';')))
        return abandonStep(rates);
    endStep(*this, "5.0.4");
}

void Compatibility::upgradeTo_5_0_5()
{
    // IFNULL turns a missing value into 999, so the condition picks the rows with NULL, which the
    // conversion in step 5.0.1 did not reach.
    exec(QStringLiteral("UPDATE industrial_wastes SET template=0 WHERE IFNULL(template,999)=999;"));
    endStep(*this, "5.0.5");
}

// Changes no tables and just moves the version on, which keeps the chain unbroken. Removing such a
// step would strand databases that hold its version or the one before it.
void Compatibility::upgradeTo_5_1_0()
{
    endStep(*this, "5.1.0");
}

void Compatibility::upgradeTo_5_1_1()
{
    // Passes packaging=1 from a product to its direct children. The inner SELECT does not depend
    // on the row being updated and is evaluated once, so the mark goes down one level: if product
    // 10 has it, its child 20 gets it, but a child of 20 does not unless 20 had it before.
    exec(QStringLiteral("UPDATE packaging_products SET packaging=1 WHERE id IN (SELECT p1.id FROM "
                        "packaging_products p1, packaging_products p2 WHERE p1.parent_id=p2.id AND "
                        "p2.packaging=1);"));
    endStep(*this, "5.1.1");
}

void Compatibility::upgradeTo_5_1_4()
{
    endStep(*this, "5.1.4");
}

void Compatibility::upgradeTo_5_2_0()
{
    FeeRateLoad rates(*this, "5.2.0", 2013);
    if (!rates.loadByWasteId(Bar))
        return abandonStep(rates);

    exec(QStringLiteral("UPDATE packaging_operations SET name='Przywóz z zagranicy' WHERE id=2;"));
    exec(QStringLiteral("UPDATE packaging_operations SET name='Wywóz za granicę' WHERE id=3;"));
    exec(QStringLiteral("CREATE TABLE [waste_inverted_taxes] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [name] TEXT  NULL,\n"
                        "    [description] TEXT  NULL\n"
                        ")"));
    // Step 5.12.4 goes on in the same list with 8 to 14, so the two ranges have to stay adjacent
    // and must not overlap.
    execAll(*this, UpgradeRows::wasteInvertedTaxes(1, 7));
    endStep(*this, "5.2.0");
}

void Compatibility::upgradeTo_5_2_1()
{
    addColumns(*this, "industrial_wastes",
               {{"extraA", "TEXT"}, {"extraB", "BOOLEAN"}, {"extraC", "BOOLEAN"}});
    addColumns(*this, "industrial_waste_managements",
               {{"extraA", "TEXT"}, {"extraB", "BOOLEAN"}, {"extraC", "BOOLEAN"}});
    addColumns(*this, "neutralization_methods", {{"hidden", "BOOLEAN"}});
    // The new column holds NULL in the existing rows. They are set to 0 first, and the marks for
    // R14 and R15 must come afterwards or this statement would wipe them out.
    exec(QStringLiteral("UPDATE neutralization_methods SET hidden=0"));
    execAll(*this, UpgradeRows::recoveryDescriptions());
    exec(QStringLiteral("UPDATE neutralization_methods SET hidden=1 WHERE name='R14';"));
    exec(QStringLiteral("UPDATE neutralization_methods SET hidden=1 WHERE name='R15';"));
    execAll(*this, UpgradeRows::disposalDescriptions());
    endStep(*this, "5.2.1");
}

void Compatibility::upgradeTo_5_3_0()
{
    exec(QStringLiteral("DELETE FROM `packaging_wastes`;"));
    exec(QStringLiteral("UPDATE `packaging_products` SET `name`='Opakowania z drewna' "
                        "WHERE id IN (60, 610);"));
    // Children go before their parents, because this statement finds them through the parents'
    // rows. In the opposite order the inner SELECT would find nothing and the children would stay
    // behind, pointing to deleted products.
    exec(QStringLiteral("DELETE FROM `packaging_products` WHERE parent_id IN (SELECT p.id FROM "
                        "`packaging_products` p WHERE p.`index` IN (800, 1100, 1400, 2300));"));
    exec(QStringLiteral("DELETE FROM `packaging_products` WHERE `index` IN (800, 1100, 1400, 2300);"));

    exec(QStringLiteral("CREATE TABLE [packaking_needed_levels] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [name] TEXT  NULL,\n"
                        "    [pkwiu] TEXT  NULL,\n"
                        "    [year] INTEGER  NULL,\n"
                        "    [recovery] REAL  NULL,\n"
                        "    [recycling] REAL  NULL,\n"
                        "    [packaking_product_id] INTEGER  NOT NULL\n"
                        ")"));
    execAll(*this, UpgradeRows::packagingNeededLevels());
    exec(QStringLiteral("CREATE TABLE [packaking_production_prices] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [name] TEXT  NULL,\n"
                        "    [pkwiu] TEXT  NULL,\n"
                        "    [price] REAL  NULL,\n"
                        "    [packaking_product_id] INTEGER  NOT NULL\n"
                        ")"));
    execAll(*this, UpgradeRows::packagingProductionPrices());

    addColumns(*this, "packaging_wastes", {{"recoveryDuty", "REAL"}, {"recyclingDuty", "REAL"}});

    // The rows are replaced as a whole, and the ids 1 to 6 follow from the order of the list.
    // Reordering the list would therefore change what an id stands for.
    exec(QStringLiteral("DELETE FROM `packaging_waste_operations`;"));
    const char *const wasteOperations[] = {
        "Wprowadzenie na rynek", "Recykling materiału", "Pozostałe sposoby recyklingu",
        "Odzysk termiczny we współspalarniach odpadów", "Odzysk termiczny w spalarniach odpadów",
        "Pozostałe sposoby odzysku inne niż recykling"};
    int id = 0;
    for (const char *name : wasteOperations) {
        // The name goes directly between the quotes, so an entry with an apostrophe would need
        // Sql::quote() as in the later steps.
        exec(QStringLiteral("INSERT INTO `packaging_waste_operations` (`id`, `name`) VALUES (%1, '%2');")
                     .arg(++id)
                     .arg(QString::fromUtf8(name)));
    }
    exec(QStringLiteral("INSERT INTO `packaging_operations` (`id`, `name`) "
                        "VALUES (4, 'Wywóz za granicę jako opakowania produktów');"));

    exec(QStringLiteral("CREATE TABLE [invoice_payment_types] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [name] TEXT  NULL\n"
                        ")"));
    exec(QStringLiteral("INSERT INTO `invoice_payment_types` (`id`, `name`) VALUES (1, 'gotówka');"));
    exec(QStringLiteral("INSERT INTO `invoice_payment_types` (`id`, `name`) VALUES (2, 'przelew');"));
    exec(QStringLiteral("CREATE TABLE [invoice_bank_accounts] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [name] TEXT  NULL,\n"
                        "    [number] TEXT  NULL\n"
                        ")"));
    addColumns(*this, "invoices", {{"bank_account", "INTEGER"}, {"invoicePaymentType_id", "INTEGER"}});
    endStep(*this, "5.3.0");
}

void Compatibility::upgradeTo_5_3_1()
{
    exec(QStringLiteral("CREATE TABLE [sewage_targets] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [name] TEXT  NULL\n"
                        ")"));
    const char *const targets[] = {
        "",
        "1. W rolnictwie",
        "2. Do rekultywacji terenów, w tym gruntów na cele rolne",
        "3. Do dostosowania gruntów do określonych potrzeb wynikających z planów gospodarki "
        "odpadami, planów zagospodarowania przestrzennego lub decyzji o warunkach zabudowy i "
        "zagospodarowania terenu",
        "4. Do uprawy roślin przeznaczonych do produkcji kompostu",
        "5. Do uprawy roślin nieprzeznaczonych do spożycia i do produkcji pasz"};
    // Counting starts at 0, so the empty entry gets id 0 and the others get the number their name
    // begins with: "4. Do uprawy ..." is row 4. The conversion of `sewages` below relies on this
    // match.
    int id = 0;
    for (const char *name : targets) {
        exec(QStringLiteral("INSERT INTO `sewage_targets` (`id`, `name`) VALUES (%1, '%2');")
                     .arg(id++)
                     .arg(QString::fromUtf8(name)));
    }
    // CAST leaves NULL as NULL, so this statement is what gives sewages without a target the id 0
    // of the empty entry. It has to run before the conversion, which then reduces the remaining
    // texts to their leading number.
    exec(QStringLiteral("UPDATE sewages SET target=0 WHERE ifnull(target,0)=0 OR target=' ' OR "
                        "target=''"));
    // The number a target begins with, as a whole number: "2. Do ..." becomes
    // 2, not the 2.0 that "target+0" would leave in the text column.
    exec(QStringLiteral("UPDATE sewages SET target=CAST(target AS INTEGER)"));
    endStep(*this, "5.3.1");
}

void Compatibility::upgradeTo_5_4_0()
{
    FeeRateLoad rates(*this, "5.4.0", 2014);
    // From this step on the rates are loaded by waste code; the two earlier loads went by waste id
    // and had to be given a separator.
    if (!rates.loadByWasteCode())
        return abandonStep(rates);
    endStep(*this, "5.4.0");
}

void Compatibility::upgradeTo_5_4_1()
{
    addColumns(*this, "neutralization_methods", {{"comment", "TEXT"}});
    exec(QStringLiteral("UPDATE neutralization_methods SET comment='Od 23.01.2013 r. archiwalny proces "
                        "odzysku' WHERE id IN (14,30)"));
    endStep(*this, "5.4.1");
}

void Compatibility::upgradeTo_5_5_0()
{
    addColumns(*this, "invoices", {{"comment", "TEXT"}});
    exec(QStringLiteral("CREATE TABLE [installation_which_produces_wastes] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [name] TEXT  NULL\n"
                        ")"));
    exec(QStringLiteral("INSERT INTO `installation_which_produces_wastes` (`id`, `name`) "
                        "VALUES (1, 'Poza instalacją');"));
    addColumns(*this, "industrial_wastes", {{"installationWhichProducesWastes_id", "INTEGER"}});
    // Deleting an installation clears the reference in the wastes that name it and keeps the
    // wastes themselves. No foreign key does this, so the trigger has to exist as long as the
    // column does.
    exec(QStringLiteral("CREATE TRIGGER [t__installation_which_produces_wastes__delete] AFTER DELETE "
                        "ON [installation_which_produces_wastes]\n"
                        "BEGIN\n"
                        "    UPDATE industrial_wastes SET installationWhichProducesWastes_id=null "
                        "WHERE installationWhichProducesWastes_id=OLD.id;\n"
                        "END"));
    endStep(*this, "5.5.0");
}

void Compatibility::upgradeTo_5_6_0()
{
    addColumns(*this, "owners", {{"placeStreet", "TEXT"}, {"placeCity", "TEXT"}, {"placeCode", "TEXT"}});
    addColumns(*this, "industrial_waste_managements",
               {{"extraD", "BOOLEAN"}, {"extraE", "BOOLEAN"}, {"extraF", "BOOLEAN"}});

    // The parent is the id of a row in `wastes`, not a code, so these entries depend on the ids
    // the catalogue already has.
    struct NewWaste
    {
        int parent;
        const char *code;
        const char *name;
    };
    const NewWaste newWastes[] = {
        {923, "010310", "Czerwony szlam powstający przy produkcji tlenku glinu zawierający substancje "
                        "stwarzające zagrożenie inny niż odpady wymienione w 01 03 07"},
        {1014, "160307", "Rtęć metaliczna"},
        {1041, "190308", "Częściowo stabilizowana rtęć"}};
    for (const NewWaste &waste : newWastes) {
        const QString name = QString::fromUtf8(waste.name);
        // The helper column repeats code and name, as in "160307 Rtęć metaliczna". Places 3 and 4
        // have no quotes around them because Sql::quote() supplies them, while the code, made of
        // digits alone, stands between quotes written here.
        exec(QStringLiteral("INSERT INTO `wastes`(`parent_id`, `code`, `index`, `name`, `helper`, "
                            "`dangerous`, `water`, `nonselective`) VALUES(%1, '%2', 0, %3, %4, 1, 0, 0);")
                     .arg(QString::number(waste.parent), QLatin1String(waste.code), Sql::quote(name),
                          Sql::quote(QLatin1String(waste.code) + QLatin1Char(' ') + name)));
    }

    // The old names have to be noted before the loop below overwrites them. The three wastes
    // inserted above are in the table by now, so their oldName equals the name they were given.
    addColumns(*this, "wastes", {{"oldName", "TEXT"}});
    // Only the names the catalogue had before this step: a database that
    // took the step before keeps the names it noted then.
    exec(QStringLiteral("UPDATE `wastes` SET `oldName`=`name` WHERE `oldName` IS NULL;"));
    // This loop changes the name alone; step 5.8.3 goes through the same list again and rebuilds
    // the helper text from it.
    for (const auto &renamed : UpgradeRows::renamedWastes()) {
        exec(QStringLiteral("UPDATE `wastes` SET `name`=%1 WHERE `code`=%2;")
                     .arg(Sql::quote(renamed.second), Sql::quote(renamed.first)));
    }

    // The load goes by waste code and comes after the INSERTs above, so the three new codes are
    // already in `wastes` when it starts.
    FeeRateLoad rates(*this, "5.6.0", 2015);
    if (!rates.loadByWasteCode())
        return abandonStep(rates);
    endStep(*this, "5.6.0");
}

void Compatibility::upgradeTo_5_6_2()
{
    // Without a column list the statement depends on the table having exactly two columns, in this
    // order.
    exec(QStringLiteral("INSERT INTO `contract_payment_types` VALUES (5, 'zapłaci');"));
    endStep(*this, "5.6.2");
}

void Compatibility::upgradeTo_5_7_2()
{
    addColumns(*this, "users", {{"baseNumber1", "TEXT"}});
    addColumns(*this, "owners", {{"ownerNumber", "TEXT"}});
    endStep(*this, "5.7.2");
}

void Compatibility::upgradeTo_5_8_3()
{
    addColumns(*this, "users", {{"iscommunal", "TEXT"}});
    // Catches up on the names changed in step 5.6.0 by writing code, space and new name into
    // helper, the same form that step used for its new wastes.
    for (const auto &renamed : UpgradeRows::renamedWastes()) {
        exec(QStringLiteral("UPDATE `wastes` SET `helper`=%1 WHERE `code`=%2;")
                     .arg(Sql::quote(renamed.first + QLatin1Char(' ') + renamed.second),
                          Sql::quote(renamed.first)));
    }

    FeeRateLoad rates(*this, "5.8.3", 2016);
    if (!rates.loadByWasteCode())
        return abandonStep(rates);
    endStep(*this, "5.8.3");
}

void Compatibility::upgradeTo_5_8_4()
{
    endStep(*this, "5.8.4");
}

void Compatibility::upgradeTo_5_9_2()
{
    addColumns(*this, "wastes", {{"favorite", "INTEGER"}});
    exec(QStringLiteral("CREATE TABLE [favorite_name] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [name] TEXT  NULL\n"
                        ")"));
    // The ids are written out because 0 is wanted for the empty name, and SQLite's automatic
    // numbering would begin at 1.
    exec(QStringLiteral("INSERT INTO `favorite_name` (`id`, `name`) VALUES (0, '');"));
    exec(QStringLiteral("INSERT INTO `favorite_name` (`id`, `name`) VALUES (1, 'TAK');"));

    addColumns(*this, "corrections", {{"DweightA", "REAL"}, {"DweightB", "REAL"}});

    exec(QStringLiteral("CREATE TABLE [storage_purpose_types] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [name] TEXT  NULL,\n"
                        "    [comment] TEXT  NULL,\n"
                        "    [order] INTEGER  NULL\n"
                        ")"));
    const QPair<const char *, const char *> purposes[] = {
        {"Wstępne magazynowanie przez wytwórcę", ""},
        {"Tymczasowe magazynowanie przez prowadzącego zbieranie", ""},
        {"Magazynowanie odpadów przez prowadzącego przetwarzanie odpadów", ""},
        {"R", "Należy wybrać w przypadku przeznaczenia odpadów do odzysku"},
        {"D", "Należy wybrać w przypadku przeznaczenia odpadów do unieszkodliwiania"},
        {"-", "Należy wybrać, w przypadku gdy cel magazynowania ma nie być podawany w dokumentach "
              "sprawozdawczych"}};
    // The ids run from 10 to 15 in list order, so "R" is 13, "D" is 14 and "-" is 15. Inserting an
    // entry in the middle would shift the ones after it.
    int id = 10;
    for (const auto &purpose : purposes) {
        // The first place occurs twice, so id and order start out with the same number. That
        // number is made a string so that the three values fit one arg() call, which does not look
        // for places inside the inserted texts.
        exec(QStringLiteral("INSERT INTO `storage_purpose_types` (`id`, `name`, `comment`, `order`) "
                            "VALUES (%1, %2, %3, %1);")
                     .arg(QString::number(id++), Sql::quote(QString::fromUtf8(purpose.first)),
                          Sql::quote(QString::fromUtf8(purpose.second))));
    }

    addColumns(*this, "industrial_waste_managements", {{"storagepurposeid", "INTEGER"}});
    addColumns(*this, "industrial_wastes", {{"storagepurposeid", "INTEGER"}});
    addColumns(*this, "corrections", {{"storagepurposeid", "INTEGER"}});

    // The nine values have to match the table's columns in number and order. The last two fall on
    // hidden and comment, which steps 5.2.1 and 5.4.1 appended; a column added to this table by an
    // earlier step would make the INSERT fail.
    exec(QStringLiteral("INSERT INTO `neutralization_methods` VALUES (99, '-', 'Wybór oznacza brak "
                        "przypisanej metody', 500, '', '', '', '', '');"));
    endStep(*this, "5.9.2");
}

void Compatibility::upgradeTo_5_10_3()
{
    FeeRateLoad rates(*this, "5.10.3", 2017);
    if (!rates.loadByWasteCode())
        return abandonStep(rates);

    exec(QStringLiteral("CREATE TABLE [wastes_eu] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [code] TEXT  NULL,\n"
                        "    [name] TEXT  NULL\n"
                        ")"));
    execAll(*this, UpgradeRows::wastesEu());
    endStep(*this, "5.10.3");
}

void Compatibility::upgradeTo_5_11_2()
{
    addColumns(*this, "wastes",
               {{"baseProduction", "BOOLEAN"}, {"basePicking", "BOOLEAN"}, {"baseRecycling", "BOOLEAN"},
                {"baseDisposal", "BOOLEAN"}, {"baseCommunal", "BOOLEAN"}});
    endStep(*this, "5.11.2");
}

void Compatibility::upgradeTo_5_12_4()
{
    FeeRateLoad rates(*this, "5.12.4", 2018);
    if (!rates.loadByWasteCode())
        return abandonStep(rates);

    exec(QStringLiteral("CREATE TABLE [wastes_fiz] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [name] TEXT  NULL,\n"
                        "    [proces] TEXT  NULL,\n"
                        "    [metod] TEXT  NULL,\n"
                        "    [storage] TEXT  NULL,\n"
                        "    [quantity] TEXT  NULL\n"
                        ")"));
    execAll(*this, UpgradeRows::wastesFiz());
    // Continues the list that step 5.2.0 began with 1 to 7. The UPDATE after it does not touch the
    // new rows but rewrites row 7, which that earlier step inserted.
    execAll(*this, UpgradeRows::wasteInvertedTaxes(8, 14));
    exec(QStringLiteral("UPDATE waste_inverted_taxes SET description='Surowce wtórne z gumy',"
                        "name='38.32.34.0'  WHERE id='7';"));
    endStep(*this, "5.12.4");
}

void Compatibility::upgradeTo_5_12_5()
{
    const char *const groups[] = {
        "Sprzęt działający na zasadzie wymiany temperatury",
        "Ekrany, monitory i sprzęt zawierający ekrany o powierzchni większej niż 100 cm2",
        "Lampy",
        "Sprzęt wielkogabarytowy, którego którykolwiek z zewnętrznych wymiarów przekracza 50 cm",
        "Sprzęt małogabarytowy, którego żaden z zewnętrznych wymiarów nie przekracza 50 cm",
        "Małogabarytowy sprzęt informatyczny i telekomunikacyjny, którego żaden z zewnętrznych "
        "wymiarów nie przekracza 50 cm"};
    int index = 0;
    for (const char *name : groups) {
        ++index;
        // The row number is 109 plus the position, so the six groups get 110 to 115, and the
        // position itself goes into the last column: "Lampy", third in the list, becomes '112'
        // with '3' at the end. The values are positional, which ties them to a table of five
        // columns.
        exec(QStringLiteral("INSERT INTO `electronic_products` VALUES ('%1',%2,NULL,NULL,'%3');")
                     .arg(QString::number(109 + index), Sql::quote(QString::fromUtf8(name)),
                          QString::number(index)));
    }
    endStep(*this, "5.12.5");
}

void Compatibility::upgradeTo_5_13_2()
{
    exec(QStringLiteral("CREATE TABLE [industrial_waste_operation_types1] (\n"
                        "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
                        "    [name] TEXT  NULL\n"
                        ")"));
    // The ids 2, 5 and 6 are given explicitly, as automatic numbering would produce 1, 2 and 3.
    // SQLite turns the quoted numbers into integers because id is the integer primary key.
    exec(QStringLiteral("INSERT INTO `industrial_waste_operation_types1` "
                        "VALUES ('2','Przyjęcie odpadów');"));
    exec(QStringLiteral("INSERT INTO `industrial_waste_operation_types1` "
                        "VALUES ('5','Wytworzenie odpadów');"));
    exec(QStringLiteral("INSERT INTO `industrial_waste_operation_types1` "
                        "VALUES ('6','Odpady z magazynu');"));
    addColumns(*this, "owners", {{"email", "TEXT"}});
    addColumns(*this, "invoices", {{"dealerNumber", "TEXT"}, {"buyerNumber", "TEXT"}});
    endStep(*this, "5.13.2");
}

void Compatibility::upgradeTo_5_14_5()
{
    // The last of the rate loads. If it gives up, the database stays at 5.13.2, and the next start
    // tries this step again.
    FeeRateLoad rates(*this, "5.14.5", 2019);
    if (!rates.loadByWasteCode())
        return abandonStep(rates);
    endStep(*this, "5.14.5");
}

void Compatibility::upgradeTo_5_15_3()
{
    addColumns(*this, "industrial_waste_managements", {{"commentk", "TEXT"}});
    addColumns(*this, "industrial_wastes", {{"commentkk", "TEXT"}});
    endStep(*this, "5.15.3");
}

void Compatibility::upgradeTo_5_16_2()
{
    addColumns(*this, "industrial_waste_managements",
               {{"time", "TEXT"}, {"timeT", "TEXT"}, {"timeTP", "TEXT"}, {"dateT", "DATE"},
                {"dateTP", "DATE"}, {"personT", "TEXT"}});
    addColumns(*this, "owners",
               {{"bdoPlaceName", "TEXT"}, {"bdoPlaceNumber", "TEXT"}, {"taxpayerNumberEu", "TEXT"}});
    addColumns(*this, "users",
               {{"bdoPlaceName", "TEXT"}, {"bdoPlaceNumber", "TEXT"}, {"baseNipEu", "TEXT"},
                {"bdoPlaceAditional", "TEXT"}, {"linniowy", "TEXT"}});
    // As the last step of the chain this one stores the text that CurrentVersion holds. When
    // another step follows, this one stays as it is, since databases at 5.15.3 still have to pass
    // through it.
    endStep(*this, "5.16.2");
}
