#include "annualsummary/SummaryMarkup.h"
#include "frame/SourceText.h"
#include "summarytables/FirstWastes.h"
#include "summarytables/RecoveryTablePieces.h"
#include "summarytables/TransferredWasteSummary.h"

#include "CellForms.h"
#include "PageContent.h"
#include "testing/PageReading.h"
#include "TestMain.h"
#include "WrittenMarkup.h"

// The statement and table pieces the summaries by waste and process share.
class tst_RecoveryTablePieces : public QObject
{
    Q_OBJECT

private slots:
    void methodSumStatement()
    {
        // The holder part first, then the part without a receiving holder,
        // each with the mark as the type and as a value, and the period.
        const QString transferred
                = TransferredWasteSummary::transferredWasteQuery(1, QDate(2024, 1, 1), QDate(2024, 12, 31), FirstWastes());
        const QString condition = text("g.recoveryCheckB=0 AND (g.industrialWasteManagementType_id=1 and g.extraC=1 or "
                                       "(g.industrialWasteManagementType_id=1 and g.extraC=1 ))");
        QCOMPARE(transferred.count(condition), 2);
        QCOMPARE(transferred.count(text("BETWEEN date('2024-01-01') AND date('2024-12-31')")), 2);
        const qsizetype holder = transferred.indexOf(text("AND (pd.company = 0 or pd.company is null)"));
        const qsizetype without = transferred.indexOf(text("AND g.ownerB_id=0"));
        QVERIFY(holder > 0 && without > holder);
        QVERIFY(transferred.indexOf(text(" UNION ALL ")) > holder);
        // The flag outside installations, and the second value standing twice.
        const QString outside = RecoveryTablePieces::methodSumSql(
                text("(g.industrialWasteManagementType_id=%1 or g.neutralizationMethod_id=%2 or "
                     "g.extraC=%2)"),
                4, 13, QDate(2023, 3, 1), QDate(2023, 3, 31), true);
        QCOMPARE(outside.count(text("g.recoveryCheckB=1 AND (g.industrialWasteManagementType_id=4 or "
                                    "g.neutralizationMethod_id=13 or g.extraC=13)")),
                 2);
        QCOMPARE(outside.count(text("BETWEEN date('2023-03-01') AND date('2023-03-31')")), 2);
    }

    // The rows of totals, each cell as it prints: the values escaped and
    // taken as they are ("%2" is no marker), a null as an empty cell.
    void rows_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QStringList>("cells");

        const QString razem = text("Razem:|shade bold span 3 right");
        const QString right = text("|right");
        QTest::newRow("total") << WrittenMarkup::rows([](PageContent &page) {
            RecoveryTablePieces::totalRow(page, text("1,500"), text(""));
        })
                               // A typed page names the size the report's markup cells take from the envelope.
                               << QStringList{razem + text(" font-size=8"), "1,500" + right + text(" font-size=8"),
                                              right + text(" font-size=8"), text("|shade font-size=8")};
        QTest::newRow("total without the process")
                << WrittenMarkup::rows([](PageContent &page) {
                       RecoveryTablePieces::totalRowWithoutProcess(page, text("%2"), text("<0>"));
                   })
                << QStringList{razem + text(" font-size=8"), "%2" + right + text(" font-size=8"),
                               "<0>" + right + text(" font-size=8")};
        QTest::newRow("colon sum and two empty cells")
                << WrittenMarkup::rows([](PageContent &page) {
                       RecoveryTablePieces::colonSumRow(page, {text("1,000"), QVariant()}, 2);
                   })
                << QStringList{text("SUMA:|bold span 3 font-size=8"), "1,000" + right + text(" font-size=8"),
                               right + text(" font-size=8"), text("|font-size=8"), text("|font-size=8")};
    }

    void rows()
    {
        QFETCH(QString, row);
        QFETCH(QStringList, cells);

        QVERIFY(row.startsWith(text("<tr>")) && row.endsWith(text("</tr>")));
        const QList<MarkupCells::Table> tables
                = MarkupCells::tables(text("<table>") + row + text("</table>"));
        QCOMPARE(tables.size(), 1);
        QCOMPARE(CellForms::rows(tables.first(), CellForms::EveryAttribute | CellForms::HeadRows), QList<QStringList>{cells});
        // Every cell holds one paragraph.
        for (const MarkupCells::Cell &cell : tables.first().first().cells)
            QCOMPARE(cell.paragraphs, 1);
    }

    void recoveryProcessHead_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("heading");
        QTest::newRow("caption") << text("Tabela A.") << text("Tabela A.");
        QTest::newRow("empty caption") << QString() << QString();
        QTest::newRow("markup in the caption") << text("A<b>") << text("A<b>");
    }

    // The heading, then two shaded head rows, marked as the head: number,
    // code, kind and the process over both, the masses' caption over mass
    // and dry mass.
    void recoveryProcessHead()
    {
        QFETCH(QString, caption);
        QFETCH(QString, heading);
        PageContent page;
        RecoveryTablePieces::recoveryProcessTableHead(page, caption);
        page.endTable();
        const QString head = page.takeBody().contentMarkup();
        QCOMPARE(pageReading(head), QStringList{heading});
        const MarkupCells::Table table = MarkupCells::tables(head).value(0);
        QCOMPARE(MarkupCells::texts(table),
                 QList<QStringList>({{text("Lp."), text("Kod odpadów"), text("Rodzaj odpadów"),
                                      text("Masa odpadów [Mg]"), text("Proces odzysku R")},
                                     {text("masa odpadów"), text("sucha masa odpadów")}}));
        QCOMPARE(MarkupCells::widths(table.at(0)), QList<int>({10, 14, 40, 0, 10}));
        QCOMPARE(MarkupCells::widths(table.at(1)), QList<int>({15, 15}));
        const QList<int> rowSpans{2, 2, 2, 1, 2};
        for (int at = 0; at < rowSpans.size(); ++at)
            QCOMPARE(table.at(0).cells.at(at).rowSpan, rowSpans.at(at));
        QCOMPARE(table.at(0).cells.at(3).colSpan, 2);
        QCOMPARE(table.at(0).cells.at(SummaryMarkup::Number).align, text("center"));
        QCOMPARE(table.at(0).cells.at(SummaryMarkup::Code).align, text("center"));
        for (const MarkupCells::Row &row : table) {
            QVERIFY(row.head);
            for (const MarkupCells::Cell &cell : row.cells)
                QVERIFY(cell.shaded);
        }
    }
};

VESTRANO_TEST_MAIN(tst_RecoveryTablePieces)
#include "tst_recoverytablepieces.moc"
