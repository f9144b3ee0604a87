#include "startup/SingleInstanceGuard.h"

#include "ProgramInstance.h"

#include "TestMain.h"

#include <QUuid>

class tst_SingleInstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void secondGuardSeesTheFirst()
    {
        const QString key = QStringLiteral("VestranoTest-") + QUuid::createUuid().toString(QUuid::Id128);
        SingleInstanceGuard first(key);
        QVERIFY(!first.isRunning());

        // A second start while the first holds the guard.
        SingleInstanceGuard second(key);
        QVERIFY(second.isRunning());
        QVERIFY(second.isRunning());

        // End of a pass and the restart that follows: the first releases the
        // guard and takes it again, the second is still refused.
        first.release();
        QVERIFY(!first.isRunning());
        QVERIFY(second.isRunning());

        first.release();
        SingleInstanceGuard third(key);
        QVERIFY(!third.isRunning());
    }

    void askingTakesNothing()
    {
        // The backup program asks whether the main program runs; asking
        // must never hold the guard in its place.
        const QString key = QStringLiteral("VestranoTest-") + QUuid::createUuid().toString(QUuid::Id128);
        QVERIFY(!ProgramInstance::isRunning(key));
        SingleInstanceGuard guard(key);
        QVERIFY(!guard.isRunning());
        QVERIFY(ProgramInstance::isRunning(key));
        guard.release();
        QVERIFY(!ProgramInstance::isRunning(key));
        QCOMPARE(SingleInstanceGuard::defaultKey(), ProgramInstance::key());
    }

    void defaultKeyIsPerUser()
    {
        QVERIFY(SingleInstanceGuard::defaultKey().startsWith(QStringLiteral("Vestrano-")));
        QCOMPARE(SingleInstanceGuard::defaultKey(), SingleInstanceGuard::defaultKey());
    }
};

VESTRANO_TEST_MAIN(tst_SingleInstanceGuard)
#include "tst_singleinstanceguard.moc"
