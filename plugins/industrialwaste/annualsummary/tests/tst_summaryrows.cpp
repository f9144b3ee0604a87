#include "annualsummary/SummaryMarkup.h"
#include "frame/SourceText.h"

#include "TestMain.h"

namespace {

const char *const Centre = "<td><p align=\"center\">%1</p></td>";
const char *const Right = "<td><p align=\"right\">%1</p></td>";

QString cellOf(const char *pattern, const char *value)
{
    return QString::fromUtf8(pattern).replace(QLatin1String("%1"), QString::fromUtf8(value));
}

} // namespace

// The rows that close and fill the tables of wastes by disposal process.
class tst_SummaryRows : public QObject
{
    Q_OBJECT

private slots:
    void wasteMethodRows_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QString>("row");

        const QString six = QStringLiteral("<tr>") + cellOf(Centre, "1")
                + cellOf(Centre, "01 01 01") + text("<td><p>Odpady</p></td>")
                + cellOf(Right, "2,500") + cellOf(Right, "") + cellOf(Centre, "D10")
                + QStringLiteral("</tr>");
        QTest::newRow("six values, a null dry mass keeps its cell")
                << QVariantList{1,          text("01 01 01"), text("Odpady"), text("2,500"),
                                QVariant(), text("D10")}
                << six;
        QTest::newRow("seven values")
                << QVariantList{1,          text("01 01 01"), text("Odpady"), text("2,500"),
                                QVariant(), text("D10"),      text("7,000")}
                << QString(six).insert(six.size() - 5, cellOf(Centre, "7,000"));
        // An unformatted number prints two decimals whatever the precision.
        QTest::newRow("a plain number, a marker and markup in values")
                << QVariantList{qlonglong(12), text("%2"), text("A<B>&C %1"),
                                2.5,           text("%1"), QVariant()}
                << QStringLiteral("<tr>") + cellOf(Centre, "12") + cellOf(Centre, "%2")
                        + text("<td><p>A&lt;B&gt;&C %1</p></td>") + cellOf(Right, "2,50")
                        + cellOf(Right, "%1") + cellOf(Centre, "") + QStringLiteral("</tr>");
    }

    void wasteMethodRows()
    {
        QFETCH(QVariantList, values);
        QFETCH(QString, row);
        while (values.size() < 7)
            values.append(QVariant());
        const QString built = row.count(QStringLiteral("<td")) == 7
                ? SummaryMarkup::wasteMethodRow7(values[0], values[1], values[2], values[3],
                                                 values[4], values[5], values[6])
                : SummaryMarkup::wasteMethodRow(values[0], values[1], values[2], values[3],
                                                values[4], values[5]);
        QCOMPARE(built, row);
    }

    void sumRows()
    {
        const QString sums = text("<tr><td colspan=\"3\"><p bold=\"1\">SUMA</p></td>")
                + cellOf(Right, "3,001") + cellOf(Right, "0,500");
        QCOMPARE(SummaryMarkup::sumRow(text("3,001"), text("0,500")),
                 sums + text("<td background-color=\"#e5e5e5\"><p></p></td></tr>"));
        QCOMPARE(SummaryMarkup::sumRowWide(text("3,001"), text("0,500")),
                 sums + text("<td background-color=\"#e5e5e5\" colspan=\"2\"><p></p></td></tr>"));
        QCOMPARE(SummaryMarkup::sumRow(QString(), QString()),
                 text("<tr><td colspan=\"3\"><p bold=\"1\">SUMA</p></td>") + cellOf(Right, "")
                         + cellOf(Right, "")
                         + text("<td background-color=\"#e5e5e5\"><p></p></td></tr>"));
    }
};

VESTRANO_TEST_MAIN(tst_SummaryRows)
#include "tst_summaryrows.moc"
