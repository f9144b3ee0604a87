#include "annualsummary/Neutralization.h"

#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "DocumentHead.h"
#include "DocumentWork.h"

#include "FixedToday.h"
#include "PageEntries.h"
#include "Session.h"

#include "TestMain.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Registers ten times apart; the smaller already has every installation,
// waste and process of the generated register in its year, some 375 rows.
const int SmallRegister = 2000;
const int LargeRegister = 10 * SmallRegister;

// A landscape A4 sheet at the screen's resolution, as the document page lays it out.
const QSize Sheet(1121, 792);

Document::Values period(const QDate &from, const QDate &to)
{
    return {{QStringLiteral("dateFrom"), from}, {QStringLiteral("dateTo"), to}};
}

// The data rows of a page.
int rows(const QString &markup)
{
    return int(markup.count(QStringLiteral("<tr>")));
}

} // namespace

// Section 7 shows its first sheet from a head of the table's first rows,
// read through the records of the first wastes of the first installations:
// the sheet of the whole page, whichever installations, wastes and
// processes the period has, read at a small part of what the page reads.
class tst_NeutralizationHead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_registers.create(Small, SmallRegister));
        QVERIFY(m_registers.create(Large, LargeRegister));
        QVERIFY(m_registers.create(Real, SmallRegister, BenchDatabase::Shape::Real));
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void headGivesTheFirstSheet_data()
    {
        QTest::addColumn<int>("registerIndex");
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QString>("change");
        const QString firstWaste = QStringLiteral("(SELECT MIN(waste_id) FROM industrial_wastes)");

        QTest::newRow("the year") << int(Small) << BenchDatabase::year() << QString();
        QTest::newRow("the year, real shape") << int(Real) << BenchDatabase::year() << QString();
        QTest::newRow("a quarter") << int(Small) << period(QDate(2025, 4, 1), QDate(2025, 6, 30)) << QString();
        // The first installation treats nothing in the period, the second
        // twice as much.
        QTest::newRow("first installation idle")
                << int(Small) << BenchDatabase::year()
                << QStringLiteral("UPDATE industrial_waste_managements SET neutralizationInstallation=2 "
                                  "WHERE neutralizationInstallation=1");
        // The records of the first waste are templates, or of no catalogued
        // waste: the pairs of that waste give no row.
        QTest::newRow("first waste of templates")
                << int(Small) << BenchDatabase::year()
                << QStringLiteral("UPDATE industrial_wastes SET template=1 WHERE waste_id=%1").arg(firstWaste);
        QTest::newRow("first waste not catalogued")
                << int(Small) << BenchDatabase::year()
                << QStringLiteral("DELETE FROM wastes WHERE id=%1").arg(firstWaste);
        // Landfill and thermal processes left out: fewer rows a pair, the
        // head reads more pairs.
        QTest::newRow("most processes left out")
                << int(Small) << BenchDatabase::year()
                << QStringLiteral("UPDATE neutralization_methods SET dump=1 WHERE id % 7 <> 0");
        // Produced wastes beside the treated ones, several to a row.
        QTest::newRow("produced wastes")
                << int(Small) << BenchDatabase::year()
                << QStringLiteral("INSERT INTO industrial_wastes (waste_id, industrialWasteManagement_id, "
                                  "originWeight, dryWeightA) SELECT %1 + id % 3, id, weight / 3, weight / 7 "
                                  "FROM industrial_waste_managements WHERE id % 5 <> 0")
                           .arg(BenchDatabase::wastes().constFirst());
    }

    // The head's first sheet, laid out as the document page lays it out
    // first, is the whole page's first sheet; the head is the page up to
    // the rows of its first pairs, at least three sheets of them.
    void headGivesTheFirstSheet()
    {
        QFETCH(int, registerIndex);
        QFETCH(Document::Values, values);
        QFETCH(QString, change);
        QVERIFY(openChanged(registerIndex, change));
        const FixedToday today(BenchDatabase::today());
        Neutralization document;
        QString why;
        QVERIFY2(DocumentHead::sameFirstSheet(document, values, Sheet, &why), qPrintable(why));
        const QString head = document.headPage(values, DocumentWork::DocumentHeadRows);
        const QString whole = document.entries(values).markup(0);
        QVERIFY(DocumentHead::isStartOf(head, whole));
        QVERIFY2(rows(head) >= 21 && rows(head) < rows(whole),
                 qPrintable(QStringLiteral("%1 of %2 rows").arg(rows(head)).arg(rows(whole))));
        QVERIFY(QSqlDatabase::database().rollback());
    }

    // A table no longer than a head is the head whole; a period without
    // treatment has neither page nor head.
    void shortTable_data()
    {
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("pages");
        QTest::newRow("one process") << BenchDatabase::year()
                                     << QStringLiteral("UPDATE neutralization_methods SET dump=1 WHERE id <> "
                                                       "(SELECT MIN(neutralizationMethod_id) "
                                                       "FROM industrial_waste_managements)")
                                     << true;
        QTest::newRow("no treatment in the period")
                << period(QDate(2024, 1, 1), QDate(2024, 12, 31)) << QString() << false;
        QTest::newRow("landfill only")
                << BenchDatabase::year() << QStringLiteral("UPDATE neutralization_methods SET dump=1") << false;
    }

    void shortTable()
    {
        QFETCH(Document::Values, values);
        QFETCH(QString, change);
        QFETCH(bool, pages);
        QVERIFY(openChanged(Small, change));
        const FixedToday today(BenchDatabase::today());
        Neutralization document;
        const QString head = document.headPage(values, DocumentWork::DocumentHeadRows);
        const PageEntries entries = document.entries(values);
        QCOMPARE(!entries.isEmpty(), pages);
        QCOMPARE(head, pages ? entries.markup(0) : QString());
        QVERIFY(QSqlDatabase::database().rollback());
    }

    // The sums of a row grow with the register whatever reads them, so the
    // head's steps do too; but they stay a part of the whole page's, on the
    // smaller register and on the larger alike, where a head that read the
    // whole period would take as many.
    void headReadsLittleOfThePage()
    {
        const FixedToday today(BenchDatabase::today());
        Neutralization document;
        for (const int index : {int(Small), int(Large)}) {
            QVERIFY(BenchDatabase::open(m_registers.path(index)));
            const qint64 head = DocumentHead::steps(document, BenchDatabase::year());
            const qint64 page = DocumentHead::pageSteps(document, BenchDatabase::year());
            qInfo().noquote() << QStringLiteral("%1 records: head %2 steps, whole page %3")
                                         .arg(index == Small ? SmallRegister : LargeRegister)
                                         .arg(head)
                                         .arg(page);
            QVERIFY(head > 0);
            QVERIFY2(head * 2 < page, qPrintable(QStringLiteral("head %1 steps, page %2").arg(head).arg(page)));
        }
    }

private:
    enum Register { Small, Large, Real };

    // Opens the register with the change made in a transaction, rolled
    // back by the case: the next case opens the file again.
    bool openChanged(int index, const QString &change)
    {
        if (!BenchDatabase::open(m_registers.path(index)) || !QSqlDatabase::database().transaction())
            return false;
        QSqlQuery query;
        if (!change.isEmpty() && !query.exec(change)) {
            qWarning().noquote() << change;
            return false;
        }
        return true;
    }

    BenchRegisters m_registers;
};

VESTRANO_TEST_MAIN(tst_NeutralizationHead)
#include "tst_neutralizationhead.moc"
