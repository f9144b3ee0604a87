#include "TestMain.h"
#include "ToolOutput.h"

#include "KestrionHyphenation_p.h"
#include "KestrionReport.h"
#include "KestrionText_p.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPrinter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

using namespace Kestrion;

namespace {
constexpr QChar softHyphen(0x00AD);
constexpr QChar zeroWidthSpace(0x200B);
constexpr QChar wordJoiner(0x2060);

const QString cellFont = QStringLiteral("DejaVu Sans");

// The lines of a text of 8 points laid out width wide.
QStringList laidOut(Kestrion::Text &text, const QString &content, qreal width)
{
    text.setFontFamily(cellFont);
    text.setFontSize(8);
    text.setText(content);
    text.setSize(QSize(int(std::ceil(width)), 1000));
    text.size();
    return text.lines();
}

qreal advance(const QString &text)
{
    return QFontMetricsF(QFont(cellFont, 8)).horizontalAdvance(text);
}

// The lines of a text joined again: a hyphen that ends a line where the
// text has none (a word divided at a hyphenation point) left out.
QString rejoined(const QStringList &lines, const QString &content)
{
    QString joined;
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (i + 1 < lines.size() && line.endsWith(QLatin1Char('-'))
            && content.mid(joined.size() + line.size() - 1, 1) != QStringLiteral("-"))
            line.chop(1);
        joined += line;
    }
    return joined;
}

// The word with "-" at its division points.
QString divided(const QString &word)
{
    QString out = word;
    const QList<int> at = Hyphenation::points(word);
    for (auto it = at.crbegin(); it != at.crend(); ++it)
        out.insert(*it, QLatin1Char('-'));
    return out;
}
} // namespace

class HyphenationTest : public QObject
{
    Q_OBJECT

private slots:
    void points_data();
    void points();
    void onlyWhatIsTooWideGetsBreaks();
    void figuresNeverDivide_data();
    void figuresNeverDivide();
    void wordsInNarrowCells_data();
    void wordsInNarrowCells();
    void codesInNarrowCells_data();
    void codesInNarrowCells();
    void keptWholeWhereTheyFit_data();
    void keptWholeWhereTheyFit();
    void neverBelowSixPoints_data();
    void neverBelowSixPoints();
};

void HyphenationTest::points_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("expected");
    // Words of the printed forms, divided as Polish allows.
    QTest::newRow("Jednostka") << QStringLiteral("Jednostka") << QStringLiteral("Jed-nost-ka");
    QTest::newRow("Styczeń") << QStringLiteral("Styczeń") << QStringLiteral("Sty-czeń");
    QTest::newRow("rolnictwie") << QStringLiteral("rolnictwie") << QStringLiteral("rol-nic-twie");
    QTest::newRow("składowania") << QStringLiteral("składowania") << QStringLiteral("skła-do-wa-nia");
    QTest::newRow("podlegających") << QStringLiteral("podlegających") << QStringLiteral("pod-le-ga-ją-cych");
    QTest::newRow("upper case") << QStringLiteral("ZAGOSPODAROWANIA") << QStringLiteral("ZA-GO-SPO-DA-RO-WA-NIA");
    // Nothing to divide, or not a word of letters.
    QTest::newRow("short") << QStringLiteral("tak") << QStringLiteral("tak");
    QTest::newRow("digits") << QStringLiteral("170101") << QStringLiteral("170101");
    QTest::newRow("foreign letter") << QStringLiteral("façade") << QStringLiteral("façade");
    QTest::newRow("empty") << QString() << QString();
}

void HyphenationTest::points()
{
    QFETCH(QString, word);
    QFETCH(QString, expected);
    QCOMPARE(divided(word), expected);
    // Never a single letter on either side of a division.
    for (int point : Hyphenation::points(word)) {
        QVERIFY(point >= 2);
        QVERIFY(point <= word.size() - 2);
    }
}

void HyphenationTest::onlyWhatIsTooWideGetsBreaks()
{
    const QFontMetricsF metrics{QFont(QStringLiteral("DejaVu Sans"), 8)};
    const QString text = QStringLiteral("Jednostka miary (szt.)");
    // A column that holds every word: the text comes back as it was.
    const Hyphenation::Breakable wide = Hyphenation::breakable(text, metrics, 1000);
    QCOMPARE(wide.text, text);

    // A column narrower than "Jednostka" alone: that word, and only it, gets
    // soft hyphens at its division points.
    const qreal narrow = metrics.horizontalAdvance(QStringLiteral("Jednost"));
    const Hyphenation::Breakable cut = Hyphenation::breakable(text, metrics, narrow);
    QCOMPARE(cut.text, QStringLiteral("Jed") + softHyphen + QStringLiteral("nost") + softHyphen
                               + QStringLiteral("ka miary (szt.)"));
    QCOMPARE(QString(cut.text).remove(softHyphen), text);

    // Punctuation around a word stays outside it; a compound divides after its dash too.
    const Hyphenation::Breakable compound =
            Hyphenation::breakable(QStringLiteral("„biało-czerwony”"), metrics, 5);
    QCOMPARE(compound.text, QStringLiteral("„bia") + softHyphen + QStringLiteral("ło-") + zeroWidthSpace
                                    + QStringLiteral("czer") + softHyphen + QStringLiteral("wo") + softHyphen
                                    + QStringLiteral("ny”"));
    // So does one of a slash, as a place's voivodeship, district and commune.
    const Hyphenation::Breakable place =
            Hyphenation::breakable(QStringLiteral("łódzkie/kutnowski/Kutno"), metrics,
                                   metrics.horizontalAdvance(QStringLiteral("kutnowski/")));
    QCOMPARE(QString(place.text).remove(softHyphen).replace(zeroWidthSpace, QLatin1Char('|')),
             QStringLiteral("łódzkie/|kutnowski/|Kutno"));
    QVERIFY(place.widestPart <= metrics.horizontalAdvance(QStringLiteral("kutnowski/")));
}

void HyphenationTest::figuresNeverDivide_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("widest");
    // Figures and the signs between them, groups of figures a space apart and
    // the written date forms are never divided: the whole is the part the
    // text is made smaller for.
    QTest::newRow("PKWiU") << QStringLiteral("38.11.21.0") << QStringLiteral("38.11.21.0") << QStringLiteral("38.11.21.0");
    QTest::newRow("waste code with star") << QStringLiteral("160104*") << QStringLiteral("160104*")
                                          << QStringLiteral("160104*");
    QTest::newRow("waste code in groups") << QStringLiteral("Masa odpadów o kodzie 16 01 04*")
                                          << QStringLiteral("Masa odpadów o kodzie 16 01 04*")
                                          << QStringLiteral("16 01 04*");
    QTest::newRow("mass") << QStringLiteral("999999999,9999") << QStringLiteral("999999999,9999")
                          << QStringLiteral("999999999,9999");
    QTest::newRow("date") << QStringLiteral("2026-05-10") << QStringLiteral("2026-05-10") << QStringLiteral("2026-05-10");
    QTest::newRow("date form") << QStringLiteral("data (dd-mm-rrrr)") << QStringLiteral("data (dd-mm-rrrr)")
                               << QStringLiteral("(dd-mm-rrrr)");
    QTest::newRow("NIP") << QStringLiteral("NIP: 123-456-78-90") << QStringLiteral("NIP: 123-456-78-90")
                         << QStringLiteral("123-456-78-90");
    QTest::newRow("REGON in brackets") << QStringLiteral("(12345678901234),") << QStringLiteral("(12345678901234),")
                                       << QStringLiteral("(12345678901234),");
    QTest::newRow("amount in groups") << QStringLiteral("1 234 567,89 zł") << QStringLiteral("1 234 567,89 zł")
                                      << QStringLiteral("1 234 567,89");
    // A code of letters and figures divides after its dots, slashes and dashes.
    QTest::newRow("permit number") << QStringLiteral("OŚ.6233/14/2025") << QStringLiteral("OŚ.|6233/|14/|2025")
                                   << QStringLiteral("6233/");
}

void HyphenationTest::figuresNeverDivide()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QFETCH(QString, widest);
    const QFontMetricsF metrics{QFont(QStringLiteral("DejaVu Sans"), 8)};
    // Narrower than the number, which holds it in 6 pt: no break inside it, but
    // no-break spaces and word joiners where a line could otherwise break.
    const qreal width = metrics.horizontalAdvance(widest) * 0.9;
    const Hyphenation::Breakable cut = Hyphenation::breakable(code, metrics, width, 0.75);
    const QString shown = QString(cut.text).remove(wordJoiner).replace(QChar::Nbsp, QLatin1Char(' '));
    QCOMPARE(QString(shown).remove(softHyphen).replace(zeroWidthSpace, QLatin1Char('|')), expected);
    if (expected.contains(QLatin1Char('|'))) {
        QCOMPARE(Hyphenation::widestWhole(code, metrics), 0.0);
        return;
    }
    QVERIFY2(shown.contains(widest), qPrintable(shown));
    QVERIFY(cut.widestPart >= metrics.horizontalAdvance(widest));
    QCOMPARE(Hyphenation::widestWhole(code, metrics), metrics.horizontalAdvance(widest));
    // Wide enough for the whole code: untouched but for the joiners.
    QCOMPARE(Hyphenation::breakable(code, metrics, 1000).text.remove(wordJoiner).replace(QChar::Nbsp, QLatin1Char(' ')), code);
}

void HyphenationTest::wordsInNarrowCells_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("widest");
    QTest::addColumn<QStringList>("expected");
    // The headers and cells of the printed forms in columns narrower than one of their words:
    // that word divides with a hyphen at a Polish division point, the others wrap whole.
    QTest::newRow("invoice header") << QStringLiteral("Jednostka") << QStringLiteral("Jednost-")
                                    << QStringList{"Jednost-", "ka"};
    QTest::newRow("month") << QStringLiteral("Styczeń") << QStringLiteral("Stycz")
                           << QStringList{"Sty-", "czeń"};
    QTest::newRow("sludge use") << QStringLiteral("W rolnictwie") << QStringLiteral("W rol-")
                                << QStringList{"W rol-", "nic-", "twie"};
    QTest::newRow("division title") << QStringLiteral("Odpady do składowania") << QStringLiteral("do skła-")
                                    << QStringList{"Odpady ", "do skła-", "dowa-", "nia"};
    QTest::newRow("product fee") << QStringLiteral("podlegających obowiązkowi") << QStringLiteral("podlegają")
                                 << QStringList{"podlega-", "jących ", "obowiąz-", "kowi"};
    // Words that fit their line are never divided, however narrow the column.
    QTest::newRow("word without a division point") << QStringLiteral("Lp.") << QStringLiteral("Lp")
                                                   << QStringList{"Lp."};
    QTest::newRow("fitting words") << QStringLiteral("Jednostka miary") << QStringLiteral("Jednostka")
                                   << QStringList{"Jednostka ", "miary"};
    // A compound divides after its own slashes before any part is hyphenated.
    QTest::newRow("place with slashes") << QStringLiteral("łódzkie/kutnowski/Kutno") << QStringLiteral("łódzkie/kutnow-")
                                        << QStringList{"łódzkie/", "kutnowski/", "Kutno"};
    QTest::newRow("wide column") << QStringLiteral("W rolnictwie") << QStringLiteral("W rolnictwie")
                                 << QStringList{"W rolnictwie"};
}

void HyphenationTest::wordsInNarrowCells()
{
    QFETCH(QString, content);
    QFETCH(QString, widest);
    QFETCH(QStringList, expected);
    Kestrion::Text text;
    const QStringList lines = laidOut(text, content, advance(widest) + 1);
    QCOMPARE(lines, expected);
    // What the text holds stays as written: the division is the layout's alone.
    QCOMPARE(text.text(), content);
    // Made smaller only where a part that may not be divided is wider than the line.
    QCOMPARE(text.laidOutFontSize() < 8.0, advance(content) > advance(widest) + 1 && lines.size() == 1);
}

void HyphenationTest::codesInNarrowCells_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("smaller");
    // A number, a date or a code has no place to divide: it is made smaller to fit its line whole.
    QTest::newRow("PKWiU") << QStringLiteral("38.11.21") << advance(QStringLiteral("38.11.")) + 1
                           << QStringList{"38.11.21"} << true;
    QTest::newRow("waste code") << QStringLiteral("15 01 01") << advance(QStringLiteral("15 01 0")) + 1
                                << QStringList{"15 01 01"} << true;
    QTest::newRow("amount") << QStringLiteral("1234567,89") << advance(QStringLiteral("1234567")) + 1
                            << QStringList{"1234567,89"} << true;
    QTest::newRow("REGON") << QStringLiteral("12345678901234") << advance(QStringLiteral("1234567890123")) + 1
                           << QStringList{"12345678901234"} << true;
    // Where it fits a line of its own, the line breaks before it.
    QTest::newRow("waste code after words") << QStringLiteral("Masa odpadów o kodzie 20 03 01")
                                            << advance(QStringLiteral("Masa odpadów o kodzie 20 03")) + 1
                                            << QStringList{"Masa odpadów o kodzie ", "20 03 01"} << false;
    QTest::newRow("date form after words") << QStringLiteral("data (dd-mm-rrrr)") << advance(QStringLiteral("data (dd-mm-")) + 1
                                           << QStringList{"data ", "(dd-mm-rrrr)"} << false;
    QTest::newRow("date after words") << QStringLiteral("z dnia 2026-05-10") << advance(QStringLiteral("z dnia 2026-05-")) + 1
                                      << QStringList{"z dnia ", "2026-05-10"} << false;
    // Groups a space apart too wide for the line even in the smallest type
    // break between groups, each whole.
    QTest::newRow("bank account") << QStringLiteral("12 3456 7890 1234 5678 9012 3456")
                                  << advance(QStringLiteral("12 3456 7890 12")) + 1
                                  << QStringList{"12 3456 7890 ", "1234 5678 9012 ", "3456"} << false;
}

void HyphenationTest::codesInNarrowCells()
{
    QFETCH(QString, code);
    QFETCH(qreal, width);
    QFETCH(QStringList, expected);
    QFETCH(bool, smaller);
    Kestrion::Text text;
    QCOMPARE(laidOut(text, code, width), expected);
    QCOMPARE(text.laidOutFontSize() < 8.0, smaller);
}

void HyphenationTest::keptWholeWhereTheyFit_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("widest");
    QTest::addColumn<QStringList>("expected");
    // Units and answers in brackets, and codes with a leading dot, wrap to a
    // line of their own rather than divide where that line holds them.
    QTest::newRow("unit") << QStringLiteral("Opłata [zł/Mg]") << QStringLiteral("Opłata [zł/")
                          << QStringList{"Opłata ", "[zł/Mg]"};
    QTest::newRow("answer") << QStringLiteral("Odzysk energii [tak/nie]") << QStringLiteral("energii [tak/")
                            << QStringList{"Odzysk ", "energii ", "[tak/nie]"};
    QTest::newRow("leading dot") << QStringLiteral("z wyłączeniem .10, .40") << QStringLiteral("wyłączeniem .")
                                 << QStringList{"z ", "wyłączeniem ", ".10, .40"};
}

void HyphenationTest::keptWholeWhereTheyFit()
{
    QFETCH(QString, content);
    QFETCH(QString, widest);
    QFETCH(QStringList, expected);
    Kestrion::Text text;
    QCOMPARE(laidOut(text, content, advance(widest) + 1), expected);
    QCOMPARE(text.laidOutFontSize(), 8.0);
    // The joiners are the layout's alone.
    QCOMPARE(text.text(), content);
    QVERIFY(Hyphenation::breakable(content, QFontMetricsF(QFont(cellFont, 8)), 1000).text.contains(wordJoiner));
}

void HyphenationTest::neverBelowSixPoints_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<qreal>("width");
    // What the forms print in narrow columns: places with slashes, long
    // numbers and amounts, long headings.
    QTest::newRow("place with slashes") << QStringLiteral("łódzkie/kutnowski/Kutno") << 30.0;
    QTest::newRow("heading with a slash") << QStringLiteral("Nazwa i adres instalacji do odzysku/unieszkodliwiania")
                                          << 40.0;
    QTest::newRow("REGON of 14 digits") << QStringLiteral("12345678901234") << 30.0;
    QTest::newRow("mass of 15 digits") << QStringLiteral("123456789012,345") << 25.0;
    QTest::newRow("amount of 17 digits") << QStringLiteral("-12345678901234,56") << 30.0;
    QTest::newRow("register number") << QStringLiteral("12345678901/2345/2026") << 25.0;
    QTest::newRow("word without division") << QStringLiteral("Wrrrrrrrrrrrrrrrrrrrrrrr") << 20.0;
}

// Made smaller only down to 6 points; what is still too wide wraps inside
// its line, every character shown once.
void HyphenationTest::neverBelowSixPoints()
{
    QFETCH(QString, content);
    QFETCH(qreal, width);
    Kestrion::Text text;
    const QStringList lines = laidOut(text, content, width);
    QVERIFY2(text.laidOutFontSize() >= 6.0, qPrintable(QString::number(text.laidOutFontSize())));
    QCOMPARE(rejoined(lines, content), content);

    // The same in a report printed to a PDF, read back with pdftotext.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("narrow.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // The column as wide as the line with the cell's padding and frame, in
    // whole per cent of the page.
    const qreal page = printer.pageRect(QPrinter::DevicePixel).width() - 2;
    const int percent = int(std::ceil((width + 12) * 100 / page));
    Kestrion::Report report;
    report.setContent(QStringLiteral("<report><content><table><tr><td width=\"%1%\"><p font-size=\"8\" "
                                     "font-family=\"%2\">%3</p></td><td><p></p></td></tr></table>"
                                     "</content></report>")
                              .arg(percent)
                              .arg(cellFont, content));
    report.print(&printer, true);
    // Raw: a line that ends with a hyphen or a minus keeps it.
    QStringList printed = ToolOutput::run(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, QStringLiteral("-") })
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : printed)
        line = line.trimmed();
    printed.removeAll(QString());
    QCOMPARE(rejoined(printed, content).remove(QLatin1Char(' ')), QString(content).remove(QLatin1Char(' ')));
}

VESTRANO_TEST_MAIN(HyphenationTest)
#include "tst_hyphenation.moc"
