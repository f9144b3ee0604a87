#include "documents/WasteForm.h"
#include "frame/SourceText.h"
#include "recoverylists/RecoveryWaste.h"
#include "storagebalance/MethodMarkup.h"

#include "testing/DatedFixture.h"
#include "testing/TreatmentStat.h"
#include "testing/WeightRows.h"

#include "CellForms.h"
#include "ListStart.h"
#include "ModuleDatabase.h"
#include "Paragraph.h"
#include "WrittenMarkup.h"
#include "TestMain.h"

#include <QSqlQuery>

namespace {

Document::PageList prepare(const QList<int> &wastes, const QDate &from, const QDate &to)
{
    return TreatmentStat::prepare<RecoveryWaste>(wastes, from, to);
}

// A sheet of the preview, in pixels.
const QSize Sheet(794, 1123);

// Forty wastes 10000 to 10039 of 100 records each, the records of a waste
// of two PCB contents; each record with a recovery by 9901 and by 13 and a
// storage by 29, the records and their managements on days spread over
// 2024-01-01 to 2025-03-15 (440 days),
// the masses of three decimals. The managements come in stored order by
// record, which is not the order of the wastes.
QStringList manyPages()
{
    return {
            QStringLiteral("DELETE FROM industrial_waste_managements"),
            QStringLiteral("DELETE FROM industrial_wastes"),
            QStringLiteral("INSERT INTO wastes (id, code, name) WITH RECURSIVE n(x) AS "
                           "(SELECT 0 UNION ALL SELECT x+1 FROM n WHERE x<39) "
                           "SELECT 10000+x, printf('10 %02d %02d', x/10, x%10), 'Odpad ' || x FROM n"),
            QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, pcb, template, originDate) "
                           "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM n WHERE x<4000) "
                           "SELECT x, 10000+(x*7)%40, CASE WHEN x%3=0 THEN NULL ELSE 1.5 END, 0, "
                           "date('2024-01-01', '+' || ((x*13)%440) || ' days') FROM n"),
            QStringLiteral("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                           "industrialWasteManagementType_id, neutralizationMethod_id, date, weight) "
                           "SELECT id, 4, 9901, date('2024-01-01', '+' || ((id*13)%440) || ' days'), "
                           "(id%97)/8.0 + 0.125 FROM industrial_wastes "
                           "UNION ALL SELECT id, 4, 13, date('2024-01-01', '+' || ((id*29)%440) || ' days'), "
                           "0.001*id FROM industrial_wastes "
                           "UNION ALL SELECT id, 7, 29, date('2024-01-01', '+' || ((id*31)%440) || ' days'), "
                           "1.111 FROM industrial_wastes ORDER BY 1"),
    };
}

} // namespace

class tst_RecoveryWaste : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_fixture.open(QDate(2025, 3, 15), TreatmentStat::holdersAndWastes(
                "4", "1, 1, 1, 1, 1", "0, 1, NULL, 1, 0", "R3", "Recykling <organiczny>") + QStringList{
                text("INSERT INTO industrial_wastes (id, waste_id, pcb, template) VALUES "
                     "(1, 9001, NULL, NULL), (2, 9001, 0, 0), (3, 9001, 2.5, NULL), "
                     "(4, 9001, 2.5, 1), (5, 9002, NULL, 0)"),
                text("INSERT INTO industrial_waste_managements (industrialWaste_id, "
                     "industrialWasteManagementType_id, neutralizationMethod_id, date, weight) VALUES "
                     "(1, 4, 9901, '2025-01-01', 1), (2, 4, 9901, '2025-02-01', 2), "
                     "(2, 4, 9901, '2024-12-31', 500), (3, 4, 9901, '2025-03-15', 4), "
                     "(3, 7, 13, '2025-02-01', 8), (3, 7, 29, '2025-02-01', 100), "
                     "(3, 4, NULL, '2025-02-01', 0.5), (3, 3, 9901, '2025-02-01', 100), "
                     "(4, 4, 9901, '2025-02-01', 1000), (5, 4, 9901, '2025-02-01', 32)"),
        }));
    }

    void cleanup() { m_fixture.close(); }

    // One page "Dokument" per waste and PCB content as stored, each summing
    // only its own records per method, rows numbered from 1 on each page.
    void pages_data()
    {
        QTest::addColumn<QList<int>>("wastes");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QStringList>("pages");

        const QStringList waste9001{
                text("01 01 01, : 1|R3|Recykling <organiczny>|1,000"),
                text("01 01 01, 0,00%: 1|R3|Recykling <organiczny>|2,000"),
                text("01 01 01, 2,50%: 1|||0,500; 2|R13|(R13)|8,000; "
                     "3|R3|Recykling <organiczny>|4,000")};
        QTest::newRow("no dates: the year to date")
                << QList<int>() << QDate() << QDate()
                << (waste9001
                    + QStringList({text("02 02 02, : 1|R3|Recykling <organiczny>|32,000")}));
        QTest::newRow("one waste chosen, reversed dates")
                << QList<int>({9001}) << QDate(2025, 3, 15) << QDate(2025, 1, 1) << waste9001;
        QTest::newRow("the last day only")
                << QList<int>() << QDate(2025, 3, 15) << QDate(2025, 3, 15)
                << QStringList({text("01 01 01, 2,50%: 1|R3|Recykling <organiczny>|4,000")});
        QTest::newRow("nothing recovered")
                << QList<int>() << QDate(2024, 1, 1) << QDate(2024, 12, 30) << QStringList();
    }

    void pages()
    {
        QFETCH(QList<int>, wastes);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QStringList, pages);

        pages.replaceInStrings(QStringLiteral("(R13)"),
                               Document::neutralizationMethod(13)
                                       .value(QStringLiteral("description"))
                                       .toString());
        QStringList summaries;
        for (const Document::Page &page : prepare(wastes, from, to)) {
            QCOMPARE(page.first, QStringLiteral("Dokument"));
            summaries.append(treatmentPageSummary(page.second));
        }
        // The pages come in the order the database returns the pairs.
        summaries.sort();
        pages.sort();
        QCOMPARE(summaries, pages);
    }

    // The pages come in the order of their first managements, the
    // recoveries' before storage's, each by id, however the managements of
    // the period are found: here a recovery of the last waste and a stored
    // one of a new content are the period's first by date.
    void pagesComeByTheirFirstManagement()
    {
        QSqlQuery insert;
        QVERIFY(insert.exec(QStringLiteral("INSERT INTO industrial_wastes (id, waste_id, pcb, template) VALUES "
                                           "(6, 9001, 9, 0)")));
        QVERIFY(insert.exec(QStringLiteral(
                "INSERT INTO industrial_waste_managements (industrialWaste_id, "
                "industrialWasteManagementType_id, neutralizationMethod_id, date, weight) VALUES "
                "(5, 4, 9901, '2025-01-01', 1), (6, 7, 13, '2025-01-01', 1)")));
        QStringList heads;
        for (const Document::Page &page : prepare({}, QDate(2025, 1, 1), QDate(2025, 3, 15)))
            heads.append(treatmentPageSummary(page.second).section(QLatin1Char(':'), 0, 0));
        QCOMPARE(heads, (QStringList{text("01 01 01, "), text("01 01 01, 0,00%"), text("01 01 01, 2,50%"),
                                     text("02 02 02, "), text("01 01 01, 9,00%")}));
    }

    // The first page, read apart from the rest where the period holds most
    // of the register's days, and the rest read after it give the pages of
    // one reading of the whole period (the register without the index of
    // the records' waste, which the page read apart needs): the same pages
    // in the same order, whatever the period, the wastes chosen, or a first
    // management that does not count or is of no waste.
    void firstPageReadApart_data()
    {
        QTest::addColumn<QList<int>>("wastes");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("change");

        const QDate first(2024, 1, 1);
        const QDate last(2025, 3, 15);
        QTest::newRow("every day") << QList<int>() << first << last << QString();
        QTest::newRow("most days") << QList<int>() << QDate(2024, 6, 1) << last << QString();
        QTest::newRow("a few days") << QList<int>() << QDate(2025, 3, 1) << last << QString();
        QTest::newRow("two wastes chosen") << QList<int>({10003, 10020}) << first << last << QString();
        QTest::newRow("the first record a template")
                << QList<int>() << first << last
                << QStringLiteral("UPDATE industrial_wastes SET template=1 WHERE id=1");
        QTest::newRow("the first record of no waste")
                << QList<int>() << first << last
                << QStringLiteral("UPDATE industrial_wastes SET waste_id=NULL WHERE id=1");
        QTest::newRow("the first recovery stored, the first of its kind later")
                << QList<int>() << first << last
                << QStringLiteral("DELETE FROM industrial_waste_managements "
                                  "WHERE industrialWasteManagementType_id=4 AND industrialWaste_id<5");
    }

    void firstPageReadApart()
    {
        QFETCH(QList<int>, wastes);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, change);

        QStringList statements = manyPages();
        if (!change.isEmpty())
            statements.append(change);
        QVERIFY(ModuleDatabase::run(statements));
        const Document::PageList apart = prepare(wastes, from, to);
        QVERIFY(apart.size() > 1);
        QVERIFY(ModuleDatabase::run({QStringLiteral("DROP INDEX i__industrial_wastes__waste_id")}));
        const Document::PageList whole = prepare(wastes, from, to);
        QCOMPARE(apart.size(), whole.size());
        for (qsizetype page = 0; page < whole.size(); ++page)
            QCOMPARE(treatmentPageSummary(apart.at(page).second), treatmentPageSummary(whole.at(page).second));
    }

    // Over the whole period the first page shows once its own managements
    // are read, not all of them: its sheet is the whole list's first, and
    // the list has read a small part of what it reads whole by then. A list
    // that read every management first shows nothing before it has.
    void firstPageBeforeTheRest()
    {
        QVERIFY(ModuleDatabase::run(manyPages()));
        const Document::Values values{{QStringLiteral("wastes"), QVariant::fromValue(QList<int>())},
                                      {QStringLiteral("dateFrom"), QDate(2024, 1, 1)},
                                      {QStringLiteral("dateTo"), QDate(2025, 3, 15)}};
        RecoveryWaste document;
        QString why;
        ListStart::Taken taken;
        QVERIFY2(ListStart::givesFirstSheet(document, values, Sheet, &why, &taken), qPrintable(why));
        const QString figures = QStringLiteral("%1 steps to the first page, %2 for the whole list")
                                        .arg(taken.steps)
                                        .arg(taken.listSteps);
        QVERIFY2(taken.steps > 0 && 4 * taken.steps < taken.listSteps, qPrintable(figures));
        qInfo().noquote() << figures;
    }

    void holder_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<CellForms::Rows>("head");
        QTest::addColumn<QString>("ticks");
        // The title and period first; last, the holder beside its address,
        // half the width each, and the holder's numbers.
        const QString ticks = WrittenMarkup::of([](PageContent &page) {
            MethodMarkup::activityTicksTable(page, 0, 1, 0, 1, 0);
        });
        const CellForms::Rows head{
                {text("Ilość odpadów odzyskanych we własnym zakresie"), QStringLiteral("od 01-01-2025 do 15-03-2025")},
                {text("Posiadacz odpadów\nFirma <Test> & Syn|50%"), text("Adres\nul. Leśna 12/4\n40-001 Katowice|50%")},
                {QStringLiteral("REGON 123"), QStringLiteral("Telefon/fax 32 100")}};
        QTest::newRow("house 12, flat 4") << QStringLiteral("SELECT 1") << head
                                          << ticks;
        QTest::newRow("house 12, flat /4")
                << QStringLiteral("UPDATE users SET baseLocaleNumberB='/4' WHERE id=3") << head << ticks;
    }

    void holder()
    {
        QFETCH(QString, statement);
        QFETCH(CellForms::Rows, head);
        QFETCH(QString, ticks);
        QVERIFY(ModuleDatabase::run({statement}));
        const Document::PageList result = prepare({9002}, QDate(), QDate());
        QCOMPARE(result.size(), 1);
        const QString page = result.first().second;
        // The heading, then the head table at once.
        const QString heading = WrittenMarkup::of([](PageContent &page) {
            page.paragraph(Paragraph().heading(1).align(Paragraph::Align::Center),
                           text("Ilość odpadów odzyskanych we własnym zakresie"));
        });
        QVERIFY2(page.startsWith(heading + QLatin1String("<table")), qPrintable(page));
        const CellForms::Rows first = CellForms::tables(page).value(0);
        QVERIFY(first.size() > 3);
        QCOMPARE(first.first(), head.first());
        QCOMPARE(first.mid(first.size() - 2), head.mid(1));
        // The ticks of the activities and the methods' table right under the head.
        QCOMPARE(CellForms::tables(page).value(1), CellForms::table(ticks));
        const QList<CellForms::Rows> tables = CellForms::tables(page, CellForms::EveryAttribute | CellForms::HeadRows,
                                                                /* the typed page's type size */ 8);
        QCOMPARE(tables.size(), 3);
        QCOMPARE(tables.at(2).value(0), QStringList({"head", "Lp.|7% center", "Metoda|8% center",
                                                      "Opis metody|70% center", text("Masa odpadów [Mg]|15% center")}));
    }

    void identity()
    {
        RecoveryWaste document;
        QCOMPARE(document.name(), text("Odpady odzyskane we własnym zakresie"));
        QCOMPARE(document.formGroups(), WasteForm::Wastes | WasteForm::Period);
        QCOMPARE(document.orientation(), 0);
    }

private:
    DatedFixture m_fixture;
};

VESTRANO_TEST_MAIN(tst_RecoveryWaste)
#include "tst_recoverywaste.moc"
