#include "annualsummary/CreatedWaste.h"
#include "annualsummary/NeutralizedWaste.h"
#include "recoverylists/StoredWasteReport.h"
#include "recoverylists/Warehouse.h"
#include "storagebalance/Balance.h"
#include "storagebalance/CreatedWasteOutsideStat.h"
#include "storagebalance/CreatedWasteStat.h"
#include "summarytables/CollectiveTransferSummary.h"
#include "summarytables/TakedWaste.h"
#include "summarytables/WasteCollect.h"
#include "summarytables/WasteFiz.h"
#include "summarytables/WasteOtherRecoveryStat.h"
#include "summarytables/WasteRecycled.h"
#include "summarytables/WasteRecycledStat.h"
#include "summarytables/WasteReuseStat.h"

#include "BenchDatabase.h"
#include "BenchRegisters.h"
#include "BenchShape.h"
#include "DocumentHead.h"
#include "DocumentWork.h"

#include "FixedToday.h"
#include "PageEntries.h"
#include "Session.h"

#include "TestMain.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>
#include <memory>

namespace {

// A register whose documents of sums per waste run past their first sheet:
// many wastes, each summing records of many days, entered in any order. It
// is large enough for a head to read only a part of it, as its budget of
// the records, or of the page's rows of its kinds, allows.
const int Records = 40000;

BenchShape manyWastes()
{
    BenchShape shape = BenchShape::fromSeed(14);
    shape.days = 365;
    shape.gathering = 1;
    shape.inDateOrder = false;
    shape.wastes = 800;
    shape.communes = 50;
    return shape;
}

// An A4 sheet at the screen's resolution, as the document page lays it out.
QSize sheet(const Document &document)
{
    return document.orientation() == 1 ? QSize(1121, 792) : QSize(792, 1121);
}

using Make = std::function<Document *()>;

template<typename T>
Make make()
{
    return [] { return new T; };
}

struct Entry
{
    const char *first;
    Make second;
    // Whether the year's rows on this register pay a head: not those of a
    // process few records have, a few hundred among the 800 wastes, which
    // the page reads at less cost than the records of the wastes holding
    // the first sheet's rows.
    bool headOnTheYear = true;
};

// Every document whose table lists sums per waste in the order of the
// wastes' ids and makes its head from the records of its first wastes.
const QList<Entry> &documents()
{
    static const QList<Entry> all = {
            {"Dział 2", make<CreatedWaste>()},
            {"Dział 3", make<TakedWaste>()},
            {"Dział 4", make<WasteCollect>()},
            {"Dział 5", make<WasteRecycled>()},
            {"Dział 6", make<NeutralizedWaste>()},
            {"wytworzone w instalacji", make<CreatedWasteStat>()},
            {"wytworzone poza instalacją", make<CreatedWasteOutsideStat>()},
            {"inne niż recykling", make<WasteOtherRecoveryStat>()},
            {"recykling", make<WasteRecycledStat>()},
            {"ponowne użycie", make<WasteReuseStat>(), false},
            {"osobom fizycznym", make<WasteFiz>(), false},
            {"zestawienie zbiorcze", make<CollectiveTransferSummary>()},
            {"Stan magazynu", make<Warehouse>()},
            {"Informacja o odpadach magazynowanych", make<StoredWasteReport>()},
            {"Bilans", make<Balance>()},
    };
    return all;
}

Document::Values period(const QDate &from, const QDate &to)
{
    Document::Values values = BenchDatabase::year();
    values.insert(QStringLiteral("dateFrom"), from);
    values.insert(QStringLiteral("dateTo"), to);
    values.insert(QStringLiteral("date"), to);
    return values;
}

// Masses whose sum another order of adding makes other than the order of
// entry: a small mass beside a huge one is lost, a huge one taken back
// first keeps it.
const char OrderedMasses[] = "CASE id % 4 WHEN 0 THEN 1e17 WHEN 1 THEN -1e17 WHEN 2 THEN 7.5 ELSE 0.25 END";

} // namespace

// The tables of sums per waste show their first sheet from a head made of
// the records of the first wastes alone: the first sheet of the whole page,
// each of its sums added up as the page adds it, whatever way the page's
// statement reads the period.
class tst_FirstWastes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_registers.create(0, Records, manyWastes()));
        Session::instance().setUser(QStringLiteral("user_1"));
    }

    void headGivesTheFirstSheet_data()
    {
        QTest::addColumn<int>("document");
        QTest::addColumn<Document::Values>("values");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("sameSheet");
        QTest::addColumn<bool>("fewWastes");

        const QString firstWaste = QStringLiteral("(SELECT MIN(waste_id) FROM industrial_wastes)");
        const QString masses = QString::fromLatin1(OrderedMasses);
        const struct
        {
            const char *name;
            Document::Values values;
            QString change;
            // Whether the first sheets are compared: masses this large
            // print wider than their column, whose width the numbers of
            // the rows after the head decide too; the head's sums are
            // still the page's.
            bool sameSheet;
            // Whether the change leaves a few wastes alone.
            bool fewWastes = false;
        } cases[] = {
                {"the year", BenchDatabase::year(), QString(), true},
                // A short period is read along the index of type, commune
                // and date: the communes go against the order of entry.
                {"a quarter, masses added in the order of entry", period(QDate(2025, 4, 1), QDate(2025, 6, 30)),
                 QStringLiteral("UPDATE industrial_wastes SET originCommune=100000-id, originWeight=%1, "
                                "dryWeightA=%1; UPDATE industrial_waste_managements SET weight=%1, dryWeight=%1")
                         .arg(masses),
                 false},
                {"the year, masses added in the order of entry", BenchDatabase::year(),
                 QStringLiteral("UPDATE industrial_wastes SET originWeight=%1, dryWeightA=%1; "
                                "UPDATE industrial_waste_managements SET weight=%1, dryWeight=%1")
                         .arg(masses),
                 false},
                // The first waste gives no row: its records are templates.
                {"first waste of templates", BenchDatabase::year(),
                 QStringLiteral("UPDATE industrial_wastes SET template=1 WHERE waste_id=%1").arg(firstWaste), true},
                // Records and movements of no waste, which a stock list
                // shows first, and of a waste no longer catalogued.
                {"records of no waste", BenchDatabase::year(),
                 QStringLiteral("UPDATE industrial_wastes SET waste_id=NULL WHERE id % 97 = 0; "
                                "UPDATE corrections SET waste_id=NULL WHERE id % 5 = 0; "
                                "DELETE FROM wastes WHERE id=%1").arg(firstWaste), true},
                // Records of a few wastes, which a head reads all of, and
                // the first tables' processes mostly outside installations:
                // their sums and the next tables stand on the first sheet.
                {"a few wastes, short first tables", BenchDatabase::year({{QStringLiteral("sum"), true}}),
                 QStringLiteral("DELETE FROM industrial_wastes WHERE waste_id>%1+40; "
                                "DELETE FROM corrections WHERE waste_id>%1+40; "
                                "UPDATE industrial_waste_managements SET recoveryCheckB=1 WHERE id % 8 <> 0")
                         .arg(firstWaste),
                 true, true},
        };
        for (int document = 0; document < documents().size(); ++document) {
            for (const auto &each : cases) {
                QTest::addRow("%s: %s", documents().at(document).first, each.name)
                        << document << each.values << each.change << each.sameSheet << each.fewWastes;
            }
        }
    }

    // The head is the start of the page, its sums added up as the page
    // adds them, and its first sheet, laid out as the document page lays
    // it out first, is the whole page's.
    void headGivesTheFirstSheet()
    {
        QFETCH(int, document);
        QFETCH(Document::Values, values);
        QFETCH(QString, change);
        QFETCH(bool, sameSheet);
        QFETCH(bool, fewWastes);
        QVERIFY(openChanged(change));
        const FixedToday today(BenchDatabase::today());
        const std::unique_ptr<Document> made(documents().at(document).second());
        const QString head = made->headPage(values, DocumentWork::DocumentHeadRows);
        const QString whole = made->entries(values).markup(0);
        // A quarter may hold too few rows among the first wastes' records
        // for a head to pay, and a few wastes fewer rows than a head holds;
        // the year of the register has one.
        if (head.isEmpty() && (values.value(QStringLiteral("dateFrom")).toDate().month() != 1 || fewWastes)) {
            QVERIFY(QSqlDatabase::database().rollback());
            return;
        }
        if (head.isEmpty() && !documents().at(document).headOnTheYear) {
            QVERIFY(QSqlDatabase::database().rollback());
            return;
        }
        QVERIFY2(!head.isEmpty(), "no head");
        QVERIFY(DocumentHead::isStartOf(head, whole));
        QString why;
        QVERIFY2(!sameSheet || DocumentHead::sameFirstSheet(*made, values, sheet(*made), &why), qPrintable(why));
        QVERIFY(QSqlDatabase::database().rollback());
    }

    // The head of the year, or the try at one, reads a part of what its
    // page reads, whichever index the page's conditions could look up; and
    // there is none where the file lacks the index of the records' waste or
    // of the managements' record (a file opened read-only).
    void headReadsAPartOfThePage_data()
    {
        QTest::addColumn<int>("document");
        for (int document = 0; document < documents().size(); ++document)
            QTest::addRow("%s", documents().at(document).first) << document;
    }

    void headReadsAPartOfThePage()
    {
        QFETCH(int, document);
        QVERIFY(openChanged(QString()));
        const FixedToday today(BenchDatabase::today());
        const std::unique_ptr<Document> made(documents().at(document).second());
        const Document::Values values = BenchDatabase::year();
        const qint64 head = DocumentHead::steps(*made, values);
        const qint64 page = DocumentHead::pageSteps(*made, values);
        QVERIFY2(head > 0 && 2 * head < page, qPrintable(QStringLiteral("head %1 steps, page %2").arg(head).arg(page)));
        QVERIFY(QSqlDatabase::database().rollback());

        for (const char *index : {"i__industrial_wastes__waste_id", "i__industrial_waste_managements__industrialWaste_id"}) {
            QVERIFY(openChanged(QStringLiteral("DROP INDEX %1").arg(QLatin1String(index))));
            QCOMPARE(made->headPage(values, DocumentWork::DocumentHeadRows), QString());
            QVERIFY(!made->entries(values).isEmpty());
            QVERIFY(QSqlDatabase::database().rollback());
        }
    }

private:
    // Opens the register with the change made in a transaction, rolled
    // back by the case: the next case opens the file again.
    bool openChanged(const QString &change)
    {
        if (!BenchDatabase::open(m_registers.path(0)) || !QSqlDatabase::database().transaction())
            return false;
        QSqlQuery query;
        for (const QString &statement : change.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!query.exec(statement)) {
                qWarning().noquote() << statement << query.lastError().text();
                return false;
            }
        }
        return true;
    }

    BenchRegisters m_registers;
};

VESTRANO_TEST_MAIN(tst_FirstWastes)
#include "tst_firstwastes.moc"
