#include "documents/Documents.h"
#include "storagebalance/MethodMarkup.h"
#include "frame/SourceText.h"

#include "DocumentPagePrint.h"
#include "TestMain.h"
#include "ToolOutput.h"

#include <QTemporaryDir>

namespace {

// A document of one page holding the given markup.
class MarkupDocument : public Document
{
public:
    explicit MarkupDocument(const QString &markup)
        : m_markup(markup)
    {
    }

    PageList prepare(const Values &) override { return {Page(QStringLiteral("Dokument"), m_markup)}; }

private:
    const QString m_markup;
};

} // namespace

class tst_MethodMarkup : public QObject
{
    Q_OBJECT

private slots:
    void activityTicksTable_data()
    {
        QTest::addColumn<QList<int>>("flags");
        QTest::addColumn<QStringList>("checked");
        QTest::newRow("all empty") << QList<int>({0, 0, 0, 0, 0})
                                   << QStringList({"0", "0", "0", "0", "0"});
        QTest::newRow("all ticked") << QList<int>({1, 1, 1, 1, 1})
                                    << QStringList({"1", "1", "1", "1", "1"});
        QTest::newRow("mixed, a flag of 2 as its digits")
                << QList<int>({1, 0, 2, 0, 1}) << QStringList({"1", "0", "2", "0", "1"});
    }

    void activityTicksTable()
    {
        QFETCH(QList<int>, flags);
        QFETCH(QStringList, checked);
        const char *const labels[] = {"W", "Zb", "Tr", "Od", "Un"};
        QString cells;
        for (int i = 0; i < 5; ++i) {
            cells += QStringLiteral("<td align=\"center\" width=\"20%\"><p bold=\"1\">")
                    + QLatin1String(labels[i]) + QStringLiteral("</p><check checked=\"")
                    + checked.at(i) + QStringLiteral("\"/></td>");
        }
        QCOMPARE(MethodMarkup::activityTicksTable(flags[0], flags[1], flags[2], flags[3], flags[4]),
                 text("<table><tr><td width=\"100%\"><p align=\"center\" bold=\"1\">Działalność w "
                      "zakresie</p><table border=\"0\"><tr>")
                         + cells + QStringLiteral("</tr></table></td></tr></table>"));
    }

    void methodTableHead()
    {
        QCOMPARE(MethodMarkup::methodTableHead(),
                 text("<table><tr header=\"1\"><td width=\"7%\"><p align=\"center\">Lp.</p></td>"
                      "<td width=\"8%\"><p align=\"center\">Metoda</p></td>"
                      "<td width=\"70%\"><p align=\"center\">Opis metody</p></td>"
                      "<td width=\"15%\"><p align=\"center\">Masa odpadów [Mg]</p></td></tr>"));
    }

    void wasteWeightRow_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("number, code, description, ready mass")
                << QVariantList({1, QStringLiteral("D10"), QStringLiteral("Spalanie <lądowe>"),
                                 QStringLiteral("12,500")})
                << QStringList({"1", "D10", text("Spalanie &lt;lądowe&gt;"), "12,500"});
        QTest::newRow("null values give empty cells")
                << QVariantList({QVariant(), QVariant(), QVariant(), QVariant()})
                << QStringList({"", "", "", ""});
        QTest::newRow("a double mass with two decimals")
                << QVariantList({12, QStringLiteral("R1"), QString(), 2.5})
                << QStringList({"12", "R1", "", "2,50"});
    }

    void wasteWeightRow()
    {
        QFETCH(QVariantList, values);
        QFETCH(QStringList, cells);
        QCOMPARE(MethodMarkup::wasteWeightRow(values[0], values[1], values[2], values[3]),
                 QStringLiteral("<tr><td><p align=\"center\">%1</p></td><td><p align=\"center\">%2"
                                "</p></td><td><p align=\"left\">%3</p></td><td><p align=\"right\">"
                                "%4</p></td></tr>")
                         .arg(cells[0], cells[1], cells[2], cells[3]));
    }

    // Data rows are plain rows: a table longer than a page keeps every row,
    // and only the head row comes back on each page.
    void longTableInPdf()
    {
        QString markup = MethodMarkup::methodTableHead();
        for (int number = 1; number <= 100; ++number) {
            markup += MethodMarkup::wasteWeightRow(number, QStringLiteral("R%1").arg(number),
                                                   QStringLiteral("Opis %1").arg(number),
                                                   QStringLiteral("%1,000").arg(number));
        }
        markup += QStringLiteral("</table>");

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("metody.pdf"));
        const QString pdf = printedFirstPage<Documents>(new MarkupDocument(markup), {}, file);
        const int pages = ToolOutput::pdfPageCount(file);
        QVERIFY2(pages >= 2, qPrintable(pdf));
        QCOMPARE(int(pdf.count(QStringLiteral("Opis metody"))), pages);
        QStringList rows;
        for (int number = 1; number <= 100; ++number)
            rows << QStringLiteral("R%1 ").arg(number) << QStringLiteral("Opis %1 ").arg(number);
        QVERIFY(ToolOutput::inOrder(pdf, rows));
    }
};

VESTRANO_TEST_MAIN(tst_MethodMarkup)
#include "tst_methodmarkup.moc"
