#include "selection/SelectionAll.h"
#include "selection/SelectionDetail.h"
#include "selection/SelectionDetailC.h"
#include "selection/SelectionTra.h"

#include "DocumentHead.h"
#include "DocumentWork.h"
#include "FixedToday.h"
#include "PageEntries.h"

#include "ModuleDatabase.h"
#include "OpenedDatabase.h"
#include "TestMain.h"

#include <memory>

namespace {

// A portrait A4 sheet at the screen's resolution, as the document page lays it out.
const QSize Sheet(792, 1121);

// Owners on the busy day: more than the rows of a head, as a day of a large
// register has.
const int Owners = 1500;

QVariant idList(const QList<int> &ids)
{
    return QVariant::fromValue(ids);
}

// Two owners of every three.
QList<int> someOwners()
{
    QList<int> ids;
    for (int id = 1; id <= Owners; ++id) {
        if (id % 3 != 1)
            ids.append(id);
    }
    return ids;
}

Document::Values byDate(const QVariantMap &filters)
{
    Document::Values values{{QStringLiteral("selection"), 1},
                            {QStringLiteral("dateFrom"), QDate(2024, 1, 1)},
                            {QStringLiteral("dateTo"), QDate(2024, 12, 31)}};
    for (auto filter = filters.cbegin(); filter != filters.cend(); ++filter)
        values.insert(filter.key(), filter.value());
    return values;
}

} // namespace

// The four lists by date show their first sheet from a head that stops
// inside a day: a register whose entries mostly fall on one day gives the
// head the entries of that day's first holders alone, in the order of the
// page, holders without a record, of one name and of no name included.
class tst_SelectionHeads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(ModuleDatabase::renew(m_database));
        m_today.reset(new FixedToday(QDate(2024, 12, 31)));
        // Owners of 40 names (ids break the ties), every 97th without a
        // name. On 20 March 2024, accepted and produced waste and their
        // transfers and managements of type 66 to these owners, to none, to
        // a deleted owner; two entries of each kind a day earlier; a template
        // on the busy day.
        const QString counter = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                                               "WHERE i<%1) ");
        const QString owners = QString::number(Owners);
        QVERIFY(ModuleDatabase::run({
                QStringLiteral("DELETE FROM owners"),
                QStringLiteral("DELETE FROM industrial_wastes"),
                QStringLiteral("DELETE FROM industrial_waste_managements"),
                QStringLiteral("INSERT INTO wastes (id, code, name) VALUES (9001, '01 01 01', 'Gruz'), "
                               "(9002, '02 02 02', 'Szklo')"),
                counter.arg(Owners)
                        + QStringLiteral("INSERT INTO owners (id, name, city) SELECT i, CASE WHEN i%97=0 THEN NULL "
                                         "ELSE 'Posiadacz ' || (i*13%40) END, 'Miasto' FROM n"),
                counter.arg(6000)
                        + QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                                         "originDate, originWeight, ownerA_id, ownerB_id, user_id, template) SELECT "
                                         "i, 9001 + i%2, CASE WHEN i%3=0 THEN 5 ELSE 2 END, CASE WHEN i<=12 THEN "
                                         "'2024-03-19' ELSE '2024-03-20' END, i, i*11%")
                        + owners
                        + QStringLiteral(" + 1, CASE WHEN i%53=0 THEN NULL WHEN i%61=0 THEN 5 + ") + owners
                        + QStringLiteral(" WHEN i%67=0 THEN 0 ELSE i*7%") + owners
                        + QStringLiteral(" + 1 END, 1, CASE WHEN i%71=0 THEN 1 ELSE 0 END FROM n"),
                counter.arg(4000)
                        + QStringLiteral("INSERT INTO industrial_waste_managements (id, industrialWaste_id, "
                                         "industrialWasteManagementType_id, date, weight, ownerA_id, ownerB_id) "
                                         "SELECT i, i + 1, CASE WHEN i%2=0 THEN 66 ELSE 1 END, CASE WHEN i<=8 THEN "
                                         "'2024-03-19' ELSE '2024-03-20' END, i / 4.0, i*17%")
                        + owners + QStringLiteral(" + 1, CASE WHEN i%59=0 THEN NULL ELSE i*5%") + owners
                        + QStringLiteral(" + 1 END FROM n"),
        }));
    }

    void cleanupTestCase()
    {
        m_today.reset();
        m_database.reset();
    }

    void headStopsInsideTheDay_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QVariantMap>("filters");
        QTest::addColumn<bool>("holderIndexes");
        const char *const names[] = {"dane zbiorcze", "transport", "dane szczegółowe", "wytworzone"};
        for (int list = 0; list < 4; ++list) {
            QTest::addRow("%s", names[list]) << list << QVariantMap() << true;
            QTest::addRow("%s, one waste", names[list])
                    << list << QVariantMap{{QStringLiteral("wastes"), idList({9001})}} << true;
            QTest::addRow("%s, a file without the indexes of the day's holders", names[list])
                    << list << QVariantMap() << false;
        }
        QTest::addRow("dane zbiorcze, some owners")
                << 0 << QVariantMap{{QStringLiteral("owners"), idList(someOwners())}} << true;
        QTest::addRow("dane zbiorcze, some owners, a file without the indexes")
                << 0 << QVariantMap{{QStringLiteral("owners"), idList(someOwners())}} << false;
    }

    // The head gives the page's first sheet, starts the page's markup and
    // leaves most of the busy day out, also on a file that lacks the
    // indexes it reads the day's holders along (one opened read-only has
    // none of those made at opening).
    void headStopsInsideTheDay()
    {
        QFETCH(int, list);
        QFETCH(QVariantMap, filters);
        QFETCH(bool, holderIndexes);
        QStringList indexes;
        for (const OpenedDatabase::Index &index : OpenedDatabase::indexes()) {
            const QString name = QLatin1String(index.name);
            if (name.contains(QStringLiteral("Type_id_owner")))
                indexes.append(holderIndexes ? OpenedDatabase::statement(index)
                                             : QStringLiteral("DROP INDEX IF EXISTS [%1]").arg(name));
        }
        QCOMPARE(indexes.size(), 4);
        QVERIFY(ModuleDatabase::run(indexes));
        const std::unique_ptr<Document> document(list == 0   ? static_cast<Document *>(new SelectionAll)
                                                 : list == 1 ? static_cast<Document *>(new SelectionTra)
                                                 : list == 2 ? static_cast<Document *>(new SelectionDetail)
                                                             : static_cast<Document *>(new SelectionDetailC));
        const Document::Values values = byDate(filters);
        const QString head = document->headPage(values, DocumentWork::DocumentHeadRows);
        const QString whole = document->entries(values).markup(0);
        QVERIFY(!head.isEmpty());
        QVERIFY(DocumentHead::isStartOf(head, whole));
        QVERIFY2(2 * head.size() < whole.size(), qPrintable(QStringLiteral("head %1 of %2 characters")
                                                                       .arg(head.size())
                                                                       .arg(whole.size())));
        QVERIFY(head.contains(QStringLiteral("20-03-2024")));
        QString why;
        QVERIFY2(DocumentHead::sameFirstSheet(*document, values, Sheet, &why), qPrintable(why));
    }

    // A period of a small share of the register is read along the date
    // index: the page's entries of a day of one holder and waste keep the
    // order of their entry there too, whatever else the records hold (here
    // communes against that order), as the head's do.
    void aShortPeriodKeepsTheOrderOfEntry_data()
    {
        QTest::addColumn<int>("list");
        const char *const names[] = {"dane zbiorcze", "transport", "dane szczegółowe", "wytworzone"};
        for (int list = 0; list < 4; ++list)
            QTest::addRow("%s", names[list]) << list;
    }

    void aShortPeriodKeepsTheOrderOfEntry()
    {
        QFETCH(int, list);
        if (!m_earlierYears) {
            // Twice the period's records in the years before, and the
            // busy day's communes against the order of entry.
            QVERIFY(ModuleDatabase::run({
                    QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<12000) "
                                   "INSERT INTO industrial_wastes (id, waste_id, industrialWasteOperationType_id, "
                                   "originDate, originWeight, ownerB_id, user_id) SELECT 100000 + i, 9001, 2, "
                                   "date('2023-12-31', '-' || (i % 700) || ' days'), 1, 1, 1 FROM n"),
                    QStringLiteral("UPDATE industrial_wastes SET originCommune = 'Gmina ' || (10000 - id) "
                                   "WHERE originDate='2024-03-20'"),
            }));
            m_earlierYears = true;
        }
        const std::unique_ptr<Document> document(list == 0   ? static_cast<Document *>(new SelectionAll)
                                                 : list == 1 ? static_cast<Document *>(new SelectionTra)
                                                 : list == 2 ? static_cast<Document *>(new SelectionDetail)
                                                             : static_cast<Document *>(new SelectionDetailC));
        const Document::Values values = byDate({});
        const QString head = document->headPage(values, DocumentWork::DocumentHeadRows);
        QVERIFY(!head.isEmpty());
        QVERIFY(DocumentHead::isStartOf(head, document->entries(values).markup(0)));
        QString why;
        QVERIFY2(DocumentHead::sameFirstSheet(*document, values, Sheet, &why), qPrintable(why));
    }

private:
    bool m_earlierYears = false;
    QScopedPointer<ModuleDatabase> m_database;
    QScopedPointer<FixedToday> m_today;
};

VESTRANO_TEST_MAIN(tst_SelectionHeads)
#include "tst_selectionheads.moc"
