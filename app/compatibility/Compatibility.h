#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// Keeps the schema of the current user's database (the default connection)
// current: reads the version stored in table `details` and runs the upgrade
// steps of the chain one by one, after taking a copy of the database file.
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

    // The version every database is brought up to.
    static const QString CurrentVersion;

    // Makes sure the database has table `details`; a database without it is
    // taken to be of version "5.0.0".
    explicit Compatibility(QObject *parent = nullptr);
    ~Compatibility() override;

    // The schema version stored in the database, or an empty text.
    QString version() const;
    // Stores the schema version; only the program's own version literals.
    void setVersion(const QString &version);
    // Runs one statement; a failure goes to the debug log and is not returned.
    void exec(const QString &sql);
    // Copies the current user's database file to
    // "backup/compatibility_<yyyyMMdd>_<N>.db". True when the copy is complete
    // or there is no file to copy.
    bool backupDatabase();
    // Brings the database up to the current version, one step per pass.
    void upgrade();

    // The upgrade steps in chain order.
    static QList<Step> chain();
    // Replaces the steps this object runs (tests run a chain of their own).
    void setSteps(const QList<Step> &steps) { m_steps = steps; }

private:
    // The upgrade steps, each named after the version it writes; each runs in
    // one transaction and stores its version last.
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
};
