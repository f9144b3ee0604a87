#pragma once

#include "ExistingDefinition.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QSqlQuery;

// Keeps the schema of the current user's database (the default connection)
// current: reads the version stored in table `details` and runs the upgrade
// steps of the chain one by one, after taking a copy of the database file.
// Each step runs in one transaction that is committed only when all its
// statements succeeded and it stored its version; the first failing
// statement ends the step, undoes it and stops the upgrade there. A statement
// that adds what the database holds already, as the statement defines it (a
// step done before whose version was not stored), counts as done; one that
// meets a different definition of the same name fails the step.
class Compatibility : public QObject
{
    Q_OBJECT

public:
    // One link of the upgrade chain: applied only to a database whose stored
    // version equals `from`; it stores `to` when it has done its work.
    struct Step
    {
        QString from;
        QString to;
        std::function<void(Compatibility &)> run;
    };

    // The version every database is brought up to: the one the last step of
    // the chain writes. How to change the schema: SCHEMA-CHANGES.md.
    static const QString CurrentVersion;

    // Makes sure the database has table `details`; a database without it is
    // taken to be of version "5.0.0".
    explicit Compatibility(QObject *parent = nullptr);
    ~Compatibility() override;

    // The schema version stored in the database, or an empty text (also
    // when it could not be read).
    QString version() const;
    // Stores the schema version; only the program's own version literals.
    void setVersion(const QString &version);
    // Runs one statement of the running step. A failure goes to the debug
    // log and fails the step; once the step has failed, nothing more runs.
    // What the statement adds is looked for first (ExistingDefinition): when
    // it is there as the statement defines it, the statement is not run and
    // counts as done; when something of that name is defined otherwise, the
    // step fails naming both. True when the statement ran and succeeded or
    // counts as done.
    bool exec(const QString &sql);
    // Runs a prepared statement with its bound values, as exec() does.
    bool exec(QSqlQuery &query);
    // Reads the next row of a statement the step ran (Sql::next). A read
    // that stopped on a failure fails the step with its reason, as a failed
    // statement does: a step never writes what it made of part of the rows.
    // False once the rows are done, the read failed or the step has failed.
    bool next(QSqlQuery &query);
    // Fails the running step with the driver's error text and the statement
    // (a statement the step ran on its own); only the first failure counts.
    void fail(const QString &error, const QString &statement);
    // True when a statement of the running step has failed.
    bool failed() const { return m_failed; }
    // Copies the current user's database file to
    // "backup/compatibility_<yyyyMMdd>_<N>.db", unless a copy of the same
    // bytes is there already. True when the copy is complete or there is no
    // file to copy; otherwise backupFailure() tells why.
    bool backupDatabase();
    // Why the last copy could not be written, for the user.
    QString backupFailure() const { return m_backupFailure; }
    // The copy that protects the database during this upgrade, or an empty
    // text when none was needed.
    QString backupCopy() const { return m_backupCopy; }
    // Brings the database up to the current version, one step per pass. True
    // when the database is at the current version afterwards; otherwise the
    // user has been told why and the database is at the version of the last
    // step that finished.
    bool upgrade();

    // The upgrade steps in chain order.
    static QList<Step> chain();
    // Replaces the steps this object runs and the version they bring the
    // database up to (tests run a chain of their own).
    void setSteps(const QList<Step> &steps, const QString &target = CurrentVersion)
    {
        m_steps = steps;
        m_target = target;
    }

private:
    // The stored version; false when it could not be read, with the reason
    // in `failure`.
    bool readVersion(QString *version, QString *failure) const;
    // Runs one step in its own transaction; true when it finished.
    bool runStep(const Step &step);
    // Tells the user that the step from `from` to `to` failed.
    void reportFailedStep(const Step &step) const;
    // True when the statement is not to be run: what it adds is there, as
    // it would add it (the statement counts as done) or defined otherwise
    // (the step has failed).
    bool foundAlready(const QString &statement, const QVariantList &boundValues);

    // The upgrade steps, each named after the version it writes; each stores
    // its version last, within the transaction the driver runs it in.
    void upgradeTo_5_0_1();
    void upgradeTo_5_0_2();
    void upgradeTo_5_0_3();
    void upgradeTo_5_0_4();
    void upgradeTo_5_0_5();
    void upgradeTo_5_1_0();
    void upgradeTo_5_1_1();
    void upgradeTo_5_1_4();
    void upgradeTo_5_2_0();
    void upgradeTo_5_2_1();
    void upgradeTo_5_3_0();
    void upgradeTo_5_3_1();
    void upgradeTo_5_4_0();
    void upgradeTo_5_4_1();
    void upgradeTo_5_5_0();
    void upgradeTo_5_6_0();
    void upgradeTo_5_6_2();
    void upgradeTo_5_7_2();
    void upgradeTo_5_8_3();
    void upgradeTo_5_8_4();
    void upgradeTo_5_9_2();
    void upgradeTo_5_10_3();
    void upgradeTo_5_11_2();
    void upgradeTo_5_12_4();
    void upgradeTo_5_12_5();
    void upgradeTo_5_13_2();
    void upgradeTo_5_14_5();
    void upgradeTo_5_15_3();
    void upgradeTo_5_16_2();

    QList<Step> m_steps;
    QString m_target;
    // Why the schema could not be read when this object was made; the
    // upgrade then does nothing and tells it.
    QString m_unreadSchema;
    QString m_backupCopy;
    QString m_backupFailure;
    ExistingDefinition m_existing;
    // The version the upgrade began at and the steps it has finished.
    QString m_startVersion;
    int m_stepsDone = 0;
    // Rows of the running step found written before.
    int m_rowsFound = 0;
    // The first failure of the running step: the driver's text and the
    // statement.
    bool m_failed = false;
    QString m_failedError;
    QString m_failedStatement;
};
