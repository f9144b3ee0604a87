#include "Document.h"
#include "Markup.h"

#include "KestrionReport.h"

#include "KestrionText_p.h"

#include "ForbiddenCharacters.h"
#include "TestMain.h"

namespace {

const QString Opening = QStringLiteral("<table padding=\"10\" border=\"1\" width=\"100%\"><tr>");
const QString Closing = QStringLiteral("</tr></table>");

QString addressTable(const QStringList &cells)
{
    return QStringLiteral("<table><tr><td align=\"center\" colspan=\"5\"><p bold=\"1\">%1</p></td></tr>")
                   .arg(cells.value(0))
           + QStringLiteral("<tr><td width=\"20%\"><p>Województwo</p><p>") + cells.value(1)
           + QStringLiteral("</p></td><td width=\"20%\"><p>Gmina</p><p>") + cells.value(2)
           + QStringLiteral("</p></td><td width=\"20%\"><p>Miejscowość</p><p>") + cells.value(3)
           + QStringLiteral("</p></td><td width=\"20%\"><p>Telefon służbowy</p><p>") + cells.value(4)
           + QStringLiteral("</p></td><td width=\"20%\"><p>Faks służbowy</p><p>") + cells.value(5)
           + QStringLiteral("</p></td></tr><tr><td colspan=\"2\"><p>Ulica</p><p>") + cells.value(6)
           + QStringLiteral("</p></td><td><p>Nr domu</p><p>") + cells.value(7)
           + QStringLiteral("</p></td><td><p>Nr lokalu</p><p>") + cells.value(8)
           + QStringLiteral("</p></td><td><p>Kod pocztowy</p><p>") + cells.value(9)
           + QStringLiteral("</p></td></tr></table>");
}

QString titleCell(int width, const QString &title)
{
    return QStringLiteral("<td width=\"%1%\"><p>%2</p></td>").arg(width).arg(title);
}

QString itemCell(int width, const QString &label, int value)
{
    return QStringLiteral("<td align=\"center\" width=\"%1%\"><p bold=\"1\">%2</p><check checked=\"%3\"/></td>")
            .arg(width).arg(label).arg(value);
}

} // namespace

class tst_DocumentFragments : public QObject
{
    Q_OBJECT

private slots:
    void markupEscaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");

        QTest::newRow("plain") << "Kowalski" << "Kowalski";
        QTest::newRow("angle brackets") << "Firma <Kowalski> sp." << "Firma &lt;Kowalski&gt; sp.";
        QTest::newRow("ampersand stays bare") << "Kowalski & syn" << "Kowalski & syn";
        QTest::newRow("quotes stay") << "\"Eko\" 'Bud'" << "\"Eko\" 'Bud'";
        // Typed entities print as typed: their "&" is escaped, any other stays bare.
        QTest::newRow("typed entities") << "&lt;i&gt; &amp; &quot;" << "&amp;lt;i&amp;gt; &amp;amp; &amp;quot;";
        QTest::newRow("ampersand before other text") << "R&D &nbsp; a<b" << "R&D &nbsp; a&lt;b";
        QTest::newRow("null") << QString() << QString();
        QTest::newRow("tab and line feed stay") << "a\tb\nc" << "a\tb\nc";
    }

    void markupEscaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(Markup::escape(text), escaped);
        QCOMPARE(Markup::escape(QVariant(text)).toString(), escaped);
        // The report's text lines read back exactly what was typed.
        QCOMPARE(Kestrion::Text::unescaped(escaped), text);
    }

    // Every character XML 1.0 forbids, and half a surrogate pair, becomes
    // one space; the escaped markup is read whole.
    void forbiddenCharactersBecomeSpaces()
    {
        const QString forbidden = forbiddenCharacters() + QChar(0xD800);
        const QString escaped = Markup::escape(QStringLiteral("<") + forbidden + QStringLiteral(">"));
        QCOMPARE(escaped, QStringLiteral("&lt;") + QString(forbidden.size(), QLatin1Char(' ')) + QStringLiteral("&gt;"));
        // A whole surrogate pair stays.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QCOMPARE(Markup::escape(emoji + QChar(0x0B)), emoji + QLatin1Char(' '));
        Kestrion::Report report;
        report.setContent(QStringLiteral("<report><content><p>%1</p></content></report>").arg(escaped));
        QVERIFY(report.isComplete());
        QVERIFY(!report.isUnreadable());
    }

    void escapingLeavesOtherValuesToBeFormatted()
    {
        QCOMPARE(Markup::escape(QVariant(12.5)), QVariant(12.5));
        QCOMPARE(Markup::escape(QVariant(QDate(2024, 3, 5))), QVariant(QDate(2024, 3, 5)));
        QVERIFY(!Markup::escape(QVariant()).isValid());
        QCOMPARE(Document::valueText(Markup::escape(QVariant(QString()))), QString());
    }

    void address_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("cells");

        QTest::newRow("all null") << QVariantList{QVariant(), QVariant(), QVariant(), QVariant(),
                                                  QVariant(), QVariant(), QVariant(), QVariant(),
                                                  QVariant()}
                                  << QStringList{"Posiadacz"};
        QTest::newRow("texts, date and real")
                << QVariantList{"mazowieckie", "Warszawa", "Warszawa", "22 111 22 33",
                                QDate(2024, 3, 5), "Polna", qlonglong(12), 12.5, "00-950"}
                << QStringList{"Posiadacz", "mazowieckie", "Warszawa", "Warszawa", "22 111 22 33",
                               "05-03-2024", "Polna", "12", "12,50", "00-950"};
        // Text from a record never breaks the markup.
        QTest::newRow("angle brackets and ampersand")
                << QVariantList{"<śląskie>", "A & B", QVariant(), QVariant(), QVariant(),
                                "ul. <Nowa>", QVariant(), QVariant(), QVariant()}
                << QStringList{"Posiadacz", "&lt;śląskie&gt;", "A & B", "", "", "",
                               "ul. &lt;Nowa&gt;"};
    }

    void address()
    {
        QFETCH(QVariantList, values);
        QFETCH(QStringList, cells);

        Document document;
        QCOMPARE(document.address(QStringLiteral("Posiadacz"), values[0], values[1], values[2],
                                  values[3], values[4], values[5], values[6], values[7], values[8]),
                 addressTable(cells));
    }

    void activities_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<bool>("withoutTitle");
        QTest::addColumn<QString>("markup");

        QTest::newRow("counts differ") << QStringList{"a", "b", "c"} << QList<int>{1, 0}
                                       << false << "<p>!!!</p>";
        QTest::newRow("title and two items: a half and two quarters")
                << QStringList{"a", "b"} << QList<int>{1, 0} << false
                << Opening + titleCell(50, "T") + itemCell(25, "a", 1) + itemCell(25, "b", 0) + Closing;
        QTest::newRow("two items without title")
                << QStringList{"a", "b"} << QList<int>{1, 2} << true
                << Opening + itemCell(52, "a", 1) + itemCell(52, "b", 2) + Closing;
        QTest::newRow("three items without title")
                << QStringList{"a", "b", "c"} << QList<int>{0, 0, 1} << true
                << Opening + itemCell(35, "a", 0) + itemCell(35, "b", 0) + itemCell(35, "c", 1)
                           + Closing;
        QTest::newRow("title and four items")
                << QStringList{"a", "b", "c", "d"} << QList<int>{1, 1, 0, 0} << false
                << Opening + titleCell(21, "T") + itemCell(21, "a", 1) + itemCell(21, "b", 1)
                           + itemCell(21, "c", 0) + itemCell(21, "d", 0) + Closing;
        QTest::newRow("nothing, without title") << QStringList() << QList<int>() << true
                                                << Opening + Closing;
        QTest::newRow("nothing but the title") << QStringList() << QList<int>() << false
                                               << Opening + titleCell(105, "T") + Closing;
        QTest::newRow("a label with angle brackets")
                << QStringList{"<5 Mg"} << QList<int>{1} << true
                << Opening + itemCell(105, "&lt;5 Mg", 1) + Closing;
    }

    void activities()
    {
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, values);
        QFETCH(bool, withoutTitle);
        QFETCH(QString, markup);

        Document document;
        QCOMPARE(document.activities(QStringLiteral("T"), labels, values, withoutTitle), markup);
    }

    void shadedActivities()
    {
        Document document;
        QStringList labels;
        QList<int> values;
        QString items;
        for (int i = 1; i <= 7; ++i) {
            labels << QStringLiteral("R%1").arg(i);
            values << i % 2;
            items += QStringLiteral("<td align=\"center\" width=\"16%\"><p>R%1</p><check checked=\"%2\"/></td>")
                             .arg(i).arg(i % 2);
        }
        QCOMPARE(document.shadedActivities(QStringLiteral("Rodzaj"), labels, values, false),
                 Opening
                         + QStringLiteral("<td width=\"20%\" background-color=\"#e5e5e5\">"
                                          "<p bold=\"1\">Rodzaj</p></td>")
                         + items + Closing);
        QCOMPARE(document.shadedActivities(QStringLiteral("Rodzaj"), labels.mid(0, 2), values.mid(0, 2), true),
                 Opening
                         + QStringLiteral("<td align=\"center\" width=\"16%\"><p>R1</p><check checked=\"1\"/></td>"
                                          "<td align=\"center\" width=\"16%\"><p>R2</p><check checked=\"0\"/></td>")
                         + Closing);
        QCOMPARE(document.shadedActivities(QStringLiteral("Rodzaj"), labels, values.mid(1), false),
                 QStringLiteral("<p>!!!</p>"));
    }

    void money_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("words");

        QTest::newRow("0") << 0.0 << "zero zł. i zero gr.";
        QTest::newRow("1.00") << 1.0 << "jeden zł. i zero gr.";
        QTest::newRow("15.10") << 15.10 << "piętnaście zł. i dziesięć gr.";
        QTest::newRow("123.45") << 123.45 << "sto dwadzieścia trzy zł. i czterdzieści pięć gr.";
        QTest::newRow("1000") << 1000.0 << "tysiąc zł. i zero gr.";
        QTest::newRow("1001") << 1001.0 << "tysiąc jeden zł. i zero gr.";
        QTest::newRow("2000") << 2000.0 << "dwa tysiące zł. i zero gr.";
        QTest::newRow("12000: teens take the third form") << 12000.0 << "dwanaście tysięcy zł. i zero gr.";
        QTest::newRow("22000") << 22000.0 << "dwadzieścia dwa tysiące zł. i zero gr.";
        QTest::newRow("21000.05") << 21000.05 << "dwadzieścia jeden tysięcy zł. i pięć gr.";
        QTest::newRow("112000: a group ending in 12") << 112000.0
                                                      << "sto dwanaście tysięcy zł. i zero gr.";
        QTest::newRow("0.10") << 0.10 << "zero zł. i dziesięć gr.";
        QTest::newRow("0.004 rounds down") << 0.004 << "zero zł. i zero gr.";
        QTest::newRow("0.006 rounds up") << 0.006 << "zero zł. i jeden gr.";
        QTest::newRow("0.994") << 0.994 << "zero zł. i dziewięćdziesiąt dziewięć gr.";
        QTest::newRow("1000000") << 1000000.0 << "milion zł. i zero gr.";
        QTest::newRow("2000000") << 2000000.0 << "dwa miliony zł. i zero gr.";
        QTest::newRow("5000000") << 5000000.0 << "pięć milionów zł. i zero gr.";
        QTest::newRow("1234567.89")
                << 1234567.89
                << "milion dwieście trzydzieści cztery tysiące pięćset sześćdziesiąt siedem zł. "
                   "i osiemdziesiąt dziewięć gr.";
        // Past the 32-bit number of grosze.
        QTest::newRow("25000000.01") << 25000000.01 << "dwadzieścia pięć milionów zł. i jeden gr.";
        QTest::newRow("3000000000") << 3000000000.0 << "trzy miliardy zł. i zero gr.";
        QTest::newRow("2000000000000") << 2000000000000.0 << "dwa biliony zł. i zero gr.";
        QTest::newRow("-15.5") << -15.5 << "minus piętnaście zł. i pięćdziesiąt gr.";
        QTest::newRow("-0.25") << -0.25 << "minus zero zł. i dwadzieścia pięć gr.";
        QTest::newRow("-0.001 is no amount") << -0.001 << "zero zł. i zero gr.";
    }

    void money()
    {
        QFETCH(double, amount);
        QFETCH(QString, words);
        QCOMPARE(Document().money(amount), words);
    }

    void monthNames_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("name");

        QTest::newRow("1") << 1 << "Styczeń";
        QTest::newRow("5") << 5 << "Maj";
        QTest::newRow("10") << 10 << "Październik";
        QTest::newRow("12") << 12 << "Grudzień";
        QTest::newRow("0") << 0 << "";
        QTest::newRow("13") << 13 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void monthNames()
    {
        QFETCH(int, month);
        QFETCH(QString, name);
        QCOMPARE(Document().monthName(month), name);
    }
};

VESTRANO_TEST_MAIN(tst_DocumentFragments)
#include "tst_documentfragments.moc"
