/*
 * Runs the upgrade chain on databases in which part of a step is already present. Changes already
 * made must lead to the same schema and rows as a plain upgrade, while a clashing definition must
 * stop the upgrade and leave the file byte for byte as it was. The set-up walks the chain once and
 * saves a copy of the file at each version reached; the tests load such a copy, alter it and call
 * Compatibility::upgrade(). They share the default connection and one file path, so the connection
 * is closed before that file is copied, hashed or replaced.
 */
#include "compatibility/Compatibility.h"

#include "UpgradeFixtures.h"
#include "UserSettings.h"

#include "MessageAnswers.h"
#include "TestMain.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

// The oldest steps begin before the template's version: their databases are
// made from the template turned into a file of the oldest version.
const QStringList OldestFroms{QStringLiteral("5.0.0"), QStringLiteral("5.0.1"), QStringLiteral("5.0.2")};

// Names the family of snapshots a step is tested on: "5.0.1" gives "oldest", "5.0.3" gives
// "template". Both initTestCase() and everyStep() go by it, so a snapshot is looked for under the
// name it was saved with.
QString baseOf(const QString &from)
{
    return OldestFroms.contains(from) ? QStringLiteral("oldest") : QStringLiteral("template");
}

// Executes one statement on the default connection; on failure it logs the error with the
// statement, since the QVERIFY around the call shows only the expression.
bool run(const QString &sql)
{
    QSqlQuery query;
    if (query.exec(sql))
        return true;
    qWarning().noquote() << query.lastError().text() << sql;
    return false;
}

// Returns one line per row, with the columns joined by '|' in the order the statement gives them.
// A failed query comes back as a single line starting with "failed: ", so the error text turns up
// in the comparison.
QStringList rows(const QString &sql)
{
    QStringList lines;
    QSqlQuery query;
    if (!query.exec(sql)) {
        lines << QStringLiteral("failed: ") + query.lastError().text();
        return lines;
    }
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i) {
            const QVariant value = query.value(i);
            // A null and an empty string both print as nothing, so null gets a mark of its own to
            // keep the two apart when rows are compared.
            values << (value.isNull() ? QStringLiteral("<null>") : value.toString());
        }
        lines << values.join(QLatin1Char('|'));
    }
    return lines;
}

// The schema and every table's rows of the default connection.
QMap<QString, QStringList> contents()
{
    QMap<QString, QStringList> found;
    // The schema is stored under its own table's name, so it is compared like any other entry. The
    // sort makes the order in which objects were created irrelevant.
    found.insert(QStringLiteral("sqlite_master"),
                 rows(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                     "ORDER BY type, name")));
    for (const QString &table : rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' "
                                                     "ORDER BY name"))) {
        // Rows are read in rowid order, so two databases agree only if their rows have the same
        // order as well as the same values. SQLite lists sqlite_sequence as a table, so
        // AUTOINCREMENT counters take part where it exists.
        found.insert(table, rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table)));
    }
    return found;
}

// Hashes the whole file and returns the digest as hex, or an empty array when the file can't be
// opened. Callers close the connection to the database file first, so that the hash covers a
// finished file.
QByteArray sha1(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&file);
    return hash.result().toHex();
}

} // namespace

// Every upgrade step applied to a database as it was before the step, to one
// that holds the step's changes already while its version row stays behind
// (a program stopped between the two), and to one that holds something the
// step adds under the same name but defined otherwise.
class tst_RepeatedSteps : public QObject
{
    Q_OBJECT

private slots:
    // Builds the snapshots that load() uses later. It starts from the oldest version and replaces
    // the file with the template when the walk reaches the step from 5.0.3. The last step of the
    // oldest family saves its result under "oldest", the template is saved under "template", and
    // so one version can have a snapshot in each family.
    void initTestCase()
    {
        QVERIFY(m_data.isValid());
        QVERIFY(m_snapshots.isValid());
        QVERIFY(UpgradeFixtures::useTemplate(m_data.path()));
        m_path = QFileInfo(UserSettings::current().database()).absoluteFilePath();

        // A file at every version, step by step, as the program leaves it.
        QVERIFY(UpgradeFixtures::makeOldestVersion());
        { Compatibility compatibility; }
        QVERIFY(save(QStringLiteral("oldest"), QStringLiteral("5.0.0")));
        for (const Compatibility::Step &step : Compatibility::chain()) {
            if (step.from == QLatin1String("5.0.3")) {
                QVERIFY(UpgradeFixtures::useTemplate(m_data.path()));
                QVERIFY(save(QStringLiteral("template"), step.from));
            }
            runOneStep(step);
            // The result is filed under the family of the step's from-version, because everyStep()
            // loads both the from and the to snapshot of a step with the same base.
            QVERIFY(save(baseOf(step.from), step.to));
        }
    }

    // The connection must let go of the file before the temporary directories are removed along
    // with the test object.
    void cleanupTestCase() { QSqlDatabase::database().close(); }

    // Makes one row per step of the chain. A step without an entry in the map gets two empty
    // lists, and everyStep() then ends after its second part.
    void everyStep_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Statements that leave a different definition of something the
        // step adds, and two texts of the refusal naming both definitions.
        QTest::addColumn<QStringList>("different");
        QTest::addColumn<QStringList>("named");

        // The key must be spelled exactly like the step's from-version, as it is looked up with
        // step.from below.
        QMap<QString, QPair<QStringList, QStringList>> differences;
        // Describes a clash over one column. For 5.0.1 it adds users.prtrPostalCode as INTEGER and
        // expects the refusal to quote „prtrPostalCode INTEGER” and „prtrPostalCode TEXT”. The
        // definition found in the file comes first, because everyStep() also looks for the first
        // text in the debug output.
        const auto column = [&differences](const char *from, const char *table, const char *name,
                                           const char *theirs, const char *ours) {
            differences.insert(QLatin1String(from),
                               {{QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                         .arg(QLatin1String(table), QLatin1String(name), QLatin1String(theirs))},
                                {QStringLiteral("„%1 %2”").arg(QLatin1String(name), QLatin1String(theirs)),
                                 QStringLiteral("„%1 %2”").arg(QLatin1String(name), QLatin1String(ours))}});
        };
        // Takes the statements and the expected texts as they are, for clashes over tables,
        // indexes, triggers and rows. Here too the first text must be the one that describes what
        // the file already holds.
        const auto other = [&differences](const char *from, const QStringList &statements,
                                          const QStringList &named) {
            differences.insert(QLatin1String(from), {statements, named});
        };
        // An index of the limit tables' name on another table outlives their
        // drop.
        other("5.0.0", {"CREATE INDEX i__limits__industrialWasteOperationType_id ON wastes (code)"},
              {"ON wastes (code)", "ON [limits] ([industrialWasteOperationType_id])"});
        column("5.0.1", "users", "prtrPostalCode", "INTEGER", "TEXT");
        column("5.0.2", "industrial_wastes", "agglomeration", "TEXT", "INTEGER");
        other("5.1.4", {"CREATE TABLE waste_inverted_taxes (id INTEGER PRIMARY KEY, name TEXT)"},
              {"„id INTEGER PRIMARY KEY, name TEXT”",
               "„id INTEGER PRIMARY KEY NOT NULL, name TEXT, description TEXT”"});
        column("5.2.0", "neutralization_methods", "hidden", "INTEGER DEFAULT 0", "BOOLEAN");
        // Both expected texts quote row values, so the clash is meant to come at the row with key
        // 1 and not at the table, which therefore has to match the step's own definition.
        other("5.2.1",
              {"CREATE TABLE [invoice_payment_types] ([id] INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
               "[name] TEXT NULL)",
               "INSERT INTO invoice_payment_types VALUES (1, 'karta')"},
              {"(1, 'karta')", "(1, 'gotówka')"});
        other("5.3.0", {"CREATE TABLE sewage_targets (id INTEGER PRIMARY KEY, name TEXT, code TEXT)"},
              {"name TEXT, code TEXT”", "name TEXT”"});
        column("5.4.0", "neutralization_methods", "comment", "INTEGER", "TEXT");
        // The expected texts concern only the trigger: deleting against updating the industrial
        // wastes. The table, its row and the added column have to pass as already done, or the
        // upgrade would stop before it reached the trigger.
        other("5.4.1",
              {"CREATE TABLE [installation_which_produces_wastes] (\n"
               "    [id] INTEGER  NOT NULL PRIMARY KEY AUTOINCREMENT,\n"
               "    [name] TEXT  NULL\n)",
               "INSERT INTO installation_which_produces_wastes VALUES (1, 'Poza instalacją')",
               "ALTER TABLE industrial_wastes ADD COLUMN installationWhichProducesWastes_id INTEGER",
               "CREATE TRIGGER t__installation_which_produces_wastes__delete AFTER DELETE ON "
               "installation_which_produces_wastes BEGIN DELETE FROM industrial_wastes WHERE "
               "installationWhichProducesWastes_id=OLD.id; END"},
              {"BEGIN DELETE FROM industrial_wastes", "UPDATE industrial_wastes SET"});
        column("5.5.0", "owners", "placeCity", "INTEGER", "TEXT");
        other("5.6.0", {"INSERT INTO contract_payment_types VALUES (5, 'przelew')"},
              {"(5, 'przelew')", "(5, 'zapłaci')"});
        column("5.6.2", "owners", "ownerNumber", "INTEGER", "TEXT");
        column("5.7.2", "users", "iscommunal", "BOOLEAN", "TEXT");
        // The texts end after the name because the quoted row goes on with further columns.
        other("5.8.4", {"INSERT INTO neutralization_methods(id, name) VALUES (99, 'R99')"},
              {"(99, 'R99',", "(99, '-',"});
        other("5.9.2", {"CREATE TABLE wastes_eu (id INTEGER PRIMARY KEY, code TEXT, name TEXT)"},
              {"„id INTEGER PRIMARY KEY, code TEXT", "„id INTEGER PRIMARY KEY NOT NULL, code TEXT"});
        column("5.10.3", "wastes", "basePicking", "TEXT", "BOOLEAN");
        other("5.11.2", {"CREATE TABLE wastes_fiz (id INTEGER PRIMARY KEY, name TEXT)"},
              {"„id INTEGER PRIMARY KEY, name TEXT”", "name TEXT, proces TEXT"});
        other("5.12.4", {"INSERT INTO electronic_products(id, name) VALUES (112, 'Lampy LED')"},
              {"'Lampy LED'", "'Lampy'"});
        column("5.12.5", "invoices", "buyerNumber", "INTEGER", "TEXT");
        column("5.14.5", "industrial_wastes", "commentkk", "INTEGER", "TEXT");
        column("5.15.3", "industrial_waste_managements", "time", "INTEGER", "TEXT");

        for (const Compatibility::Step &step : Compatibility::chain()) {
            const auto difference = differences.value(step.from);
            QTest::newRow(qPrintable(step.from + QStringLiteral(" to ") + step.to))
                    << step.from << step.to << difference.first << difference.second;
        }
    }

    // Tests one step in three parts, each starting from a freshly loaded snapshot: a plain upgrade
    // as the reference, an upgrade that meets the step's changes already made, and an upgrade that
    // meets a clashing definition.
    void everyStep()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, different);
        QFETCH(QStringList, named);
        const QString base = baseOf(from);

        // Before the step.
        QVERIFY(load(base, from));
        upgradeToCurrent();
        const QMap<QString, QStringList> upgraded = contents();

        // The step's changes are there, its version is not.
        QVERIFY(load(base, to));
        // Only the version row goes back, so the driver runs the step again over its own results.
        QVERIFY(run(QStringLiteral("UPDATE details SET value='%1' WHERE name='version'").arg(from)));
        upgradeToCurrent();
        const QMap<QString, QStringList> repeated = contents();
        // The loop below goes through the tables of the plain upgrade only; comparing the keys
        // first catches a table that just the repeated run has.
        QCOMPARE(repeated.keys(), upgraded.keys());
        for (auto table = upgraded.cbegin(); table != upgraded.cend(); ++table) {
            // The difference is tested before QCOMPARE so that the table's name can be logged
            // ahead of the failure.
            if (repeated.value(table.key()) != table.value()) {
                qWarning().noquote() << "differs:" << table.key();
                QCOMPARE(repeated.value(table.key()), table.value());
            }
        }

        if (different.isEmpty())
            return; // the step adds nothing a name could stand for

        // Something of the same name, defined otherwise.
        QVERIFY(load(base, from));
        for (const QString &statement : std::as_const(different))
            QVERIFY(run(statement));
        // The hash is taken with the connection closed and after the clashing statements, so it
        // describes exactly the file that the upgrade will be given.
        QSqlDatabase::database().close();
        const QByteArray before = sha1(m_path);
        QVERIFY(QSqlDatabase::database().open());
        MessageAnswers answers;
        QString copy;
        {
            Compatibility compatibility;
            // An expected message that never arrives fails the test, so these lines are checks
            // too. The text is escaped because definitions contain characters such as the
            // parentheses in "ON wastes (code)", which a pattern would read as a group.
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(named.first())));
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("upgrade stopped")));
            QVERIFY(!compatibility.upgrade());
            // The refused step is the first one run here, so the stored version must still be the
            // one the file was loaded with.
            QCOMPARE(compatibility.version(), from);
            copy = QFileInfo(compatibility.backupCopy()).absoluteFilePath();
        }
        QSqlDatabase::database().close();
        // Equal hashes ask for more than equal rows: the refused step may not have left even a
        // changed page in the file.
        QCOMPARE(sha1(m_path), before);
        QVERIFY(!QFileInfo::exists(m_path + QStringLiteral("-journal")));
        QVERIFY(QSqlDatabase::database().open());

        QCOMPARE(answers.asked().size(), 1);
        const QString text = answers.texts().first();
        QVERIFY2(text.startsWith(QStringLiteral("Aktualizacja bazy danych z wersji %1 do wersji %2 nie "
                                                "powiodła się:\n").arg(from, to)),
                 qPrintable(text));
        for (const QString &name : std::as_const(named))
            QVERIFY2(text.contains(name), qPrintable(name + QStringLiteral(" in ") + text));
        QVERIFY2(text.contains(QStringLiteral("Baza danych nie została zmieniona")), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(copy)), qPrintable(text));
        // The backup has to match the file as it was before the upgrade, including the clashing
        // definition added by the test.
        QCOMPARE(sha1(copy), before);
        QVERIFY2(text.contains(QStringLiteral("jako inny użytkownik")), qPrintable(text));
    }

    // The database the issue describes: the current schema under a version
    // row of the last step's from-version.
    void aCurrentSchemaUnderAnOlderVersionRowOpens()
    {
        const Compatibility::Step last = Compatibility::chain().last();
        QVERIFY(load(QStringLiteral("template"), last.to));
        const QMap<QString, QStringList> current = contents();
        QVERIFY(run(QStringLiteral("UPDATE details SET value='%1' WHERE name='version'").arg(last.from)));
        upgradeToCurrent();
        // The comparison covers the details table as well, so the version row must be back at its
        // last value and no catalogue row may have been added twice.
        QCOMPARE(contents(), current);
    }

    // A later step that fails reports the copy of the file as it was when
    // the upgrade began, and that the earlier steps stay.
    void aFailureAfterFinishedStepsSaysWhatStays()
    {
        QVERIFY(load(QStringLiteral("template"), QStringLiteral("5.14.5")));
        // The snapshot is at 5.14.5 and the version row then goes back to 5.13.2. The step to
        // 5.14.5 thus meets its own changes and passes, the upgrade goes on to 5.15.3, and the
        // step from there stops at the column that it defines as TEXT.
        QVERIFY(run(QStringLiteral("ALTER TABLE industrial_waste_managements ADD COLUMN time INTEGER")));
        QVERIFY(run(QStringLiteral("UPDATE details SET value='5.13.2' WHERE name='version'")));
        MessageAnswers answers;
        Compatibility compatibility;
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("time INTEGER")));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("upgrade stopped")));
        QVERIFY(!compatibility.upgrade());
        QCOMPARE(compatibility.version(), QStringLiteral("5.15.3"));
        QCOMPARE(answers.asked().size(), 1);
        const QString text = answers.texts().first();
        QVERIFY2(text.contains(QStringLiteral("pozostała w wersji 5.15.3, do której doprowadziły ją "
                                              "wcześniejsze kroki")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("sprzed aktualizacji (w wersji 5.13.2)")), qPrintable(text));
    }

private:
    // Gives for example "template_5.14.5.db". Both save() and load() build the name here.
    static QString snapshotName(const QString &base, const QString &version)
    {
        return base + QLatin1Char('_') + version + QStringLiteral(".db");
    }

    // Copies the database file into the snapshots. The old target is removed first, since
    // QFile::copy() does not overwrite. The connection is opened again even when the copy fails,
    // and the result is true only if both worked.
    bool save(const QString &base, const QString &version)
    {
        QSqlDatabase::database().close();
        const QString target = m_snapshots.filePath(snapshotName(base, version));
        QFile::remove(target);
        const bool copied = QFile::copy(m_path, target);
        return QSqlDatabase::database().open() && copied;
    }

    // Puts a snapshot in the place of the database and empties the backup folder, so that copies
    // from an earlier run can't be mistaken for new ones. If the snapshot can't be copied, it
    // returns false with the connection still closed.
    bool load(const QString &base, const QString &version)
    {
        QSqlDatabase::database().close();
        QDir(QStringLiteral("backup")).removeRecursively();
        QDir().mkpath(QStringLiteral("backup"));
        QFile::remove(m_path);
        if (!QFile::copy(m_snapshots.filePath(snapshotName(base, version)), m_path))
            return false;
        // QFile::copy() carries the permissions over too; the upgrade needs a file it can write
        // to.
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return QSqlDatabase::database().open();
    }

    // Runs one step of the chain in a transaction of its own.
    static void runOneStep(const Compatibility::Step &step)
    {
        MessageAnswers answers;
        Compatibility compatibility;
        // The stored version must be where the step begins, so a gap between two links of the
        // chain shows up here.
        QCOMPARE(compatibility.version(), step.from);
        QVERIFY(QSqlDatabase::database().transaction());
        step.run(compatibility);
        // A step returns no result of its own; failed() tells whether a statement went wrong, and
        // it is asked before the commit.
        QVERIFY2(!compatibility.failed(), qPrintable(step.to));
        QVERIFY(QSqlDatabase::database().commit());
        QCOMPARE(compatibility.version(), step.to);
        QCOMPARE(answers.texts(), QStringList());
    }

    // Upgrades without a word to the user and leaves no transaction open.
    static void upgradeToCurrent()
    {
        MessageAnswers answers;
        {
            Compatibility compatibility;
            QVERIFY(compatibility.upgrade());
        }
        QCOMPARE(answers.texts(), QStringList());
        // SQLite refuses to begin a transaction inside another one, so a successful begin shows
        // that the upgrade left none open. The rollback then ends this trial.
        QVERIFY(QSqlDatabase::database().transaction());
        QVERIFY(QSqlDatabase::database().rollback());
        QCOMPARE(Compatibility().version(), Compatibility::CurrentVersion);
    }

    QTemporaryDir m_data;
    QTemporaryDir m_snapshots;
    // Absolute path of the database file, set once in initTestCase(); save() and load() copy from
    // and to it.
    QString m_path;
};

VESTRANO_TEST_MAIN(tst_RepeatedSteps)
#include "tst_repeatedsteps.moc"
